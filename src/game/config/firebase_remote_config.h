// The online configuration, and the long-lived component that hosts it. It asks the remote-configuration
// service at every read, and fetches at launch and on every resume. While the platform services are
// unavailable it answers with the defaults. A value that cannot be read as its property's type, an integer
// outside the range of an int, or one with which play is impossible counts as its default, and is logged
// once as an error.
#pragma once

#include <memory>
#include <optional>
#include <set>

#include "game/config/quillmar_config.h"
#include "game/startup/life_cycle.h"
#include "services/remote_config/remote_config_service.h"

namespace dorvane {

class FirebaseAvailability;

namespace ConfigValueExtensions {
/// Takes digits with at most one decimal point, and a finite result. Empty for any other text.
std::optional<float> FloatValue(const services::ConfigValue& value);
/// Notes the value and its source in the log of a debug build.
const services::ConfigValue& Log(const services::ConfigValue& value);
}  // namespace ConfigValueExtensions

class FirebaseRemoteConfigView {
 public:
  virtual ~FirebaseRemoteConfigView() = default;
  /// Whether the platform services are up.
  virtual bool Initialized() const = 0;
};

class FirebaseRemoteConfigPresenter : public QuillmarConfig {
 public:
  virtual void Start() = 0;
  virtual void OnApplicationPause(bool pauseStatus) = 0;
};

class FirebaseRemoteConfigPresenterImpl : public FirebaseRemoteConfigPresenter {
 public:
  explicit FirebaseRemoteConfigPresenterImpl(FirebaseRemoteConfigView& view) : _view(view) {}

  void Start() override;
  void OnApplicationPause(bool pauseStatus) override;
  ConfigSetting Read(const ConfigEntry& entry) const override;
  std::vector<std::string> Keys() const override;
  std::string Value(std::string_view key) const override { return Record(key).text; }

 private:
  bool IsUp() const { return _view && _view->Initialized(); }
  services::ConfigValue Record(std::string_view key) const;

  Handle<FirebaseRemoteConfigView> _view;
  /// The values already reported as of no use, by key and text.
  mutable std::set<std::string> _refused;
};

class FirebaseRemoteConfigMonoBehaviour : public Component,
                                          public FirebaseRemoteConfigView,
                                          public SingletonInitialization {
 public:
  void Initialize() override;
  bool Initialized() const override;
  /// Null until Initialize.
  const std::shared_ptr<FirebaseRemoteConfigPresenter>& Presenter() const { return _presenter; }

 protected:
  void OnCreate() override;

 private:
  Routine OnceUp(std::function<void()> call);

  Handle<FirebaseAvailability> _firebaseAvailability;
  std::shared_ptr<FirebaseRemoteConfigPresenter> _presenter;
};

}  // namespace dorvane
