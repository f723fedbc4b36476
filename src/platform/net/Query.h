#pragma once
// Building request addresses and form bodies. Every value that goes into a URL or a form is
// percent-encoded here, so outside data (player names, ids from replies) can never add keys or
// change the path. Literal pieces that a server expects in its own form are kept byte for byte:
// a base such as "https://host/uploads/forvote&contest_id=" (a path that continues with "&" and
// has no "?") stays exactly as given and the values are appended after it.
//
// Used by the game's server clients (contest server, content server, feedback) to build what
// they hand to HttpClient.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Percent-encodes everything except the unreserved characters A-Z a-z 0-9 - . _ ~ (RFC 3986),
// with upper-case hex digits. A space becomes "%20".
std::string percentEncode(std::string_view text);
// Reverses percentEncode; "+" is kept as "+". A malformed escape is kept as it stands.
std::string percentDecode(std::string_view text);

// Ordered form fields; the order is kept on the wire.
using FormFields = std::vector<std::pair<std::string, std::string>>;
// "k1=v1&k2=v2" with keys and values percent-encoded (application/x-www-form-urlencoded).
std::string encodeForm(const FormFields& fields);

class QueryBuilder {
  public:
    // The base (scheme, host, path, and any query text already in it) is kept as given.
    explicit QueryBuilder(std::string base) : url_(std::move(base)) {}

    // Appends a separator, the encoded key, "=" and the encoded value. The separator is "?"
    // unless the address already holds a "?" or a "&" (a query, or a path in the "&key=" form),
    // in which case it is "&"; nothing is added when the address already ends in "?" or "&".
    QueryBuilder& param(std::string_view key, std::string_view value);
    QueryBuilder& param(std::string_view key, int64_t value);
    QueryBuilder& param(std::string_view key, const char* value) {
        return param(key, std::string_view(value));
    }
    // Appends a bare encoded value, for a base or literal that ends in "key=".
    QueryBuilder& value(std::string_view value);
    QueryBuilder& value(int64_t value);
    // Appends fixed text unchanged. Never pass outside data here.
    QueryBuilder& literal(std::string_view text);

    const std::string& url() const { return url_; }
    std::string str() const { return url_; }

  private:
    void separator();
    std::string url_;
};

}  // namespace platform
