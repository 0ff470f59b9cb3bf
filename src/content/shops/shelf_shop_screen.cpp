/*
 * Builds a card of paged shelves over a product catalogue and returns its screen. AddShelfShop
 * puts together the titles, dots, pager and buttons, and makes two switched-off templates, a shelf
 * and an item. ShopFactory is given both and builds the shop as the last step, when the titles and
 * the template's fields are already set. During a drag, PagerGrip on the window tells the
 * ShopScrolling on its content when the finger starts and stops.
 */
#include "content/shops/shop_parts.h"
#include "content/shops/shops.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "game/screens/screen_tools.h"
#include "game/shop/cost_ladders.h"
#include "game/shop/products_container.h"
#include "game/shop/shelves/shelf.h"
#include "game/shop/shelves/shop_factory.h"
#include "game/shop/shelves/shop_scrolling.h"

namespace dorvane::content {
namespace {

// The page is as wide as the factory's shelf, so the window, the content and the first shelf's
// place all follow that one width.
constexpr float PageSize = ShopFactory::WidthOfOneShelf, ItemSize = 250, ModelSize = 185;

/// Beside the scroll view: tells the pager of the finger.
class PagerGrip : public Component, public DragHandler {
  // The grip is on the window and the pager on its "Content" child, so the search goes downwards.
  void OnBeginDrag(const PointerEvent&) override { Owner().GetInChildren<ShopScrolling>()->Scroll(true); }
  // The pager needs only the beginning and the end of a drag.
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent&) override { Owner().GetInChildren<ShopScrolling>()->Scroll(false); }
};

// The children are named by ProductInit's own constants, so that this builder and the component
// agree on them.
ui::Node ItemTemplate(ui::Node card) {
  const auto item =
      ui::Pressable(Picture(card, ProductInit::ShopProductName, CellSprite("cell_owned"), Vec2{ItemSize}))
          .Off();
  item->Add<ProductInit>().outline = Picture(item, "Outline", CellSprite("cell_chosen"), {}).Filling().Off();
  const auto locked = ui::Panel(item, ProductInit::LockedImageName, theme::Muted, Vec2{ItemSize}, 50);
  ui::Icon(locked, "Lock", "lock", 110);

  // Gold fades back to the panel's own muted colour in 0.25 s, just as long as the bump, so the
  // item ends as it began.
  const Clip flash = ui::BumpClip(1.1f, 0.25f)
                         .Value(ProductInit::LockedImageName, &Image::color,
                                {{0, theme::Gold}, {0.25f, theme::Muted, Ease::In}});
  ui::Animate(item, StateMachine().OnThenBack(ProductInit::HighlightTrigger, flash));
  // The product has an animator apart from the item's, so a spin and a flash can run together. The
  // spin's 332 degrees are a full turn less the 28 of the sway.
  ui::Animate(ui::Group(item, ProductInit::ProductObjectName)->SetLocalScale(ModelSize),
              StateMachine(Clip().Sway("", {0, 28, 0}, 3.2f).Looping())
                  .OnThenBack(ProductInit::SelectTrigger, Clip().Spin("", {0, 332, 0}, 0.5f)));
  return item;
}

ShelfClass& ShelfTemplate(ui::Node content) {
  const auto shelf = ui::Group(content, ProductInit::ShopGroupName).Off();
  shelf.Frame().SetPivot(anchor::Top);
  // With the pivot at the middle of the top edge, half a page from the left centres the shelf on
  // the first page, and its rows grow downwards.
  shelf.At(anchor::TopLeft, {PageSize / 2, -20});
  auto& grid = shelf->Add<Grid>();
  grid.cellSize = Vec2{ItemSize};
  grid.spacing = Vec2{16};
  return shelf->Add<ShelfClass>();
}

/// Returns the content.
ui::Node Pager(ui::Node card) {
  const auto view = ui::Panel(card, "Pager", Transparent, Vec2{PageSize}).At({0, 110});
  // The panel cannot be seen, but it must catch the finger so that a drag may begin between the
  // items as well.
  view.As<Image>().catchesPointer = true;
  view->Add<ClipArea>();
  view->Add<PagerGrip>();

  const auto content = ui::Group(view, "Content", Vec2{PageSize});
  // Content that gets wider then grows to the right, and the first page keeps its place.
  content.Frame().SetPivot(anchor::Left);
  auto& scroll = view->Add<ScrollView>();
  scroll.direction = ScrollView::Direction::Horizontal;
  scroll.content = content.Frame();
  auto& pager = content->Add<ShopScrolling>();
  pager.MinsignificantDeltaX = 120;
  pager._snapSpeed = 14;
  return content;
}

void AddDots(ui::Node card) {
  const auto dots = ui::Group(card, "Dots").At({0, -330});
  auto& row = dots->Add<Grid>();
  // Long enough to keep up to a hundred dots on one row.
  row.lineLength = 100;
  row.cellSize = Vec2{26};
  row.spacing = Vec2{24};
  // Just one dot is made here, in the same muted colour as the marks' base colour.
  ui::Panel(dots, "Dot", theme::Muted, row.cellSize);
  auto& marks = dots->Add<ShelfMark>();
  marks._activeScale = Vec2{1.8f};
  marks._baseColor = theme::Muted;
  marks._activeColor = theme::Neutral;
}

TextKey TitleOf(const std::string& typeId) {
  if (typeId == ProductsContainer::BladesId) return &ILocalizedGame::Swords;
  if (typeId == ProductsContainer::SkinId) return &ILocalizedGame::VipSkin;
  // The two titles are members of different classes, so one is made a TextKey outright to give the
  // conditional a common type. Any type not named here gets the title for characters.
  return typeId == "diamonds" ? TextKey{&ILocalizedUI::SpecialPrize} : &ILocalizedGame::Characters;
}

// Writes into the catalogue: its group titles then refer to labels that live under this card. The
// group that holds them stays off, so they carry text without being drawn.
void NameGroups(ui::Node card, ProductsContainer& catalogue) {
  const auto titles = ui::Group(card, "GroupTitles").Off();
  for (size_t index = 0; index < catalogue.GroupId().size(); ++index) {
    // Relies on every group id belonging to at least one product. The first such product stands
    // for the whole group, and its type chooses the title.
    const Product& first =
        **std::ranges::find(catalogue.Products(), catalogue.GroupId()[index], &Product::GroupId);
    catalogue._groupTitles[index] =
        ui::Text(titles, first.GroupId, TitleOf(first.TypeId), {}, {}).As<Label>();
  }
}

}  // namespace

ui::Node AddShelfShop(ui::Node parent, ProductsContainer& catalogue) {
  const auto screen = ui::Group(parent, "ShelfShop").Filling();
  ui::Dimming(screen);
  const auto card = ui::PopIn(ui::Card(screen, "", 1260, theme::Shop));
  NameGroups(card, catalogue);
  AddDots(card);
  const auto content = Pager(card);

  const auto random =
      ui::Pressable(ui::Slab(card, "Button_GetRandom", theme::Shop, {440, 190})).At({-170, -485});
  ui::Text(random.Part("Face"), "Text", &ILocalizedUI::UnlockRandom, theme::Outlined(36), {390, 70})
      .At({0, 44});
  Price(random.Part("Face"), ShelfClass::CostTextName, -32);
  random.As<Button>().clicked.Bind(*screen, [](Object&) { PlayClick(); });

  const auto more = ui::Slab(card, "Button_GetDiamonds", theme::Special, {310, 190}).At({235, -485});
  // The controller goes on before the dressing, which names this very button as the place of its
  // controller.
  more->Add<PrizeDiamondsController>().costs = DiamondsForAdverts;
  DressDiamondsButton(more, more->Add<GetDiamondsButton>());

  ShelfClass& shelf = ShelfTemplate(content);
  shelf._getRandomButton = random.As<Button>();
  shelf._groupTitleText = card.Part("Title").As<Label>();
  shelf._closeButton = ui::CloseButton(card).As<Button>();
  // The cross only switches the screen off, so the same shop can be switched on again without
  // being rebuilt.
  shelf._closeButton->clicked.Bind(*screen, [](Object& shop) { PlayClick(), shop.SetActive(false); });

  auto& factory = content->Add<ShopFactory>();
  factory._shelfObject = shelf.Owner();
  factory._productObject = ItemTemplate(card);
  factory.BuildShop(catalogue);
  return screen;
}

}  // namespace dorvane::content
