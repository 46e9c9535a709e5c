// 16-bit PCM WAV writing.
#include <algorithm>
#include <cmath>
#include <fstream>

#include "tools/synth/synth.h"

namespace synth {
namespace {

// Low byte first, as WAV requires, whatever the host's byte order: 0x1234 becomes 34 12.
void Put16(std::string& out, std::uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}

void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

}  // namespace

std::string EncodeWav(const Audio& audio) {
    const std::uint32_t dataBytes = std::uint32_t(audio.samples.size() * 2);
    const std::uint16_t channels = std::uint16_t(audio.channels);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes - 8 = 36, plus the data.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, std::uint32_t(audio.sampleRate));
    Put32(out, std::uint32_t(audio.sampleRate) * channels * 2);
    Put16(out, std::uint16_t(channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float v : audio.samples) {
        double c = std::clamp(double(v), -1.0, 1.0);
        // Scaling by 32767 keeps both signs symmetric: 1.2 clamps to 32767 and -1 gives -32767.
        // The int16 step keeps the two's complement bits.
        Put16(out, std::uint16_t(std::int16_t(std::lround(c * 32767.0))));
    }
    return out;
}

bool WriteWav(const std::filesystem::path& path, const Audio& audio) {
    std::error_code ec;
    // An error here is not checked; a missing directory shows up when the file fails to open.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Through a temporary and a rename, so a half-written file never looks finished.
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << EncodeWav(audio);
        // On failure the target file is left untouched. The block closes the stream before the
        // rename, which Windows may refuse for an open file.
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace synth
