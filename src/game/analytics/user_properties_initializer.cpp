#include "game/analytics/user_properties_initializer.h"

#include <cctype>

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
  const std::vector<std::string> keys = _quillmarConfig->Keys();
  int sentThisFrame = 0;
  for (const std::string& key : keys) {
    if (sentThisFrame == PropertiesPerFrame) {
      co_await NextFrame();
      sentThisFrame = 0;
    }
    Use<services::ProductAnalytics>().SetUserProperty(
        FirebaseRemoteConfigKeysExtensions::FilterForAmplitude(key), _quillmarConfig->Value(key));
    ++sentThisFrame;
  }
}

// Without a stream, which would cost more than the rest of the sending of a large configuration. A stream's
// parts would lack the empty one after a last '_', whose space the trimming removes anyway.
std::string FirebaseRemoteConfigKeysExtensions::FilterForAmplitude(std::string_view value) {
  std::string name;
  name.reserve(value.size() + 1);
  for (std::size_t start = 0; start <= value.size();) {
    const std::size_t end = std::min(value.find('_', start), value.size());
    name += Capitalize(std::string(value.substr(start, end - start)));
    name += ' ';
    start = end + 1;
  }
  return std::string(Trimmed(name));
}

std::string FirebaseRemoteConfigKeysExtensions::Capitalize(std::string value) {
  if (!value.empty()) value[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
  return value;
}

}  // namespace dorvane
