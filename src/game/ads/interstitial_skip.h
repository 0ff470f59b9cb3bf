// A rule for leaving out some interstitials: so many shown, then so many skipped. The advert policy does not
// ask it.
#pragma once

#include <memory>
#include <queue>

#include "game/config/quillmar_config.h"
#include "game/prelude.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

enum class InterstitialAction { Skip, Show };

class InterstitialSkipConfiguration {
 public:
  virtual ~InterstitialSkipConfiguration() = default;

  /// Whether the interstitial that is now due should be left out. Each turn is answered once.
  virtual bool Skip() = 0;
};

class InterstitialSkipConfigurationMonoBehaviour : public Component,
                                                   public InterstitialSkipConfiguration,
                                                   public SingletonInitialization {
 public:
  void Initialize() override;
  bool Skip() override;

 protected:
  void OnPhysicsStep() override { _time += DeltaTime(); }

 private:
  void Refill();

  std::queue<InterstitialAction> _queue;
  std::shared_ptr<QuillmarConfig> _quillmarConfig;
  float _time = 0;
};

struct InterstitialSkipFactory {
  static InterstitialSkipConfiguration& Find();
};

}  // namespace dorvane
