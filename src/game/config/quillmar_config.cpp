/*
 * Serves the keys and texts of the offline configuration straight from the table of defaults, with
 * no state of its own.
 */
#include "game/config/quillmar_config.h"

#include <stdexcept>

#include <fmt/core.h>

namespace dorvane {

std::vector<std::string> NonFirebaseRemoteConfigPresenterImpl::Keys() const {
  std::vector<std::string> keys;
  for (const ConfigEntry& entry : DefaultConfigValues::Defaults()) keys.emplace_back(entry.key);
  return keys;
}

// The text is the entry's stored defaultText, not a rendering of the typed value.
std::string NonFirebaseRemoteConfigPresenterImpl::Value(std::string_view key) const {
  const ConfigEntry* entry = DefaultConfigValues::Find(key);
  if (!entry) throw std::out_of_range(fmt::format("There is no configuration key \"{}\"", key));
  return entry->defaultText;
}

}  // namespace dorvane
