// Tuning values that can be changed without a new build. Every value is a text; one that has never been
// fetched answers with the default that the game gave.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct ConfigValue {
  enum class Source { Static, Default, Remote };

  /// These two are empty when the text is no such thing.
  std::optional<std::int64_t> LongValue() const;
  std::optional<bool> BooleanValue() const;
  std::string_view SourceName() const;

  std::string text;
  Source source = Source::Static;
};

class RemoteConfigService {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;

  virtual ~RemoteConfigService() = default;

  /// How fetches go. A zero leaves the choice to the service.
  struct FetchSettings {
    /// An answer that takes longer counts as a failure.
    std::chrono::milliseconds fetchTimeout{0};
    /// A fetch asked for sooner after the last one is not made.
    std::chrono::milliseconds minimumFetchInterval{0};
  };

  virtual void SetConfigSettings(const FetchSettings& settings) = 0;
  virtual void SetDefaults(Texts defaults) = 0;
  /// Asks for the newest values. If that fails, the values stay as they are.
  virtual void FetchAndActivate() = 0;
  virtual ConfigValue GetValue(std::string_view key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace services
