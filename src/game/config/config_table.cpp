/*
 * Expands the configuration table into an array of entries and looks entries up by key. The array
 * is built at the first call of Defaults and lives until the program ends, so pointers from Find
 * stay valid.
 */
#include "game/config/config_table.h"

#include <algorithm>

#include <fmt/core.h>

namespace dorvane::DefaultConfigValues {
namespace {

std::string AsText(bool value) { return value ? "True" : "False"; }
std::string AsText(const auto& value) { return fmt::format("{}", value); }

}  // namespace

std::span<const ConfigEntry> Defaults() {
// The value is converted to the row's type but the text is not: a bool row with default 0 holds
// false and the text "0", while one with default false has "False".
#define DORVANE_ENTRY(Type, Property, Constant, key, fallback) \
  {#Property, key, Type(fallback), AsText(fallback)},
  static const ConfigEntry Entries[]{DORVANE_CONFIG_TABLE(DORVANE_ENTRY)};
#undef DORVANE_ENTRY
  return Entries;
}

const ConfigEntry* Find(std::string_view key) {
  const auto found = std::ranges::find(Defaults(), key, &ConfigEntry::key);
  return found == Defaults().end() ? nullptr : &*found;
}

}  // namespace dorvane::DefaultConfigValues
