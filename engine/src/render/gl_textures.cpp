// Texture storage: linear filtering and clamped edges, which GL ES 2 requires of textures whose
// sides are not powers of two.
#include "render/gl_textures.h"

#include <GLES2/gl2.h>

#include <utility>
#include <vector>

namespace engine::gl {

namespace {
// Makes, reads back and frees the GL objects behind a Texture. Both texture makers end in one
// upload routine that returns 0 when GL reports an error, so callers test the name. A successful
// upload leaves the new texture bound, while makeFramebuffer puts the earlier framebuffer back.
// readFramebuffer reads whichever framebuffer is bound, so the caller binds first; flipRows and
// unpremultiply then change the image in place.
uint32_t makeTextureOf(int width, int height, GLenum format, const uint8_t* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  if (!name) return 0;
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Only this upload's error counts: drain whatever earlier calls left behind.
  while (glGetError() != GL_NO_ERROR) {
  }
  // Alpha rows are packed at one byte a texel: with an alignment of 4, a row 3 wide would be read
  // as 4 bytes, skewing the picture and running past the buffer.
  glPixelStorei(GL_UNPACK_ALIGNMENT, format == GL_RGBA ? 4 : 1);
  // Null pixels only allocate, leaving the contents undefined until something clears or draws
  // them.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
               GL_UNSIGNED_BYTE, pixels);
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &name);
    return 0;
  }
  return name;
}

bool blackWithAlpha(const uint8_t* rgba, size_t texels) {
  for (size_t i = 0; i < texels; ++i, rgba += 4)
    if (rgba[0] | rgba[1] | rgba[2]) return false;
  return true;
}
}  // namespace

uint32_t makeTexture(int width, int height, const uint8_t* pixels) {
  return makeTextureOf(width, height, GL_RGBA, pixels);
}

// Sampling GL_ALPHA gives zero for red, green and blue, so an all-black picture looks the same
// from a quarter of the bytes.
uint32_t makePictureTexture(int width, int height, const uint8_t* rgba, bool* alphaOnly) {
  const size_t texels = static_cast<size_t>(width) * static_cast<size_t>(height);
  *alphaOnly = rgba && blackWithAlpha(rgba, texels);
  if (!*alphaOnly) return makeTexture(width, height, rgba);
  std::vector<uint8_t> alpha(texels);
  for (size_t i = 0; i < texels; ++i) alpha[i] = rgba[i * 4 + 3];
  return makeTextureOf(width, height, GL_ALPHA, alpha.data());
}

uint32_t makeFramebuffer(uint32_t texture, bool clear) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete && clear) {
    // This clear colour stays set in the context afterwards.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (complete) return fbo;
  glDeleteFramebuffers(1, &fbo);
  return 0;
}

void deleteStorage(Texture& tex) {
  if (tex.glFramebuffer) {
    GLuint f = tex.glFramebuffer;
    glDeleteFramebuffers(1, &f);
  }
  if (tex.glName) {
    GLuint t = tex.glName;
    glDeleteTextures(1, &t);
  }
  // Zeroed names make a second call harmless and let the renderer create the storage again on next
  // use.
  tex.glFramebuffer = 0;
  tex.glName = 0;
  tex.glNearest = false;
  tex.glAlphaOnly = false;
  tex.holdsDrawing = false;
}

std::shared_ptr<Image> readFramebuffer(int width, int height) {
  auto img = std::make_shared<Image>();
  img->width = width;
  img->height = height;
  img->rgba.resize(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img->rgba.data());
  return img;
}

void flipRows(Image& img) {
  size_t row = static_cast<size_t>(img.width) * 4;
  // An odd middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < img.height / 2; ++y) {
    uint8_t* a = img.pixel(0, y);
    uint8_t* b = img.pixel(0, img.height - 1 - y);
    for (size_t i = 0; i < row; ++i) std::swap(a[i], b[i]);
  }
}

void unpremultiply(Image& img) {
  for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
    unsigned a = img.rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (int c = 0; c < 3; ++c) {
      // Adding a / 2 rounds to nearest: 64 at alpha 128 gives 16384 / 128 = 128. Colour above its
      // alpha would pass 255, hence the clamp.
      unsigned v = (img.rgba[i + c] * 255u + a / 2) / a;
      img.rgba[i + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
    }
  }
}

}  // namespace engine::gl
