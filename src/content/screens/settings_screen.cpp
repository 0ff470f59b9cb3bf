/*
 * Builds the settings card: two toggle rows, the policy and restore buttons and the version label.
 * The switches and buttons take their names from SettingsScreenUIElements, while the version label
 * is handed to the SettingsScreen component as a field. The preset comes last because it lists the
 * finished dimming and card.
 */
#include "game/screens/settings_screen.h"

#include "content/screens/screens_canvas.h"
#include "game/purchases/restore_button.h"

namespace dorvane::content {
namespace {

constexpr Vec2 RowSize{760, 150};

void SwitchRow(ui::Node card, std::string name, TextKey caption, const std::string& icon, float y) {
  const auto row = ui::Panel(card, "Row", theme::Well, RowSize, 44).At({0, y});
  ui::Icon(row, "Icon", icon, 88, theme::Neutral).At(anchor::Left, {84, 0});
  TextStyle style = theme::Inked(theme::BodyText);
  style.align = TextAlign::Left;
  // From the row's middle, the icon is centred at -380 + 84 = -296 and the switch at 380 - 130 =
  // 250. The insets of 156 and 250 leave the caption 354 of the 760 between them.
  ui::Text(row, "Text", caption, style, {}).Inset(156, 10, 250, 10);
  // On the card itself, because the screen looks no deeper for it.
  ui::Switch(card, std::move(name)).At({RowSize.x / 2 - 130, y});
}

}  // namespace

void AddSettingsScreen(const Screens& screens) {
  using namespace SettingsScreenUIElements;
  const auto screen = ui::Screen(screens.root, QuillmarScreensName::Settings);

  const auto dim = ui::Dimming(screen);
  const auto card = ui::Card(screen, &ILocalizedUI::Settings, 1020);
  ui::CloseButton(card);
  SwitchRow(card, SoundToggle, &ILocalizedUI::Sound, "sound", 310);
  SwitchRow(card, HapticToggle, &ILocalizedUI::Vibration, "vibration", 135);
  const auto privacy =
      ui::Button(card, GDPRButton, theme::Neutral, &ILocalizedUI::PrivacyPolicy, "shield", RowSize)
          .At({0, -70});
  // It restores, and is there, only where the store restores: on an iPhone. Last, so that no gap is left.
  const auto restore = ui::Button(card, SettingsScreenUIElements::RestoreButton, theme::Neutral,
                                  &ILocalizedUI::RestorePurchases, "restart", RowSize)
                           .At({0, -250});
  // Both uses are qualified because, under the using-directive, the bare name could mean the
  // element's name or this component's type.
  restore->Add<dorvane::RestoreButton>();
  ui::ShareTextSize({restore, privacy});
  const auto version =
      ui::Text(card, "Text_Version", "Dorvane", theme::Paragraph(36), {600, 60}).At({0, -405});

  screen->Add<SettingsScreen>().version = version.As<Label>();
  ui::Preset(screen, "MainPreset").Main().Show({dim, card});
}

}  // namespace dorvane::content
