// Value records shared by every layer (vectors, colours, bounds, materials, textures, fractions)
// and their builders.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

using Single = float;

struct tVector3f {
    Single x = 0, y = 0, z = 0;
    // Defaulted comparison is component-wise float ==: a vector holding NaN never equals itself,
    // and -0 equals 0.
    friend bool operator==(const tVector3f&, const tVector3f&) = default;
};

struct tVector4f {
    Single r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const tVector4f&, const tVector4f&) = default;
};

struct tValueBounds {
    // These defaults repeat kDefaultBoundMin and kDefaultBoundMax; changing one pair without the
    // other lets a default-constructed bound differ from the constants.
    Single Min = -99999, Max = 99999;
    friend bool operator==(const tValueBounds&, const tValueBounds&) = default;
};

// MakeMaterial fills this record positionally, so its parameter order must follow the field order
// here; reordering fields moves values without any compile error.
struct tMaterial {
    Single ambientR = 0, ambientG = 0, ambientB = 0, ambientA = 0;
    Single diffuseR = 0, diffuseG = 0, diffuseB = 0, diffuseA = 0;
    Single specularR = 0, specularG = 0, specularB = 0, specularA = 0;
    Single specPower = 0;
    bool solid = false;
    friend bool operator==(const tMaterial&, const tMaterial&) = default;
};

struct tTexture {
    bool TextureAllowed = false;
    std::string TextureName;
    friend bool operator==(const tTexture&, const tTexture&) = default;
};

struct tMatrix3f {
    Single m11 = 0, m12 = 0, m13 = 0;
    Single m21 = 0, m22 = 0, m23 = 0;
    Single m31 = 0, m32 = 0, m33 = 0;
    friend bool operator==(const tMatrix3f&, const tMatrix3f&) = default;
};

struct tFraction {
    // Denominator starts at 1, so a default fraction reads 0/1 and has no zero denominator.
    int32_t Numerator = 0, Denominator = 1;
    friend bool operator==(const tFraction&, const tFraction&) = default;
};

struct tMixedFraction {
    // Same default as tFraction: a whole of 0 and 0/1.
    int32_t Whole = 0, Numerator = 0, Denominator = 1;
    friend bool operator==(const tMixedFraction&, const tMixedFraction&) = default;
};

// The NaN that marks a result that does not exist: the negative quiet NaN (bits 0xFFC00000).
inline Single NegativeNaN() { return std::bit_cast<Single>(uint32_t{0xFFC00000u}); }
// All three components are NegativeNaN; test them with std::isnan, since the defaulted == never
// matches NaN.
inline tVector3f NaNVector() { return {NegativeNaN(), NegativeNaN(), NegativeNaN()}; }

// The default editing range of every slot.
constexpr Single kDefaultBoundMin = -99999;
constexpr Single kDefaultBoundMax = 99999;

inline tVector3f MakeVector3f(Single x, Single y, Single z) { return {x, y, z}; }
inline tVector4f MakeVector4f(Single r, Single g, Single b, Single a) { return {r, g, b, a}; }
// Arguments in row order: m11, m12, m13 form the first row.
inline tMatrix3f MakeMatrix3f(Single m11, Single m12, Single m13, Single m21, Single m22, Single m23,
                              Single m31, Single m32, Single m33) {
    return {m11, m12, m13, m21, m22, m23, m31, m32, m33};
}
tMaterial MakeMaterial(Single ambientR, Single ambientG, Single ambientB, Single ambientA, Single diffuseR,
                       Single diffuseG, Single diffuseB, Single diffuseA, Single specularR, Single specularG,
                       Single specularB, Single specularA, Single specPower, bool solid);

// 0xFFRRGGBB from channels 0..1; each channel is rounded half-to-even and keeps its low eight bits.
uint32_t ColorFromRGB(Single r, Single g, Single b);

// Equals a default-constructed tVector3f.
inline tVector3f ZeroVector() { return {0, 0, 0}; }
inline tVector3f OneVector() { return {1, 1, 1}; }
inline tVector3f UnitVectorX() { return {1, 0, 0}; }
