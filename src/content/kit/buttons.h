// Buttons, each with an engine Button on its object. Their parts are named "Face", "Icon" and "Text", and
// follow when a button is given another size.
#pragma once

#include "content/kit/elements.h"
#include "engine/ui/button.h"

namespace dorvane::ui {

/// Makes anything a button. Its part "Face", if it has one, sinks under the finger.
Node Pressable(Node node);

/// A word, after an icon when one is named.
Node Button(Node parent, std::string name, Color color, const Caption& caption, const std::string& icon = "",
            Vec2 size = theme::ButtonSize);
/// A small square with only an icon.
Node IconButton(Node parent, std::string name, Color color, const std::string& icon);
/// The icon button in the screen's top left corner.
Node CornerButton(Node screen, std::string name, const std::string& icon, Color color = theme::Neutral);
/// The red cross on a card's top right corner, named "Button_Close".
Node CloseButton(Node card);
/// A square with an icon over a word.
Node TileButton(Node parent, std::string name, Color color, const Caption& caption, const std::string& icon);
/// Bare words, for the way out that is not the main action.
Node TextButton(Node parent, std::string name, const Caption& caption);

/// A button that plays an advert, with the parts that RewardButtonFactory looks for: "Text", "RewardIcon" and
/// the spinner "LoadingADSPrefab", which starts switched off.
Node RewardButton(Node parent, std::string name, const Caption& caption, Color color = theme::Go,
                  Vec2 size = theme::ButtonSize);

/// Puts a small mark on a button's corner to say that it plays an advert.
Node WithAdvertBadge(Node button);

/// The sliding switch, with a Toggle on it.
Node Switch(Node parent, std::string name);

}  // namespace dorvane::ui
