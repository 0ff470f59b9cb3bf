// A real HTTP server on 127.0.0.1, on a port of its own, that answers from a script.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services {

class LoopbackServer {
 public:
  struct Reply {
    /// What goes down the wire before the connection closes.
    std::string bytes;
    /// Keeps the connection open instead, until the server ends.
    bool stalls = false;
  };

  static Reply Ok(const std::string& body) { return Status(200, body); }
  static Reply Status(int status, const std::string& body = "");
  static Reply Stall() { return {"", true}; }
  static Reply HangUp() { return {}; }
  /// Bytes that are not HTTP at all.
  static Reply Rubbish() { return {"\x01\x02 not a reply \xff\r\n\r\n"}; }

  /// Each request takes the next reply; the last one serves all that follow.
  explicit LoopbackServer(std::deque<Reply> script);
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT"
  std::string Address() const;
  /// The paths asked for so far.
  std::vector<std::string> Requests() const;

 private:
  void Serve();
  Reply TakeReply(const std::string& request);

  int _listener = -1;
  int _port = 0;
  mutable std::mutex _mutex;
  std::deque<Reply> _script;
  std::vector<std::string> _requests;
  std::atomic<bool> _stopping = false;
  std::thread _thread;
};

}  // namespace services
