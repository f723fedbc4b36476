/*
 * Runs HTTP requests on libcurl's multi interface from a loop pump, judging and following
 * redirects itself. A request is checked, given an easy handle and added to the multi handle; the
 * pump drives the sockets and hands each ended transfer to finish, which restarts it for the next
 * hop or fills in its reply. Completions are posted by request id and looked up again on delivery,
 * so an abort or the end of the client in between drops them. The transfers map owns the requests,
 * while the active count must change with each add to or removal from the multi handle.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/core/BuildInfo.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// libcurl wants its global setup done before other use, and several clients may exist in one
// process, so the call is made once for all of them.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 0x7f become where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Scheme of a well-formed absolute address, lower-cased; nullopt when the address does not parse.
std::optional<std::string> schemeOf(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return std::nullopt;
    std::optional<std::string> out;
    // The flag lets addresses with schemes unknown to libcurl parse too, so that start can report
    // an unsupported scheme apart from a malformed address.
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        char* scheme = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme) out = lower(scheme);
        curl_free(scheme);
    }
    curl_url_cleanup(u);
    return out;
}

// Scheme, host and port of an address, lower-cased, the port filled in from the scheme.
struct Origin {
    // With the default port filled in, an https address without a port equals the same one with
    // port 443, so the two count as one origin.
    std::string scheme, host, port;
    bool operator==(const Origin&) const = default;
};

std::optional<Origin> originOf(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return std::nullopt;
    std::optional<Origin> out;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        // These start as null because the chain below may stop at the first part that fails, and
        // all three are freed either way; curl_free accepts null.
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
            out = Origin{lower(scheme), lower(host), port};
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(u);
    return out;
}

// Other 3xx statuses, such as 304, do not ask for the request to be sent elsewhere and are
// delivered as ordinary replies.
bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

HttpFailure classify(CURLcode rc, bool connected, bool tooLarge) {
    // Tested first because a transfer stopped by onBody ends with a write error, which the switch
    // would report as a plain transport failure.
    if (tooLarge) return HttpFailure::TooLarge;
    switch (rc) {
        case CURLE_OK:
            return HttpFailure::None;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpFailure::UnsupportedScheme;
        case CURLE_URL_MALFORMAT:
            return HttpFailure::BadUrl;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return HttpFailure::Connect;
        case CURLE_OPERATION_TIMEDOUT:
            // libcurl has one code for both time limits, so whether a connection was made decides
            // which failure is named.
            return connected ? HttpFailure::Timeout : HttpFailure::ConnectTimeout;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpFailure::TooLarge;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return HttpFailure::Tls;
        default:
            return HttpFailure::Transport;
    }
}

}  // namespace

// A header name fit for the log: no control characters, and short.
static std::string sanitizedHeaderName(const std::string& name) {
    std::string out;
    // The cast keeps bytes of 0x80 and above, as in UTF-8 text, from counting as negative and
    // being replaced.
    for (char c : name.substr(0, 40)) out += (static_cast<unsigned char>(c) < 0x20 ? '?' : c);
    return out;
}

const char* httpFailureName(HttpFailure failure) {
    // There is no default label, so a compiler can warn when a new enum value has no name here.
    // The results are string literals and need no freeing.
    switch (failure) {
        case HttpFailure::None:
            return "none";
        case HttpFailure::UnsupportedScheme:
            return "unsupported scheme";
        case HttpFailure::BadUrl:
            return "malformed address";
        case HttpFailure::Connect:
            return "cannot connect";
        case HttpFailure::ConnectTimeout:
            return "connect timeout";
        case HttpFailure::Timeout:
            return "timeout";
        case HttpFailure::TooLarge:
            return "reply too large";
        case HttpFailure::Tls:
            return "TLS failure";
        case HttpFailure::Transport:
            return "transport failure";
    }
    return "?";
}

HttpRequest HttpRequest::get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::postForm(std::string url, const FormFields& fields) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    r.body = encodeForm(fields);
    return r;
}

HttpRequest HttpRequest::postRaw(std::string url, std::string body, std::string contentType) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.headers.emplace_back("Content-type", std::move(contentType));
    r.body = std::move(body);
    return r;
}

HttpRequest HttpRequest::postRaw(std::string url, const std::vector<uint8_t>& body, std::string contentType) {
    // The string is built from a range, not a C string, so zero bytes in the body are kept.
    return postRaw(std::move(url), std::string(body.begin(), body.end()), std::move(contentType));
}

std::string urlForLog(std::string_view url) {
    // This fixed text is what the log gets when parsing fails; the raw address is not used, since
    // it may hold ids or keys.
    std::string out = "(malformed address)";
    CURLU* u = curl_url();
    if (!u) return out;
    // A string_view need not end in a zero byte, which the C interface requires.
    std::string copy(url);
    if (curl_url_set(u, CURLUPART_URL, copy.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(u, CURLUPART_HOST, &host, 0);
        // Without the default-port flag only a port written in the address is returned, so 8443
        // shows up in the log but an implied 443 does not.
        curl_url_get(u, CURLUPART_PORT, &port, 0);
        out = std::string(scheme ? scheme : "") + "://" + (host ? host : "");
        if (port) out += std::string(":") + port;
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(u);
    return out;
}

// ---------------------------------------------------------------------------------------------

namespace {
// One request across all its hops. The easy handle keeps raw pointers to this object, its error
// buffer and its body, so it must not move in memory; that is why the map holds it by unique_ptr.
// It does not take its handle out of the multi handle when destroyed, so whoever erases a running
// transfer must do that first.
struct Transfer {
    HttpClient::RequestId id = 0;
    HttpMethod method = HttpMethod::Get;
    std::string url;  // the address of the hop under way
    int redirects = 0;
    std::vector<std::string> redirectHosts;
    int64_t overallMs = 0;
    std::chrono::steady_clock::time_point started;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // libcurl does not copy the body it is given, so it has to stay here unchanged until the last
    // hop is over, as a 307 or 308 sends it again.
    std::string postBody;
    std::string where;  // urlForLog of the address
    char errorBuffer[CURL_ERROR_SIZE] = {};
    int64_t cap = 0;
    bool tooLarge = false;
    bool finished = false;  // the reply (or failure) is in and its completion is posted
    HttpReply reply;
    HttpClient::Completion done;

    ~Transfer() {
        // The handle goes before the header list, because it still refers to that list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

// Takes a piece of the body and returns the number of bytes accepted. The cap is tested before the
// append, so the stored body never exceeds it: with a cap of 100 and 90 bytes held, 10 more are
// taken and 11 end the transfer.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (int64_t(t->reply.body.size() + n) > t->cap) {
        t->tooLarge = true;
        return 0;  // makes curl end the transfer with a write error
    }
    t->reply.body.insert(t->reply.body.end(), data, data + n);
    return n;
}
}  // namespace

struct HttpClient::Impl {
    static constexpr int kMaxRedirects = 5;
    Loop& loop;
    std::optional<NetworkLimits> fixedLimits;
    CURLM* multi = nullptr;
    Loop::TaskId pumpId = 0;
    RequestId nextId = 1;
    int active = 0;  // transfers added to the multi handle
    std::map<RequestId, std::unique_ptr<Transfer>> transfers;
    // Weak, so that deliveries waiting on the loop do not keep a destroyed client alive. It can
    // only be set once the shared_ptr exists, which the HttpClient constructor does.
    std::weak_ptr<Impl> self;

    explicit Impl(Loop& l) : loop(l) {}
    // libcurl's order of teardown: running handles leave the multi handle, then the easy handles
    // are freed, then the multi handle. Completions still outstanding are destroyed without being
    // called.
    ~Impl() {
        for (auto& [id, t] : transfers) {
            if (t->easy && !t->finished) curl_multi_remove_handle(multi, t->easy);
        }
        transfers.clear();
        if (multi) curl_multi_cleanup(multi);
    }

    // The task carries the id and not a pointer, since an abort may free the transfer before the
    // task runs. Ids count upward and are not reused, so a stale task cannot hit a newer request.
    void postDelivery(RequestId id) {
        loop.post([w = self, id] {
            auto impl = w.lock();
            if (!impl) return;
            auto it = impl->transfers.find(id);
            if (it == impl->transfers.end() || !it->second->finished) return;
            // The transfer leaves the map before its completion runs, so the completion may send
            // or abort requests freely and sees its own id as no longer pending. The local t keeps
            // the reply alive during the call, and impl does the same for the client's state
            // should the completion destroy the client.
            std::unique_ptr<Transfer> t = std::move(it->second);
            impl->transfers.erase(it);
            Completion done = std::move(t->done);
            if (done) done(t->reply);
        });
    }

    // For requests that never entered the multi handle, so active is left alone. The transfer
    // stays in the map until delivery, which lets the caller still abort it.
    void failAtOnce(Transfer& t, HttpFailure failure, std::string error) {
        t.reply.failure = failure;
        t.reply.error = std::move(error);
        t.finished = true;
        logDebug("HTTP request to ", t.where, " refused: ", t.reply.error);
        postDelivery(t.id);
    }

    // What becomes of a redirect: followed, answered by the redirect reply itself (a target the
    // rules below keep the request from), or a failure (a scheme other than http and https, or an
    // https address sent to plain http, or too many hops).
    enum class Hop { follow, answer, fail };

    Hop judgeRedirect(const Transfer& t, const std::string& target, CURLcode& failure,
                      std::string& why) const {
        // Judged from the hop under way, not from the first address, so each redirect in a chain
        // is held to the rules afresh. failure and why are set only when the result is fail.
        const auto from = originOf(t.url);
        const auto to = originOf(target);
        if (!from || !to) {
            failure = CURLE_URL_MALFORMAT;
            why = "redirect to a malformed address";
            return Hop::fail;
        }
        // A verified request stays verified: an https address may only redirect to https.
        if ((to->scheme != "http" && to->scheme != "https") ||
            (from->scheme == "https" && to->scheme != "https")) {
            failure = CURLE_UNSUPPORTED_PROTOCOL;
            why = "redirect to a " + to->scheme + " address refused";
            return Hop::fail;
        }
        // The count goes up in restart, so five redirects are followed and the sixth fails.
        if (t.redirects >= kMaxRedirects) {
            failure = CURLE_TOO_MANY_REDIRECTS;
            why = "more than " + std::to_string(kMaxRedirects) + " redirects";
            return Hop::fail;
        }
        // A POST (its body, and the form's ids in it) never goes to another origin.
        if (t.method == HttpMethod::Post) return *to == *from ? Hop::follow : Hop::answer;
        // For a GET the host alone counts: another port, or a step from http to https, on the same
        // host is followed. Entries in the list must match the whole host name, so a listed domain
        // does not cover its subdomains.
        if (to->host == from->host) return Hop::follow;
        for (const auto& host : t.redirectHosts)
            if (host == "*" || lower(host) == to->host) return Hop::follow;
        return Hop::answer;
    }

    // Sends the transfer again, to the redirect's target. The handle is out of the multi handle.
    bool restart(Transfer& t, long status, const std::string& target) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - t.started)
                                 .count();
        // Time is counted from the first send. An exact match must stop here too, because libcurl
        // reads a timeout of 0 as no limit at all. With 120000 ms allowed and 30000 used, the next
        // hop gets 90000.
        if (elapsed >= t.overallMs) return false;
        ++t.redirects;
        t.url = target;
        t.where = urlForLog(target);
        // Drops the redirect's own body; otherwise the next reply would be appended to it and
        // share its cap.
        t.reply.body.clear();
        t.tooLarge = false;
        t.errorBuffer[0] = '\0';
        curl_easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, long(t.overallMs - elapsed));
        if (t.method == HttpMethod::Post && status != 307 && status != 308) {
            // As every browser does: after 301, 302 and 303 a POST fetches the new address.
            t.method = HttpMethod::Get;
            curl_easy_setopt(t.easy, CURLOPT_HTTPGET, 1L);
        }
        // Adding the handle again starts the new hop; its callbacks, headers and other options are
        // still set on it.
        if (curl_multi_add_handle(multi, t.easy) != CURLM_OK) return false;
        ++active;
        return true;
    }

    void finish(Transfer& t, CURLcode rc) {
        // The handle must be out of the multi handle both before restart can add it again and
        // before it is cleaned up below.
        curl_multi_remove_handle(multi, t.easy);
        --active;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        char* location = nullptr;
        if (rc == CURLE_OK && !t.tooLarge && isRedirect(status) &&
            curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location &&
            *location) {
            // Copied because location points to memory owned by the handle, which restart is about
            // to change.
            const std::string target = location;
            CURLcode failure = CURLE_OK;
            std::string why;
            switch (judgeRedirect(t, target, failure, why)) {
                case Hop::follow:
                    if (restart(t, status, target)) return;
                    rc = CURLE_OPERATION_TIMEDOUT;
                    break;
                case Hop::answer:
                    // The redirect is the reply: the caller sees a status outside 2xx.
                    logWarn("HTTP ", t.method == HttpMethod::Post ? "POST" : "GET", " to ", t.where,
                            " not redirected to ", urlForLog(target),
                            t.method == HttpMethod::Post ? " (another origin)" : " (another host)");
                    break;
                case Hop::fail:
                    rc = failure;
                    // The reason travels through the error buffer so that the common failure path
                    // below appends it: too many hops gives "transport failure: more than 5
                    // redirects".
                    std::snprintf(t.errorBuffer, sizeof t.errorBuffer, "%s", why.c_str());
                    break;
            }
        }
        curl_off_t connectUs = 0;
        curl_easy_getinfo(t.easy, CURLINFO_CONNECT_TIME_T, &connectUs);
        char* type = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_CONTENT_TYPE, &type);
        // A connect time above zero is taken to mean that a connection was made, which separates
        // the two kinds of timeout.
        t.reply.failure = classify(rc, connectUs > 0, t.tooLarge);
        if (t.reply.failure == HttpFailure::None) {
            t.reply.status = int(status);
            if (type) t.reply.contentType = type;
        } else {
            // A reply that broke off part-way is discarded whole, so the caller sees neither its
            // status nor a truncated body.
            t.reply.status = 0;
            t.reply.body.clear();
            t.reply.body.shrink_to_fit();
            t.reply.error = httpFailureName(t.reply.failure);
            if (t.errorBuffer[0]) t.reply.error += std::string(": ") + t.errorBuffer;
            logDebug("HTTP request to ", t.where, " failed: ", t.reply.error);
        }
        // The status and the content type had to be read before this, as they come from the
        // handle. Clearing the pointer keeps the destructor from freeing it twice.
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
        t.finished = true;
        postDelivery(t.id);
    }

    void collect() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            // Read before finish, because removing the handle from the multi handle invalidates
            // msg.
            CURLcode rc = msg->data.result;
            if (t) finish(*t, rc);
        }
    }

    // Drives the transfers once without waiting, then waits for socket activity only if some are
    // still running and the loop allows it. The second round handles what ended the wait in this
    // same turn. The result tells the loop whether transfers remain.
    bool pump(int maxBlockMs) {
        if (active == 0) return false;
        int running = 0;
        curl_multi_perform(multi, &running);
        collect();
        if (active > 0 && maxBlockMs > 0) {
            curl_multi_poll(multi, nullptr, 0, maxBlockMs, nullptr);
            curl_multi_perform(multi, &running);
            collect();
        }
        return active > 0;
    }

    // start copies what it needs from these, so a change in the settings affects later sends and
    // not transfers under way.
    NetworkLimits limits() const { return fixedLimits ? *fixedLimits : Settings::current().networkLimits(); }

    RequestId start(HttpRequest req, Completion done) {
        auto t = std::make_unique<Transfer>();
        t->id = nextId++;
        t->done = std::move(done);
        t->where = urlForLog(req.url);
        RequestId id = t->id;
        Transfer& tr = *t;
        // Registered before the checks, so that a refused request has an id and a delivery like
        // any other. tr stays valid, since moving the unique_ptr does not move the object.
        transfers.emplace(id, std::move(t));

        auto scheme = schemeOf(req.url);
        if (!scheme) {
            failAtOnce(tr, HttpFailure::BadUrl, "malformed address");
            return id;
        }
        if (*scheme != "http" && *scheme != "https") {
            failAtOnce(tr, HttpFailure::UnsupportedScheme, "scheme not allowed: " + *scheme);
            return id;
        }
        // A header name or value with a line break would become a header of its own.
        for (const auto& [name, value] : req.headers) {
            // A colon in a name would shift the split: name "X:Y" with value "1" would be sent as
            // header X with value "Y: 1".
            if (name.find_first_of("\r\n:") != std::string::npos ||
                value.find_first_of("\r\n") != std::string::npos || name.empty()) {
                failAtOnce(tr, HttpFailure::BadUrl,
                           "header refused: '" + sanitizedHeaderName(name) +
                               "' holds a line break or is not a header name");
                return id;
            }
        }
        NetworkLimits lim = limits();
        tr.cap = lim.maxReplyBytes;
        tr.method = req.method;
        tr.url = req.url;
        tr.redirectHosts = lim.redirectHosts;
        tr.overallMs = lim.overallTimeoutMs;
        tr.started = std::chrono::steady_clock::now();
        tr.easy = curl_easy_init();
        if (!tr.easy) {
            failAtOnce(tr, HttpFailure::Transport, "cannot create a transfer");
            return id;
        }
        CURL* e = tr.easy;
        curl_easy_setopt(e, CURLOPT_URL, req.url.c_str());
        // This is how collect gets from a finished handle back to its transfer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, &tr);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, tr.errorBuffer);
        // Keeps libcurl from using signals for its timeouts, which do not mix well with threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed here, hop by hop (finish), by rules the library has no option for.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(lim.connectTimeoutMs));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(lim.overallTimeoutMs));
        // This refuses a reply whose declared length is over the cap before its body is read.
        // onBody covers those that declare no length or grow when decoded.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(lim.maxReplyBytes));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");  // decoded bytes still count against the cap
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &tr);
        static const std::string agent = std::string("modivane/") + build::kVersionNumber;
        curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());

        for (const auto& [name, value] : req.headers) {
            std::string line = name + ": " + value;
            tr.headers = curl_slist_append(tr.headers, line.c_str());
        }
        if (req.method == HttpMethod::Post) {
            // No "Expect: 100-continue" round trip before larger bodies.
            tr.headers = curl_slist_append(tr.headers, "Expect:");
            // Moved into the transfer before its address is taken below. The explicit size lets
            // bodies containing zero bytes go out whole.
            tr.postBody = std::move(req.body);
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(tr.postBody.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, tr.postBody.data());
        }
        if (tr.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, tr.headers);

        // Nothing is sent yet; the pump does the work. On failure active has not been raised, and
        // the finished mark keeps abort and the destructor from removing a handle that was never
        // added.
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            failAtOnce(tr, HttpFailure::Transport, "cannot start the transfer");
            return id;
        }
        ++active;
        return id;
    }

    // A finished transfer has already left the multi handle, so erasing it is enough: its posted
    // delivery then finds no entry and does nothing. The completion is destroyed uncalled.
    void abort(RequestId id) {
        auto it = transfers.find(id);
        if (it == transfers.end()) return;
        Transfer& t = *it->second;
        if (!t.finished && t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            --active;
        }
        transfers.erase(it);
    }
};

HttpClient::HttpClient(Loop& loop) : impl_(std::make_shared<Impl>(loop)) {
    globalInit();
    impl_->self = impl_;
    impl_->multi = curl_multi_init();
    // The pump holds a plain pointer, which is valid only because the destructor removes the pump
    // before impl_ is released.
    Impl* impl = impl_.get();
    impl_->pumpId = loop.addPump([impl](int maxBlockMs) { return impl->pump(maxBlockMs); });
}

HttpClient::HttpClient(Loop& loop, NetworkLimits fixedLimits) : HttpClient(loop) {
    // Set after the delegated constructor, which is early enough because limits are not read
    // before the first send.
    impl_->fixedLimits = fixedLimits;
}

HttpClient::~HttpClient() {
    // Must come first, so that the loop can no longer call into the state about to go. An
    // installed client then uninstalls itself, leaving no dangling current pointer.
    impl_->loop.removePump(impl_->pumpId);
    if (currentOrNull() == this) setCurrent(nullptr);
}

HttpClient::RequestId HttpClient::send(HttpRequest request, Completion done) {
    return impl_->start(std::move(request), std::move(done));
}

void HttpClient::abort(RequestId id) {
    impl_->abort(id);
}

bool HttpClient::pending(RequestId id) const {
    // Counts a reply that has arrived but is not yet delivered, since entries leave the map only
    // on delivery or abort.
    return impl_->transfers.count(id) != 0;
}

size_t HttpClient::pendingCount() const {
    return impl_->transfers.size();
}

}  // namespace platform
