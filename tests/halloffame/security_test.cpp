// Checksum and password encoding of hall-of-fame records.
#include "halloffame/playerstore.h"
#include "halloffame/security.h"

#include <gtest/gtest.h>

TEST(Security, AlphabetRunsDotSlashDigitsCapitalsSmallLetters)
{
    // 64 symbols, so each carries six bits: index 0 is '.', 1 is '/', 2 to 11 the digits, 12 to 37
    // the capitals and 38 to 63 the small letters.
    const auto a = security::passwordAlphabet();
    ASSERT_EQ(a.size(), 64u);
    EXPECT_EQ(a[0], '.');
    EXPECT_EQ(a[1], '/');
    EXPECT_EQ(a[2], '0');
    EXPECT_EQ(a[11], '9');
    EXPECT_EQ(a[12], 'A');
    EXPECT_EQ(a[37], 'Z');
    EXPECT_EQ(a[38], 'a');
    EXPECT_EQ(a[63], 'z');
}

TEST(Security, ChecksumOfWorkedExample)
{
    PlayerRecord r;
    r.setName("abc");
    EXPECT_EQ(recordChecksum(r), 0x3D8B9CC4u);
}

TEST(Security, ChecksumRotatesBeforeXor)
{
    security::RunningChecksum sum;
    sum.checksumAddByte(0x01);  // bit 0 set: rotate zero, then XOR; seven more rotations follow
    // After the first rotate and XOR, the seven further rotations turn the value left by 7 bits,
    // which is the shift pair written here.
    EXPECT_EQ(sum.checksumValue(), (0x11203045u << 7) | (0x11203045u >> 25));
    sum.checksumReset();
    EXPECT_EQ(sum.checksumValue(), 0u);
}

TEST(Security, EncodesKnownPasswords)
{
    // Input is taken four characters at a time, each group giving six output characters; three
    // characters still fill a whole group.
    EXPECT_EQ(security::encodePassword("abc"), "07g/21");
    EXPECT_EQ(security::encodePassword(""), "");
    EXPECT_EQ(security::decodePassword(""), "");
    EXPECT_EQ(security::encodePassword("abcde").size(), 12u);
    // The sixth character of a group carries two bits only.
    const std::string e = security::encodePassword("zzzz");
    EXPECT_NE(std::string("./01").find(e[5]), std::string::npos);
}

TEST(Security, RoundTripOverAllAllowedCharactersAndLengths)
{
    const std::string allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (std::size_t length = 0; length <= 10; ++length) {
        for (std::size_t start = 0; start < allowed.size(); ++start) {
            std::string p;
            // Stepping by 7 through the 62 allowed characters mixes letters, capitals and digits
            // in every password.
            for (std::size_t k = 0; k < length; ++k) p += allowed[(start + k * 7) % allowed.size()];
            const std::string e = security::encodePassword(p);
            // Each group of up to four characters gives six symbols: length 5 gives 2 groups and
            // 12 symbols, length 10 gives 3 groups and 18, the largest tested.
            EXPECT_EQ(e.size(), (length + 3) / 4 * 6);
            EXPECT_LE(e.size(), 18u);
            EXPECT_EQ(security::decodePassword(e), p) << p;
        }
    }
}

TEST(Security, DecodeSurvivesForeignCharacters)
{
    // Damaged password bytes must decode to something, never read out of bounds.
    const std::string junk = "\xff\x80\x01~ ";
    const std::string d = security::decodePassword(junk);
    // Five input bytes fill less than two groups, so the decoded text is no longer than one group
    // of four characters.
    EXPECT_LE(d.size(), 4u);
}
