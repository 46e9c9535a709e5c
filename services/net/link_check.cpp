/*
 * Decides whether a link may be opened by cutting out its host and comparing it with a list, then
 * hands accepted links to the platform. HostList makes such a list from a setting's text.
 */
#include "services/net/link_check.h"

#include <algorithm>
#include <cctype>

#include "engine/app/application.h"
#include "engine/core/log.h"

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

}  // namespace

bool IsAllowedLink(const std::string& url, const std::vector<std::string>& allowedHosts) {
    // Refuses spaces, control characters and backslashes anywhere in the link, before any part is
    // cut out.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f || c == '\\') return false;
    const std::string scheme = "https://";
    if (url.size() <= scheme.size() || Lower(url.substr(0, scheme.size())) != scheme) return false;
    std::string rest = url.substr(scheme.size());
    // The authority ends at the first "/", "?" or "#", or at the end of the link.
    std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string::npos) return false;
    std::string host = Lower(authority.substr(0, authority.find(':')));
    if (host.empty()) return false;
    for (const std::string& allowed : allowedHosts)
        if (!allowed.empty() && host == Lower(allowed)) return true;
    return false;
}

std::vector<std::string> HostList(const std::string& value) {
    std::vector<std::string> hosts;
    size_t start = 0;
    // "a.com, ,B.org" gives "a.com" and "b.org"; blank entries are skipped. After the last entry
    // start is size + 1, which ends the loop.
    while (start <= value.size()) {
        size_t comma = value.find(',', start);
        if (comma == std::string::npos) comma = value.size();
        std::string host = Trim(value.substr(start, comma - start));
        if (!host.empty()) hosts.push_back(Lower(host));
        start = comma + 1;
    }
    return hosts;
}

bool OpenAllowedLink(const std::string& url, const std::vector<std::string>& allowedHosts) {
    if (!IsAllowedLink(url, allowedHosts)) {
        engine::Log::Warning("A link that is not https to an allowed store host was not opened");
        return false;
    }
    engine::Application* app = engine::Application::Current();
    if (!app || app->platform().IsHeadless()) {
        engine::Log::Info("Link not opened without a window: " + url);
        return false;
    }
    app->platform().OpenUrl(url);
    return true;
}
