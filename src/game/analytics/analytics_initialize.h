// Starts the product analytics, and holds the switches that AnalyticsManager reads.
#pragma once

#include <memory>
#include <string>

#include "game/prelude.h"
#include "game/sound/haptic_eligibility.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class AmplitudeInit {
 public:
  AmplitudeInit(std::string appAmplitudeKey, bool amplitudeDisabled)
      : _appAmplitudeKey(std::move(appAmplitudeKey)), _amplitudeDisabled(amplitudeDisabled) {}

  void AmplitudeInitialisation(const HapticEligibility& hapticEligibility) const;

 private:
  std::string _appAmplitudeKey;
  bool _amplitudeDisabled;
};

/// What the start-up hands to its presenter. The presenter needs nothing of it.
class AnalyticsInitializeView {
 public:
  virtual ~AnalyticsInitializeView() = default;
};

class AnalyticsInitializePresenter {
 public:
  virtual ~AnalyticsInitializePresenter() = default;

  virtual void Init(const std::string& amplitudeKey, bool amplitudeDisabled) = 0;
};

class InitializaerPresenterImpl : public AnalyticsInitializePresenter {
 public:
  InitializaerPresenterImpl(AnalyticsInitializeView& /*analyticsInitializeView*/,
                            std::unique_ptr<HapticEligibility> hapticEligibility)
      : _hapticEligibility(std::move(hapticEligibility)) {}

  void Init(const std::string& amplitudeKey, bool amplitudeDisabled) override;

 private:
  std::unique_ptr<HapticEligibility> _hapticEligibility;
};

class AnalyticsInitialize : public Component, public AnalyticsInitializeView, public SingletonInitialization {
 public:
  /// Writes the name of every event to the log.
  bool enableLogs = false;
  /// Leaves the product analytics out altogether.
  bool amplitudeDisabled = false;
  std::string amplitudeKey;

  void Initialize() override;

  bool EnableLogs() const { return enableLogs; }
  bool AmplitudeDisabled() const { return amplitudeDisabled; }

 private:
  std::unique_ptr<AnalyticsInitializePresenter> _analyticsInitializePresenter;
};

/// Marks the analytics object in the scene. It holds no settings of its own.
class AnalyticsSettings : public Component {};

}  // namespace dorvane
