#pragma once
// One request to an outside service and its answer. Every request carries a timeout and a cap on
// the size of the answer; neither can be switched off.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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
