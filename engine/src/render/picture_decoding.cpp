// The decoding threads: started on the first picture asked for, stopped when the process ends
// (a decode still running is finished first, those not yet begun are dropped). Few of them:
// the drawing thread and the driver's own threads need the cores more, and each thread that
// allocates brings an allocator arena of its own.
#include "render/picture_decoding.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/io/file_utils.h"
#include "engine/io/image_decoder.h"
#include "engine/render/texture.h"

namespace engine::pictures {
namespace {

Decoded decodeHere(const Job& job);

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
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      waiting_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }

  std::shared_future<Decoded> decode(Job job) {
    if (threads_.empty()) return {};
    std::packaged_task<Decoded()> task([job = std::move(job)] { return decodeHere(job); });
    std::shared_future<Decoded> result = task.get_future().share();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      waiting_.push_back(std::move(task));
    }
    wake_.notify_one();
    return result;
  }

 private:
  void work() {
    for (;;) {
      std::packaged_task<Decoded()> task;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        task = std::move(waiting_.front());
        waiting_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<Decoded()>> waiting_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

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

std::shared_future<Decoded> decodeElsewhere(Job job) {
  static DecodingThreads threads;
  return threads.decode(std::move(job));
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
