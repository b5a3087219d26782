// The helpers every scene builds with: sprite and label factories, particle bursts, the tap
// sound and the small scale effects. They keep no state; the only global read is `inlevel`.
#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace engine {
class Label;
class Node;
class ParticleSystem;
class Scene;
class Sprite;
class Texture;
}  // namespace engine

// The otherwise empty scene a screen's layer runs in; empty too when the layer could not be
// built (null).
std::shared_ptr<engine::Scene> sceneWith(std::shared_ptr<engine::Node> layer);

// The action tag of the pulsing highlight of ScaleInOutEffect.
inline constexpr int kScaleInOutTag = 5556;

// The design-fit scale: window size over design size per axis (1.0 at the design sizes).
engine::Vec2 designFitScale();
// The uniform design scale S: the mean of the two design-fit quotients.
float designScale();

// A sprite from an image file at `position`, added to `parent` at local z `z`. A parent that
// is a layer gives it the design-fit scale. `parent` must not be null.
std::shared_ptr<engine::Sprite> createSprite(engine::Node* parent, const std::string& file,
                                             engine::Vec2 position, int z);
// The same for a picture shown well after its scene is built: its pixels are not decoded until
// it is asked for (TextureCache::prefetch), or drawn.
std::shared_ptr<engine::Sprite> createSpriteWhenAsked(engine::Node* parent, const std::string& file,
                                                      engine::Vec2 position, int z);
// The same from an already loaded texture: added to `parent`, then given local z `z`.
std::shared_ptr<engine::Sprite> createSprite(engine::Node* parent,
                                             std::shared_ptr<engine::Texture> texture, float x,
                                             float y, int z);

// A system-font label anchored at (0.5, 0.7), with the design-fit scale, added at z 1.
std::shared_ptr<engine::Label> createLabelSystem(engine::Node* parent, const std::string& text,
                                                 const std::string& fontName, float x, float y,
                                                 float fontSize, engine::Color3B color, int tag);

// A particle burst from a particle-definition file; in an operation it also plays one
// spoken praise. `stopAtOnce` stops emission at once, `autoRemove` removes it when finished.
std::shared_ptr<engine::ParticleSystem> AddParticle(engine::Node* parent, const std::string& file,
                                                    engine::Vec2 position, bool stopAtOnce,
                                                    bool autoRemove, int z);

// The buttons' tap sound.
void TapSound();
// Plays one sound effect once at pitch 1, pan 0, gain 1.
void PlayEffect(const std::string& file);

// A quick back-eased swell to 1.1 x S and back.
void TapEffect(engine::Node* node);
// After `delay`, pulse between the node's scale and 0.1 more, forever; does nothing while the
// node already pulses.
void ScaleInOutEffect(engine::Node* node, float delay);
// Pulse between 1.1 x S and S forever, without checking for a running pulse.
void ScaleInOutEffect(engine::Node* node);

// `format` with one int in printf style ("Ph1_Tool_%d.png", 3 gives "Ph1_Tool_3.png"). A
// format that does not hold exactly one int conversion is returned unchanged after a log line.
std::string getFormatedString(const std::string& format, int n);
