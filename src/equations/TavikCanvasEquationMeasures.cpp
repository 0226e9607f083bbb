// Equation printers of the two measurements, distance and angle (computed results, never clickable).
#include "TavikCanvasProcedures.h"

#include <algorithm>
#include <numbers>

void tCanvasEQNProcedures::PrintEquation_DISTANCE_PointPointDistance(const std::string& ObjectName) {
    BeginEquation();
    // The heading comes from TranslateObjectText when that function object is set; otherwise the
    // German fallback text is used.
    const std::string heading =
        TranslateObjectText ? TranslateObjectText("DISTANCE/LENGTH") : std::string("Abstand / Länge");
    // Posy is captured here because Rows moves the position for each row and only returns to this
    // y at the end.
    const int y = Posy;
    // Three rows sit at y − 28, y + 1 and y + 30: row 0 holds the heading and slot 1, and rows 1
    // and 2 print P with index 1 or 2 and slots 2 and 3.
    Rows(Posx, y, {y - 28, y + 1, y + 30}, [&](int row) {
        if (row == 0) {
            T(QString::fromStdString(heading));
            T(QStringLiteral(": d = "));
            N(ObjectName, 1, false, false, false);
            return;
        }
        T(QStringLiteral("P"));
        Posx = PrintIndex(QString::number(row));
        Pt(ObjectName, 1 + row, false);
    });
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_ANGLE_PointVectorVector(const std::string& ObjectName) {
    BeginEquation();
    const int x = Posx, y = Posy;
    SetYCoordinate(y - 16);
    Posx = PrintGreekLetter(QStringLiteral("alpha"));
    SetYCoordinate(y - 14);
    T(QStringLiteral(" = "));
    N(ObjectName, 1, false, false, false);
    T(QStringLiteral("°"));
    // The end of the α line is kept so that the final x is the wider of the two lines.
    const int firstEnd = Posx;

    SetXYCoordinate(x, y + 14);
    T(QStringLiteral("b = "));
    N(ObjectName, 2, false, false, false);
    T(QStringLiteral("  =  "));
    // Slot 2's x is shown again in multiples of π: an x of 1.5708 prints about 0.5 before the π
    // letter.
    Posx = PrintNumber(static_cast<Single>(Slot(ObjectName, 2).x / std::numbers::pi), 2, 'x', false, false,
                       false);
    T(QStringLiteral(" "));
    SetYCoordinate(y + 12);
    Posx = PrintGreekLetter(QStringLiteral("pi"));
    SetXYCoordinate(std::max(firstEnd, Posx), y);
    TrimImage();
}
