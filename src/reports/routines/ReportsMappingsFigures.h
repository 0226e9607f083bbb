// The object kinds that translations and reflections copy, as the reports of the mapping family print them:
// the symbol of each slot, and the given and the mapped object in symbol and number form.
#pragma once

#include "TavikReportRoutine.h"

#include <array>
#include <string_view>

constexpr int kFigureSlots = 5;

struct tFigure {
    std::string_view Category;
    int Kind = 0; // 0 … 18: the offset of the kind's opening and closing sentence in each block
    // Slot symbols: a letter (vector letter for points and directions, plain for scalars) and its index.
    std::array<std::string_view, kFigureSlots> Letters{};
    std::array<std::string_view, kFigureSlots> Indices{};
};

// The kind of a category; nullptr for a category whose mapping has no report of its own.
const tFigure* FindFigure(std::string_view category);

using tFigureSlots = std::array<tVector3f, kFigureSlots>;

// The slot's symbol (p⃗₁, v⃗, r), with a prime for the image.
void PrintSlotSymbol(tCanvasReportProcedures& c, const tFigure& figure, int slot, bool prime = false);
// The object's equation with numbers; the kinds printed as a list of their slots name them with a prime
// when `prime` is set (the image).
void PrintFigureNumbers(tCanvasReportProcedures& c, const tFigure& figure, const tFigureSlots& slots,
                        bool prime = false);
// The given object: the symbol form on a one-row line, then ⇔ the number form (kinds without a symbol
// form print only the numbers).
void GivenFigure(tReportContext& report, std::string_view label, const tFigure& figure,
                 const tFigureSlots& slots);
