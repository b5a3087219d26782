// Web Audio as the engine's audio backend: looping music with pause, resume and volume;
// effects with ids, loop, pitch, pan and gain, paused and resumed all together, stopped by id.
#pragma once

#include <memory>

#include "engine/audio/audio_engine.h"

namespace web {

std::unique_ptr<engine::AudioBackend> makeWebAudio();

}  // namespace web
