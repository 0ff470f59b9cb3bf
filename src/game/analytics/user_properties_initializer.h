// Reports every remote-configuration value as a user property, once the fetch has had time to finish.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/config/quillmar_config.h"
#include "game/prelude.h"

namespace dorvane {

class UserPropertiesInitializer : public Component {
 public:
  /// A configuration from outside may hold thousands of values; so many go in one frame, and the rest in the
  /// frames after, so that no frame is held up by them.
  static constexpr int PropertiesPerFrame = 500;

 protected:
  void OnStart() override;

 private:
  Routine SendUserProperties();

  std::shared_ptr<QuillmarConfig> _quillmarConfig;
};

namespace FirebaseRemoteConfigKeysExtensions {

/// "shop_start_level" becomes "Shop Start Level".
std::string FilterForAmplitude(std::string_view value);
std::string Capitalize(std::string value);

}  // namespace FirebaseRemoteConfigKeysExtensions

}  // namespace dorvane
