// The numbered report sentences of the dot product and angles: {number, "text"}, one entry per line,
// sorted by number.
#include "TavikReportTextParts.h"

#include <array>

namespace {

// clang-format off
constexpr std::array kTexts = std::to_array<tReportText>({
    // Dot product.
    {7100, "Es soll das Skalarprodukt der folgenden Vektoren berechnet werden:"},
    // Angles: opening, for a plane its normal form, the formula, the result.
    {7200, "Es soll der Winkel zwischen den folgenden Vektoren berechnet werden:"},
    {7201, "Es gilt für den zu berechnenden Winkel:"},
    {7202, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7300, "Es soll der Winkel zwischen dem folgenden Vektor und der Geraden berechnet werden:"},
    {7301, "Es gilt für den zu berechnenden Winkel:"},
    {7302, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7400, "Es soll der Winkel zwischen dem folgenden Vektor und der Strecke berechnet werden:"},
    {7401, "Es gilt für den zu berechnenden Winkel:"},
    {7402, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7500, "Es soll der Winkel zwischen dem folgenden Vektor und der Ebene berechnet werden:"},
    {7501, "Bzw. in der Normalenform:"},
    {7502, "Es gilt für den zu berechnenden Winkel:"},
    {7503, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7600, "Es soll der Winkel zwischen dem folgenden Vektor und der Achse des Zylinders berechnet werden:"},
    {7601, "Es gilt für den zu berechnenden Winkel:"},
    {7602, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7700, "Es soll der Winkel zwischen den beiden folgenden Geraden berechnet werden:"},
    {7701, "Es gilt für den zu berechnenden Winkel:"},
    {7702, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7800, "Es soll der Winkel zwischen der folgenden Geraden und der Strecke berechnet werden:"},
    {7801, "Es gilt für den zu berechnenden Winkel:"},
    {7802, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {7900, "Es soll der Winkel zwischen der folgenden Geraden und der Ebene berechnet werden:"},
    {7901, "Bzw. in der Normalenform:"},
    {7902, "Es gilt für den zu berechnenden Winkel:"},
    {7903, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8000, "Es soll der Winkel zwischen der folgenden Geraden und der Achse des Zylinders berechnet werden:"},
    {8001, "Es gilt für den zu berechnenden Winkel:"},
    {8002, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8100, "Es soll der Winkel zwischen den beiden folgenden Strecken berechnet werden:"},
    {8101, "Es gilt für den zu berechnenden Winkel:"},
    {8102, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8200, "Es soll der Winkel zwischen der folgenden Strecke und der Ebene berechnet werden:"},
    {8201, "Bzw. in der Normalenform:"},
    {8202, "Es gilt für den zu berechnenden Winkel:"},
    {8203, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8300, "Es soll der Winkel zwischen der folgenden Strecke und der Achse des Zylinders berechnet werden:"},
    {8301, "Es gilt für den zu berechnenden Winkel:"},
    {8302, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8400, "Es soll der Winkel zwischen den beiden Ebenen berechnet werden:"},
    {8401, "Bzw. in der Normalenform:"},
    {8402, "Es gilt für den zu berechnenden Winkel:"},
    {8403, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8500, "Es soll der Winkel zwischen der folgenden Ebene und der Achse des Zylinders berechnet werden:"},
    {8501, "Bzw. in der Normalenform:"},
    {8502, "Es gilt für den zu berechnenden Winkel:"},
    {8503, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
    {8600, "Es soll der Winkel zwischen den beiden Zylindern berechnet werden:"},
    {8601, "Es gilt für den zu berechnenden Winkel:"},
    {8602, "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:"},
});
// clang-format on

} // namespace

// Returns a view of the constant array, which lives for the whole run, so ReportTexts() can copy
// from it whenever it is first called. Each pair of objects takes a block of one hundred. The
// opening is at +0. Pairs with a plane insert "Bzw. in der Normalenform:" at +1, which moves their
// formula and result to +2 and +3 instead of +1 and +2. LookUpReportText(ReportTexts(), 7501)
// finds the normal-form line. For 7203, lower_bound stops at 7300, the numbers differ, and the
// answer is "Error translating ID 7203".
std::span<const tReportText> ReportTextsAngles() { return kTexts; }
