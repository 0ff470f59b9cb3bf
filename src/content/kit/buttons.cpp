/*
 * Builds each kind of button from a shape, usually a Slab, and hands it to Pressable, which puts
 * the engine Button on it and tells that Button which part is the face. Pressable looks for the
 * face once, when it is called, so the face must exist by then. Icons and captions go on the face
 * rather than on the button, so that they move with it.
 */
#include "content/kit/buttons.h"

#include "content/kit/motion.h"
#include "game/screens/toggle.h"

namespace dorvane::ui {
namespace {

// Slab leaves theme::Lip below its face, so a pressed face goes down four fifths of that and a
// fifth of the lip still shows.
constexpr float SinkDepth = theme::Lip * 0.8f;

}  // namespace

Node Pressable(Node node) {
  // A bare group, as from TextButton or Switch, has no picture to catch the pointer, so it gets a
  // clear one. A node that already has an Image keeps its colour.
  if (!node->Get<Image>()) node->Add<Image>().color = Transparent;
  node.As<Image>().catchesPointer = true;
  auto& button = node->Add<engine::Button>();
  if (const Handle<Object> face = node->FindChild("Face")) button.face = face->Require<UiRect>();
  button.sinkDepth = SinkDepth;
  return node;
}

Node Button(Node parent, std::string name, Color color, const Caption& caption, const std::string& icon,
            Vec2 size) {
  // Only the height sets the scale. At half the standard height it is 0.5: the icon is 52 wide
  // with its centre 52 from the left, so it ends at 78, and the text starts at 90.
  const float scale = size.y / theme::ButtonSize.y;
  const Node button = Pressable(Slab(parent, std::move(name), color, size, theme::ButtonRadius * scale));
  const Node face = button.Part("Face");
  if (!icon.empty()) Icon(face, "Icon", icon, 104 * scale).At(anchor::Left, {104 * scale, 0});
  Text(face, "Text", caption, theme::Outlined(theme::ButtonText * scale), {})
      .Inset((icon.empty() ? 36 : 180) * scale, 22 * scale, 36 * scale, 22 * scale);
  return button;
}

Node IconButton(Node parent, std::string name, Color color, const std::string& icon) {
  const Node button = Pressable(Slab(parent, std::move(name), color, theme::IconButtonSize, 36));
  Icon(button.Part("Face"), "Icon", icon, 0).Filling(Vec2{15});
  return button;
}

Node CornerButton(Node screen, std::string name, const std::string& icon, Color color) {
  // At places the centre, so half the button's width is added to leave exactly theme::Margin
  // between its left edge and the screen's.
  return IconButton(screen, std::move(name), color, icon)
      .At(anchor::TopLeft, {theme::Margin + theme::IconButtonSize.x / 2, -theme::TopBar});
}

Node CloseButton(Node card) {
  return IconButton(card, "Button_Close", theme::Stop, "close").At(anchor::TopRight, {-20, -10});
}

Node TileButton(Node parent, std::string name, Color color, const Caption& caption, const std::string& icon) {
  const Node button = Pressable(Slab(parent, std::move(name), color, theme::TileSize, 48));
  const Node face = button.Part("Face");
  // Room for a word of two lines at the readable size.
  Icon(face, "Icon", icon, 92).At({0, 40});
  // The box spans 10 to 90 above the face's bottom edge.
  Text(face, "Text", caption, theme::Outlined(theme::SmallText), {theme::TileSize.x - 22, 80})
      .At(anchor::Bottom, {0, 50});
  return button;
}

Node TextButton(Node parent, std::string name, const Caption& caption) {
  const Node button = Group(parent, std::move(name), {theme::ButtonSize.x, 130});
  const Node face = Group(button, "Face").Filling();
  Text(face, "Text", caption, theme::Outlined(theme::BodyText, theme::Well), {}).Filling();
  // Comes last because the face is a plain group made here, and Pressable would miss it if called
  // earlier.
  return Pressable(button);
}

Node RewardButton(Node parent, std::string name, const Caption& caption, Color color, Vec2 size) {
  const Node button = Button(parent, std::move(name), color, caption, "video", size);
  // Needs the icon that Button makes for "video". After the renaming, Part("Icon") no longer finds
  // it on this button.
  const Node icon = button.Part("Icon")->SetName("RewardIcon");
  // The spinner is a child of the icon, so switching the icon off hides both.
  Spin(Icon(icon, "LoadingADSPrefab", "spinner", icon.Size().x * 0.9f), 1).Off();
  return button;
}

Node WithAdvertBadge(Node button) {
  // Sits on the button and not on its face, so it stays put when the face sinks. It overhangs the
  // corner by 24 to the right and 20 upwards.
  const Node badge = OutlinedPanel(button, "Badge", theme::Go, {64, 56}, 20).At(anchor::TopRight, {-8, -8});
  Icon(badge, "Icon", "play", 32);
  return button;
}

Node Switch(Node parent, std::string name) {
  // A Toggle's knob travels a fixed, short way, so the whole switch is drawn enlarged.
  constexpr float Enlargement = 1.4f;
  const Node node = Group(parent, std::move(name), {220, 130});
  // Enlarged, the track measures about 190 by 98 and still fits in the 220 by 130 that takes the
  // press.
  const Node track = Panel(node, "Track", theme::Muted, {136, 70})->SetLocalScale(Enlargement);
  const Node knob = Group(track, "Knob");
  Panel(knob, "Shadow", theme::Ink.WithAlpha(0.3f), Vec2{56});
  Panel(knob, "Top", White, Vec2{56}).At({0, 4});

  auto& toggle = Pressable(node)->Add<Toggle>();
  toggle._handle = knob.Frame();
  toggle._togglePanel = track.As<Image>();
  toggle.TurnOnColor = theme::Go;
  toggle.TurnOffColor = theme::Muted;
  return node;
}

}  // namespace dorvane::ui
