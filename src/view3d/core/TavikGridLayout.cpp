// Where the lines and numbers of the generated grid textures go, and their light and dark colour tables.
#include "TavikGridLayout.h"

#include "TavikRounding.h"

tGridColors GridColors(bool DarkMode) {
    if (DarkMode) return {{0, 0, 0, 255}, {255, 255, 255, 255}, {51, 51, 51, 255}, {102, 102, 102, 255}};
    return {{255, 255, 255, 255}, {0, 0, 0, 255}, {204, 204, 204, 255}, {153, 153, 153, 255}};
}

namespace {

// The position of unit n on side d (1 = low side, 2 = high side).
int Position(int d, int n, double scale, int centre) {
    const double sign = d == 1 ? -1.0 : 1.0;
    return RoundHalfEven(sign * n * scale + centre);
}

} // namespace

tGridLines GridLinePositions(int Size, int Units) {
    tGridLines lines;
    if (Units <= 0) return lines;
    const double scale = double(Size) / Units;
    const int centre = RoundHalfEven(Size / 2.0);
    const int last = RoundHalfEven(Units / 2.0);
    for (int d = 1; d <= 2; ++d) {
        for (int n = 0; n <= last; ++n) {
            const int p = Position(d, n, scale, centre);
            lines.Unit.push_back(p);
            if (n % 5 == 0) lines.Five.push_back(p);
            if (n % 10 == 0) lines.Ten.push_back(p);
        }
    }
    return lines;
}

std::vector<tGridNumber> GridNumbers(int Size, int Units) {
    std::vector<tGridNumber> numbers;
    if (Units <= 0) return numbers;
    const double scale = double(Size) / Units;
    const int centre = RoundHalfEven(Size / 2.0);
    const int last = RoundHalfEven(Units / 2.0);
    for (int d = 1; d <= 2; ++d) {
        for (int n = 10; n <= last; n += 10) {
            numbers.push_back({Position(d, n, scale, centre), d == 1 ? -n : n});
        }
    }
    return numbers;
}
