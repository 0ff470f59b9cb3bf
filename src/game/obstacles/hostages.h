// A hostage of the level's world waits in each cage. The cage's animation frees him, and he celebrates.
#pragma once

#include "game/sound/sound_players.h"

namespace dorvane {

class HostagesSoundController : public ClipListPlayer {
 public:
  enum Sound { CageOpened, Release };
  AudioClip cageOpened, hostageRelease;

 private:
  std::vector<AudioClip> Clips() const override { return {cageOpened, hostageRelease}; }
};

class Hostage {
 public:
  virtual ~Hostage() = default;
  virtual void Release() = 0;
  virtual void StartAnimation() = 0;
};

class CageAnimationEvent {
 public:
  virtual ~CageAnimationEvent() = default;
  virtual void SetHostage(Hostage& hostage) = 0;
};

/// On the cage, whose animation calls it as the bars part and when they are gone. A crystal level has no
/// hostages.
class CageAnimationEventMono : public Component, public CageAnimationEvent {
 public:
  void SetHostage(Hostage& hostage) override { _hostage = hostage; }
  void PlayOpening();
  void StartAnimation();
  void FinishAnimation();

 private:
  Handle<Hostage> _hostage;
};

class HostageMono : public Component, public Hostage {
 public:
  static constexpr const char* ScreenNoteObjectName = "Panel_Notes";
  static constexpr const char* HostageRelease = "Release";
  static constexpr const char* SoundController = "SoundController";

  void Release() override;
  void StartAnimation() override;

 private:
  void OnStart() override;
  Routine Celebrate();
};

/// Marks the spot in a cage where the hostage stands.
class HostageCreator : public Component {
 public:
  static constexpr const char* GameManagerName = "GameManager";
  void HostageCreation(const Blueprint& hostage);

  Quat _quaternionRotate = Euler(0, 180, 0);

 private:
  void OnCreate() override;
};

}  // namespace dorvane
