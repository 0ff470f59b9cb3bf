/*
 * Runs the curl client against a loopback server that gives prepared replies. A transfer and its
 * answer are separate steps: WaitForAnswers sees the transfer through, and the callback runs in
 * the next frame, if its asker and its launch still exist.
 */
#include <optional>

#include "services/http/curl_http_client.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace services {
namespace {

class HttpTest : public engine::EngineTest {
 protected:
  // `asker` must live until the frame has run, or the answer would be dropped and value() would
  // throw.
  HttpResponse Get(const std::string& url) {
    const engine::Trackable asker;
    std::optional<HttpResponse> answer;
    http.Get(url, {asker, [&answer](const HttpResponse& response) { answer = response; }});
    http.WaitForAnswers();
    EXPECT_FALSE(answer) << "answers come with a frame";
    RunFrames(1);
    return answer.value();
  }

  // Belongs to the current launch, so it must not be used after Relaunch().
  CurlHttpClient& http = runtime->Install<HttpClient, CurlHttpClient>();
};

TEST_F(HttpTest, FetchesADocument) {
  const LoopbackServer server({LoopbackServer::Ok("hello")});
  const HttpResponse response = Get(server.Address() + "/a/b.json");
  EXPECT_TRUE(response.ok);
  EXPECT_EQ(response.body, "hello");
  EXPECT_THAT(server.Requests(), testing::ElementsAre("/a/b.json"));
}

TEST_F(HttpTest, EveryBadReplyIsAFailureWithAReason) {
  // Keeps the stalled reply from holding up the test.
  http.SetTimeout(std::chrono::milliseconds(200));
  const std::map<std::string, LoopbackServer::Reply> replies{
      {"error status", LoopbackServer::Status(503, "{}")},
      {"hang-up", LoopbackServer::HangUp()},
      {"stall", LoopbackServer::Stall()},
      {"rubbish", LoopbackServer::Rubbish()},
      {"cut short", {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n{}"}},
      {"too large", LoopbackServer::Ok(std::string(2 << 20, ' '))},
      {"redirect to a file", {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"}}};
  for (const auto& [name, reply] : replies) {
    const LoopbackServer server({reply});
    const HttpResponse response = Get(server.Address());
    EXPECT_FALSE(response.ok) << name;
    EXPECT_NE(response.error, "") << name;
  }
}

TEST_F(HttpTest, NoAnswerReachesAnAskerOrALaunchThatHasGone) {
  const LoopbackServer server({LoopbackServer::Ok("hello"), LoopbackServer::Stall()});
  const auto fail = [](const HttpResponse&) { ADD_FAILURE(); };
  // The temporary Trackable dies with this statement, before the answer can be delivered.
  http.Get(server.Address(), {engine::Trackable(), fail});
  http.WaitForAnswers();
  RunFrames(1);

  const engine::Trackable asker;
  // Far longer than the test, so it is the relaunch and not the timeout that ends the stalled
  // request.
  http.SetTimeout(std::chrono::hours(1));
  http.Get(server.Address(), {asker, fail});
  Relaunch();
  RunFrames(1);
}

}  // namespace
}  // namespace services
