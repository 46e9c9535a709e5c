#pragma once
// One request to an outside service and its answer. Every request carries a timeout and a cap on
// the size of the answer; neither can be switched off.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A request to a file store over FTP instead of https: TLS when the server offers it (with the
// certificate checks), the account signs in, transfers are passive and binary and no connection is
// kept for the next one. The account is never logged.
struct FtpAccess {
    std::string username, password;
    // Only the file's time on the store is asked for, not its bytes.
    bool timeOnly = false;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The whole exchange, connection included, ends after this many seconds.
    double timeoutSeconds = 15.0;
    // An answer longer than this is cut off and reported as an error.
    size_t maxResponseBytes = 1024 * 1024;
    // Only https: addresses are fetched (redirects included).
    bool httpsOnly = true;
    // Set: an ftp: address of a file store instead (httpsOnly then doesn't apply).
    std::optional<FtpAccess> ftp;

    static HttpRequest Get(std::string url) {
        HttpRequest r;
        r.url = std::move(url);
        return r;
    }
    // A POST of URL-encoded form fields.
    static HttpRequest PostForm(std::string url,
                                const std::vector<std::pair<std::string, std::string>>& fields);
};

struct HttpResponse {
    // The HTTP status (0 when none arrived).
    long status = 0;
    std::string body;
    // Empty when the exchange went through and the status is below 400.
    std::string error;
    // The exchange went over TLS.
    bool encrypted = false;
    // The file's time on an FTP store (Unix seconds), when asked for and told.
    std::optional<long long> fileTime;

    bool ok() const { return error.empty(); }
    static HttpResponse Failure(std::string why) {
        HttpResponse r;
        r.error = std::move(why);
        return r;
    }
};

// application/x-www-form-urlencoded: letters, digits and "-_.~" as they are, space as "+", the rest
// as %XX.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);
