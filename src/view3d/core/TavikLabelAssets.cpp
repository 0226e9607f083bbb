// The fixed label pictures of the 3D view: the two label-box backgrounds and the catalogue of label tags.
#include "TavikLabelAssets.h"

#include <algorithm>
#include <cctype>

tImageRGBA VariableLabelBoxTexture() {
    return tImageRGBA(kLabelBoxTextureWidth, kLabelBoxTextureHeight, {255, 255, 255, 255});
}

tImageRGBA InvalidObjectLabelBoxTexture() {
    return tImageRGBA(kLabelBoxTextureWidth, kLabelBoxTextureHeight, {237, 28, 36, 255});
}

const std::vector<tLabelTag>& LabelTags() {
    static const std::vector<tLabelTag> tags = [] {
        std::vector<tLabelTag> list;
        for (const char* label : {"A", "B", "C", "D", "E", "F", "G", "H", "M", "P", "P1", "P2", "P3", "P4"})
            list.push_back({label, std::string("TEXTURE_DESCRIPTION_P_") + label, false});
        for (const char* label : {"p", "p1", "p2", "p3", "v", "v1", "v2", "v3", "n", "m", "r"})
            list.push_back({label, std::string("TEXTURE_DESCRIPTION_v_") + label, true});
        return list;
    }();
    return tags;
}

int FindLabelTag(const std::string& Label) {
    const auto& tags = LabelTags();
    for (size_t i = 0; i < tags.size(); ++i)
        if (tags[i].Label == Label) return static_cast<int>(i);
    return -1;
}

int FindLabelTagByResourceName(const std::string& ResourceName) {
    auto upper = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        return s;
    };
    const std::string wanted = upper(ResourceName);
    const auto& tags = LabelTags();
    // Point and vector tags differ in their prefix, so the case-blind comparison stays unambiguous.
    for (size_t i = 0; i < tags.size(); ++i)
        if (upper(tags[i].ResourceName) == wanted) return static_cast<int>(i);
    return -1;
}
