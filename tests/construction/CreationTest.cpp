// Creating constructions from a selection: every catalog branch from its own inputs, one fitting and one
// non-fitting selection per construction type, flags, starting parameters, names and the finishing step.
#include "ConstructionFixture.h"

#include <algorithm>
#include <map>

namespace {

// This is the rank the tests expect the engine to sort inputs by. An earlier short category comes
// first in the involved names, and a category missing from the list is never copied.
const std::vector<std::string> kCategoryOrder{
    "POINT",  "VECTOR", "LINE",     "SEGMENT", "PLANE",      "CIRCLE", "TRIANGLE", "QUADRANGLE",
    "SPHERE", "CUBOID", "CYLINDER", "CONE",    "DOUBLECONE", "TEXT",   "VARIABLE", "DISTANCE"};

// These are the concrete categories built for inputs that match by short category. A catalog input
// whose short category is missing here makes .at throw.
const std::map<std::string, std::vector<std::string>> kFormsOfShortCategory{
    {"LINE", {"LINE:POINT_VECTOR", "LINE:POINT_POINT"}},
    {"SEGMENT", {"SEGMENT:POINT_POINT", "SEGMENT:POINT_VECTOR"}},
    {"PLANE",
     {"PLANE:POINT_VECTOR_VECTOR", "PLANE:POINT_POINT_POINT", "PLANE:POINT_VECTOR", "PLANE:COORDINATES"}},
    {"SPHERE", {"SPHERE:POINT_RADIUS", "SPHERE:POINT_VECTOR", "SPHERE:POINT_POINT"}},
    {"CYLINDER", {"CYLINDER:POINT_VECTOR_RADIUS"}},
    {"CONE", {"CONE:POINT_VECTOR_ANGLE", "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS"}},
};

// Returns the text before the first colon. Without a colon, find yields npos and substr returns
// the whole string, so "LINE:POINT_POINT" gives "LINE" and "POINT" stays "POINT".
std::string ShortOf(const std::string& category) {
    return category.substr(0, category.find(':'));
}

class Creation : public ConstructionFixture {
  protected:
    // An object of the category with small random whole-number slots 1 … 5.
    std::string MakeRandom(const std::string& category) {
        // Make receives no slot values here. The loop below fills slots 1 to 5 with whole numbers
        // from −6 to 6.
        std::initializer_list<tVector3f> none{};
        const std::string name = Make(ShortOf(category), category, none);
        for (int slot = 1; slot <= 5; ++slot) {
            const auto c = [this] { return static_cast<Single>(Rng.UniformInt(-6, 6)); };
            Objects.SetVector(name, slot, {c(), c(), c()}, false);
        }
        return name;
    }

    // The stable category sort of a selection, computed independently of the engine.
    tInvolvedObjectNames SortedByCategory(const std::vector<std::string>& selection) const {
        // Unused entries stay default, so they compare equal to the empty names in the engine's
        // list.
        tInvolvedObjectNames sorted{};
        std::size_t next = 0;
        for (const std::string& category : kCategoryOrder) {
            // The i < 10 bound matches the ten-object limit. Each category pass keeps selection
            // order, so {line, P} sorts to {P, line}, and an ANGLE, absent from kCategoryOrder, is
            // left out.
            for (std::size_t i = 0; i < selection.size() && i < 10; ++i) {
                if (Objects.GetShortCategory(selection[i]) == category) sorted[next++] = selection[i];
            }
        }
        return sorted;
    }

    // Runs the command on the selection and returns the names of the objects it added.
    std::vector<std::string> Run(const std::string& type, const std::vector<std::string>& selection) {
        Select(selection);
        const int before = Objects.GetObjectsCount();
        Engine.CreateConstruction(type);
        std::vector<std::string> added;
        for (int i = before; i < Objects.GetObjectsCount(); ++i)
            added.push_back(Objects.GetObjectData(i).Name);
        return added;
    }
};

// Only points placed on the listed objects are expected to be editable. Every other description,
// including the point on PLANE:COORDINATES, is not.
bool ExpectedEditable(const std::string& description) {
    static const std::vector<std::string> editable{"CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)",
                                                   "CONSTRUCTION:POINT_BY_LINE_(POINT_POINT)",
                                                   "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)",
                                                   "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)",
                                                   "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)",
                                                   "CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)",
                                                   "CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)",
                                                   "CONSTRUCTION:POINT_BY_SPHERE_(POINT_VECTOR)",
                                                   "CONSTRUCTION:POINT_BY_SPHERE_(POINT_POINT)",
                                                   "CONSTRUCTION:POINT_BY_CYLINDER",
                                                   "CONSTRUCTION:POINT_BY_CIRCLE",
                                                   "CONSTRUCTION:POINT_BY_CONE",
                                                   "CONSTRUCTION:POINT_BY_DOUBLECONE"};
    return std::find(editable.begin(), editable.end(), description) != editable.end();
}

// Intersection and text descriptions are checked first. For example, the plane-sphere intersection
// gives a CIRCLE but still returns false here; all other results follow their result short
// category.
bool ExpectedTexture(const std::string& description, const std::string& resultCategory) {
    if (description.starts_with("CONSTRUCTION:INTERSECTION_") || description == "CONSTRUCTION:TEXT")
        return false;
    const std::string s = ShortOf(resultCategory);
    for (const char* textured : {"PLANE", "TRIANGLE", "QUADRANGLE", "SPHERE", "CYLINDER", "CIRCLE", "CONE",
                                 "DOUBLECONE", "CUBOID", "TEXT"})
        if (s == textured) return true;
    return false;
}

// Every branch of every type is reached by a selection of exactly its inputs, in either selection order,
// and creates its description bound to the sorted selection with the right name, flags and texture rule.
TEST_F(Creation, EveryCatalogBranchIsCreatedFromItsInputs) {
    // The row counts every entry, skipped ones included, so the form chosen for an input depends
    // on its position in the catalog.
    int row = 0;
    for (const tConstructionCatalogEntry& entry : AllConstructionEntries()) {
        ++row;
        if (entry.Type == tConstructionType::Text) continue;
        const std::string description(entry.Description);
        // "_2" rows are skipped because the matching "_1" row creates both roots and checks them.
        if (description.ends_with("_2")) continue; // made together with its "_1" partner
        SCOPED_TRACE(description);
        std::vector<std::string> selection;
        for (int k = 0; k < entry.InputCount(); ++k) {
            const tConstructionInput& input = entry.Inputs[static_cast<std::size_t>(k)];
            std::string category(input.Category);
            if (input.Match == tInputMatch::ShortCategory) {
                const auto& forms = kFormsOfShortCategory.at(category);
                // The form index cycles with row and input position. For example, at row 3 with k
                // = 0, PLANE's four forms give index 3, PLANE:COORDINATES.
                category = forms[static_cast<std::size_t>(row + k) % forms.size()];
            } else if (input.Match == tInputMatch::Number) {
                // Number inputs alternate between VARIABLE and DISTANCE by row parity, so both are
                // exercised.
                category = row % 2 == 0 ? "VARIABLE" : "DISTANCE";
            }
            selection.push_back(MakeRandom(category));
        }
        // Reversing the selection keeps the sorted order unless two inputs of one short category differ in
        // form (then the one selected first is the object: two planes, two lines).
        bool reversible = true;
        // Every pair is compared, including each object with itself, which can never differ.
        for (const std::string& a : selection)
            for (const std::string& b : selection)
                if (Objects.GetShortCategory(a) == Objects.GetShortCategory(b) &&
                    Objects.GetCategory(a) != Objects.GetCategory(b))
                    reversible = false;
        for (const bool reversed : {false, true}) {
            if (reversed && !reversible) continue;
            // The reversed run reuses the same random objects in the opposite order. Its sorted
            // involved names must come out unchanged.
            if (reversed) std::reverse(selection.begin(), selection.end());
            // Clearing the dialog's record first lets the check below see only this run's pick.
            SelectedByDialog.clear();
            const std::vector<std::string> added =
                Run(std::string(ConstructionTypeName(entry.Type)), selection);
            EXPECT_TRUE(ErrorBoxes.empty());
            const bool twoRoots = description.ends_with("_1");
            // A "_1" description means two roots are created by one command, so two objects must
            // be added.
            ASSERT_EQ(added.size(), twoRoots ? 2u : 1u);
            const std::string& last = added.back();
            EXPECT_EQ(Objects.GetConstructionDescription(added.front()), description);
            if (twoRoots) {
                // The partner's description is the first one with its final character replaced by
                // "2".
                EXPECT_EQ(Objects.GetConstructionDescription(last),
                          description.substr(0, description.size() - 1) + "2");
            }
            // Only the last added object is handed to the dialog, even when two are created.
            EXPECT_EQ(SelectedByDialog, std::vector<std::string>{last});
            for (const std::string& name : added) {
                EXPECT_EQ(Objects.GetCategory(name), entry.ResultCategory);
                // Every added object is bound to the same sorted selection, whichever order it was
                // selected in.
                EXPECT_EQ(Objects.GetInvolvedObjectNames(name), SortedByCategory(selection));
                EXPECT_EQ(Objects.IsEditable(name), ExpectedEditable(description));
                EXPECT_EQ(Objects.IsTextureAllowed(name),
                          ExpectedTexture(description, std::string(entry.ResultCategory)));
            }
            // The dot product is named from its own table key. Every other type is named after the
            // short category of its result.
            const std::string key = entry.Type == tConstructionType::DotProduct
                                        ? "DOTPRODUCT"
                                        : ShortOf(std::string(entry.ResultCategory));
            // starts_with allows for the suffix the store adds when a name is already taken.
            EXPECT_TRUE(last.starts_with(Language.GetTranslationObjects(key))) << last;
        }
    }
}

// Fitting is a selection one branch accepts, and Created is the description expected on the last
// added object. NotFitting is a selection that every branch of the type refuses.
struct tTypeCase {
    const char* Type;
    std::vector<std::string> Fitting;
    const char* Created;
    std::vector<std::string> NotFitting;
};

const std::vector<tTypeCase>& TypeCases() {
    static const std::vector<tTypeCase> cases{
        {"POINT",
         {"CIRCLE:POINT_VECTOR_RADIUS"},
         "CONSTRUCTION:POINT_BY_CIRCLE",
         {"CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS"}},
        {"VECTOR", {"POINT", "POINT"}, "CONSTRUCTION:VECTOR_BY_POINT_&_POINT", {"POINT"}},
        {"LINE", {"VECTOR", "POINT"}, "CONSTRUCTION:LINE_BY_POINT_&_VECTOR", {"VECTOR", "VECTOR"}},
        {"SEGMENT", {"POINT", "POINT"}, "CONSTRUCTION:SEGMENT_BY_POINT_&_POINT", {"POINT"}},
        {"PLANE",
         {"DISTANCE", "VARIABLE", "VARIABLE", "DISTANCE"},
         "CONSTRUCTION:PLANE_BY_VARIABLE_&_VARIABLE_&_DISTANCE_&_DISTANCE",
         {"POINT", "POINT"}},
        {"TRIANGLE",
         {"SEGMENT:POINT_VECTOR", "POINT"},
         "CONSTRUCTION:TRIANGLE_BY_POINT_&_SEGMENT_(POINT_VECTOR)",
         {"POINT", "POINT"}},
        {"QUADRANGLE",
         {"SEGMENT:POINT_VECTOR", "SEGMENT:POINT_POINT"},
         "CONSTRUCTION:QUADRANGLE_BY_SEGMENT_&_SEGMENT",
         {"POINT", "POINT", "POINT"}},
        {"SPHERE",
         {"POINT", "POINT", "POINT", "POINT"},
         "CONSTRUCTION:SPHERE_BY_POINT_&_POINT_&_POINT_&_POINT",
         {"POINT", "POINT", "POINT"}},
        {"CYLINDER",
         {"DISTANCE", "VECTOR", "POINT"},
         "CONSTRUCTION:CYLINDER_BY_POINT_&_VECTOR_&_DISTANCE",
         {"POINT", "VECTOR"}},
        {"CIRCLE",
         {"POINT", "VECTOR", "VARIABLE"},
         "CONSTRUCTION:CIRCLE_BY_POINT_&_VECTOR_&_VARIABLE",
         {"POINT", "POINT", "VARIABLE"}},
        {"CENTER",
         {"CUBOID:POINT_POINT"},
         "CONSTRUCTION:CENTER_OF_CUBOID_(POINT_POINT)",
         {"LINE:POINT_VECTOR"}},
        {"NORM_VECTOR", {"VECTOR"}, "CONSTRUCTION:NORMVECTOR", {"POINT"}},
        {"SCALE_VECTOR", {"DISTANCE", "VECTOR"}, "CONSTRUCTION:SCALEVECTOR", {"VECTOR", "POINT"}},
        {"APEX", {"VECTOR"}, "CONSTRUCTION:ARROWAPEX", {"POINT"}},
        {"VECTORADDITION", {"VECTOR", "VECTOR"}, "CONSTRUCTION:VECTORADDITION", {"VECTOR"}},
        {"CROSSPRODUCT", {"VECTOR", "VECTOR"}, "CONSTRUCTION:CROSSPRODUCT", {"VECTOR", "POINT"}},
        {"PARALLEL",
         {"PLANE:COORDINATES", "POINT"},
         "CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(COORDINATES)",
         {"POINT", "SEGMENT:POINT_POINT"}},
        {"PERPENDICULAR_LINE",
         {"POINT", "PLANE:POINT_POINT_POINT"},
         "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_PLANE_(POINT_POINT_POINT)",
         {"POINT", "SPHERE:POINT_RADIUS"}},
        {"PERPENDICULAR_PLANE",
         {"SEGMENT:POINT_POINT", "POINT"},
         "CONSTRUCTION:PERPENDICULAR_PLANE_BY_POINT_&_SEGMENT_(POINT_POINT)",
         {"POINT", "PLANE:POINT_VECTOR"}},
        {"TRANSLATION",
         {"TEXT:3D", "VECTOR"},
         "CONSTRUCTION:TRANSLATION_TEXT3D_BY_VECTOR",
         {"VECTOR", "VARIABLE"}},
        {"REFLECTION_AT_POINT",
         {"CONE:POINT_VECTOR_ANGLE", "POINT"},
         "CONSTRUCTION:REFLECTION_CONE_(POINT_VECTOR_ANGLE)_AT_POINT",
         {"POINT", "TEXT:2D"}},
        {"REFLECTION_ABOUT_LINE",
         {"CUBOID:POINT_POINT", "LINE:POINT_POINT"},
         "CONSTRUCTION:REFLECTION_CUBOID_(POINT_POINT)_ABOUT_LINE",
         {"LINE:POINT_VECTOR", "TEXT:3D"}},
        {"REFLECTION_ABOUT_PLANE",
         {"PLANE:POINT_VECTOR", "SEGMENT:POINT_VECTOR"},
         "CONSTRUCTION:REFLECTION_SEGMENT_(POINT_VECTOR)_ABOUT_PLANE",
         {"CUBOID:POINT_POINT", "PLANE:COORDINATES"}},
        {"INTERSECTION",
         {"SPHERE:POINT_POINT", "PLANE:POINT_VECTOR"},
         "CONSTRUCTION:INTERSECTION_BY_PLANE_SPHERE",
         {"LINE:POINT_VECTOR", "DOUBLECONE:POINT_VECTOR_ANGLE"}},
        {"DISTANCE", {"SEGMENT:POINT_VECTOR"}, "CALCULATION:DISTANCE_SEGMENT", {"VECTOR", "VECTOR"}},
        {"DOTPRODUCT", {"VECTOR", "VECTOR"}, "CONSTRUCTION:DOTPRODUCT", {"VECTOR", "LINE:POINT_POINT"}},
        {"ANGLE",
         {"CYLINDER:POINT_VECTOR_RADIUS", "SEGMENT:POINT_POINT"},
         "CALCULATION:ANGLE_SEGMENT_CYLINDER",
         {"POINT", "LINE:POINT_POINT"}},
    };
    return cases;
}

TEST_F(Creation, EachTypeCreatesFromAFittingSelectionAndRefusesANonFittingOne) {
    ASSERT_EQ(TypeCases().size(), 27u); // every type except "TEXT", which always creates
    for (const tTypeCase& c : TypeCases()) {
        SCOPED_TRACE(c.Type);
        std::vector<std::string> fitting, notFitting;
        // Both selections are built up front. Objects created from the fitting run stay in the
        // store but are not part of the second selection.
        for (const std::string& category : c.Fitting) fitting.push_back(MakeRandom(category));
        for (const std::string& category : c.NotFitting) notFitting.push_back(MakeRandom(category));

        // Errors are cleared for each case so the exact one-element comparison after the refused
        // run holds.
        ErrorBoxes.clear();
        SelectedByDialog.clear();
        const std::vector<std::string> added = Run(c.Type, fitting);
        ASSERT_FALSE(added.empty());
        EXPECT_EQ(Objects.GetConstructionDescription(added.back()), c.Created);
        EXPECT_TRUE(ErrorBoxes.empty());

        SelectedByDialog.clear();
        EXPECT_TRUE(Run(c.Type, notFitting).empty());
        // A refused selection shows exactly one box with this message.
        EXPECT_EQ(ErrorBoxes, std::vector<std::string>{"Error: can't create object!"});
        EXPECT_TRUE(SelectedByDialog.empty());
        // A failed creation must leave the selection unchanged, order included.
        EXPECT_EQ(Selection.GetSelectedObjectNames(), notFitting); // the selection stays as it was
    }
}

// Type names match exactly. Lower case, a description suffix, a full description or the empty
// string create nothing and, unlike a refused selection, show no error box.
TEST_F(Creation, UnknownTypeDoesNothingAndShowsNothing) {
    const std::string a = Point("A", {1, 1, 1});
    const std::string b = Point("B", {2, 2, 2});
    for (const char* type : {"", "vector", "NORMVECTOR", "CONSTRUCTION:VECTOR_BY_POINT_&_POINT"}) {
        EXPECT_TRUE(Run(type, {a, b}).empty()) << type;
    }
    EXPECT_TRUE(ErrorBoxes.empty());
    EXPECT_TRUE(SelectedByDialog.empty());
}

// A known type with nothing selected fits no branch, so it shows one error box.
TEST_F(Creation, EmptySelectionShowsTheErrorBox) {
    EXPECT_TRUE(Run("LINE", {}).empty());
    EXPECT_EQ(ErrorBoxes.size(), 1u);
}

} // namespace
