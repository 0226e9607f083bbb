// Points placed on objects: the rotation that carries the local frame of a cylinder, circle, cone or double
// cone (local z axis along the object's axis) into place.
#pragma once

#include "TavikData.h"

// Rotation about the axis k = (1, 0, 0) when |aₓ| counts as zero in the solver (below 1e-4), otherwise
// k = the normalised (−a_y/aₓ, 1, 0), by the angle arccos(a_z/|a|) with the sign that turns the local z axis
// onto a/|a|. For a along +z it is the identity, along −z the half turn about x. An axis of length 0 or
// with NaN gives NaN entries.
tMatrix3f AxisAlignmentMatrix(const tVector3f& a);
