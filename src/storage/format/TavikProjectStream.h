// Little-endian field readers and writers of project streams (numbers, flags, vectors, materials, strings).
#pragma once

#include "TavikData.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// A stream that cannot be read as a project: a string (or a count) runs past its end.
class tProjectReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Size of a material block: 13 Singles, the solid flag and three padding bytes.
constexpr size_t kMaterialBlockSize = 56;

// Reads fields from a byte range. Fixed-size fields that lie wholly or partly past the end read the
// missing bytes as zero; a string whose count or text runs past the end throws tProjectReadError.
class tProjectStreamReader {
  public:
    explicit tProjectStreamReader(std::span<const uint8_t> bytes) : Bytes(bytes) {}

    int32_t ReadInt32();
    Single ReadSingle();
    bool ReadBoolean();
    tVector3f ReadVector3f();
    tVector4f ReadVector4f();
    tMaterial ReadMaterial();
    // An Int32 count n of UTF-16 code units and the text; n <= 0 is the empty string.
    std::string ReadString();

    size_t Position() const { return Pos; }
    size_t BytesLeft() const { return Bytes.size() - Pos; }
    bool AtEnd() const { return Pos >= Bytes.size(); }

  private:
    void ReadBytes(uint8_t* destination, size_t count);

    std::span<const uint8_t> Bytes;
    size_t Pos = 0;
};

// Appends fields to a byte buffer in the same layout.
class tProjectStreamWriter {
  public:
    void WriteInt32(int32_t value);
    void WriteSingle(Single value);
    void WriteBoolean(bool value);
    void WriteVector3f(const tVector3f& value);
    void WriteVector4f(const tVector4f& value);
    void WriteMaterial(const tMaterial& value);
    void WriteString(const std::string& value);

    const std::vector<uint8_t>& Bytes() const { return Buffer; }
    std::vector<uint8_t> TakeBytes() { return std::move(Buffer); }

  private:
    std::vector<uint8_t> Buffer;
};
