#pragma once
// The remote configuration store over FTP with libcurl: the store's folder from the settings
// (its scheme is replaced by "ftp" and its port by the default), the account from the settings or
// the environment, passive mode, binary transfers and no connection kept for the next request.
// TLS is asked for and used when the server offers it, with certificate checks; a transfer that goes
// in the clear is logged as a warning. Every request has a connect and a total timeout and
// downloads are capped in size. Neither the account nor the address with it is ever logged.
#include <string>

#include "core/config/config_settings.h"
#include "services/dev/remote_config/config_transport.h"

namespace dev {

// "ftp://host/folder/" + fileName for a store folder given as "<any scheme>://host[:port]/folder";
// "" when the address has no host.
std::string FtpUrl(const std::string& storeAddress, const std::string& fileName);

class CurlFtpTransport : public IConfigTransport {
public:
    static constexpr long kConnectTimeoutSeconds = 10;
    static constexpr long kTotalTimeoutSeconds = 30;

    explicit CurlFtpTransport(ConfigSettings settings);
    bool Reachable() const override;
    TransferResult Download(const std::string& fileName) override;
    std::optional<DateTime> LastModified(const std::string& fileName) override;

private:
    ConfigSettings settings_;
};

}  // namespace dev
