// Field encoding of project streams: little-endian integers and IEEE singles, UTF-16LE strings.
#include "TavikProjectStream.h"

#include "TavikTextEncoding.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

// Copies what is left and zero-fills the rest, so Pos never passes the end; with 2 bytes left a
// ReadInt32 copies 2, zeroes 2 and leaves Pos at the end.
void tProjectStreamReader::ReadBytes(uint8_t* destination, size_t count) {
    const size_t available = std::min(count, BytesLeft());
    if (available > 0) std::memcpy(destination, Bytes.data() + Pos, available);
    std::memset(destination + available, 0, count - available);
    Pos += available;
}

int32_t tProjectStreamReader::ReadInt32() {
    uint8_t b[4];
    ReadBytes(b, 4);
    // Assembled lowest byte first, independent of host byte order: bytes 01 00 00 00 give 1.
    const uint32_t u =
        uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
    return std::bit_cast<int32_t>(u);
}

Single tProjectStreamReader::ReadSingle() {
    // The Int32 bits are reinterpreted, not converted; bit_cast requires Single to be exactly four
    // bytes.
    return std::bit_cast<Single>(ReadInt32());
}

bool tProjectStreamReader::ReadBoolean() {
    uint8_t b = 0;
    ReadBytes(&b, 1);
    // Any non-zero byte reads as true, although the writer only emits 0 or 1.
    return b != 0;
}

tVector3f tProjectStreamReader::ReadVector3f() {
    tVector3f v;
    v.x = ReadSingle();
    v.y = ReadSingle();
    v.z = ReadSingle();
    return v;
}

tVector4f tProjectStreamReader::ReadVector4f() {
    tVector4f v;
    v.r = ReadSingle();
    v.g = ReadSingle();
    v.b = ReadSingle();
    v.a = ReadSingle();
    return v;
}

tMaterial tProjectStreamReader::ReadMaterial() {
    tMaterial m;
    m.ambientR = ReadSingle();
    m.ambientG = ReadSingle();
    m.ambientB = ReadSingle();
    m.ambientA = ReadSingle();
    m.diffuseR = ReadSingle();
    m.diffuseG = ReadSingle();
    m.diffuseB = ReadSingle();
    m.diffuseA = ReadSingle();
    m.specularR = ReadSingle();
    m.specularG = ReadSingle();
    m.specularB = ReadSingle();
    m.specularA = ReadSingle();
    m.specPower = ReadSingle();
    m.solid = ReadBoolean();
    // The three padding bytes are consumed and discarded, keeping the block at 13 × 4 + 1 + 3 = 56
    // bytes (kMaterialBlockSize).
    uint8_t padding[3];
    ReadBytes(padding, 3);
    return m;
}

std::string tProjectStreamReader::ReadString() {
    // Taken before the count is read, so the error message points at where the string starts.
    const size_t start = Pos;
    // Unlike fixed-size fields, a string's count must be there in full.
    if (BytesLeft() < 4)
        throw tProjectReadError("the data ends at byte " + std::to_string(Bytes.size()) +
                                " where the length of a text should follow");
    const int32_t count = ReadInt32();
    // A negative count yields an empty string rather than an error.
    if (count <= 0) return {};
    // Checked before anything is reserved, so a huge count in a short stream costs nothing.
    const uint64_t needed = uint64_t{static_cast<uint32_t>(count)} * 2;
    if (needed > BytesLeft())
        throw tProjectReadError("a text of " + std::to_string(count) + " characters at byte " +
                                std::to_string(start) + " runs past the end of the data (" +
                                std::to_string(BytesLeft()) + " bytes left)");
    std::u16string units(static_cast<size_t>(count), u'\0');
    for (auto& unit : units) {
        // Each UTF-16 unit is stored low byte first; the check above guarantees both bytes exist.
        unit = static_cast<char16_t>(Bytes[Pos] | (Bytes[Pos + 1] << 8));
        Pos += 2;
    }
    return Utf16ToUtf8(units);
}

void tProjectStreamWriter::WriteInt32(int32_t value) {
    const uint32_t u = std::bit_cast<uint32_t>(value);
    // Emits the lowest byte first, so 0x01020304 becomes 04 03 02 01, the order ReadInt32 expects.
    for (int shift = 0; shift < 32; shift += 8) Buffer.push_back(static_cast<uint8_t>(u >> shift));
}

void tProjectStreamWriter::WriteSingle(Single value) {
    WriteInt32(std::bit_cast<int32_t>(value));
}

void tProjectStreamWriter::WriteBoolean(bool value) {
    Buffer.push_back(value ? 1 : 0);
}

void tProjectStreamWriter::WriteVector3f(const tVector3f& value) {
    WriteSingle(value.x);
    WriteSingle(value.y);
    WriteSingle(value.z);
}

void tProjectStreamWriter::WriteVector4f(const tVector4f& value) {
    WriteSingle(value.r);
    WriteSingle(value.g);
    WriteSingle(value.b);
    WriteSingle(value.a);
}

void tProjectStreamWriter::WriteMaterial(const tMaterial& value) {
    for (Single s : {value.ambientR, value.ambientG, value.ambientB, value.ambientA, value.diffuseR,
                     value.diffuseG, value.diffuseB, value.diffuseA, value.specularR, value.specularG,
                     value.specularB, value.specularA, value.specPower})
        WriteSingle(s);
    WriteBoolean(value.solid);
    // Three zero padding bytes complete the 56-byte material block that ReadMaterial skips.
    Buffer.insert(Buffer.end(), 3, uint8_t{0});
}

void tProjectStreamWriter::WriteString(const std::string& value) {
    const std::u16string units = Utf8ToUtf16(value);
    // The count is in UTF-16 code units, not UTF-8 bytes: "ä" is two UTF-8 bytes but one unit,
    // giving a count of 1 followed by two bytes of text.
    if (units.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw std::length_error("text too long for a project file");
    WriteInt32(static_cast<int32_t>(units.size()));
    for (char16_t unit : units) {
        Buffer.push_back(static_cast<uint8_t>(unit & 0xFF));
        Buffer.push_back(static_cast<uint8_t>(unit >> 8));
    }
}
