// Where the lines and numbers of the generated grid textures go, and their light and dark colour tables.
#pragma once

#include "TavikImage.h"

#include <vector>

constexpr int kPlaneGridTextureSize = 2048;
constexpr int kAxesGridTextureSize = 4096;

struct tGridColors {
    tColorRGBA Background;
    tColorRGBA Foreground; // axes, 10-unit lines, arrowheads and text
    tColorRGBA UnitLine;
    tColorRGBA FiveUnitLine;
};
tGridColors GridColors(bool DarkMode);

// Pixel positions of the grid lines, each class drawn over the previous one: every unit, every 5 units,
// every 10 units. Both sides of the centre are listed (the centre twice).
struct tGridLines {
    std::vector<int> Unit, Five, Ten;
};

// Lines of the plane grid: Size pixels for Units scene units (PlaneWidth), centre Round(Size / 2).
tGridLines GridLinePositions(int Size, int Units);

// A number of the plane grid: its pixel position along the axis and its value (negative on the low side).
struct tGridNumber {
    int Position;
    int Value;
};
// Every tenth unit except 0, both sides; whether it fits inside the square is the painter's test.
std::vector<tGridNumber> GridNumbers(int Size, int Units);
