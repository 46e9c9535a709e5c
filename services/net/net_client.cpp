/*
 * Connects a World to the network. BaseUrl turns a host setting into an https address, Send picks
 * a transport on first use, and a system added by the constructor polls it at the start of each
 * frame, which is when callbacks run.
 */
#include "services/net/net_client.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/scene/world_system.h"
#include "services/config/service_settings.h"
#include "services/net/curl_transport.h"
#include "services/net/null_http_transport.h"

namespace {

// Hands finished answers back at the start of each frame.
class NetPump : public engine::WorldSystem {
public:
    void BeginFrame(engine::World& world) override {
        if (NetClient* client = world.FindService<NetClient>()) client->Poll();
    }
};

}  // namespace

std::optional<std::string> PlainHost(const std::string& value) {
    std::string host = value;
    const std::string https = "https://";
    if (host.size() >= https.size()) {
        std::string head = host.substr(0, https.size());
        for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (head == https) host = host.substr(https.size());
    }
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty() || host.front() == '.' || host.front() == '-') return std::nullopt;
    int colons = 0;
    for (unsigned char c : host) {
        if (c == ':') {
            ++colons;
            continue;
        }
        if (!std::isalnum(c) && c != '.' && c != '-') return std::nullopt;
        if (colons > 0 && !std::isdigit(c)) return std::nullopt;
    }
    if (colons > 1 || host.back() == ':') return std::nullopt;
    return host;
}

NetClient::NetClient(engine::World& world) : world_(world) { world.AddSystem<NetPump>(); }

NetClient& NetClient::Current() { return engine::World::Current().Service<NetClient>(); }

std::optional<std::string> NetClient::BaseUrl(const std::string& setting, const std::string& envVar) {
    auto value = ServiceSettings::Find(setting, envVar);
    if (!value || value->empty()) {
        // insert reports true only the first time a setting is added, so a setting logs one line
        // in all, whether it is unset or malformed.
        if (warned_.insert(setting).second)
            engine::Log::Info("Network: no host is set for '" + setting + "'; its requests are not sent");
        return std::nullopt;
    }
    auto host = PlainHost(*value);
    if (!host) {
        if (warned_.insert(setting).second)
            engine::Log::Warning("Network: the setting '" + setting +
                                 "' is not a plain https host name; its requests are not sent");
        return std::nullopt;
    }
    // Ends in a slash, so callers append a path without a leading one.
    return "https://" + *host + "/";
}

void NetClient::Send(HttpRequest request, IHttpTransport::Done done) {
    // The choice is made once and kept until SetTransport replaces it. A transport installed
    // before the first request skips it.
    if (!transport_) {
        // Only a windowed run goes out to the network; headless runs and tests never do.
        const auto* render = world_.GetSystem<engine::RenderSystem>();
        // A World without a render system counts as having no window.
        if (render && !render->isHeadless()) {
            transport_ = std::make_unique<CurlTransport>();
        } else {
            engine::Log::Info("Network: this run has no window, so no request goes out");
            transport_ = std::make_unique<NullHttpTransport>();
        }
    }
    transport_->Send(std::move(request), std::move(done));
}

void NetClient::Poll() {
    if (transport_) transport_->Poll();
}
