/*
 * Makes one rectangle's reshape start another's from inside OnMoved, then checks that both
 * rectangles and their children keep their anchored positions. The inner reshape must leave the
 * outer one's unfinished work alone.
 */
#include "engine/ui/ui_rect.h"

#include "support/engine_test.h"

namespace engine {
namespace {

/// Resizes another rectangle as soon as its own object is moved, so that one reshape runs inside another.
struct ResizesWhenMoved : Component {
  void OnMoved() override {
    // The handle is cleared before SetSize runs, so a further move, even one caused by this call,
    // does not resize again.
    if (other) std::exchange(other, nullptr)->SetSize({300, 300});
  }
  Handle<UiRect> other;
};

class UiRectTest : public EngineTest {
 protected:
  static Object& Box(Object& parent, const char* name, Vec2 position, Vec2 size) {
    Object& box = parent.AddChild(name);
    box.Add<UiRect>().SetSize(size).SetAnchoredPosition(position);
    return box;
  }

  Object& root = Object::Spawn("Root").Add<UiRect>().SetSize({1000, 1000}).Owner();
};

TEST_F(UiRectTest, AReshapeSetOffWithinAnotherKeepsTheChildrenOfBothInPlace) {
  Object& outer = Box(root, "Outer", {0, 0}, {200, 200});
  Object& outerChild = Box(outer, "OuterChild", {10, 20}, {50, 50});
  outerChild.Require<UiRect>().SetAnchor(anchor::TopRight);
  Object& inner = Box(root, "Inner", {100, 100}, {100, 100});
  Object& innerChild = Box(inner, "InnerChild", {-5, -5}, {20, 20});
  innerChild.Require<UiRect>().SetAnchor(anchor::BottomLeft);
  outer.Add<ResizesWhenMoved>().other = inner.Require<UiRect>();
  (void)outer.Position();  // read, so that the next move is told

  // Changing the anchors reshapes outer, which moves it and so calls OnMoved while this call is
  // still running; that in turn resizes inner from 100 to 300 a side.
  outer.Require<UiRect>().SetAnchors(anchor::BottomLeft, anchor::Left);

  EXPECT_EQ(inner.Require<UiRect>().Size(), Vec2(300, 300)) << "the inner reshape ran";
  EXPECT_EQ(outer.Require<UiRect>().AnchoredPosition(), Vec2(0, 0));
  EXPECT_EQ(outerChild.Require<UiRect>().AnchoredPosition(), Vec2(10, 20));
  EXPECT_EQ(inner.Require<UiRect>().AnchoredPosition(), Vec2(100, 100));
  EXPECT_EQ(innerChild.Require<UiRect>().AnchoredPosition(), Vec2(-5, -5));
}

}  // namespace
}  // namespace engine
