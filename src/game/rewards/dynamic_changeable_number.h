#pragma once

#include <optional>

#include "engine/ui/label.h"
#include "game/screens/ui_base_class.h"

namespace dorvane {

/// A label that counts from the number it shows to another, in ticks. A count that is cut short, by another
/// or by the label being switched off, jumps to its end, so the label always ends on the exact total.
class DynamicChangeableNumber : public UIBaseClass {
 public:
  static constexpr float OneTickTime = 0.05f;
  static constexpr char ChangeAnimatorTrigger[] = "Twitch";

  /// After `startTime` seconds, adds `deltaNumber` over about `processingTime` seconds.
  void SetDeltaNumber(float startTime, float processingTime, int deltaNumber, bool needPlus = false);

  Label& TextComponent() const { return Owner().Require<Label>(); }
  /// Tests true while a count runs.
  RoutineHandle CorutineSetDelta() const { return _corutineSetDelta; }

  Event<> OneTicEvent;

 private:
  void OnDisable() override { FinishCount(); }
  Routine Count(float startTime, float processingTime, int startNumber, int deltaNumber);
  void FinishCount();
  void Show(double number) const;

  RoutineHandle _corutineSetDelta;
  /// Where the running count ends.
  std::optional<double> _total;
  bool _needPlus = false;
};

}  // namespace dorvane
