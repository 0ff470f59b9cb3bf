#include "game/consent/gdpr_look_up.h"

#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "game/analytics/game_properties.h"
#include "services/settings.h"

namespace dorvane {

void GdprMonoBehaviour::OnCreate() { Use<Scenes>().KeepAcrossLoads(Owner()); }

Routine GdprMonoBehaviour::LookUpStatus() {
  if (GamePropertiesImpl::IsGdprApplicableStatic() != GDPRStatus::Unknown) {
    Owner().Destroy();
    co_return;
  }
  const std::string host = Use<services::Settings>().consentHost;
  if (host.empty()) {
    // Only a host's answer is stored, so that a host set later is asked.
    GamePropertiesImpl::SetGdprStatusForThisLaunch(GDPRStatus::DoesNotApply);
    Owner().Destroy();
    co_return;
  }
  co_await Download(host, "getGDPRStatus");

  // An answer that is no JSON object throws, and so ends in the log. Without a status, the next launch asks
  // again.
  const Json::Fields answer = Json::Parse(ResponseText()).AsObject();
  const auto status = answer.find("status");
  if (status != answer.end() && status->second.IsBool()) Finish(status->second.AsBool());
}

void GdprMonoBehaviour::Finish(bool rulesApply) {
  // A late answer must not undo the consent that the player has given meanwhile.
  if (GamePropertiesImpl::IsGdprApplicableStatic() == GDPRStatus::Unknown) {
    GamePropertiesImpl::SetIsGdprApplicableStatic(rulesApply ? GDPRStatus::Applies
                                                             : GDPRStatus::DoesNotApply);
  }
  Owner().Destroy();
}

}  // namespace dorvane
