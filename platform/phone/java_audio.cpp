// The audio backend of a phone: every call goes to the glue object, which plays through the
// phone's own sound service.
#include <utility>

#include "phone/java_services.h"

namespace phone {
namespace {

// Keeps no playback state: each override packs its arguments in the order the service takes them
// and makes the call through s_. Results are dropped except in playEffect, so a failure elsewhere
// is not reported back to the engine.
class JavaAudio final : public engine::AudioBackend {
 public:
  explicit JavaAudio(std::shared_ptr<JavaServices> s) : s_(std::move(s)) {}

  void playMusic(const std::string& path, bool loop) override {
    jnisupport::Args a(s_->env());
    s_->call(Service::PlayMusic, a.str(path).z(loop));
  }
  void stopMusic() override { plain(Service::StopMusic); }
  void pauseMusic() override { plain(Service::PauseMusic); }
  void resumeMusic() override { plain(Service::ResumeMusic); }
  void setMusicVolume(float v) override { withFloat(Service::SetMusicVolume, v); }
  unsigned playEffect(const std::string& path, bool loop, float pitch, float pan,
                      float gain) override {
    jnisupport::Args a(s_->env());
    auto id = s_->call(Service::PlayEffect, a.str(path).z(loop).f(pitch).f(pan).f(gain));
    // No result, or an id of 0 or below, becomes 0. Without the check a -1 would be cast to
    // 4294967295 and pass for a real id.
    return id && id->i > 0 ? static_cast<unsigned>(id->i) : 0;
  }
  void stopEffect(unsigned id) override {
    // The cast loses nothing for ids from playEffect, which are positive ints.
    jnisupport::Args a(s_->env());
    s_->call(Service::StopEffect, a.i(static_cast<int>(id)));
  }
  void pauseAllEffects() override { plain(Service::PauseAllEffects); }
  void resumeAllEffects() override { plain(Service::ResumeAllEffects); }
  void stopAllEffects() override { plain(Service::StopAllEffects); }
  void setEffectsVolume(float v) override { withFloat(Service::SetEffectsVolume, v); }

 private:
  // The JNI environment is asked for on each call rather than kept, as it is valid only on its own
  // thread.
  void plain(Service s) { s_->call(s, jnisupport::Args(s_->env())); }
  void withFloat(Service s, float v) {
    jnisupport::Args a(s_->env());
    s_->call(s, a.f(v));
  }
  std::shared_ptr<JavaServices> s_;
};

}  // namespace

std::unique_ptr<engine::AudioBackend> makeJavaAudio(std::shared_ptr<JavaServices> services) {
  return std::make_unique<JavaAudio>(std::move(services));
}

}  // namespace phone
