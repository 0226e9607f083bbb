// The numbered report sentences of the lengths and distances: {number, "text"}, one entry per line,
// sorted by number.
#include "TavikReportTextParts.h"

#include <array>

namespace {

// clang-format off
constexpr std::array kTexts = std::to_array<tReportText>({
    // Lengths and distances.
    {4800, "Es soll die Länge des folgenden Vektors berechnet werden:"},
    {4900, "Es soll die Länge der folgenden Strecke berechnet werden:"},
    {5000, "Es soll der Abstand zwischen zwei Punkten berechnet werden, deren Ortsvektoren wie folgt aussehen:"},
    {5001, "Den gesuchten Abstand erhält man durch die nachstehende Rechnung:"},
    {5100, "Es soll der Abstand zwischen dem folgenden Punkt und der Geraden berechnet werden:"},
    {5200, "Es soll der Abstand zwischen dem folgenden Punkt und der Strecke berechnet werden:"},
    {5300, "Es soll der Abstand zwischen dem folgenden Punkt und der Ebene berechnet werden:"},
    {5400, "Es soll der Abstand zwischen dem folgenden Punkt und der Kugel berechnet werden:"},
    {5500, "Es soll der Abstand zwischen dem folgenden Punkt und dem Zylinder berechnet werden:"},
    {5600, "Es soll der Abstand zwischen zwei Geraden berechnet werden, die durch die folgenden Gleichungen beschrieben sind:"},
    {5700, "Es soll der Abstand zwischen einer Geraden und einer Strecke berechnet werden, die durch die folgenden Gleichungen beschrieben sind:"},
    {5800, "Es soll der Abstand zwischen einer Geraden und einer Ebene berechnet werden, die durch die folgenden Gleichungen beschrieben sind:"},
    {5900, "Es soll der Abstand zwischen einer Geraden und einer Kugel berechnet werden, die durch die folgenden Gleichungen beschrieben sind:"},
    {6000, "Es soll der Abstand zwischen einer Geraden und der Zylinderachse eines Zylinders berechnet werden. Die Objekte sind durch die folgenden Gleichungen beschrieben:"},
    {6200, "Es soll der Abstand zwischen einer Strecke und einer Ebene berechnet werden, die durch die folgenden Gleichungen beschrieben sind:"},
    {6300, "Es soll der Abstand zwischen einer Strecke und dem Mittelpunkt einer Kugel berechnet werden. Die Objekte sind durch die folgenden Gleichungen beschrieben:"},
    {6400, "Es soll der Abstand zwischen einer Strecke und der Achse eines Zylinders berechnet werden. Die Objekte sind durch folgende Gleichungen beschrieben:"},
    {6500, "Es soll der Abstand zwischen zwei Ebenen berechnet werden, deren Funktionsgleichungen wie folgt lauten:"},
    {6600, "Es soll der Abstand zwischen einer Ebene und dem Mittelpunkt einer Kugel berechnet werden. Die beiden Objekte werden durch folgende Funktionsgleichungen beschrieben:"},
    {6700, "Es soll der Abstand zwischen einer Ebene und einer Zylinderachse berechnet werden. Die beiden Objekte werden durch folgende Funktionsgleichungen beschrieben:"},
    {6800, "Es soll der Abstand zwischen zwei Kugeln berechnet werden. Die beiden Objekte werden durch folgende Funktionsgleichungen beschrieben:"},
    {6900, "Es soll der Abstand zwischen einer Kugel und einem Zylinder berechnet werden. Die beiden Objekte werden durch folgende Funktionsgleichungen beschrieben:"},
    {7000, "Es soll der Abstand zwischen zwei Zylindern berechnet werden. Die beiden Objekte werden durch folgende Funktionsgleichungen beschrieben:"},
});
// clang-format on

} // namespace

// Returns a view of the constant array for ReportTexts() to join. Each pair of object kinds takes
// its own block of one hundred, and only the point-to-point distance adds a second sentence, 5001,
// for the calculation. Block 6100 has no entry, so LookUpReportText(ReportTexts(), 6100) stops at
// 6200 by lower_bound, finds a different number and answers "Error translating ID 6100". The same
// happens for any number between entries, such as 5002. The highest number, 7000, stays inside
// 4800 … 7019 and below the angle block at 7100.
std::span<const tReportText> ReportTextsDistances() { return kTexts; }
