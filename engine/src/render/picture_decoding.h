// Pictures decoded away from the thread that draws: a few threads kept for it take the files in
// the order they are asked for. And a PNG file's size, read from its header alone.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/asset_manifest.h"
#include "engine/render/texture_cache.h"

namespace engine::pictures {

using Decoded = DecodedPicture;

// The file's pixels, decoded on one of the decoding threads (with contentOnly, cut down there to
// their content box); an invalid future when no thread can be had (the caller decodes it
// itself).
std::shared_future<Decoded> decodeElsewhere(const std::string& path, bool contentOnly = false);

// The width and height a PNG file's header gives; nullopt for anything else.
std::optional<PictureSize> pngSize(const std::string& path);

}  // namespace engine::pictures
