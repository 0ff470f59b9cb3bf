#include "services/local_services.h"

#include "engine/device/device.h"
#include "services/http/curl_http_client.h"
#include "services/platform/local_platform.h"
#include "services/remote_config/local_remote_config.h"
#include "services/settings.h"

namespace services {

void InstallLocalServices(engine::Runtime& runtime) {
  if (!engine::Use<Settings>().online) engine::Use<engine::Device>().SetOnline(false);
  runtime.Install<HttpClient, CurlHttpClient>();
  runtime.Install<PlatformServices, LocalPlatform>();
  runtime.Install<RemoteConfigService, LocalRemoteConfig>();
}

}  // namespace services
