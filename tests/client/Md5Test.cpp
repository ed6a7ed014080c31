/*
 * Compares MD5HexDigest with known digests, first for the standard's own texts and then for
 * lengths around the limits of a 64-byte block.
 */
#include "client/Md5.h"

#include <gtest/gtest.h>

TEST(Md5, MatchesTheVectorsOfRfc1321)
{
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors)
        EXPECT_EQ(MD5HexDigest(text), digest) << text;
}

// Padding takes one byte and the length field eight, so 55 characters fill one block exactly (55 +
// 1 + 8 = 64) and 56 spill into a second. At 63 the padding byte ends the first block, and at 64
// it begins the next.
TEST(Md5, PadsOnBothSidesOfTheBlockLimits)
{
    // From another implementation, for so many times "x".
    const std::pair<int, const char*> vectors[] = {
        {55, "04364420e25c512fd958a70738aa8f72"},
        {56, "668a72d5ba17f08e62dabcafad6db14b"},
        {63, "7dc2ca208106a2f703567bdff99d8981"},
        {64, "c1bb4f81d892b2d57947682aeb252456"},
    };
    for (const auto& [length, digest] : vectors)
        EXPECT_EQ(MD5HexDigest(std::string(length, 'x')), digest) << length;
}
