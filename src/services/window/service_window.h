// The parts from which the local services build what they show. It lies above every scene and outlasts their
// loads, as a phone's own windows do, and its flat look keeps it apart from the game's. Sizes are those of a
// 1080 x 1920 canvas, and places count from the centre of the parent, y up.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace services::window {

using engine::Color;
using engine::Object;
using engine::Vec2;

inline constexpr Color Ink = engine::Rgb(0x23305a);
inline constexpr Color FaintInk = engine::Rgb(0x667091);
inline constexpr Color Mist = engine::Rgb(0xe9edf7);
inline constexpr Color Accent = engine::Rgb(0x4a7dff);
inline constexpr Color Marker = engine::Rgb(0xffc93c);

/// The drawing order of each kind of window.
enum class Order { Banner = 9000, Advert = 20000, Sheet = 21000 };

/// Builds a window and fades it in.
Object& Open(std::string name, Order order, const engine::Blueprint& build);
/// Harmless when there is none.
void Close(const engine::Handle<Object>& window);

/// Colours the whole screen, and keeps the finger from what lies beneath.
void AddBackdrop(Object& window, Color color);
/// Dims the screen and raises a white sheet from its bottom edge, with a tag that says what it is.
Object& AddSheet(Object& window, float height, const std::string& tag);

engine::Image& AddPanel(Object& parent, std::string name, Vec2 place, Vec2 size, Color color, float radius);
/// `path` is below the assets folder.
engine::Image& AddPicture(Object& parent, std::string name, Vec2 place, Vec2 size, const std::string& path);
engine::Label& AddText(Object& parent, std::string name, Vec2 place, Vec2 size, const std::string& text,
                       const engine::TextStyle& style);
/// Dark words on a yellow pill.
Object& AddTag(Object& parent, Vec2 place, Vec2 size, const std::string& text);
/// A pill with a caption. `color` is Accent for the main action and Mist for the other.
Object& AddButton(Object& parent, std::string name, Vec2 place, Vec2 size, const std::string& caption,
                  Color color, std::function<void()> action);
void MakeTappable(engine::Image& image, std::function<void()> action);
/// Counts the object's place from another point of its parent than the centre.
void Pin(Object& object, Vec2 anchor);

}  // namespace services::window
