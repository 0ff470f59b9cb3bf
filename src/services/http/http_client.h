// Fetches documents from the web. A request never blocks the caller; its answer arrives on the main thread,
// on a later frame, unless whoever asked has gone.
#pragma once

#include <string>

#include "engine/core/callback.h"

namespace services {

/// The most that an answer from outside may hold, from the web or from a file: an answer that is longer
/// fails. docs/settings.md gives each cap.
constexpr std::size_t MaxAnswerBytes = 1 << 20;

struct HttpResponse {
  /// False with no connection, while the device is offline, after the time-out, on an error status, on a
  /// reply that is not HTTP and on one of more than MaxAnswerBytes.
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
