/*
 * Runs a small HTTP or HTTPS server on the loopback address for tests, records what clients send
 * and answers from a table of routes. The constructor binds the port and starts an accept thread,
 * and worker threads then pass each request to handle(), which records it, picks a handler and
 * turns the FakeReply into a response. One mutex guards the routes, the recorded requests and the
 * stop flag, and its condition variable wakes both tests waiting for requests and handlers waiting
 * out a delay. Two smaller helpers hold a port that accepts no further connections and a port that
 * refuses them.
 */
#include "fakes/FakeHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "platform/net/Query.h"

namespace fakes {
namespace {

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Empty parts are skipped and a part without '=' gets an empty value: "a=1&&b" gives (a, 1) and
// (b, ""). Order and duplicate keys are kept.
KeyValues splitPairs(std::string_view text, bool plusIsSpace) {
    KeyValues out;
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        size_t amp = text.find('&', start);
        std::string_view part =
            text.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        if (!part.empty()) {
            size_t eq = part.find('=');
            std::string key(part.substr(0, eq));
            std::string value(eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1));
            // Plus signs are replaced before percent-decoding, so an encoded plus (%2B) survives
            // as a real '+'.
            if (plusIsSpace) {
                std::replace(key.begin(), key.end(), '+', ' ');
                std::replace(value.begin(), value.end(), '+', ' ');
            }
            out.emplace_back(platform::percentDecode(key), platform::percentDecode(value));
        }
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
    return out;
}

// The first of several equal keys wins. A missing key gives the same empty string as a key with an
// empty value.
std::string valueOf(const KeyValues& pairs, std::string_view key) {
    for (const auto& [k, v] : pairs) {
        if (k == key) return v;
    }
    return {};
}

}  // namespace

std::string RecordedRequest::header(std::string_view name) const {
    for (const auto& [k, v] : headers) {
        if (sameText(k, name)) return v;
    }
    return {};
}

// Tells a missing header from an empty one, which header() returns alike.
bool RecordedRequest::hasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& kv) { return sameText(kv.first, name); });
}

// A '+' in the query stays a plus, while form() reads it as a space.
KeyValues RecordedRequest::params() const {
    return splitPairs(query, false);
}
std::string RecordedRequest::param(std::string_view key) const {
    return valueOf(params(), key);
}
KeyValues RecordedRequest::form() const {
    return splitPairs(body, true);
}
std::string RecordedRequest::formValue(std::string_view key) const {
    return valueOf(form(), key);
}

FakeReply FakeReply::text(std::string body, int status) {
    FakeReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

FakeReply FakeReply::json(const nlohmann::json& value, int status) {
    FakeReply r;
    r.status = status;
    r.body = value.dump();
    r.contentType = "application/json";
    return r;
}

FakeReply FakeReply::bytes(std::string body, std::string contentType) {
    FakeReply r;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

// The text breaks off after a key, so a JSON parser fails at the end of the input although the
// content type promises JSON.
FakeReply FakeReply::malformedJson() {
    FakeReply r;
    r.body = "{\"result\": [{\"contest_id\": \"7\", \"theme\": ";
    r.contentType = "application/json";
    return r;
}

FakeReply FakeReply::withStatus(int status, std::string body) {
    return text(std::move(body), status);
}

FakeReply FakeReply::hangs() {
    FakeReply r;
    r.hang = true;
    return r;
}

FakeHttpServer::FakeHttpServer() : FakeHttpServer(Options{}) {}

// Each early return leaves port_ unset, since it is assigned as the last step, once the accept
// loop runs.
FakeHttpServer::FakeHttpServer(Options options) : options_(options) {
    if (options_.tls) {
        try {
            certDir_.emplace("fake-tls");
        } catch (const std::exception&) {
            return;  // no folder for the certificate: the server stays not ok()
        }
        std::string key = *certDir_ / "key.pem", cert = *certDir_ / "cert.pem";
        // Clients connect by IP address, so the certificate names it in subjectAltName as well.
        // The -nodes option leaves the key without a passphrase, so it can be loaded unattended.
        std::string cmd =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
            " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
            key + "' -out '" + cert + "' >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0) return;
        auto tls = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        if (!tls->is_valid()) return;
        server_ = std::move(tls);
    } else {
        server_ = std::make_unique<httplib::Server>();
    }

    int threads = std::max(1, options_.threads);
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
    server_->set_tcp_nodelay(true);
    // Short timeouts keep idle or stalled connections from holding a worker thread for long, which
    // would also delay stop().
    server_->set_keep_alive_timeout(1);
    if (!options_.keepAlive) server_->set_keep_alive_max_count(1);
    server_->set_read_timeout(2, 0);
    server_->set_write_timeout(2, 0);
    // This callback is also where the listening descriptor becomes known; it is kept for the
    // second listen() below.
    server_->set_socket_options([this](int fd) {
        int one = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        listenFd_ = fd;
    });
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Patch(".*", handler);
    server_->Delete(".*", handler);
    server_->Options(".*", handler);

    // A fixed port that cannot be bound becomes -1, so both ways of binding share the check below.
    int port = options_.port > 0 ? (server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1)
                                 : server_->bind_to_any_port("127.0.0.1");
    if (port <= 0) return;
    // The library's accept backlog is small; a burst of connections beyond it would wait for the
    // clients' SYN retransmits. Listening again only raises the backlog.
    if (listenFd_ >= 0) ::listen(listenFd_, 1024);
    httplib::Server* server = server_.get();
    // listen_after_bind() blocks until the server is stopped, so it gets its own thread, which
    // stop() joins.
    thread_ = std::thread([server] { server->listen_after_bind(); });
    // stop() only works on a running server, so wait until the accept loop runs (bounded).
    for (int i = 0; i < 5000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server_->is_running()) {
        stop();
        return;
    }
    port_ = port;
}

FakeHttpServer::~FakeHttpServer() {
    stop();
}

std::string FakeHttpServer::baseUrl() const {
    return std::string(options_.tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

// A second call for the same method and path replaces the earlier handler. The method "*" serves
// as a wildcard in handle().
void FakeHttpServer::on(std::string method, std::string path, FakeHandler handler) {
    std::lock_guard lock(mutex_);
    routes_[{std::move(method), std::move(path)}] = std::move(handler);
}

void FakeHttpServer::on(std::string method, std::string path, FakeReply reply) {
    // Takes no lock here, because the overload it calls locks the mutex itself.
    on(std::move(method), std::move(path), [reply](const RecordedRequest&) { return reply; });
}

void FakeHttpServer::otherwise(FakeHandler handler) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(handler);
}

// Returns a copy made under the lock, so the caller can read it while new requests arrive.
std::vector<RecordedRequest> FakeHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void FakeHttpServer::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

size_t FakeHttpServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

// Counts the requests since the last clearRequests() and returns false when the time runs out
// first.
bool FakeHttpServer::waitForRequests(size_t n, int timeoutMs) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return requests_.size() >= n; });
}

// Returns true when the server is stopping and false when the full time has passed. Arriving
// requests notify the same condition variable, but the predicate sends the wait back to sleep.
bool FakeHttpServer::waitOrStop(int ms) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping_; });
}

void FakeHttpServer::handle(const httplib::Request& req, httplib::Response& res) {
    RecordedRequest r;
    r.method = req.method;
    r.target = req.target;
    r.requestLine = req.method + " " + req.target + " " + req.version;
    // The query starts at the first '?' or '&', so "/a&b=1" gives the path "/a" and the query
    // "b=1".
    size_t cut = req.target.find_first_of("?&");
    r.path = req.target.substr(0, cut);
    if (cut != std::string::npos) r.query = req.target.substr(cut + 1);
    for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
    r.body = req.body;

    // The handler is copied under the lock and run after its release, so it may call on() or
    // requests() without a deadlock, and slow handlers do not block each other.
    FakeHandler handler;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(r);
        auto it = routes_.find({r.method, r.path});
        // A route for the exact method goes before a "*" route, and the fallback comes last.
        if (it == routes_.end()) it = routes_.find({"*", r.path});
        if (it != routes_.end())
            handler = it->second;
        else
            handler = fallback_;
    }
    changed_.notify_all();

    int now = ++inHandler_;
    // Raises the maximum without a lock. A failed exchange reloads seen: with now 3 and seen 2, if
    // another thread has stored 4 meanwhile, seen becomes 4 and the loop ends.
    int seen = maxInHandler_.load();
    while (now > seen && !maxInHandler_.compare_exchange_weak(seen, now)) {
    }

    FakeReply reply;
    try {
        reply = handler ? handler(r) : FakeReply::withStatus(404, "no route");
    } catch (const std::exception& e) {
        reply = FakeReply::withStatus(500, std::string("handler threw: ") + e.what());
    }
    bool stopped = false;
    // The wait comes before the inHandler_ decrement, so delayed and hanging requests count as
    // running at the same time.
    if (reply.hang)
        stopped = waitOrStop(options_.maxHangMs);
    else if (reply.delayMs > 0)
        stopped = waitOrStop(reply.delayMs);
    --inHandler_;

    // A hanging request ends with 503 even when maxHangMs passes without a stop, so it cannot hold
    // its worker forever.
    if (stopped || reply.hang) {
        res.status = 503;
        return;
    }
    res.status = reply.status;
    for (const auto& [k, v] : reply.headers) res.set_header(k, v);
    if (reply.chunked) {
        // The provider runs after handle() has returned, so it shares ownership of the body.
        auto body = std::make_shared<std::string>(std::move(reply.body));
        res.set_chunked_content_provider(reply.contentType, [body](size_t, httplib::DataSink& sink) {
            // Several chunks, so the client cannot learn the size up front.
            size_t step = std::max<size_t>(1, body->size() / 4);
            for (size_t at = 0; at < body->size(); at += step) {
                if (!sink.write(body->data() + at, std::min(step, body->size() - at))) return false;
            }
            sink.done();
            return true;
        });
    } else {
        res.set_content(reply.body, reply.contentType);
    }
}

// The flag is set and the waiting handlers are woken before the join, which would otherwise last
// until their delays end. A repeated call, as from the destructor after a failed start, finds no
// thread to join.
void FakeHttpServer::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
}

// ---------------------------------------------------------------------------------------------

namespace {
// Binds to a port the kernel picks and reports it through port. A negative backlog leaves the
// socket bound but not listening. The caller owns the returned descriptor; -1 means failure.
int loopbackSocket(int& port, int backlog) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        (backlog >= 0 && ::listen(fd, backlog) != 0)) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}
}  // namespace

UnansweredPort::UnansweredPort() {
    int port = 0;
    listenFd_ = loopbackSocket(port, 0);
    if (listenFd_ < 0) return;
    // A backlog of 0 still queues one connection; a few more make sure the queue is full, after
    // which the kernel drops new handshakes instead of refusing them.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(uint16_t(port));
    for (int i = 0; i < 3; ++i) {
        // Non-blocking, because a connect() to the full queue would otherwise hang this
        // constructor. The descriptors stay open until the destructor so that they keep their
        // places in the queue.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd < 0) continue;
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        fillers_.push_back(fd);
    }
    // Let the fillers' handshakes complete before a client comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    port_ = port;
}

UnansweredPort::~UnansweredPort() {
    for (int fd : fillers_) ::close(fd);
    if (listenFd_ >= 0) ::close(listenFd_);
}

std::string UnansweredPort::url(std::string_view target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(target);
}

RefusingPort::RefusingPort() {
    // Bound without listening: the kernel refuses connections, and holding the socket keeps the
    // port from being given to another program.
    fd_ = loopbackSocket(port_, -1);
}

RefusingPort::~RefusingPort() {
    if (fd_ >= 0) ::close(fd_);
}

std::string RefusingPort::url(std::string_view target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(target);
}

}  // namespace fakes
