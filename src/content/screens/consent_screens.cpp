/*
 * Builds two consent views from kit nodes: a notice that fills whatever node the caller gives, and
 * a pop-up on a root canvas of its own. Both are returned switched off, so that the caller decides
 * when one appears. The notice comes back as a plain node, while the pop-up comes back as its
 * behaviour component, already filled with references to the labels, buttons and sprites made
 * here.
 */
#include "content/screens/consent_screens.h"

#include "content/kit/kit.h"
#include "game/consent/privacy_notice.h"
#include "services/settings.h"

namespace dorvane::content {
namespace {

// Leaves 60 units free on either side of a text centred in the card.
constexpr float TextWidth = theme::CardWidth - 120;
constexpr Color LinkBlue = Rgb(0x0059ff);

/// The words beside the box tick it too.
Button& AddAcceptBox(ui::Node card) {
  const ui::Node row = ui::Panel(card, "Row", theme::Well, {TextWidth + 40, 250}, 40).At({0, -170});
  const ui::Node box =
      ui::Pressable(ui::Panel(row, "Button_Accept", White, Vec2{130}, 32).At(anchor::Left, {100, 0}));
  // Starts with the same sprite that the pop-up gets as checkedOff, so the box begins unticked.
  ui::Icon(box, "Tick", "box_empty", 130);

  TextStyle style = theme::Paragraph(34);
  style.align = TextAlign::Left;
  // Centred at 385 and 570 wide, the words run from 100 to 670 measured from the box's centre,
  // which clears its edge at 65 by 35. They are a child of the box and must catch the pointer, or
  // a press on them would miss its button.
  ui::Text(box, "Text", &ILocalizedUI::GDPR_2, style, {570, 220}).At({385, 0}).As<Label>().catchesPointer =
      true;
  return box.As<Button>();
}

}  // namespace

ui::Node AddPrivacyNotice(ui::Node parent) {
  const ui::Node screen = ui::Group(parent, "GDPR").Filling().Off();
  const ui::Node card = ui::PopIn(ui::Card(screen, &ILocalizedUI::PrivacyNotice, 940).At({0, -90}));
  ui::Icon(card, "Shield", "shield_blue", 180).At({0, 268});

  const ui::Node terms =
      ui::Text(card, "Terms", &ILocalizedUI::AcceptTerms, theme::Paragraph(42), {TextWidth, 540})
          .At({0, -110});
  // Without this the label lets presses through, and the link handler on the same object would get
  // none.
  terms.As<Label>().catchesPointer = true;
  terms->Add<TextMeshLinkHandler>().privacyUrl = Use<services::Settings>().privacyUrl;
  terms->Add<GdprTermsLocalization>();

  ui::PopInAndPulse(ui::Button(screen, "Button_Play", theme::Go, &ILocalizedUI::Continue).At({0, -690}));
  return screen;
}

GdprUiMonoBehaviour& BuildConsentPopUp(Scene& scene) {
  // Two switches keep the pop-up hidden, this root and the panel below it, and both must be on
  // before the card can be seen.
  Object& canvas = scene.AddRoot("ConsentPopUp").SetActive(false);
  ui::LayoutCanvas(canvas);
  const ui::Node panel = ui::Group(canvas, "Panel").Filling().Off();
  ui::Dimming(panel);
  const ui::Node card = ui::PopIn(ui::Card(panel, &ILocalizedUI::DataProtection, 1400).At({0, -20}));

  auto& popUp = canvas.Add<GdprUiMonoBehaviour>();
  popUp.gdprPanel = panel;
  popUp.checkedOn = ui::IconSprite("box_ticked");
  popUp.checkedOff = ui::IconSprite("box_empty");
  popUp.textTitle = ui::Text(card, "Heading", &ILocalizedUI::ThanksForInstalling,
                             theme::Inked(theme::BodyText), {TextWidth, 90})
                        .At({0, 530})
                        .As<Label>();
  popUp.textTop = ui::Text(card, "Explanation", &ILocalizedUI::GDPR_1, theme::Paragraph(42), {TextWidth, 460})
                      .At({0, 230})
                      .As<Label>();
  popUp.buttonAccept = AddAcceptBox(card);
  const ui::Node ok = ui::Button(card, "Button_Ok", theme::Go, &ILocalizedUI::Accept).At({0, -430});
  ok->Add<GdprButton>();
  popUp.buttonOk = ok.As<Button>();
  popUp.textBottom = ui::Pressable(ui::Text(card, "Button_MoreInformation", &ILocalizedUI::MoreInformation,
                                            {.size = 42, .color = LinkBlue}, {TextWidth, 100}))
                         .At({0, -595})
                         .As<Label>();
  return popUp;
}

}  // namespace dorvane::content
