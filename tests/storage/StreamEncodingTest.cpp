// Field encoding of project streams: byte order, zero-filled short reads, string counts and text encoding.
#include "TavikProjectStream.h"
#include "TavikTextEncoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Each value is narrowed to one byte by static_cast, so hex literals such as 0xFE stand for their
// byte directly and the expected streams can be written out byte by byte.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

// The writer puts the low byte first: 0x01020304 becomes 4, 3, 2, 1 and -2 becomes FE FF FF FF in
// two's complement. The IEEE single 1.0f is 0x3F800000, so it is stored as 00 00 80 3F. Each
// boolean takes one byte.
TEST(StreamEncoding, NumbersAreLittleEndian) {
    tProjectStreamWriter out;
    out.WriteInt32(0x01020304);
    out.WriteInt32(-2);
    out.WriteSingle(1.0f);
    out.WriteBoolean(true);
    out.WriteBoolean(false);
    EXPECT_EQ(out.Bytes(), Bytes({4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0x80, 0x3F, 1, 0}));
}

TEST(StreamEncoding, AnyNonZeroByteIsTrue) {
    const auto data = Bytes({0, 1, 2, 0xFF});
    tProjectStreamReader in(data);
    EXPECT_FALSE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
}

TEST(StreamEncoding, SinglesKeepEveryBitPattern) {
    const Single values[] = {
        NegativeNaN(), std::numeric_limits<Single>::infinity(),   -std::numeric_limits<Single>::infinity(),
        -0.0f,         std::numeric_limits<Single>::denorm_min(), 0.1f};
    tProjectStreamWriter out;
    for (Single v : values) out.WriteSingle(v);
    tProjectStreamReader in(out.Bytes());
    for (Single v : values) EXPECT_EQ(std::bit_cast<uint32_t>(in.ReadSingle()), std::bit_cast<uint32_t>(v));
    EXPECT_TRUE(in.AtEnd());
}

TEST(StreamEncoding, MaterialTakesFiftySixBytesWithZeroPadding) {
    const tMaterial m = MakeMaterial(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 254.5f, true);
    tProjectStreamWriter out;
    out.WriteMaterial(m);
    ASSERT_EQ(out.Bytes().size(), kMaterialBlockSize);
    // The last argument of MakeMaterial, true, is stored at offset 52, and the three bytes after
    // it are written as zeros.
    EXPECT_EQ(out.Bytes()[52], 1);
    EXPECT_EQ(out.Bytes()[53], 0);
    EXPECT_EQ(out.Bytes()[54], 0);
    EXPECT_EQ(out.Bytes()[55], 0);

    // Stored projects may hold anything in the padding; it is skipped.
    auto data = out.Bytes();
    data[53] = 0xAB;
    data[54] = 0xCD;
    data[55] = 0xEF;
    // Reading the appended 7 as the next boolean shows that ReadMaterial advances exactly
    // kMaterialBlockSize bytes, whatever the padding holds.
    data.push_back(7);
    tProjectStreamReader in(data);
    EXPECT_EQ(in.ReadMaterial(), m);
    EXPECT_EQ(in.ReadBoolean(), true);
}

// The bytes 01 02 are read as the low bytes of 0x00000201. Every later fixed-size read yields
// zeros, and Position stays at 2, so a short read never moves past the data.
TEST(StreamEncoding, FixedSizeFieldsPastTheEndReadMissingBytesAsZero) {
    const auto data = Bytes({0x01, 0x02});
    tProjectStreamReader in(data);
    EXPECT_EQ(in.ReadInt32(), 0x0201);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(in.ReadInt32(), 0);
    EXPECT_EQ(in.ReadVector3f(), (tVector3f{0, 0, 0}));
    EXPECT_EQ(in.ReadMaterial(), tMaterial{});
    EXPECT_FALSE(in.ReadBoolean());
    EXPECT_EQ(in.Position(), 2u);
}

// The minimum int32 is included because a count that is negated or used as a size would overflow
// there. Reading 77 afterwards shows that only the four count bytes were consumed.
TEST(StreamEncoding, CountsOfZeroOrLessAreEmptyStringsOfFourBytes) {
    for (int32_t count : {0, -5, std::numeric_limits<int32_t>::min()}) {
        tProjectStreamWriter out;
        out.WriteInt32(count);
        out.WriteInt32(77);
        tProjectStreamReader in(out.Bytes());
        EXPECT_EQ(in.ReadString(), "") << count;
        EXPECT_EQ(in.Position(), 4u) << count;
        EXPECT_EQ(in.ReadInt32(), 77) << count;
    }
}

// Unlike fixed-size fields, which zero-fill, a string whose units or whose count run past the end
// throws. For example, a count of 2 needs four bytes of text but only three follow it, and a count
// of 0x7FFFFFFF units is far beyond the two bytes present.
TEST(StreamEncoding, StringsRunningPastTheEndFailBeforeReserving) {
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
    };
    const Case cases[] = {
        {"one unit short", Bytes({2, 0, 0, 0, 'a', 0, 'b'})},
        {"huge count", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 'a', 0})},
        {"count alone", Bytes({1, 0, 0, 0})},
        {"no count", Bytes({})},
        {"half a count", Bytes({0, 0})},
    };
    for (const auto& c : cases) {
        tProjectStreamReader in(c.data);
        EXPECT_THROW(in.ReadString(), tProjectReadError) << c.name;
    }
}

TEST(StreamEncoding, StringsAreUtf16LittleEndianWithoutTerminator) {
    tProjectStreamWriter out;
    out.WriteString("Körper");
    // The count 6 is in UTF-16 units, not bytes, and U+00F6 is stored as F6 00. The whole field is
    // 4 + 12 bytes, with no terminator.
    EXPECT_EQ(out.Bytes(), Bytes({6, 0, 0, 0, 'K', 0, 0xF6, 0, 'r', 0, 'p', 0, 'e', 0, 'r', 0}));
    tProjectStreamReader in(out.Bytes());
    EXPECT_EQ(in.ReadString(), "Körper");
    EXPECT_TRUE(in.AtEnd());
}

TEST(TextEncoding, RoundTripsEveryPlane) {
    // The three-character std::string built from "a\0b" keeps its embedded NUL, which the round
    // trip must preserve.
    for (const std::string& text : std::vector<std::string>{"", "xy", "Ebene (1)", "Schnee/Eis 3",
                                                            "Größe ∑ 𝔸 €", std::string("a\0b", 3)})
        EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
    // U+1D538 lies outside the basic plane, so it becomes the surrogate pair D835 DD38.
    EXPECT_EQ(Utf8ToUtf16("𝔸"), (std::u16string{char16_t(0xD835), char16_t(0xDD38)}));
}

TEST(TextEncoding, MalformedInputBecomesReplacementCharacters) {
    // The literal is split in two because "\xBDb" would be read as a single, longer hex escape.
    // U+FFFD in UTF-8 is EF BF BD.
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', char16_t(0xD800), u'b'}), "a\xEF\xBF\xBD"
                                                                         "b");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t(0xD800)}), "\xEF\xBF\xBD");
    // Again split so that 'b' is not absorbed into the \xFF escape.
    EXPECT_EQ(Utf8ToUtf16("a\xFF"
                          "b"),
              (std::u16string{u'a', char16_t(0xFFFD), u'b'}));
    EXPECT_EQ(Utf8ToUtf16("\xC3"), (std::u16string{char16_t(0xFFFD)}));
    // A sequence that is cut short, or that is invalid, yields one replacement per byte here: E2
    // 82 gives two, the overlong C0 AF gives two, and the encoded surrogate ED A0 80 gives three.
    EXPECT_EQ(Utf8ToUtf16("\xE2\x82"), (std::u16string{char16_t(0xFFFD), char16_t(0xFFFD)}));
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), (std::u16string{char16_t(0xFFFD), char16_t(0xFFFD)})) << "overlong";
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), (std::u16string(3, char16_t(0xFFFD)))) << "encoded surrogate";
}

} // namespace
