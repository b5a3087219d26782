// The sprite shader. The body is GLSL ES 1.00; only the version line differs for desktop GL,
// whose GLSL 1.30 still accepts attribute, varying, texture2D and gl_FragColor.
#include "render/gl_program.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <vector>

namespace engine::gl {
namespace {

constexpr const char* kVertexBody = R"(
attribute vec2 aPosition;
attribute vec2 aUV;
attribute vec4 aColor;
uniform vec4 uTransform;
varying vec2 vUV;
varying vec4 vColor;
void main() {
  gl_Position = vec4(aPosition * uTransform.xy + uTransform.zw, 0.0, 1.0);
  vUV = aUV;
  vColor = aColor;
}
)";

constexpr const char* kFragmentBody = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 vUV;
varying vec4 vColor;
uniform sampler2D uTexture;
void main() {
  gl_FragColor = texture2D(uTexture, vUV) * vColor;
}
)";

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
  std::vector<char> text(static_cast<size_t>(len > 1 ? len : 1), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, len, nullptr, text.data());
  else
    glGetShaderInfoLog(object, len, nullptr, text.data());
  return text.data();
}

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

}  // namespace

bool buildSpriteProgram(SpriteProgram& out, std::string* error) {
  std::string version = versionLine();
  GLuint vs = compile(GL_VERTEX_SHADER, version + kVertexBody, error);
  if (!vs) return false;
  GLuint fs = compile(GL_FRAGMENT_SHADER, version + kFragmentBody, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glBindAttribLocation(p, kAttribPosition, "aPosition");
  glBindAttribLocation(p, kAttribUV, "aUV");
  glBindAttribLocation(p, kAttribColor, "aColor");
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    if (error) *error = "shader does not link: " + infoLog(p, true);
    glDeleteProgram(p);
    return false;
  }
  out.program = p;
  out.uTransform = glGetUniformLocation(p, "uTransform");
  out.uTexture = glGetUniformLocation(p, "uTexture");
  return true;
}

}  // namespace engine::gl
