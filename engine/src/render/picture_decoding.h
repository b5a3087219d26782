// Pictures decoded away from the thread that draws: a few threads kept for it take the files in
// the order they are asked for, and hold off while the pixels decoded and not yet taken up are
// already a few MiB. And a PNG file's size, read from its header alone.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/asset_manifest.h"
#include "engine/io/image_decoder.h"
#include "engine/render/texture_cache.h"

namespace engine::pictures {

using Decoded = DecodedPicture;

// One picture to decode: a file of the search folders, or the bytes the file source gave for it
// (read on the game's thread: the source is asked there only).
struct Job {
  std::string path;  // "" when bytes hold the file
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  PictureLimits limits;
  // Cut down where it decodes to its content box: what the GPU keeps.
  bool contentOnly = false;
};

// What the decoding threads hold of the pixels they decoded, until the last holder lets them
// go (once they are on the GPU): new decodes wait while this is over the limit, so that decoding
// does not run far ahead of the uploads. Whatever waits for a picture not yet begun decodes it
// itself, so nothing waits on the limit.
inline constexpr size_t kDecodedAheadBytes = size_t{4} << 20;

// The job's pixels, decoded on one of the decoding threads; nullptr when no thread can be had
// (the caller decodes it itself). Start::WhenAsked: not before begin() is called for it.
enum class Start { Now, WhenAsked };
std::shared_ptr<Decoding> decodeElsewhere(Job job, Start start = Start::Now);
void begin(const std::shared_ptr<Decoding>& d);
// Whether its pixels can be had without waiting.
bool arrived(const Decoding& d);
// Its pixels, waited for; a decode no thread has begun yet runs here and now.
const Decoded& pixels(Decoding& d);

// The width and height a PNG file's header gives; nullopt for anything else (a file that is not
// a regular one within a picture's bound included).
std::optional<PictureSize> pngSize(const Job& job);

}  // namespace engine::pictures
