#pragma once
// A programmable HTTP server on 127.0.0.1 for tests, started by the test on a free port and
// stopped by its destructor. Routes answer with canned replies or handlers; replies can be
// delayed, hang until the server stops, carry any status, any bytes (malformed JSON included) and
// be sent without a Content-Length. Every request is recorded as it arrived: the raw request
// line and target, headers and body. With tls set it speaks HTTPS with a freshly made
// self-signed certificate, which a verifying client must refuse.
//
// Routing: a request is routed by its method and its path, which is the target up to the first
// "?" or "&" (so "/uploads/forvote&contest_id=3" routes as "/uploads/forvote"). The newest route
// for a method and path wins; "*" matches any method. Unrouted requests get 404.
//
// Handlers run on the server's threads: they must only touch thread-safe state. A handler that
// throws answers 500. Server fakes of
// the game's servers build on this class by adding routes.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "fakes/TestFiles.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace fakes {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

struct RecordedRequest {
    std::string method;
    std::string target;       // exactly as on the request line, not decoded
    std::string requestLine;  // "GET /a?b=1 HTTP/1.1"
    std::string path;         // target up to the first "?" or "&"
    std::string query;        // target after that "?" or "&" (empty when there is none)
    KeyValues headers;        // in arrival order
    std::string body;

    // Value of a header, matched without regard to case; empty when absent.
    std::string header(std::string_view name) const;
    bool hasHeader(std::string_view name) const;
    // Decoded key-value pairs of the query text, in order ("+" stays "+").
    KeyValues params() const;
    std::string param(std::string_view key) const;
    // Decoded key-value pairs of a url-encoded form body, in order.
    KeyValues form() const;
    std::string formValue(std::string_view key) const;
};

struct FakeReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    KeyValues headers;
    int delayMs = 0;       // answer after this long (cut short when the server stops)
    bool hang = false;     // no answer until the server stops
    bool chunked = false;  // no Content-Length: the body goes out in chunks

    static FakeReply text(std::string body, int status = 200);
    static FakeReply json(const nlohmann::json& value, int status = 200);
    static FakeReply bytes(std::string body, std::string contentType = "application/octet-stream");
    // Typed as JSON but not JSON: starts an object and breaks off.
    static FakeReply malformedJson();
    static FakeReply withStatus(int status, std::string body = "");
    static FakeReply hangs();
    FakeReply& after(int ms) {
        delayMs = ms;
        return *this;
    }
};

using FakeHandler = std::function<FakeReply(const RecordedRequest&)>;

class FakeHttpServer {
  public:
    struct Options {
        int threads = 32;        // requests answered at the same time
        bool keepAlive = false;  // by default every connection closes after one reply
        bool tls = false;
        int maxHangMs = 60'000;  // upper bound of a hang, should the server never be stopped
        int port = 0;            // a fixed port; 0 takes any free one
    };

    FakeHttpServer();
    explicit FakeHttpServer(Options options);
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    // False when the server could not start (no free port, or no certificate for tls).
    bool ok() const { return port_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT" (https with tls).
    std::string baseUrl() const;
    // baseUrl() followed by target, which starts with "/".
    std::string url(std::string_view target) const { return baseUrl() + std::string(target); }

    void on(std::string method, std::string path, FakeHandler handler);
    void on(std::string method, std::string path, FakeReply reply);
    // Answers everything no route matches (404 by default).
    void otherwise(FakeHandler handler);

    std::vector<RecordedRequest> requests() const;
    size_t requestCount() const;
    void clearRequests();
    // Waits (up to timeoutMs of real time) until at least n requests have arrived.
    bool waitForRequests(size_t n, int timeoutMs = 5000) const;
    // Most requests seen inside handlers at the same time, and how many are inside now.
    int maxConcurrent() const { return maxInHandler_.load(); }
    int inHandler() const { return inHandler_.load(); }

    // Releases every delay and hang, closes the socket and joins the threads. Idempotent.
    void stop();

  private:
    void handle(const httplib::Request& request, httplib::Response& response);
    bool waitOrStop(int ms);

    Options options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    int listenFd_ = -1;
    std::optional<TempDir> certDir_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::map<std::pair<std::string, std::string>, FakeHandler> routes_;
    FakeHandler fallback_;
    std::vector<RecordedRequest> requests_;
    std::atomic<int> inHandler_{0};
    std::atomic<int> maxInHandler_{0};
};

// A loopback port whose accept queue is kept full, so a new connection's handshake is never
// answered: what a client sees of a host that drops its packets (connect timeout).
class UnansweredPort {
  public:
    UnansweredPort();
    ~UnansweredPort();
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;
    bool ok() const { return port_ > 0; }
    int port() const { return port_; }
    std::string url(std::string_view target = "/") const;

  private:
    int listenFd_ = -1;
    int port_ = -1;
    std::vector<int> fillers_;
};

// A loopback port that is bound but not listening, held for the object's life: every connection
// to it is refused.
class RefusingPort {
  public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }
    std::string url(std::string_view target = "/") const;

  private:
    int fd_ = -1;
    int port_ = -1;
};

}  // namespace fakes
