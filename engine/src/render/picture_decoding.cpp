// The decoding threads: started on the first picture asked for, stopped when the process ends
// (a decode still running is finished first, those not yet begun are dropped). Few of them:
// the drawing thread and the driver's own threads need the cores more, and each thread that
// allocates brings an allocator arena of its own. They decode no further ahead of the uploads
// than the limit, and a picture wanted before its turn is decoded by whoever wants it.
#include "render/picture_decoding.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <fstream>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/io/file_utils.h"
#include "engine/io/image_decoder.h"
#include "engine/render/texture.h"

namespace engine::pictures {

struct Decoding {
  Job job;
  size_t expected = 0;  // the bytes its decode will hold, as far as the job tells
  std::atomic<bool> begun{false};
  std::promise<Decoded> promise;
  std::shared_future<Decoded> result = promise.get_future().share();
};

namespace {

Decoded decodeHere(const Job& job);

// The bytes of decoded pixels not yet let go, and of decodes running. Shared with the pixels
// themselves, which may outlive the threads.
struct Held {
  std::mutex mutex;
  std::condition_variable changed;
  size_t bytes = 0;

  void add(size_t n) {
    std::lock_guard<std::mutex> lock(mutex);
    bytes += n;
  }
  void remove(size_t n) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      bytes -= std::min(bytes, n);
    }
    changed.notify_all();
  }
};

// The image, counted in `held` until its last holder lets it go.
std::shared_ptr<Image> counted(std::shared_ptr<Image> image, const std::shared_ptr<Held>& held) {
  if (!image) return image;
  const size_t n = image->rgba.size();
  held->add(n);
  Image* raw = image.get();
  return {raw, [image = std::move(image), held, n](Image*) mutable {
            image.reset();
            held->remove(n);
          }};
}

// Runs the decode, unless another thread has begun it; true when it ran here.
bool runOnce(Decoding& d, const std::shared_ptr<Held>& held) {
  if (d.begun.exchange(true)) return false;
  Decoded result = decodeHere(d.job);
  result.image = counted(std::move(result.image), held);
  held->remove(d.expected);
  d.job = {};  // the file's bytes go as soon as they are decoded
  d.promise.set_value(std::move(result));
  return true;
}

class DecodingThreads {
 public:
  DecodingThreads() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned count = std::clamp(cores / 4, 1u, 3u);
    try {
      for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      // As many as could be had; none means every caller decodes for itself.
    }
  }
  ~DecodingThreads() {
    std::deque<std::weak_ptr<Decoding>> dropped;
    {
      std::lock_guard<std::mutex> lock(held_->mutex);
      stopping_ = true;
      dropped.swap(waiting_);
    }
    held_->changed.notify_all();
    for (auto& t : threads_) t.join();
  }

  std::shared_ptr<Decoding> decode(Job job, bool begin) {
    if (threads_.empty()) return nullptr;
    auto d = std::make_shared<Decoding>();
    if (job.limits.width > 0)
      d->expected = static_cast<size_t>(job.limits.width) * job.limits.height * 4;
    d->job = std::move(job);
    if (begin) queue(d);
    return d;
  }

  void queue(const std::shared_ptr<Decoding>& d) {
    {
      std::lock_guard<std::mutex> lock(held_->mutex);
      waiting_.push_back(d);
    }
    held_->changed.notify_all();
  }

  const std::shared_ptr<Held>& held() const { return held_; }

 private:
  // The next decode may begin: within the limit, or the first while nothing is held.
  bool roomFor(const Decoding& next) const {
    return held_->bytes == 0 || held_->bytes + next.expected <= kDecodedAheadBytes;
  }

  // The next decode to run, once there is room for it; nullptr when the threads stop.
  // A picture no one wants any more is skipped, and one the game's thread took over needs no
  // turn. What this thread holds of those is let go outside the lock (their pixels count under
  // it) and before it waits (they may be what it waits for).
  std::shared_ptr<Decoding> next() {
    std::vector<std::shared_ptr<Decoding>> done;
    std::shared_ptr<Decoding> front;  // held through a wait: nothing of it is decoded yet
    std::unique_lock<std::mutex> lock(held_->mutex);
    while (!stopping_) {
      // Woken for one taken over meanwhile, or that only this thread still wants.
      if (front && (front->begun || front.use_count() == 1)) done.push_back(std::move(front));
      while (!front && !waiting_.empty()) {
        front = waiting_.front().lock();
        if (front && front->begun) done.push_back(std::move(front));
        if (!front) waiting_.pop_front();
      }
      if (front && roomFor(*front)) {
        waiting_.pop_front();
        held_->bytes += front->expected;
        lock.unlock();
        return front;
      }
      if (!done.empty()) {
        lock.unlock();
        done.clear();
        lock.lock();
        continue;
      }
      held_->changed.wait(lock);
    }
    lock.unlock();
    return nullptr;
  }

  void work() {
    while (auto d = next())
      if (!runOnce(*d, held_)) held_->remove(d->expected);
  }

  std::shared_ptr<Held> held_ = std::make_shared<Held>();
  // Weak: a picture whose texture went before its turn is never decoded.
  std::deque<std::weak_ptr<Decoding>> waiting_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

DecodingThreads& decodingThreads() {
  static DecodingThreads threads;
  return threads;
}

Decoded decodeHere(const Job& job) {
  Decoded d;
  d.image = job.bytes ? decodePngMemory(job.bytes->data(), job.bytes->size(), &d.why, job.limits)
                      : decodePngFile(job.path, &d.why, job.limits);
  if (!d.image) return d;
  d.width = d.image->width;
  d.height = d.image->height;
  if (!job.contentOnly) return d;
  const PixelBox box = d.image->content;
  if (box.w <= 0 || (box.w == d.image->width && box.h == d.image->height)) return d;
  d.image = cropped(*d.image, box);
  d.contentOnly = true;
  d.content = box;
  return d;
}

uint32_t bigEndian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

std::shared_ptr<Decoding> decodeElsewhere(Job job, Start start) {
  return decodingThreads().decode(std::move(job), start == Start::Now);
}

void begin(const std::shared_ptr<Decoding>& d) {
  if (!d->begun) decodingThreads().queue(d);
}

bool arrived(const Decoding& d) {
  return d.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const Decoded& pixels(Decoding& d) {
  if (!d.begun) {
    // Counted as a decoding thread's would be; no thread waits for it.
    const auto& held = decodingThreads().held();
    held->add(d.expected);
    if (!runOnce(d, held)) held->remove(d.expected);
  }
  return d.result.get();
}

std::optional<PictureSize> pngSize(const Job& job) {
  // The signature, then the header chunk: its length (13), "IHDR", width, height.
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  unsigned char head[24];
  if (job.bytes) {
    if (job.bytes->size() < sizeof head) return std::nullopt;
    std::copy_n(job.bytes->data(), sizeof head, head);
  } else {
    // Never opened for blocking unless it is a regular file of a picture's size.
    if (!fileRefusal(job.path, kPictureFile).empty()) return std::nullopt;
    std::ifstream in(job.path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  }
  if (!std::equal(std::begin(kSignature), std::end(kSignature), head) ||
      bigEndian(head + 8) != 13 || !std::equal(head + 12, head + 16, "IHDR"))
    return std::nullopt;
  const uint32_t w = bigEndian(head + 16), h = bigEndian(head + 20);
  if (w == 0 || h == 0 || w > static_cast<uint32_t>(kMaxImageSide) ||
      h > static_cast<uint32_t>(kMaxImageSide))
    return std::nullopt;
  return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace engine::pictures
