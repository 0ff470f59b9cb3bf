// The base of a component that needs one document from the web and keeps asking until it has it.
#pragma once

#include <optional>
#include <string>

#include "game/prelude.h"
#include "services/http/http_client.h"

namespace dorvane {

class WebLookUp : public Component {
 protected:
  /// Ends once `path` on `host` has answered. Between attempts it waits 2 s, 4 s and so on, up to 64 s.
  Routine Download(std::string host, std::string path);
  /// What the download gave.
  const std::string& ResponseText() const { return _response.value().body; }

 private:
  std::optional<services::HttpResponse> _response;
  int _retryAttempt = 0;
};

}  // namespace dorvane
