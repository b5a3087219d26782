// The app's glue object on the Java side: the services the engine asks of the phone (music and
// effects, volumes, web pages, message boxes, the log, the key-value store, the app's files). Each
// method is looked up once by name and signature on the object's class; one the object lacks is
// named in one log line and its service does nothing.
#pragma once

#include <jni.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/io/file_utils.h"
#include "engine/io/store_backend.h"
#include "phone/jni_support.h"

namespace phone {

enum class Service {
  Log,
  PlayMusic,
  StopMusic,
  PauseMusic,
  ResumeMusic,
  SetMusicVolume,
  PlayEffect,
  StopEffect,
  PauseAllEffects,
  ResumeAllEffects,
  StopAllEffects,
  SetEffectsVolume,
  OpenURL,
  ShowMessageBox,
  StoreGet,
  StorePut,
  StoreRemove,
  StoreFlush,
  ReadFile,
};
inline constexpr size_t kServiceCount = static_cast<size_t>(Service::ReadFile) + 1;

struct ServiceMethod {
  Service service;
  const char* name;
  const char* signature;
};
// The glue object's methods, as the README lists them.
extern const std::array<ServiceMethod, kServiceCount> kServiceMethods;

class JavaServices {
 public:
  // Holds obj by a global reference for as long as this lives.
  JavaServices(JNIEnv* e, jobject obj);
  ~JavaServices();
  JavaServices(const JavaServices&) = delete;
  JavaServices& operator=(const JavaServices&) = delete;

  // The calling thread's environment (nullptr: none, already logged).
  JNIEnv* env() const { return jnisupport::env(); }
  // nullopt: the object lacks the method, or it threw (cleared and logged).
  std::optional<jvalue> call(Service s, const jnisupport::Args& args);
  bool has(Service s) const { return methods_[static_cast<size_t>(s)] != nullptr; }

 private:
  jobject obj_ = nullptr;
  std::array<jmethodID, kServiceCount> methods_{};
};

// Music and effects played by the Java side.
std::unique_ptr<engine::AudioBackend> makeJavaAudio(std::shared_ptr<JavaServices> services);
// The key-value store kept by the Java side, read and written key by key.
std::shared_ptr<engine::StoreBackend> makeJavaStore(std::shared_ptr<JavaServices> services);
// The app's files read by the Java side (a phone's package), for names no folder holds.
engine::FileUtils::FileSource makeJavaFiles(std::shared_ptr<JavaServices> services);

}  // namespace phone
