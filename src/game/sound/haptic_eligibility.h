// Which kinds of vibration the device has. No device that the game knows of has either.
#pragma once

#include <memory>

#include "game/startup/life_cycle.h"

namespace dorvane {

class HapticEligibility {
 public:
  // The factory hands out derived objects through a pointer to this base, so deleting them needs a
  // virtual destructor.
  virtual ~HapticEligibility() = default;
  virtual bool SimpleIOS() const = 0;
  virtual bool Continuous() const = 0;
};

class AndroidHapticEligibility : public HapticEligibility {
 public:
  bool SimpleIOS() const override { return false; }
  bool Continuous() const override { return false; }
};

struct HapticEligibilityFactory {
  // Each call makes a new object, which belongs to the caller.
  static std::unique_ptr<HapticEligibility> Find() { return std::make_unique<AndroidHapticEligibility>(); }
};

// Gives the same answers as a component of the scene, by passing each question on to the object
// from the factory.
class DeviceContinuousHapticEligibility : public Component,
                                          public HapticEligibility,
                                          public SingletonInitialization {
 public:
  void Initialize() override { _eligibility = HapticEligibilityFactory::Find(); }
  // Before Initialize there is no such object, and the answer is false.
  bool SimpleIOS() const override { return _eligibility && _eligibility->SimpleIOS(); }
  bool Continuous() const override { return _eligibility && _eligibility->Continuous(); }

 private:
  std::unique_ptr<HapticEligibility> _eligibility;
};

}  // namespace dorvane
