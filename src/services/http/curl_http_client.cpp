/*
 * Runs each transfer with libcurl on a worker thread and hands the response back to the main
 * thread. Get puts a Request in the list, the worker runs Fetch and posts the result, and the
 * posted step removes the Request and calls the answer. The list is touched only in Get, in that
 * posted step and in WaitForAnswers, so it has no lock as long as those run on the main thread.
 */
#include "services/http/curl_http_client.h"

#include <curl/curl.h>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/device/device.h"

namespace services {
namespace {

constexpr long MaxRedirects = 5;
constexpr int StopCheckMilliseconds = 20;

size_t Append(char* bytes, size_t /*one*/, size_t count, void* destination) {
  auto& body = *static_cast<std::string*>(destination);
  // Returning fewer bytes than were offered makes curl end the transfer with a write error. A body
  // of exactly MaxAnswerBytes still passes.
  if (body.size() + count > MaxAnswerBytes) return 0;
  body.append(bytes, count);
  return count;
}

/// As a plain perform, but one that can be stopped while the server is saying nothing.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
  if (curl_multi_add_handle(driver.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
    // Waits for traffic, but no longer than 20 ms, so that a stop request is soon noticed even
    // when the server is silent.
    curl_multi_poll(driver.get(), nullptr, 0, StopCheckMilliseconds, nullptr);
  }
  int unread = 0;
  const CURLMsg* outcome = curl_multi_info_read(driver.get(), &unread);
  // A transfer that was stopped has left no message, and counts as aborted. The result is copied
  // here because the message does not outlive the removal of the handle below.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(driver.get(), transfer);
  return result;
}

HttpResponse Fetch(const std::string& url, std::chrono::milliseconds timeout, const std::stop_token& stop) {
  std::string body;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
  // The curl call is variadic and converts nothing, so numeric options must be passed as long:
  // hence 1L and the cast of the time-out.
  const auto set = [&transfer](CURLoption option, auto value) {
    curl_easy_setopt(transfer.get(), option, value);
  };
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_DEFAULT_PROTOCOL, "https");
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, MaxRedirects);
  set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  set(CURLOPT_WRITEFUNCTION, &Append);
  set(CURLOPT_WRITEDATA, &body);

  const CURLcode result = Perform(transfer.get(), stop);
  // Whatever part of the body had arrived is dropped.
  if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
  return {.ok = true, .body = std::move(body)};
}

}  // namespace

void CurlHttpClient::Get(const std::string& url, engine::Callback<const HttpResponse&> answer) {
  // Initialised once, in the first call and before any worker starts, so that no two workers can
  // set up curl at the same time.
  [[maybe_unused]] static const CURLcode libraryStarted = curl_global_init(CURL_GLOBAL_DEFAULT);

  // A list keeps this iterator valid while other requests come and go.
  const auto request = _requests.insert(_requests.end(), {std::move(answer)});
  // Runs on the main thread, and not at all once the launch, and this client with it, has ended.
  const auto deliver = [this, request](const HttpResponse& response) {
    // Erasing destroys the Request, so the callback is moved out first. The erase also joins the
    // worker, which has nothing left to do after its post.
    const auto answer = std::move(request->answer);
    _requests.erase(request);
    answer(response);
  };
  // Offline, nothing leaves the machine.
  if (!engine::Use<engine::Device>().IsOnline()) {
    // Posted rather than called, so that the caller never gets its answer inside Get.
    engine::Runtime::Current().Main().Post([deliver] { deliver({.error = "The device is offline"}); });
    return;
  }
  // The worker has its own copies of the address and the time-out, so a later SetTimeout affects
  // only later requests.
  request->worker = std::jthread([url, deliver, timeout = _timeout,
                                  main = engine::Runtime::Current().Main()](const std::stop_token& stop) {
    main.Post([deliver, response = Fetch(url, timeout, stop)] { deliver(response); });
  });
}

void CurlHttpClient::WaitForAnswers() {
  for (Request& request : _requests) {
    // An offline request has no thread to join. Joining does not deliver: the answers are still
    // waiting in the main thread's queue afterwards.
    if (request.worker.joinable()) request.worker.join();
  }
}

}  // namespace services
