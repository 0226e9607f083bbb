// The items of the appearance panel's texture box: the catalog's display names in a fixed order, and the
// item that shows an object's texture.
#pragma once

#include "TavikSceneProcedures.h"

#include <string>
#include <vector>

// Every display name of the catalog, sorted by character codes, so "-  keine  -" (dash, two blanks) comes
// before the grid entries and the grid entries before the pictures, in every locale.
std::vector<std::string> SortedTextureDisplayNames(const tScene& Scene);

// The item whose text is the display name of the texture (the last such item), or 0 when none is: an
// empty or unknown texture name shows the first item.
int TextureChoiceIndex(const std::vector<std::string>& Items, const tScene& Scene,
                       const std::string& ResourceName);
