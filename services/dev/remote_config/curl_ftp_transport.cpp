/*
 * Fetches a file, or just its time, from the configuration store over FTP with libcurl. Both
 * requests build their URL with FtpUrl, share the options in CommonOptions and use a fresh handle
 * that is released on every way out. Each call blocks until the transfer ends or times out.
 * Failures come back as an error text or an empty optional, not as exceptions of their own.
 */
#include "services/dev/remote_config/curl_ftp_transport.h"

#include <curl/curl.h>

#include <memory>

#include "engine/core/log.h"

namespace dev {
namespace {

// Collects one download; tooBig lets Download tell the size limit apart from curl's other write
// errors.
struct Sink {
    std::string body;
    bool tooBig = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    // Checked before appending, so body never passes the limit: exactly 4194304 bytes are
    // accepted, one more ends the transfer.
    if (sink->body.size() + n > IConfigTransport::kMaxDownloadBytes) {
        sink->tooBig = true;
        return 0;  // stops the transfer
    }
    sink->body.append(data, n);
    return n;
}

// Owns one curl handle for the length of a scope; the handle is null when curl can't make one, so
// callers check it before use.
struct Easy {
    CURL* handle = curl_easy_init();
    ~Easy() {
        if (handle) curl_easy_cleanup(handle);
    }
};

void CommonOptions(CURL* h, const std::string& url, const ConfigSettings& s) {
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Keeps curl to FTP whatever the URL says.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(h, CURLOPT_USERNAME, s.username.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, s.password.c_str());
    // Asks for TLS but carries on without it when the server refuses, which is why the callers ask
    // WentOverTls afterwards. The two checks below apply once TLS is in use: the certificate must
    // be valid and must name this host.
    curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 1L);  // passive
    curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 0L);  // binary
    curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L);  // no keep-alive
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, CurlFtpTransport::kConnectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, CurlFtpTransport::kTotalTimeoutSeconds);
    // Keeps curl from using signals for its timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
}

bool WentOverTls(CURL* h) {
    const curl_tlssessioninfo* info = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_TLS_SSL_PTR, &info) != CURLE_OK || !info) return false;
    return info->backend != CURLSSLBACKEND_NONE && info->internals != nullptr;
}

}  // namespace

// Keeps only the host and folder of the address; scheme, account and port are dropped.
// "store:8080/game" with "A.xml" gives the host "store" and the path "/game/A.xml". An empty
// result means that there is no usable host, and the methods below rely on that.
std::string FtpUrl(const std::string& storeAddress, const std::string& fileName) {
    std::string rest = storeAddress;
    auto scheme = rest.find("://");
    if (scheme != std::string::npos) rest = rest.substr(scheme + 3);
    auto slash = rest.find('/');
    // With no slash the position is npos, and substr then takes the whole rest as the authority.
    std::string authority = rest.substr(0, slash);
    std::string path = slash == std::string::npos ? "/" : rest.substr(slash);
    // An account written into the address is dropped: it comes from the settings only.
    if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    std::string host = authority;
    // An IPv6 host has colons of its own, so it is cut after its bracket: "[::1]:21" becomes
    // "[::1]". A bracket that never closes leaves the host empty.
    if (!host.empty() && host.front() == '[') {
        auto close = host.find(']');
        host = close == std::string::npos ? std::string() : host.substr(0, close + 1);
    } else if (auto colon = host.find(':'); colon != std::string::npos) {
        host = host.substr(0, colon);
    }
    if (host.empty()) return "";
    if (path.back() != '/') path += '/';
    return "ftp://" + host + path + fileName;
}

CurlFtpTransport::CurlFtpTransport(ConfigSettings settings) : settings_(std::move(settings)) {}

// Looks at the address only and opens no connection, so true doesn't promise that the store
// answers.
bool CurlFtpTransport::Reachable() const { return !FtpUrl(settings_.httpAddress, "").empty(); }

TransferResult CurlFtpTransport::Download(const std::string& fileName) {
    TransferResult r;
    std::string url = FtpUrl(settings_.httpAddress, fileName);
    if (url.empty()) {
        r.error = "no configuration store is set";
        return r;
    }
    Easy easy;
    if (!easy.handle) {
        r.error = "the transfer can't be set up";
        return r;
    }
    Sink sink;
    CommonOptions(easy.handle, url, settings_);
    // Lets curl refuse a file whose size it learns beforehand; Write enforces the same limit when
    // the size isn't known. In the first case the error is curl's own text, as tooBig stays false.
    curl_easy_setopt(easy.handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxDownloadBytes));
    curl_easy_setopt(easy.handle, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(easy.handle, CURLOPT_WRITEDATA, &sink);
    CURLcode code = curl_easy_perform(easy.handle);
    // Read while the handle still exists, and before the error check, so that a failed transfer
    // fills the field too.
    r.encrypted = WentOverTls(easy.handle);
    if (code != CURLE_OK) {
        r.error = sink.tooBig ? "the file is larger than the limit" : curl_easy_strerror(code);
        return r;
    }
    if (!r.encrypted)
        engine::Log::Warning("The configuration file " + fileName +
                             " came from the store in the clear: the server offers no TLS");
    r.ok = true;
    // Reached only on success; after a failure the part already received is dropped with the sink
    // and body stays empty.
    r.body = std::move(sink.body);
    return r;
}

std::optional<DateTime> CurlFtpTransport::LastModified(const std::string& fileName) {
    std::string url = FtpUrl(settings_.httpAddress, fileName);
    if (url.empty()) return std::nullopt;
    Easy easy;
    if (!easy.handle) return std::nullopt;
    CommonOptions(easy.handle, url, settings_);
    // Asks for the file's time without transferring its content.
    curl_easy_setopt(easy.handle, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(easy.handle, CURLOPT_FILETIME, 1L);
    if (curl_easy_perform(easy.handle) != CURLE_OK) return std::nullopt;
    if (!WentOverTls(easy.handle))
        engine::Log::Warning("The store's time of " + fileName +
                             " was asked in the clear: the server offers no TLS");
    // Curl reports -1 when the server gives no time, and that becomes an empty answer; 0 is a
    // valid time, the start of 1970.
    curl_off_t t = -1;
    if (curl_easy_getinfo(easy.handle, CURLINFO_FILETIME_T, &t) != CURLE_OK || t < 0) return std::nullopt;
    return DateTime::FromUnixSeconds(static_cast<double>(t));
}

}  // namespace dev
