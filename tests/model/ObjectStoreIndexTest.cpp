// The name index against a plain linear scan over random creates, renames and deletions.
#include "ObjectStoreFixture.h"

#include <gtest/gtest.h>

namespace {

// The lookup rule written out the slow way: the last record with exactly that name.
int ScanIndexOf(const tObjectControls& store, const std::string& name) {
    int found = -1;
    for (int i = 0; i < store.GetObjectsCount(); ++i)
        if (store.GetObjects()[static_cast<std::size_t>(i)].Name == name) found = i;
    return found;
}

} // namespace

TEST(ObjectStoreIndex, AgreesWithALinearScanOverRandomEdits) {
    const std::vector<std::string> pool = {"A", "B", "C", "A (1)", " A", "xy", "Punkt", "Punkt (1)", "Z"};
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        tStoreHarness h;
        tRandomGenerator ops(seed);
        for (int step = 0; step < 300; ++step) {
            const std::string& a = pool[static_cast<std::size_t>(ops.UniformInt(0, int(pool.size()) - 1))];
            const std::string& b = pool[static_cast<std::size_t>(ops.UniformInt(0, int(pool.size()) - 1))];
            switch (ops.UniformInt(0, 4)) {
            case 0:
            case 1:
                h.Store.CreateNewObject(a, "POINT");
                break;
            case 2:
                h.Store.ChangeName(a, b);
                break; // unchecked: may duplicate a name
            case 3:
                h.Store.DeleteObject(a);
                break;
            default:
                if (ops.UniformInt(0, 9) == 0) h.Store.DeleteAllObjects();
                break;
            }
            for (const std::string& name : pool)
                ASSERT_EQ(h.Store.IndexOfObject(name), ScanIndexOf(h.Store, name))
                    << "seed " << seed << " step " << step << " name '" << name << "'";
            for (const tObjectData& o : h.Store.GetObjects())
                ASSERT_EQ(h.Store.IndexOfObject(o.Name), ScanIndexOf(h.Store, o.Name)) << o.Name;
        }
    }
}
