// The key-value store of a phone: kept by the glue object (the phone's preferences), read and
// written key by key, so what the host layer writes is what the game reads next and the other
// way round. Values cross as java.lang.Boolean, Integer (Long beyond an int), Float (a phone's
// preferences keep no Double; the game's real numbers are floats) and String; a Double, Short
// or Byte the host wrote reads as its number.
#include <climits>
#include <utility>

#include "engine/log.h"
#include "phone/java_services.h"

namespace phone {
namespace {

using jnisupport::LocalRef;

// The boxes, held as global references for as long as the store lives.
struct Boxes {
  // number is the superclass of Integer, Long, Float and Double, so longValue and doubleValue are
  // looked up once on it and serve them all.
  jclass boolean = nullptr, integer = nullptr, longer = nullptr, real = nullptr, number = nullptr,
         floating = nullptr, string = nullptr;
  jmethodID booleanOf = nullptr, integerOf = nullptr, longOf = nullptr, floatOf = nullptr;
  jmethodID booleanValue = nullptr, longValue = nullptr, doubleValue = nullptr;

  explicit Boxes(JNIEnv* e) {
    if (!e) return;
    boolean = jnisupport::findClass(e, "java/lang/Boolean");
    integer = jnisupport::findClass(e, "java/lang/Integer");
    longer = jnisupport::findClass(e, "java/lang/Long");
    real = jnisupport::findClass(e, "java/lang/Double");
    floating = jnisupport::findClass(e, "java/lang/Float");
    number = jnisupport::findClass(e, "java/lang/Number");
    string = jnisupport::findClass(e, "java/lang/String");
    // findMethod gives nullptr for a null class, so a class that was not found leaves its method
    // null too.
    auto m = [&](jclass c, bool isStatic, const char* name, const char* sig) {
      return jnisupport::findMethod(e, c, isStatic, name, sig, "the store's boxes");
    };
    booleanOf = m(boolean, true, "valueOf", "(Z)Ljava/lang/Boolean;");
    integerOf = m(integer, true, "valueOf", "(I)Ljava/lang/Integer;");
    longOf = m(longer, true, "valueOf", "(J)Ljava/lang/Long;");
    floatOf = m(floating, true, "valueOf", "(F)Ljava/lang/Float;");
    booleanValue = m(boolean, false, "booleanValue", "()Z");
    longValue = m(number, false, "longValue", "()J");
    doubleValue = m(number, false, "doubleValue", "()D");
  }
  // Not a destructor, because deleting global references needs the calling thread's environment.
  // Method IDs are not references and need no release.
  void release(JNIEnv* e) {
    for (jclass c : {boolean, integer, longer, real, floating, number, string})
      if (c && e) e->DeleteGlobalRef(c);
  }
};

class JavaStore final : public engine::StoreBackend {
 public:
  // s has been moved from by the time boxes_ is built, so the environment comes from s_, which is
  // declared first and so initialised first.
  explicit JavaStore(std::shared_ptr<JavaServices> s) : s_(std::move(s)), boxes_(s_->env()) {}
  ~JavaStore() override { boxes_.release(s_->env()); }

  std::optional<engine::StoreValue> read(const std::string& key) override {
    JNIEnv* e = s_->env();
    jnisupport::Args a(e);
    auto got = s_->call(Service::StoreGet, a.str(key));
    // Both a failed call and a Java null read as an absent key. Past this line e is not null,
    // since call() gives nothing without an environment.
    if (!got || !got->l) return std::nullopt;
    LocalRef value(e, got->l);
    return unbox(e, value.get(), key);
  }

  void write(const std::string& key, const engine::StoreValue& v) override {
    JNIEnv* e = s_->env();
    // box() uses e directly, so it is checked here; read() and erase() leave that check to call().
    if (!e) return;
    // The type held in the variant picks the box() overload. LocalRef keeps the box until the call
    // below is done.
    LocalRef boxed(e, std::visit([&](const auto& x) { return box(e, x); }, v));
    // An exception from boxing must be cleared before a.str() makes a Java string, since JNI
    // forbids most calls while one is pending.
    if (jnisupport::clearException(e, "the store could not box \"" + key + "\"")) return;
    jnisupport::Args a(e);
    s_->call(Service::StorePut, a.str(key).obj(boxed.get()));
  }

  void erase(const std::string& key) override {
    jnisupport::Args a(s_->env());
    s_->call(Service::StoreRemove, a.str(key));
  }

  bool flush() override {
    // A missing method, a thrown exception and a returned false all count as a failed flush; the
    // log line comes once per store.
    auto ok = s_->call(Service::StoreFlush, jnisupport::Args(s_->env()));
    if (ok && ok->z) return true;
    if (!saidFlush_) engine::log("store: the host's store could not be flushed");
    saidFlush_ = true;
    return false;
  }

 private:
  jobject box(JNIEnv* e, bool b) {
    return e->CallStaticObjectMethod(boxes_.boolean, boxes_.booleanOf, b ? JNI_TRUE : JNI_FALSE);
  }
  jobject box(JNIEnv* e, long long n) {
    // 2147483647 goes out as an Integer and 2147483648 as a Long. unbox() reads both back through
    // longValue, so the game sees the same type.
    if (n >= INT_MIN && n <= INT_MAX)
      return e->CallStaticObjectMethod(boxes_.integer, boxes_.integerOf, static_cast<jint>(n));
    return e->CallStaticObjectMethod(boxes_.longer, boxes_.longOf, static_cast<jlong>(n));
  }
  jobject box(JNIEnv* e, double d) {
    // Narrowing loses digits: 0.1 is read back as about 0.10000000149.
    return e->CallStaticObjectMethod(boxes_.floating, boxes_.floatOf, static_cast<jfloat>(d));
  }
  jobject box(JNIEnv* e, const std::string& s) { return jnisupport::toJava(e, s); }

  // Double and Float are tested before Number because they are Numbers as well: in the last branch
  // 2.5 would go through longValue and come back as 2. That branch takes the whole-number classes
  // such as Integer, Long, Short and Byte.
  std::optional<engine::StoreValue> unbox(JNIEnv* e, jobject v, const std::string& key) {
    std::optional<engine::StoreValue> out;
    if (e->IsInstanceOf(v, boxes_.boolean)) {
      out = e->CallBooleanMethod(v, boxes_.booleanValue) == JNI_TRUE;
    } else if (e->IsInstanceOf(v, boxes_.string)) {
      out = jnisupport::toUtf8(e, static_cast<jstring>(v)).value_or("");
    } else if (e->IsInstanceOf(v, boxes_.real) || e->IsInstanceOf(v, boxes_.floating)) {
      out = static_cast<double>(e->CallDoubleMethod(v, boxes_.doubleValue));
    } else if (e->IsInstanceOf(v, boxes_.number)) {
      out = static_cast<long long>(e->CallLongMethod(v, boxes_.longValue));
    } else {
      engine::log("store: \"%s\" holds something the store cannot read; read as absent",
                  key.c_str());
    }
    // If the conversion threw, out may hold a meaningless result, so it is dropped and the key
    // reads as absent.
    if (jnisupport::clearException(e, "the store could not read \"" + key + "\"")) return {};
    return out;
  }

  std::shared_ptr<JavaServices> s_;
  Boxes boxes_;
  bool saidFlush_ = false;
};

}  // namespace

// The store shares ownership of the services, so they outlive its use of them, and its classes are
// looked up here, on the calling thread.
std::shared_ptr<engine::StoreBackend> makeJavaStore(std::shared_ptr<JavaServices> services) {
  return std::make_shared<JavaStore>(std::move(services));
}

}  // namespace phone
