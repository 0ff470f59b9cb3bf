// Fetches documents from the web. A request never blocks the caller; its answer arrives on the main thread,
// on a later frame, unless whoever asked has gone.
#pragma once

#include <string>

#include "engine/core/callback.h"

namespace services {

struct HttpResponse {
  /// False with no connection, after the time-out, on an error status and on a reply that is not HTTP.
  bool ok = false;
  std::string body;
  std::string error;
};

class HttpClient : public engine::Trackable {
 public:
  /// An address without a scheme means HTTPS.
  virtual void Get(const std::string& url, engine::Callback<const HttpResponse&> answer) = 0;

  /// Blocks until every request has ended. For runs on simulated time, which would outrun any server.
  virtual void WaitForAnswers() = 0;
};

}  // namespace services
