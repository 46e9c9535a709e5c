#pragma once
#include <filesystem>
#include <optional>
#include <string>

// Keys and passwords of the outside services. They are read from "services.ini" in the user's data
// folder (lines "name = value", '#' starts a comment) or from an environment variable, with a built-in
// default where one exists. Values are handed to the service backends only: never logged or written.
class ServiceSettings {
public:
    // The value of name: the environment variable envVar first (when given and set), then the file,
    // then defaultValue.
    static std::string Get(const std::string& name, const std::string& envVar,
                           const std::string& defaultValue);
    static std::optional<std::string> Find(const std::string& name, const std::string& envVar);

    // The settings file: by default services.ini in the running application's data folder.
    static std::filesystem::path FilePath();
    // Tests point the reader at their own file (empty path: back to the default).
    static void SetFilePath(std::filesystem::path path);

    static constexpr const char* kFileName = "services.ini";
};
