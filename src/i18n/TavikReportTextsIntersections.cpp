// The numbered report sentences of the intersections: {number, "text"}, one entry per line,
// sorted by number.
#include "TavikReportTextParts.h"

#include <array>

namespace {

// clang-format off
constexpr std::array kTexts = std::to_array<tReportText>({
    // Intersection of two lines.
    {3400, "Es sollen zwei Geraden mit den folgenden Geradengleichungen zum Schnitt gebracht werden:"},
    {3401, "Dazu werden beide Geradengleichungen gleichgesetzt, um ein lineares Gleichungssystem (LGS) zu erhalten:"},
    {3402, "Beim Lösen dieses LGS sind folgende drei Fälle möglich:"},
    {3403, "1) Das LGS hat keine Lösung: Die Geraden schneiden sich somit nicht."},
    {3404, "2) Das LGS hat unendlich viele Lösungen: Die Geraden sind identisch."},
    {3405, "3) Das LGS hat genau eine Lösung: Die Geraden schneiden sich in einem gemeinsamen Punkt."},
    {3406, "Um herauszufinden, welcher der drei Fälle zutrifft, wird das LGS in der Matrixschreibweise über Äquivalenzumformungen auf eine Dreiecksform gebracht:"},
    {3407, "Die Umformungen zeigen, dass das LGS nicht lösbar ist. Das bedeutet, dass es keinen Schnittpunkt gibt. Die Geraden sind windschief."},
    {3408, "Die Umformungen zeigen, dass das LGS nicht lösbar ist. Das bedeutet, dass es keinen Schnittpunkt gibt. Des Weiteren ist ersichtlich, dass die Geraden parallel sind."},
    {3409, "Die Umformungen zeigen, dass das LGS unendlich viele Lösungen besitzt. Beide Geraden sind somit identisch und besitzen unendlich viele gemeinsame Punkte."},
    {3410, "Die Umformung zeigt, dass das LGS eine eindeutige Lösung besitzt. Das bedeutet, dass sich die Geraden in einem gemeinsamen Punkt schneiden. Es ergibt sich somit für die Skalare:"},
    {3411, "Werden diese Werte in die entsprechenden Geradengleichungen eingesetzt, ergibt sich in beiden Fällen der Ortsvektor zum gesuchten Schnittpunkt:"},
    // Further intersections.
    {3500, "Es soll eine Gerade mit einer Strecke zum Schnitt gebracht werden, die die folgenden Funktionsgleichungen besitzen:"},
    {3600, "Es soll eine Gerade mit einer Ebene zum Schnitt gebracht werden, die die folgenden Funktionsgleichungen besitzen:"},
    {3700, "Es soll eine Gerade mit einer Kugel zum Schnitt gebracht werden, die die folgenden Funktionsgleichungen besitzen:"},
    {3800, "Es soll eine Gerade mit einem Zylinder zum Schnitt gebracht werden, die die folgenden Funktionsgleichungen besitzen:"},
    {4000, "Es sollen zwei Strecken zum Schnitt gebracht werden, die die folgenden Funktionsgleichungen besitzen:"},
    {4100, "Es soll eine Strecke mit einer Ebene zum Schnitt gebracht werden, die die folgenden Funktionsgleichungen besitzen:"},
    {4200, "Es soll eine Strecke mit einer Kugel zum Schnitt gebracht werden, die die folgenden Funktionsgleichungen besitzen:"},
    {4300, "Es soll eine Strecke mit einem Zylinder zum Schnitt gebracht werden, die die folgenden Funktionsgleichungen besitzen:"},
    {4500, "Es sollen zwei Ebenen zum Schnitt gebracht werden, die die folgenden Funktionsgleichungen besitzen:"},
    {4501, "Bzw. in der Koordinatendarstellung:"},
    {4600, "Es soll eine Ebene mit einer Kugel zum Schnitt gebracht werden, die die folgenden Funktionsgleichungen besitzen:"},
    {4700, "Es sollen zwei Kugeln zum Schnitt gebracht werden, die die folgenden Funktionsgleichungen besitzen:"},
});
// clang-format on

} // namespace

// Returns a view of the constant array for ReportTexts() to join. Only the intersection of two
// lines is written out step by step. 3400 opens it, 3401 sets the equations equal, 3402 to 3405
// list the three outcomes and 3406 introduces the triangular form. Then 3407 (skew), 3408
// (parallel), 3409 (identical) or 3410 (one point) states the result. 3411 follows 3410 alone,
// since only a unique solution gives scalars to insert. The other pairs have one opening each,
// plus 4501 for two planes; 3900 and 4400 have no entry and yield "Error translating ID" with the
// number.
std::span<const tReportText> ReportTextsIntersections() { return kTexts; }
