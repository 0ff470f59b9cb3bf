/*
 * Builds small interfaces on a 540 by 960 screen, touches them through the pointer as a finger
 * would, and checks what the handlers hear and what the interface lists as shown. Places are given
 * in canvas points and turned into pixels just before a touch. Layout happens in frames, so a test
 * runs one after building or resizing before it relies on sizes. The last tests hide panels and
 * check that layout work stops meanwhile and is made up for when they show again.
 */
#include "engine/ui/interface.h"

#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Notes the events in the order they come. Taking them empties the record, so each check sees what
// happened since the last one.
struct Recorder : Component, PointerHandler {
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnClick(const PointerEvent&) override { heard += "click "; }
  void OnDeselect() override { heard += "deselect "; }
  std::string Take() { return std::exchange(heard, ""); }
  std::string heard;
};

class InterfaceTest : public EngineTest {
 protected:
  InterfaceTest() {
    Resize(540, 960);
    Canvas::AddTo(root);
  }

  void Resize(int width, int height) {
    Use<Device>().SetScreen({width, height});
    RunFrames(1);
  }

  // Position and size are in the parent's points, from its middle unless the anchor is changed. An
  // empty size is for boxes that a grid, a stretch or a setting will size. Each box catches the
  // pointer, so it also blocks what lies below it.
  static Object& Box(Object& parent, const char* name, Vec2 position, Vec2 size) {
    Object& box = parent.AddChild(name);
    box.Add<UiRect>().SetSize(size).SetAnchoredPosition(position);
    box.Add<Image>().catchesPointer = true;
    return box;
  }

  // Points start at the middle of the canvas and y grows upwards. On the 540 by 960 screen a point
  // is half a pixel, so {200, 0} lands on pixel 370, 480.
  Vec2 Pixel(Vec2 point) const { return root.Require<Canvas>().WorldToPixels() * Vec4{point, 0, 1}; }

  // The whole stroke falls between two frames; the frame after it lets its effects settle.
  void Stroke(Vec2 from, Vec2 to) {
    Use<Pointer>().Press(Pixel(from));
    Use<Pointer>().Move(Pixel(to));
    Use<Pointer>().Release();
    RunFrames(1);
  }
  void Tap(Vec2 point) { Stroke(point, point); }

  // An object that is not shown gives an empty item, whose object is null. Tests use that to check
  // that something is out of sight.
  static ShownItem Item(const Object& object) {
    for (const ShownItem& item : Use<Interface>().Shown()) {
      if (item.object.Peek() == &object) return item;
    }
    return {};
  }

  Object& root = Object::Spawn("Canvas");
};

TEST_F(InterfaceTest, ACornerStaysInItsCornerFromTallPhonesToWideWindows) {
  Object& panel = Box(root, "Panel", {}, {});
  panel.Require<UiRect>().Stretch();
  Object& corner = Box(panel, "Corner", {-100, -100}, {200, 200});
  corner.Require<UiRect>().SetAnchor(anchor::TopRight);

  // In pixels, from the top left. In the 2000 wide window the corner ends at 1360, which is 360
  // from the middle: the panel stays as wide as on the 720 by 960 screen instead of filling the
  // window.
  const struct {
    int width, height;
    Rect expected;
  } cases[] = {{540, 960, {440, 0, 100, 100}},
               {540, 1260, {440, 0, 100, 100}},
               {720, 960, {620, 0, 100, 100}},
               {2000, 960, {1260, 0, 100, 100}},
               {1080, 1920, {880, 0, 200, 200}}};
  for (const auto& [width, height, expected] : cases) {
    // The panel is hidden while the screen changes and is read right after it returns, with no
    // frame between, so its place must be worked out on demand.
    panel.SetActive(false);
    Resize(width, height);
    panel.SetActive(true);
    EXPECT_EQ(Item(corner).rect, expected) << width << " x " << height;
  }
}

TEST_F(InterfaceTest, TheFingerGoesToWhatIsOnTop) {
  auto& below = Box(root, "Below", {}, {400, 400}).Add<Recorder>();
  Object& cover = Box(root, "Cover", {200, 0}, {200, 200});

  Tap({-100, 0});
  EXPECT_EQ(below.Take(), "down up click ");
  // The cover spans x from 100 to 300, so the finger slides from the box onto the cover. The box
  // hears the exit and the release, but no click.
  Stroke({-100, 0}, {150, 0});
  EXPECT_EQ(below.Take(), "down exit up ");
  Tap({150, 0});
  EXPECT_EQ(below.Take(), "deselect ");

  EXPECT_EQ(Item(below.Owner()).tappable, true);
  // Three times as large, the cover spans x from -100 to 500 and lies over the middle of the box
  // below.
  cover.SetLocalScale(3);
  EXPECT_EQ(Item(below.Owner()).tappable, false);
  cover.Add<CanvasGroup>().catchesPointer = false;
  EXPECT_EQ(Item(below.Owner()).tappable, true);

  Object& back = Object::Spawn("Back");
  Canvas::AddTo(back, -1);
  Object& backdrop = Box(back, "Backdrop", {}, {});
  // The box has no size of its own, yet it is hit at the very corner of the screen. At the middle,
  // the canvas of the higher order still wins.
  backdrop.Require<Image>().coversScreen = true;
  EXPECT_EQ(Use<Interface>().HitTest(Pixel({0, 0})).Peek(), &below.Owner());
  EXPECT_EQ(Use<Interface>().HitTest({1, 1}).Peek(), &backdrop);
}

TEST_F(InterfaceTest, CanvasesArePaintedAndTouchedByOrderAndAmongEqualsInTheOrderTheyCame) {
  Box(root, "Box", {}, {100, 100});
  // Upper and LaterUpper share an order. The later one is painted last and so gets the touch.
  for (const auto& [name, order] : {std::pair{"Upper", 1}, {"Lower", -1}, {"LaterUpper", 1}}) {
    Box(Canvas::AddTo(Object::Spawn(name), order).Owner(), "Box", {}, {100, 100});
  }
  std::vector<std::string> painted;
  for (const ShownItem& item : Use<Interface>().Shown()) painted.push_back(item.path);
  EXPECT_THAT(painted, ElementsAre("Lower/Box", "Canvas/Box", "Upper/Box", "LaterUpper/Box"));
  EXPECT_EQ(Use<Interface>().HitTest(Pixel({0, 0}))->Path(), "LaterUpper/Box");
}

TEST_F(InterfaceTest, AButtonAnswersOnlyWhileUsableAndMayDestroyItself) {
  auto& button = Box(root, "Button", {}, {200, 200}).Add<Button>();
  int clicks = 0;
  // The button is destroyed from within its own click, so the call must survive that. Of the three
  // taps, the first meets a disabled group and the last finds no button, which leaves one click.
  button.clicked.Subscribe(button, [&] {
    ++clicks;
    button.Owner().Destroy();
  });
  auto& group = root.Add<CanvasGroup>();
  group.interactable = false;
  EXPECT_EQ(Item(button.Owner()).tappable, false);
  Tap({});
  group.interactable = true;
  Tap({});
  Tap({});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, AListScrollsWithinItsEndsAndHidesWhatIsOutside) {
  Object& view = Box(root, "View", {}, {200, 400});
  view.Add<ClipArea>();
  Object& content = Box(view, "Content", {}, {});
  auto& grid = content.Add<Grid>();
  grid.lineLength = 1;
  grid.cellSize = {200, 200};
  for (int i = 0; i < 4; ++i) Box(content, "Cell", {}, {}).Add<Recorder>();
  // The grid needs a frame to size the content before the scroll view measures it: four cells of
  // 200 make 800, of which the view shows 400.
  RunFrames(1);
  auto& scroll = view.Add<ScrollView>();
  scroll.content = content.Require<UiRect>();
  scroll.SetPosition(0);

  // The third cell lies here, but outside the clip area, so it must not hear the tap.
  Tap({0, -300});
  EXPECT_EQ(content.Child(2).Require<Recorder>().Take(), "");
  // Dragging by 200 of the 400 that can scroll gives position 0.5. The cell moves along under the
  // finger, so it hears no exit, and a drag is no click.
  Stroke({0, -100}, {0, 100});
  EXPECT_EQ(content.Child(1).Require<Recorder>().Take(), "down up ");
  EXPECT_NEAR(scroll.Position(), 0.5f, 0.01f);
  Stroke({0, -100}, {0, 900});
  // The second drag pulls far past the end, and this gives the list time to come back to it.
  RunSeconds(1);
  Tap({0, -100});
  EXPECT_EQ(content.Child(3).Require<Recorder>().Take(), "down up click ");
  EXPECT_FALSE(Item(content.Child(0)).object);
}

TEST_F(InterfaceTest, SlidersDropdownsAndFieldsTakeTheirValuesByTouch) {
  std::vector<std::string> heard;
  auto& slider = Box(root, "Slider", {0, 600}, {400, 100}).Add<Slider>();
  slider.wholeNumbers = true;
  slider.SetRange(0, 8);
  slider.changed.Subscribe(slider, [&](float value) { heard.push_back(fmt::format("{}", value)); });
  // The slider spans x from -200 to 200. Pressing at -90 gives 110 / 400 * 8 = 2.2, rounded to 2,
  // and the move beyond the end is held at 8.
  Stroke({-90, 600}, {500, 600});

  auto& dropdown = Box(root, "Dropdown", {0, -800}, {400, 100}).Add<Dropdown>();
  // The template is switched off so that it does not show as a row itself. The rows made from it
  // are found by option index, and Option_2 is "c".
  dropdown.rowTemplate = Box(dropdown.Owner(), "Row", {}, {0, 100}).SetActive(false);
  dropdown.rowTemplate->Add<Button>();
  dropdown.rowTemplate->Add<Label>();
  dropdown.SetOptions({"a", "b", "c"});
  dropdown.changed.Subscribe(dropdown, [&](int index) { heard.push_back(dropdown.Options()[index]); });
  Tap({0, -800});
  Tap(RequireObject("Option_2").Position());
  EXPECT_FALSE(FindObject("DropdownList"));

  auto& field = Box(root, "Field", {}, {400, 100}).Add<InputField>();
  field.SetText("old");
  field.editEnded.Subscribe(field, [&](const std::string& text) { heard.push_back(text); });
  Tap({});
  // Typing replaces the old text, and the backspace removes the whole é, which takes two bytes in
  // UTF-8. The tap outside the field then ends the edit.
  Use<Pointer>().Type("42é");
  Use<Pointer>().PressKey(EditKey::Backspace);
  Tap({500, 0});
  EXPECT_THAT(heard, ElementsAre("2", "8", "c", "42"));
}

// What a group with no alpha covers is not kept up while hidden; the first frame that shows it must look as
// if it had been. The same story is told twice, once with the panel hidden through the middle of it.
TEST_F(InterfaceTest, AHiddenPanelShowsOnItsFirstFrameAsIfItHadBeenKeptUp) {
  const auto tell = [&](bool hides) {
    Object& panel = Box(root, "Panel", {}, {});
    panel.Require<UiRect>().Stretch();
    panel.Add<KeepsLayoutHeight>().height = 2400;
    auto& cover = panel.Add<CanvasGroup>();
    Object& buttons = Box(panel, "Buttons", {0, 600}, {});
    buttons.Add<Grid>().lineLength = 2;
    for (int i = 0; i < 3; ++i) Box(buttons, "Button", {}, {});
    Object& view = Box(panel, "View", {0, -200}, {200, 400});
    view.Add<ClipArea>();
    Object& list = Box(view, "List", {}, {});
    auto& rows = list.Add<Grid>();
    rows.lineLength = 1;
    rows.cellSize = {200, 200};
    for (int i = 0; i < 8; ++i) Box(list, "Row", {}, {});
    RunFrames(1);
    auto& scroll = view.Add<ScrollView>();
    scroll.content = list.Require<UiRect>();
    scroll.SetPosition(0);
    RunFrames(1);

    // A fling, which coasts on after the finger lets go.
    Use<Pointer>().Press(Pixel({0, -300}));
    // One move a frame gives the drag a speed, so the list is still moving when the finger lets
    // go.
    for (int step = 1; step <= 4; ++step) {
      RunFrames(1);
      Use<Pointer>().Move(Pixel({0, -300 + 60.f * static_cast<float>(step)}));
    }
    RunFrames(1);
    Use<Pointer>().Release();
    RunFrames(2);
    const float flung = scroll.Position();

    if (hides) cover.alpha = 0;
    RunFrames(3);
    // From here to the end of the loop below, the things that a hidden panel could miss: a new
    // screen shape, one more button, the rest of the fling, and a list cut from eight rows to
    // three.
    Resize(540, 1200);
    Box(buttons, "Button", {}, {});
    RunFrames(150);
    for (int i = 3; i < 8; ++i) list.Child(i).SetActive(false);
    RunFrames(2);
    cover.alpha = 1;
    // A single frame is all the panel gets to catch up.
    RunFrames(1);

    std::vector<Rect> shown;
    for (const Object* object : {&panel, &buttons, &view, &list})
      shown.push_back(object->Require<UiRect>().WorldArea());
    for (const Object* button : buttons.Children()) shown.push_back(button->Require<UiRect>().WorldArea());
    const float position = scroll.Position();
    // Makes sure that the list did coast on after this point, or the comparison would prove
    // little.
    EXPECT_NE(position, flung);
    // The panel goes and the screen returns to its first size, so that the second telling starts
    // like the first.
    panel.Destroy();
    Resize(540, 960);
    return std::pair{shown, position};
  };
  const auto [keptUp, keptUpPosition] = tell(false);
  const auto [hidden, hiddenPosition] = tell(true);
  // Compared exactly, without a tolerance: catching up must give the same numbers as keeping up.
  EXPECT_EQ(hidden, keptUp);
  EXPECT_EQ(hiddenPosition, keptUpPosition);
}

TEST_F(InterfaceTest, AGridLeftAloneWhileHiddenArrangesOnceItIsInSightAgainByAnyWay) {
  const struct {
    const char* way;
    void (*show)(Object& cover, Object& grid);
  } ways[] = {
      {"alpha", [](Object& cover, Object&) { cover.Require<CanvasGroup>().alpha = 0.5f; }},
      {"disabled group", [](Object& cover, Object&) { cover.Require<CanvasGroup>().SetEnabled(false); }},
      {"removed group", [](Object& cover, Object&) { cover.Require<CanvasGroup>().Destroy(); }},
      {"new parent", [](Object& cover, Object& grid) { grid.SetParent(cover.Parent()); }},
  };
  for (const auto& [way, show] : ways) {
    Object& cover = Box(root, "Cover", {}, {400, 400});
    cover.Add<CanvasGroup>().alpha = 0;
    Object& grid = Box(cover, "Grid", {}, {});
    grid.Add<Grid>().lineLength = 2;
    Box(grid, "First", {}, {});
    RunFrames(2);
    // Added while the cover is hidden. Its size stays zero until the grid arranges it, which makes
    // it the sign of whether the grid has run.
    const UiRect& second = Box(grid, "Second", {}, {}).Require<UiRect>();
    RunFrames(2);
    EXPECT_EQ(second.Size(), Vec2{0}) << way << ": arranged while hidden";
    show(cover, grid);
    RunFrames(1);
    EXPECT_EQ(second.Size(), Vec2{100}) << way;
    // The second of two cells of 100 by 100 in a row has its middle 150 from the left and 50 below
    // the top.
    EXPECT_EQ(second.AnchoredPosition(), (Vec2{150, -50})) << way;
    cover.Destroy();
    grid.Destroy();
    RunFrames(1);
  }
}

// What it found above is kept until the components or the parents change, and must be looked for again then.
TEST_F(InterfaceTest, AGridInSightIsLeftAloneOnceHiddenByAnyWay) {
  const struct {
    const char* way;
    void (*hide)(Object& outer, Object& hidden, Object& grid);
  } ways[] = {
      {"group added above", [](Object& outer, Object&, Object&) { outer.Add<CanvasGroup>().alpha = 0; }},
      {"new parent", [](Object&, Object& hidden, Object& grid) { grid.SetParent(hidden); }},
  };
  for (const auto& [way, hide] : ways) {
    Object& outer = Box(root, "Outer", {}, {400, 400});
    Object& hidden = Box(root, "Hidden", {}, {400, 400});
    hidden.Add<CanvasGroup>().alpha = 0;
    // A box stands between the grid and the outer object, so the group is added two levels up,
    // where the grid's direct parent does not change.
    Object& grid = Box(Box(outer, "Middle", {}, {400, 400}), "Grid", {}, {});
    grid.Add<Grid>().lineLength = 2;
    Box(grid, "First", {}, {});
    RunFrames(2);
    // The grid has already been arranged in sight, so whatever it remembers about its parents is
    // out of date after this.
    hide(outer, hidden, grid);
    RunFrames(1);
    const UiRect& second = Box(grid, "Second", {}, {}).Require<UiRect>();
    RunFrames(2);
    EXPECT_EQ(second.Size(), Vec2{0}) << way << ": arranged while hidden";
    outer.Destroy();
    hidden.Destroy();
    RunFrames(1);
  }
}

}  // namespace
}  // namespace engine
