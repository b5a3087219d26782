// Phase3's tool table (picture, anchor, active area, tip, rings and step of each tool) and the
// order in which its touch handlers test the germs, the plate, the bottle, the panel and tool 4.
#include "engine/scene/particle_system.h"
#include "hints/HintAnimation.h"
#include "phase3/Phase3.h"
#include "shell/SceneHelpers.h"

using engine::Sprite;
using engine::Vec2;
using operation::GestureKind;
using operation::GesturePart;
using operation::RoundHintDef;
using operation::ToolRow;

namespace {
constexpr Vec2 kBelly{406, 437};

void dressCamera(Sprite& camera) {
  auto needle = createSprite(&camera, "Ph3_Tool_43.png", {217, 391}, 50);
  needle->setTag(Phase3::kToolPartTag);
  needle->setAnchorPoint({0.75f, 0.15f});
}

void dressShower(Sprite& shower) {
  auto spray = engine::ParticleSystem::create("showerParticle.plist");
  if (!spray) return;
  // From the head, which the picture draws on the point that counts (+40, +50 from the finger).
  engine::Size size = shower.getContentSize();
  spray->setPosition({size.width * 0.4f + 40, size.height * 0.8f + 50});
  spray->setRotation(100);
  shower.addChild(spray, -1);
}

void dressDropper(Sprite& dropper) {
  // From the nozzle, which the picture draws on the point that counts (-80, +10 from the finger).
  engine::Size size = dropper.getContentSize();
  auto drop = createSprite(&dropper, "Ph3_ToolUse_83.png", {size.width * 0.5f - 80, 10}, 50);
  drop->setTag(Phase3::kToolPartTag);
  drop->setAnchorPoint({0.5f, 1});
}

void dressSpoon(Sprite& spoon) {
  auto fill = createSprite(&spoon, "Ph3_ToolUse_121.png", {37, 54}, 1);
  fill->setTag(Phase3::kSpoonFillTag);
  fill->setScale(0.8f);
}

}  // namespace

std::vector<ToolRow> Phase3::createTools() {
  std::vector<RoundHintDef> dirtRings, spotRings;
  for (int k = 0; k < kYellowDirts; ++k)
    dirtRings.push_back({.layer = k,
                         .at = imgYellowDirt[k]->getPosition(),
                         .when = [h = imgYellowDirt[k]] { return h && h->getScaleX() == 1; }});
  for (int k = 0; k < kRedSpots; ++k)
    spotRings.push_back({.layer = k,
                         .at = imgRedDirt[k]->getPosition(),
                         .when = [h = imgRedDirt[k]] { return h && h->getOpacity() == 255; }});

  std::vector<ToolRow> rows{
      // 1: the stethoscope listens where its see-through picture shows
      {.picture = "Ph3_ToolUse_1.png",
       .anchor = {0.7f, 0.8f},
       .hitScale = 0.7f,
       .gesture = {{.points = {{483, 548}}}},
       .onPick =
           [this] {
             showPlaceHint("Ph3_Tool_1_Hint.png", {432, 423});
           },
       .onMove =
           [this] {
             examRule({{483, 548}, {471, 548}, 0.2f, 2.5f, 2.7f, 3.0f, &Phase3::listenEffect});
           }},
      // 2: the thermometer in the mouth; its working end is far from the finger
      {.picture = "Ph3_ToolUse_2.png",
       .anchor = {0.2f, 0.2f},
       .hitScale = 0.3f,
       .tip = {220, 100},
       .hints = {{.at = {382, 762}}},
       .gesture = {{.points = {{382, 762}}}},
       .onMove =
           [this] {
             examRule({{382, 762}, {186, 691}, 0.1f, 2.5f, 2.7f, 3.0f, &Phase3::thermometerEffect});
           }},
      // 3: the scanner probe
      {.picture = "Ph3_ToolUse_3.png",
       .anchor = {0.8f, 0.8f},
       .hitScale = 0.3f,
       .gesture = {{.points = {{505, 492}}}},
       .onPick =
           [this] {
             showPlaceHint("Ph3_Tool_3_Hint.png", {410, 371});
           },
       .onMove =
           [this] {
             examRule({{505, 492}, {505, 492}, 0.1f, 1.5f, 1.5f, 2.0f, &Phase3::scanEffect});
           }},
      // 4: the X-ray camera is stood by the bed, then pressed three times
      {.picture = "Ph3_Tool_41.png",
       .anchor = {0.9f, 0.4f},
       .hitScale = 0.5f,
       .hints = {{.at = {653, 494}}},
       // stood by the bed, pressed three times; then the germs it shows go to the plate
       .gesture = {{.points = {{653, 494}}, .when = [this] { return !tool4Placed; }},
                   {.kind = GestureKind::Tap,
                    .pointsNow = [this] { return pressButton(); },
                    .presses = 3},
                   germsToPlate(),
                   germsBurst()},
       .dress = dressCamera,
       .onPick =
           [this] {
             showPlaceHint("Ph3_Tool_4_Hint.png", {645, 496});
           },
       .onMove = [this] { placeTool4(); }},
      // 5: the shower over the belly
      {.picture = "Ph3_ToolUse_5.png",
       .anchor = {0.4f, 0.8f},
       .hitScale = 0.5f,
       .tip = {40, 50},
       .hints = {{.at = {388, 454}}},
       .gesture = {{.points = {{450, 540}}, .rubs = 60}},
       .dress = dressShower,
       .onMove = [this] { showerRule(); }},
      // 6: the tweezers take out the swallowed duck
      {.picture = "Ph3_ToolUse_61.png",
       .anchor = {0.8f, 0.2f},
       .hitScale = 0.2f,
       .tip = {-10, 200},
       .hints = {{.at = {362, 531}, .delay = 0}},
       .gesture = {{.points = {imgTool6Target->getPosition()}}},
       .onMove = [this] { tweezersRule(); }},
      // 7: the sucker clears the four balls of gunk
      {.picture = "Ph3_ToolUse_7.png",
       .anchor = {0.5f, 0},
       .hitScale = 0.15f,
       .tip = {-165, 165},
       .hints = dirtRings,
       .gesture = {{.pointsNow = [this] { return notDone(imgYellowDirt); }}},
       .onMove = [this] { suckerRule(); }},
      // 8: drops on the three sore spots, one spot per pick
      {.picture = "Ph3_ToolUse_81.png",
       .anchor = {0.5f, 0},
       .hitScale = 0.15f,
       .tip = {-80, 10},
       .hints = spotRings,
       .gesture = {{.pointsNow = [this] { return firstOf(notDone(imgRedDirt)); }}},
       .dress = dressDropper,
       .onMove = [this] { dropsRule(); }},
      // 9: healing powder dusted on
      {.picture = "Ph3_ToolUse_9.png",
       .anchor = {0.7f, 0.8f},
       .hitScale = 0.2f,
       .tip = {50, 80},
       .hints = {{.at = kBelly, .delay = 0}},
       .gesture = {{.points = {{450, 540}}, .rubs = 60}},
       .onMove = [this] { dustRule(+5); }},
      // 10: the puff spreads it until only a trace is left
      {.picture = "Ph3_ToolUse_10.png",
       .anchor = {0.5f, 0.1f},
       .hitScale = 0.2f,
       .tip = {50, 80},
       .hints = {{.at = kBelly, .delay = 0}},
       .gesture = {{.points = {{450, 540}}, .rubs = 60}},
       .onMove = [this] { dustRule(-5); }},
      // 11: the magnifier finds the insects
      {.picture = "Ph3_ToolUse_11.png",
       .anchor = {0.8f, 0.8f},
       .hitScale = 0.2f,
       .tip = {0, 50},
       .hints = {{.at = kBelly, .delay = 0}},
       // then the insects it finds are squashed, one touch each
       .gesture = {{.points = {{399, 446}}},
                   {.kind = GestureKind::Tap,
                    .pointsNow = [this] { return insectsLeft(); },
                    .when = [this] { return insectPopupOpen; },
                    .afterStep = true}},
       .onMove = [this] { magnifierRule(); }},
      // 12: the spoon of medicine, once the bottle has filled it; the tray stays in the panel
      {.picture = "Ph3_ToolUse_12.png",
       // Reaches down to the bowl's middle (0.2 counted only its rim): a bowl at the mouth counts.
       .hitScale = 0.4f,
       .tip = {-80, 30},
       .hints = {{.at = {401, 761}, .delay = 0}},
       // the bottle fills the spoon first; the spoon is taken beside it
       .gesture = {{.kind = GestureKind::Drag,
                    .pointsNow = [this] { return bottleToSpoon(); },
                    .when = [this] { return bottleState == 0; }},
                   {.points = {{410, 850}}, .grip = {0.2f, 0.55f}}},
       .iconStaysInPanel = true,
       .dress = dressSpoon,
       .onPick =
           [this] {
             if (Sprite* s = imgTool12Use.get()) s->setVisible(false);
           },
       .onMove = [this] { spoonRule(); }},
  };
  for (ToolRow& row : rows) row.onRelease = [this] { toolReleased(); };
  return rows;
}

// --- the touch handlers' order

void Phase3::beforePick() {
  if (insectPopupOpen) {
    squashInsects();
    return;
  }
  if (pickGerm() || burstPlateGerm()) return;
  takeBottle();
}

bool Phase3::mayPick() const {
  if (insectPopupOpen || selectedGerm != -1 || bottleState == 1 || tool4Placed) return false;
  return currentTool() != kToolCount - 1 || bottleState == 2;
}

void Phase3::afterPick() {
  if (insectPopupOpen || !tool4Placed || SelectedTool != -1) return;
  if (Sprite* button = imgPlaceHint.get();
      button && button->getBoundingBox().containsPoint(touchPos))
    pressTool4();
}

void Phase3::beforeToolMove() {
  dragGerm();
  dragBottle();
}

void Phase3::beforeToolRelease() {
  releaseBottle();
  returnGerm();
}

void Phase3::dropWhatIsCarried() {
  beforeToolRelease();
  releaseTool();
}

// The frame's release has put the icon back and taken the tool away; the rest goes too.
void Phase3::toolReleased() {
  hideRings(0, 3);
  if (HintAnimation* h = hintLayer(0)) h->HideHint();
  if (Sprite* spoon = imgTool12Use.get()) spoon->setVisible(true);
  removePlaceHint();
}

// --- small shared pieces

void Phase3::showPlaceHint(const char* file, Vec2 at) {
  removePlaceHint();
  keep(imgPlaceHint, "imgPlaceHint", createSprite(this, file, at, 10));
}

void Phase3::removePlaceHint() {
  if (Sprite* s = imgPlaceHint.get()) s->removeFromParent();
  imgPlaceHint.reset();
}

Vec2 Phase3::inSpaceOf(const engine::Node& n) const {
  engine::Node* parent = n.getParent();
  return parent ? parent->convertToNodeSpace(convertToWorldSpace(touchPos)) : touchPos;
}

// --- the idle hint's points that move with the scene

namespace {
template <size_t N>
std::vector<Vec2> positionsIf(const std::array<engine::Handle<Sprite>, N>& sprites,
                              const std::function<bool(const Sprite&)>& keep) {
  std::vector<Vec2> at;
  for (const auto& h : sprites)
    if (h && keep(*h.get())) at.push_back(h->getPosition());
  return at;
}
}  // namespace

std::vector<Vec2> Phase3::firstOf(std::vector<Vec2> points) {
  if (points.size() > 1) points.resize(1);
  return points;
}

template <size_t N>
std::vector<Vec2> Phase3::notDone(const std::array<engine::Handle<Sprite>, N>& sprites) const {
  return positionsIf(sprites, [](const Sprite& s) { return s.getTag() != kDone; });
}

std::vector<Vec2> Phase3::inLayer(const engine::Node* parent, std::vector<Vec2> points) const {
  if (!parent) return {};
  for (Vec2& p : points) p = convertToNodeSpace(parent->convertToWorldSpace(p));
  return points;
}

std::vector<Vec2> Phase3::pressButton() const {
  if (!tool4Placed || !imgPlaceHint) return {};
  return {imgPlaceHint->getPosition()};
}

std::vector<Vec2> Phase3::germsInStomach() const {
  return positionsIf(imgStomachGerms,
                     [](const Sprite& g) { return g.isVisible() && g.getScaleX() == 1; });
}

GesturePart Phase3::germsToPlate() const {
  static constexpr Vec2 kOnPlate{670, 469};  // the copy rides 50 above the finger into the plate
  return {.kind = GestureKind::Drag,
          .pointsNow =
              [this] {
                auto left = firstOf(germsInStomach());
                if (!left.empty()) left.push_back(kOnPlate);
                return left;
              },
          .when = [this] { return !germsInStomach().empty(); },
          .afterStep = true};
}

GesturePart Phase3::germsBurst() const {
  return {.kind = GestureKind::Tap,
          .pointsNow =
              [this] {
                return inLayer(imgGermPlate.get(), positionsIf(imgPlateGerms, [](const Sprite& g) {
                                 return g.isVisible() && g.getScaleX() != 0;
                               }));
              },
          .afterStep = true};
}

std::vector<Vec2> Phase3::insectsLeft() const {
  return inLayer(imgInsectPopup.get(),
                 positionsIf(imgInsects, [](const Sprite& s) { return s.getOpacity() == 255; }));
}

std::vector<Vec2> Phase3::bottleToSpoon() const {
  static constexpr Vec2 kPour{415, 266};  // the bottle's spout then lies over the spoon
  Sprite* bottle = imgBottle.get();
  if (!bottle || bottle->getScaleX() == 0) return {};
  auto at = inLayer(bottle->getParent(), {bottle->getPosition()});
  if (!at.empty()) at.push_back(kPour);
  return at;
}
