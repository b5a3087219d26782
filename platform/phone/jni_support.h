// What every call across the JNI boundary needs: the JavaVM kept from load, the calling
// thread's environment, strings as UTF-8 both ways, classes held as global references, and a
// call chosen by the signature's return type that never leaves a Java exception pending.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace jnisupport {

void setVM(JavaVM* vm);
// The environment of the calling thread; nullptr (after one log line) when it has none.
JNIEnv* env();

// A local reference released at the end of the scope.
class LocalRef {
 public:
  LocalRef(JNIEnv* e, jobject o) : env_(e), obj_(o) {}
  ~LocalRef() {
    if (obj_) env_->DeleteLocalRef(obj_);
  }
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  jobject get() const { return obj_; }

 private:
  JNIEnv* env_;
  jobject obj_;
};

// The arguments of one call; the Java strings made for it are released with it.
class Args {
 public:
  explicit Args(JNIEnv* e) : env_(e) {}
  ~Args();
  Args(const Args&) = delete;
  Args& operator=(const Args&) = delete;
  Args& str(const std::string& s);
  Args& z(bool b) {
    return add([&](jvalue& v) { v.z = b ? JNI_TRUE : JNI_FALSE; });
  }
  Args& i(int n) {
    return add([&](jvalue& v) { v.i = n; });
  }
  Args& f(float x) {
    return add([&](jvalue& v) { v.f = x; });
  }
  Args& obj(jobject o) {
    return add([&](jvalue& v) { v.l = o; });
  }
  const std::vector<jvalue>& values() const { return values_; }

 private:
  template <class F>
  Args& add(F set) {
    jvalue v{};
    set(v);
    values_.push_back(v);
    return *this;
  }
  JNIEnv* env_;
  std::vector<jvalue> values_;
  std::vector<jobject> made_;
};

// Java text as UTF-8; a lone surrogate becomes U+FFFD. nullopt for a null string.
std::optional<std::string> toUtf8(JNIEnv* e, jstring s);
// UTF-8 as a new local Java string; bytes that are not UTF-8 become U+FFFD.
jstring toJava(JNIEnv* e, const std::string& utf8);

// If a Java exception is pending: clears it and logs one line naming `what` and the exception.
// Returns whether there was one.
bool clearException(JNIEnv* e, const std::string& what);

// The class at this path ("com/example/Name") as a global reference; nullptr (the lookup's
// exception cleared, one log line) when there is none.
jclass findClass(JNIEnv* e, const std::string& path);

// A method's ID; nullptr (the lookup's exception cleared, one log line naming the class role)
// when the class has no such method.
jmethodID findMethod(JNIEnv* e, jclass cls, bool isStatic, const char* name, const char* signature,
                     const std::string& where);

// Calls the method the way its signature's return type asks (void, boolean, int, float, an
// object, ...). target is the class for a static method, else the object. A Java exception
// thrown by the method is cleared and logged; the result is then nullopt.
std::optional<jvalue> call(JNIEnv* e, jobject target, bool isStatic, jmethodID m,
                           const char* signature, const std::vector<jvalue>& args,
                           const std::string& what);

// The return type letter of a JNI method signature ('V', 'Z', 'I', 'L', ...); 0 if malformed.
char returnType(const char* signature);

}  // namespace jnisupport
