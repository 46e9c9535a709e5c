/*
 * Finds the text of configuration records and the folder for cached copies, and builds the
 * settings kept in the current World. The load templates of Config try CachedPath and ReadCached
 * when the cache is on, then ResourceText. ConfigSettings layers three sources, the later winning:
 * the packed asset, a file in the data folder, the environment. A data path must therefore be set
 * before the settings are first asked for, or its settings file is not seen.
 */
#include "core/config/config.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/data/preference_store.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"

namespace {

// The data folder a World was told to use instead of its store's folder.
struct DataPathOfWorld {
    // Unset means the preference database decides; a path that is set but empty still overrides it
    // and leaves no data folder.
    std::optional<std::filesystem::path> path;
};

// Held as a service of the current World, so each World has its own override.
std::optional<std::filesystem::path>& DataPathOverride() {
    return engine::World::Current().Service<DataPathOfWorld>().path;
}

void OverrideFromEnvironment(std::string& value, const char* name) {
    // A variable that is set but empty counts as absent and keeps the earlier value.
    if (const char* env = std::getenv(name); env && *env) value = env;
}

}  // namespace

std::string Config::removeFolderNames(const std::string& fullPath) {
    auto slash = fullPath.rfind('/');
    // "Configs/CarSettings_2" gives "CarSettings_2"; a name without a slash comes back whole.
    return slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
}

std::optional<std::string> Config::ResourceText(const std::string& resourceName) {
    // The name as given wins; "Configs/" is put in front only when that name is missing and the
    // longer one exists. If neither exists, the load below runs with the caller's own name.
    if (!engine::Resources::Exists(resourceName) && engine::Resources::Exists("Configs/" + resourceName))
        return engine::Resources::LoadText("Configs/" + resourceName);
    return engine::Resources::LoadText(resourceName);
}

void Config::SetPersistentDataPath(std::filesystem::path path) { DataPathOverride() = std::move(path); }

std::filesystem::path Config::PersistentDataPath() {
    if (DataPathOverride()) return *DataPathOverride();
    const std::string& db = engine::Prefs().Path();
    // An in-memory database has no folder. The empty result makes CachedPath empty too, and
    // ReadCached then finds nothing.
    if (db.empty() || db == ":memory:") return {};
    return std::filesystem::path(db).parent_path();
}

std::filesystem::path Config::CachedPath(const std::string& resourceName) {
    std::filesystem::path folder = PersistentDataPath();
    if (folder.empty()) return {};
    // Folders are dropped, so names that differ only in their folders share one cached copy.
    return folder / (removeFolderNames(resourceName) + ".xml");
}

std::optional<std::string> Config::ReadCached(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code form reports failure without throwing. A missing copy is normal and stays
    // silent; only a file that exists but can't be read is logged.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    auto text = engine::ReadFile(path);
    if (!text) engine::Log::Warning("Cached configuration " + path.string() + " can't be opened");
    return text;
}

void Config::ReportUnreadable(const std::string& source, const std::string& error, const char* fallback) {
    engine::Log::Error("Configuration " + source + " can't be read: " + error + "; " + fallback);
}

ConfigSettings::ConfigSettings(engine::World&) {
    ConfigSettings* settings = this;
    // Read straight from Resources: Config::Load asks ConfigSettings::Instance(), which is the
    // object being built here.
    if (auto text = engine::Resources::LoadText("ConfigSettings")) {
        std::string error;
        // Fills this object in place, so a failed read is followed by a reset to the defaults,
        // lest half-read values stay.
        if (!XML::DeserializeInto(*text, *settings, &error, "ConfigSettings")) {
            engine::Log::Error("Data asset ConfigSettings can't be read: " + error +
                               "; its defaults are used");
            *settings = ConfigSettings{};
        }
    }
    // The connection values from the user's settings file, then the environment.
    std::filesystem::path folder = Config::PersistentDataPath();
    std::error_code ec;
    if (!folder.empty() && std::filesystem::is_regular_file(folder / "config_settings.xml", ec)) {
        if (auto text = engine::ReadFile(folder / "config_settings.xml")) {
            // Parsed into a separate object, so a broken file changes nothing and an empty value
            // doesn't wipe one from the asset. Its useCache is not taken over.
            ConfigSettings user;
            if (XML::DeserializeInto(*text, user, nullptr, "config_settings.xml")) {
                if (!user.httpAddress.empty()) settings->httpAddress = user.httpAddress;
                if (!user.username.empty()) settings->username = user.username;
                if (!user.password.empty()) settings->password = user.password;
            } else {
                engine::Log::Warning("config_settings.xml in the data folder can't be read; it is ignored");
            }
        }
    }
    // Runs last and whatever happened above, so the environment wins over both files.
    OverrideFromEnvironment(settings->httpAddress, "DROVIK_CONFIG_ADDRESS");
    OverrideFromEnvironment(settings->username, "DROVIK_CONFIG_USERNAME");
    OverrideFromEnvironment(settings->password, "DROVIK_CONFIG_PASSWORD");
}

ConfigSettings& ConfigSettings::Instance() { return engine::World::Current().Service<ConfigSettings>(); }

// A changed data path or environment reaches the settings only after this, as they are read once
// per World.
void ConfigSettings::ResetInstance() { engine::World::Current().DropService<ConfigSettings>(); }
