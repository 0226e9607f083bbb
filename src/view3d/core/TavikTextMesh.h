// The extruded 3D text of text objects: block letters of a small pixel font, built without any font
// library so that drawing and clicking use the very same mesh.
#pragma once

#include "TavikMeshes.h"

#include <string>

// Letters one unit high standing in the local x–y plane (reading along +x, leaning like italics), from
// z = 0 to z = Depth. Lower-case letters are shown as capitals; characters the font lacks leave a gap.
tMesh CreateTextMesh(const std::string& Text, Single Depth);
