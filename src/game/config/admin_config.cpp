/*
 * Lays locally stored overrides over another configuration. Write stores a value under the entry's
 * key, and Read looks there first in effect, with the wrapped configuration's answer as the
 * fallback. The overloads of Stored and Store choose the preference type from the C++ type.
 */
#include "game/config/admin_config.h"

#include "engine/storage/preferences.h"
#include "game/prelude.h"

namespace dorvane {
namespace {

using Key = std::string_view;

int Stored(Key key, int fallback) { return Use<Preferences>().GetInt(key, fallback); }
// Booleans are kept as integers: Store takes a bool through its int overload, and anything but 1
// reads back as false.
bool Stored(Key key, bool fallback) { return Use<Preferences>().GetInt(key, fallback) == 1; }
float Stored(Key key, float fallback) { return Use<Preferences>().GetFloat(key, fallback); }
std::string Stored(Key key, const std::string& fallback) {
  return Use<Preferences>().GetString(key, fallback);
}

void Store(Key key, int value) { Use<Preferences>().SetInt(key, value); }
void Store(Key key, float value) { Use<Preferences>().SetFloat(key, value); }
void Store(Key key, const std::string& value) { Use<Preferences>().SetString(key, value); }

}  // namespace

void QuillmarConfigForAdminPanel::Write(const ConfigEntry& entry, const ConfigSetting& value) {
  // Read looks a value up by the entry's type, so an int written for a float entry would be stored
  // as the wrong kind of preference.
  if (value.index() != entry.defaultValue.index()) {
    throw std::invalid_argument(fmt::format("{} takes another kind of value", entry.property));
  }
  std::visit([&](const auto& held) { Store(entry.key, held); }, value);
}

ConfigSetting QuillmarConfigForAdminPanel::Read(const ConfigEntry& entry) const {
  // The wrapped value serves twice: its type selects the overload of Stored, and it is returned
  // when no override exists.
  return std::visit([&](const auto& wrapped) { return ConfigSetting(Stored(entry.key, wrapped)); },
                    _firebaseRemoteConfigPresenter->Read(entry));
}

}  // namespace dorvane
