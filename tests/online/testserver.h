// An HTTP server on 127.0.0.1 with an ephemeral port, inside the test process. Answers are set
// per path; every request target (the raw, still encoded path) is recorded.
#pragma once

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_online {

// How an answer's body travels.
enum class Transfer {
  kLength,   // with Content-Length
  kChunked,  // chunked, without Content-Length
  kStalled,  // Content-Length announces `announced` bytes; the body is sent, then nothing more
};

struct Answer {
  int status = 200;
  std::string body;
  std::chrono::milliseconds delay{0};  // before answering
  std::string location;                // for a redirect
  Transfer transfer = Transfer::kLength;
  std::size_t announced = 0;           // for kStalled
};

class TestServer {
 public:
  TestServer() {
    server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is lost on a server that is not yet running.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TestServer() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // `path` as decoded by the server; an unknown path answers 404.
  void Set(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
  }
  // Serves every file under `root` at its relative path.
  void Mount(const std::string& root) { server_.set_mount_point("/", root); }

  // Request targets as they arrived, still percent-encoded.
  std::vector<std::string> Targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
  }
  // A header of the last request, empty when it had none.
  std::string LastHeader(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto it = last_headers_.find(name);
    return it == last_headers_.end() ? std::string() : it->second;
  }

 private:
  void Handle(const httplib::Request& req, httplib::Response& res) {
    Answer answer;
    {
      std::lock_guard lock(mutex_);
      targets_.push_back(req.target);
      last_headers_ = req.headers;
      auto it = answers_.find(req.path);
      if (it == answers_.end()) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
      }
      answer = it->second;
    }
    const auto until = std::chrono::steady_clock::now() + answer.delay;
    while (!stopping_ && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    res.status = answer.status;
    if (!answer.location.empty()) res.set_header("Location", answer.location);
    switch (answer.transfer) {
      case Transfer::kLength:
        res.set_content(answer.body, "text/plain");
        break;
      case Transfer::kChunked:
        res.set_chunked_content_provider("text/plain", [body = answer.body](size_t offset, httplib::DataSink& sink) {
          constexpr size_t kChunk = 64 * 1024;
          if (offset < body.size() && !sink.write(body.data() + offset, std::min(kChunk, body.size() - offset)))
            return false;
          if (offset + kChunk >= body.size()) sink.done();
          return true;
        });
        break;
      case Transfer::kStalled:
        res.set_content_provider(answer.announced, "text/plain",
                                 [this, body = answer.body](size_t offset, size_t, httplib::DataSink& sink) {
                                   if (offset == 0) return sink.write(body.data(), body.size());
                                   while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                   return false;
                                 });
        break;
    }
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::vector<std::string> targets_;
  httplib::Headers last_headers_;
};

}  // namespace testing_online
