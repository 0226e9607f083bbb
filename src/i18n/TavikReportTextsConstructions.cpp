// The numbered report sentences of the constructions (points on objects, objects through objects, centres and vector operations): {number, "text"}, one entry per line,
// sorted by number.
#include "TavikReportTextParts.h"

#include <array>

namespace {

// clang-format off
constexpr std::array kTexts = std::to_array<tReportText>({
    // Points on objects.
    {1000, "Es soll ein Punkt auf der folgenden Geraden mit dem gegebenen Skalar erstellt werden:"},
    {1003, "Es soll ein Punkt auf der folgenden Strecke mit dem gegebenen Skalar erstellt werden:"},
    {1005, "Es soll ein Punkt auf der folgenden Ebene mit den gegebenen Skalaren erstellt werden:"},
    {1015, "Es soll ein Punkt auf der Kugel erstellt werden, die über die folgende Gleichung beschrieben wird:"},
    // Objects through objects.
    {1100, "Es soll ein Verbindungsvektor vom Punkt P zum Punkt Q berechnet werden. Der Punkt P wird dabei als Ausgangspunkt des Vektorpfeils interpretiert. Die zu den beiden Punkten gehörenden Ortsvektoren lauten:"},
    {1200, "Es soll eine Gerade durch zwei Punkte erstellt werden, deren Ortsvektoren wie folgt aussehen:"},
    {1300, "Es soll eine Strecke erstellt werden, die die folgenden Ortsvektoren besitzt:"},
    {1400, "Es soll eine Ebene durch die drei gegebenen Ortsvektoren erstellt werden:"},
    {1500, "Die folgenden Punkte, die zur Konstruktion des Dreiecks verwendet werden, sind gleichzeitig die Eckpunkte des Dreiecks:"},
    {1600, "Die folgenden Punkte, die zur Konstruktion des Vierecks verwendet werden, sind gleichzeitig die Eckpunkte des Vierecks:"},
    {1700, "Es soll eine Kugel über die beiden folgenden Ortsvektoren erstellt werden, wobei der erste Ortsvektor zum Kugelmittelpunkt und der zweite zu einem Punkt auf der Kugeloberfläche 'zeigt':"},
    {1800, "Es soll ein Zylinder mit Hilfe des gegebenen Ortsvektors, Richtungsvektors und Radius erstellt werden:"},
    {1900, "Über die folgenden Objekte (Punkt, Vektor, Variable) soll ein Kreis konstruiert werden:"},
    // Centres and vector operations.
    {2100, "Es soll der Mittelpunkt der folgenden Strecke berechnet werden:"},
    {2200, "Es soll der folgende Vektor normiert werden:"},
    {2300, "Es soll der folgende Vektor mit dem gegebenen Skalar multipliziert werden:"},
    {2400, "Es soll an der Pfeilspitze des dargestellten Pfeils ein Punkt erstellt werden. Der Pfeil ist durch den folgenden Ausgangspunkt und Vektor gegeben:"},
    {2500, "Es sollen die folgenden Vektoren addiert werden:"},
    {2600, "Es soll das Kreuzprodukt der folgenden Vektoren berechnet werden:"},
});
// clang-format on

} // namespace

// Returns a view of the constant array, so the entries keep static storage for ReportTexts() to
// copy on its first call. Numbers are not dense: the points on objects use 1000, 1003, 1005 and
// 1015, and 2000 has no entry. LookUpReportText(ReportTexts(), 1001) therefore lands on 1003 by
// lower_bound, sees a different number and answers "Error translating ID 1001". The longest entry,
// 1100, has about two hundred characters and passes the 255-character cut unchanged. New entries
// keep the sorted order and stay inside 1000 … 2699.
std::span<const tReportText> ReportTextsConstructions() { return kTexts; }
