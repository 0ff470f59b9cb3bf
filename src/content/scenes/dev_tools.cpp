/*
 * Builds the testers' canvas in code: a dormant frame-rate overlay, an admin panel with three
 * pages of settings, and a developer panel of buttons bound to methods of the game's own
 * components. Panels stay active and are hidden through their CanvasGroup, so opening or closing
 * one means setting its alpha and both of its input flags together. The admin panel's rows are not
 * laid out here: this code makes one template for each kind of row, hands them to a builder and
 * lets it create the controls. Small helpers give the cards, buttons, grids and rows their common
 * sizes.
 */
#include "content/scenes/dev_tools.h"

#include <fmt/format.h>

#include "content/kit/kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "game/devtools/admin_panel.h"
#include "game/devtools/admin_panel_builder.h"
#include "game/devtools/dev_level_control.h"
#include "game/devtools/development_panel.h"
#include "game/fps/fps_counter.h"
#include "game/fps/fps_data_source.h"
#include "game/utilities/drag_handler.h"

namespace dorvane::content {
namespace {

/// Over the screens and the adverts' shade, under the loading screen.
constexpr int DevCanvasOrder = 40;
constexpr Vec2 SmallButton{300, 116};
constexpr float PanelWidth = 1000;
// The distance from one admin row to the next. The row templates, the pages' heights and the
// builder all derive from it, so they change together.
constexpr float RowHeight = 150;
constexpr int RoadPresets = 5;

// Hides a panel without deactivating its object. The input flags go off along with the alpha, or
// an invisible panel that fills the screen would swallow the taps meant for what lies below.
ui::Node Hidden(ui::Node node) {
  auto& group = node->Add<CanvasGroup>();
  group.alpha = 0;
  group.interactable = group.catchesPointer = false;
  return node;
}

// Widens the card to the panels' common width and its ribbon to 700, which leaves 150 free at
// either side for such things as the close button.
ui::Node Sheet(ui::Node parent, const std::string& title, float height) {
  const auto sheet = ui::Card(parent, title, height, theme::Ink);
  sheet.Frame().SetSize({PanelWidth, height});
  sheet.Part("Ribbon").Frame().SetSize({PanelWidth - 300, 130});
  return sheet;
}

// Values is deduced from both the method's signature and the arguments, and the two must agree
// exactly: an int passed for a float parameter does not compile. A method without parameters takes
// no values.
template <class Panel, class... Values>
ui::Node DevButton(ui::Node parent, std::string name, const std::string& caption, Panel& panel,
                   void (Panel::*method)(Values...), Values... values) {
  const auto button = ui::Button(parent, std::move(name), theme::Neutral, caption, "", SmallButton);
  button.As<Button>().clicked.Bind(panel, method, values...);
  return button;
}

/// Grows downwards from where it is placed.
ui::Node ButtonGrid(ui::Node parent, std::string name, int columns) {
  const auto grid = ui::Group(parent, std::move(name));
  grid.Frame().SetPivot(anchor::Top);
  auto& arrangement = grid->Add<Grid>();
  arrangement.lineLength = columns;
  arrangement.cellSize = SmallButton;
  arrangement.spacing = Vec2{20};
  return grid;
}

ui::Node AddFpsOverlay(ui::Node canvas) {
  // A template: each opening from the panel shows a new copy, which its own taps put away.
  Object& overlay = Object::CreateDormant("FPSOverlay", static_cast<Object&>(canvas));
  const ui::Node node = ui::Node(overlay);
  overlay.Add<UiRect>().SetAnchor(anchor::TopLeft).SetSize({300, 96});
  // 150 is half the overlay's width, so with a centred pivot its left edge lies on the margin.
  node.Frame().SetAnchoredPosition({theme::Margin + 150, -260});
  overlay.SetTag("FPSPanel");
  auto& back = overlay.Add<Image>();
  back.sprite = ui::RoundedSprite(30);
  back.color = theme::Backing;
  // The overlay has to catch the pointer itself for taps and drags to reach it.
  back.catchesPointer = true;
  auto& display = overlay.Add<FPSDisplayMonoBehaviour>();
  // Runs from the highest threshold down to 0, so that no frame rate falls below the last colour.
  display.fpsColors = {{theme::Go, 50}, {theme::Gold, 30}, {theme::Stop, 0}};
  // Runs parallel to the names below: the same index picks the display's field, the label's name
  // and its place, at -92, 0 or 92 from the centre.
  Handle<Label>* labels[] = {&display.highestFPSLabel, &display.averageFPSLabel, &display.lowestFPSLabel};
  const char* names[] = {"Text_Highest", "Text_Average", "Text_Lowest"};
  for (int index = 0; index < 3; ++index) {
    const auto text = ui::Text(node, names[index], "00", theme::Outlined(50), {90, 70})
                          .At({static_cast<float>(index - 1) * 92, 0});
    *labels[index] = text.As<Label>();
  }
  overlay.Add<FpsDataSourceMonoBehaviour>();
  // A tester moves it away from whatever it covers.
  overlay.Add<DragHandlerMonoBehaviour>();
  return node;
}

// Here and in the next function, top is an offset from the card's upper edge, so it is negative.
// The buttons start 50 below the centre of the status line.
void AddLevelButtons(ui::Node card, DevelopmentPanel& panel, float top) {
  const auto status = ui::Text(card, "Text_LevelChangeStatus", DevelopmentPanel::IdleStatus,
                               theme::Inked(theme::SmallText), {PanelWidth - 80, 60})
                          .At(anchor::Top, {0, top});
  panel.levelChangeStatusText = status.As<Label>();
  const auto row = ButtonGrid(card, "LevelButtons", 4).At(anchor::Top, {0, top - 50});
  // Four cells of 210 with three gaps of 20 take 900 of the card's 1000. At the usual width of 300
  // they would need 1260.
  row.As<Grid>().cellSize = {210, SmallButton.y};
  DevButton(row, "Button_DevLevelMinus10", "-10", panel, &DevelopmentPanel::OnLevelNumberMinusTenClicked);
  DevButton(row, "Button_DevLevelMinus1", "-1", panel, &DevelopmentPanel::OnLevelNumberMinusOneClicked);
  DevButton(row, "Button_DevLevelPlus1", "+1", panel, &DevelopmentPanel::OnLevelNumberPlusOneClicked);
  DevButton(row, "Button_DevLevelPlus10", "+10", panel, &DevelopmentPanel::OnLevelNumberPlusTenClicked);
}

void AddColourButtons(ui::Node card, DevLevelControl& levels, float top) {
  // One column more than there are presets, because the caption takes the first cell. Six cells of
  // 136 and five gaps of 16 come to 896, which fits the card.
  const auto row = ButtonGrid(card, "ColourButtons", RoadPresets + 1).At(anchor::Top, {0, top});
  row.As<Grid>().cellSize = {136, SmallButton.y};
  row.As<Grid>().spacing = Vec2{16};
  ui::Text(row, "Text", "Road", theme::Inked(theme::SmallText), {});
  for (int preset = 0; preset < RoadPresets; ++preset) {
    const auto button = ui::Button(row, fmt::format("Button_DevColour{}", preset), theme::Special,
                                   std::to_string(preset + 1), "", {136, SmallButton.y});
    // The caption counts from one but the bound value from zero: the button marked 1 passes 0.
    button.As<Button>().clicked.Bind(levels, &DevLevelControl::SetColor, preset);
  }
}

// Needs the admin panel and the overlay's template to exist already, since two of its buttons work
// on them. The panel's own components are added before the buttons that bind to them.
ui::Node AddDevelopmentPanel(ui::Node canvas, ui::Node admin, Object& fpsOverlay) {
  const auto root = ui::KeepsFullHeight(Hidden(ui::Group(canvas, "DevelopmentPanel").Filling()));
  auto& panel = root->Add<DevelopmentPanel>();
  auto& levels = root->Add<DevLevelControl>();
  ui::Dim(root);
  const auto card = Sheet(root, "Developer", 1560).At({0, -20});
  ui::CloseButton(card).As<Button>().clicked.Bind(panel, &DevelopmentPanel::OnPanelClosed);
  AddLevelButtons(card, panel, -190);

  // The fifteen buttons below fill five rows of three, 5 * 116 + 4 * 20 = 660 high, so the grid
  // ends at -1060. The colour buttons start at -1100, so a sixth row would run into them.
  const auto grid = ButtonGrid(card, "Buttons", 3).At(anchor::Top, {0, -400});
  DevButton(grid, "Button_DevRestart", "Restart", panel, &DevelopmentPanel::OnLevelRestart);
  DevButton(grid, "Button_DevBack", "Back 10 m", panel, &DevelopmentPanel::OnMinusTenMetres);
  DevButton(grid, "Button_DevSpeed", "Speed 1/5", panel, &DevelopmentPanel::OnGameSpeedIncreased);
  DevButton(grid, "Button_DevKeyPlus", "Key +1", panel, &DevelopmentPanel::OnExtraKeyCollect);
  DevButton(grid, "Button_DevKeyMinus", "Key -1", panel, &DevelopmentPanel::OnExtraKeyRemove);
  DevButton(grid, "Button_DevChestBox", "Chest 99%", panel, &DevelopmentPanel::OnChestBoxPercentIncreased);
  const auto diamonds =
      DevButton(grid, "Button_DevDiamonds", "+20000", panel, &DevelopmentPanel::OnCrystalsIncreased);
  // The button's own caption doubles as the panel's diamonds text, so the panel can write to it.
  panel.diamondsText = diamonds.Part("Text");
  DevButton(grid, "Button_DevSkin", "New skin", panel, &DevelopmentPanel::OnExclusiveSkinOpened);
  DevButton(grid, "Button_DevBanner", "Banner", panel, &DevelopmentPanel::OnBannerChanged);
  DevButton(grid, "Button_DevHideUI", "Hide UI", panel, &DevelopmentPanel::OnUIChanged);
  DevButton(grid, "Button_DevScreens", "Screens", levels, &DevLevelControl::ResetUI);
  auto& fps = root->Add<FpsOverlayOpener>();
  // The opener is given the dormant template, not an overlay that is already on show.
  fps.overlay = fpsOverlay;
  DevButton(grid, "Button_DevFps", "FPS", fps, &FpsOverlayOpener::Switch);
  DevButton(grid, "Button_DevLevelScene", "Level", levels, &DevLevelControl::LoadSampleScene);
  DevButton(grid, "Button_DevBlackWhite", "Black/white", levels, &DevLevelControl::LoadBlackLevel);
  DevButton(grid, "Button_DevAdsLevel", "Ads level", levels, &DevLevelControl::LoadAdsLevel);

  AddColourButtons(card, levels, -1100);

  const auto day = ui::Group(card, "DayExample").At(anchor::Top, {0, -1290});
  auto& dayPanel = day->Add<DevPanel>();
  dayPanel.previewText =
      ui::Text(day, "Text_Day", "1", theme::Inked(theme::BodyText), {200, 90}).At({-180, 0}).As<Label>();
  DevButton(day, "Button_DevNextDay", "Next day", dayPanel, &DevPanel::NextDay).At({140, 0});

  const auto openAdmin = ui::Button(card, "Button_DevAdmin", theme::Go, "Admin panel", "gear", {620, 140})
                             .At(anchor::Bottom, {0, 120});
  // Undoes what Hidden did to the admin panel. The developer panel stays open beneath it.
  openAdmin.As<Button>().clicked.Bind(admin.As<CanvasGroup>(), [](CanvasGroup& group) {
    group.alpha = 1;
    group.interactable = group.catchesPointer = true;
  });

  const auto flight = ui::DiamondFlight(root, "FinalDiamondFlightDev");
  flight.As<DiamondFlightManager>().onTopOfAll = true;
  return root;
}

// The three templates of the admin panel's rows.

ui::Node RowCaption(ui::Node row, float width) {
  // The caption is placed by its centre, so half its width plus 24 puts its left edge 24 inside
  // the row: a width of 600 gives 324. Callers that place it anew repeat that sum by hand, so a
  // change of width there needs a new offset too.
  TextStyle style = theme::Inked(theme::SmallText);
  style.align = TextAlign::Left;
  return ui::Text(row, "Text", "", style, {width, 56}).At(anchor::TopLeft, {width / 2 + 24, -36});
}

// The row is 14 lower than the pitch, which leaves that much of a gap between neighbours. It is
// created dormant under the page, as a pattern for the builder to use.
ui::Node RowTemplate(Object& page, const std::string& name) {
  Object& row = Object::CreateDormant(name, page);
  row.Add<UiRect>().SetSize({PanelWidth - 80, RowHeight - 14});
  const ui::Node node(row);
  ui::Panel(node, "Back", theme::Well, {}, 36).Filling();
  return node;
}

ui::Node SliderTemplate(Object& page) {
  const auto row = RowTemplate(page, "SliderTemplate");
  RowCaption(row, 600);
  // The bar has the caption's width and offset, so the two line up, one above the other. The field
  // at the right ends 144 - 120 = 24 from the row's edge, the same margin as on the left.
  const auto bar = ui::Bar(row, "Slider", theme::Neutral, {600, 40}).At(anchor::BottomLeft, {324, 36});
  bar.As<Image>().catchesPointer = true;
  bar.As<Slider>().SetRange(0, 100);
  const auto field = ui::OutlinedPanel(row, "Field", White, {240, 96}, 24).At(anchor::Right, {-144, 0});
  field.As<Image>().catchesPointer = true;
  auto& input = field->Add<InputField>();
  input.label = ui::Text(field, "Text_Value", "", theme::Inked(theme::SmallText), {210, 70}).As<Label>();
  return row;
}

ui::Node ToggleTemplate(Object& page) {
  const auto row = RowTemplate(page, "ToggleTemplate");
  RowCaption(row, 720).At(anchor::Left, {384, 0});
  const auto box = ui::OutlinedPanel(row, "Toggle", White, Vec2{96}, 24).At(anchor::Right, {-90, 0});
  box.As<Image>().catchesPointer = true;
  auto& checkbox = box->Add<Checkbox>();
  checkbox.mark = ui::Icon(box, "Mark", "check", 76, theme::Go);
  return row;
}

ui::Node DropdownTemplate(Object& page) {
  const auto row = RowTemplate(page, "DropdownTemplate");
  RowCaption(row, 500).At(anchor::Left, {274, 0});
  const auto list = ui::OutlinedPanel(row, "Dropdown", White, {380, 96}, 24).At(anchor::Right, {-214, 0});
  list.As<Image>().catchesPointer = true;
  auto& dropdown = list->Add<Dropdown>();
  dropdown.caption = ui::Text(list, "Text_Choice", "", theme::Inked(theme::SmallText), {340, 70}).As<Label>();
  // A single option, switched off, serves as the pattern for the list's entries.
  const auto option = ui::OutlinedPanel(list, "Option", theme::Paper, {380, 90}, 20).Off();
  ui::Text(option, "Text", "", theme::Inked(theme::SmallText), {340, 70});
  ui::Pressable(option);
  dropdown.rowTemplate = option;
  return row;
}

/// A page that scrolls, with the rows of one kind of value.
ui::Node AddPage(ui::Node card, std::string name, int rows) {
  const auto view = Hidden(ui::Group(card, std::move(name))).Inset(40, 300, 40, 220);
  auto& catcher = view->Add<Image>();
  // Invisible, but it catches the pointer over the whole page, so a drag that starts between two
  // rows still scrolls.
  catcher.color = Transparent;
  catcher.catchesPointer = true;
  view->Add<ClipArea>();
  const auto content = ui::Group(view, "Content");
  // Stretches across the page and hangs from its top. Ten rows give 1520: the first row's centre
  // is 85 down and the last one's 1435, whose half pitch ends at 1510, leaving 10 free at the
  // bottom as at the top.
  content.Frame()
      .SetAnchors(anchor::TopLeft, anchor::TopRight)
      .SetPivot(anchor::Top)
      .SetExtraSize({0, RowHeight * static_cast<float>(rows) + 20});
  content.Frame().SetAnchoredPosition({0, 0});
  view->Add<ScrollView>().content = content.Frame();
  return view;
}

// Counts the default settings whose value the predicate accepts. It sizes a page before its
// controls exist, so the count has to match the rows that the builder puts there.
int CountOf(auto holds) {
  int count = 0;
  for (const ConfigEntry& entry : DefaultConfigValues::Defaults()) count += holds(entry.defaultValue) ? 1 : 0;
  return count;
}

ui::Node AddWarningWindow(ui::Node root) {
  // Added to the admin panel after its card, so it lies over it. It starts hidden, and both of its
  // buttons report to the one component on the window.
  const auto window = Hidden(ui::Group(root, "WarningWindow").Filling());
  ui::Dim(window);
  const auto card = Sheet(window, "Out of range", 640);
  // The window's own child, over the card.
  ui::Text(window, "Message", "", theme::Paragraph(theme::SmallText + 6), {PanelWidth - 120, 240})
      .At({0, 40});
  auto& warning = window->Add<WarningWindowForAdminPanel>();
  ui::Button(card, "Button_Apply", theme::Go, "Apply", "check", {400, 140})
      .At(anchor::Bottom, {-220, 120})
      .As<Button>()
      .clicked.Bind(warning, &WarningWindowForAdminPanel::ApplyPress);
  ui::Button(card, "Button_Discard", theme::Stop, "Discard", "close", {400, 140})
      .At(anchor::Bottom, {220, 120})
      .As<Button>()
      .clicked.Bind(warning, &WarningWindowForAdminPanel::DiscardPress);
  return window;
}

ui::Node AddAdminPanel(ui::Node canvas) {
  const auto root = ui::KeepsFullHeight(Hidden(ui::Group(canvas, "AdminPanel").Filling()));
  ui::Dim(root);
  const auto card = Sheet(root, "Admin panel", 1560).At({0, -20});
  auto& panel = root->Add<AdminPanelForConfigSettings>();
  // Repeats the settings of Hidden, so the closed panel lets the pointer through again.
  ui::CloseButton(card).As<Button>().clicked.Bind(root.As<CanvasGroup>(), [](CanvasGroup& group) {
    group.alpha = 0;
    group.interactable = group.catchesPointer = false;
  });

  const auto numbers =
      AddPage(card, "Numbers", CountOf([](const ConfigSetting& value) {
                // Whole and fractional numbers share the slider page; the pages below take the
                // bools and the strings.
                return std::holds_alternative<int>(value) || std::holds_alternative<float>(value);
              }));
  const auto switches =
      AddPage(card, "Switches",
              CountOf([](const ConfigSetting& value) { return std::holds_alternative<bool>(value); }));
  const auto lists =
      AddPage(card, "Lists",
              CountOf([](const ConfigSetting& value) { return std::holds_alternative<std::string>(value); }));
  auto& tabs = root->Add<CategorySelectionOnAdminPanel>();
  const auto tabRow = ButtonGrid(card, "Tabs", 3).At(anchor::Top, {0, -170});
  // The page's object name is at once the tab's caption and the argument that SetActive receives,
  // so renaming a page changes all of these.
  for (const ui::Node& page : {numbers, switches, lists}) {
    tabs.screens.emplace_back(page.As<CanvasGroup>());
    const std::string name = page->Name();
    ui::Button(tabRow, "Button_Tab" + name, theme::Special, name, "", SmallButton)
        .As<Button>()
        .clicked.Bind(tabs, &CategorySelectionOnAdminPanel::SetActive, name);
  }

  auto& builder = root->Add<AdminPanelConfigSettingCreate>();
  builder.sliderPage = numbers.Part("Content");
  builder.togglePage = switches.Part("Content");
  builder.dropDownPage = lists.Part("Content");
  // The templates become children of the pages' contents, so the three pages have to be assigned
  // first. CreateControls comes after every field of the builder is set.
  builder.sliderGameObject = SliderTemplate(*builder.sliderPage);
  builder.toggleGameObject = ToggleTemplate(*builder.togglePage);
  builder.dropDown = DropdownTemplate(*builder.dropDownPage);
  builder.rowPitch = RowHeight;
  builder.firstRow = RowHeight / 2 + 10;
  builder.CreateControls();
  // AddPage leaves the pages hidden, so one has to be chosen for the panel to open with.
  tabs.SetActive(numbers->Name());

  ui::Button(card, "Button_AdminReset", theme::Stop, "Reset all", "restart", {560, 140})
      .At(anchor::Bottom, {0, 110})
      .As<Button>()
      .clicked.Bind(panel, &AdminPanelForConfigSettings::ResetAllValue);
  AddWarningWindow(root);
  return root;
}

}  // namespace

void AddDeveloperTools(Scene& scene) {
  Object& canvas = scene.AddRoot("DevelopmentCanvas");
  ui::LayoutCanvas(canvas, DevCanvasOrder);
  const ui::Node root = ui::Group(canvas, "DevTools").Filling();
  Object& fpsOverlay = AddFpsOverlay(root);
  const ui::Node admin = AddAdminPanel(root);
  // The developer panel is built last because it needs the other two, then moved to the first
  // place so that the admin panel and the overlay are drawn over it.
  AddDevelopmentPanel(root, admin, fpsOverlay)->SetSiblingIndex(0);
}

}  // namespace dorvane::content
