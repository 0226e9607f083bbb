// Bit-for-bit comparison of stored numbers: what a saved file would tell apart, no more and no less.
#pragma once

#include "TavikData.h"

#include <bit>
#include <cstdint>

// Compares the raw 32-bit patterns. A NaN therefore equals the same NaN, and −0 differs from 0.
inline bool SameBits(Single a, Single b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
// Equal only when all three components match bit for bit.
inline bool SameBits(const tVector3f& a, const tVector3f& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
inline bool SameBits(const tVector4f& a, const tVector4f& b) {
    return SameBits(a.r, b.r) && SameBits(a.g, b.g) && SameBits(a.b, b.b) && SameBits(a.a, b.a);
}
inline bool SameBits(const tValueBounds& a, const tValueBounds& b) {
    return SameBits(a.Min, b.Min) && SameBits(a.Max, b.Max);
}
// The colour components and power are compared bitwise; solid is compared with plain equality.
inline bool SameBits(const tMaterial& a, const tMaterial& b) {
    return SameBits(a.ambientR, b.ambientR) && SameBits(a.ambientG, b.ambientG) &&
           SameBits(a.ambientB, b.ambientB) && SameBits(a.ambientA, b.ambientA) &&
           SameBits(a.diffuseR, b.diffuseR) && SameBits(a.diffuseG, b.diffuseG) &&
           SameBits(a.diffuseB, b.diffuseB) && SameBits(a.diffuseA, b.diffuseA) &&
           SameBits(a.specularR, b.specularR) && SameBits(a.specularG, b.specularG) &&
           SameBits(a.specularB, b.specularB) && SameBits(a.specularA, b.specularA) &&
           SameBits(a.specPower, b.specPower) && a.solid == b.solid;
}
