// The audio backend's calls, handed to the page's Web Audio voices (web_audio.js).
#include "web/web_audio.h"

#include <emscripten/emscripten.h>

#include "engine/log.h"
#include "web/web_js.h"

namespace web {
namespace {

// What ps_web_effects_all and ps_web_volume take.
enum AllEffects { kPause = 0, kResume = 1, kStop = 2 };
// Kept apart from AllEffects because the numbers overlap: 1 is music here but resume there. The
// page's script must agree on both sets.
enum Volume { kEffects = 0, kMusic = 1 };

// Holds no state of its own: voices and effect ids live on the page, so every instance drives the
// same ones.
class WebAudio final : public engine::AudioBackend {
 public:
  void playMusic(const std::string& path, bool loop) override {
    ps_web_music_play(path.c_str(), loop);
  }
  void stopMusic() override { ps_web_music_stop(); }
  // Pause and resume share one page call; 1 pauses, 0 resumes.
  void pauseMusic() override { ps_web_music_pause(1); }
  void resumeMusic() override { ps_web_music_pause(0); }
  void setMusicVolume(float v) override { ps_web_volume(kMusic, v); }
  unsigned playEffect(const std::string& path, bool loop, float pitch, float pan,
                      float gain) override {
    // The page picks the id, and stopEffect hands it back unchanged.
    return ps_web_effect_play(path.c_str(), loop, pitch, pan, gain);
  }
  void stopEffect(unsigned id) override { ps_web_effect_stop(id); }
  void pauseAllEffects() override { ps_web_effects_all(kPause); }
  void resumeAllEffects() override { ps_web_effects_all(kResume); }
  void stopAllEffects() override { ps_web_effects_all(kStop); }
  void setEffectsVolume(float v) override { ps_web_volume(kEffects, v); }
};

}  // namespace

std::unique_ptr<engine::AudioBackend> makeWebAudio() {
  return std::make_unique<WebAudio>();
}

}  // namespace web

// Called by name from the page, hence C linkage and KEEPALIVE, without which the linker could drop
// it. It only logs; play calls are still forwarded meanwhile.
extern "C" EMSCRIPTEN_KEEPALIVE void ps_web_audio_held() {
  engine::log("audio: the browser holds sound back until the first touch; silent until then");
}
