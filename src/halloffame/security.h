// Record checksum and the reversible 6-bit password encoding of the hall-of-fame file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace security {

// The 64 characters '.', '/', '0'..'9', 'A'..'Z', 'a'..'z' in this order.
std::string_view passwordAlphabet();

// Running 32-bit checksum: each bit of each byte rotates it left, a set bit then XORs in a constant.
class RunningChecksum {
public:
    void checksumReset() { m_value = 0; }
    void checksumAddByte(std::uint8_t b);
    std::uint32_t checksumValue() const { return m_value; }

private:
    std::uint32_t m_value = 0;
};

// Groups of 4 characters become 6 alphabet characters; the empty text stays empty.
std::string encodePassword(std::string_view plain);
// Inverse of encodePassword for passwords without zero characters; unknown characters count as index 0.
std::string decodePassword(std::string_view encoded);

} // namespace security
