#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A sound by name: the WAV file the build synthesised (or one shipped under content/audio/) and
// what its header says. Lengths come from the header, so a headless run knows them without a device.
struct AudioClip {
    std::string name;
    std::filesystem::path file;
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    long long frames = 0;
    double length = 0;  // seconds
};

// The clips known by name. Folders are searched in order: the build's generated sounds first,
// then content/audio/. A missing or unreadable clip logs one line per name and gives nullptr.
class AudioClips {
public:
    static const AudioClip* Get(const std::string& name);
    static const AudioClip* Find(const std::string& name);  // silent
    static void SetSearchFolders(std::vector<std::filesystem::path> folders);
    static std::vector<std::filesystem::path> SearchFolders();
    static void Clear();

    // Reads the header of a RIFF/WAVE file; nothing, with the reason in error, when it isn't one.
    static std::optional<AudioClip> ReadWav(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
