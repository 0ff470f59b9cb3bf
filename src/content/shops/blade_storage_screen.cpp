/*
 * Builds the screen where the player looks through his blades and chooses one: a turning preview
 * above, and a sheet with a sideways grid below. ShopStorageProductsInitial gets the scroll panel
 * and two templates, the columns and the cell, which are kept in a group that is switched off. The
 * parts are added from back to front, so the sheet comes after the preview and the ribbon after
 * the sheet.
 */
#include "content/models/hero_skin.h"
#include "content/models/props.h"
#include "content/shops/shop_parts.h"
#include "content/shops/shops.h"
#include "game/shop/products_container.h"
#include "game/shop/storage/blade_storage.h"

namespace dorvane::content {
namespace {

// Heights above the bottom of the screen.
constexpr float GridY = theme::BannerHeight + 365, SheetTop = 905, StoneY = 1095;

// The template for one blade. It holds the sprites for locked, owned and chosen, and starts out as
// locked, with its choose button off.
ui::Node BladeCell(ui::Node templates) {
  const auto node = ui::Group(templates, "Blade", Vec2{CellSize});
  auto& cell = node->Add<ShopStorageProductModel>();
  cell.closedProductIcon = CellSprite("cell_locked");
  cell.availableProductSprite = CellSprite("cell_owned");
  cell.activeProductIcon = CellSprite("cell_chosen");
  const auto icon = Picture(node, "Icon", cell.closedProductIcon, {}).Filling();
  cell.spawnGameObjectPoint = BladePoint(node, {0, 6}, 1.45f);

  // The button fills the icon, so the whole cell can be pressed.
  const auto choose = ui::Pressable(ui::Group(icon, "Button_Choose").Filling()).Off();
  choose.As<Button>().clicked.Bind(choose->Add<ShopStorageProductChoose>(),
                                   &ShopStorageProductChoose::ChooseCurrentProductCallback);
  cell.chooseProductButton = choose;
  return node;
}

/// The hero on his blade, which stands in a stone.
void AddPreview(ui::Node storage) {
  ui::Rays(storage, 1300, White).At(anchor::Bottom, {0, StoneY + 300});
  const auto node =
      ui::Turntable(storage, ShopStorageCharacterView::ObjectName).At(anchor::Bottom, {0, StoneY});
  // The point is a child of the turntable's plate, so whatever is spawned there turns with it. Its
  // scale of 2.7 applies to the stone as well.
  const ui::Node point = ui::Group(node.Part("Plate"), "SpawnPoint")->SetLocalScale(2.7f);
  AddModel(point, "Storage stone", [](MeshBuilder& m) {
    // The stone is 46 high and starts at -46, which puts its top at the spawn point.
    m.Cylinder(70, 46, {theme::Muted, theme::Well}, 7)
        .Tapered(0.62f)
        .On({0, -46, 0})
        .Topped(theme::Go.Lighter(0.2f));
    m.Sphere(16, theme::Well, 5).At({68, -40, 0}).Around(5, Axis::Y);
  });
  auto& preview = node->Add<ShopStorageCharacterView>();
  preview.characterModelTag = PlayerSkinTag;
  preview.characterModelSpawnPoint = point;
}

}  // namespace

void AddBladeStorage(const Screens& screens) {
  const auto screen = ui::Screen(screens.root, QuillmarScreensName::BladeStorage);
  const auto storage = ui::FadeIn(ui::Group(screen, "Storage").Filling());
  ui::Dim(storage, ShopSky);
  AddPreview(storage);
  BottomSheet(storage, SheetTop);
  ui::Ribbon(storage, "Ribbon", &ILocalizedGame::ChooseYourBlade, theme::Neutral, {820, 140})
      .At(anchor::Bottom, {0, SheetTop - 10});

  auto& logic = screen->Add<ShopStorageProductsInitial>();
  logic.targetTypeId = ProductsContainer::BladesId;
  // Room for the two rows of cells that Columns is given below, and 36 more. The number of rows
  // has to change in both places.
  logic.scrollPanel = SidewaysView(storage, "BladesView", 2 * CellSize + 36, GridY);
  const auto templates = ui::Group(storage, "Templates").Off();
  logic.contentView = Columns(templates, "Blades", 2, Vec2{CellSize});
  logic.productView = BladeCell(templates);
  logic.closeButton = ui::CornerButton(storage, "Button_Back", "back").As<Button>();
  ui::Preset(screen, "MainPreset").Main().Hide({screens.levelText}).Show({storage});
}

}  // namespace dorvane::content
