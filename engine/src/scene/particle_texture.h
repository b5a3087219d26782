// The picture particles are drawn with: the texture file a definition names (next to the
// definition, else through the search path), else its embedded gzip+base64 PNG data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/plist.h"
#include "engine/render/texture.h"

namespace engine {

// nullptr with *reason when neither the file nor the embedded data gives a picture.
std::shared_ptr<Texture> loadParticleTexture(const PlistDict& d, const std::string& dir,
                                             std::string* reason);

// Standard base64, whitespace skipped; false on a character that is not a base64 digit.
bool decodeBase64(const std::string& text, std::vector<uint8_t>& out);
// gzip or zlib data inflated; false when the data is neither.
bool inflateData(const std::vector<uint8_t>& in, std::vector<uint8_t>& out);

}  // namespace engine
