// Whether the platform services can be used. Until their dependency check has succeeded, nothing is sent to
// them.
#pragma once

#include "game/prelude.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class FirebaseAvailability {
 public:
  virtual ~FirebaseAvailability() = default;

  virtual bool FirebaseInitialized() const = 0;
};

class FirebaseMonoBehaviour : public Component, public FirebaseAvailability, public SingletonInitialization {
 public:
  /// Starts the dependency check.
  void Initialize() override;
  /// Ends when the check has answered, or has taken too long. The first outcome holds for the whole launch.
  Routine WaitForCheck();

  bool FirebaseInitialized() const override { return _check == Check::Succeeded; }

 private:
  enum class Check { Open, Succeeded, Failed };

  void Fail(std::string_view status);

  Check _check = Check::Open;
};

struct FirebaseAvailabilityFactory {
  static FirebaseAvailability& Find();
};

}  // namespace dorvane
