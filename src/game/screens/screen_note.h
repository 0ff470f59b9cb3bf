#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace dorvane {

/// The words of praise, the smiley and the stars that pop up during play.
class ScreenNote : public Component {
 public:
  static constexpr char ObjectName[] = "Panel_Notes";
  static constexpr char PlayTrigger[] = "Play";

  void SetStabbedNote() { ShowNote(_stabbedNote); }
  void SetRescuedNote() { ShowNote(_rescuedNote); }
  /// Shows the first star that is not showing, for a moment.
  void SetStar();

  Handle<Object> _noteHolder, _stabbedNote, _rescuedNote;
  std::vector<Handle<Object>> _smiles, _starObjects;
  Handle<Animator> _smileAnimator, _noteAnimator;

 private:
  void OnDisable() override;
  void ShowNote(const Handle<Object>& note);
};

}  // namespace dorvane
