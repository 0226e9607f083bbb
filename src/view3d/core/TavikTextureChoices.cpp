// Order of the texture box and the item of an object's texture.
#include "TavikTextureChoices.h"

#include <algorithm>

std::vector<std::string> SortedTextureDisplayNames(const tScene& Scene) {
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(Scene.GetTextureCount()));
    for (int i = 0; i < Scene.GetTextureCount(); ++i) names.push_back(Scene.GetTextureNameFromIndexNumber(i));
    // UTF-8 bytes compare like the character codes they encode.
    std::sort(names.begin(), names.end());
    return names;
}

int TextureChoiceIndex(const std::vector<std::string>& Items, const tScene& Scene,
                       const std::string& ResourceName) {
    const std::string shown = Scene.GetTextureNameFromResourceName(ResourceName);
    int index = 0;
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i] == shown) index = static_cast<int>(i);
    return index;
}
