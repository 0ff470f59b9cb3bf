// The colours and measures of the interface, which is laid out for 1080 x 1920.
#pragma once

#include "engine/text/text_style.h"
#include "game/prelude.h"

namespace dorvane::theme {

inline constexpr Color Ink = Rgb(0x23305a);
inline constexpr Color Go = Rgb(0x4cd964);
inline constexpr Color Neutral = Rgb(0x4a7dff);
inline constexpr Color Shop = Rgb(0xff9f1c);
inline constexpr Color Special = Rgb(0x9b5cff);
inline constexpr Color Stop = Rgb(0xff5a5f);
inline constexpr Color Gold = Rgb(0xffc93c);
inline constexpr Color Diamond = Rgb(0x27c9ff);
inline constexpr Color Pink = Rgb(0xff4f9a);

/// A card, a sunken area on it, and whatever is switched off or not yet won.
inline constexpr Color Paper = Rgb(0xf4f8ff);
inline constexpr Color Well = Rgb(0xdbe5fb);
inline constexpr Color Muted = Rgb(0xaab4d4);
/// Over the game behind a screen, and behind a figure that floats over the game.
inline constexpr Color Dimming = Ink.WithAlpha(0.74f);
inline constexpr Color Backing = Ink.WithAlpha(0.55f);

/// Shade is tinted blue, never grey.
constexpr Color Shaded(Color color) { return color * 0.7f + Ink * 0.3f; }

inline constexpr float HugeText = 128;
inline constexpr float TitleText = 80;
inline constexpr float ButtonText = 78;
inline constexpr float BodyText = 52;
inline constexpr float SmallText = 34;
/// No text shrinks below this to fit: it needs more room instead.
inline constexpr float ReadableText = 30;

/// White with an ink outline and drop: reads on anything.
constexpr TextStyle Outlined(float size, Color color = White) {
  return {.size = size, .color = color, .outline = 0.072f, .drop = 0.06f, .outlineColor = Ink};
}
/// For labels on a card.
constexpr TextStyle Inked(float size) { return {.size = size, .color = Ink}; }
/// For long texts on a card.
constexpr TextStyle Paragraph(float size) {
  return {.size = size, .color = Ink, .typeface = Typeface::Plain};
}

inline constexpr Vec2 ButtonSize{640, 176};
inline constexpr Vec2 IconButtonSize{116, 120};
inline constexpr Vec2 TileSize{200, 196};
inline constexpr float CardWidth = 880;
inline constexpr float CardRadius = 64;
inline constexpr float ButtonRadius = 56;
inline constexpr float Lip = 14;
inline constexpr float Stroke = 6;

/// From the screen's sides to the things in its corners, and from its top to their middle.
inline constexpr float Margin = 40;
inline constexpr float TopBar = 100;
/// The advert banner's strip at the bottom, where no button may be.
inline constexpr float BannerHeight = 130;

}  // namespace dorvane::theme
