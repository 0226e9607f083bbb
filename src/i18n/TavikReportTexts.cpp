// The numbered report sentences: {number, "text"}, one entry per line, sorted by number.
#include "TavikReportTexts.h"

#include <algorithm>
#include <array>

namespace {

// clang-format off
constexpr std::array kTexts = std::to_array<tReportText>({
    // Words shared by every report.
    {1, "Keine Rechnung darstellbar."},
    {2, "mit"},
    {3, "und"},
    {4, "folgt"},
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
    // Parallels and perpendiculars.
    {2700, "Es soll eine parallele Gerade zur folgenden vorhandenen Geraden erzeugt werden, die durch den angegebenen Punkt verläuft:"},
    {2800, "Es soll eine Gerade erstellt werden, die senkrecht zur nachfolgend angegebenen Geraden ist und durch den gegebenen Punkt verläuft:"},
    {2900, "Es soll eine Ebene erstellt werden, die senkrecht zur nachfolgend angegebenen Geraden ist und durch den gegebenen Punkt verläuft:"},
    // Translations and reflections.
    {3000, "Der folgende Punkt soll mit Hilfe des angegebenen Vektors verschoben werden:"},
    {3100, "Der Punkt P soll am Punkt C gespiegelt werden. Die Ortsvektoren der beiden Punkte lauten:"},
    {3200, "An der Geraden mit der folgenden Geradengleichung soll eine Achsenspiegelung durchgeführt werden:"},
    {3300, "An der Ebene mit der folgenden Gleichung soll eine Spiegelung durchgeführt werden:"},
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
    // Dot product.
    {7100, "Es soll das Skalarprodukt der folgenden Vektoren berechnet werden:"},
    // Angles: opening, for a plane its normal form, the formula, the result.
    {7200, "Es soll der Winkel zwischen den folgenden Vektoren berechnet werden:"},
    {7201, "Es gilt für den zu berechnenden Winkel:"},
    {7202, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7300, "Es soll der Winkel zwischen dem folgenden Vektor und der Geraden berechnet werden:"},
    {7301, "Es gilt für den zu berechnenden Winkel:"},
    {7302, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7401, "Es gilt für den zu berechnenden Winkel:"},
    {7402, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7501, "Bzw. in der Normalenform:"},
    {7502, "Es gilt für den zu berechnenden Winkel:"},
    {7503, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7601, "Es gilt für den zu berechnenden Winkel:"},
    {7602, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7700, "Es soll der Winkel zwischen den beiden folgenden Geraden berechnet werden:"},
    {7701, "Es gilt für den zu berechnenden Winkel:"},
    {7702, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7801, "Es gilt für den zu berechnenden Winkel:"},
    {7802, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7900, "Es soll der Winkel zwischen der folgenden Geraden und der Ebene berechnet werden:"},
    {7901, "Bzw. in der Normalenform:"},
    {7902, "Es gilt für den zu berechnenden Winkel:"},
    {7903, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8001, "Es gilt für den zu berechnenden Winkel:"},
    {8002, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8101, "Es gilt für den zu berechnenden Winkel:"},
    {8102, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8201, "Bzw. in der Normalenform:"},
    {8202, "Es gilt für den zu berechnenden Winkel:"},
    {8203, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8301, "Es gilt für den zu berechnenden Winkel:"},
    {8302, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8400, "Es soll der Winkel zwischen den beiden Ebenen berechnet werden:"},
    {8401, "Bzw. in der Normalenform:"},
    {8402, "Es gilt für den zu berechnenden Winkel:"},
    {8403, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8501, "Bzw. in der Normalenform:"},
    {8502, "Es gilt für den zu berechnenden Winkel:"},
    {8503, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8600, "Es soll der Winkel zwischen den beiden Zylindern berechnet werden:"},
    {8601, "Es gilt für den zu berechnenden Winkel:"},
    {8602, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
});
// clang-format on

} // namespace

std::span<const tReportText> ReportTexts() { return kTexts; }

namespace {

constexpr std::size_t kMaxReportTextCharacters = 255;

// Cuts a UTF-8 text after its n-th character, so no character is split.
std::string CutAfterCharacters(const char* text, std::size_t n) {
    std::string s(text);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(s[i]) & 0xC0u) != 0x80u;
        if (startsCharacter && characters++ == n) {
            s.resize(i);
            break;
        }
    }
    return s;
}

} // namespace

std::string LookUpReportText(std::span<const tReportText> texts, int stringID) {
    const auto it = std::lower_bound(texts.begin(), texts.end(), stringID,
                                     [](const tReportText& entry, int id) { return entry.number < id; });
    if (it != texts.end() && it->number == stringID && it->text[0] != '\0')
        return CutAfterCharacters(it->text, kMaxReportTextCharacters);
    return "Error translating ID " + std::to_string(stringID);
}
