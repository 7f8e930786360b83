/*
 * Builds a WAV image in memory: a 44-byte header, then the samples. The Put helpers append the low
 * byte first, so the result does not depend on the machine's byte order.
 */
#include "Engine/Audio.h"

namespace Tolvaran::Engine {

namespace {
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
    std::vector<std::uint8_t> out;
    std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the tag and this field, 8 of the 44 header bytes: 200 bytes of
    // samples give 236.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, static_cast<std::uint16_t>(clip.channels));
    PutU32(out, static_cast<std::uint32_t>(clip.sampleRate));
    // Bytes per second: 44100 Hz mono gives 88200.
    PutU32(out, static_cast<std::uint32_t>(clip.sampleRate * clip.channels * 2));
    PutU16(out, static_cast<std::uint16_t>(clip.channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    // The cast keeps the bit pattern, so -1 is written as FF FF.
    for (auto s : clip.samples) PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace Tolvaran::Engine
