// Labels that take a saved number when they start.
#pragma once

#include "engine/ui/label.h"
#include "game/progress/base_game_wrapper.h"
#include "game/screens/base_screen_controller.h"
#include "game/utilities/small_helpers.h"

namespace dorvane {

/// Shows the balance.
class DiamondNumber : public BaseScreenController {
 private:
  void OnStart() override {
    Owner().Require<Label>().SetText(TextExtensions::AddSpaceDelimiter(_baseWrapper->GetCurrencyAmount()));
  }
};

/// Appends the level's number to its text.
class LevelNumber : public BaseScreenController {
 private:
  void OnStart() override {
    Label& label = Owner().Require<Label>();
    label.SetText(fmt::format("{} {}", label.Text(), _baseWrapper->GetCurrentLevel()));
  }
};

}  // namespace dorvane
