// What the mission-complete win screen shows besides the result.
#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace dorvane {

/// Its children are stars, all off at first.
class StarProgress : public Component {
 public:
  int StarsCount() const { return Owner().ChildCount(); }
  void SetActiveNextStar();

 private:
  void OnCreate() override;

  int _currentNumberStar = 0;
};

/// Fills up to a percentage drawn at random, lighting stars on the way.
class PercentResultShowing : public Component {
 public:
  static constexpr char PercentResultFilling[] = "PercentResultFilling";
  static constexpr char TextContainer[] = "TextContainer";
  static constexpr char TextProgress[] = "TextProgress";
  static constexpr char Stars[] = "Stars";

  int percentMax = 100;
  int percentMin = 0;

 private:
  void OnStart() override;
  Routine Fill(int percent);
  void Show(float percent);
};

class StarsPositionOnCircle : public Component {
 public:
  static constexpr int DegreesInCircle = 360;

  /// Spreads the children clockwise from the top.
  void SetStartPositionOnCircle();

  float radius = 0;
};

class ShowingCurrentMissionIcon : public Component {
 public:
  static constexpr char IconName[] = "CurrentMissionIkon";

  void SetImage(Sprite sprite);
};

/// Gives the ShowingCurrentMissionIcon beside it the picture of the current sprint.
class ChangerMissionIcon : public Component {
 private:
  void OnStart() override;
};

}  // namespace dorvane
