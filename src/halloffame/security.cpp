// Record checksum and the reversible 6-bit password encoding of the hall-of-fame file.
#include "halloffame/security.h"

#include <array>

namespace security {

namespace {

// XORed in after the rotation for each set bit of a byte.
constexpr std::uint32_t checksumConstant = 0x11203045u;

// 12 + 26 + 26 characters fill the 64 slots exactly, one per 6-bit value.
constexpr std::array<char, 64> makeAlphabet()
{
    std::array<char, 64> a{};
    int i = 0;
    for (char c = '.'; c <= '9'; ++c) a[i++] = c;
    for (char c = 'A'; c <= 'Z'; ++c) a[i++] = c;
    for (char c = 'a'; c <= 'z'; ++c) a[i++] = c;
    return a;
}

constexpr std::array<char, 64> alphabet = makeAlphabet();

constexpr std::array<int, 256> makeIndex()
{
    std::array<int, 256> idx{};
    for (int i = 0; i < 64; ++i) idx[static_cast<unsigned char>(alphabet[i])] = i;
    return idx;
}

constexpr std::array<int, 256> alphabetIndex = makeIndex();

// Bit b of the result is bit ((b + 1) * 11) mod 32 of v.
std::uint32_t permute(std::uint32_t v)
{
    std::uint32_t w = 0;
    for (int b = 0; b < 32; ++b)
        w |= ((v >> (((b + 1) * 11) % 32)) & 1u) << b;
    return w;
}

std::uint32_t unpermute(std::uint32_t v)
{
    std::uint32_t w = 0;
    for (int b = 0; b < 32; ++b)
        w |= ((v >> b) & 1u) << (((b + 1) * 11) % 32);
    return w;
}

} // namespace

std::string_view passwordAlphabet()
{
    return {alphabet.data(), alphabet.size()};
}

void RunningChecksum::checksumAddByte(std::uint8_t b)
{
    // Bits go lowest first; from 0, the byte 1 leaves the constant rotated left seven times.
    for (int i = 0; i < 8; ++i) {
        m_value = (m_value << 1) | (m_value >> 31);
        if ((b >> i) & 1u)
            m_value ^= checksumConstant;
    }
}

// The first character goes in the low byte, and a short last group is padded with zero bytes. Only
// 32 of the 36 output bits carry data, so the sixth character is always one of the first four
// alphabet characters.
std::string encodePassword(std::string_view plain)
{
    std::string out;
    const std::size_t groups = (plain.size() + 3) / 4;
    for (std::size_t g = 0; g < groups; ++g) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4 && g * 4 + k < plain.size(); ++k)
            v |= std::uint32_t(static_cast<unsigned char>(plain[g * 4 + k])) << (8 * k);
        const std::uint32_t w = permute(v);
        for (int k = 0; k < 6; ++k)
            out += alphabet[(w >> (6 * k)) & 63u];
    }
    return out;
}

std::string decodePassword(std::string_view encoded)
{
    std::string out;
    const std::size_t groups = (encoded.size() + 5) / 6;
    for (std::size_t g = 0; g < groups; ++g) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 6 && g * 6 + k < encoded.size(); ++k) {
            std::uint32_t idx = alphabetIndex[static_cast<unsigned char>(encoded[g * 6 + k])];
            // Only bits 30 and 31 remain; the 4 bits above the 32-bit word are dropped.
            if (k == 5)
                idx &= 3u;
            v |= idx << (6 * k);
        }
        const std::uint32_t w = unpermute(v);
        for (int k = 0; k < 4; ++k) {
            const char c = static_cast<char>((w >> (8 * k)) & 0xFFu);
            // Zero bytes are the padding of a short group; a zero ends only this group, and later
            // groups still decode.
            if (c == '\0')
                break;
            out += c;
        }
    }
    return out;
}

} // namespace security
