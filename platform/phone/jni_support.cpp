// The JNI helpers: the VM, UTF-8 <-> UTF-16, exceptions cleared and logged, lookups, calls.
#include "phone/jni_support.h"

#include <array>
#include <string_view>

#include "engine/log.h"

namespace jnisupport {
namespace {

// Carries text and calls between C++ and Java. toJava() turns UTF-8 into code points and then
// UTF-16, toUtf8() goes the other way, and U+FFFD stands in where decoding fails. call() matches
// the signature's return letter against the kCalls table and invokes the method through that row.
// Lookups and calls finish with clearException(), because JNI forbids most calls while an
// exception is pending. The VM sits in this one static slot, which setVM() must fill before env()
// can find a thread's environment.
JavaVM*& vm() {
  static JavaVM* v = nullptr;
  return v;
}

constexpr char32_t kReplacement = 0xFFFD;

// Does not check for surrogates; toUtf8() replaces lone ones before calling. U+20AC takes the
// three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void appendUtf16(std::vector<jchar>& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<jchar>(cp));
  } else {
    // The 20 bits left after the subtraction are split in two halves of ten: U+1F600 leaves
    // 0xF600, which gives D83D and DE00.
    cp -= 0x10000;
    out.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
  }
}

bool isHigh(jchar c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool isLow(jchar c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// One code point from s at i (advancing i); a byte that does not start a well-formed UTF-8
// sequence (overlong forms and encoded surrogates included) gives U+FFFD and is skipped alone.
char32_t decodeOne(const std::string& s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i);
  struct Lead {
    unsigned char first, last;  // the lead bytes of this row
    int extra;                  // continuation bytes
    unsigned char lo, hi;       // the range the first continuation byte must lie in
  };
  // The narrowed ranges reject forms that the lead byte alone cannot: E0 needs A0 or more and F0
  // needs 90 or more, else the value would fit a shorter sequence, and ED stops at 9F because A0
  // upwards would encode surrogates. C0 and C1 have no row, as they could only start overlong
  // forms.
  static constexpr std::array<Lead, 7> kLeads = {{{0xC2, 0xDF, 1, 0x80, 0xBF},
                                                  {0xE0, 0xE0, 2, 0xA0, 0xBF},
                                                  {0xE1, 0xEC, 2, 0x80, 0xBF},
                                                  {0xED, 0xED, 2, 0x80, 0x9F},
                                                  {0xEE, 0xEF, 2, 0x80, 0xBF},
                                                  {0xF0, 0xF0, 3, 0x90, 0xBF},
                                                  {0xF1, 0xF4, 3, 0x80, 0xBF}}};
  if (b < 0x80) {
    ++i;
    return b;
  }
  for (const Lead& l : kLeads) {
    if (b < l.first || b > l.last) continue;
    // A sequence cut off by the end of the string fails here before its missing bytes are read. E2
    // 82 at the end gives two U+FFFD, one for each byte.
    if (i + static_cast<size_t>(l.extra) >= s.size()) break;
    unsigned char c1 = byte(i + 1);
    if (c1 < l.lo || c1 > l.hi) break;
    // The mask keeps the lead byte's payload: five bits with one continuation byte, four with two,
    // three with three. For E2 82 AC, cp goes from 2 to 0x82 to 0x20AC.
    char32_t cp = b & (0x3F >> l.extra);
    for (int k = 1; k <= l.extra; ++k) {
      unsigned char c = byte(i + static_cast<size_t>(k));
      if ((c & 0xC0) != 0x80) {
        // Moving on by one byte lets the byte that broke the sequence be read afresh: E2 82 41
        // gives two U+FFFD and then "A".
        ++i;
        return kReplacement;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<size_t>(l.extra) + 1;
    return cp;
  }
  ++i;
  return kReplacement;
}

// The rows of call(): one per return type letter.
struct CallRow {
  char type;
  jvalue (*onClass)(JNIEnv*, jclass, jmethodID, const jvalue*);
  jvalue (*onObject)(JNIEnv*, jobject, jmethodID, const jvalue*);
};

// A row for a return type: JNI's Call<Kind>MethodA on a class and on an object, the result
// stored in the jvalue's field.
#define PS_CALL_ROW(letter, Kind, field)                         \
  {                                                              \
    letter,                                                      \
        [](JNIEnv* e, jclass c, jmethodID m, const jvalue* a) {  \
          jvalue v{};                                            \
          v.field = e->CallStatic##Kind##MethodA(c, m, a);       \
          return v;                                              \
        },                                                       \
        [](JNIEnv* e, jobject o, jmethodID m, const jvalue* a) { \
          jvalue v{};                                            \
          v.field = e->Call##Kind##MethodA(o, m, a);             \
          return v;                                              \
        }                                                        \
  }

// Byte, char and short returns have no row, so call() refuses such methods. Arrays use the 'L'
// row, since returnType() turns '[' into 'L'.
constexpr CallRow kCalls[] = {
    {'V',
     [](JNIEnv* e, jclass c, jmethodID m, const jvalue* a) {
       e->CallStaticVoidMethodA(c, m, a);
       // An empty jvalue still makes call() return a value, which is how a void call that
       // succeeded differs from one that threw.
       return jvalue{};
     },
     [](JNIEnv* e, jobject o, jmethodID m, const jvalue* a) {
       e->CallVoidMethodA(o, m, a);
       return jvalue{};
     }},
    PS_CALL_ROW('Z', Boolean, z),
    PS_CALL_ROW('I', Int, i),
    PS_CALL_ROW('J', Long, j),
    PS_CALL_ROW('F', Float, f),
    PS_CALL_ROW('D', Double, d),
    PS_CALL_ROW('L', Object, l),
};
#undef PS_CALL_ROW

}  // namespace

Args::~Args() {
  // Releases the strings made by str(); references passed to obj() stay the caller's.
  if (env_)
    for (jobject o : made_) env_->DeleteLocalRef(o);
}

Args& Args::str(const std::string& s) {
  if (!env_) return obj(nullptr);
  jstring j = toJava(env_, s);
  // A failed string goes in as null, so the arguments after it keep their positions.
  if (!j) clearException(env_, "a string could not be made");
  made_.push_back(j);
  return obj(j);
}

void setVM(JavaVM* v) {
  vm() = v;
}

JNIEnv* env() {
  JNIEnv* e = nullptr;
  // GetEnv fails on a thread that is not attached to the VM. The thread is not attached here, so
  // it gets nullptr.
  if (vm() && vm()->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK) return e;
  static bool said = false;
  if (!said) engine::log("jni: this thread has no Java environment; the Java side is not called");
  said = true;
  return nullptr;
}

std::optional<std::string> toUtf8(JNIEnv* e, jstring s) {
  if (!s) return std::nullopt;
  jsize n = e->GetStringLength(s);
  std::vector<jchar> units(static_cast<size_t>(n));
  // Raw UTF-16 is copied because JNI's own UTF functions use a modified UTF-8, which writes
  // characters above U+FFFF as two encoded surrogates.
  e->GetStringRegion(s, 0, n, units.data());
  std::string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    jchar c = units[i];
    if (isHigh(c) && i + 1 < units.size() && isLow(units[i + 1])) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of i skips the low half
      // just used.
      appendUtf8(out, 0x10000 + ((char32_t{c} - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      appendUtf8(out, isHigh(c) || isLow(c) ? kReplacement : char32_t{c});
    }
  }
  return out;
}

jstring toJava(JNIEnv* e, const std::string& utf8) {
  std::vector<jchar> units;
  // No sequence yields more UTF-16 units than it has bytes, so this is room enough.
  units.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) appendUtf16(units, decodeOne(utf8, i));
  return e->NewString(units.data(), static_cast<jsize>(units.size()));
}

bool clearException(JNIEnv* e, const std::string& what) {
  if (!e->ExceptionCheck()) return false;
  LocalRef thrown(e, e->ExceptionOccurred());
  // The throwable is fetched first, as clearing forgets it, and cleared before the lookups below,
  // which may not run while it is pending.
  e->ExceptionClear();
  std::string text = "an exception";
  LocalRef cls(e, e->GetObjectClass(thrown.get()));
  jmethodID toString =
      e->GetMethodID(static_cast<jclass>(cls.get()), "toString", "()Ljava/lang/String;");
  if (toString) {
    LocalRef s(e, e->CallObjectMethod(thrown.get(), toString));
    if (!e->ExceptionCheck()) text = toUtf8(e, static_cast<jstring>(s.get())).value_or(text);
  }
  // toString() or its lookup may have thrown as well. That must be gone before logging, because
  // the log sink can itself call into Java.
  e->ExceptionClear();
  engine::log("jni: %s: %s", what.c_str(), text.c_str());
  return true;
}

jclass findClass(JNIEnv* e, const std::string& path) {
  LocalRef local(e, e->FindClass(path.c_str()));
  if (clearException(e, "no class " + path) || !local.get()) return nullptr;
  // The local reference ends with this scope; the global one stays usable in later calls and on
  // other threads until the caller deletes it.
  return static_cast<jclass>(e->NewGlobalRef(local.get()));
}

jmethodID findMethod(JNIEnv* e, jclass cls, bool isStatic, const char* name, const char* signature,
                     const std::string& where) {
  if (!cls) return nullptr;
  jmethodID m =
      isStatic ? e->GetStaticMethodID(cls, name, signature) : e->GetMethodID(cls, name, signature);
  if (clearException(e, where + " has no method " + name + signature)) return nullptr;
  return m;
}

// "(I)[B" gives 'L' and "()V" gives 'V'. A null signature, one without ')' or one that ends there
// gives 0, which matches no row in call().
char returnType(const char* signature) {
  std::string_view s = signature ? signature : "";
  size_t close = s.find(')');
  if (close == std::string_view::npos || close + 1 >= s.size()) return 0;
  char t = s[close + 1];
  return t == '[' ? 'L' : t;
}

// e, target and m must not be null; JavaServices::call() checks the ID and the environment first.
// An object result is a local reference owned by the caller.
std::optional<jvalue> call(JNIEnv* e, jobject target, bool isStatic, jmethodID m,
                           const char* signature, const std::vector<jvalue>& args,
                           const std::string& what) {
  char type = returnType(signature);
  for (const CallRow& row : kCalls) {
    if (row.type != type) continue;
    jvalue v = isStatic ? row.onClass(e, static_cast<jclass>(target), m, args.data())
                        : row.onObject(e, target, m, args.data());
    // Checked before v is handed out, since the result of a call that threw means nothing.
    if (clearException(e, what + " threw")) return std::nullopt;
    return v;
  }
  engine::log("jni: %s: the return type of %s is not one the engine calls", what.c_str(),
              signature);
  return std::nullopt;
}

}  // namespace jnisupport
