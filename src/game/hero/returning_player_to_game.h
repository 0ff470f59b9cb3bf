// Where each swing began, so that a continue can put the hero back.
#pragma once

#include "game/prelude.h"

namespace dorvane {

class ReturningPlayerToGame {
 public:
  virtual ~ReturningPlayerToGame() = default;
  virtual Vec3 LastPosition() const = 0;
  /// Changes where a continue leads, but not the record of swings.
  virtual void SetLastPosition(Vec3 position) = 0;
  virtual void SetLastPosition(Object& currentTransform) = 0;
  virtual void ReturnHeroToLastPosition() = 0;
  virtual void ReturnHeroToPreviousPosition() = 0;
};

class ReturningPlayerToGameMono : public Component, public ReturningPlayerToGame {
 public:
  Vec3 LastPosition() const override { return _lastPosition; }
  void SetLastPosition(Vec3 position) override { _lastPosition = position; }
  void SetLastPosition(Object& currentTransform) override;
  void ReturnHeroToLastPosition() override { ReturnTo(_lastPosition); }
  void ReturnHeroToPreviousPosition() override;

 private:
  void ReturnTo(Vec3 position);

  std::vector<Vec3> _moves;
  Vec3 _lastPosition{0};
  Handle<Object> _transformHero;
};

class ReturnParticle : public Component {
 public:
  void ReturnParticlePlay();
};

}  // namespace dorvane
