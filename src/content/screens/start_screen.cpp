/*
 * Builds the start screen: level title, sprint bar, hold hint, corner buttons and a row of tiles
 * along the bottom. Pieces are made first and then wired to the components on the screen node,
 * which find them through handles or by name. The preset shows the fixed pieces, while the No-Ads
 * tile is left out of it and handed to StartScreenHolderMono. TileRow reads which tiles are on and
 * spaces them anew each frame, so nothing has to tell it when a tile comes or goes.
 */
#include "game/screens/start_screen.h"

#include "content/models/hero_skin.h"
#include "content/screens/screens_canvas.h"
#include "engine/ui/canvas.h"
#include "game/offers/no_ads_button.h"
#include "game/offers/no_ads_button_controller.h"
#include "game/purchases/localized_price.h"
#include "game/screens/number_texts.h"
#include "game/screens/worlds_progress_bar.h"
#include "game/shop/look/custom_character_preview.h"
#include "game/shop/storage/storage_button.h"
#include "game/startup/screens_holder.h"

namespace dorvane::content {
namespace {

constexpr float TileRowY = theme::BannerHeight + 130;
constexpr float TilePitch = 248;
constexpr Vec2 MarkSize{70, 38};

/// The No-Ads tile wears its mark from this level on.
constexpr int NoAdsMarkLevel = 10;
/// The blade storage's tile comes on the level before this one.
constexpr int BladeStorageLevel = 3;

/// Keeps the tiles that are on side by side, in the middle.
class TileRow : public Component {
 public:
  std::vector<Handle<UiRect>> tiles;

 private:
  // It sets the whole anchored position each frame, so a clip that moved a tile that way would be
  // overwritten; the No-Ads tile's leaving clip uses scale instead.
  void OnLateFrame() override {
    const auto isOn = [](const Handle<UiRect>& tile) { return tile && tile->Owner().IsActiveSelf(); };
    // The first tile's centre: with four tiles on it is -248 * 3 / 2 = -372, followed by -124, 124
    // and 372; with three it is -248, 0 and 248. With none on, the loop below places nothing and
    // the value goes unused.
    float x = -TilePitch * static_cast<float>(std::ranges::count_if(tiles, isOn) - 1) / 2;
    for (const Handle<UiRect>& tile : tiles) {
      // The exchange hands over the present x and moves it on by one pitch, so a tile that is off
      // takes no place.
      if (isOn(tile)) tile->SetAnchoredPosition({std::exchange(x, x + TilePitch), TileRowY});
    }
  }
};

/// One level on the sprint bar, with an icon over it when there is something special about the level.
ui::Node SprintMark(ui::Node bar, std::string name, const std::string& icon = "") {
  // The three panels lie on one another under the names that WorldsProgressBar defines. The
  // feature panel is at the bottom and on; the passed and current ones start off, as does the mark
  // itself.
  const auto mark = ui::Group(bar, std::move(name), MarkSize).Off();
  ui::OutlinedPanel(mark, WorldsProgressBar::FeatureLevelSprite, White, MarkSize);
  ui::OutlinedPanel(mark, WorldsProgressBar::LevelPassedSprite, theme::Go, MarkSize).Off();
  ui::OutlinedPanel(mark, WorldsProgressBar::CurrentLevelSprite, theme::Gold, MarkSize).Off();
  if (!icon.empty()) ui::Icon(mark, "Icon", icon, 52).At({0, -52});
  return mark;
}

// Returns the picture inside the frame, not the frame, so the bar's image fields point at what can
// be swapped while the paper border stays. The flag is what it starts with.
Image& SprintPicture(ui::Node bar, std::string name) {
  const auto frame = ui::OutlinedPanel(bar, std::move(name), theme::Paper, Vec2{104});
  return ui::Icon(frame, "Picture", "flag", 66).As<Image>();
}

ui::Node SprintBar(ui::Node screen) {
  const auto node = ui::Group(screen, "WorldsProgressBar", {560, MarkSize.y});
  node->Add<CanvasGroup>();
  auto& bar = node->Add<WorldsProgressBar>();
  bar._levelGap = 66;
  bar._imagesGap = {100, 0};
  bar._firstImage = SprintPicture(node, "FirstImage");
  bar._targetImage = SprintPicture(node, "TargetImage");
  bar._mainSlider = SprintMark(node, "MainSlider");
  bar._shopSlider = SprintMark(node, "ShopSlider", "bag");
  bar._finishSlider = SprintMark(node, "FinishSlider", "diamond");

  auto& figure = node->Add<CustomCharacterPreView>();
  figure.characterModelTag = PlayerSkinTag;
  // The bar's upper edge is at 38 / 2 = 19, so the figure's origin at 15 lies 4 below it and the
  // figure overlaps the bar a little.
  figure.position = {0, MarkSize.y / 2 - 4, 0};
  figure.characterRotation = {-8, -22, 0};
  figure.characterScale = Vec3{125};
  bar.customCharacterPreView = figure;
  return node;
}

/// The No-Ads tile, in the variants that the remote option chooses between: its words, or its price. Each
/// wears a mark from a level on.
ui::Node NoAdsTile(ui::Node screen) {
  const auto tile =
      ui::Pressable(ui::Slab(screen, StartScreenUIElements::NoAdsButton, theme::Stop, theme::TileSize, 48));
  // The variants go on the slab's face, so the tile stays one pressable button whichever of them
  // is on.
  const ui::Node face = tile.Part("Face");
  auto& changer = tile->Add<NoAdsButtonChanger>();
  // Makes one variant, leaves it off and appends it to the changer's options, so the order of the
  // calls below is the order of the list: words first, then price. The label is returned so that
  // the caller can add to it, as the price variant does.
  const auto variant = [&](std::string name, const ui::Caption& caption) {
    const auto node = ui::Group(face, std::move(name)).Filling();
    // Laid out as the other tiles, so that its words can share their size.
    ui::Icon(node, "Icon", "no_ads", 92).At({0, 40});
    const auto text =
        ui::Text(node, "Text", caption, theme::Outlined(theme::SmallText), {theme::TileSize.x - 22, 80})
            .At(anchor::Bottom, {0, 50});
    auto& button = node->Add<NoAdsButton>();
    button.levelWhichWhoButton = NoAdsMarkLevel;
    const auto mark =
        ui::OutlinedPanel(node, "Mark", theme::Gold, {58, 58}, 29).At(anchor::TopRight, {-4, -4});
    ui::Text(mark, "Text", "!", theme::Outlined(40), {40, 48});
    // The mark starts off and goes to its NoAdsButton as a handle, next to the level it belongs
    // to.
    button.notification = ui::Pulse(mark).Off();
    changer.buttonOptions.emplace_back(node.Off());
    return text;
  };
  variant("Variant_Words", &ILocalizedUI::RemoveAds);
  variant("Variant_Price", "")->Add<LocalizedPrice>();
  return tile;
}

ui::Node Hint(ui::Node screen) {
  const auto hint = ui::Group(screen, "Hint");
  ui::Text(hint, "Text", &ILocalizedGame::HoldToGrowReleaseToFall, theme::Outlined(theme::BodyText),
           {760, 150});
  // A finger that presses, holds and lets go.
  const Clip hold = Clip()
                        .Scale("", {{0, 1}, {0.2f, 0.78f}, {1.1f, 0.78f}, {1.3f, 1, Ease::OutBack}})
                        .Lasting(1.9f)
                        .Looping();
  // The hand shrinks to 0.78 in 0.2 s, stays pressed until 1.1 s and springs back by 1.3 s.
  // Lasting 1.9 s, the clip leaves it open for 0.6 s before the next press.
  ui::Animate(ui::Icon(hint, "Hand", "hand", 140).At({250, 170}).Tilted(18), hold);
  return hint;
}

}  // namespace

void AddStartScreen(const Screens& screens) {
  using namespace StartScreenUIElements;
  const auto screen = ui::Screen(screens.root, QuillmarScreensName::Start);
  // Has to come before VipSubscriptionButton below, which requires a StartScreen on this node and
  // stores its button there.
  screen->Add<StartScreen>();

  const auto settings = ui::CornerButton(screen, SettingsButton, "gear");
  const auto vip = VipSubscriptionButton(screen);
  const auto title = ui::Text(screen, "Text_Level", &ILocalizedUI::Level, theme::Outlined(92), {900, 120})
                         .At(anchor::Top, {0, -250});
  title->Add<LevelNumber>();
  const auto sprint = SprintBar(screen).At(anchor::Top, {0, -415});
  const auto hint = Hint(screen).At(anchor::Bottom, {0, TileRowY + 220});

  // The order here is the order on screen from left to right, with the No-Ads tile appended last.
  // The text sharing below also picks these three by index.
  const std::vector tiles{
      ui::TileButton(screen, ShopButton, theme::Shop, &ILocalizedUI::Shop, "shop"),
      ui::TileButton(screen, BladeStorageButton, theme::Neutral, &ILocalizedGame::Blades, "blade"),
      AsMissionsButton(ui::TileButton(screen, DailyMissionsButton, theme::Special,
                                      &ILocalizedUI::DailyMissions, "missions")),
  };
  // Its controller shows it while No-Ads is not owned, and takes it away once it has been bought here.
  const auto noAds = NoAdsTile(screen);
  noAds->Add<CanvasGroup>();
  // It swells to 1.15, shrinks to nothing by 0.4 s and only then switches itself off. Until that
  // moment TileRow still counts it, so the other tiles close the gap after it has vanished, not
  // while it shrinks.
  ui::Animate(noAds, StateMachine(ui::PopInClip())
                         .On(NoAdsButtonControllerImpl::HideAnimation,
                             Clip()
                                 .Scale("", {{0, 1}, {0.12f, 1.15f}, {0.4f, 0, Ease::In}})
                                 .Call(0.4f, "", [](Object& tile) { tile.SetActive(false); })));
  noAds.Off();
  screen->Add<StartScreenHolderMono>().noAdsButton = noAds.As<Button>();
  auto& row = screen->Add<TileRow>();
  for (const ui::Node& tile : tiles) row.tiles.emplace_back(tile.At(anchor::Bottom, {0, TileRowY}).Frame());
  row.tiles.emplace_back(noAds.At(anchor::Bottom, {0, TileRowY}).Frame());
  // Both No-Ads variants take part, since either may be the one shown. The names must match those
  // given in NoAdsTile.
  ui::ShareTextSize({tiles[0], tiles[1], tiles[2], noAds.Part("Variant_Words").Part("Text"),
                     noAds.Part("Variant_Price").Part("Text")});
  screen->Child(BladeStorageButton).Add<ShopStorageButtonSettings>().targetLevel = BladeStorageLevel;

  // The shared level text is hidden because this screen has a level title of its own.
  ui::Preset(screen, "MainPreset")
      .Main()
      .Hide({screens.levelText})
      .Show({settings, vip, title, sprint, hint})
      .Show(tiles);
}

}  // namespace dorvane::content
