// The painters behind the picture textures, one family per file (shared only inside the core).
#pragma once

#include "TavikImage.h"

// Planets in catalog order: 0 Sun, 1 Mercury, 2 Venus, 3 Earth, 4 Moon, 5 Mars, 6 Jupiter, 7 Saturn,
// 8 Uranus, 9 Neptune, 10 Pluto.
tImageRGBA PaintPlanet(int Planet, int Width, int Height);
// 0 Grass 1, 1 Grass 2, 2 Fur, 3 Jeans, 4 Water 1, 5 Water 2, 6–8 Snow/Ice 1–3, 9–11 Sand 1–3.
tImageRGBA PaintSurface(int Surface, int Width, int Height);
// Stones 1–7.
tImageRGBA PaintStone(int Stone, int Width, int Height);
// Woods 1–6.
tImageRGBA PaintWood(int Wood, int Width, int Height);
