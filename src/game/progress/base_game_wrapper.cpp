/*
 * Reads and writes progress and settings as integers in the preferences, flags included. The
 * level, the currency, the keys and the chest progress change by reading the saved value, adding
 * to it with SaturatingAdd and writing the result back. The default given with a read is what a
 * player with nothing saved starts from.
 */
#include "game/progress/base_game_wrapper.h"

#include <climits>

#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"

namespace dorvane {
namespace {

namespace Field = QuillmarBasePersistentFields;

constexpr int MostKeys = 3;
constexpr int MostChestBoxProgress = 99;

}  // namespace

// A field added to the namespace belongs in this list too, or its kind goes undeclared.
Preferences::Kinds SavedKinds() {
  Preferences::Kinds kinds;
  for (const char* key : {Field::CurrentLevel, Field::ChestRoomKeys, Field::ChestBoxProgress,
                          Field::CurrencyAmount, Field::GDPRSigned, Field::FirstLaunch, Field::RateUsClicked,
                          Field::SettingsSound, Field::SettingsHaptic, Field::InterstitialAmountShown}) {
    kinds.emplace(key, Preferences::Kind::Int);
  }
  return kinds;
}

int SavedLevel(int fallback) {
  return Use<Preferences>().GetIntWithin(Field::CurrentLevel, 1, INT_MAX, fallback);
}

int SaturatingAdd(int a, int b) {
  // The sum is taken in 64 bits, where two ints cannot overflow, and only then narrowed: INT_MAX
  // plus 1 gives INT_MAX.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

void BaseGameWrapper::SetInt(std::string_view name, int value) { Use<Preferences>().SetInt(name, value); }
int BaseGameWrapper::GetInt(std::string_view name, int baseValue) const {
  return Use<Preferences>().GetInt(name, baseValue);
}
void BaseGameWrapper::SetBool(std::string_view name, bool value) { SetInt(name, value); }
bool BaseGameWrapper::GetBool(std::string_view name, bool baseValue) const {
  // The default passes through as 0 or 1, so it survives the comparison.
  return GetInt(name, baseValue) == 1;
}

int BaseGameWrapper::GetCurrencyAmount() const { return GetInt(Field::CurrencyAmount, 0); }
// Takes a change, not a balance: with 100 saved, -30 stores 70. Nothing here stops the sum at
// zero.
void BaseGameWrapper::SetCurrencyAmount(int delta) {
  SetInt(Field::CurrencyAmount, SaturatingAdd(GetCurrencyAmount(), delta));
}

int BaseGameWrapper::GetCurrentLevel() const { return SavedLevel(); }
void BaseGameWrapper::SetNextLevel() { SetLevel(SaturatingAdd(GetCurrentLevel(), 1)); }
void BaseGameWrapper::SetLevel(int levelNumber) {
  if (levelNumber > 0) SetInt(Field::CurrentLevel, levelNumber);
}

void BaseGameWrapper::SetRateUsClicked() { SetBool(Field::RateUsClicked, true); }
bool BaseGameWrapper::IsRateUsClicked() const { return GetInt(Field::RateUsClicked, 0) != 0; }
void BaseGameWrapper::SetFirstLaunch() { SetBool(Field::FirstLaunch, false); }
// A missing key means the first launch, until SetFirstLaunch stores 0.
bool BaseGameWrapper::IsFirstLaunch() const { return GetInt(Field::FirstLaunch, 1) != 0; }
void BaseGameWrapper::SignGDPR(bool sign) { SetBool(Field::GDPRSigned, sign); }
bool BaseGameWrapper::IsGDPRSigned() const { return GetInt(Field::GDPRSigned, 0) != 0; }

void BaseGameWrapper::SetSoundSettings(bool soundEnable) {
  Use<Audio>().SetListenerVolume(soundEnable ? 1 : 0);
  SetBool(Field::SettingsSound, soundEnable);
}
bool BaseGameWrapper::GetSoundSettings() const { return GetInt(Field::SettingsSound, 1) != 0; }
void BaseGameWrapper::SetHapticSettings(bool hapticEnable) { SetBool(Field::SettingsHaptic, hapticEnable); }
bool BaseGameWrapper::GetHapticSettings() const { return GetInt(Field::SettingsHaptic, 1) != 0; }

int BaseGameWrapper::GetChestRoomKeysAmount() const {
  return Use<Preferences>().GetIntWithin(Field::ChestRoomKeys, 0, MostKeys, 0);
}
void BaseGameWrapper::SetChestRoomKeysAmount(int delta) {
  // Capped above only: 2 keys and a delta of 2 store 3, while a negative sum is stored as it is
  // and falls outside the range given on reading.
  SetInt(Field::ChestRoomKeys, std::min(SaturatingAdd(GetChestRoomKeysAmount(), delta), MostKeys));
}

int BaseGameWrapper::GetChestBoxProgress() const {
  return Use<Preferences>().GetIntWithin(Field::ChestBoxProgress, 0, MostChestBoxProgress, 0);
}
void BaseGameWrapper::SetChestBoxProgress(int delta) {
  const int sum = SaturatingAdd(GetChestBoxProgress(), delta);
  // Exactly 99 is kept, while 95 plus 10 stores 0 and drops the surplus.
  SetInt(Field::ChestBoxProgress, sum <= MostChestBoxProgress ? sum : 0);
}

int BaseGameWrapper::InterstitialAmountShown() const { return GetInt(Field::InterstitialAmountShown, 0); }
// Replaces the saved count, where the currency, key and chest setters add a delta.
void BaseGameWrapper::SetInterstitialAmountShown(int amount) {
  SetInt(Field::InterstitialAmountShown, amount);
}

}  // namespace dorvane
