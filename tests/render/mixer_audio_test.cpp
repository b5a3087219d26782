// The SDL2_mixer backend under SDL's dummy audio driver: effects play, pan, pause and stop by
// id, music loops with pause and volume; what comes out is read from the mixed stream.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <mutex>

#include "desktop/mixer_audio.h"
#include "test_support.h"

using desktop::MixerAudio;

namespace {

// Loudness of each side of the mixed output since the last reset.
struct Meter {
  // Guards the sums below: SDL's audio thread adds to them in listen while the test's thread
  // resets and reads them.
  std::mutex m;
  double left = 0, right = 0;
  size_t frames = 0;
  // Static, as SDL_mixer takes a plain C callback; the meter comes back through the pointer given
  // at registration.
  static void listen(void* self, Uint8* stream, int len) {
    auto* me = static_cast<Meter*>(self);
    auto* s = reinterpret_cast<const Sint16*>(stream);
    std::lock_guard<std::mutex> lock(me->m);
    // The length is in bytes, and the 16-bit samples alternate left and right. A buffer of 8 bytes
    // holds 4 samples, so the loop counts two frames.
    for (int i = 0; i + 1 < len / 2; i += 2) {
      me->left += std::abs(s[i]);
      me->right += std::abs(s[i + 1]);
      ++me->frames;
    }
  }
  // Listens afresh for about a fifth of a second of output, after letting a buffer mixed
  // before the call go by.
  std::pair<double, double> measure() {
    // The first wait only lets old sound drain; the second one resets the sums and takes the real
    // reading. A timeout gives -1, which no real loudness can be, as the sums add absolute values.
    if (!listenFor(2048)) return {-1, -1};
    if (!listenFor(8820)) return {-1, -1};
    std::lock_guard<std::mutex> lock(m);
    return {left / static_cast<double>(frames), right / static_cast<double>(frames)};
  }
  bool listenFor(size_t n) {
    {
      std::lock_guard<std::mutex> lock(m);
      left = right = 0;
      frames = 0;
    }
    // Gives up after about three seconds, so a device that delivers nothing ends in a failed
    // reading and not in a hang.
    for (int waited = 0; waited < 3000; waited += 5) {
      SDL_Delay(5);
      std::lock_guard<std::mutex> lock(m);
      if (frames >= n) return true;
    }
    return false;
  }
};

class MixerAudioTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Has to come before the device is opened, as SDL picks its driver then.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    audio = MixerAudio::open(&why);
    ASSERT_TRUE(audio) << why;
    Mix_SetPostMix(Meter::listen, &meter);
    tone = tempDir + "/tone.wav";
    writeTone(tone);
  }
  void TearDown() override {
    // The callback is taken off while the device is still open and the meter still exists.
    if (audio) Mix_SetPostMix(nullptr, nullptr);
    audio.reset();
    EngineTest::TearDown();
  }
  // Half a second of a 440 Hz tone, mono, 16 bits at 44.1 kHz.
  static void writeTone(const std::string& path) {
    const int rate = 44100, n = rate / 2;
    std::string data;
    for (int i = 0; i < n; ++i) {
      // The mean of a sine's absolute value is 2 / pi of its peak, here about 7600, far above the
      // 1000 the tests ask for.
      auto v = static_cast<Sint16>(12000 * std::sin(2 * M_PI * 440 * i / rate));
      data.append(reinterpret_cast<const char*>(&v), 2);
    }
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts all that follows it: 4 bytes of WAVE, 24 of the format chunk, 8 of the
    // data header, together 36, plus 44100 bytes of samples.
    std::string wav = "RIFF" + u32(36 + static_cast<uint32_t>(data.size())) + "WAVEfmt " + u32(16) +
                      u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
                      u32(static_cast<uint32_t>(data.size())) + data;
    testing_support::writeFile(path, wav);
  }
  std::unique_ptr<MixerAudio> audio;
  Meter meter;
  std::string tone;
};

TEST_F(MixerAudioTest, EffectsPlayPannedAndStopByTheirId) {
  struct Case {
    float pan;
    bool leftLouder;
  } cases[] = {{-1, true}, {1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pan);
    // Looped, because the tone lasts half a second and could otherwise run out during the reading.
    unsigned id = audio->playEffect(tone, true, 1, c.pan, 1);
    ASSERT_NE(id, 0u);
    EXPECT_GE(audio->channelOf(id), 0);
    auto [l, r] = meter.measure();
    ASSERT_GE(l, 0) << "no sound came out";
    double loud = c.leftLouder ? l : r, quiet = c.leftLouder ? r : l;
    EXPECT_GT(loud, 1000);
    EXPECT_LT(quiet, loud / 50);
    audio->stopEffect(id);
    EXPECT_EQ(audio->channelOf(id), -1);
    auto [l2, r2] = meter.measure();
    EXPECT_LT(l2 + r2, 1) << "silent once stopped";
  }
}

TEST_F(MixerAudioTest, PauseAllAndResumeAll) {
  unsigned id = audio->playEffect(tone, true, 1, 0, 1);
  EXPECT_GT(meter.measure().first, 1000);
  audio->pauseAllEffects();
  EXPECT_EQ(Mix_Paused(audio->channelOf(id)), 1);
  EXPECT_LT(meter.measure().first, 1);
  audio->resumeAllEffects();
  EXPECT_GT(meter.measure().first, 1000);
  audio->stopAllEffects();
  EXPECT_EQ(audio->channelOf(id), -1);
}

TEST_F(MixerAudioTest, AnOldIdNeverStopsANewerSound) {
  unsigned first = audio->playEffect(tone, false, 1, 0, 1);
  audio->stopEffect(first);
  unsigned second = audio->playEffect(tone, true, 1, 0, 1);
  EXPECT_NE(first, second);
  // The newer sound may have been given the same channel, so an id must not simply stand for a
  // channel.
  audio->stopEffect(first);
  EXPECT_GE(audio->channelOf(second), 0);
}

TEST_F(MixerAudioTest, GainAndEffectsVolumeSetTheChannelVolume) {
  unsigned id = audio->playEffect(tone, true, 1, 0, 0.5f);
  int ch = audio->channelOf(id);
  // A volume of -1 asks without changing anything. Full volume is 128, so a gain of 0.5 gives 64,
  // and the effects volume of 0.5 then halves that to 32 while the sound is playing.
  EXPECT_EQ(Mix_Volume(ch, -1), 64);
  audio->setEffectsVolume(0.5f);
  EXPECT_EQ(Mix_Volume(ch, -1), 32);
}

TEST_F(MixerAudioTest, TheGamesMp3EffectsAndMusicPlay) {
  std::string mp3 = PS_SOURCE_DIR "/assets/DATA/PARTICLE 1.mp3";
  EXPECT_NE(audio->playEffect(mp3, false, 1, 0, 1), 0u);
  audio->playMusic(tone, true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  audio->setMusicVolume(0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  audio->pauseMusic();
  EXPECT_EQ(Mix_PausedMusic(), 1);
  audio->resumeMusic();
  EXPECT_EQ(Mix_PausedMusic(), 0);
  audio->stopMusic();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(MixerAudioTest, AFileThatCannotBePlayedIsSilentAfterOneLine) {
  testing_support::writeFile(tempDir + "/bad.mp3", "not a sound");
  EXPECT_EQ(audio->playEffect(tempDir + "/bad.mp3", false, 1, 0, 1), 0u);
  // The second try must fail just as quietly: id 0 again, but no second log line.
  EXPECT_EQ(audio->playEffect(tempDir + "/bad.mp3", false, 1, 0, 1), 0u);
  EXPECT_EQ(countLogged("bad.mp3\" cannot be played"), 1);
}

// Uses no fixture, as MixerAudioTest would open a working device first.
TEST(MixerAudioWithoutDevice, OpenSaysWhy) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string why;
  EXPECT_FALSE(MixerAudio::open(&why));
  EXPECT_FALSE(why.empty());
  // The variable belongs to the whole process and would reach later tests.
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
