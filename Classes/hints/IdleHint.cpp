// IdleHint: counts quiet time frame by frame, shows the host's gesture once it is long enough,
// and hides it at the first touch or when the host stops being quiet.
#include "hints/IdleHint.h"

#include "engine/core/director.h"
#include "shell/GameSettings.h"

using namespace engine;

namespace {
constexpr const char* kTickKey = "idleHint";
constexpr float kRetry = 0.25f;  // when there is nothing to show yet, look again this much later
}  // namespace

IdleHint* IdleHint::attach(Node& host, Source source) {
  if (!gameSettings().idleHints) return nullptr;
  auto hint = create(std::move(source));
  if (!hint) return nullptr;
  host.addChild(hint, kZ);
  return hint.get();
}

std::shared_ptr<IdleHint> IdleHint::create(Source source) {
  auto hint = std::make_shared<IdleHint>(std::move(source));
  return hint->init() ? hint : nullptr;
}

bool IdleHint::init() {
  setName("IdleHint");
  auto layer = HintAnimation::create();
  if (!layer) return false;
  addChild(layer, 0);
  layer_ = layer;
  // The hint only watches: it claims every touch to see its moves, and swallows none.
  listener_ = EventListenerTouchOneByOne::create();
  listener_->onTouchBegan = [this](Touch*, Event*) {
    touched();
    return true;
  };
  listener_->onTouchMoved = [this](Touch*, Event*) { touched(); };
  listener_->onTouchEnded = [this](Touch*, Event*) { touched(); };
  listener_->onTouchCancelled = [this](Touch*, Event*) { touched(); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_,
                                                                                        this);
  schedule([this](float dt) { tick(dt); }, kTickKey);
  return true;
}

void IdleHint::touched() {
  quietFor_ = 0;
  hide();
}

void IdleHint::hide() {
  if (!showing_) return;
  showing_ = false;
  if (HintAnimation* h = layer_.get()) h->HideHint();
  if (source_.showing) source_.showing(false);
}

void IdleHint::tick(float dt) {
  if (!source_.quiet || !source_.quiet()) {
    quietFor_ = 0;
    hide();
    return;
  }
  quietFor_ += dt;
  if (showing_ || quietFor_ < kDelay) return;
  std::vector<HintStroke> strokes = source_.gesture ? source_.gesture() : std::vector<HintStroke>{};
  HintAnimation* h = layer_.get();
  if (strokes.empty() || !h) {
    quietFor_ = kDelay - kRetry;
    return;
  }
  h->ShowGestureHint(strokes, kPause);
  showing_ = true;
  if (source_.showing) source_.showing(true);
}
