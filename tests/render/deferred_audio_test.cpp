// Sound whose device opens on its own thread: what is asked for meanwhile is what the device
// plays once open; no device says so once; a game that stops first does not wait for it.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "desktop/deferred_audio.h"
#include "test_support.h"

using desktop::DeferredAudio;
using engine::RecordingAudioBackend;

namespace {

// A device that opens only when the test lets it.
struct Gate {
  // The mutex guards the open flag, which the test sets and the opener waits on from another
  // thread.
  std::mutex m;
  std::condition_variable cv;
  bool open = false, returned = false;
  void release() {
    std::lock_guard<std::mutex> lock(m);
    open = true;
    cv.notify_all();
  }
  void wait() {
    std::unique_lock<std::mutex> lock(m);
    // The flag is tested under the lock, so a release that came before the wait lets it straight
    // through, and a spurious wake-up goes back to waiting.
    cv.wait(lock, [this] { return open; });
  }
};

struct WatchedDevice : RecordingAudioBackend {
  explicit WatchedDevice(std::atomic<bool>* closed) : closed_(closed) {}
  // The device may be destroyed on the opening thread, hence an atomic flag, and the flag must
  // outlive the device.
  ~WatchedDevice() override { *closed_ = true; }
  std::atomic<bool>* closed_;
};

class DeferredAudioTest : public testing_support::EngineTest {
 protected:
  // Shared because each opener holds its own reference: a thread still waiting after its
  // DeferredAudio is gone keeps the gate alive.
  std::shared_ptr<Gate> gate = std::make_shared<Gate>();
  std::atomic<bool> closed{false};

  DeferredAudio::Opener opener(bool withDevice) {
    // The closed flag is captured as a plain pointer into the fixture, so a test that abandons an
    // opening has to see it finish before returning.
    return [gate = gate, withDevice, closed = &closed] {
      gate->wait();
      DeferredAudio::Opened o;
      o.notes.push_back("audio: a note from the opening");
      if (withDevice)
        o.device = std::make_unique<WatchedDevice>(closed);
      else
        o.why = "no sound card";
      return o;
    };
  }
  // Lets the device open and waits until the audio has taken it over.
  static void openNow(DeferredAudio& a, Gate& g) {
    a.begin();
    g.release();
    // Polls up to 3000 times with a 1 ms sleep between, so a device that never arrives fails the
    // assertion below after some seconds instead of hanging the run.
    for (int i = 0; i < 3000 && a.opening(); ++i) {
      a.poll();
      if (a.opening()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(a.opening());
  }
};

TEST_F(DeferredAudioTest, WhatWasAskedWhileOpeningIsWhatTheDevicePlays) {
  DeferredAudio audio(opener(true));
  audio.playMusic("theme.mp3", true);
  audio.setMusicVolume(0.5f);
  audio.pauseMusic();
  audio.setEffectsVolume(0.25f);
  unsigned kept = audio.playEffect("hum.wav", true, 1, -0.5f, 0.8f);
  unsigned dropped = audio.playEffect("gone.wav", true, 1, 0, 1);
  // Stopping a looping effect that is still waiting takes it off the list, which is why the device
  // later holds one effect and not two.
  audio.stopEffect(dropped);
  EXPECT_EQ(audio.playEffect("tap.wav", false, 1, 0, 1), 0u) << "a one-shot would come late";
  EXPECT_NE(kept, 0u);
  EXPECT_TRUE(audio.opening());

  openNow(audio, *gate);
  // The downcast holds because this opener hands over a WatchedDevice, which derives from
  // RecordingAudioBackend.
  auto* dev = static_cast<RecordingAudioBackend*>(audio.device());
  ASSERT_NE(dev, nullptr);
  EXPECT_EQ(dev->music, "theme.mp3");
  EXPECT_TRUE(dev->musicLoop);
  EXPECT_TRUE(dev->musicPaused);
  EXPECT_FLOAT_EQ(dev->musicVolume, 0.5f);
  EXPECT_FLOAT_EQ(dev->effectsVolume, 0.25f);
  ASSERT_EQ(dev->effects.size(), 1u);
  EXPECT_EQ(dev->effects.begin()->second.path, "hum.wav");
  EXPECT_FLOAT_EQ(dev->effects.begin()->second.pan, -0.5f);
  EXPECT_TRUE(logged("audio: a note from the opening"));

  // The id given out early still stops the effect; later ones are the device's own.
  audio.stopEffect(kept);
  EXPECT_TRUE(dev->effects.empty());
  unsigned later = audio.playEffect("tap.wav", false, 1, 0, 1);
  EXPECT_EQ(dev->effects.count(later), 1u);
  audio.resumeMusic();
  EXPECT_FALSE(dev->musicPaused);
}

TEST_F(DeferredAudioTest, NoDeviceIsSaidOnceAndTheGamePlaysSilent) {
  DeferredAudio audio(opener(false));
  audio.playMusic("theme.mp3", true);
  openNow(audio, *gate);
  EXPECT_EQ(audio.device(), nullptr);
  EXPECT_EQ(countLogged("audio: no audio device (no sound card); the game plays silent"), 1);
  EXPECT_EQ(audio.playEffect("tap.wav", false, 1, 0, 1), 0u);
  // Neither asking again nor another poll may repeat the message; the shorter text searched for
  // below would catch it in other words too.
  audio.playMusic("theme.mp3", true);
  audio.poll();
  EXPECT_EQ(countLogged("no audio device"), 1);
}

TEST_F(DeferredAudioTest, StoppingBeforeTheDeviceOpensDoesNotWaitForIt) {
  auto audio = std::make_unique<DeferredAudio>(opener(true));
  audio->playMusic("theme.mp3", true);
  audio->begin();
  EXPECT_TRUE(DeferredAudio::anyOpening());
  audio.reset();  // returns while the device is still opening
  // The gate is still shut, so the opening is pending although its owner is gone; the static query
  // needs no object.
  EXPECT_TRUE(DeferredAudio::anyOpening());
  EXPECT_FALSE(closed);
  gate->release();
  // Waiting here also keeps the fixture alive until the thread has written to its closed flag.
  for (int i = 0; i < 3000 && DeferredAudio::anyOpening(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_FALSE(DeferredAudio::anyOpening());
  EXPECT_TRUE(closed) << "the opening thread closes the device it opened for nobody";
}

TEST_F(DeferredAudioTest, NothingOpensBeforeBeginAndAnUnbegunDeviceNeverDoes) {
  std::atomic<int> opened{0};
  {
    // The inner scope runs the destructor before the count is checked, so an opening started by
    // destruction would show as well.
    DeferredAudio audio([&opened] {
      ++opened;
      return DeferredAudio::Opened{};
    });
    audio.playMusic("theme.mp3", true);
    audio.poll();
    // Before begin the object already counts as opening, so requests are held, while the
    // process-wide query stays false.
    EXPECT_TRUE(audio.opening());
    EXPECT_FALSE(DeferredAudio::anyOpening()) << "nothing for the process to leave behind";
  }
  EXPECT_EQ(opened, 0);
}

}  // namespace
