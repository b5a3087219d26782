// The sprite shader. The body is GLSL ES 1.00; only the version line differs for desktop GL,
// whose GLSL 1.30 still accepts attribute, varying, texture2D and gl_FragColor.
#include "render/gl_program.h"

#include <GLES2/gl2.h>
#include <GLES3/gl3.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/log.h"
#include "engine/render/renderer.h"
#include "render/saved_program.h"

namespace engine::gl {
namespace {

// One text for each stage; TINTED, defined for the tinted program, adds the vertex colour.
constexpr const char* kVertexBody = R"(
attribute vec2 aPosition;
attribute vec2 aUV;
uniform vec4 uTransform;
varying vec2 vUV;
#ifdef TINTED
attribute vec4 aColor;
varying vec4 vColor;
#endif
void main() {
  gl_Position = vec4(aPosition * uTransform.xy + uTransform.zw, 0.0, 1.0);
  vUV = aUV;
#ifdef TINTED
  vColor = aColor;
#endif
}
)";

// GLSL ES gives floats in a fragment shader no default precision, so one has to be set before vUV
// is declared: high where the device has it, medium otherwise.
constexpr const char* kFragmentBody = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 vUV;
uniform sampler2D uTexture;
#ifdef TINTED
varying vec4 vColor;
#endif
void main() {
#ifdef TINTED
  gl_FragColor = texture2D(uTexture, vUV) * vColor;
#else
  gl_FragColor = texture2D(uTexture, vUV);
#endif
}
)";

// Needs a current GL context. A null version string counts as desktop GL. The line has to come
// first in the source, ahead of the TINTED define.
std::string versionLine() {
  const char* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  bool es = v && std::strncmp(v, "OpenGL ES", 9) == 0;
  return es ? "#version 100\n" : "#version 130\n";
}

std::string infoLog(GLuint object, bool isProgram) {
  GLint len = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &len);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &len);
  // GL's length includes the terminator. At least one zero byte is kept, so an object without a
  // log gives an empty string.
  std::vector<char> text(static_cast<size_t>(len > 1 ? len : 1), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, len, nullptr, text.data());
  else
    glGetShaderInfoLog(object, len, nullptr, text.data());
  return text.data();
}

// On success the caller owns the shader and must delete it; on failure it is already deleted and
// the result is 0.
GLuint compile(GLenum kind, const std::string& source, std::string* error) {
  GLuint s = glCreateShader(kind);
  const char* src = source.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = GL_FALSE;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  if (error) *error = "shader does not compile: " + infoLog(s, false);
  glDeleteShader(s);
  return 0;
}

std::string glString(GLenum name) {
  const char* s = reinterpret_cast<const char*>(glGetString(name));
  return s ? s : "";
}

// GL ES 3 has program binaries; the desktop GL 3.0 fallback does not (nor WebGL, whose
// platform says so before a cache folder is given).
bool programBinariesWork() {
  std::string v = glString(GL_VERSION);
  // Character 10 is the major version digit: "OpenGL ES 3.2" passes, "OpenGL ES 2.0" does not.
  if (v.rfind("OpenGL ES ", 0) != 0 || v.size() < 11 || v[10] < '3' || v[10] > '9') return false;
  // A driver may have the calls and yet offer no format at all; then nothing could be saved or
  // loaded.
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

// Uniform locations are settled at linking, so they are asked for again whether the program was
// loaded or just built.
void fill(SpriteProgram& out, GLuint p) {
  out.program = p;
  out.uTransform = glGetUniformLocation(p, "uTransform");
  out.uTexture = glGetUniformLocation(p, "uTexture");
}

// A driver may refuse a binary, for instance after an update. That shows as a failed link status;
// the 0 returned here sends buildSpriteProgram on to compile from source.
GLuint loadSaved(const SavedProgram& saved, std::string* damage) {
  GLuint p = glCreateProgram();
  glProgramBinary(p, saved.format, saved.bytes.data(), static_cast<GLsizei>(saved.bytes.size()));
  GLint ok = GL_FALSE;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (ok) return p;
  glDeleteProgram(p);
  *damage = "the driver does not take it";
  return 0;
}

// A failure here costs only a log line: the program itself is already linked and in use, and the
// next start builds it again.
void save(GLuint p, const std::string& file, const std::string& key) {
  GLint length = 0;
  glGetProgramiv(p, GL_PROGRAM_BINARY_LENGTH, &length);
  SavedProgram saved;
  saved.bytes.resize(static_cast<size_t>(length > 0 ? length : 0));
  GLsizei got = 0;
  GLenum format = 0;
  if (length > 0) glGetProgramBinary(p, length, &got, &format, saved.bytes.data());
  std::string why = "the driver gave no binary";
  // Cut to what the driver really wrote. If that is nothing, the write is skipped and the log
  // gives the reason set above.
  saved.bytes.resize(static_cast<size_t>(got > 0 ? got : 0));
  saved.format = format;
  if (saved.bytes.empty() || !writeSavedProgram(file, key, saved, &why))
    log("renderer: shader program not saved in %s (%s)", file.c_str(), why.c_str());
}

}  // namespace

// The pointers are offsets into the vertex buffer, so that buffer must be bound before this is
// called. Colour is set up for the plain program too, which simply does not read it.
void pointVertexAttributes() {
  constexpr GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(kAttribPosition);
  glEnableVertexAttribArray(kAttribUV);
  glEnableVertexAttribArray(kAttribColor);
  glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, pos)));
  glVertexAttribPointer(kAttribUV, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  // Normalised: a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

bool buildSpriteProgram(SpriteProgram& out, std::string* error, const std::string& cacheFile,
                        bool tinted) {
  const std::string head = versionLine() + (tinted ? "#define TINTED\n" : "");
  const std::string vsSource = head + kVertexBody, fsSource = head + kFragmentBody;
  const bool cached = !cacheFile.empty() && programBinariesWork();
  // A binary suits only the driver that made it, so the key joins the driver's identity to both
  // full sources. TINTED is part of those sources, so the tinted and plain programs have different
  // keys.
  const std::string key = cached ? glString(GL_VENDOR) + "\n" + glString(GL_RENDERER) + "\n" +
                                       glString(GL_VERSION) + "\n" + vsSource + fsSource
                                 : std::string();
  if (cached) {
    std::string damage;
    auto saved = readSavedProgram(cacheFile, key, &damage);
    if (GLuint p = saved ? loadSaved(*saved, &damage) : 0) {
      fill(out, p);
      return true;
    }
    if (!damage.empty())
      log("renderer: the saved shader program %s is not used (%s); building it again",
          cacheFile.c_str(), damage.c_str());
  }
  GLuint vs = compile(GL_VERTEX_SHADER, vsSource, error);
  if (!vs) return false;
  GLuint fs = compile(GL_FRAGMENT_SHADER, fsSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  GLuint p = glCreateProgram();
  // The hint takes effect at the next link, so it has to be set before glLinkProgram.
  if (cached) glProgramParameteri(p, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  // Locations are bound before linking, which fixes them to the numbers pointVertexAttributes
  // uses; one vertex layout then serves both programs.
  glBindAttribLocation(p, kAttribPosition, "aPosition");
  glBindAttribLocation(p, kAttribUV, "aUV");
  if (tinted) glBindAttribLocation(p, kAttribColor, "aColor");
  glLinkProgram(p);
  // GL keeps an attached shader until its program is deleted, so this only gives up our hold on
  // it, whether or not the link succeeded.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    if (error) *error = "shader does not link: " + infoLog(p, true);
    glDeleteProgram(p);
    return false;
  }
  fill(out, p);
  if (cached) save(p, cacheFile, key);
  return true;
}

}  // namespace engine::gl
