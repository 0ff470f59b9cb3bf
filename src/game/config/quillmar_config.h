// The game's tuning values: one typed getter for each row of config_table.h, such as `BladeGrowthRate()`.
// Take one from QuillmarRemoteConfigFactory. A value may change between two reads. Main thread only.
#pragma once

#include <vector>

#include "game/config/config_table.h"

namespace dorvane {

class QuillmarConfig {
 public:
  virtual ~QuillmarConfig() = default;

#define DORVANE_GETTER(Type, Property, Constant, key, fallback) \
  Type Property() const { return std::get<Type>(Read(*DefaultConfigValues::Find(key))); }
  DORVANE_CONFIG_TABLE(DORVANE_GETTER)
#undef DORVANE_GETTER

  /// The result holds the same type as the entry's default.
  virtual ConfigSetting Read(const ConfigEntry& entry) const = 0;
  virtual std::vector<std::string> Keys() const = 0;
  virtual std::string Value(std::string_view key) const = 0;
};

/// The offline configuration: the defaults, for ever.
class NonFirebaseRemoteConfigPresenterImpl : public QuillmarConfig {
 public:
  ConfigSetting Read(const ConfigEntry& entry) const override { return entry.defaultValue; }
  std::vector<std::string> Keys() const override;
  /// Throws for a key that the table lacks.
  std::string Value(std::string_view key) const override;
};

}  // namespace dorvane
