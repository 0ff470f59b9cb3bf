/*
 * Builds the hero's skin shop: a stand with the hero before a two-coloured backdrop, four tabs, a
 * sheet of scrolling shelves and a footer of buttons. AddSkinShop puts the store component on the
 * screen and gives it templates of shelves and cells, which lie switched off under the shop. The
 * tab bar's components receive the backdrop, the scroll bar and the footer's hint. The order of
 * building matters twice: later nodes lie over earlier ones, and the scroll bar is made from the
 * track that AddShelves leaves under the shop.
 */
#include "content/models/hero_skin.h"
#include "content/shops/shop_parts.h"
#include "content/shops/shops.h"
#include "content/sounds/shop_sounds.h"
#include "content/wardrobe/wardrobe.h"
#include "game/rewards/reward_button.h"
#include "game/shop/cost_ladders.h"
#include "game/shop/look/custom_character_preview.h"
#include "game/shop/skins/character_preview.h"
#include "game/shop/skins/exclusive_products.h"
#include "game/shop/skins/product_cell.h"
#include "game/shop/skins/shelf_effects.h"
#include "game/shop/skins/store_data.h"
#include "game/shop/skins/switch_shelf_type.h"
#include "game/shop/skins/unlock_random_product.h"
#include "game/shop/skins/unlock_reward_product.h"

namespace dorvane::content {
namespace {

using Cell = ProductModelMonoBehaviour;

// Heights above the bottom of the screen.
constexpr float FooterY = theme::BannerHeight + 115, ShelfY = 700, TabsY = 1085, StandY = 1270;
// Two rows of 290 and the 16 between them take 596, which leaves 20 of the 616 as a margin.
constexpr float ShelfHeight = 2 * CellSize + 36;
// The height comes to 596, exactly two ordinary rows with their gap, so both kinds of shelf fill
// the view alike.
constexpr Vec2 ExclusiveCellSize{370, ShelfHeight - 20};
constexpr float FooterHeight = 190;

constexpr int AdvertsForASkin = 3;
constexpr float SecondsBetweenRounds = 5 * 60;

/// On an exclusive cell: shows the skin that is still to be won.
class LockedSkinPreview : public Component {
  // Left until the start because a template has no product yet. By then the cell above must have
  // been given its own.
  void OnStart() override {
    const Product& skin = Owner().GetInParents<Cell>()->ProductScriptableObject();
    PlaceProductModel(skin, Owner(), 250);
  }
};

// A cell rests at scale 0, so it is not seen until a trigger reaches it. An unlock swells the cell
// until 0.85 s, shrinks it to 0.85 at 1 s and lets it spring back by 1.3 s. The update is sent at
// 1 s, when the cell is at its smallest, and ShowParticlesEvent comes just before it.
StateMachine CellMotion() {
  const Clip unlock = Clip()
                          .Scale("", {{0, 1}, {0.85f, 1.12f}, {1, 0.85f, Ease::In}, {1.3f, 1, Ease::OutBack}})
                          .Call(0, "", &Cell::ShowFinalParticlesEvent)
                          .Call(0.95f, "", &Cell::ShowParticlesEvent)
                          .Call(1, "", &Cell::SendUpdateEvent);
  // Popping in is only for a cell that is still unseen: it must not cut an unlock short.
  return StateMachine(Clip().Scale("", {{0, 0}}))
      .On(Cell::UnlockedTrigger, unlock)
      .State("Shown", Clip().Scale("", {{0, 0}, {0.25f, 1, Ease::OutBack}}))
      .Go(StateMachine::First, "Shown", {.trigger = ContentViewMonoBehaviour::OpenShopTrigger});
}

/// Where a cell's model goes, so that it turns about its own middle.
ui::Node ModelPoint(ui::Node parent, float y, float scale) {
  const ui::Node plate = ui::Turntable(parent, "Turntable").At({0, y})->SetLocalScale(scale);
  return ui::Group(plate.Part("Plate"), "ModelPoint")->SetLocalPosition({0, 0, Cell::ModelDepth});
}

// What both kinds of cell have in common. The picture starts with the locked sprite, and the cell
// keeps the owned and chosen ones to change to. The caller still has to set pointSpawn.
Cell& AddCell(ui::Node templates, std::string name, const std::string& locked, const std::string& owned) {
  const auto node = ui::Pressable(Picture(templates, std::move(name), CellSprite(locked), Vec2{CellSize}));
  auto& cell = ui::Animate(node, CellMotion())->Add<Cell>();
  node.As<Button>().clicked.Bind(cell, &Cell::OnClick);
  cell.productActiveSprite = CellSprite(owned);
  cell.productSelectedSprite = CellSprite("cell_chosen");
  cell.beginParticles = Glints(node, "BeginParticles", theme::Diamond, 150).Owner();
  cell.finalParticles = Glints(node, "FinalParticles", theme::Gold, 260).Owner();
  return cell;
}

Object& OrdinaryCell(ui::Node templates) {
  Cell& cell = AddCell(templates, "Product", "cell_locked", "cell_owned");
  cell.pointSpawn = ModelPoint(cell.Owner(), 6, 1.05f);
  return cell.Owner();
}

ui::Node ExclusiveRewardButton(ui::Node cell) {
  // "0/0" only fills the text until the reward component writes its own count.
  const auto button =
      ui::RewardButton(cell, ExclusiveProductModel::RewardButtonName, "0/0", theme::Go, {300, 116});
  auto& reward = button->Add<ExclusiveProductRewardButton>();
  reward._getRewardProductExclusivePrefs = "ExclusiveRewardCount";
  reward.maxRewardCount = AdvertsForASkin;
  // Called once the button and its text exist, since it looks the text up.
  reward.FindCountText();
  button.As<Button>().clicked.Bind(reward, &ExclusiveProductRewardButton::ShowRewardVideo);
  // Its marker agrees with the row's checker, which asks the same question every second.
  button->Add<CheckerNetwork>().adsOffImage = button.Part("LoadingADSPrefab");
  return button;
}

Object& ExclusiveCell(ui::Node templates) {
  Cell& cell = AddCell(templates, "ExclusiveProduct", "cell_exclusive", "cell_owned");
  // Replaces the square size that AddCell gave. The sprite is sliced, so its corners survive the
  // new shape.
  const ui::Node node = ui::Node(cell.Owner()).Sized(ExclusiveCellSize);
  cell.exclusiveProduct = true;
  cell.pointSpawn = ModelPoint(node, -30, 1.5f);
  ui::Text(node, ExclusiveProductModel::NameTextName, "", theme::Outlined(46), {320, 70})
      .At(anchor::Top, {0, -62});
  // Has to follow the text above, which it finds by name.
  node->Add<ExclusiveProductModel>().FindProductName();

  // A second turntable beside the one of the model point: this one shows the skin while it is
  // still to be won, and pointSpawn is where the cell's own model goes.
  const ui::Node locked =
      ui::Turntable(node, ExclusiveProductModel::LockedInfoName).At({0, 30})->SetLocalScale(1.3f);
  locked.Part("Plate")->Add<LockedSkinPreview>();
  ExclusiveRewardButton(node).At(anchor::Bottom, {0, 92});
  return node;
}

void AddShelves(ui::Node shop, StoreDataMonoBehaviour& store) {
  const auto view = SidewaysView(shop, SkinShop::ScrollPanelName, ShelfHeight, ShelfY);
  store.scrollView = view->Add<ScrollData>().Owner();

  // Everything under this node is a pattern for the store and is kept off, so the patterns
  // themselves never appear.
  const auto templates = ui::Group(shop, "Templates").Off();
  store.contentPanel = Columns(templates, "Shelf", 2, Vec2{CellSize});
  store.exclusiveContentPanel = Columns(templates, "ExclusiveShelf", 1, ExclusiveCellSize);
  for (const auto& shelf : {store.contentPanel, store.exclusiveContentPanel}) {
    shelf->Add<ContentViewMonoBehaviour>();
    // A shelf that gets wider with its cells then grows to the right from a fixed left edge.
    shelf->Require<UiRect>().SetPivot(anchor::Left);
  }
  // Filled with one title for each exclusive skin, in the order of ExclusiveSkins().
  auto& names = store.exclusiveContentPanel->Add<ContentExclusiveViewMonoBehaviour>().exclusiveProductNames;
  for (const ExclusiveSkin& skin : ExclusiveSkins()) names.emplace_back(Localized(skin.title));
  store.productPreview = OrdinaryCell(templates);
  store.exclusiveProductPreview = ExclusiveCell(templates);

  // The skins' reward buttons stay grey and still while no advert can be shown.
  auto& checker = store.exclusiveContentPanel->Add<RewardCheckerParent>();
  checker.parent = store.exclusiveContentPanel;
  // Read from the finished template, so it stays right when AddCell or ExclusiveCell gains
  // children. A child put in front of the button after this line would make the index point at
  // something else.
  checker.buttonIndex =
      store.exclusiveProductPreview->Child(ExclusiveProductModel::RewardButtonName).SiblingIndex();
  checker.textsNames = {RewardButtonFactory::TextName};
}

CharacterShopScrollBar& ScrollBar(ui::Node track) {
  auto& bar = track->Add<CharacterShopScrollBar>();
  bar.background = track.As<Image>();
  bar.handle = track.Part("Handle").As<Image>();
  // The simple colours are read from the track as SidewaysView made it, so a change of colour
  // there carries over to here.
  bar.simpleBackgroundColor = bar.background->color;
  bar.simpleHandle = bar.handle->color;
  bar.vipBackgroundColor = theme::Gold.Lighter(0.6f);
  bar.vipHandleColor = theme::Shop;
  return bar;
}

/// Gold behind, and a blue that fades in over it.
ui::Node Backdrop(ui::Node shop) {
  ui::Dim(shop, Rgb(0xffb340));
  const auto blue = ui::Dim(shop, ShopSky);
  blue->Add<CanvasGroup>();
  // A clip with a single key holds one value, so each state is a constant alpha and the 0.3 s fade
  // between the states does the blending.
  const auto alpha = [](float value) { return Clip().Value("", &CanvasGroup::alpha, {{0, value}}); };
  constexpr const char* IsBlue = ChangeBackgroundStyle::BlueParameter;
  ui::Animate(blue, StateMachine(alpha(1))
                        .State("Gold", alpha(0))
                        .Go(StateMachine::First, "Gold", {.parameter = IsBlue, .equals = 0, .fade = 0.3f})
                        .Go("Gold", StateMachine::First, {.parameter = IsBlue, .fade = 0.3f}));
  // Added after both colours, so the rays show over gold and blue alike.
  ui::Rays(shop, 1300, White).At(anchor::Bottom, {0, StandY + 200});
  return blue;
}

void AddCharacterView(ui::Node shop) {
  const auto view =
      ui::Group(shop, SkinShop::CharacterViewName, {900, 560}).At(anchor::Bottom, {0, StandY + 200});
  // Nothing is drawn, but the whole area of 900 by 560 takes the drag that turns the hero.
  auto& catcher = view->Add<Image>();
  catcher.color = Transparent;
  catcher.catchesPointer = true;
  view->Add<CharacterShopRotate>().speedRotate = 7;

  // The stand hangs under a node that sways by itself, so the sway does not depend on which model
  // stands there or on its bounce.
  const auto sway =
      ui::Animate(ui::Group(view, "Sway").At({0, -200}), Clip().Sway("", {0, 16, 0}, 5).Looping());
  auto& preview = view->Add<StoreCharacterPreView>();
  preview.pointSpawn = ui::Group(sway, "Stand");
  preview.characterModelTag = PlayerSkinTag;
  preview.characterRotation = Euler(0, -12, 0);
  preview.characterScale = Vec3{700};
  // Up by 70 in 0.16 s, then down again with a bounce by 0.6 s, ending at the height where it
  // began.
  preview.characterBounceMotion = StateMachine().OnThenBack(
      StoreCharacterPreView::CharacterBounceTrigger,
      Clip().Move("", {{0, Vec3{0}}, {0.16f, {0, 70, 0}, Ease::Out}, {0.6f, Vec3{0}, Ease::OutBounce}}));
}

ui::Node TabBar(ui::Node shop) {
  constexpr float Pitch = 248;
  const auto bar = ui::Group(shop, "Tabs").At(anchor::Bottom, {0, TabsY});
  for (const std::string icon : {"hat", "face", "shirt", "crown"}) {
    const int index = bar->ChildCount();
    // The tab's index is the number of its shelf, so the icons above must keep the order of the
    // shelves.
    const Sprite plate =
        LoadSprite(index == SkinShop::ExclusiveShelf ? "shop/tab_exclusive.svg" : "shop/tab.svg", 2);
    const auto tab = ui::Pressable(Picture(bar, fmt::format("Tab{}", index), plate.Sliced(52), {226, 120}));
    // Taking 1.5 off the index centres four tabs, at -372, -124, 124 and 372. With plates 226 wide
    // this leaves gaps of 22. A fifth tab would need another offset.
    tab.At({Pitch * (static_cast<float>(index) - 1.5f), 0});
    ui::Panel(tab, "Marker", theme::Gold, {150, 16}).At(anchor::Bottom, {0, 2});
    ui::Icon(tab, "Icon", icon, 84).At({0, 8});
  }
  return bar;
}

ui::Node UnlockForDiamonds(ui::Node footer) {
  const auto button =
      ui::Pressable(ui::Slab(footer, SkinShop::UnlockRandomButtonName, theme::Shop, {400, FooterHeight}));
  const auto face = button.Part("Face");
  ui::Text(face, "Text", &ILocalizedUI::UnlockRandom, theme::Outlined(36), {360, 70}).At({0, 44});
  Price(face, SkinShop::PriceName, -32);

  auto& unlock = button->Add<UnlockRandomProduct>();
  // The veil covers the whole button and comes after the face, so one colour dims the slab, the
  // words and the price together. It is transparent while the button is active.
  unlock.tintedImage = ui::Panel(button, "Veil", Transparent, {}, theme::ButtonRadius).Filling().As<Image>();
  unlock.activeColorButton = Transparent;
  unlock.inactiveColorButton = theme::Well.WithAlpha(0.62f);
  button.As<Button>().clicked.Bind(unlock, &UnlockRandomProduct::UnlockRandom);
  return button;
}

ui::Node UnlockForAdvert(ui::Node footer) {
  const auto button =
      ui::Pressable(ui::Slab(footer, SkinShop::GetMoreButtonName, theme::Go, {290, FooterHeight}));
  const auto face = button.Part("Face");
  const auto icon = ui::Icon(face, "RewardIcon", "video", 72).At({0, 44});
  // A child of the video icon and off at first.
  ui::Spin(ui::Icon(icon, "LoadingADSPrefab", "spinner", 64), 1).Off();

  auto& unlock = button->Add<UnlockRewardProductMonoBehaviour>();
  // Makes the two labels on one and the same spot, since the button shows either its offer or the
  // time left.
  const auto label = [&](const char* name, const ui::Caption& caption, float size) -> Label& {
    return ui::Text(face, name, caption, theme::Outlined(size), {256, 92}).At({0, -36}).As<Label>();
  };
  unlock.activeButtonText =
      label(UnlockRewardProductMonoBehaviour::TextName, &ILocalizedUI::UnlockRandom, 34);
  // Starts with the full wait of 300 seconds, the same constant as secondsToWait, so the text and
  // the timer begin alike.
  unlock.timerButtonText = label("TimerText", CountdownText(SecondsBetweenRounds), 48);
  unlock.secondsToWait = SecondsBetweenRounds;
  button.As<Button>().clicked.Bind(unlock, &UnlockRewardProductMonoBehaviour::RewardButtonClick);
  return button;
}

/// Returns the hint that takes the unlock buttons' place on the exclusive shelf.
ui::Node AddFooter(ui::Node shop) {
  const auto footer = ui::Group(shop, "Footer").At(anchor::Bottom, {0, FooterY});
  const auto more =
      ui::Slab(footer, "GetMoreDiamondsButton", theme::Special, {290, FooterHeight}).At({-365, 0});
  more->Add<GetMoreDiamondsController>()._costs = DiamondsForAdverts;
  DressDiamondsButton(more, more->Add<GetMoreDiamondsMonoBehaviour>());

  const auto forDiamonds = UnlockForDiamonds(footer);
  // The middle button reaches 200 to each side and this one is 290 wide, so its centre at 365
  // leaves a gap of 20. The diamonds button mirrors it at -365.
  const auto forAdvert = UnlockForAdvert(footer).At({365, 0});
  // Both buttons carry the same words, in boxes 360 and 256 wide, so their text sizes are tied
  // together to look alike in any language.
  ui::ShareTextSize({forDiamonds, forAdvert.Part(UnlockRewardProductMonoBehaviour::TextName)});
  auto& unlock = forDiamonds.As<UnlockRandomProduct>();
  // The diamonds button knows its neighbour, and the footer's component gets the same pair of
  // buttons to handle together.
  unlock.unlockButtonForReward = forAdvert;
  auto& buttons = footer->Add<UnlockButtonsMonoBehaviour>();
  buttons.unlockButtonForDiamonds = unlock.Owner();
  buttons.unlockButtonForReward = unlock.unlockButtonForReward;
  // Spans from -170 to 490, roughly the room of the two unlock buttons, and stays clear of the
  // diamonds button, which ends at -220.
  return ui::Text(footer, "ExclusiveHint", &ILocalizedGame::WatchToUnlock, theme::Inked(54), {660, 170})
      .At({160, 0});
}

void AddSounds(ui::Node shop) {
  const auto node = ui::Group(shop, SkinShop::SoundsName);
  // The player that sounds the clips is on the same node as the component that chooses them.
  node->Add<AudioPlayer>();
  auto& player = node->Add<ShopSoundsMonoBehaviour>();
  player.buyItemClip = sounds::ProductUnlocked;
  player.switchCategoriesClip = sounds::ShelfTurned;
  player.switchDefaultItemClip = sounds::PutOn;
  player.switchExclusiveItemClip = sounds::ExclusivePutOn;
}

/// The start screen stays on behind the shop, so its little hero must be told to change.
void RedressProgressFigure(StoreDataMonoBehaviour&) {
  // Does nothing when the scene has no such figure. The store is not used; it is a parameter
  // because the click hands over the object it was bound to.
  if (const auto figure = FindComponent<CustomCharacterPreView>()) {
    figure->InstantiateCharacterOnScene();
    figure->SetModel();
  }
}

}  // namespace

void AddSkinShop(const Screens& screens) {
  const auto screen = ui::Screen(screens.root, QuillmarScreensName::CharacterShop);
  // Belongs to the screen and not to the shop node below, which is what the preset shows.
  auto& store = screen->Add<StoreDataMonoBehaviour>();
  // One child holds it all, so that the parts which find each other by name come on together.
  const auto shop = ui::FadeIn(ui::Group(screen, "Shop").Filling());

  const auto blue = Backdrop(shop);
  // Has no sprite of its own: the tab bar's style is given a blue and a gold one for it. It comes
  // before the character view, so the hero stands in front of it.
  const auto stand = Picture(shop, "StandPlate", {}, {440, 130}).At(anchor::Bottom, {0, StandY - 18});
  AddCharacterView(shop);
  // The sheet is as high as the tabs' centre line, so the tabs sit astride its upper edge, 60
  // above and 60 below.
  BottomSheet(shop, TabsY);
  AddShelves(shop, store);
  AddSounds(shop);

  const auto tabs = TabBar(shop);
  auto& style = tabs->Add<ChangeBackgroundStyle>();
  style.blueBackgroundGameObject = blue;
  style.shadowGameObject = stand;
  style.blueShadow = LoadSprite("shop/stand_blue.svg", 4);
  style.goldShadow = LoadSprite("shop/stand_gold.svg", 4);
  auto& switcher = tabs->Add<SwitchShelfType>();
  switcher.activeButtonColor = White;
  switcher.inactiveButtonColor = Rgb(0xa4aed0);
  // "Track" was made by AddShelves, which therefore has to run before this.
  switcher.scrollBar = ScrollBar(shop->Child("Track"));
  switcher.exclusiveTextHint = AddFooter(shop);

  store.closeButton = ui::CornerButton(shop, "Button_Back", "back").As<Button>();
  store.closeButton->clicked.Bind(screens.root.As<QuillmarScreensManager>(),
                                  &QuillmarScreensManager::HideShopScreen);
  // A second handler on the same click that hides the shop, so the figure behind is changed as the
  // player goes back to it.
  store.closeButton->clicked.Bind(store, RedressProgressFigure);
  // Comes last in the shop so that it lies over everything else, the back button included.
  ui::Dim(shop, Transparent)->SetName(SkinShop::BlockingPanelName);
  ui::Preset(screen, "MainPreset").Main().Show({shop});
}

}  // namespace dorvane::content
