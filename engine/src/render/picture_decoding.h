// Pictures decoded away from the thread that draws: a few threads kept for it take the files in
// the order they are asked for. And a PNG file's size, read from its header alone.
#pragma once

#include <cstdint>
#include <future>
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

// The job's pixels, decoded on one of the decoding threads; an invalid future when no thread can
// be had (the caller decodes it itself).
std::shared_future<Decoded> decodeElsewhere(Job job);

// The width and height a PNG file's header gives; nullopt for anything else (a file that is not
// a regular one within a picture's bound included).
std::optional<PictureSize> pngSize(const Job& job);

}  // namespace engine::pictures
