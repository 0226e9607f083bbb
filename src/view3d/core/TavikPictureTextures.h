// The 36 picture textures of the texture catalog (planets, grass, fur, denim, stone, water, wood, snow,
// sand), painted procedurally and deterministically.
#pragma once

#include "TavikImage.h"

#include <string>

struct tTextureSize {
    int Width = 0, Height = 0;
};

// True for the resource names of the 36 picture entries of the catalog ("TEXTURE_ASTRONOMY_SUN" …
// "TEXTURE_SAND_SAND3").
bool IsPictureTextureName(const std::string& ResourceName);

// Planets are equirectangular maps twice as wide as high (row 0 at the north pole, seamless left to right);
// the other pictures are square tiles that repeat seamlessly in both directions.
tTextureSize DefaultPictureTextureSize(const std::string& ResourceName);

// The picture at the given size; empty for a name that is not a picture texture. The content depends only
// on the name and the proportions, not on the machine.
tImageRGBA GeneratePictureTexture(const std::string& ResourceName, int Width, int Height);
tImageRGBA GeneratePictureTexture(const std::string& ResourceName);
