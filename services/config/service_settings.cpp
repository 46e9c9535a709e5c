/*
 * Looks a setting up by name, first in the process environment and then in an ini file. Find does
 * the search, and Get only adds the fallback value. Nothing is cached: a lookup that gets as far
 * as the file opens and scans it again, so an edit or a new path counts from the next call. The
 * path override belongs to the current World, so another World starts without one.
 */
#include "services/config/service_settings.h"

#include <cstdlib>
#include <sstream>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"

namespace {

// The settings file a World was told to read instead of the data folder's.
struct OverrideOfWorld {
    std::filesystem::path path;
};
std::filesystem::path& OverridePath() { return engine::World::Current().Service<OverrideOfWorld>().path; }

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// The first line with the name wins, and names compare case-sensitively. An empty path or a
// missing file gives nullopt without a log line.
std::optional<std::string> FindInFile(const std::filesystem::path& path, const std::string& name) {
    if (path.empty()) return std::nullopt;
    // With an error code, exists() reports a failure as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    auto text = engine::ReadFile(path);
    if (!text) {
        engine::Log::Warning("Service settings: can't read " + path.string());
        return std::nullopt;
    }
    std::istringstream in(*text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string t = Trim(line);
        if (t.empty() || t[0] == '#') continue;
        // Only the first '=' splits, so "key = a=b" gives "a=b". A name with nothing after the '='
        // is found as an empty string, which keeps Get from using its default.
        size_t eq = t.find('=');
        if (eq == std::string::npos) {
            // The line may hold a secret: name the line, never show it.
            engine::Log::Warning("Service settings: line " + std::to_string(number) + " of " +
                                 path.filename().string() + " has no '=' and is skipped");
            continue;
        }
        if (Trim(t.substr(0, eq)) == name) return Trim(t.substr(eq + 1));
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path ServiceSettings::FilePath() {
    if (!OverridePath().empty()) return OverridePath();
    if (auto* app = engine::Application::Current()) return std::filesystem::path(app->dataDir()) / kFileName;
    return {};
}

void ServiceSettings::SetFilePath(std::filesystem::path path) { OverridePath() = std::move(path); }

std::optional<std::string> ServiceSettings::Find(const std::string& name, const std::string& envVar) {
    if (!envVar.empty()) {
        // A variable that is set but empty counts as absent, and the file is asked next.
        if (const char* v = std::getenv(envVar.c_str()); v && *v) return std::string(v);
    }
    return FindInFile(FilePath(), name);
}

std::string ServiceSettings::Get(const std::string& name, const std::string& envVar,
                                 const std::string& defaultValue) {
    if (auto v = Find(name, envVar)) return *v;
    return defaultValue;
}
