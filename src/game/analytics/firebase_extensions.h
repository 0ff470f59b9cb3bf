// Turns the game's names into names that the platform's analytics accept: "Level Finished" is level_finished.
#pragma once

#include <string>
#include <string_view>

namespace dorvane::FirebaseExtensions {

std::string NormalizeForFirebase(std::string_view value);

/// Stops the program on an empty value; cuts one that is too long, with an error. `name` says what kind of
/// key it is.
std::string NormalizeKeyName(std::string_view value, size_t maxLength, std::string_view name);

std::string NormalizeUserPropertyKeyNameForFirebase(std::string_view value);
/// For the names of events and of their parameters.
std::string NormalizeEventKeyNameForFirebase(std::string_view value);

}  // namespace dorvane::FirebaseExtensions
