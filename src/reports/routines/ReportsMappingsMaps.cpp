// The reports of the translations and reflections: one routine per mapping prints every object kind, driven
// by the construction engine's table of slot roles — each point mapped with its derivation, each direction
// as the engine maps it, scalars copied — and the mapped object as the engine wrote it.
#include "ReportsMappings.h"

#include "ReportsMappingsFigures.h"
#include "TavikConstructionCatalog.h"
#include "TavikConstructionReflectionMaps.h"
#include "TavikConstructionReflectionSlots.h"

namespace {

// The sentences of one family: the opening and closing of object kind k are Opening + k and Closing + k.
struct tMappingTexts {
    // Opening and Closing are bases and not sentences in themselves: kind k prints Opening + k
    // before the given object and Closing + k before the image. For translations, kind 5 gives
    // sentences 3005 and 3024. Closing sits 19 above Opening, so the 0 … 18 range of Kind fills
    // the gap without overlap.
    int Opening, Closing;
    // Each of these is a single sentence id. SlotImages uses the first three as section headings,
    // and CoordinatePlaneImage uses the three Coordinate ones for coordinate-form planes.
    int Points, Directions, Scalars, CoordinateFoot, CoordinateNormal, CoordinateConstant;
};

// CoordinateNormal is 0 for translations. CoordinatePlaneImage only prints that sentence in its
// reflection branch, so the 0 never reaches report.Text.
constexpr tMappingTexts kTranslationTexts{3000, 3019, 3039, 3040, 3041, 3042, 0, 3043};
constexpr tMappingTexts kAtPointTexts{3100, 3119, 3139, 3140, 3141, 3142, 3143, 3144};
constexpr tMappingTexts kAboutLineTexts{3201, 3220, 3239, 3240, 3241, 3242, 3243, 3244};
// The plane family's slot headings start four ids higher than the line family's pattern. The ids
// in between are the normal and constant sentences of MirrorPlane (kNormalFromSpans …
// kPlaneConstant).
constexpr tMappingTexts kAboutPlaneTexts{3301, 3320, 3343, 3344, 3345, 3346, 3347, 3348};

constexpr int kTranslationVector = 3038;
constexpr int kCentre = 3138;
constexpr int kMirrorLineOpening = 3200, kMirrorLineWithoutDirection = 3245;
constexpr int kMirrorPlaneOpening = 3300, kMirrorPlaneWithoutNormal = 3349;
constexpr int kNormalFromSpans = 3339, kNormalFromPoints = 3340, kNormalGiven = 3341, kPlaneConstant = 3342;
constexpr int kWith = 2; // "mit"

// One mapping as the report prints it: the engine's mirror (or translation vector) and the family's texts.
struct tMapping {
    // Family chooses the branch in PointImage, DirectionImage and CoordinatePlaneImage.
    // ReportMapping fills Mirror only for the three reflection families and T only for
    // translations; the other field keeps its value-initialised zero and is not read.
    tMappingFamily Family;
    tMirror Mirror;
    tVector3d T; // the translation vector
    tMappingTexts Texts;
};

// Derivation values are computed in double precision and narrowed to the float vectors that the
// canvas prints. They appear in the same format as the stored results.
void Vec(tCanvasReportProcedures& c, const tVector3d& v) {
    c.PrintVector(Narrow(v));
}

// A vector letter with an optional index.
void Letter(tCanvasReportProcedures& c, std::string_view letter, std::string_view index = {}) {
    c.PrintVectorLetter(letter);
    if (!index.empty()) c.PrintIndex(index);
}

// The mirror's symbols carry the index G (line) or E (plane), so they stay apart from the object's.
void MirrorPoint(tCanvasReportProcedures& c) {
    Letter(c, "p", "G");
}
void MirrorDirection(tCanvasReportProcedures& c) {
    Letter(c, "v", "G");
}
void MirrorNormal(tCanvasReportProcedures& c) {
    Letter(c, "n", "E");
}

// The symbol of the point being mapped, printed (with a prime for its image) by the caller's function.
using tSymbol = std::function<void(bool prime)>;

// The derivation of the image of one point X with the symbol S; `image` is what the engine stored (or
// computes) for it.
void PointImage(tReportContext& report, const tMapping& m, const tSymbol& S, const tVector3d& X,
                const tVector3f& image) {
    tCanvasReportProcedures& c = report.Canvas;
    const auto imageEquals = [&] {
        report.Line(tLineKind::EQN);
        S(true);
        c.PrintFormulaText(" = ");
    };
    switch (m.Family) {
    case tMappingFamily::Translation:
        // Translation: X' = X + t.
        imageEquals();
        S(false);
        c.PrintFormulaText(" + ");
        Letter(c, "t");
        c.PrintFormulaText("  =  ");
        Vec(c, X);
        c.PrintFormulaText(" + ");
        Vec(c, m.T);
        break;
    case tMappingFamily::AtPoint:
        // Point reflection: X' = X + 2·(c − X), which is 2c − X. With c = (1,0,0) and X = (3,0,0):
        // 3 + 2·(1 − 3) = −1, giving (−1,0,0).
        imageEquals();
        S(false);
        c.PrintFormulaText(" + 2");
        c.PrintDot();
        c.PrintLeftRoundBracket();
        Letter(c, "c");
        c.PrintFormulaText(" - ");
        S(false);
        c.PrintRightRoundBracket();
        c.PrintFormulaText("  =  ");
        Vec(c, X);
        c.PrintFormulaText(" + 2");
        c.PrintDot();
        c.PrintLeftSquareBracket();
        Vec(c, m.Mirror.A);
        c.PrintFormulaText(" - ");
        Vec(c, X);
        c.PrintRightSquareBracket();
        break;
    case tMappingFamily::AboutLine:
    case tMappingFamily::AboutPlane: {
        // Both families find the foot f of X on the mirror, then take X' = 2f − X. A line uses λ =
        // (X − A)·d / (d·d). A plane n·x = K uses λ = (K − n·X) / (n·n), so that X + λn satisfies
        // the plane equation. ReportMapping reaches this only when d·d is not exactly zero.
        const bool line = m.Family == tMappingFamily::AboutLine;
        const tVector3d& A = m.Mirror.A;
        const tVector3d& d = m.Mirror.D;
        // Worked plane case: n = (0,0,1), K = 2, X = (1,1,5). The numerator is 2 − 5 = −3 and the
        // denominator 1, so λ = −3. The foot is (1,1,2) and the image is 2·(1,1,2) − (1,1,5) =
        // (1,1,−1).
        const double numerator = line ? Dot(X - A, d) : m.Mirror.K - Dot(d, X);
        const double denominator = Dot(d, d);
        const double lambda = numerator / denominator;
        // The foot exactly as the engine's map computes it.
        const tVector3d foot = line ? FootOnLine(X, A, d) : X + d * lambda;
        // f⃗ = p⃗_G + λ · v⃗_G (line) or f⃗ = S + λ · n⃗_E (plane), "mit" λ = symbols = numbers = value.
        report.Line(tLineKind::EQN);
        Letter(c, "f");
        c.PrintFormulaText(" = ");
        // For a line the foot starts from the mirror's point p⃗_G. For a plane it starts from the
        // mapped point itself and moves along the normal, so the point's own symbol is printed
        // instead.
        line ? MirrorPoint(c) : S(false);
        c.PrintFormulaText(" + ");
        c.PrintLambda();
        c.PrintDot();
        line ? MirrorDirection(c) : MirrorNormal(c);
        c.PrintFormulaText("     ");
        c.PrintReportText(kWith);
        c.PrintFormulaText("     ");
        c.PrintLambda();
        c.PrintFormulaText(" = ");
        c.BeginNumerator();
        if (line) {
            c.PrintLeftRoundBracket();
            S(false);
            c.PrintFormulaText(" - ");
            MirrorPoint(c);
            c.PrintRightRoundBracket();
            c.PrintDot();
            MirrorDirection(c);
        } else {
            // The plane numerator reads k_E − n⃗_E · X, matching `numerator` above for the plane
            // case.
            c.PrintFormulaText("k");
            c.PrintIndex("E");
            c.PrintFormulaText(" - ");
            MirrorNormal(c);
            c.PrintDot();
            S(false);
        }
        c.EndNumerator();
        c.BeginDenominator();
        line ? MirrorDirection(c) : MirrorNormal(c);
        c.PrintDot();
        line ? MirrorDirection(c) : MirrorNormal(c);
        c.EndDenominator();
        c.PrintFormulaText("  =  ");
        c.BeginNumerator();
        c.PrintNumber(numerator);
        c.EndNumerator();
        c.BeginDenominator();
        c.PrintNumber(denominator);
        c.EndDenominator();
        c.PrintFormulaText("  =  ");
        c.PrintNumber(lambda);

        // The numeric line uses A as base for a line and X for a plane, as in the two formulas
        // above. It ends on `foot` as computed, not on base + λ·d evaluated again.
        report.Line(tLineKind::EQN);
        Letter(c, "f");
        c.PrintFormulaText(" = ");
        Vec(c, line ? A : X);
        c.PrintFormulaText(" + ");
        c.PrintNumberWithBracketsIfNegative(lambda);
        c.PrintDot();
        Vec(c, d);
        c.PrintFormulaText("  =  ");
        Vec(c, foot);

        // The foot is the midpoint of X and its image, hence X' = 2f⃗ − X.
        imageEquals();
        c.PrintFormulaText("2");
        c.PrintDot();
        Letter(c, "f");
        c.PrintFormulaText(" - ");
        S(false);
        c.PrintFormulaText("  =  2");
        c.PrintDot();
        Vec(c, foot);
        c.PrintFormulaText(" - ");
        Vec(c, X);
        break;
    }
    }
    // All three branches fall through to here, so the stored image always closes the chain.
    c.PrintFormulaText("  =  ");
    c.PrintVector(image);
}

// The function captures the canvas and figure by reference, so it is only valid while the caller's
// objects live. SlotImages passes it straight into PointImage, which calls it at once.
tSymbol SlotSymbol(tCanvasReportProcedures& c, const tFigure& figure, int slot) {
    return [&c, &figure, slot](bool prime) { PrintSlotSymbol(c, figure, slot, prime); };
}

// letter and index are string_views copied into the function, so the text they view must outlive
// it; the callers here pass string literals. A prime is printed after the letter and its index,
// e.g. e⃗₁'.
tSymbol NamedSymbol(tCanvasReportProcedures& c, std::string_view letter, std::string_view index = {}) {
    return [&c, letter, index](bool prime) {
        Letter(c, letter, index);
        if (prime) c.PrintFormulaText("'");
    };
}

// A direction v with base B: unchanged by a translation, reversed at a point, otherwise the difference of
// the images of its tip B + v and its base.
void DirectionImage(tReportContext& report, const tMapping& m, const tFigure& figure, int slot, int baseSlot,
                    const tVector3d& B, const tVector3d& v, const tVector3f& image) {
    tCanvasReportProcedures& c = report.Canvas;
    // Slots are numbered from 1, hence the −1. The tip letter e⃗ borrows the direction's own
    // index, so direction v⃗₁ gets tip e⃗₁.
    const std::string_view index = figure.Indices[static_cast<size_t>(slot - 1)];
    // A translation leaves a direction unchanged and a point reflection reverses it. Both print
    // the stored image directly, without a derivation.
    if (m.Family == tMappingFamily::Translation || m.Family == tMappingFamily::AtPoint) {
        report.Line(tLineKind::EQN);
        PrintSlotSymbol(c, figure, slot, true);
        c.PrintFormulaText(m.Family == tMappingFamily::AtPoint ? " = -" : " = ");
        PrintSlotSymbol(c, figure, slot);
        c.PrintFormulaText("  =  ");
        c.PrintVector(image);
        return;
    }
    // The tip e⃗ = b⃗ + v⃗, its image, and the difference of the two images.
    const tVector3d tip = B + v;
    report.Line(tLineKind::EQN);
    Letter(c, "e", index);
    c.PrintFormulaText(" = ");
    PrintSlotSymbol(c, figure, baseSlot);
    c.PrintFormulaText(" + ");
    PrintSlotSymbol(c, figure, slot);
    c.PrintFormulaText("  =  ");
    Vec(c, B);
    c.PrintFormulaText(" + ");
    Vec(c, v);
    c.PrintFormulaText("  =  ");
    Vec(c, tip);
    // The tip's image is recomputed here through the mirror's map. Only the final `image` comes
    // from the engine's stored values.
    const tVector3d tipImage = m.Mirror.Map(tip);
    PointImage(report, m, NamedSymbol(c, "e", index), tip, Narrow(tipImage));
    report.Line(tLineKind::EQN);
    PrintSlotSymbol(c, figure, slot, true);
    c.PrintFormulaText(" = ");
    Letter(c, "e", index);
    c.PrintFormulaText("' - ");
    PrintSlotSymbol(c, figure, baseSlot, true);
    c.PrintFormulaText("  =  ");
    Vec(c, tipImage);
    c.PrintFormulaText(" - ");
    Vec(c, m.Mirror.Map(B));
    c.PrintFormulaText("  =  ");
    c.PrintVector(image);
}

// A plane a·x + b·y + c·z = d: its foot of the origin is mapped; a reflection also maps the tip of the
// normal attached there.
void CoordinatePlaneImage(tReportContext& report, const tMapping& m, const tFigureSlots& slots) {
    tCanvasReportProcedures& c = report.Canvas;
    // A coordinate-form plane holds one number per slot in its x component: slots 1–3 are the
    // coefficients a, b, c and slot 4 is the constant d. The image is read the same way from
    // Own(1) … Own(4).
    const tVector3d n{slots[0].x, slots[1].x, slots[2].x};
    const double d = slots[3].x;
    // The foot of the origin is q⃗ = d / (n⃗·n⃗) · n⃗. With n = (0,0,2) and d = 4 this is 4/4 ·
    // (0,0,2) = (0,0,2), and n·q = 4 = d.
    const tVector3d foot = FootOfOrigin(n, d);
    const tVector3f newNormal{report.Own(1).x, report.Own(2).x, report.Own(3).x};
    const double newConstant = report.Own(4).x;

    report.Text(m.Texts.CoordinateFoot);
    report.Line(tLineKind::EQN);
    Letter(c, "q");
    c.PrintFormulaText(" = ");
    c.BeginNumerator();
    c.PrintFormulaText("d");
    c.EndNumerator();
    c.BeginDenominator();
    Letter(c, "n");
    c.PrintDot();
    Letter(c, "n");
    c.EndDenominator();
    c.PrintDot();
    Letter(c, "n");
    c.PrintFormulaText("  =  ");
    c.BeginNumerator();
    c.PrintNumber(d);
    c.EndNumerator();
    c.BeginDenominator();
    c.PrintNumber(Dot(n, n));
    c.EndDenominator();
    c.PrintDot();
    Vec(c, n);
    c.PrintFormulaText("  =  ");
    Vec(c, foot);

    tVector3d movedFoot;
    // A translation keeps the normal, so only the foot is moved. With t = (0,0,1) the foot (0,0,2)
    // becomes (0,0,3), and below d' = (0,0,2)·(0,0,3) = 6.
    if (m.Family == tMappingFamily::Translation) {
        movedFoot = foot + m.T;
        report.Text(m.Texts.CoordinateConstant);
        PointImage(report, m, NamedSymbol(c, "q"), foot, Narrow(movedFoot));
    } else {
        // A reflection can turn the normal, so the normal is carried as the arrow from the foot to
        // its tip q⃗ + n⃗. Its image is e⃗' − q⃗'.
        movedFoot = m.Mirror.Map(foot);
        const tVector3d tip = foot + n;
        const tVector3d tipImage = m.Mirror.Map(tip);
        report.Text(m.Texts.CoordinateNormal);
        PointImage(report, m, NamedSymbol(c, "q"), foot, Narrow(movedFoot));
        report.Line(tLineKind::EQN);
        Letter(c, "e");
        c.PrintFormulaText(" = ");
        Letter(c, "q");
        c.PrintFormulaText(" + ");
        Letter(c, "n");
        c.PrintFormulaText("  =  ");
        Vec(c, tip);
        PointImage(report, m, NamedSymbol(c, "e"), tip, Narrow(tipImage));
        report.Line(tLineKind::EQN);
        Letter(c, "n");
        c.PrintFormulaText("' = ");
        Letter(c, "e");
        c.PrintFormulaText("' - ");
        Letter(c, "q");
        c.PrintFormulaText("'  =  ");
        Vec(c, tipImage);
        c.PrintFormulaText(" - ");
        Vec(c, movedFoot);
        c.PrintFormulaText("  =  ");
        c.PrintVector(newNormal);
        report.Text(m.Texts.CoordinateConstant);
    }
    // The moved foot lies on the image plane, so the new constant is n⃗'·q⃗'. The closing number
    // is the engine's stored constant.
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("d' = ");
    Letter(c, "n");
    c.PrintFormulaText("'");
    c.PrintDot();
    Letter(c, "q");
    c.PrintFormulaText("'  =  ");
    c.PrintVector(newNormal);
    c.PrintDot();
    Vec(c, movedFoot);
    c.PrintFormulaText("  =  ");
    c.PrintNumber(newConstant);
}

// Every slot of the object by its role: points with their derivation, directions, scalars.
void SlotImages(tReportContext& report, const tMapping& m, const tFigure& figure,
                const tMovableLayout& layout, const tFigureSlots& slots) {
    tCanvasReportProcedures& c = report.Canvas;
    // `any` checks whether a role occurs among the 1-based slots, so a heading is printed only
    // when at least one slot of that role follows.
    const auto any = [&](tSlotRole role) {
        for (int slot = 1; slot <= layout.SlotCount(); ++slot)
            if (layout.Role(slot) == role) return true;
        return false;
    };
    // Slots are widened to double before they reach PointImage's arithmetic.
    const auto X = [&](int slot) { return Widen(slots[static_cast<size_t>(slot - 1)]); };
    // The order is fixed: all points first, then directions, then scalars. Each image is taken
    // from report.Own of the same slot number.
    if (any(tSlotRole::Point)) {
        report.Text(m.Texts.Points);
        for (int slot = 1; slot <= layout.SlotCount(); ++slot)
            if (layout.Role(slot) == tSlotRole::Point)
                PointImage(report, m, SlotSymbol(c, figure, slot), X(slot), report.Own(slot));
    }
    if (any(tSlotRole::Direction)) {
        report.Text(m.Texts.Directions);
        for (int slot = 1; slot <= layout.SlotCount(); ++slot)
            if (layout.Role(slot) == tSlotRole::Direction)
                DirectionImage(report, m, figure, slot, layout.BaseSlot, X(layout.BaseSlot), X(slot),
                               report.Own(slot));
    }
    // Scalars are not transformed by the derivation: each is printed as symbol' = symbol = stored
    // value on a single-row line.
    if (any(tSlotRole::Scalar)) {
        report.Text(m.Texts.Scalars);
        for (int slot = 1; slot <= layout.SlotCount(); ++slot) {
            if (layout.Role(slot) != tSlotRole::Scalar) continue;
            report.Line(tLineKind::EQNSingle);
            PrintSlotSymbol(c, figure, slot, true);
            c.PrintFormulaText(" = ");
            PrintSlotSymbol(c, figure, slot);
            c.PrintFormulaText("  =  ");
            c.PrintNumber(report.Own(slot).x);
        }
    }
}

// The mirror plane, its coordinate form n⃗_E · x⃗ = k_E as the engine converts it.
void MirrorPlane(tReportContext& report, int entry, const tMirror& mirror) {
    tCanvasReportProcedures& c = report.Canvas;
    // The category of the mirror entry decides how the normal is derived. Four input slots are
    // read; the fifth array element stays zero.
    const std::string category = report.InputCategory(entry);
    const tFigure* figure = FindFigure(category);
    const tFigureSlots s{
        report.Input(entry, 1), report.Input(entry, 2), report.Input(entry, 3), report.Input(entry, 4), {}};
    report.Text(kMirrorPlaneOpening);
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("E:  ");
    // For a category without a figure, the line keeps only "E:" and no equation.
    if (figure) PrintFigureNumbers(c, *figure, s);
    // In coordinate form the coefficients are already the mirror's normal and constant, so they
    // are printed and the function returns before any derivation.
    if (category == kCategoryPlaneCoordinates) {
        // The coefficients are the normal and the constant the reflection uses.
        report.Line(tLineKind::EQN);
        MirrorNormal(c);
        c.PrintFormulaText(" = ");
        Vec(c, mirror.D);
        c.PrintFormulaText(";     k");
        c.PrintIndex("E");
        c.PrintFormulaText(" = ");
        c.PrintNumber(mirror.K);
        return;
    }

    const auto normalEquals = [&] {
        report.Line(tLineKind::EQN);
        MirrorNormal(c);
        c.PrintFormulaText(" = ");
    };
    // The plane spanned by two vectors gets its normal as their cross product, from slots 2 and 3.
    if (category == kCategoryPlanePointVectorVector) {
        report.Text(kNormalFromSpans);
        normalEquals();
        c.PrintVector(s[1]);
        c.PrintFormulaText(" × ");
        c.PrintVector(s[2]);
        c.PrintFormulaText("  =  ");
        c.PrintCrossProduct(s[1], s[2]);
    } else if (category == kCategoryPlanePointPointPoint) {
        report.Text(kNormalFromPoints);
        const tVector3d u = Widen(s[1]) - Widen(s[0]), w = Widen(s[2]) - Widen(s[0]);
        normalEquals();
        c.PrintLeftSquareBracket();
        c.PrintVector(s[1]);
        c.PrintFormulaText(" - ");
        c.PrintVector(s[0]);
        c.PrintRightSquareBracket();
        c.PrintFormulaText(" × ");
        c.PrintLeftSquareBracket();
        c.PrintVector(s[2]);
        c.PrintFormulaText(" - ");
        c.PrintVector(s[0]);
        c.PrintRightSquareBracket();
        c.PrintFormulaText("  =  ");
        Vec(c, u);
        c.PrintFormulaText(" × ");
        Vec(c, w);
    } else {
        report.Text(kNormalGiven);
        normalEquals();
    }
    if (category != kCategoryPlanePointVector) c.PrintFormulaText("  =  ");
    Vec(c, mirror.D);

    // k_E = n⃗_E · p⃗ uses the plane's first slot as the point. The value printed after the
    // products is the mirror's K.
    report.Text(kPlaneConstant);
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("k");
    c.PrintIndex("E");
    c.PrintFormulaText(" = ");
    MirrorNormal(c);
    c.PrintDot();
    Letter(c, "p");
    c.PrintFormulaText("  =  ");
    Vec(c, mirror.D);
    c.PrintDot();
    c.PrintVector(s[0]);
    c.PrintFormulaText("  =  ");
    c.PrintNumber(mirror.K);
    // The plane in normal form with its point, and written out in coordinates.
    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    c.PrintFormulaText("E:  ");
    c.PrintEquation_PLANE_PointVector(s[0], Narrow(mirror.D));
    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    c.PrintFormulaText("E:  ");
    c.PrintEquation_PLANE_Coordinates(mirror.D.x, mirror.D.y, mirror.D.z, mirror.K);
}

// The name of the image in its equation, by its kind (points, cones and circles name their slots instead).
std::string_view ImageLabel(std::string_view category) {
    // The kind is the part before the first ':'. Without a ':' find yields npos, and substr keeps
    // the whole string. "PLANE:…" gives "E'"; an unlisted kind gives an empty label, and
    // ReportMapping prints no prefix.
    const std::string_view shortCategory = category.substr(0, category.find(':'));
    constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
        {"LINE", "G'"},     {"SEGMENT", "S'"},    {"PLANE", "E'"},   {"SPHERE", "K'"},
        {"TRIANGLE", "D'"}, {"QUADRANGLE", "V'"}, {"CYLINDER", "Z'"}};
    for (const auto& [kind, label] : kLabels)
        if (kind == shortCategory) return label;
    return {};
}

// These are the mirror entry's first four input slots, in the form MirrorFromSlots reads them.
std::array<tVector3f, 4> FourSlots(const tReportContext& report, int entry) {
    return {report.Input(entry, 1), report.Input(entry, 2), report.Input(entry, 3), report.Input(entry, 4)};
}

void ReportMapping(tReportContext& report, tMappingFamily family) {
    // The object gets exactly the engine's values; everything printed as result is read back from it.
    report.WriteBack();
    // With no catalogue entry for the description, or below with no figure or layout for the
    // object, the report prints nothing after the write-back.
    const tConstructionCatalogEntry* entry = FindConstructionEntry(report.Description());
    if (entry == nullptr) return;
    // MappingEntries returns 1-based entry numbers for the object and the mirror or vector. It
    // decides by the construction kind and the short category of input 2.
    const tMappingEntries entries = MappingEntries(family, entry->Kind, report.InputShortCategory(2));
    const std::string_view category = entry->Inputs[static_cast<size_t>(entries.Object - 1)].Category;
    const tFigure* figure = FindFigure(category);
    const tMovableLayout* layout = FindMovableLayout(category);
    if (figure == nullptr || layout == nullptr) return;

    tCanvasReportProcedures& c = report.Canvas;
    // All five slots are read even when the kind uses fewer. Unused ones are printed or not as
    // PrintFigureNumbers decides for the kind.
    tFigureSlots slots{};
    for (int slot = 1; slot <= kFigureSlots; ++slot)
        slots[static_cast<size_t>(slot - 1)] = report.Input(entries.Object, slot);
    tFigureSlots images{};
    for (int slot = 1; slot <= kFigureSlots; ++slot) images[static_cast<size_t>(slot - 1)] = report.Own(slot);
    const int k = figure->Kind;

    // Only the fields of the chosen family are set in the switch; Texts is assigned in every case
    // before its first use.
    tMapping m{family, {}, {}, {}};
    bool degenerate = false;
    switch (family) {
    case tMappingFamily::Translation:
        m.Texts = kTranslationTexts;
        m.T = Widen(report.Input(entries.Mapping, 1));
        report.Text(m.Texts.Opening + k);
        GivenFigure(report, "", *figure, slots);
        report.Text(kTranslationVector);
        report.Line(tLineKind::EQN);
        c.PrintEquation_VECTOR("t", "", Narrow(m.T));
        break;
    case tMappingFamily::AtPoint:
        m.Texts = kAtPointTexts;
        m.Mirror = MirrorFromSlots(tMirror::tType::AtPoint, report.InputCategory(entries.Mapping),
                                   FourSlots(report, entries.Mapping));
        report.Text(m.Texts.Opening + k);
        GivenFigure(report, "", *figure, slots);
        // For kind 0 the centre sentence is left out; the equation of c⃗ is printed for every
        // kind.
        if (k != 0) report.Text(kCentre);
        report.Line(tLineKind::EQN);
        c.PrintEquation_VECTOR("c", "", Narrow(m.Mirror.A));
        break;
    case tMappingFamily::AboutLine: {
        m.Texts = kAboutLineTexts;
        m.Mirror = MirrorFromSlots(tMirror::tType::AboutLine, report.InputCategory(entries.Mapping),
                                   FourSlots(report, entries.Mapping));
        report.Text(kMirrorLineOpening);
        // The axis is printed only when its form was recognised; the sentences around it are
        // printed either way.
        const tReportLineForm axis = report.LineForm(entries.Mapping);
        if (axis.Recognised) report.GivenLine("G", axis, "G", "sigma");
        report.Text(m.Texts.Opening + k);
        GivenFigure(report, "", *figure, slots);
        // A zero direction leaves the axis undetermined and every image NaN; an axis with NaN components
        // takes the ordinary derivation, which prints its values as they are.
        degenerate = Dot(m.Mirror.D, m.Mirror.D) == 0;
        if (degenerate) report.Text(kMirrorLineWithoutDirection);
        break;
    }
    case tMappingFamily::AboutPlane:
        m.Texts = kAboutPlaneTexts;
        m.Mirror = MirrorFromSlots(tMirror::tType::AboutPlane, report.InputCategory(entries.Mapping),
                                   FourSlots(report, entries.Mapping));
        MirrorPlane(report, entries.Mapping, m.Mirror);
        report.Text(m.Texts.Opening + k);
        GivenFigure(report, "", *figure, slots);
        // The plane is printed by MirrorPlane before the object, and it is printed even when its
        // normal is zero. The degeneracy sentence comes after the given object.
        degenerate = Dot(m.Mirror.D, m.Mirror.D) == 0;
        if (degenerate) report.Text(kMirrorPlaneWithoutNormal);
        break;
    }

    // A degenerate mirror skips the whole derivation, but the closing sentence and the stored
    // image are still printed.
    if (!degenerate) {
        // Coordinate-form planes are recognised by the role of their first slot. They need the
        // foot-and-normal route, because their slots are coefficients rather than points.
        if (layout->Role(1) == tSlotRole::Coefficient)
            CoordinatePlaneImage(report, m, slots);
        else
            SlotImages(report, m, *figure, *layout, slots);
    }
    // The image is printed from the engine's own slots with primed slot names. It is prefixed by a
    // kind label such as "E':" where ImageLabel has one.
    report.Text(m.Texts.Closing + k);
    report.Line(tLineKind::EQN);
    const std::string_view label = ImageLabel(category);
    if (!label.empty()) c.PrintFormulaText(std::string(label) + ":  ");
    PrintFigureNumbers(c, *figure, images, true);
}

} // namespace

// Each entry point only fixes the family; ReportMapping does all the work.
void Report_Translation(tReportContext& report) {
    ReportMapping(report, tMappingFamily::Translation);
}

void Report_ReflectionAtPoint(tReportContext& report) {
    ReportMapping(report, tMappingFamily::AtPoint);
}

void Report_ReflectionAboutLine(tReportContext& report) {
    ReportMapping(report, tMappingFamily::AboutLine);
}

void Report_ReflectionAboutPlane(tReportContext& report) {
    ReportMapping(report, tMappingFamily::AboutPlane);
}
