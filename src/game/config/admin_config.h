// A configuration whose values can be overridden, key by key. An override is a preference named after its
// key; without one, the wrapped configuration answers.
#pragma once

#include <memory>

#include "game/config/quillmar_config.h"

namespace dorvane {

class QuillmarConfigForAdminPanel : public QuillmarConfig {
 public:
  explicit QuillmarConfigForAdminPanel(std::shared_ptr<QuillmarConfig> firebaseRemoteConfigPresenter)
      : _firebaseRemoteConfigPresenter(std::move(firebaseRemoteConfigPresenter)) {}

#define DORVANE_SETTER(Type, Property, Constant, key, fallback) \
  void Set##Property(Type value) { Write(*DefaultConfigValues::Find(key), std::move(value)); }
  DORVANE_CONFIG_TABLE(DORVANE_SETTER)
#undef DORVANE_SETTER

  /// Throws for a value that is not of the entry's type.
  void Write(const ConfigEntry& entry, const ConfigSetting& value);
  ConfigSetting Read(const ConfigEntry& entry) const override;
  std::vector<std::string> Keys() const override { return {}; }
  std::string Value(std::string_view) const override { return "0"; }

 private:
  std::shared_ptr<QuillmarConfig> _firebaseRemoteConfigPresenter;
};

}  // namespace dorvane
