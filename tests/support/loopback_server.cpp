/*
 * Answers HTTP requests on a loopback socket from one thread, which serves one connection at a
 * time. It reads each request to the end of its header, records the path and sends the next
 * scripted bytes. The test's thread shares the paths under a mutex, and ends the loop through an
 * atomic flag.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace services {
namespace {

constexpr int PollMilliseconds = 5;

// Polls in short turns, so that a raised flag is noticed within about 5 ms even when nothing
// arrives. True can also mean that the peer has closed.
bool WaitForInput(int descriptor, const std::atomic<bool>& stopping) {
  pollfd wanted{descriptor, POLLIN, 0};
  while (!stopping) {
    if (poll(&wanted, 1, PollMilliseconds) > 0) return true;
  }
  return false;
}

std::string ReadRequest(int connection, const std::atomic<bool>& stopping) {
  std::string request;
  // A header may come in several pieces, so this reads on until the blank line. It does not wait
  // for a body.
  while (request.find("\r\n\r\n") == std::string::npos && WaitForInput(connection, stopping)) {
    char buffer[1024];
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    if (count <= 0) break;
    request.append(buffer, static_cast<size_t>(count));
  }
  return request;
}

}  // namespace

LoopbackServer::Reply LoopbackServer::Status(int status, const std::string& body) {
  return {fmt::format("HTTP/1.1 {} Scripted\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                      body.size(), body)};
}

LoopbackServer::LoopbackServer(std::deque<Reply> script) : _script(std::move(script)) {
  // The port stays 0, which asks the system for a free one; getsockname then reads back its
  // choice.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof address;
  _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (_listener < 0 || bind(_listener, generic, length) != 0 || listen(_listener, SOMAXCONN) != 0 ||
      getsockname(_listener, generic, &length) != 0) {
    throw std::runtime_error("Cannot listen on the loopback interface");
  }
  _port = ntohs(address.sin_port);
  _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
  // The flag must be raised before the join, or the thread would not leave its loop. The socket
  // closes only once nothing polls it.
  _stopping = true;
  _thread.join();
  close(_listener);
}

std::string LoopbackServer::Address() const { return fmt::format("http://127.0.0.1:{}", _port); }

std::vector<std::string> LoopbackServer::Requests() const {
  const std::lock_guard lock(_mutex);
  return _requests;
}

void LoopbackServer::Serve() {
  std::vector<int> stalled;
  while (WaitForInput(_listener, _stopping)) {
    const int connection = accept(_listener, nullptr, nullptr);
    if (connection < 0) continue;
    const Reply reply = TakeReply(ReadRequest(connection, _stopping));
    // Without MSG_NOSIGNAL, a client that has already gone would raise SIGPIPE and could end the
    // test program.
    send(connection, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
    if (reply.stalls) {
      stalled.push_back(connection);
    } else {
      close(connection);
    }
  }
  for (const int connection : stalled) close(connection);
}

LoopbackServer::Reply LoopbackServer::TakeReply(const std::string& request) {
  std::string method;
  std::string path;
  std::istringstream(request) >> method >> path;

  const std::lock_guard lock(_mutex);
  _requests.push_back(path);
  // The script must start with at least one reply; the size check below then keeps it from running
  // empty.
  Reply reply = _script.front();
  if (_script.size() > 1) _script.pop_front();
  return reply;
}

}  // namespace services
