#pragma once
// Configuration records by resource name. The packed records live in content/Configs/ and are
// found by their bare name ("CarSettings_2") or a name with folders ("Configs/CarSettings_2").
// With ConfigSettings::useCache a copy named "<last part of the name>.xml" in the persistent data
// folder is preferred; a copy that can't be read gives way to the packed record. A record that is
// missing or can't be read is logged and Load gives its defaults.
#include <filesystem>
#include <optional>
#include <string>

#include "core/config/config_settings.h"
#include "core/config/xml.h"

class Config {
public:
    // The record, or its defaults (with one log line) when it is missing or can't be read.
    template <class T>
    static T Load(const std::string& resourceName) {
        auto record = TryLoad<T>(resourceName);
        return record ? std::move(*record) : T{};
    }
    template <class T>
    static std::optional<T> TryLoad(const std::string& resourceName) {
        return ConfigSettings::Instance().useCache ? LoadCached<T>(resourceName)
                                                   : LoadRelease<T>(resourceName);
    }

    template <class T>
    static std::optional<T> LoadCached(const std::string& resourceName) {
        std::filesystem::path path = CachedPath(resourceName);
        if (auto text = ReadCached(path)) {
            if (auto record = Convert<T>(*text, path.string(), "the packed record is used")) return record;
        }
        return LoadRelease<T>(resourceName);
    }
    template <class T>
    static std::optional<T> LoadRelease(const std::string& resourceName) {
        auto text = ResourceText(resourceName);
        if (!text) return std::nullopt;
        return Convert<T>(*text, resourceName, "its defaults are used");
    }

    // The part of a path after its last "/".
    static std::string removeFolderNames(const std::string& fullPath);

    // The packed text of a configuration record (logged when missing).
    static std::optional<std::string> ResourceText(const std::string& resourceName);

    // The persistent data folder: by default the folder of the preference database.
    static void SetPersistentDataPath(std::filesystem::path path);
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path CachedPath(const std::string& resourceName);

private:
    static std::optional<std::string> ReadCached(const std::filesystem::path& path);
    static void ReportUnreadable(const std::string& source, const std::string& error, const char* fallback);

    template <class T>
    static std::optional<T> Convert(const std::string& text, const std::string& source,
                                    const char* fallback) {
        std::string error;
        auto record = XML::Deserialize<T>(text, &error, source);
        if (!record) ReportUnreadable(source, error, fallback);
        return record;
    }
};
