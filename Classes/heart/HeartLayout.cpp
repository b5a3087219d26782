// The heart operations' scene: the dressing, the panel and every chest picture, in the order
// they are made, from the operation's table of positions.
#include <string>

#include "actions/ImageChange.h"
#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "heart/HeartActions.h"
#include "heart/HeartOperation.h"
#include "shell/SceneHelpers.h"

namespace heart {

using namespace engine;

namespace {

std::shared_ptr<ProgressTimer> createBar(Node* parent, const char* file, Vec2 at, int z,
                                         Vec2 midpoint, Vec2 rate, float percent) {
  auto bar = ProgressTimer::create(Sprite::create(file));
  bar->setType(ProgressTimer::Type::Bar);
  bar->setMidpoint(midpoint);
  bar->setBarChangeRate(rate);
  bar->setPercentage(percent);
  bar->setPosition(at);
  parent->addChild(bar, z);
  return bar;
}

// Wait 1.5 s, eyes closed for 0.2 s, wait 3 s, and again.
std::shared_ptr<RepeatForever> blinking() {
  return RepeatForever::create(Sequence::create(DelayTime::create(1.5f), Show::create(),
                                                DelayTime::create(0.2f), Hide::create(),
                                                DelayTime::create(3.0f)));
}

}  // namespace

void HeartOperation::fallAsleep() {
  if (Sprite* blink = imgBodyBlink.get()) {
    blink->stopAllActions();
    blink->setVisible(false);
  }
  setShown(imgBodyAsleep, true);
}

void HeartOperation::wakeUp() {
  Sprite* asleep = imgBodyAsleep.get();
  if (!asleep || !asleep->isVisible()) return;
  asleep->setVisible(false);
  if (Sprite* blink = imgBodyBlink.get()) blink->runAction(blinking());
}

void HeartOperation::createLayout() {
  layout_ = heartLayout();
  const HeartLayout& L = layout_;
  Sprite* bg = createBackground("Ph1_bg.png");
  if (bg && L.background) bg->setPosition(*L.background);
  createLevelButton(L.levelButton);
  keep(imgPillow, "imgPillow", createSprite(this, "Ph1_Pillow.png", L.pillow, 1));
  keep(imgBody, "imgBody", createSprite(this, "Ph1_body.png", L.body, 1));
  auto blink = createSprite(this, "Ph1_body1.png", L.body, 10);
  blink->setVisible(false);
  blink->runAction(blinking());
  keep(imgBodyBlink, "imgBodyBlink", blink);
  auto asleep = createSprite(this, "Ph1_bodyAsleep.png", L.body, 10);
  asleep->setVisible(false);
  keep(imgBodyAsleep, "imgBodyAsleep", asleep);
  createPanel("Ph1_Panel.png", L.panel, 30, panelHomes(), panelIcons());
  createWorkingPictures();
}

void HeartOperation::createWorkingPictures() {
  const HeartLayout& L = layout_;
  auto back = createSprite(this, "Tool1ProgressBack.png", {708, 606}, 2);
  back->setVisible(false);
  keep(imgProgressBack, "imgProgressBack", back);
  Size backSize = back->getContentSize();
  keep(progressBar, "progressBar",
       createBar(back.get(), "Tool1ProgressBar.png", {backSize.width / 2, backSize.height / 2}, 1,
                 {0.5f, 0}, {0, 1}, 0));

  auto meter = createSprite(this, "Tool2_HeartMeter1.png", {537, 266}, 31);
  meter->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(0.2f), ImageChange::create("Tool2_HeartMeter2.png"),
                       DelayTime::create(0.2f), ImageChange::create("Tool2_HeartMeter1.png"))));
  meter->setVisible(false);
  keep(imgHeartMeter, "imgHeartMeter", meter);

  auto placed = createSprite(this, "Ph1_ToolUse_2.png", L.placedTool2, L.placedTool2Z);
  placed->setAnchorPoint({0.1f, 0});
  dressTool2(*placed);
  placed->setVisible(false);
  keep(imgPlacedTool2, "imgPlacedTool2", placed);

  keep(imgTool4Hand, "imgTool4Hand", createSprite(this, "Tool4Hand.png", L.tool4Hand, 10));
  setShown(imgTool4Hand, false);
  auto blood = createSprite(this, "Tool4Blood.png", L.tool4Blood, 10);
  blood->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0, 0.5f), MoveBy::create(0.2f, {0, -20}),
                       ScaleTo::create(0, 0), MoveBy::create(0.2f, {0, 20}))));
  blood->setVisible(false);
  keep(imgTool4Blood, "imgTool4Blood", blood);

  keep(imgTool6Line, "imgTool6Line", createSprite(this, "Tool6Line.png", L.chest, 5));
  setShown(imgTool6Line, false);
  keep(imgTool1Line1, "imgTool1Line1", createSprite(this, "Tool1Line1.png", L.chest, 5));
  setShown(imgTool1Line1, false);
  keep(imgTool1Line2, "imgTool1Line2", createSprite(this, "Tool1Line2.png", L.chest, 5));
  imgTool1Line2->setOpacity(0);
  keep(imgTool1Line3, "imgTool1Line3", createSprite(this, "Tool1Line3.png", L.chest, 5));
  imgTool1Line3->setOpacity(0);
  keep(imgSpreader, "imgSpreader", createSprite(this, "Ph1_ToolUse_91.png", L.spreader, 20));
  setShown(imgSpreader, false);
  keep(imgChestRed, "imgChestRed", createSprite(this, "Phase1_HeartOpenPartRed1.png", L.chest, 2));

  auto inner = createSprite(this, "Ph1_InnerHeart1.png", L.innerHeart, 2);
  inner->runAction(RepeatForever::create(Sequence::create(
      DelayTime::create(2.0f), frames({"Ph1_InnerHeart2.png", "Ph1_InnerHeart1.png"}, 0.15f))));
  keep(imgInnerHeart, "imgInnerHeart", inner);
  keep(heartCover2, "heartCover2",
       createBar(this, "Ph1_HeartCover2.png", L.heartCover2, 2, {0, 0.5f}, {1, 0}, 100));
  keep(heartCover1, "heartCover1",
       createBar(this, "Ph1_HeartCover1.png", L.heartCover1, 2, {1, 0.5f}, {1, 0}, 100));
  keep(imgHeartBone1, "imgHeartBone1", createSprite(this, "Ph1_HeartBone1.png", L.heartBone, 2));
  keep(imgHeartBone2, "imgHeartBone2", createSprite(this, "Ph1_HeartBone2.png", L.heartBone, 2));
  auto bc2 = createBar(this, "Ph1_HeartBoneCover2.png", L.boneCover2, 3, {0, 0.5f}, {1, 0}, 100);
  bc2->setScale(0.7f);
  keep(boneCover2, "boneCover2", bc2);
  auto bc1 = createBar(this, "Ph1_HeartBoneCover1.png", L.boneCover1, 3, {1, 0.5f}, {1, 0}, 100);
  bc1->setScale(0.7f);
  keep(boneCover1, "boneCover1", bc1);
  for (Node* n : chestContents()) n->setVisible(false);

  keep(imgChestUpper, "imgChestUpper",
       createSprite(this, "Phase1_HeartOpenPartUpper1.png", L.chest, 10));
  setShown(imgChestUpper, false);
  setShown(imgChestRed, false);

  for (Vec2 p : L.cutterDots) {
    auto dot = createSprite(this, "Ph1_Cutterhint.png", p, 11);
    dot->setVisible(false);
    keepIn(cutterHints, "cutterHints", dot);
  }
  keep(imgHand, "imgHand", createSprite(this, "Ph1_Hand.png", L.hand, 31));
  for (int i = 0; i < 11; ++i) {
    auto stitch = createSprite(this, "taka.png", L.firstStitch - Vec2(0, 20.0f * i), 11);
    stitch->setVisible(false);
    keepIn(Taka, "Taka", stitch);
  }
  keep(imgTakaLotion, "imgTakaLotion", createSprite(this, "Taka_Lotion.png", L.chest, 11));
  imgTakaLotion->setOpacity(0);
  auto patto = createSprite(this, "TakaPatto.png", L.chest, 11);
  patto->setRotation(90);
  patto->setVisible(false);
  keep(imgTakaPatto, "imgTakaPatto", patto);
}

void HeartOperation::createCheckPoints() {
  std::vector<Vec2> points;
  for (float y : {607, 580, 555, 528, 505, 479, 454, 429, 403, 380})
    points.push_back({399, y - layout_.off});
  setCheckPoints(std::move(points));
}

std::vector<Node*> HeartOperation::chestContents() const {
  std::vector<Node*> all;
  for (Node* n : std::initializer_list<Node*>{
           imgInnerHeart.get(), heartCover2.get(), heartCover1.get(), imgHeartBone1.get(),
           imgHeartBone2.get(), boneCover2.get(), boneCover1.get()})
    if (n) all.push_back(n);
  return all;
}

Vec2 HeartOperation::chestPoint() const {
  Sprite* s = imgTool1Line3.get();
  return s ? s->getPosition() : layout_.chest;
}

Vec2 HeartOperation::bonePoint() const {
  Sprite* s = imgHeartBone2.get();
  return s ? s->getPosition() : layout_.heartBone;
}

ProgressTimer* HeartOperation::cover(CoverPair pair, int which) const {
  if (pair == CoverPair::Bone) return which == 1 ? boneCover1.get() : boneCover2.get();
  return which == 1 ? heartCover1.get() : heartCover2.get();
}

}  // namespace heart
