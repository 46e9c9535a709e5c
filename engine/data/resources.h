#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Read-only game data under content/, addressed by name without extension
// ("Configs/shopData", "clips/logo"). A missing resource logs one line and returns nothing,
// so the caller's fallback runs.
class Resources {
public:
    // The content root: --content-dir, then $ENGINE_CONTENT, then the folder the build was configured with.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // Finds the file for a name: the exact name first, then with each known extension.
    static std::optional<std::filesystem::path> Find(const std::string& name);
    static bool Exists(const std::string& name) { return Find(name).has_value(); }

    // Text of a resource; logs "Resource not found: <name>" once per name when missing.
    static std::optional<std::string> LoadText(const std::string& name);
    // Same, but silent when missing (for optional overrides).
    static std::optional<std::string> TryLoadText(const std::string& name);

    // Names (without extension) of the files directly inside a content folder, sorted.
    static std::vector<std::string> List(const std::string& folder);

    static const std::vector<std::string>& Extensions();
};

// Reads a whole file; nothing when it can't be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Writes a file through a temporary and a rename, so a reader never sees half of it.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text);

}  // namespace engine
