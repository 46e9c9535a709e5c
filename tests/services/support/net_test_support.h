#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "services/config/service_settings.h"
#include "services/net/fake_http_transport.h"
#include "services/net/net_client.h"

// A services.ini of the test's own (in a folder of this process) and a fake transport in the
// current World's network client. The host and secret variables of the environment are cleared.
class NetFixture {
public:
    NetFixture() {
        for (const char* v :
             {"DROVIK_CONFIG_HOST", "DROVIK_OFFERWALL_HOST", "DROVIK_OFFERWALL_SECRET", "DROVIK_STORE_HOSTS"})
            unsetenv(v);
        dir_ = std::filesystem::temp_directory_path() / ("drovik_net_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        Settings("");
        auto t = std::make_unique<FakeHttpTransport>();
        transport = t.get();
        NetClient::Current().SetTransport(std::move(t));
    }
    ~NetFixture() {
        ServiceSettings::SetFilePath({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void Settings(const std::string& text) {
        auto path = dir_ / ServiceSettings::kFileName;
        std::ofstream(path) << text;
        ServiceSettings::SetFilePath(path);
    }
    const std::filesystem::path& dir() const { return dir_; }
    FakeHttpTransport* transport = nullptr;

private:
    std::filesystem::path dir_;
};
