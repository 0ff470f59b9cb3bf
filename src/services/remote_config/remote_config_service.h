// Tuning values that can be changed without a new build. Every value is a text; one that has never been
// fetched answers with the default that the game gave.
#pragma once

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

  virtual void SetDefaults(Texts defaults) = 0;
  /// Asks for the newest values, however lately it last did. If that fails, the values stay as they are.
  virtual void FetchAndActivate() = 0;
  virtual ConfigValue GetValue(std::string_view key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace services
