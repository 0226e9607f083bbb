// The fixed label pictures of the 3D view: the two label-box backgrounds and the catalogue of label tags.
#pragma once

#include "TavikImage.h"

#include <string>
#include <vector>

constexpr int kLabelBoxTextureWidth = 170;
constexpr int kLabelBoxTextureHeight = 50;
constexpr int kLabelTagWidth = 33;
constexpr int kLabelTagHeight = 32;
// The tag pixel that is placed on the labelled point (below the picture: the tag floats above the point).
constexpr int kLabelTagAnchorX = 16;
constexpr int kLabelTagAnchorY = 37;

// "TEXTURE_VARIABLE": plain white.
tImageRGBA VariableLabelBoxTexture();
// "TEXTURE_OBJECT_INVALID": plain red (237, 28, 36).
tImageRGBA InvalidObjectLabelBoxTexture();

struct tLabelTag {
    std::string Label;        // as written on the tag, e.g. "P1" or "v2"
    std::string ResourceName; // e.g. "TEXTURE_DESCRIPTION_P_P1", "TEXTURE_DESCRIPTION_v_v2"
    bool IsVector;            // vector labels carry an arrow over the letter
};

// The 25 tags: points A … H, M, P, P1 … P4 and vectors p, p1 … p3, v, v1 … v3, n, m, r.
const std::vector<tLabelTag>& LabelTags();
// Index into LabelTags of the tag with this label (exact, case-sensitive), or −1.
int FindLabelTag(const std::string& Label);
// Index of the tag with this resource name, compared without regard to case, or −1.
int FindLabelTagByResourceName(const std::string& ResourceName);
