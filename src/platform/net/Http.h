#pragma once
// The HTTP client of the platform: GET, POST with a url-encoded form, POST with a raw body and
// request headers; text or binary replies with their HTTP status; abort; many requests in flight.
//
// It runs libcurl's multi interface from a pump on the game loop, so nothing blocks the one game
// thread: the pump waits on the sockets for at most the time the loop allows and every
// completion is posted to the loop, in the order the replies arrived. A completion never runs
// inside send(), not even for a request refused at once (an unsupported scheme, a malformed
// address): that error event comes on the next loop turn like any other reply.
//
// Rules that hold for every request: only the http and https schemes (also across redirects);
// TLS peer and host verification always on; connect timeout, overall timeout and a cap on the
// reply size from the settings (Settings::networkLimits: "network.connectTimeoutMs",
// "network.overallTimeoutMs", "network.maxReplyBytes"; defaults 15 s, 120 s, 20 MB), read at every
// send unless the client was given fixed limits. Loopback addresses never go through a proxy.
//
// Redirects (at most 5, within the overall timeout): an https address is only redirected to https.
// A GET follows a redirect to its own host, and to another only when "network.redirectHosts" lists
// that host (or "*"). A POST follows a redirect only within its own origin (scheme, host and
// port), never with its body to anyone else; after 301, 302 and 303 it fetches the new address with
// a GET, after 307 and 308 it is sent again. A redirect these rules do not follow is itself the
// reply (its 3xx status), with a warning in the log.
//
// The host creates one client per loop and installs it (HttpClient::Scope); the game's server
// clients (contest server, content server, feedback), the picture loaders and the network probe
// send through it. The client must be destroyed before its loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Installed.h"
#include "platform/core/LifeToken.h"
#include "platform/core/Settings.h"
#include "platform/loop/Loop.h"
#include "platform/net/Query.h"

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent as given ("Content-type", "application/octet-stream"); no other header is dropped.
    std::vector<std::pair<std::string, std::string>> headers;
    // The POST body, any bytes.
    std::string body;
    // Whether the reply may be answered from an HTTP response cache. Accepted so callers can mark
    // their cacheable requests; this client keeps no cache, so every request goes to the server
    // (a fresh reply is always a correct answer for a cacheable request).
    bool useCache = false;

    static HttpRequest get(std::string url);
    // Body "k=v&..." percent-encoded, Content-Type application/x-www-form-urlencoded.
    static HttpRequest postForm(std::string url, const FormFields& fields);
    static HttpRequest postRaw(std::string url, std::string body, std::string contentType);
    static HttpRequest postRaw(std::string url, const std::vector<uint8_t>& body, std::string contentType);
};

// Why a request got no reply. An HTTP error status is not a failure: it is a reply.
enum class HttpFailure {
    None,
    UnsupportedScheme,  // anything but http and https
    BadUrl,
    Connect,  // refused, unreachable, name not found
    ConnectTimeout,
    Timeout,    // the overall time limit passed
    TooLarge,   // the reply body passed the size cap
    Tls,        // handshake or certificate verification failed
    Transport,  // anything else on the way
};
const char* httpFailureName(HttpFailure failure);

struct HttpReply {
    HttpFailure failure = HttpFailure::None;
    std::string error;  // for logs; empty when a reply arrived
    int status = 0;     // final HTTP status (after redirects); 0 without a reply
    std::string contentType;
    std::vector<uint8_t> body;

    bool answered() const { return failure == HttpFailure::None; }
    // A reply with a 2xx status.
    bool ok() const { return answered() && status >= 200 && status < 300; }
    std::string text() const { return std::string(body.begin(), body.end()); }
};

// "scheme://host[:port]" of an address, for log lines: paths and queries can carry ids and keys.
std::string urlForLog(std::string_view url);

class HttpClient : public Installed<HttpClient> {
  public:
    using RequestId = uint64_t;
    using Completion = std::function<void(const HttpReply&)>;

    // Limits are read from Settings::current() at every send.
    explicit HttpClient(Loop& loop);
    HttpClient(Loop& loop, NetworkLimits fixedLimits);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of this process, installed by the host (tests install their own).

    // Starts the request; done runs later on the loop, exactly once, unless the request is
    // aborted first. Returns an id that is never 0.
    RequestId send(HttpRequest request, Completion done);
    RequestId get(std::string url, Completion done) {
        return send(HttpRequest::get(std::move(url)), std::move(done));
    }
    // Stops the transfer; its completion does not run, even when the reply has already arrived
    // and its completion is waiting on the loop. Unknown or finished ids are ignored.
    void abort(RequestId id);
    // True from send() until the completion has run or the request was aborted.
    bool pending(RequestId id) const;
    // Requests whose completion has not yet run.
    size_t pendingCount() const;

    // Expires when this client is destroyed. Loaders and probes that keep a pointer to the
    // client (and may outlive it at shutdown) check it before they call abort().
    LifeToken::Watch lifeToken() const { return impl_; }

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
