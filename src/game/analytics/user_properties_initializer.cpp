#include "game/analytics/user_properties_initializer.h"

#include <cctype>
#include <sstream>

#include "game/analytics/analytics_initialize.h"
#include "game/analytics/event_text.h"
#include "game/config/remote_config_factory.h"
#include "services/analytics/analytics_services.h"

namespace dorvane {
namespace {

constexpr int StepsBeforeSending = 360;

}  // namespace

void UserPropertiesInitializer::OnStart() {
  if (RequireObject("AnalyticsManager").Require<AnalyticsInitialize>().AmplitudeDisabled()) return;
  _quillmarConfig = QuillmarRemoteConfigFactory::Create();
  StartRoutine(SendUserProperties());
}

Routine UserPropertiesInitializer::SendUserProperties() {
  for (int step = 0; step < StepsBeforeSending; ++step) co_await PhysicsStep();
  for (const std::string& key : _quillmarConfig->Keys()) {
    Use<services::ProductAnalytics>().SetUserProperty(
        FirebaseRemoteConfigKeysExtensions::FilterForAmplitude(key), _quillmarConfig->Value(key));
  }
}

std::string FirebaseRemoteConfigKeysExtensions::FilterForAmplitude(std::string_view value) {
  std::string name;
  std::istringstream parts{std::string(value)};
  for (std::string part; std::getline(parts, part, '_');) name += Capitalize(part) + ' ';
  return std::string(Trimmed(name));
}

std::string FirebaseRemoteConfigKeysExtensions::Capitalize(std::string value) {
  if (!value.empty()) value[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
  return value;
}

}  // namespace dorvane
