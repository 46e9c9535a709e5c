#pragma once
// The remote configuration store over FTP, sent through the game's network transport (the curl
// transfers that the World's network client moves on once a frame): the store's folder from the
// settings (its scheme is replaced by "ftp" and its port by the default), the account from the
// settings or the environment, passive mode, binary transfers and no connection kept for the next
// request. TLS is asked for and used when the server offers it, with certificate checks; a transfer
// that goes in the clear is logged as a warning. Every request has a timeout and downloads are
// capped in size. Neither the account nor the address with it is ever logged.
#include <functional>
#include <string>

#include "core/config/config_settings.h"
#include "services/dev/remote_config/config_transport.h"
#include "services/net/http_transport.h"

namespace dev {

// "ftp://host/folder/" + fileName for a store folder given as "<any scheme>://host[:port]/folder";
// "" when the address has no host.
std::string FtpUrl(const std::string& storeAddress, const std::string& fileName);

class FtpConfigTransport : public IConfigTransport {
public:
    static constexpr double kTimeoutSeconds = 30;
    using Send = std::function<void(HttpRequest, IHttpTransport::Done)>;

    // send: where the requests go; by default the World's network client.
    explicit FtpConfigTransport(ConfigSettings settings, Send send = {});
    bool Reachable() const override;
    void Download(const std::string& fileName, Downloaded done) override;
    void LastModified(const std::string& fileName, Timed done) override;

private:
    HttpRequest Request(const std::string& url, bool timeOnly) const;
    ConfigSettings settings_;
    Send send_;
};

}  // namespace dev
