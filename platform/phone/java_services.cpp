// The glue object's method table and the calls through it.
#include "phone/java_services.h"

namespace phone {

// Looks up the glue object's Java methods by name and signature and sends each service request
// through the ID found. The constructor fills methods_ from this table, and call() then reads the
// table and methods_ at the same index, taking the signature from one and the ID from the other.
// The rows must therefore stand in the order of the Service enum, or an ID would be called with
// another method's signature.
const std::array<ServiceMethod, kServiceCount> kServiceMethods = {{
    {Service::Log, "log", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {Service::PlayMusic, "playMusic", "(Ljava/lang/String;Z)V"},
    {Service::StopMusic, "stopMusic", "()V"},
    {Service::PauseMusic, "pauseMusic", "()V"},
    {Service::ResumeMusic, "resumeMusic", "()V"},
    {Service::SetMusicVolume, "setMusicVolume", "(F)V"},
    {Service::PlayEffect, "playEffect", "(Ljava/lang/String;ZFFF)I"},
    {Service::StopEffect, "stopEffect", "(I)V"},
    {Service::PauseAllEffects, "pauseAllEffects", "()V"},
    {Service::ResumeAllEffects, "resumeAllEffects", "()V"},
    {Service::StopAllEffects, "stopAllEffects", "()V"},
    {Service::SetEffectsVolume, "setEffectsVolume", "(F)V"},
    {Service::OpenURL, "openURL", "(Ljava/lang/String;)Z"},
    {Service::ShowMessageBox, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {Service::StoreGet, "storeGet", "(Ljava/lang/String;)Ljava/lang/Object;"},
    {Service::StorePut, "storePut", "(Ljava/lang/String;Ljava/lang/Object;)V"},
    {Service::StoreRemove, "storeRemove", "(Ljava/lang/String;)V"},
    {Service::StoreFlush, "storeFlush", "()Z"},
    {Service::ReadFile, "readFile", "(Ljava/lang/String;)[B"},
}};

JavaServices::JavaServices(JNIEnv* e, jobject obj) {
  // With a null argument obj_ and the IDs stay null, so has() is false and call() gives nullopt.
  if (!e || !obj) return;
  obj_ = e->NewGlobalRef(obj);
  jnisupport::LocalRef cls(e, e->GetObjectClass(obj));
  for (const ServiceMethod& m : kServiceMethods)
    methods_[static_cast<size_t>(m.service)] = jnisupport::findMethod(
        e, static_cast<jclass>(cls.get()), false, m.name, m.signature, "the glue object");
}

JavaServices::~JavaServices() {
  // env() is asked only when a reference is held, so an empty object does not cause its log line.
  if (JNIEnv* e = obj_ ? env() : nullptr) e->DeleteGlobalRef(obj_);
}

std::optional<jvalue> JavaServices::call(Service s, const jnisupport::Args& args) {
  const ServiceMethod& m = kServiceMethods[static_cast<size_t>(s)];
  jmethodID id = methods_[static_cast<size_t>(s)];
  JNIEnv* e = env();
  if (!id || !e) return std::nullopt;
  // An object result is a local reference that the caller must release.
  return jnisupport::call(e, obj_, false, id, m.signature, args.values(),
                          std::string("the glue object's ") + m.name);
}

}  // namespace phone
