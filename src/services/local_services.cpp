#include "services/local_services.h"

#include "services/http/curl_http_client.h"
#include "services/platform/local_platform.h"

namespace services {

void InstallLocalServices(engine::Runtime& runtime) {
  runtime.Install<HttpClient, CurlHttpClient>();
  runtime.Install<PlatformServices, LocalPlatform>();
}

}  // namespace services
