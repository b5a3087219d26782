// The scene helpers: factories and quick feedback shared by every scene.
#include "shell/SceneHelpers.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

using namespace engine;

std::shared_ptr<Scene> sceneWith(std::shared_ptr<Node> layer) {
  auto scene = Scene::create();
  if (layer) scene->addChild(layer);
  return scene;
}

namespace {

// Sets position and scale only; the callers add the sprite to the parent themselves, each in its
// own way.
void placeAndAdd(Node* parent, const std::shared_ptr<Sprite>& s, Vec2 position) {
  s->setPosition(position);
  if (dynamic_cast<Layer*>(parent)) {
    Vec2 fit = designFitScale();
    s->setScale(fit.x, fit.y);
  }
}

// Whether `format` holds exactly one %d or %i conversion (besides any "%%").
bool takesOneInt(const std::string& format) {
  int conversions = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    // Steps past the percent sign; a second one makes a literal and counts as no conversion. A
    // lone percent sign at the end of the string falls through to the failing check below.
    if (++i < format.size() && format[i] == '%') continue;
    while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos)
      ++i;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
    if (i < format.size() && format[i] == '.') {
      ++i;
      while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
    }
    // Anything but a plain int conversion fails here, including "%s", "%ld" and "%*d", since the
    // caller passes exactly one int. "%02d" passes: the flag loop takes the 0, the width loop the
    // 2, and d is left.
    if (i >= format.size() || (format[i] != 'd' && format[i] != 'i')) return false;
    ++conversions;
  }
  return conversions == 1;
}

}  // namespace

Vec2 designFitScale() {
  Size win = Director::getInstance()->getWinSize();
  // The two comparisons differ in how they treat equality, so a square window divides both axes by
  // 1024. A 1536 x 2048 window gives 1536/768 and 2048/1024, a scale of 2 on both.
  float xDivisor = win.width < win.height ? 768.f : 1024.f;
  float yDivisor = win.width <= win.height ? 1024.f : 768.f;
  return {win.width / xDivisor, win.height / yDivisor};
}

float designScale() {
  Vec2 fit = designFitScale();
  // A 768 x 1280 window has quotients 1.0 and 1.25, so this gives 1.125.
  return (fit.x + fit.y) / 2;
}

std::shared_ptr<Sprite> createSprite(Node* parent, const std::string& file, Vec2 position, int z) {
  auto s = Sprite::create(file);
  placeAndAdd(parent, s, position);
  parent->addChild(s, z);
  return s;
}

std::shared_ptr<Sprite> createSpriteWhenAsked(Node* parent, const std::string& file, Vec2 position,
                                              int z) {
  // The sprite then finds its texture made.
  TextureCache::getInstance()->addImageWhenAsked(file);
  return createSprite(parent, file, position, z);
}

std::shared_ptr<Sprite> createSprite(Node* parent, std::shared_ptr<Texture> texture, float x,
                                     float y, int z) {
  auto s = Sprite::createWithTexture(std::move(texture));
  placeAndAdd(parent, s, {x, y});
  parent->addChild(s);
  s->setLocalZOrder(z);
  return s;
}

void PlayEffect(const std::string& file) {
  AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void TapSound() {
  PlayEffect("other button.mp3");
}

void TapEffect(Node* node) {
  if (!node) return;
  float s = designScale();
  // Ends at the uniform scale whatever the node had before, so a node with another size or with
  // unequal x and y scales does not get them back.
  node->runAction(EaseBackOut::create(
      Sequence::create(ScaleTo::create(0.2f, 1.1f * s), ScaleTo::create(0.2f, s))));
}

void ScaleInOutEffect(Node* node, float delay) {
  // Besides saving work, the tag check protects the rest size: a second pulse started mid-swell
  // would read the swollen scale below as the one to return to.
  if (!node || node->getActionByTag(kScaleInOutTag)) return;
  float sx = node->getScaleX(), sy = node->getScaleY();
  auto pulse =
      Sequence::create(ScaleTo::create(0.5f, sx + 0.1f, sy + 0.1f), ScaleTo::create(0.5f, sx, sy));
  // The delay runs once, outside the repeat. At one second a pulse, 4294967295 turns last about
  // 136 years.
  auto action = Sequence::create(DelayTime::create(delay), Repeat::create(pulse, 4294967295u));
  action->setTag(kScaleInOutTag);
  node->runAction(action);
}

void ScaleInOutEffect(Node* node) {
  if (!node) return;
  float s = designScale();
  auto action = RepeatForever::create(
      Sequence::create(ScaleTo::create(0.5f, 1.1f * s), ScaleTo::create(0.5f, s)));
  // The shared tag makes the delayed overload leave this node alone while the pulse runs.
  action->setTag(kScaleInOutTag);
  node->runAction(action);
}

std::string getFormatedString(const std::string& format, int n) {
  // Passing snprintf a format that asks for other arguments than the one int is undefined
  // behaviour, so such a format never reaches it.
  if (!takesOneInt(format)) {
    log("getFormatedString: \"%s\" does not take one int; used as it is", format.c_str());
    return format;
  }
  // The first call only measures. "Ph1_Tool_%d.png" with 3 needs 14 characters, so the buffer gets
  // 15 for the terminating null, and the resize then drops that null from the string.
  int len = std::snprintf(nullptr, 0, format.c_str(), n);
  if (len < 0) return format;
  std::string out(static_cast<size_t>(len) + 1, '\0');
  std::snprintf(out.data(), out.size(), format.c_str(), n);
  out.resize(static_cast<size_t>(len));
  return out;
}
