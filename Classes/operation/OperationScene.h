// The operation frame every operation scene stands on: the build step in its order, the screen
// class, touch and key registration, the touch gate, the two exits, the tool in the hand driven
// by its row, the panel hand-over, popups, painting, and the verbs the steps are written in.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/events.h"
#include "engine/scene/handle.h"
#include "engine/scene/layer.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "operation/ToolRow.h"
#include "shell/SceneHelpers.h"

class HintAnimation;
class IdleHint;
struct HintStroke;

namespace operation {

enum class PopupShow { ByVisibility, ByScale };

// Where the operations depart from one another: values, not copies of the frame.
struct OperationStyle {
  std::string name;            // the layer's class name ("Phase1")
  float registerDelay = 2.0f;  // touch and key registration after the build
  int hitAreaZ = 50;
  float moveTime = 0.5f;        // panel hand-over and completion moves
  bool layerMovedDown = false;  // the tall class moves the layer down instead of each row
  PopupShow popupShow = PopupShow::ByVisibility;
  bool painting = false;           // has paintTexture, textureDrawn and Dummy_Point
  bool restoreCheckPoints = true;  // a finished painting step gives the points back
  float brushScale = 2.0f;
  int hintLayers = 0;  // ring-hint layers made at z 25 before the layout
};

class OperationScene : public engine::Layer {
 public:
  // The ring hints' layers: above the panel and every popup (the magnifier's window stands at
  // 80), so that no ring is hidden under a frame.
  static constexpr int kRingLayerZ = 90;
  static constexpr float kParkOffset = 600;  // parked right of, or sunk below, the home
  static constexpr engine::Vec2 kSentinel{100000, 100000};

  ~OperationScene() override;
  virtual void update(float) {}  // never scheduled: all timing comes from actions and timers
  bool init() override;
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
  virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

  void setTouchRegister();
  void EnableTouch();
  void DisableTouch();
  void EnableKeyBack();
  void DisableKeyBack();
  void HoldTouchOFF(float seconds);

  virtual void createPopup() {}
  virtual void openPopup();
  virtual void closePopup();

  // What tests and the storyboard read.
  int selectedTool() const { return SelectedTool; }
  int currentTool() const { return currentTool_; }
  engine::Sprite* toolInHand() const { return imgToolUse.get(); }
  engine::Sprite* hitArea() const { return imgHitArea.get(); }
  engine::Sprite* marker(int slot) const;
  engine::Sprite* icon(int i) const;
  engine::Vec2 home(int i) const;
  int toolCount() const { return static_cast<int>(imgPanelTool.size()); }
  // The row of `tool` (null out of range) and the offset of its active area from the finger.
  const ToolRow* toolRow(int tool) const;
  engine::Vec2 tipOffset(int tool) const;
  engine::Sprite* levelButton() const { return imgLevelButton.get(); }
  engine::Sprite* panel() const { return imgPanel.get(); }
  engine::RenderTexture* paintCanvas() const { return paintTexture.get(); }
  bool isTextureDrawn() const { return textureDrawn; }
  const std::vector<engine::Vec2>& checkPoints() const { return Dummy_Point; }
  bool touchEnabled() const { return touchListener && touchListener->isEnabled(); }
  float offsetY() const { return layoutOffsetY; }
  const OperationStyle& style() const { return style_; }

  // The idle hint: quiet while input is on, no tool is carried and no icon moves; it shows the
  // part of the gesture whose turn it is, in the layer's points.
  bool idleQuiet() const;
  // `whose`, when given, learns the tool whose gesture it is.
  std::vector<HintStroke> idleGesture(int* whose = nullptr) const;
  // The targets of the tool whose way the idle hint shows, while it shows (false: it ended).
  void showIdleTargets(bool show);
  // The icon of `tool` at its home, in the layer's points; `grip` is where on the icon (a
  // fraction of its size).
  engine::Vec2 iconPoint(int tool, engine::Vec2 grip = {0.5f, 0.5f}) const;

 protected:
  explicit OperationScene(OperationStyle style);

  // --- the build step calls these in its order
  virtual void createLayout() = 0;  // background, level button, panel and icons, own pictures
  virtual std::vector<ToolRow> createTools() = 0;  // one row per tool, once all is built
  virtual void createCheckPoints() {}              // fills Dummy_Point (painting operations)

  // --- touch handler hooks, in the order the handlers call them
  virtual void beforePick() {}      // after the level button, before the icons
  virtual void afterPick() {}       // the last test of a touch that began
  virtual void beforeToolMove() {}  // before the tool in the hand follows the finger
  virtual void beforeToolRelease() {}
  virtual bool claimsTouch() const { return true; }
  virtual bool mayPick() const { return true; }  // false keeps the current icon in the panel
  // A touch began while the previous one never ended: let go of what it carried.
  virtual void dropWhatIsCarried() { releaseTool(); }

  // --- building verbs
  engine::Sprite* createBackground(const std::string& file);
  engine::Sprite* createLevelButton(engine::Vec2 at);
  engine::Sprite* createPanel(const std::string& file, engine::Vec2 at, int z,
                              std::vector<engine::Vec2> homes,
                              const std::vector<std::string>& iconFiles);
  static std::vector<std::string> numberedIcons(const char* pattern, int count, int first);
  // Keeps a picture of the scene in its member and names it after the member, the name tests
  // and the storyboard find it by (getChildByName).
  template <class M, class T>
  T* keep(engine::Handle<M>& member, std::string name, const std::shared_ptr<T>& node) {
    if (!node) return nullptr;
    node->setName(std::move(name));
    member = node;
    return node.get();
  }
  // A picture of a list is named "list[i]"; keepIn adds it at the end of the list.
  static std::string nameAt(const std::string& list, size_t i);
  template <class T>
  T* keepIn(std::vector<engine::Handle<T>>& list, const std::string& name,
            const std::shared_ptr<T>& node) {
    list.emplace_back();
    return keep(list.back(), nameAt(name, list.size() - 1), node);
  }
  // A picture of the popup: at z 15, shown and hidden with it; its pixels wait until the popup
  // is about to open (askForPopup).
  engine::Sprite* keepInPopup(engine::Handle<engine::Sprite>& member, std::string name,
                              const std::string& file, engine::Vec2 at);
  // The popup opens soon: its pictures decode now, so that they are there when it shows.
  void askForPopup();
  // A picture of the popup that waits until then.
  std::shared_ptr<engine::Sprite> createPopupPicture(engine::Node* parent, const std::string& file,
                                                     engine::Vec2 at, int z);
  void setCheckPoints(std::vector<engine::Vec2> points);
  HintAnimation* hintLayer(int i) const;
  void hideRing(int layer);  // the ring of hint layer `layer`, when it has one
  void hideRings(int first, int last);
  // The window's middle in the layer's space: in a layer moved down by the offset it sits
  // that much higher.
  engine::Vec2 sceneCentre() const;

  // --- the tool in the hand
  bool pickCurrentTool();  // the pick of a touch that began, when it lies on the current icon
  void dragTool();
  void releaseTool();  // the release of a touch that ended
  const ToolRow* heldRow() const;
  bool toolHeld() const { return SelectedTool >= 0 && imgToolUse; }
  engine::Vec2 tipPoint() const;              // where the active area is
  bool tipIn(const engine::Rect& r) const;    // its position inside r
  bool tipBoxContains(engine::Vec2 p) const;  // its box around p
  // Whether the active area's box meets `r` (borders included), or the box of `n`.
  bool tipBoxIntersects(const engine::Rect& r) const;
  bool tipBoxIntersects(const engine::Node& n) const {
    return tipBoxIntersects(n.getBoundingBox());
  }
  // Where marker `slot` stands (or, should it be gone, where the held tool's row puts it).
  engine::Vec2 markerPoint(int slot) const;
  static engine::Rect squareAround(engine::Vec2 centre, float side);
  // A painting tool's gesture: along the check points still to pass, in their order.
  GesturePart checkPointsGesture() const;
  // Where a picture stands; the sentinel once it is gone.
  static engine::Vec2 placeOf(const engine::Handle<engine::Sprite>& s);

  // --- step verbs
  void removeToolAndArea();  // both leave the scene now
  // The area goes and the picture leaves the finger (no longer carried); returned so that
  // the step can animate it.
  engine::Sprite* takeToolFromHand();
  // The same, the picture put at `at`; it removes itself after `seconds` when that is positive.
  engine::Sprite* restTool(engine::Vec2 at, float seconds = 0);
  void letGo() { SelectedTool = -1; }
  void iconBack(int tool, float delay = 0, std::function<void()> then = {});
  void toolCompleteFeedback(engine::Vec2 at, engine::Node* parent = nullptr);  // null: the layer
  void sinkIcon(int tool, float delay, float moveTime = -1);
  void slideInIcon(int tool, float delay, float moveTime = -1);
  void handOver(int tool, float delayOut, float delayIn, float moveTime = -1);
  void handOver(int tool, float delay) { handOver(tool, delay, delay); }
  // The last step: the icon sinks, the operation celebrates and fades round to the levels.
  void finishOperation(int tool, float delayOut);
  // Tells the storyboard once per tool; a step whose result shows briefly asks for an earlier
  // picture than the default.
  void stepDone(int tool, double pictureDelay = -1);
  void showMarker(const MarkerDef& m);
  void removeMarker(int slot);
  void removeMarkers();
  void moveMarker(int slot, engine::Vec2 to);
  static int countOnTag(engine::Node& n);             // the new count (an unset tag is -1)
  static int addOpacity(engine::Node& n, int delta);  // clamped to 0..255; the new opacity

  // --- exits
  void exitWithAd();         // the level button and the back key: ad, then a 1 s fade
  void exitWithRoundFade();  // the end of the operation: no ad
  bool leaving() const { return leaving_; }

  // --- painting (operations with painting tools)
  void drawTexture();  // copies the current painting tool's pictures into paintTexture
  int stampStroke(engine::Vec2 current, engine::Vec2 previous, engine::Vec2 offset);
  bool countCheckPoints();  // true when the stroke completed the step
  void finishPainting();    // the frame's wrap-up of a finished painting step

  // --- members every operation scene has (names as the game's design uses them)
  engine::Vec2 touchPos;
  engine::Vec2 touchPrevious;  // the touch's previous location, in the layer's space
  float layoutOffsetY = 0;
  engine::Handle<engine::Sprite> imgBackground;
  engine::Handle<engine::Sprite> imgLevelButton;
  engine::Handle<engine::Sprite> imgPanel;
  std::vector<engine::Vec2> toolHomes;
  std::vector<std::shared_ptr<engine::Sprite>> imgPanelTool;
  int SelectedTool = -1;
  engine::Handle<engine::Sprite> imgToolUse;
  engine::Handle<engine::Sprite> imgHitArea;
  std::array<engine::Handle<engine::Sprite>, 4> imgIndication;  // 1 is "imgIndication2"
  std::shared_ptr<engine::EventListenerTouchOneByOne> touchListener;
  std::shared_ptr<engine::EventListenerKeyboard> keyListener;
  engine::Handle<engine::RenderTexture> paintTexture;
  bool textureDrawn = false;
  std::vector<engine::Vec2> Dummy_Point;
  std::vector<engine::Handle<engine::Node>> popupSprites;  // what openPopup/closePopup show
  std::vector<std::string> popupPictures;  // decoded when askForPopup says it opens soon
  std::vector<engine::Handle<HintAnimation>> hintLayers;

 private:
  void showPopup(bool open);
  void createPaintTexture();
  void testLevelButton();
  void updateTouchPos(const engine::Touch& t);
  bool isOurTouch(const engine::Touch& t) const;
  void moveIcon(int tool, float delay, engine::Vec2 to, float moveTime, bool easeIn);

  OperationStyle style_;
  std::vector<ToolRow> tools_;
  std::vector<engine::Vec2> checkPointsAtStart_;
  std::set<int> announced_;
  std::vector<int> hintMarkers_;  // marker slots and ring layers the idle hint put up
  std::vector<int> hintRings_;
  int currentTool_ = 0;
  int lastTool_ = -1;  // the tool that handed over last: what its step left may still be due
  int touchId_ = -1;   // the touch that is down, -1 when none
  bool leaving_ = false;
};

}  // namespace operation
