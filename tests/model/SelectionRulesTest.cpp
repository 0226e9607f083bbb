// Which construction commands each combination of selected kinds offers, in any selection order.
#include "TavikSelectionProcedures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

namespace {

using enum tAvailableConstructionButtons;
using tKinds = std::vector<std::string>;

// One expected rule is a multiset of kinds together with the exact set of buttons that selecting
// those kinds must offer.
struct tRuleCase {
    // The first test asserts this spelling, so a row written in another order fails before any
    // permutation is tried.
    tKinds kinds; // in canonical order
    tAllowedConstructionButtons allowed;
};

// Every selection of the rule tables, one per row (rows naming several selections are spelled out).
const std::vector<tRuleCase>& ExpectedRules() {
    // Built once by an immediately called lambda, so the hand-written rows and the rows generated
    // below live in one static vector that every test shares.
    static const std::vector<tRuleCase> rules = [] {
        std::vector<tRuleCase> r = {
            {{"POINT"}, {ConstructionText}},
            {{"VECTOR"}, {ConstructionText, ConstructionNormVector, ConstructionApex, CalculationDistance}},
            {{"LINE"}, {ConstructionPoint, ConstructionText}},
            {{"SEGMENT"}, {ConstructionPoint, ConstructionText, ConstructionCenter, CalculationDistance}},
            {{"PLANE"}, {ConstructionPoint, ConstructionText}},
            {{"SPHERE"}, {ConstructionPoint, ConstructionText, ConstructionCenter}},
            {{"CYLINDER"}, {ConstructionPoint, ConstructionText}},
            {{"CONE"}, {ConstructionText}},
            {{"DOUBLECONE"}, {ConstructionPoint, ConstructionText}},
            {{"TRIANGLE"}, {ConstructionText, ConstructionCenter}},
            {{"QUADRANGLE"}, {ConstructionText, ConstructionCenter}},
            {{"CIRCLE"}, {ConstructionPoint, ConstructionText, ConstructionCenter}},
            {{"CUBOID"}, {ConstructionText, ConstructionCenter}},
            {{"POINT", "POINT"},
             {ConstructionVector, ConstructionLine, ConstructionSegment, ConstructionSphere,
              ConstructionReflectionAtPoint, CalculationDistance}},
            {{"POINT", "VECTOR"},
             {ConstructionLine, ConstructionSegment, ConstructionPlane, ConstructionSphere,
              ConstructionParallel, ConstructionReflectionAtPoint, ConstructionTranslation}},
            {{"POINT", "LINE"},
             {ConstructionPlane, ConstructionParallel, ConstructionPerpendicularLine,
              ConstructionPerpendicularPlane, ConstructionReflectionAtPoint, ConstructionReflectionAboutLine,
              CalculationDistance}},
            {{"POINT", "SEGMENT"},
             {ConstructionTriangle, ConstructionPerpendicularLine, ConstructionPerpendicularPlane,
              ConstructionReflectionAtPoint, CalculationDistance}},
            {{"POINT", "PLANE"},
             {ConstructionParallel, ConstructionPerpendicularLine, ConstructionReflectionAtPoint,
              ConstructionReflectionAboutPlane, CalculationDistance}},
            {{"POINT", "SPHERE"}, {ConstructionReflectionAtPoint, CalculationDistance}},
            {{"POINT", "CYLINDER"}, {ConstructionReflectionAtPoint, CalculationDistance}},
            {{"POINT", "TRIANGLE"}, {ConstructionQuadrangle, ConstructionReflectionAtPoint}},
            {{"VECTOR", "VECTOR"},
             {ConstructionVectorAddition, ConstructionCrossProduct, ConstructionTranslation, CalculationAngle,
              CalculationDotProduct}},
            {{"VECTOR", "LINE"},
             {ConstructionPlane, ConstructionReflectionAboutLine, ConstructionTranslation, CalculationAngle}},
            {{"VECTOR", "PLANE"},
             {ConstructionReflectionAboutPlane, ConstructionTranslation, CalculationAngle}},
            {{"LINE", "PLANE"},
             {ConstructionReflectionAboutLine, ConstructionReflectionAboutPlane, ConstructionIntersection,
              CalculationDistance, CalculationAngle}},
            {{"LINE", "SPHERE"},
             {ConstructionReflectionAboutLine, ConstructionIntersection, CalculationDistance}},
            {{"SEGMENT", "SEGMENT"},
             {ConstructionQuadrangle, ConstructionIntersection, CalculationDistance, CalculationAngle}},
            {{"SEGMENT", "PLANE"},
             {ConstructionReflectionAboutPlane, ConstructionIntersection, CalculationDistance,
              CalculationAngle}},
            {{"SEGMENT", "SPHERE"}, {ConstructionIntersection, CalculationDistance}},
            {{"SEGMENT", "CYLINDER"}, {ConstructionIntersection, CalculationDistance, CalculationAngle}},
            {{"SEGMENT", "CONE"}, {}},
            {{"SEGMENT", "DOUBLECONE"}, {}},
            {{"PLANE", "PLANE"},
             {ConstructionReflectionAboutPlane, ConstructionIntersection, CalculationDistance,
              CalculationAngle}},
            {{"PLANE", "SPHERE"},
             {ConstructionReflectionAboutPlane, ConstructionIntersection, CalculationDistance}},
            {{"PLANE", "CYLINDER"},
             {ConstructionReflectionAboutPlane, CalculationDistance, CalculationAngle}},
            {{"SPHERE", "SPHERE"}, {ConstructionIntersection, CalculationDistance}},
            {{"SPHERE", "CYLINDER"}, {CalculationDistance}},
            {{"CYLINDER", "CYLINDER"}, {CalculationDistance, CalculationAngle}},
            {{"POINT", "POINT", "POINT"}, {ConstructionPlane, ConstructionTriangle}},
            {{"POINT", "POINT", "SEGMENT"}, {ConstructionQuadrangle}},
            {{"POINT", "VECTOR", "VECTOR"}, {ConstructionPlane, ConstructionTriangle}},
            {{"POINT", "VECTOR", "VARIABLE"}, {ConstructionCylinder, ConstructionCircle}},
            {{"POINT", "VECTOR", "DISTANCE"}, {ConstructionCylinder, ConstructionCircle}},
            {{"POINT", "POINT", "POINT", "POINT"}, {ConstructionSphere, ConstructionQuadrangle}},
            {{"POINT", "VECTOR", "VECTOR", "VECTOR"}, {ConstructionQuadrangle}},
        };
        // Appends one two-kind row per second kind, all with the same allowed set. The first kind
        // must come before each second kind in canonical order, or the first test reports the row
        // as out of order.
        const auto pairs = [&r](const char* first, std::initializer_list<const char*> seconds,
                                tAllowedConstructionButtons allowed) {
            for (const char* second : seconds) r.push_back({{first, second}, allowed});
        };
        // A point with a cone, double cone, quadrangle, circle or cuboid offers only reflection at
        // the point.
        pairs("POINT", {"CONE", "DOUBLECONE", "QUADRANGLE", "CIRCLE", "CUBOID"},
              {ConstructionReflectionAtPoint});
        pairs("POINT", {"VARIABLE", "DISTANCE"}, {ConstructionSphere});
        // A vector with a segment or cylinder offers translation and the angle calculation. The
        // next call covers the solids, where the vector offers translation alone.
        pairs("VECTOR", {"SEGMENT", "CYLINDER"}, {ConstructionTranslation, CalculationAngle});
        pairs("VECTOR", {"SPHERE", "CONE", "DOUBLECONE", "TRIANGLE", "QUADRANGLE", "CIRCLE", "CUBOID"},
              {ConstructionTranslation});
        pairs("VECTOR", {"VARIABLE", "DISTANCE"}, {ConstructionScaleVector});
        // Line with line, segment or cylinder shares one set of four. The following calls give the
        // remaining solids and flat shapes only the reflection about the line or plane.
        pairs("LINE", {"LINE", "SEGMENT", "CYLINDER"},
              {ConstructionReflectionAboutLine, ConstructionIntersection, CalculationDistance,
               CalculationAngle});
        pairs("LINE", {"CONE", "DOUBLECONE", "TRIANGLE", "QUADRANGLE", "CIRCLE", "CUBOID"},
              {ConstructionReflectionAboutLine});
        pairs("PLANE", {"CONE", "DOUBLECONE", "TRIANGLE", "QUADRANGLE", "CIRCLE", "CUBOID"},
              {ConstructionReflectionAboutPlane});
        // Adds the five four-kind rows made only of VARIABLE and DISTANCE. For example, variables
        // = 2 gives VARIABLE, VARIABLE, DISTANCE, DISTANCE. fill_n writes VARIABLE over the
        // leading positions, which keeps VARIABLE ahead of DISTANCE as canonical order requires.
        for (int variables = 0; variables <= 4; ++variables) {
            tKinds kinds(4, "DISTANCE");
            std::fill_n(kinds.begin(), variables, "VARIABLE");
            r.push_back({kinds, {ConstructionPlane}});
        }
        return r;
    }();
    return rules;
}

// Every short category in canonical order, and the angle, which no rule accepts.
const tKinds kAllKinds = {"POINT",      "VECTOR",     "LINE",     "SEGMENT",  "PLANE",    "CIRCLE",
                          "TRIANGLE",   "QUADRANGLE", "SPHERE",   "CUBOID",   "CYLINDER", "CONE",
                          "DOUBLECONE", "TEXT",       "VARIABLE", "DISTANCE", "ANGLE"};

// Quoted, space-separated kinds for failure messages. For example, POINT, LINE becomes "POINT"
// "LINE" with a trailing space, which is why callers append "gives" and "instead of" directly.
std::string Describe(const tKinds& kinds) {
    std::ostringstream s;
    for (const std::string& k : kinds) s << '"' << k << "\" ";
    return s.str();
}

// Lists button names by testing every ordinal below kAvailableConstructionButtonCount. Names
// therefore appear in ordinal order, whatever order the set was built in.
std::string Describe(tAllowedConstructionButtons set) {
    std::ostringstream s;
    for (int b = 0; b < kAvailableConstructionButtonCount; ++b)
        if (set.Contains(static_cast<tAvailableConstructionButtons>(b)))
            s << ConstructionButtonName(static_cast<tAvailableConstructionButtons>(b)) << ' ';
    return s.str();
}

// For every row, first check that the row is spelled canonically, then feed every ordering of its
// kinds to the offer function. Selection order must never change what is offered.
TEST(SelectionRules, EveryRowInEverySelectionOrder) {
    for (const tRuleCase& rule : ExpectedRules()) {
        // ASSERT stops the whole test here, because permuting a wrongly spelled row would only
        // repeat the same failure.
        ASSERT_EQ(CanonicalSelectionOrder(rule.kinds), rule.kinds)
            << "test row out of order: " << Describe(rule.kinds);
        tKinds order = rule.kinds;
        // next_permutation only visits every ordering when it starts from the lexicographically
        // smallest arrangement, hence the sort. Repeated kinds give each distinct order once. For
        // example, POINT, POINT, SEGMENT yields three orders, not six.
        std::sort(order.begin(), order.end());
        do {
            const auto allowed = AllowedConstructionButtonsFor(order);
            EXPECT_EQ(allowed, rule.allowed) << Describe(order) << "gives " << Describe(allowed)
                                             << "instead of " << Describe(rule.allowed);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// All multisets of one to four kinds: exactly the listed ones offer anything.
void ForEachMultiset(std::size_t size, std::size_t from, tKinds& current, const auto& visit) {
    // Base case: a full multiset is handed to the visitor and the recursion unwinds, with pop_back
    // restoring current for the next candidate.
    if (current.size() == size) {
        visit(current);
        return;
    }
    for (std::size_t i = from; i < kAllKinds.size(); ++i) {
        current.push_back(kAllKinds[i]);
        ForEachMultiset(size, i, current, visit);
        current.pop_back();
    }
}

// Every multiset of one to four kinds that has a row must offer exactly that row. Every other
// multiset must offer nothing.
TEST(SelectionRules, CombinationsWithoutARowOfferNothing) {
    std::map<tKinds, tAllowedConstructionButtons> expected;
    // Keyed by the row's spelling. A duplicate row would silently overwrite the earlier one
    // instead of failing.
    for (const tRuleCase& rule : ExpectedRules()) expected[rule.kinds] = rule.allowed;
    int combinations = 0;
    for (std::size_t size = 1; size <= 4; ++size) {
        tKinds current;
        ForEachMultiset(size, 0, current, [&](const tKinds& kinds) {
            ++combinations;
            const auto it = expected.find(kinds);
            // A multiset with no row is expected to offer the empty set.
            const auto want = it == expected.end() ? tAllowedConstructionButtons{} : it->second;
            EXPECT_EQ(AllowedConstructionButtonsFor(kinds), want) << Describe(kinds);
        });
    }
    // With 17 kinds, multisets of size k number C(16 + k, k): 17, 153, 969 and 4845 for k = 1 to
    // 4. Checking the total catches a recursion that skips or repeats multisets.
    EXPECT_EQ(combinations, 17 + 153 + 969 + 4845); // multisets of 17 kinds: C(16 + k, k)
}

// The rules cover one to four kinds only. An empty selection and any five objects offer nothing,
// even five VARIABLEs, one more than the four-kind VARIABLE and DISTANCE rows.
TEST(SelectionRules, NoObjectsAndMoreThanFourOfferNothing) {
    EXPECT_TRUE(AllowedConstructionButtonsFor({}).IsEmpty());
    EXPECT_TRUE(AllowedConstructionButtonsFor({"POINT", "POINT", "POINT", "POINT", "POINT"}).IsEmpty());
    EXPECT_TRUE(AllowedConstructionButtonsFor({"VARIABLE", "VARIABLE", "VARIABLE", "VARIABLE", "VARIABLE"})
                    .IsEmpty());
}

// An ANGLE anywhere empties the offer, even when the other kinds would match a row alone. POINT by
// itself offers text, and two POINTs offer several constructions.
TEST(SelectionRules, AnAngleSpoilsEverySelection) {
    EXPECT_TRUE(AllowedConstructionButtonsFor({"ANGLE"}).IsEmpty());
    EXPECT_TRUE(AllowedConstructionButtonsFor({"ANGLE", "POINT"}).IsEmpty())
        << "padding must not match POINT";
    EXPECT_TRUE(AllowedConstructionButtonsFor({"POINT", "ANGLE", "POINT"}).IsEmpty());
    // An empty string in the selection spoils it the same way, like the padding that canonical
    // order puts in place of unranked kinds.
    EXPECT_TRUE(AllowedConstructionButtonsFor({"", "POINT"}).IsEmpty());
    EXPECT_TRUE(AllowedConstructionButtonsFor({"point"}).IsEmpty()) << "short categories compare exactly";
}

// Canonical order sorts by kind rank and keeps duplicates. Kinds without a rank become empty
// strings after the ranked ones, so the length is preserved: ANGLE, TEXT, ANGLE gives TEXT
// followed by two empty strings.
TEST(SelectionRules, CanonicalOrderKeepsEveryOccurrenceAndPadsDroppedKinds) {
    EXPECT_EQ(CanonicalSelectionOrder({"DISTANCE", "LINE", "VARIABLE", "POINT", "LINE"}),
              (tKinds{"POINT", "LINE", "LINE", "VARIABLE", "DISTANCE"}));
    EXPECT_EQ(CanonicalSelectionOrder({"SPHERE", "CIRCLE", "CUBOID", "TRIANGLE"}),
              (tKinds{"CIRCLE", "TRIANGLE", "SPHERE", "CUBOID"}));
    EXPECT_EQ(CanonicalSelectionOrder({"ANGLE", "TEXT", "ANGLE"}), (tKinds{"TEXT", "", ""}));
    EXPECT_EQ(CanonicalSelectionOrder({}), tKinds{});
}

// Bit n of the mask stands for ordinal n: ConstructionPoint is bit 0, ConstructionText and
// ConstructionCenter are bits 10 and 11, and CalculationDotProduct is bit 27.
TEST(AllowedConstructionButtons, IsAMaskWithBitNForOrdinalN) {
    EXPECT_EQ(tAllowedConstructionButtons({ConstructionPoint}).Mask(), 1u);
    EXPECT_EQ(tAllowedConstructionButtons({CalculationDotProduct}).Mask(), 1u << 27);
    EXPECT_EQ(tAllowedConstructionButtons({ConstructionText, ConstructionCenter}).Mask(),
              (1u << 10) | (1u << 11));
    // Listing the same button twice sets one bit, so Count is 1.
    tAllowedConstructionButtons set{ConstructionPlane, ConstructionPlane};
    EXPECT_EQ(set.Count(), 1);
    set.Include(CalculationAngle);
    set.Exclude(ConstructionPlane);
    // After CalculationAngle is included and ConstructionPlane removed, only bit 26 remains. This
    // pins CalculationAngle to ordinal 26.
    EXPECT_EQ(set, tAllowedConstructionButtons::FromMask(1u << 26));
    EXPECT_STREQ(ConstructionButtonName(ConstructionReflectionAboutPlane),
                 "ConstructionReflectionAboutPlane");
    // Ordinal 28 lies past the last button, and its name comes back empty.
    EXPECT_STREQ(ConstructionButtonName(static_cast<tAvailableConstructionButtons>(28)), "");
}

} // namespace
