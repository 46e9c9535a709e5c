#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "services/net/http_transport.h"

namespace engine {
class World;
}

// The World's way out to the network. Hosts are settings (services.ini or the environment) with no
// built-in value: a client whose host is not set sends nothing, and that is logged once per setting.
// Answers are handed back at the start of a frame. The transport is made on the first request: the
// real one in a windowed run, one that opens no connection in a headless run; tests install a fake.
class NetClient {
public:
    explicit NetClient(engine::World& world);
    static NetClient& Current();

    // The settings of the studio's hosts.
    static constexpr const char* kConfigHostSetting = "config_host";
    static constexpr const char* kConfigHostEnv = "DROVIK_CONFIG_HOST";
    static constexpr const char* kOfferwallHostSetting = "offerwall_host";
    static constexpr const char* kOfferwallHostEnv = "DROVIK_OFFERWALL_HOST";

    // "https://<host>/" for the host named by the setting; nothing when it is not set or is not a
    // plain host name (with an optional port), logged once per setting.
    std::optional<std::string> BaseUrl(const std::string& setting, const std::string& envVar);

    void Send(HttpRequest request, IHttpTransport::Done done);
    void Poll();
    int Pending() const { return transport_ ? transport_->Pending() : 0; }

    // nullptr goes back to the run's own transport (made again on the next request).
    void SetTransport(std::unique_ptr<IHttpTransport> transport) { transport_ = std::move(transport); }

private:
    engine::World& world_;
    std::unique_ptr<IHttpTransport> transport_;
    std::set<std::string> warned_;
};

// The host part of a host setting, or nothing when the value is no plain host (a scheme other
// than https, a path, a user name or a character outside letters, digits, '.', '-' and a port).
std::optional<std::string> PlainHost(const std::string& value);
