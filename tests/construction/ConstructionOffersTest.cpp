// Which construction commands a selection offers, derived from the catalog: the commands of the selection
// table by kinds, every offered command creating its object, every row's inputs offering its command, and
// the selection order not mattering.
#include "ConstructionFixture.h"
#include "TavikConstructionOffers.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

namespace {

using enum tAvailableConstructionButtons;
using tKinds = std::vector<std::string>;
using tButtons = tAllowedConstructionButtons;

// The commands each combination of kinds offers (kinds in canonical order), one selection per row.
const std::map<tKinds, tButtons>& SelectionTable() {
    // An immediately invoked lambda builds the table once: the literal rows first, then rows
    // generated by the pairs helper and the loop over four numbers. Each key lists its kinds in
    // kCanonicalOrder, so a point with a line is stored under {"POINT", "LINE"}.
    static const std::map<tKinds, tButtons> table = [] {
        std::map<tKinds, tButtons> t = {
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
        // Assigns the same command set to {first, second} for each second kind. Because assignment
        // through operator[] overwrites, a key given twice keeps the set written last.
        const auto pairs = [&t](const char* first, std::initializer_list<const char*> seconds,
                                tButtons allowed) {
            for (const char* second : seconds) t[{first, second}] = allowed;
        };
        // A point together with any of these objects offers only the reflection at that point.
        pairs("POINT", {"CONE", "DOUBLECONE", "QUADRANGLE", "CIRCLE", "CUBOID"},
              {ConstructionReflectionAtPoint});
        // A point together with a variable or a distance offers a sphere; the number serves as the
        // radius.
        pairs("POINT", {"VARIABLE", "DISTANCE"}, {ConstructionSphere});
        pairs("VECTOR", {"SEGMENT", "CYLINDER"}, {ConstructionTranslation, CalculationAngle});
        pairs("VECTOR", {"SPHERE", "CONE", "DOUBLECONE", "TRIANGLE", "QUADRANGLE", "CIRCLE", "CUBOID"},
              {ConstructionTranslation});
        // A vector together with a number offers only scaling. The test
        // VectorAndVariableOfferOnlyScalingUntilAThirdObjectJoins checks this row.
        pairs("VECTOR", {"VARIABLE", "DISTANCE"}, {ConstructionScaleVector});
        pairs("LINE", {"LINE", "SEGMENT", "CYLINDER"},
              {ConstructionReflectionAboutLine, ConstructionIntersection, CalculationDistance,
               CalculationAngle});
        pairs("LINE", {"CONE", "DOUBLECONE", "TRIANGLE", "QUADRANGLE", "CIRCLE", "CUBOID"},
              {ConstructionReflectionAboutLine});
        pairs("PLANE", {"CONE", "DOUBLECONE", "TRIANGLE", "QUADRANGLE", "CIRCLE", "CUBOID"},
              {ConstructionReflectionAboutPlane});
        // Generates all five four-number rows, from no variables up to four. fill_n puts the
        // variables first, matching their place before DISTANCE in canonical order: with 1
        // variable the key is {VARIABLE, DISTANCE, DISTANCE, DISTANCE}.
        for (int variables = 0; variables <= 4; ++variables) {
            tKinds kinds(4, "DISTANCE");
            std::fill_n(kinds.begin(), variables, "VARIABLE");
            t[kinds] = {ConstructionPlane};
        }
        return t;
    }();
    return table;
}

// Every category an object can have, in catalog order (the angle included, which nothing takes).
std::vector<std::string> AllCategories() {
    std::vector<std::string> all;
    // AllCategoryInfos fixes the order in which the category combinations are enumerated.
    for (const tCategoryInfo& info : AllCategoryInfos()) all.emplace_back(info.Category);
    return all;
}

// The sort order for table keys. ANGLE is absent from this list, so no selection that contains an
// angle can match a row.
const std::vector<std::string> kCanonicalOrder{
    "POINT",  "VECTOR", "LINE",     "SEGMENT", "PLANE",      "CIRCLE", "TRIANGLE", "QUADRANGLE",
    "SPHERE", "CUBOID", "CYLINDER", "CONE",    "DOUBLECONE", "TEXT",   "VARIABLE", "DISTANCE"};

std::string ShortOf(const std::string& category) {
    return category.substr(0, category.find(':'));
}

// The short categories in canonical order; an angle (or any other kind) makes the key match no row.
tKinds KindsOf(const std::vector<std::string>& categories) {
    // The outer loop runs over the canonical order, so the kinds come out sorted, and a category
    // that is selected twice is pushed twice. {"LINE:POINT_POINT", "POINT"} gives {"POINT",
    // "LINE"}.
    tKinds kinds;
    for (const std::string& kind : kCanonicalOrder)
        for (const std::string& c : categories)
            if (ShortOf(c) == kind) kinds.push_back(kind);
    // A category with no kind in the order list, such as an angle, is dropped by the loops. The
    // added marker keeps the key from shrinking onto a real row: {"VECTOR", "ANGLE"} becomes
    // {"VECTOR", "(unsorted)"} instead of {"VECTOR"}.
    if (kinds.size() != categories.size()) kinds.emplace_back("(unsorted)");
    return kinds;
}

std::string Describe(const std::vector<std::string>& categories) {
    std::ostringstream s;
    // Quotes each category and follows it with a space, for failure messages.
    for (const std::string& c : categories) s << '"' << c << "\" ";
    return s.str();
}

std::string Describe(tButtons set) {
    std::ostringstream s;
    // Visits each button value from 0 to the count minus one and names those the set contains.
    for (int b = 0; b < kAvailableConstructionButtonCount; ++b)
        if (set.Contains(static_cast<tAvailableConstructionButtons>(b)))
            s << ConstructionButtonName(static_cast<tAvailableConstructionButtons>(b)) << ' ';
    return s.str();
}

// The commands the table gives the kinds, less what the full categories cannot make: a cuboid given by two
// corners has no reflection about a plane, so that selection does not offer a command that could only
// answer "can't create object".
tButtons Expected(const std::vector<std::string>& categories) {
    const auto it = SelectionTable().find(KindsOf(categories));
    // Kinds with no row in the table are expected to offer no command at all.
    tButtons expected = it == SelectionTable().end() ? tButtons{} : it->second;
    // Only the point-point cuboid changes the set: its table row comes from the short kind CUBOID,
    // but that form has no reflection about a plane in the catalog.
    if (std::find(categories.begin(), categories.end(), "CUBOID:POINT_POINT") != categories.end())
        expected.Exclude(ConstructionReflectionAboutPlane);
    return expected;
}

class ConstructionOffers : public ConstructionFixture {
  protected:
    // One object of every category, with small whole-number slots.
    void MakeOneOfEach() {
        // Makes one object per category, with slots 1 to 5 set to (slot, 2 - slot, slot % 3 + 1);
        // slot 2, for example, gets (2, 0, 3). Of maps the full category to the object's name.
        for (const std::string& category : AllCategories()) {
            const std::string name = Make(ShortOf(category), category);
            for (int slot = 1; slot <= 5; ++slot)
                Objects.SetVector(name, slot, {Single(slot), Single(2 - slot), Single(slot % 3 + 1)}, false);
            Of[category] = name;
        }
        // Some objects of the same category are needed twice or more: copies of each.
        for (const std::string& category : AllCategories())
            for (int copy = 1; copy <= 3; ++copy) {
                // Makes three more objects per category, so a multiset of up to four can use the
                // same category four times. Their slots are (slot + copy, copy - slot, slot), so
                // copy 1 has (2, 0, 1) in slot 1.
                const std::string name = Make(ShortOf(category), category);
                for (int slot = 1; slot <= 5; ++slot)
                    Objects.SetVector(name, slot, {Single(slot + copy), Single(copy - slot), Single(slot)},
                                      false);
                Copies[category].push_back(name);
            }
    }
    // Distinct objects for a multiset of categories.
    std::vector<std::string> ObjectsFor(const std::vector<std::string>& categories) {
        // The first occurrence of a category takes the object in Of, and the n-th repeat takes
        // Copies[n - 1]. {"POINT", "POINT"} gives Of["POINT"] and then Copies["POINT"][0]. at()
        // throws for a category that was never made or is used a fifth time.
        std::map<std::string, int> used;
        std::vector<std::string> names;
        for (const std::string& c : categories) {
            const int n = used[c]++;
            names.push_back(n == 0 ? Of.at(c) : Copies.at(c)[static_cast<std::size_t>(n - 1)]);
        }
        return names;
    }
    tButtons Offered(const std::vector<std::string>& names) {
        // Replaces the whole selection and then reads the offers for it.
        Select(names);
        return Selection.GetAllowedConstructionButtons();
    }

    std::map<std::string, std::string> Of;
    std::map<std::string, std::vector<std::string>> Copies;
};

// Recursing with from = i instead of i + 1 allows an item to repeat, while never going back to an
// earlier item. Each multiset is therefore visited exactly once, in nondecreasing item order:
// items {A, B} with size 2 give AA, AB and BB.
void ForEachMultiset(const std::vector<std::string>& items, std::size_t size, std::size_t from,
                     std::vector<std::string>& current, const auto& visit) {
    if (current.size() == size) {
        visit(current);
        return;
    }
    for (std::size_t i = from; i < items.size(); ++i) {
        current.push_back(items[i]);
        ForEachMultiset(items, size, i, current, visit);
        current.pop_back();
    }
}

} // namespace

// Every selection of one to four objects of any categories offers what the selection table gives its
// kinds, and every command it offers creates an object of that command from the catalog.
TEST_F(ConstructionOffers, EverySelectionOfUpToFourObjects) {
    MakeOneOfEach();
    const std::vector<std::string> categories = AllCategories();
    int selections = 0, created = 0;
    for (std::size_t size = 1; size <= 4; ++size) {
        std::vector<std::string> current;
        ForEachMultiset(categories, size, 0, current, [&](const std::vector<std::string>& multiset) {
            ++selections;
            const std::vector<std::string> names = ObjectsFor(multiset);
            const tButtons offered = Offered(names);
            // An ASSERT inside the lambda returns from the lambda alone, so this multiset's checks
            // end but the enumeration goes on.
            ASSERT_EQ(offered, Expected(multiset)) << Describe(multiset) << "offers " << Describe(offered)
                                                   << "instead of " << Describe(Expected(multiset));
            for (int b = 0; b < kAvailableConstructionButtonCount; ++b) {
                const auto button = static_cast<tAvailableConstructionButtons>(b);
                if (!offered.Contains(button)) continue;
                const tConstructionType type = ConstructionTypeOf(button);
                // Re-selects before each command so that every offered command starts from the
                // multiset's own objects.
                Select(names);
                const int before = Objects.GetObjectsCount();
                Engine.CreateConstruction(type);
                ASSERT_TRUE(ErrorBoxes.empty()) << Describe(multiset) << ConstructionButtonName(button);
                ASSERT_GT(Objects.GetObjectsCount(), before)
                    << Describe(multiset) << ConstructionButtonName(button);
                // The newest object, at the last index, is read as the one the command made.
                const tObjectData made = Objects.GetObjectData(Objects.GetObjectsCount() - 1);
                const tConstructionCatalogEntry* entry = FindConstructionEntry(made.ConstructionDescription);
                ASSERT_NE(entry, nullptr) << made.ConstructionDescription;
                EXPECT_EQ(entry->Type, type) << Describe(multiset) << ConstructionButtonName(button);
                // Deletes every object added since before, from the highest index down, so the
                // indices still to be visited stay valid. The store is left as MakeOneOfEach built
                // it, ready for the next command.
                for (int i = Objects.GetObjectsCount() - 1; i >= before; --i)
                    Objects.DeleteObject(Objects.GetObjectData(i).Name);
                ++created;
            }
        });
    }
    // There are C(n - 1 + k, k) multisets of size k from n categories. The expected total sums
    // this for k = 1 to 4: with n = 3 it would be 3 + 6 + 10 + 15 = 34.
    const int n = static_cast<int>(categories.size()); // multisets of n categories: C(n - 1 + k, k)
    EXPECT_EQ(selections,
              n + n * (n + 1) / 2 + n * (n + 1) * (n + 2) / 6 + n * (n + 1) * (n + 2) * (n + 3) / 24);
    EXPECT_GE(created, 500) << "the offered commands of all selections";
}

// The inputs of every row, selected in any order, offer its command, unless the row is one that no
// selection offers (the intersections with cones, the point on a cone, the translations of texts).
TEST_F(ConstructionOffers, EveryRowsInputsOfferItsCommand) {
    MakeOneOfEach();
    // A short-category input is filled with one concrete form of that category. at() throws if a
    // row uses a short category that is not listed here.
    const std::map<std::string, std::string> formOfShortCategory{
        {"LINE", "LINE:POINT_POINT"},
        {"SEGMENT", "SEGMENT:POINT_VECTOR"},
        {"PLANE", "PLANE:COORDINATES"},
        {"SPHERE", "SPHERE:POINT_VECTOR"},
        {"CYLINDER", "CYLINDER:POINT_VECTOR_RADIUS"},
        {"CONE", "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS"}};
    int rows = 0;
    for (const tConstructionCatalogEntry& entry : AllConstructionEntries()) {
        std::vector<std::string> categories;
        for (int k = 0; k < entry.InputCount(); ++k) {
            const tConstructionInput& input = entry.Inputs[static_cast<std::size_t>(k)];
            // Number inputs alternate by position: even indices take a variable and odd ones a
            // distance. A figure input is taken by the point-point cuboid, and an exact category
            // input by that category.
            if (input.Match == tInputMatch::ShortCategory)
                categories.push_back(formOfShortCategory.at(std::string(input.Category)));
            else if (input.Match == tInputMatch::Number)
                categories.emplace_back(k % 2 == 0 ? "VARIABLE" : "DISTANCE");
            else if (input.Match == tInputMatch::Figure)
                categories.emplace_back("CUBOID:POINT_POINT");
            else
                categories.emplace_back(input.Category);
        }
        std::vector<std::string> names = ObjectsFor(categories);
        // next_permutation visits every ordering only when it starts from the sorted sequence,
        // which is why the names are sorted first.
        std::sort(names.begin(), names.end());
        do {
            const tButtons offered = Offered(names);
            // Each row's Offered flag decides whether its command must appear in the offers, for
            // every order of its inputs.
            EXPECT_EQ(offered.Contains(ConstructionButtonOf(entry.Type)), entry.Offered)
                << entry.Description << " offers " << Describe(offered);
        } while (std::next_permutation(names.begin(), names.end()));
        ++rows;
    }
    // All 244 catalog rows are visited.
    EXPECT_EQ(rows, 244);
}

TEST_F(ConstructionOffers, NothingForNoObjectsMoreThanFourOrAnAngle) {
    MakeOneOfEach();
    EXPECT_TRUE(Offered({}).IsEmpty());
    // Four points still get an offer, so the empty set for five below comes from the count of
    // objects and not from the kinds.
    EXPECT_TRUE(Offered(ObjectsFor({"POINT", "POINT", "POINT", "POINT"})).Contains(ConstructionSphere));
    std::vector<std::string> five = ObjectsFor({"POINT", "POINT", "POINT", "POINT"});
    five.push_back(Make("P", "POINT"));
    EXPECT_TRUE(Offered(five).IsEmpty());
    // Five numbers offer nothing either, even though every four-number row offers a plane.
    EXPECT_TRUE(Offered(ObjectsFor({"VARIABLE", "VARIABLE", "VARIABLE", "VARIABLE", "DISTANCE"})).IsEmpty());
    // A vector and an angle: creation would drop the angle and normalise the vector, but the selection
    // offers nothing.
    EXPECT_TRUE(Offered(ObjectsFor({"VECTOR", "ANGLE"})).IsEmpty());
    // KindsOf turns an angle into a key that matches no row, whether the angle is alone or paired.
    EXPECT_TRUE(Offered(ObjectsFor({"ANGLE"})).IsEmpty());
}

TEST_F(ConstructionOffers, SelectionOrderDoesNotMatter) {
    MakeOneOfEach();
    // Line-first and point-first selections must give equal sets.
    const tButtons lineFirst = Offered({Of.at("LINE:POINT_POINT"), Of.at("POINT")});
    EXPECT_EQ(Offered({Of.at("POINT"), Of.at("LINE:POINT_POINT")}), lineFirst);
    EXPECT_TRUE(lineFirst.Contains(ConstructionPerpendicularLine));
    // 7 is the size of the {"POINT", "LINE"} row in the selection table.
    EXPECT_EQ(lineFirst.Count(), 7);
}

TEST_F(ConstructionOffers, ConeOffersNoPointButDoubleConeDoes) {
    MakeOneOfEach();
    // The cone's only offer is the text, while the double cone also offers a point.
    EXPECT_EQ(Offered({Of.at("CONE:POINT_VECTOR_ANGLE")}), tButtons{ConstructionText});
    EXPECT_TRUE(Offered({Of.at("DOUBLECONE:POINT_VECTOR_ANGLE")}).Contains(ConstructionPoint));
}

TEST_F(ConstructionOffers, VectorAndVariableOfferOnlyScalingUntilAThirdObjectJoins) {
    MakeOneOfEach();
    EXPECT_EQ(Offered({Of.at("VARIABLE"), Of.at("VECTOR")}), tButtons{ConstructionScaleVector});
    // Adding a third object of another kind makes the key match no row, so even the scaling
    // disappears.
    EXPECT_TRUE(Offered({Of.at("VARIABLE"), Of.at("VECTOR"), Of.at("SPHERE:POINT_RADIUS")}).IsEmpty());
}

TEST_F(ConstructionOffers, ButtonsAndTypesCorrespond) {
    // Mapping each type to its button and back must give that type again, so no two types share a
    // button.
    for (int t = 0; t < kConstructionTypeCount; ++t) {
        const auto type = static_cast<tConstructionType>(t);
        EXPECT_EQ(ConstructionTypeOf(ConstructionButtonOf(type)), type) << ConstructionTypeName(type);
    }
    EXPECT_EQ(ConstructionButtonOf(tConstructionType::DotProduct), CalculationDotProduct);
    EXPECT_EQ(ConstructionButtonOf(tConstructionType::Center), ConstructionCenter);
    EXPECT_EQ(ConstructionTypeOf(ConstructionReflectionAboutPlane), tConstructionType::ReflectionAboutPlane);
}

// Without an engine the selection has nothing to offer; the engine connects its catalog and disconnects
// when it goes.
TEST(ConstructionOffersConnection, TheEngineConnectsAndDisconnects) {
    // A scene built without the fixture, so that the engine's lifetime can be limited to the block
    // below.
    tRandomGenerator rng(1);
    tObjectControls objects(rng);
    tSelection selection(objects);
    tLanguage language;
    tBugReport report;
    selection.ToggleObjectNameSelected(objects.CreateNewObject("v", "VECTOR"));
    // No engine exists yet, so the selection offers nothing.
    EXPECT_TRUE(selection.GetAllowedConstructionButtons().IsEmpty());
    {
        // The engine lives only inside this block, and its destruction at the closing brace is
        // what the last check observes.
        tConstructionProcedures engine(objects, selection, language, report);
        EXPECT_TRUE(selection.GetAllowedConstructionButtons().Contains(ConstructionNormVector));
    }
    EXPECT_TRUE(selection.GetAllowedConstructionButtons().IsEmpty());
}
