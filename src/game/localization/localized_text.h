// Marks the text field on its object as showing one text of the tables. The canvas's binder writes it.
#pragma once

#include "game/localization/localization.h"
#include "game/prelude.h"

namespace dorvane {

class LocalizedText : public Component {
 public:
  TextKey key = nullptr;
};

}  // namespace dorvane
