#pragma once
#include <string>

#include "core/config/xml_fields.h"

// The configuration settings, data asset "ConfigSettings". The connection values of the remote
// configuration store come with no built-in value: the asset leaves them empty, and a settings
// file "config_settings.xml" in the user's data folder or the environment (DROVIK_CONFIG_ADDRESS,
// DROVIK_CONFIG_USERNAME, DROVIK_CONFIG_PASSWORD) supplies them. They are never logged or written.
namespace engine {
class World;
}

class ConfigSettings {
public:
    static constexpr std::string_view kXmlName = "ConfigSettings";

    std::string httpAddress;
    std::string username;
    std::string password;
    bool useCache = false;  // Config::Load prefers copies in the persistent data folder

    ConfigSettings() = default;
    // The World's settings: the asset (defaults when it is missing or unreadable), then the
    // user's settings file and the environment.
    explicit ConfigSettings(engine::World& world);

    // The current World's settings (made on first use).
    static ConfigSettings& Instance();
    // Forgets the loaded settings so the next Instance() loads again.
    static void ResetInstance();

    template <class V>
    void Fields(V& v) {
        v("httpAddress", httpAddress);
        v("username", username);
        v("password", password);
        v("useCache", useCache);
    }
};
