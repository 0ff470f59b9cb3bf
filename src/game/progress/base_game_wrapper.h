// The player's progress and settings. The facade holds nothing: every operation goes straight to the
// preferences, so any number of instances agree. A saved value that cannot be used reads as its default, and
// sums stop at the limits of an int.
#pragma once

#include <string_view>

#include "engine/storage/preferences.h"
#include "game/prelude.h"

namespace dorvane {

namespace QuillmarBasePersistentFields {
inline constexpr char CurrentLevel[] = "Level";
inline constexpr char ChestRoomKeys[] = "ChestRoomKeys";
inline constexpr char ChestBoxProgress[] = "ChestBoxProgress";
inline constexpr char CurrencyAmount[] = "Currency";
inline constexpr char GDPRSigned[] = "GDPRSigned";
inline constexpr char FirstLaunch[] = "FirstLaunch";
inline constexpr char RateUsClicked[] = "RateUsClicked";
inline constexpr char SettingsSound[] = "SettingsSound";
inline constexpr char SettingsHaptic[] = "SettingsHaptic";
inline constexpr char InterstitialAmountShown[] = "InterstitialAmountShown";
}  // namespace QuillmarBasePersistentFields

/// The fields above, each an int: a saved file that holds another kind in one is damaged.
Preferences::Kinds SavedKinds();
/// For those that read "Level" without a facade.
int SavedLevel(int fallback = 1);
/// `a + b`, held within the range of an int.
int SaturatingAdd(int a, int b);

class IBaseGameWrapper {
 public:
  virtual ~IBaseGameWrapper() = default;

  virtual int GetCurrencyAmount() const = 0;
  /// Counted from 1.
  virtual int GetCurrentLevel() const = 0;
  /// Adds `delta`. The caller checks the balance before spending.
  virtual void SetCurrencyAmount(int delta) = 0;
  virtual void SetNextLevel() = 0;
  virtual void SetRateUsClicked() = 0;
  virtual bool IsRateUsClicked() const = 0;
  /// Records that the first launch is over.
  virtual void SetFirstLaunch() = 0;
  virtual bool IsFirstLaunch() const = 0;
  virtual void SignGDPR(bool sign) = 0;
  virtual bool IsGDPRSigned() const = 0;
  /// Also sets the listener volume, which silences every player at once.
  virtual void SetSoundSettings(bool soundEnable) = 0;
  virtual bool GetSoundSettings() const = 0;
  virtual void SetHapticSettings(bool hapticEnable) = 0;
  virtual bool GetHapticSettings() const = 0;
  virtual void SetInt(std::string_view name, int value) = 0;
  virtual int GetInt(std::string_view name, int baseValue) const = 0;
  virtual void SetBool(std::string_view name, bool value) = 0;
  /// True for 1 alone, where the named flags are true for anything but 0.
  virtual bool GetBool(std::string_view name, bool baseValue) const = 0;
  virtual int GetChestRoomKeysAmount() const = 0;
  /// Adds `delta`, up to three keys.
  virtual void SetChestRoomKeysAmount(int delta) = 0;
  virtual int GetChestBoxProgress() const = 0;
  /// Adds `delta`; past 99 it begins again at 0.
  virtual void SetChestBoxProgress(int delta) = 0;
  virtual int InterstitialAmountShown() const = 0;
  virtual void SetInterstitialAmountShown(int amount) = 0;
};

class BaseGameWrapper : public Component, public IBaseGameWrapper {
 public:
  /// Does nothing for a number below 1.
  void SetLevel(int levelNumber);

  int GetCurrencyAmount() const override;
  int GetCurrentLevel() const override;
  void SetCurrencyAmount(int delta) override;
  void SetNextLevel() override;
  void SetRateUsClicked() override;
  bool IsRateUsClicked() const override;
  void SetFirstLaunch() override;
  bool IsFirstLaunch() const override;
  void SignGDPR(bool sign) override;
  bool IsGDPRSigned() const override;
  void SetSoundSettings(bool soundEnable) override;
  bool GetSoundSettings() const override;
  void SetHapticSettings(bool hapticEnable) override;
  bool GetHapticSettings() const override;
  void SetInt(std::string_view name, int value) override;
  int GetInt(std::string_view name, int baseValue) const override;
  void SetBool(std::string_view name, bool value) override;
  bool GetBool(std::string_view name, bool baseValue) const override;
  int GetChestRoomKeysAmount() const override;
  void SetChestRoomKeysAmount(int delta) override;
  int GetChestBoxProgress() const override;
  void SetChestBoxProgress(int delta) override;
  int InterstitialAmountShown() const override;
  void SetInterstitialAmountShown(int amount) override;
};

}  // namespace dorvane
