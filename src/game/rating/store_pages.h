// The ways to where the game is rated.
#pragma once

#include <memory>
#include <string>

#include "game/prelude.h"

namespace dorvane {

class Store {
 public:
  virtual ~Store() = default;
  /// The store must outlive the routine.
  virtual Routine OpenAppPage() = 0;
};

/// The in-app review in a distribution build, which fails silently; else the game's page.
class GooglePlayStore : public Store {
 public:
  GooglePlayStore();
  Routine OpenAppPage() override;

 private:
  bool _production;
};

class AppStore : public Store {
 public:
  Routine OpenAppPage() override;
};

struct StoreFactory {
  static std::shared_ptr<Store> CreateStore(const std::string& id);
};

/// Runs the in-app review by itself, three seconds after it starts. The game's scenes ask first, with
/// RateUsScreen.
class RateUsMonoBehaviour : public Component {
 private:
  void OnStart() override { StartRoutine(Review()); }
  Routine Review();
};

}  // namespace dorvane
