// The numbered report sentences of the constructions (parallels, perpendiculars, translations and reflections): {number, "text"}, one entry per line,
// sorted by number.
#include "TavikReportTextParts.h"

#include <array>

namespace {

// clang-format off
constexpr std::array kTexts = std::to_array<tReportText>({
    // Parallels and perpendiculars.
    {2700, "Es soll eine parallele Gerade zur folgenden vorhandenen Geraden erzeugt werden, die durch den angegebenen Punkt verläuft:"},
    {2800, "Es soll eine Gerade erstellt werden, die senkrecht zur nachfolgend angegebenen Geraden ist und durch den gegebenen Punkt verläuft:"},
    {2900, "Es soll eine Ebene erstellt werden, die senkrecht zur nachfolgend angegebenen Geraden ist und durch den gegebenen Punkt verläuft:"},
    // Translations and reflections.
    {3000, "Der folgende Punkt soll mit Hilfe des angegebenen Vektors verschoben werden:"},
    {3100, "Der Punkt P soll am Punkt C gespiegelt werden. Die Ortsvektoren der beiden Punkte lauten:"},
    {3200, "An der Geraden mit der folgenden Geradengleichung soll eine Achsenspiegelung durchgeführt werden:"},
    {3300, "An der Ebene mit der folgenden Gleichung soll eine Spiegelung durchgeführt werden:"},
});
// clang-format on

} // namespace

std::span<const tReportText> ReportTextsMappings() { return kTexts; }
