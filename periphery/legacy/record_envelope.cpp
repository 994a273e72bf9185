/*
 * Wraps text in a small binary header and unwraps it again. Seal and Open must agree on the
 * layout: magic, format byte, eight length bytes, then the text.
 */
#include "periphery/legacy/record_envelope.h"

#include <cstdint>

namespace gameplay {
namespace {

constexpr std::string_view kMagic = "SHREC";
constexpr char kFormat = 1;
// 5 + 1 + 8 = 14 bytes.
constexpr std::size_t kHeader = kMagic.size() + 1 + 8;

}  // namespace

std::string RecordEnvelope::Seal(std::string_view text) {
    std::string bytes(kMagic);
    bytes += kFormat;
    const uint64_t length = text.size();
    // Lowest byte first, whatever the machine's own order: 300 is written as 44, 1 and six zeros.
    for (int i = 0; i < 8; ++i) bytes += static_cast<char>((length >> (8 * i)) & 0xFF);
    bytes += text;
    return bytes;
}

std::optional<std::string> RecordEnvelope::Open(std::string_view bytes) {
    // The size test comes first because the reads and the subtraction below need a full header.
    if (bytes.size() < kHeader || bytes.substr(0, kMagic.size()) != kMagic || bytes[kMagic.size()] != kFormat)
        return std::nullopt;
    uint64_t length = 0;
    // Going through unsigned char stops bytes of 128 and above from being sign-extended over the
    // higher bits.
    for (int i = 0; i < 8; ++i)
        length |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[kMagic.size() + 1 + i])) << (8 * i);
    // An exact match refuses both cut-off files and trailing bytes.
    if (length != bytes.size() - kHeader) return std::nullopt;
    return std::string(bytes.substr(kHeader));
}

}  // namespace gameplay
