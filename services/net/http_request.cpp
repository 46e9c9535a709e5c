/*
 * Builds the body of a form POST by joining encoded name and value pairs, and wraps it in a
 * request that keeps the default timeout, size cap and https rule.
 */
#include "services/net/http_request.h"

#include <cctype>
#include <cstdio>

namespace {

// Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The four-byte buffer holds the three
// characters and the terminator.
void AppendEncoded(std::string& out, const std::string& text) {
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
}

}  // namespace

std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // A pair adds at least "=", so out is empty only before the first one. {"a b", "1&2"},
        // {"c", ""} gives "a+b=1%262&c=".
        if (!out.empty()) out += '&';
        AppendEncoded(out, name);
        out += '=';
        AppendEncoded(out, value);
    }
    return out;
}

HttpRequest HttpRequest::PostForm(std::string url,
                                  const std::vector<std::pair<std::string, std::string>>& fields) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    r.body = FormEncode(fields);
    return r;
}
