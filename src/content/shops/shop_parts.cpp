/*
 * Builders shared by the shop screens: pictures, sheets, sideways views, grids, a turning place
 * for blades, glints and the faces of buttons. They hang new nodes under the parent they are given
 * and hand back the part the caller goes on with. DressDiamondsButton instead fills in the fields
 * of a logic component that the caller has already added.
 */
#include "content/shops/shop_parts.h"

#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "game/shop/diamonds_for_advert.h"

namespace dorvane::content {

Sprite CellSprite(const std::string& name) {
  Sprite sprite = LoadSprite("shop/" + name + ".svg", 3);
  sprite.size = Vec2{CellSize};
  // The border is 87 of the cell's 290 units, which leaves 116 in the middle to stretch. On a cell
  // 370 wide the middle becomes 196 and the corners stay as they are.
  return sprite.Sliced(CellSize * 0.3f);
}

ui::Node Picture(ui::Node parent, std::string name, Sprite sprite, Vec2 size) {
  const ui::Node node = ui::Group(parent, std::move(name), size);
  node->Add<Image>().sprite = std::move(sprite);
  return node;
}

ui::Node BottomSheet(ui::Node parent, float height, Color color) {
  // It reaches on below the screen, so that its lower corners never show.
  constexpr float Overhang = 300;
  const auto sheet = ui::Panel(parent, "Sheet", color, {}, theme::CardRadius);
  sheet.Frame().SetAnchors(anchor::BottomLeft, anchor::BottomRight).SetExtraSize({0, height + Overhang});
  sheet.As<Image>().catchesPointer = true;
  // Places the centre. For a height of 960 the sheet is 1260 tall with its centre at 330, so its
  // top is at 960 and its bottom 300 below the screen.
  return sheet.At({0, (height - Overhang) / 2});
}

ui::Node SidewaysView(ui::Node parent, std::string name, float height, float y) {
  const auto view = ui::Group(parent, std::move(name));
  view.Frame().SetAnchors(anchor::BottomLeft, anchor::BottomRight).SetExtraSize({0, height});
  // The unseen image lets a drag start in the gaps between cells.
  auto& catcher = view.At({0, y})->Add<Image>();
  catcher.color = Transparent;
  catcher.catchesPointer = true;
  view->Add<ClipArea>();

  // A child of the parent and not of the view, whose clip area would cut it off. Callers therefore
  // find "Track" beside the view. With height 616 and y 700 the view ends at 392 and the track's
  // centre is at 378.
  const auto track =
      ui::Panel(parent, "Track", theme::Well, {600, 18}).At(anchor::Bottom, {0, y - height / 2 - 14});
  auto& scroll = view->Add<ScrollView>();
  scroll.direction = ScrollView::Direction::Horizontal;
  scroll.barHandle = ui::Panel(track, "Handle", theme::Neutral, {}).Filling().Frame();
  return view;
}

ui::Node Columns(ui::Node parent, std::string name, int rows, Vec2 cellSize) {
  const auto node = ui::Group(parent, std::move(name));
  auto& grid = node->Add<Grid>();
  grid.flow = Grid::Flow::Columns;
  // As the grid flows by columns, a line is a column and its length is the number of rows.
  grid.lineLength = rows;
  grid.cellSize = cellSize;
  grid.spacing = Vec2{16};
  grid.padding = {36, 0};
  return node;
}

ui::Node BladePoint(ui::Node parent, Vec2 place, float scale) {
  const auto plate = ui::Turntable(parent, "Turntable").At(place).Part("Plate");
  // The tilt sits between the turning plate and the blade, so the blade keeps its slant while it
  // turns. BladeLift is then taken off, to bring the blade's middle onto the axis.
  const ui::Node slant = ui::Group(plate, "Slant").Tilted(145)->SetLocalScale(scale);
  return ui::Group(slant, "BladePoint").At({0, -BladeLift});
}

ParticleSystem& Glints(ui::Node parent, std::string name, Color color, float reach) {
  return ui::Group(parent, std::move(name))
      ->Add<ParticleSystem>(ParticleStyle{.burst = 26,
                                          .lifetime{0.6f, 1},
                                          .speed{reach * 1.5f, reach * 4},
                                          .drag = 3,
                                          .size{50, 100},
                                          .colors{color, color.Lighter(0.4f), White},
                                          .sprite = Sparkle(),
                                          .followsObject = true});
}

ui::Node CheckMark(ui::Node parent, std::string name, float size) {
  const auto mark = ui::OutlinedPanel(parent, std::move(name), theme::Go, Vec2{size});
  ui::Icon(mark, "Tick", "check", size * 0.58f);
  return ui::PopIn(mark).Off();
}

Label& Price(ui::Node face, std::string name, float y) {
  ui::Icon(face, "Diamond", "diamond", 66).At({-82, y});
  return ui::Text(face, std::move(name), "0", theme::Outlined(60), {170, 80}).At({42, y}).As<Label>();
}

void DressDiamondsButton(ui::Node button, DiamondsForAdvert& logic) {
  const auto face = ui::Pressable(button).Part("Face");
  logic.adsOnImage = ui::Icon(face, DiamondsForAdvert::AdsOnImageName, "video", 72).At({0, 42});
  // Lies on the same spot as the video icon, as the two stand for opposite states of the advert.
  logic.adsOffImage =
      ui::Spin(ui::Icon(face, DiamondsForAdvert::AdsOffImageName, "spinner", 64).At({0, 42}), 1);
  logic.textNumber = Price(face, DiamondsForAdvert::TextNumberName, -36);
  logic.textNumberNotActive = theme::Muted;
  // The button itself must carry the controller with the amounts, so callers add that before they
  // call this.
  logic.diamondsToGetController = button;
}

}  // namespace dorvane::content
