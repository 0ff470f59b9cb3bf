/*
 * Checks how a reward is shown: a number that counts up in its label, diamonds that burst out and
 * fly to a counter, and buttons that wait until a reward is ready. The counter's tests record the
 * label at each tick, so they see the path as well as the total. The others run the animations for
 * a while and look at where things ended.
 */
#include "content/kit/kit.h"
#include "game/rewards/reward_button.h"
#include "support/engine_test.h"

namespace dorvane {
namespace {

using testing::ElementsAre;

// The members are declared after the constructor but are ready when its body subscribes to the
// counter.
class CounterTest : public EngineTest {
 protected:
  CounterTest() {
    counter.OneTicEvent.Subscribe(counter, [this] {
      std::string digits = label.Text();
      // The label groups its digits with spaces, and std::stoi stops at the first one: "2 147"
      // would be read as 2.
      std::erase(digits, ' ');
      ticks.push_back(std::stoi(digits));
    });
  }

  std::vector<int> Count(int from, int delta, float seconds) {
    ticks.clear();
    // The count starts from the number in the label, so the text must be set before the change is
    // asked for.
    label.SetText(std::to_string(from));
    counter.SetDeltaNumber(0.1f, seconds, delta);
    RunSeconds(2);
    return ticks;
  }

  Object& object = Object::Spawn("Counter");
  Label& label = object.Add<Label>();
  DynamicChangeableNumber& counter = object.Add<DynamicChangeableNumber>();
  std::vector<int> ticks;
};

TEST_F(CounterTest, TicksToTheExactTotal) {
  // Ticks come every 0.05 s, and the total is sent once more at the end. Over 0.7 s, 80 makes 14
  // steps of about 5.71, each cut to a whole number: 5, 11, 17, 22. No change or no duration gives
  // a single tick.
  EXPECT_THAT(Count(100, 30, 0.3f), ElementsAre(105, 110, 115, 120, 125, 130, 130));
  EXPECT_THAT(Count(0, 80, 0.7f), ElementsAre(5, 11, 17, 22, 28, 34, 40, 45, 51, 57, 62, 68, 74, 80, 80));
  EXPECT_THAT(Count(7, 0, 0.3f), ElementsAre(7));
  EXPECT_THAT(Count(7, -5, 0), ElementsAre(2));
  // From 16,777,216 on, a float cannot hold every whole number, so a sum made in floats would miss
  // this total.
  EXPECT_EQ(Count(16'777'216, 3, 0.3f).back(), 16'777'219);
  // The sum would pass the largest int, so the count stops there.
  EXPECT_EQ(Count(2'147'483'600, 100, 0.3f).back(), 2'147'483'647);
  EXPECT_EQ(label.Text(), "2 147 483 647") << "a count of diamonds is written in groups of three";
}

TEST_F(CounterTest, ACountThatIsCutShortIsAddedOnce) {
  label.SetText("100");
  counter.SetDeltaNumber(0, 1, 50);
  RunSeconds(0.4);
  // A new change first completes the one under way, so the label jumps to 150 before 20 more are
  // counted.
  counter.SetDeltaNumber(0, 1, 20);
  EXPECT_EQ(label.Text(), "150");
  RunSeconds(0.4);
  // Switching the object off must complete the count too, since its animation stops there.
  object.SetActive(false).SetActive(true);
  EXPECT_EQ(label.Text(), "170");
  counter.SetDeltaNumber(0, 0.3f, 5);
  RunSeconds(1);
  EXPECT_EQ(label.Text(), "175");
}

using RewardDisplayTest = EngineTest;

TEST_F(RewardDisplayTest, DiamondsBurstRoundTheirStartAndVanishOnTheCounter) {
  Object& canvas = Object::Spawn("Canvas");
  Canvas::AddTo(canvas);
  auto& flight = ui::DiamondFlight(canvas, "Flight").At({0, -300}).As<DiamondFlightManager>();
  flight.SetDiamonds(12);
  EXPECT_THAT(FindComponents<FlyingDiamond>(), testing::IsEmpty());

  flight.RunDiamondsFromPoint(Vec3{0}, 0.3f, 0.2f, false, 200, 250);
  RunSeconds(1);
  const auto diamonds = FindComponents<FlyingDiamond>();
  ASSERT_EQ(diamonds.size(), 12u);
  // The burst is asked for between 200 and 250 units out, so each diamond should be near 225, with
  // some room on either side.
  for (const auto& diamond : diamonds)
    EXPECT_NEAR(Distance(diamond->Owner().Position(), Vec3{0, -300, 0}), 225, 30);

  const Vec3 counter{400, 800, 0};
  flight.RunDiamondsFromPoint(counter, 0.3f, 0.2f, true);
  RunSeconds(1);
  // The same diamonds are looked at again: the second flight uses those of the burst, and hides
  // each one where it lands.
  for (const auto& diamond : diamonds) {
    EXPECT_FALSE(diamond->Owner().IsActive());
    EXPECT_LE(Distance(diamond->Owner().Position(), counter), 4);
  }
}

TEST_F(RewardDisplayTest, ARewardButtonWaitsVisiblyAndLetsGoOfItsClicks) {
  const auto node = ui::Pulse(ui::RewardButton(Object::Spawn("Canvas"), "Button", "GET"));
  auto& button = node.As<Button>();
  const auto wrapper =
      RewardButtonFactory::CreateAnimatedSingleRewardButton(button, "Text", "RewardIcon", "LoadingADSPrefab");
  // The button starts out waiting, then becomes ready. While it waits, its pulse stops, the
  // loading sign shows and the text loses its white.
  for (const bool isReady : {false, true}) {
    wrapper->Enable(isReady);
    EXPECT_EQ(button.interactable, isReady);
    EXPECT_EQ(node.As<Animator>().IsEnabled(), isReady);
    EXPECT_EQ(node.Part("LoadingADSPrefab")->IsActive(), !isReady);
    EXPECT_EQ(node.Part("Text").As<Label>().style.color == White, isReady);
  }

  int clicks = 0;
  wrapper->OnClickEvent.Subscribe(button, [&] { ++clicks; });
  // Raised once before and once after Dispose(), so a count of 1 shows that the wrapper no longer
  // listens to the button.
  button.clicked.Raise();
  wrapper->Dispose();
  button.clicked.Raise();
  EXPECT_EQ(clicks, 1);
}

TEST_F(RewardDisplayTest, ARewardButtonWithoutTextGreysOnlyItsIcon) {
  const auto node = ui::RewardButton(Object::Spawn("Canvas"), "Button", "GET");
  auto& button = node.As<Button>();
  const auto wrapper =
      RewardButtonFactory::CreateSingleRewardButtonWithoutText(button, "RewardIcon", "LoadingADSPrefab");
  const Color textColor = node.Part("Text").As<Label>().style.color;
  // Going back to false shows that the icon turns grey again, while the text keeps the color it
  // had at the start.
  for (const bool isReady : {false, true, false}) {
    wrapper->Enable(isReady);
    EXPECT_EQ(button.interactable, isReady);
    EXPECT_EQ(node.Part("LoadingADSPrefab")->IsActive(), !isReady);
    EXPECT_EQ(node.Part("RewardIcon").As<Image>().color == White, isReady);
    EXPECT_EQ(node.Part("Text").As<Label>().style.color, textColor);
  }

  int clicks = 0;
  wrapper->OnClickEvent.Subscribe(button, [&] { ++clicks; });
  button.clicked.Raise();
  wrapper->Dispose();
  button.clicked.Raise();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace dorvane
