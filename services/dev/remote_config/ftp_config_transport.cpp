/*
 * Turns a question about a store file into one FTP request, hands it to a send function and
 * translates the reply for the caller. Downloads and time queries take the same path: FtpUrl
 * builds the address, Request adds the limits and the account, and a callback converts the
 * response. When no address can be built, the caller's callback runs inside the call itself, so
 * callers must be ready for an answer before the call returns.
 */
#include "services/dev/remote_config/ftp_config_transport.h"

#include "engine/core/log.h"
#include "services/net/net_client.h"

namespace dev {

std::string FtpUrl(const std::string& storeAddress, const std::string& fileName) {
    std::string rest = storeAddress;
    auto scheme = rest.find("://");
    if (scheme != std::string::npos) rest = rest.substr(scheme + 3);
    auto slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    std::string path = slash == std::string::npos ? "/" : rest.substr(slash);
    // An account written into the address is dropped: it comes from the settings only.
    if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    std::string host = authority;
    // A bracketed IPv6 host has colons of its own, so it is cut after the bracket: "[::1]:2121"
    // becomes "[::1]". Without a closing bracket the host counts as empty.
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

FtpConfigTransport::FtpConfigTransport(ConfigSettings settings, Send send)
    : settings_(std::move(settings)), send_(std::move(send)) {
    // Calling an empty std::function would throw, so a default is put in. It looks up the current
    // client at the time of each send.
    if (!send_)
        send_ = [](HttpRequest request, IHttpTransport::Done done) {
            NetClient::Current().Send(std::move(request), std::move(done));
        };
}

// Tells only whether the address has a host; nothing is sent.
bool FtpConfigTransport::Reachable() const { return !FtpUrl(settings_.httpAddress, "").empty(); }

HttpRequest FtpConfigTransport::Request(const std::string& url, bool timeOnly) const {
    HttpRequest r = HttpRequest::Get(url);
    r.timeoutSeconds = kTimeoutSeconds;
    r.maxResponseBytes = kMaxDownloadBytes;
    r.ftp = FtpAccess{settings_.username, settings_.password, timeOnly};
    return r;
}

void FtpConfigTransport::Download(const std::string& fileName, Downloaded done) {
    std::string url = FtpUrl(settings_.httpAddress, fileName);
    if (url.empty()) {
        TransferResult r;
        r.error = "no configuration store is set";
        if (done) done(r);
        return;
    }
    send_(Request(url, false), [fileName, done = std::move(done)](const HttpResponse& response) {
        TransferResult r;
        r.encrypted = response.encrypted;
        if (!response.ok()) {
            r.error = response.error;
        } else {
            if (!r.encrypted)
                engine::Log::Warning("The configuration file " + fileName +
                                     " came from the store in the clear: the server offers no TLS");
            r.ok = true;
            r.body = response.body;
        }
        if (done) done(r);
    });
}

void FtpConfigTransport::LastModified(const std::string& fileName, Timed done) {
    std::string url = FtpUrl(settings_.httpAddress, fileName);
    if (url.empty()) {
        if (done) done(std::nullopt);
        return;
    }
    send_(Request(url, true), [fileName, done = std::move(done)](const HttpResponse& response) {
        std::optional<DateTime> time;
        if (response.ok()) {
            if (!response.encrypted)
                engine::Log::Warning("The store's time of " + fileName +
                                     " was asked in the clear: the server offers no TLS");
            // A good reply that carries no file time still ends as nullopt.
            if (response.fileTime) time = DateTime::FromUnixSeconds(static_cast<double>(*response.fileTime));
        }
        if (done) done(time);
    });
}

}  // namespace dev
