/*
 * Maps clip names to WAV files and keeps what their headers say in one process-wide registry. Get
 * calls Find, which looks in the cache and then through the search folders, and has ReadWav parse
 * the first file it meets. Names that failed are remembered, so they are neither searched for nor
 * logged again. Setting the folders or clearing the registry frees the clips, so pointers handed
 * out before then must no longer be used.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "engine/core/log.h"
#include "engine/data/resources.h"

// The build's folder of generated files (set for this file by the build).
#ifndef ENGINE_GENERATED_DIR
#define ENGINE_GENERATED_DIR "generated"
#endif

namespace engine {
namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<AudioClip>> clips;
    // Names whose file was unreadable, or that Get didn't find. Find alone does not record a name
    // without a file, so a file that appears later can still be picked up.
    std::set<std::string> missing;
    std::vector<std::filesystem::path> folders;
    bool customFolders = false;
};

Registry& Reg() {
    static Registry r;
    return r;
}

uint32_t U32(const unsigned char* p) {
    // The top byte is made unsigned before its shift: as an int, a value of 0x80 or more would run
    // into the sign bit. The bytes 44 AC 00 00 give 44100.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Keeps a name inside the search folders: no climbing with "..", no start at the root. Forward
// slashes further in are accepted, so "ui/click" reaches a subfolder.
bool ValidName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos && name.find('\\') == std::string::npos &&
           name.front() != '/';
}

}  // namespace

std::optional<AudioClip> AudioClips::ReadWav(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "can't be opened";
        return std::nullopt;
    }
    std::error_code ec;
    // On failure file_size returns the largest unsigned value, which becomes -1 here and turns off
    // the size check in the data branch.
    auto fileSize = static_cast<long long>(std::filesystem::file_size(file, ec));
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) ||
        std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(riff + 8), 4) != "WAVE") {
        error = "is not a RIFF/WAVE file";
        return std::nullopt;
    }
    AudioClip clip;
    clip.file = file;
    int blockAlign = 0;
    bool haveFormat = false;
    // Offset in the file of the next unread byte, kept by hand alongside the stream; the RIFF
    // header took the first 12.
    long long pos = 12;
    while (true) {
        unsigned char header[8];
        if (!in.read(reinterpret_cast<char*>(header), 8)) break;
        pos += 8;
        std::string id(reinterpret_cast<char*>(header), 4);
        long long size = U32(header + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) {
                error = "has a short format chunk";
                return std::nullopt;
            }
            clip.channels = U16(fmt + 2);
            clip.sampleRate = static_cast<int>(U32(fmt + 4));
            blockAlign = U16(fmt + 12);
            clip.bitsPerSample = U16(fmt + 14);
            haveFormat = true;
            // Skips what a longer format chunk holds after its 16 common bytes, plus the pad byte
            // that follows a chunk of odd size. With size 18 that is 2 bytes.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            if (!haveFormat || blockAlign <= 0 || clip.sampleRate <= 0) {
                error = "has no usable format before its data";
                return std::nullopt;
            }
            // A header that claims more than the file holds (a cut-off write) counts what is there.
            if (fileSize > 0 && pos + size > fileSize) size = std::max(0LL, fileSize - pos);
            // blockAlign is the bytes of one frame across its channels, and a partial last frame
            // is dropped. 176400 bytes at 4 a frame are 44100 frames, which is 1 second at 44100
            // Hz.
            clip.frames = size / blockAlign;
            clip.length = static_cast<double>(clip.frames) / clip.sampleRate;
            return clip;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
        pos += size + (size & 1);
        if (!in) break;
    }
    error = haveFormat ? "has no data chunk" : "has no format chunk";
    return std::nullopt;
}

std::vector<std::filesystem::path> AudioClips::SearchFolders() {
    Registry& r = Reg();
    if (r.customFolders) return r.folders;
    return {std::filesystem::path(ENGINE_GENERATED_DIR) / "audio", Resources::Root() / "audio"};
}

void AudioClips::SetSearchFolders(std::vector<std::filesystem::path> folders) {
    Registry& r = Reg();
    r.folders = std::move(folders);
    r.customFolders = true;
    // What was cached or found missing depended on the old folders.
    r.clips.clear();
    r.missing.clear();
}

void AudioClips::Clear() {
    Registry& r = Reg();
    r.clips.clear();
    r.missing.clear();
    r.folders.clear();
    r.customFolders = false;
}

const AudioClip* AudioClips::Find(const std::string& name) {
    Registry& r = Reg();
    if (auto it = r.clips.find(name); it != r.clips.end()) return it->second.get();
    if (r.missing.count(name) || !ValidName(name)) return nullptr;
    for (const auto& folder : SearchFolders()) {
        std::filesystem::path file = folder / (name + ".wav");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::string error;
        auto clip = ReadWav(file, error);
        if (!clip) {
            Log::Warning("Sound clip " + file.string() + " " + error + "; it plays nothing");
            // An unreadable file ends the search: a later folder with the same name is not tried.
            r.missing.insert(name);
            return nullptr;
        }
        clip->name = name;
        auto& slot = r.clips[name];
        slot = std::make_unique<AudioClip>(std::move(*clip));
        return slot.get();
    }
    return nullptr;
}

const AudioClip* AudioClips::Get(const std::string& name) {
    if (const AudioClip* c = Find(name)) return c;
    Registry& r = Reg();
    // The insert succeeds the first time only, which gives one warning per name. A name that Find
    // has just logged as unreadable is already in the set and isn't logged twice.
    if (r.missing.insert(name).second) Log::Warning("Sound clip not found: " + name + "; it plays nothing");
    return nullptr;
}

}  // namespace engine
