/*
 * Builds the windows of the test adverts and wires their buttons to the callbacks it is given.
 * Both kinds of full-screen advert share one layout, to which a reward callback adds a countdown
 * that calls it at the end. The banner is a separate strip, whose panel is later found by name to
 * change its colour.
 */
#include "services/ads/test_adverts.h"

#include <cmath>

#include "services/window/service_window.h"

namespace services {
namespace {

using namespace engine;
using namespace window;

constexpr int RewardSeconds = 3;
constexpr Color Night = Rgb(0x1b2450);
constexpr char Megaphone[] = "services/megaphone.svg";

// Swings the picture by up to 5 either way about once in 2.1 seconds, while its scale moves
// between 0.97 and 1.03 at twice that rate.
class Wobble : public Component {
  void OnFrame() override {
    const auto time = static_cast<float>(Use<Clock>().RealTime());
    Owner()
        .SetLocalRotation(Euler({0, 0, 5 * std::sin(3 * time)}))
        .SetLocalScale(1 + 0.03f * std::sin(6 * time));
  }
};

// Shows 3, 2 and 1 for a second each, then reports the reward once. AddCountdown fills in both
// public fields, and Count uses them without testing them.
class RewardCountdown : public Component {
 public:
  Handle<Label> label;
  std::function<void()> reward;

 private:
  void OnCreate() override { StartRoutine(Count()); }

  Routine Count() {
    for (int left = RewardSeconds; left > 0; --left) {
      label->SetText(fmt::format("Reward in {} s", left));
      co_await RealSeconds(1);
    }
    label->SetText("Reward earned");
    // Require finds an Image here because AddCountdown puts this component on the object of a
    // panel.
    Owner().Require<Image>().color = Rgb(0x2fb94b);
    reward();
  }
};

void AddCountdown(Object& advert, std::function<void()> reward) {
  Object& pill = AddPanel(advert, "Countdown", {270, -150}, {440, 100}, White.WithAlpha(0.16f), 50).Owner();
  Pin(pill, anchor::TopLeft);
  auto& countdown = pill.Add<RewardCountdown>();
  countdown.label = AddText(pill, "Text", {}, {380, 90}, "", {.size = 42, .wrap = false});
  countdown.reward = std::move(reward);
}

}  // namespace

// Whether `reward` holds a function decides the window's name, the note's text and the countdown;
// an empty one gives the interstitial.
Object& OpenTestAdvert(const TestAdvertActions& actions) {
  return Open(actions.reward ? "RewardedAdvert" : "InterstitialAdvert", Order::Advert, [&](Object& advert) {
    AddBackdrop(advert, Night);
    Object& poster = AddPanel(advert, "Poster", {0, -40}, {920, 1280}, White, 56).Owner();
    AddPicture(poster, "Stage", {0, 250}, {840, 700}, "services/advert_stage.svg");
    AddPicture(poster, "Megaphone", {0, 250}, {480, 480}, Megaphone).Owner().Add<Wobble>();
    AddTag(poster, {0, -100}, {400, 72}, "TEST ADVERT");
    AddText(poster, "Title", {0, -220}, {820, 110}, "Your advert here", {.size = 80, .color = Ink});
    AddText(poster, "Note", {0, -340}, {780, 120},
            actions.reward ? "Wait for the countdown to earn your reward, then close this."
                           : "Nothing is for sale. Close this whenever you like.",
            {.size = 40, .color = FaintInk, .typeface = Typeface::Plain});
    AddButton(poster, "Button_AdClick", {0, -510}, {560, 130}, "Test a click", Accent, actions.click);

    Image& close = AddPicture(advert, "Button_AdClose", {-110, -150}, {120, 120}, "services/close.svg");
    Pin(close.Owner(), anchor::TopRight);
    // Nothing ties this button to the countdown, so a rewarded advert can be closed before its
    // reward is earned.
    MakeTappable(close, actions.close);
    if (actions.reward) AddCountdown(advert, actions.reward);
  });
}

Object& OpenTestBanner(std::function<void()> click) {
  return Open("BannerAdvert", Order::Banner, [&](Object& banner) {
    Image& background = AddPanel(banner, "Button_AdBanner", {}, {}, Mist, 0);
    Object& strip = background.Owner();
    // Anchored to both bottom corners, the strip follows the canvas's width and adds none of its
    // own. It is 130 high, and raising it by half of that, 65, rests its lower edge on the bottom
    // of the canvas.
    strip.Require<UiRect>()
        .SetAnchors(anchor::BottomLeft, anchor::BottomRight)
        .SetExtraSize({0, BannerHeight})
        .SetAnchoredPosition({0, BannerHeight / 2});
    MakeTappable(background, std::move(click));
    AddPicture(strip, "Megaphone", {-430, 0}, {110, 110}, Megaphone);
    AddText(strip, "Title", {-80, 0}, {540, 90}, "Your advert here",
            {.size = 48, .color = Ink, .align = TextAlign::Left});
    AddTag(strip, {350, 0}, {290, 56}, "TEST ADVERT");
  });
}

void SetTestBannerBackground(Object& banner, Color color) {
  // The name has to stay the one that OpenTestBanner gives its panel, and `banner` has to be the
  // window which that function returned.
  banner.Child("Button_AdBanner").Require<Image>().color = color;
}

}  // namespace services
