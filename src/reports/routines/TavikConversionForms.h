// The equation conversion panel's table: for a line, segment, plane, triangle, quadrangle or sphere its
// stored form and every other form of its kind, computed with the equation-form conversions.
#pragma once

#include "TavikCanvasReportProcedures.h"
#include "TavikObjectData.h"

#include <string_view>
#include <vector>

struct tConversionForm {
    std::string_view Label;    // the row's key in the conversion-panel group (segments use the lines' keys)
    std::string_view Category; // the form the row shows ("SEGMENT:POINT_POINT", "PLANE:COORDINATES", …)
    std::vector<tVector3f> Slots; // its vectors in slot order; scalars (radius, a, b, c, d) in x
};

// Rows of the object's category (2, 3 or 4; none for a category outside the table): row 1 the stored form
// read from `slots` (slot 1 at index 0), the others converted from it. A plane whose normal counts as zero
// has no normal form, coordinate form or directions: the rows derived through the normal hold NaN.
std::vector<tConversionForm> ConversionForms(std::string_view category, const tVectorList& slots);

// The number of rows for the category: 2, 3, 4, or 0 outside the table.
int ConversionFormCount(std::string_view category);

// Each row of the panel is 113 pixels high; the window's client height is trimmed to the rows used.
inline constexpr int kConversionRowHeight = 113;
// A row's formula image.
inline constexpr int kConversionImageWidth = 758;
inline constexpr int kConversionImageHeight = 75;
inline int ConversionPanelClientHeight(std::string_view category) {
    return ConversionFormCount(category) * kConversionRowHeight;
}

// Prints one row's form with the number flavour of its equation printer (λ and μ as parameters).
void PrintConversionForm(tCanvasReportProcedures& canvas, const tConversionForm& form);
// One row of the panel: the image becomes the canvas's surface, is cleared in `background`, the pen goes to
// (10, height div 2 − h div 2) so a one-row formula is centred, and the form is printed. Not trimmed.
void PrintConversionRow(tCanvasReportProcedures& canvas, tNotationLayout& image, const tConversionForm& form,
                        tCanvasColor background, tCanvasColor fontColor);
