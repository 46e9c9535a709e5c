#pragma once
// Shared by the fuzz programs: quiet logs, a scratch content folder, and a check that stops the run
// with the input saved when an invariant fails.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/data/resources.h"

namespace fuzz {

// Log lines would swamp the fuzzer's output and slow it down; errors still count as handled.
inline void QuietLogs() {
    static const bool done = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)done;
}

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A content folder of the fuzzer's own, so readers that load a resource by name read the input.
inline const std::filesystem::path& ScratchContent() {
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() / ("drovik-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Resources::SetRoot(dir);
        return dir;
    }();
    return root;
}

// Writes the input as content resource `relative` (with its extension, e.g. "clips/x.json").
inline void PutResource(const std::string& relative, const uint8_t* data, size_t size) {
    auto path = ScratchContent() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// An invariant of the reader that the input broke: report and abort, so libFuzzer keeps the input.
inline void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz invariant failed: %s\n", what);
    std::abort();
}

}  // namespace fuzz
