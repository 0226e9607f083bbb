// Random scenes for the construction engine: free objects of every category with arbitrary slot values
// (NaN, infinities, huge, tiny and whole numbers), constructions of the catalog descriptions bound to objects
// of the input's category or of any other, constructions of constructions, creation from random
// selections, and update passes in between changed slots. Nothing may crash, hang or trip a sanitizer.
#include "TavikConstructionCatalog.h"
#include "TavikConstructionProcedures.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// Descriptions built per input: enough for constructions of constructions across families, few enough to
// keep a sanitized run at a useful number of inputs per second.
constexpr size_t kCatalogWindow = 48;

// Reads the fuzz input front to back; an exhausted input answers zeros.
class tInput {
  public:
    tInput(const uint8_t* data, size_t size) : Data(data), Size(size) {}
    uint8_t Byte() { return Position < Size ? Data[Position++] : 0; }
    uint32_t Word() {
        uint32_t w = 0;
        for (int i = 0; i < 4; ++i) w = (w << 8) | Byte();
        return w;
    }
    // 0 … n − 1.
    size_t Below(size_t n) { return n == 0 ? 0 : (size_t(Byte()) << 8 | Byte()) % n; }

  private:
    const uint8_t* Data;
    size_t Size;
    size_t Position = 0;
};

constexpr std::array<const char*, 35> kCategories{
    "VARIABLE",
    "POINT",
    "VECTOR",
    "LINE:POINT_VECTOR",
    "LINE:POINT_POINT",
    "SEGMENT:POINT_POINT",
    "SEGMENT:POINT_VECTOR",
    "PLANE:POINT_VECTOR_VECTOR",
    "PLANE:POINT_POINT_POINT",
    "PLANE:POINT_VECTOR",
    "PLANE:COORDINATES",
    "SPHERE:POINT_RADIUS",
    "SPHERE:POINT_VECTOR",
    "SPHERE:POINT_POINT",
    "CYLINDER:POINT_VECTOR_RADIUS",
    "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS",
    "CONE:POINT_VECTOR_ANGLE",
    "DOUBLECONE:POINT_VECTOR_ANGLE",
    "CUBOID:POINT_VECTOR_DIMENSION",
    "CUBOID:POINT_POINT",
    "TEXT:2D",
    "TEXT:3D",
    "TEXT:SCALE_X_AXIS",
    "TEXT:SCALE_Y_AXIS",
    "TEXT:SCALE_Z_AXIS",
    "TRIANGLE:POINT_POINT_POINT",
    "TRIANGLE:POINT_VECTOR_VECTOR",
    "QUADRANGLE:POINT_POINT_POINT_POINT",
    "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR",
    "CIRCLE:POINT_VECTOR_RADIUS",
    "DISTANCE",
    "ANGLE",
    "line:point_vector", // a broken project file: the short category still reads LINE
    "PLANE:BROKEN",
    "SPHERE",
};

Single Value(tInput& in) {
    constexpr Single inf = std::numeric_limits<Single>::infinity();
    switch (in.Below(12)) {
    case 0:
        return std::numeric_limits<Single>::quiet_NaN();
    case 1:
        return in.Byte() % 2 ? inf : -inf;
    case 2:
        return std::bit_cast<Single>(in.Word()); // any bit pattern: denormals, signalling NaN, huge
    case 3:
        return in.Byte() % 2 ? 1e-5f : 1e-4f; // the tolerances themselves
    case 4:
        return in.Byte() % 2 ? 3e38f : -1e30f;
    case 5:
        return static_cast<Single>(static_cast<int8_t>(in.Byte())) / 64.0f;
    case 6:
        return -0.0f;
    default:
        return static_cast<Single>(static_cast<int>(in.Below(21)) - 10); // whole numbers, the usual scene
    }
}

tVector3f RandomVector(tInput& in) {
    const Single x = Value(in), y = Value(in);
    return {x, y, Value(in)};
}

// An object of the scene whose category fits the entry's input k, if the input prefers one; any object
// otherwise (a broken binding), or no object at all.
std::string PickInput(tInput& in, const tObjectControls& objects, const std::vector<std::string>& names,
                      const tConstructionInput& input) {
    const uint8_t choice = in.Byte();
    if (choice % 8 == 0 || names.empty()) return {};
    if (choice % 8 == 1) return names[in.Below(names.size())];
    const size_t start = in.Below(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[(start + i) % names.size()];
        if (input.Fits(objects.GetCategory(name), objects.GetShortCategory(name))) return name;
    }
    return names[start];
}

void ChangeSomeSlots(tInput& in, tObjectControls& objects, const std::vector<std::string>& names) {
    const size_t changes = in.Below(6);
    for (size_t i = 0; i < changes && !names.empty(); ++i)
        objects.SetVector(names[in.Below(names.size())], int(in.Below(10)) + 1, RandomVector(in),
                          in.Byte() % 4 == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tInput in(data, size);
    tRandomGenerator rng(in.Word());
    tObjectControls objects(rng);
    tSelection selection(objects);
    tLanguage language;
    tBugReport bugReport;
    tConstructionProcedures engine(objects, selection, language, bugReport);

    std::vector<std::string> names;
    const size_t freeObjects = 1 + in.Below(10);
    for (size_t i = 0; i < freeObjects; ++i) {
        const std::string name = objects.CreateNewObject("o", kCategories[in.Below(kCategories.size())]);
        for (int slot = 1; slot <= 6; ++slot) objects.SetVector(name, slot, RandomVector(in), false);
        names.push_back(name);
    }

    // A window of consecutive catalog descriptions (the input picks where it starts; over a run every
    // description comes up), each bound mostly to fitting objects, also to earlier constructions; a point
    // placed on an object gets arbitrary parameters.
    const auto catalog = AllConstructionEntries();
    const size_t first = in.Below(catalog.size());
    for (size_t i = 0; i < kCatalogWindow; ++i) {
        const tConstructionCatalogEntry& entry = catalog[(first + i) % catalog.size()];
        tInvolvedObjectNames inputs{};
        for (int k = 1; k <= entry.InputCount(); ++k)
            inputs[SlotIndex(k)] = PickInput(in, objects, names, entry.Inputs[SlotIndex(k)]);
        const std::string name =
            objects.CreateNewObject(std::string(entry.Description), std::string(entry.ResultCategory));
        objects.SetConstructionDescription(name, std::string(entry.Description));
        objects.SetConstructionNames(name, inputs);
        for (int slot = 2; slot <= 6; ++slot)
            if (in.Byte() % 3 == 0) objects.SetVector(name, slot, RandomVector(in), false);
        if (in.Byte() % 4 == 0) names.push_back(name);
    }

    for (int pass = 0; pass < 3; ++pass) {
        objects.UpdateConstructions();
        ChangeSomeSlots(in, objects, names);
    }

    // Creation from random selections of the scene's objects.
    const size_t creations = in.Below(8);
    for (size_t i = 0; i < creations; ++i) {
        selection.Clear();
        const size_t selected = in.Below(5);
        for (size_t j = 0; j < selected; ++j)
            selection.ToggleObjectNameSelected(names[in.Below(names.size())]);
        engine.CreateConstruction(std::string(
            ConstructionTypeName(static_cast<tConstructionType>(in.Below(kConstructionTypeCount)))));
        objects.UpdateConstructions();
    }
    return 0;
}
