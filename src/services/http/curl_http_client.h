// Real HTTP and HTTPS, each request on a thread of its own. Certificates are checked, and nothing touches the
// network before the first request.
#pragma once

#include <chrono>
#include <list>
#include <thread>

#include "services/http/http_client.h"

namespace services {

class CurlHttpClient : public HttpClient {
 public:
  void Get(const std::string& url, engine::Callback<const HttpResponse&> answer) override;
  void WaitForAnswers() override;

  /// How long a request may take, by the wall clock.
  void SetTimeout(std::chrono::milliseconds timeout) { _timeout = timeout; }

 private:
  struct Request {
    engine::Callback<const HttpResponse&> answer;
    /// Asked to stop, and waited for, when the launch ends.
    std::jthread worker;
  };

  std::chrono::milliseconds _timeout = std::chrono::seconds(10);
  std::list<Request> _requests;
};

}  // namespace services
