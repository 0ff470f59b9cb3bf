/*
 * Builds the VIP subscription pop-up, its reward panel and the start screen's button for it.
 * AddVipSubscriptionScreen creates the ShowVipSubPopUp component first and then passes it, or the
 * card, to the helpers, which fill in its labels, buttons and carousel. The offer lies in a panel
 * inside a dimming, and both start off; the reward is a separate panel, added later and so drawn
 * above. Closing runs through the panel's animator, whose Hide clip ends by calling HidePopUp on
 * the same object. VipSubscriptionButton stands apart: it belongs to the start screen and needs a
 * StartScreen on the node it is given.
 */
#include "content/screens/screens_canvas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "game/offers/hide_pop_up.h"
#include "game/purchases/purchase_processing_screen.h"
#include "game/screens/start_screen.h"
#include "game/subscription/reward_for_vip_subscribe.h"
#include "game/subscription/show_vip_sub_pop_up.h"
#include "game/subscription/subscription_texts.h"
#include "game/subscription/vip_reward.h"
#include "game/subscription/vip_scroll_view_controller.h"
#include "game/subscription/vip_subscription_button.h"
#include "game/utilities/small_helpers.h"
#include "services/settings.h"

namespace dorvane::content {
namespace {

constexpr float CardHeight = 1720;
constexpr float InnerWidth = 800;
// A page is exactly as wide as the carousel's view, so one page fills it and its neighbours are
// clipped away.
constexpr Vec2 PageSize{InnerWidth, 470};
constexpr float DotSize = 34;
/// What a subscriber is given for claiming his diamonds.
constexpr int SubscriberDiamonds = 100'000;

struct Benefit {
  const char* icon;
  Color color;
  TextKey title;
  TextKey text;
};

// The carousel makes one page and one dot for each row, in this order, and takes its line length
// from the size of the table. A new row therefore needs no other change there.
const Benefit Benefits[] = {
    {"no_ads", theme::Stop, &ILocalizedUI::NoAllAds, &ILocalizedGame::SubscriptionOfferNoAds},
    {"diamond", theme::Diamond, &ILocalizedUI::OneThousandCrystallEveryDay,
     &ILocalizedGame::SubscriptionOfferGems},
    {"blade", theme::Neutral, &ILocalizedUI::AccessToAllBlade, &ILocalizedGame::SubscriptionOfferAllBlades},
    {"crown", theme::Special, &ILocalizedUI::UniqueAllSkins, &ILocalizedGame::SubscriptionOfferAllSkins},
    {"restart", theme::Go, &ILocalizedUI::RestartLevelWithoutAds, &ILocalizedGame::SubscriptionOfferRestart},
};

/// One page: a picture that moves, and what it means.
Handle<Object> AddPage(ui::Node content, const Benefit& benefit) {
  const auto page = ui::Group(content, "Page", PageSize);
  const auto badge = ui::OutlinedPanel(page, "Badge", benefit.color, Vec2{230}).At({0, 110});
  // Moved to the front of the child list, the rays are drawn before the badge's other children and
  // stay behind the icon.
  ui::Rays(badge, 420, White.WithAlpha(0.5f))->SetSiblingIndex(0);
  // A group of its own, so that the beat scales the icon and leaves the badge and its rays alone.
  // It is also what the function returns, for the carousel's list of page animations.
  const auto animation = ui::Group(badge, "Animation", Vec2{230});
  ui::Icon(animation, "Icon", benefit.icon, 150);
  // Begins and ends at 1, so the loop has no jump.
  ui::Animate(animation, Clip().Scale("", {{0, 1}, {0.5f, 1.12f, Ease::Out}, {1, 1}}).Looping());

  const auto description = ui::Group(page, "Description", {InnerWidth, 220}).At({0, -120});
  ui::Text(description, "Title", benefit.title, theme::Outlined(60, theme::Gold), {InnerWidth - 40, 80})
      .At({0, 62});
  ui::Text(description, "Text", benefit.text, theme::Inked(38), {InnerWidth - 60, 120}).At({0, -44});
  return animation;
}

VipScrollViewController& AddCarousel(ui::Node card) {
  const auto view = ui::Panel(card, "Carousel", Transparent, PageSize).At(anchor::Top, {0, -410});
  // The panel is transparent, yet it has to catch the pointer so that a drag can start anywhere on
  // the page.
  view.As<Image>().catchesPointer = true;
  view->Add<ClipArea>();
  const auto content = ui::Group(view, "Content", PageSize);
  // Anchored and pivoted at the left, so that position 0 shows the first page and the rest run off
  // to the right.
  content.Frame().SetAnchor(anchor::Left).SetPivot(anchor::Left).SetAnchoredPosition({0, 0});
  auto& grid = content->Add<Grid>();
  // A line as long as the table keeps the pages in a single row.
  grid.lineLength = static_cast<int>(std::size(Benefits));
  grid.cellSize = PageSize;
  auto& scroll = view->Add<ScrollView>();
  scroll.direction = ScrollView::Direction::Horizontal;
  // Without coasting, a quick swipe does not carry the row on past the pages after the finger has
  // gone.
  scroll.coasts = false;
  scroll.content = content.Frame();

  auto& carousel = view->Add<VipScrollViewController>();
  carousel.scrollView = scroll;
  carousel.layoutGroup = grid;
  // On the white card the current page's dot is the strongest.
  carousel._normalColor = theme::Muted;
  carousel._selectedColor = theme::Ink;
  const auto dots = ui::Group(card, "Dots").At(anchor::Top, {0, -680});
  auto& row = dots->Add<Grid>();
  // Just has to exceed the number of dots, so that they stay on one line. Five dots of 34 with
  // gaps of 26 take 5 * 34 + 4 * 26 = 274.
  row.lineLength = 100;
  row.cellSize = Vec2{DotSize};
  row.spacing = Vec2{26};
  // Page, animation and dot are added in the same pass, so one index means the same page in both
  // lists. The dots take _normalColor here, which is why the colours are set before the loop.
  for (const Benefit& benefit : Benefits) {
    carousel.pageAnimations.emplace_back(AddPage(content, benefit));
    const auto dot = ui::Pressable(ui::Panel(dots, fmt::format("Dot_{}", carousel.pageButtons.size() + 1),
                                             carousel._normalColor, Vec2{DotSize}));
    dot.As<Image>().catchesPointer = true;
    carousel.pageButtons.emplace_back(dot.As<Button>());
  }
  return carousel;
}

/// A price crossed out.
ui::Node OldPrice(ui::Node parent, Vec2 box) {
  const auto price = ui::Text(parent, "Text_OldPrice", "", theme::Inked(34), box);
  // The strike is a child of the label, so it moves and disappears with the price. In a box 200
  // wide it is 160 long.
  ui::Panel(price, "Strike", theme::Stop, {box.x * 0.8f, 6}).Tilted(-8);
  return price;
}

// Places the week and month offers and stores in the pop-up the labels and buttons it works with.
// Price labels start empty. The y values count from the middle of a card that reaches 860 each
// way, so a taller row means moving those below it.
void AddPrices(ui::Node card, ShowVipSubPopUp& popUp) {
  const auto week = ui::Panel(card, "Week", theme::Well, {InnerWidth, 170}, 44).At({0, 80});
  popUp.weekSubscriptionPeriod =
      ui::Text(week, "Text_Period", &ILocalizedGame::Days, theme::Outlined(56), {250, 80})
          .At(anchor::Left, {150, 0})
          .As<Label>();
  // In the 800-wide row the period covers -375 to -125, the old price -120 to 80 and the current
  // price 130 to 380, so the three boxes do not overlap.
  popUp.weekSubscriptionOldPrice = OldPrice(week, {200, 56}).At({-20, 0}).As<Label>();
  popUp.weekSubscriptionCurrentPrice =
      ui::Text(week, "Text_Price", "", theme::Outlined(60, theme::Gold), {250, 90})
          .At(anchor::Right, {-145, 0})
          .As<Label>();

  ui::Text(card, "Text_Trial", &ILocalizedUI::FreeTrialVersion, theme::Inked(40), {InnerWidth, 56})
      .At({0, -40});
  ui::Text(card, "Text_WeekPrice", &ILocalizedUI::Week, theme::Inked(46), {InnerWidth, 60})
      .At({0, -95})
      ->Add<SubscriptionLocalizePrice>();

  popUp.subscribeWeek =
      ui::PopInAndPulse(ui::Button(card, "Button_SubscribeWeek", theme::Go, &ILocalizedUI::SubscribeNow,
                                   "crown", {InnerWidth - 60, 160}))
          .At({0, -225})
          .As<Button>();

  const auto month =
      ui::Pressable(ui::Slab(card, "Button_SubscribeMonth", theme::Neutral, {InnerWidth - 60, 110}, 40))
          .At({0, -375});
  const auto face = month.Part("Face");
  // The month's labels go on the slab's face. On its 740 width the period covers -345 to -45 and
  // the price 25 to 345.
  popUp.monthSubscriptionPeriod =
      ui::Text(face, "Text_Period", &ILocalizedGame::Days, theme::Outlined(48), {300, 70})
          .At(anchor::Left, {175, 0})
          .As<Label>();
  popUp.monthSubscriptionCurrentPrice = ui::Text(face, "Text_Price", "", theme::Outlined(52), {320, 70})
                                            .At(anchor::Right, {-185, 0})
                                            .As<Label>();
  popUp.subscribeMonth = month.As<Button>();
}

void AddTerms(ui::Node card) {
  ui::Text(card, "Text_TermsTitle", &ILocalizedUI::TermsOfSubscription, theme::Inked(34), {InnerWidth, 44})
      .At({0, -475});
  const auto terms =
      ui::Text(card, "Text_Terms", &ILocalizedUI::MainTextOfTerms, theme::Paragraph(25), {InnerWidth, 250})
          .At({0, -625});
  auto& links = terms->Add<MainTextOfTermsL10N>();
  // Both addresses are copied once, while the screen is being built, so the settings service must
  // hold them by then.
  links.privacyUrl = Use<services::Settings>().privacyUrl;
  links.termsUrl = Use<services::Settings>().termsUrl;

  const auto privacy = ui::TextButton(card, "Button_PrivacyPolicy", &ILocalizedUI::PrivacyPolicy)
                           .Sized({420, 70})
                           .At(anchor::Bottom, {-212, 70});
  // Both buttons call the one component on the terms text, so the addresses are kept in a single
  // place.
  privacy.As<Button>().clicked.Bind(links, &MainTextOfTermsL10N::ShowPrivacyPolicy);
  const auto termsOfService = ui::TextButton(card, "Button_TermsOfService", &ILocalizedUI::Terms)
                                  .Sized({420, 70})
                                  .At(anchor::Bottom, {212, 70});
  ui::ShareTextSize({privacy, termsOfService});
  termsOfService.As<Button>().clicked.Bind(links, &MainTextOfTermsL10N::ShowTermsOfService);
}

VipReward& AddVipReward(ui::Node popUp) {
  const auto reward = ui::Group(popUp, "VipReward").Filling().Off();
  const auto dim = ui::Dimming(reward);
  const auto card = ui::Card(reward, &ILocalizedUI::YourReward, 900, theme::Gold).At({0, -40});
  ui::Rays(card, 700).At({0, 120});
  ui::Icon(card, "Crown", "crown", 160).At({0, 310});
  ui::Icon(card, "Diamond", "diamond", 260).At({0, 110});
  // Written from the same constant that is set as the reward below, so the amount shown and the
  // amount given cannot drift apart.
  ui::Text(card, "Text_Reward", TextExtensions::AddSpaceDelimiter(SubscriberDiamonds), theme::Outlined(96),
           {700, 120})
      .At({0, -110});
  const auto claim =
      ui::Pulse(ui::Button(card, "Button_Claim", theme::Go, &ILocalizedUI::Claim)).At({0, -300});
  // The diamond icon is at 110 on a card that sits at -40, and this entry hangs on the panel
  // instead, so 110 - 40 = 70 puts it on the icon. Move either one and this number has to follow.
  ui::Group(reward, VipReward::EntryForDiamond).At({0, 70});
  // Added after the card so that the flying diamonds are drawn over it.
  ui::DiamondFlight(reward, "Flight");
  ui::Preset(reward, "MainPreset").Main().Show({dim, card});

  auto& logic = reward->Add<VipReward>();
  logic.button = claim.As<Button>();
  logic.reward = SubscriberDiamonds;
  reward->Add<HidePopUp>();
  return logic;
}

StateMachine ComingAndGoing() {
  constexpr float LeaveTime = 0.25f;
  // The panel fades in when it starts. On Hide it turns transparent while the card shrinks to
  // 0.85, and the call comes at the very end; made any sooner, it would cut the fade short. The
  // alpha and the call address the animated object itself, so CanvasGroup and HidePopUp must both
  // be on the panel.
  return StateMachine(ui::FadeInClip())
      .On(ShowVipSubPopUp::Hide, Clip()
                                     .Value("", &CanvasGroup::alpha, {{0, 1}, {LeaveTime, 0, Ease::Out}})
                                     .Scale("Card", {{0, 1}, {LeaveTime, 0.85f, Ease::In}})
                                     .Call(LeaveTime, "", &HidePopUp::Hide));
}

}  // namespace

ShowVipSubPopUp& AddVipSubscriptionScreen(const Screens& screens) {
  // The manager does not list it: it stays on, and opens and closes its own panel.
  const auto popUp =
      ui::KeepsFullHeight(ui::Group(screens.root, QuillmarScreensName::VipSubscription).Filling());
  popUp->Add<RewardForVipSubscribeMono>();
  // Created before the panel, because the helpers below write straight into its fields.
  auto& logic = popUp->Add<ShowVipSubPopUp>();

  // The panel closes with HidePopUp, which fades the dimming round it.
  const auto dim = ui::Dimming(popUp).Off();
  // The panel is a child of the dimming, so both must be on for the offer to be seen.
  const auto panel = ui::Group(dim, "FirstOption").Filling().Off();
  panel->Add<CanvasGroup>();
  const auto card = ui::Card(panel, &ILocalizedUI::VipStore, CardHeight, theme::Gold);
  logic.scrollViewController = AddCarousel(card);
  AddPrices(card, logic);
  AddTerms(card);
  // The card is nearly as tall as the screen: beside the ribbon the button would sit on the diamond counter.
  logic.closeButton = ui::CloseButton(card).At(anchor::TopRight, {-80, -140}).As<Button>();
  ui::Preset(panel, "MainPreset").Main().Show({card});
  panel->Add<HidePopUp>();
  logic.animator = ui::Animate(panel, ComingAndGoing()).As<Animator>();
  logic.firstOption = panel;

  logic.vipReward = AddVipReward(popUp);
  return logic;
}

ui::Node VipSubscriptionButton(ui::Node screen) {
  const auto button =
      ui::IconButton(screen, "Button_VipSubscription", theme::Gold, "crown")
          .At(anchor::TopRight, {-theme::Margin - theme::IconButtonSize.x / 2, -theme::TopBar - 150});
  // Qualified because inside this function's namespace the bare name is the function, not the
  // component.
  button->Add<dorvane::VipSubscriptionButton>();
  // Stores the button in the start screen, so StartScreen must have been added to the node before
  // this runs.
  screen->Require<StartScreen>().vipButton = button.As<Button>();
  return button;
}

}  // namespace dorvane::content
