/*
 * Turns resource names into files below one root folder shared by the whole program, and reads and
 * writes whole files. LoadText goes through TryLoadText and Find to ReadFile and adds the warning
 * for a missing name. No text is cached, so each load reads the file again. Changing the root also
 * forgets which missing names were reported.
 */
#include "engine/data/resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/log.h"

// The build's content folder (set for this file by the build), else "content" beside the program.
#ifndef ENGINE_CONTENT_DIR
#define ENGINE_CONTENT_DIR "content"
#endif

namespace engine {
namespace {

std::filesystem::path& RootPath() {
    // Evaluated once, at the first use of the root; later changes to the environment variable have
    // no effect. An empty variable counts as unset.
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("ENGINE_CONTENT"); env && *env) return std::filesystem::path(env);
        return std::filesystem::path(ENGINE_CONTENT_DIR);
    }();
    return root;
}

std::set<std::string>& ReportedMissing() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
    // A name missing under the old root may be reported once more under the new one.
    ReportedMissing().clear();
}

const std::filesystem::path& Resources::Root() { return RootPath(); }

const std::vector<std::string>& Resources::Extensions() {
    // The order decides between files of the same name: with both a.xml and a.json present, "a"
    // finds a.xml.
    static const std::vector<std::string> exts = {".xml", ".json", ".txt", ".clip",
                                                  ".svg", ".png",  ".wav", ".ogg"};
    return exts;
}

std::optional<std::filesystem::path> Resources::Find(const std::string& name) {
    // Two dots in a row are refused anywhere in the name, so "a..b" isn't found either.
    if (name.empty() || name.find("..") != std::string::npos) return std::nullopt;
    std::error_code ec;
    std::filesystem::path base = Root() / name;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (const auto& ext : Extensions()) {
        std::filesystem::path candidate = base;
        // Appending keeps dots in the name: "level.2" becomes "level.2.xml", where
        // replace_extension would give "level.xml".
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::TryLoadText(const std::string& name) {
    auto path = Find(name);
    if (!path) return std::nullopt;
    return ReadFile(*path);
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    auto text = TryLoadText(name);
    if (!text && ReportedMissing().insert(name).second)
        Log::Warning("Resource not found: " + name + " (looked in " + Root().string() + ")");
    return text;
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code, a missing or unreadable folder gives an empty list and doesn't throw.
    for (const auto& entry : std::filesystem::directory_iterator(Root() / folder, ec)) {
        // Only the last extension is cut, so a.png and a.json put "a" in the list twice.
        if (entry.is_regular_file()) names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file gives an empty string, which differs from the nullopt of a file that can't be
    // opened.
    return out.str();
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    // The temporary lies in the target's folder, so the rename stays within one file system.
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace engine
