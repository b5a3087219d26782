// The audio backend's calls, handed to the page's Web Audio voices.
#include "web/web_audio.h"

#include <emscripten/emscripten.h>

#include "engine/log.h"
#include "web/web_js.h"

namespace web {
namespace {
// Forwards each call straight to the page and keeps no state here: effect ids come from the page
// and go back to it in stopEffect(). The three calls on all effects share one page function and
// differ only by these values, so the page's script must use the same numbers.
enum AllEffects { kPause = 0, kResume = 1, kStop = 2 };
}

void WebAudio::playMusic(const std::string& path, bool loop) {
  ps_web_music_play(path.c_str(), loop);
}
void WebAudio::stopMusic() {
  ps_web_music_stop();
}
void WebAudio::pauseMusic() {
  ps_web_music_pause(1);
}
void WebAudio::resumeMusic() {
  ps_web_music_pause(0);
}
void WebAudio::setMusicVolume(float v) {
  // The first argument picks the channel: 1 for music, 0 for effects.
  ps_web_volume(1, v);
}
unsigned WebAudio::playEffect(const std::string& path, bool loop, float pitch, float pan,
                              float gain) {
  return ps_web_effect_play(path.c_str(), loop, pitch, pan, gain);
}
void WebAudio::stopEffect(unsigned id) {
  ps_web_effect_stop(id);
}
void WebAudio::pauseAllEffects() {
  ps_web_effects_all(kPause);
}
void WebAudio::resumeAllEffects() {
  ps_web_effects_all(kResume);
}
void WebAudio::stopAllEffects() {
  ps_web_effects_all(kStop);
}
void WebAudio::setEffectsVolume(float v) {
  ps_web_volume(0, v);
}

}  // namespace web

// C linkage keeps the name unmangled for the page, and KEEPALIVE stops the linker dropping a
// function without a C++ caller here.
extern "C" EMSCRIPTEN_KEEPALIVE void ps_web_audio_held() {
  engine::log("audio: the browser holds sound back until the first touch; silent until then");
}
