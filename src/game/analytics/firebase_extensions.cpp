/*
 * Turns free text into key names by trimming, lower-casing, replacing spaces with underscores and
 * cutting to a limit that depends on the kind of key.
 */
#include "game/analytics/firebase_extensions.h"

#include <cctype>

#include "game/analytics/event_text.h"
#include "game/prelude.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane::FirebaseExtensions {
namespace {

constexpr size_t UserPropertyKeyLimit = 24;
constexpr size_t EventKeyLimit = 40;

}  // namespace

std::string NormalizeForFirebase(std::string_view value) {
  std::string normalized;
  // The letters are read as unsigned char because std::tolower is undefined for negative values
  // other than EOF. Each inner space gets its own underscore: " Level  Up " becomes "level__up".
  for (const unsigned char letter : Trimmed(value)) {
    normalized += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
  }
  return normalized;
}

std::string NormalizeKeyName(std::string_view value, size_t maxLength, std::string_view name) {
  if (value.empty()) {
    UtilsDorvane::LogAndCrash(
        fmt::format("Length of a {} key name must be at least 1 in length, but was \"{}\".", name, value));
  }
  std::string normalized = NormalizeForFirebase(value);
  // Measured after trimming, so spaces at the ends don't count. A key that is too long is logged
  // and shortened, not refused.
  if (normalized.size() > maxLength) {
    LogError("Length of {} key name exceeds {}. Error logged with \"{}\".", name, maxLength, normalized);
    normalized.resize(maxLength);
  }
  return normalized;
}

std::string NormalizeUserPropertyKeyNameForFirebase(std::string_view value) {
  return NormalizeKeyName(value, UserPropertyKeyLimit, "user property");
}

std::string NormalizeEventKeyNameForFirebase(std::string_view value) {
  return NormalizeKeyName(value, EventKeyLimit, "event");
}

}  // namespace dorvane::FirebaseExtensions
