// A thousand random edits of every kind, each recorded as a step (some while still gliding), then all undone
// one by one back to the project the session started with, and all redone to the last one; the saved file
// is compared at every step.
#include "HistoryTestSupport.h"

#include <functional>
#include <random>

namespace {

class UndoRandomEdits : public HistoryTest {
  protected:
    std::mt19937 Random{20240611u};

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Random); }
    Single Number() { return Single(std::uniform_int_distribution<int>(-400, 400)(Random)) / 8; }
    tVector3f Vector() { return {Number(), Number(), Number()}; }

    std::string AnyObject() {
        const int n = Objects.GetObjectsCount();
        return n == 0 ? std::string() : Objects.GetObjects()[std::size_t(Pick(n))].Name;
    }
    std::vector<std::string> ObjectsOf(const std::string& shortCategory) {
        std::vector<std::string> names;
        for (const tObjectData& o : Objects.GetObjects())
            if (o.ShortCategory == shortCategory) names.push_back(o.Name);
        return names;
    }
    std::string AnyOf(const std::string& shortCategory) {
        const auto names = ObjectsOf(shortCategory);
        return names.empty() ? std::string() : names[std::size_t(Pick(int(names.size())))];
    }

    void Edit() {
        switch (Pick(10)) {
        case 0:
            Make("Punkt", kCategoryPoint, {Vector()});
            break;
        case 1:
            Make("Kugel", "SPHERE:POINT_RADIUS", {Vector(), {std::abs(Number()) + 1, 0, 0}});
            break;
        case 2: { // a line, a segment or a centre through two points, or a point on a line
            const std::string a = AnyOf("POINT"), b = AnyOf("POINT"), line = AnyOf("LINE");
            const int kind = Pick(4);
            if (kind == 3 && !line.empty())
                Construct("POINT", {line});
            else if (!a.empty() && !b.empty() && a != b)
                Construct(kind == 0 ? "LINE" : kind == 1 ? "SEGMENT" : "CENTER", {a, b});
            break;
        }
        case 3: { // a number the equation panel lets the user edit: of a free object or a point's parameter
            const std::string name = AnyObject();
            if (name.empty()) break;
            const tSlotMask slots = DefinitionSlots(*Objects.FindObject(name));
            const int slot = 1 + Pick(3);
            if ((slots >> (slot - 1)) & 1u) Objects.SetVector(name, slot, Vector(), Pick(2) == 0);
            break;
        }
        case 4: {
            const std::string name = AnyObject();
            if (!name.empty()) Objects.ChangeName(name, Objects.GenerateValidName("N"));
            break;
        }
        case 5: {
            const std::string name = AnyObject();
            if (!name.empty()) Objects.DeleteObject(name);
            break;
        }
        case 6: {
            const std::string name = AnyObject();
            if (name.empty()) break;
            tMaterial m = Objects.GetMaterial(name);
            m.diffuseA = m.ambientA = Single(Pick(100)) / 100;
            m.solid = Pick(2) == 0;
            Objects.SetMaterial(name, m);
            break;
        }
        case 7: {
            const std::string name = AnyObject();
            if (!name.empty()) Objects.SetVisible(name, !Objects.IsVisible(name));
            break;
        }
        case 8: {
            const std::string name = AnyObject();
            if (name.empty()) break;
            Objects.SetTextureAllowed(name, true);
            Objects.SetTexture(name, TextureCatalogResourceNames()[std::size_t(Pick(41))]);
            break;
        }
        default:
            Session.Scene.PlaneWidth = 20 + Pick(100);
            Session.Scene.AxesDescription = 1 + Pick(2);
            Session.Camera.ViewAngle = 30 + Pick(60);
            break;
        }
    }
};

TEST_F(UndoRandomEdits, AThousandEditsUndoneBackToTheStartAndRedoneToTheEnd) {
    History.SetLimits(5000, std::size_t{1} << 30);
    std::vector<std::vector<uint8_t>> files{SettledAndSaved()};
    // Keeping every file costs memory; every 25th one and the last ones are compared in full.
    std::vector<std::size_t> fileSizes{files[0].size()};
    std::vector<std::size_t> fileHashes{std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(files[0].data()), files[0].size()))};
    auto hashOf = [](const std::vector<uint8_t>& bytes) {
        return std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    };
    int steps = 0;
    for (int edit = 0; edit < 1000; ++edit) {
        Edit();
        // Some steps are closed while their glides are still on the way.
        for (int passes = Pick(3); passes > 0; --passes) Session.UpdatePass();
        if (!History.CloseStep()) continue;
        ++steps;
        const std::vector<uint8_t> file = SettledAndSaved();
        fileSizes.push_back(file.size());
        fileHashes.push_back(hashOf(file));
        if (steps % 25 == 0) files.push_back(file);
    }
    ASSERT_GT(steps, 700);
    ASSERT_EQ(History.UndoStepCount(), std::size_t(steps));
    const std::vector<uint8_t> last = Saved();

    for (int k = steps - 1; k >= 0; --k) {
        ASSERT_TRUE(History.Undo()) << k;
        const std::vector<uint8_t> file = Saved();
        ASSERT_EQ(file.size(), fileSizes[std::size_t(k)]) << "after undoing back to step " << k;
        ASSERT_EQ(hashOf(file), fileHashes[std::size_t(k)]) << "after undoing back to step " << k;
        if (k % 25 == 0) {
            ASSERT_EQ(file, files[std::size_t(k / 25)]) << k;
        }
    }
    EXPECT_FALSE(History.Undo());
    EXPECT_FALSE(History.HasPendingChange());

    for (int k = 1; k <= steps; ++k) ASSERT_TRUE(History.Redo()) << k;
    EXPECT_EQ(Saved(), last);
    EXPECT_FALSE(History.Redo());
}

} // namespace
