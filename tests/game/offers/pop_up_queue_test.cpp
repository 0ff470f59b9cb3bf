#include "game/offers/screens_controller.h"

#include <memory>

#include "support/engine_test.h"

namespace dorvane {
namespace {

class FakePopUp : public BaseScreen {
 public:
  void Ask() { AskWith(ShowAction(*this)); }
  void AskWith(Callback<> show) { TryShow(std::move(show)); }
  /// On behalf of `owner`, such as the view that it shows.
  Callback<> ShowAction(const Trackable& owner) {
    return {owner, [this] { shown = true; }};
  }
  bool shown = false;
};

class PopUpQueueTest : public EngineTest {
 protected:
  PopUpQueueTest() { queue.Initialize(); }
  ~PopUpQueueTest() override { queue.Dispose(); }

  std::unique_ptr<FakePopUp> a = std::make_unique<FakePopUp>(), b = std::make_unique<FakePopUp>(),
                             c = std::make_unique<FakePopUp>();
  ScreensControllerImpl queue{{*a, *b, *c}};
};

TEST_F(PopUpQueueTest, ShowsOneAtATimeInTheOrderAsked) {
  c->Ask();
  a->Ask();
  b->Ask();
  EXPECT_TRUE(c->shown);
  EXPECT_FALSE(a->shown || b->shown);
  c->Hide();
  EXPECT_TRUE(a->shown);
  EXPECT_FALSE(b->shown);
  a->Hide();
  EXPECT_TRUE(b->shown);
}

TEST_F(PopUpQueueTest, GoesOnPastAPopUpOrAShowActionThatHasGone) {
  // The show action's owner has gone when it asks.
  auto view = std::make_unique<FakePopUp>();
  Callback<> show = a->ShowAction(*view);
  view.reset();
  a->AskWith(show);
  b->Ask();
  EXPECT_TRUE(b->shown);

  // One goes while it waits, and the one that is up goes without hiding.
  a->Ask();
  c->Ask();
  a.reset();
  b->Hide();
  EXPECT_TRUE(c->shown);
  c.reset();
  b->shown = false;
  b->Ask();
  EXPECT_TRUE(b->shown);
}

}  // namespace
}  // namespace dorvane
