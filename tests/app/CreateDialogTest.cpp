// The "Erstellen" panel: every button and menu item creates its category under its translated name, with
// whole-number starting values in their ranges, the right bounds, textures and materials, and selects only
// the new object; points rise from the ground plane; menus are built from the translation tables.
#include "MainWindowTestSupport.h"

#include "TavikMenuStyle.h"
#include "TavikPanelButtons.h"
#include "uPopupDialogCreate.h"

#include <QAction>
#include <QFrame>
#include <QMenu>

#include <cmath>
#include <optional>

namespace {

// Lo and Hi bound each component of the slot's vector separately, both ends included.
struct tSlotRange {
    int Slot;
    tVector3f Lo, Hi; // inclusive, whole numbers only
};

// The x and y components range over -n to n, and z over 0 to n. RV(1, 20) allows (-20, -20, 0) up
// to (20, 20, 20).
tSlotRange RV(int slot, int n) {
    const auto f = static_cast<Single>(n);
    return {slot, {-f, -f, 0}, {f, f, f}};
}
// Only x is ranged, from lo to hi; y and z must be exactly 0. R(3, 1, 10) means x from 1 to 10 and
// y = z = 0.
tSlotRange R(int slot, int lo, int hi) {
    return {slot, {static_cast<Single>(lo), 0, 0}, {static_cast<Single>(hi), 0, 0}};
}
// Lo and Hi are the same vector, so the slot must hold exactly v.
tSlotRange Exactly(int slot, tVector3f v) {
    return {slot, v, v};
}

// Button and MenuItem are widget object names looked up at run time. Name is the required prefix
// of the new object's name. Texture defaults to empty, and Material is checked only when set.
struct tCreateCase {
    const char* Label;
    const char* Button;
    const char* MenuItem; // nullptr: the button creates at once
    const char* Category;
    const char* Name;
    std::vector<tSlotRange> Slots;
    std::vector<int> BoundedSlots; // slots limited to 0 … 99999
    bool TexturesAllowed;
    const char* Texture = "";
    std::optional<tMaterial> Material = std::nullopt;
};

// Zero vector used for the fixed origin of the axes and coordinate planes.
const tVector3f kZero{0, 0, 0};

// The table is built once, on the first call, and the same vector is reused on every later call.
const std::vector<tCreateCase>& Cases() {
    // Several cases share one panel button and differ only by menu item. Axes and coordinate
    // planes have fixed slots plus a required texture and material. Every other case takes values
    // from a range.
    static const std::vector<tCreateCase> cases = {
        {"Point", "ButtonCreatePoint", nullptr, "POINT", "Punkt", {RV(1, 20)}, {}, false},
        {"Vector",
         "ButtonCreateVector",
         nullptr,
         "VECTOR",
         "Vektor",
         {RV(1, 20), Exactly(2, kZero)},
         {},
         false},
        {"Variable", "ButtonCreateVariable", nullptr, "VARIABLE", "Variable", {R(1, 0, 19)}, {}, false},
        {"Circle",
         "ButtonCreateCircle",
         nullptr,
         "CIRCLE:POINT_VECTOR_RADIUS",
         "Kreis",
         {RV(1, 20), RV(2, 10), R(3, 1, 10)},
         {3},
         true},
        {"Cylinder",
         "ButtonCreateCylinder",
         nullptr,
         "CYLINDER:POINT_VECTOR_RADIUS",
         "Zylinder",
         {RV(1, 10), RV(2, 10), R(3, 1, 5)},
         {3},
         true},
        {"Cone",
         "ButtonCreateCone",
         nullptr,
         "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS",
         "Kegel(stumpf)",
         {RV(1, 10), RV(2, 10), R(3, 1, 10), R(4, 1, 10), R(5, 1, 10)},
         {3, 4, 5},
         false},
        {"LinePointVector",
         "ButtonCreateLine",
         "MenuItemLine_PointVector",
         "LINE:POINT_VECTOR",
         "Gerade",
         {RV(1, 10), RV(2, 10)},
         {},
         false},
        {"LinePointPoint",
         "ButtonCreateLine",
         "MenuItemLine_PointPoint",
         "LINE:POINT_POINT",
         "Gerade",
         {RV(1, 20), RV(2, 20)},
         {},
         false},
        {"XAxis",
         "ButtonCreateLine",
         "MenuItemLine_xAxis",
         "LINE:POINT_VECTOR",
         "x-Achse",
         {Exactly(1, kZero), Exactly(2, {10, 0, 0})},
         {},
         true,
         "TEXTURE_GRID_AXES",
         GreyAxisMaterial()},
        {"YAxis",
         "ButtonCreateLine",
         "MenuItemLine_yAxis",
         "LINE:POINT_VECTOR",
         "y-Achse",
         {Exactly(1, kZero), Exactly(2, {0, 10, 0})},
         {},
         true,
         "TEXTURE_GRID_AXES",
         GreyAxisMaterial()},
        {"ZAxis",
         "ButtonCreateLine",
         "MenuItemLine_zAxis",
         "LINE:POINT_VECTOR",
         "z-Achse",
         {Exactly(1, kZero), Exactly(2, {0, 0, 10})},
         {},
         true,
         "TEXTURE_GRID_AXES",
         GreyAxisMaterial()},
        {"SegmentPointVector",
         "ButtonCreateSegment",
         "MenuItemSegment_PointVector",
         "SEGMENT:POINT_VECTOR",
         "Strecke",
         {RV(1, 20), RV(2, 20)},
         {},
         false},
        {"SegmentPointPoint",
         "ButtonCreateSegment",
         "MenuItemSegment_PointPoint",
         "SEGMENT:POINT_POINT",
         "Strecke",
         {RV(1, 20), RV(2, 20)},
         {},
         false},
        {"PlanePointVectorVector",
         "ButtonCreatePlane",
         "MenuItemPlane_PointVectorVector",
         "PLANE:POINT_VECTOR_VECTOR",
         "Ebene",
         {RV(1, 10), RV(2, 10), RV(3, 10)},
         {},
         true},
        {"PlanePointPointPoint",
         "ButtonCreatePlane",
         "MenuItemPlane_PointPointPoint",
         "PLANE:POINT_POINT_POINT",
         "Ebene",
         {RV(1, 20), RV(2, 20), RV(3, 20)},
         {},
         true},
        {"PlanePointVector",
         "ButtonCreatePlane",
         "MenuItemPlane_PointVector",
         "PLANE:POINT_VECTOR",
         "Ebene",
         {RV(1, 20), RV(2, 10)},
         {},
         true},
        {"PlaneCoordinates",
         "ButtonCreatePlane",
         "MenuItemPlane_Coordinates",
         "PLANE:COORDINATES",
         "Ebene",
         {R(1, 0, 9), R(2, 0, 9), R(3, 0, 9), R(4, 0, 99)},
         {},
         true},
        {"PlaneXY",
         "ButtonCreatePlane",
         "MenuItemPlane_PlaneXY",
         "PLANE:POINT_VECTOR_VECTOR",
         "xy-Ebene",
         {Exactly(1, kZero), Exactly(2, {10, 0, 0}), Exactly(3, {0, 10, 0})},
         {},
         true,
         "TEXTURE_GRID_XY",
         WhitePlaneMaterial()},
        {"PlaneXZ",
         "ButtonCreatePlane",
         "MenuItemPlane_PlaneXZ",
         "PLANE:POINT_VECTOR_VECTOR",
         "xz-Ebene",
         {Exactly(1, kZero), Exactly(2, {10, 0, 0}), Exactly(3, {0, 0, 10})},
         {},
         true,
         "TEXTURE_GRID_XZ",
         WhitePlaneMaterial()},
        {"PlaneYZ",
         "ButtonCreatePlane",
         "MenuItemPlane_PlaneYZ",
         "PLANE:POINT_VECTOR_VECTOR",
         "yz-Ebene",
         {Exactly(1, kZero), Exactly(2, {0, 10, 0}), Exactly(3, {0, 0, 10})},
         {},
         true,
         "TEXTURE_GRID_YZ",
         WhitePlaneMaterial()},
        {"TrianglePointPointPoint",
         "ButtonCreateTriangle",
         "MenuItemTriangle_PointPointPoint",
         "TRIANGLE:POINT_POINT_POINT",
         "Dreieck",
         {RV(1, 20), RV(2, 20), RV(3, 20)},
         {},
         true},
        {"TrianglePointVectorVector",
         "ButtonCreateTriangle",
         "MenuItemTriangle_PointVectorVector",
         "TRIANGLE:POINT_VECTOR_VECTOR",
         "Dreieck",
         {RV(1, 10), RV(2, 10), RV(3, 10)},
         {},
         true},
        {"QuadranglePoints",
         "ButtonCreateQuadrangle",
         "MenuItemQuadrangle_PointPointPointPoint",
         "QUADRANGLE:POINT_POINT_POINT_POINT",
         "Viereck",
         {RV(1, 20), RV(2, 20), RV(3, 20), RV(4, 20)},
         {},
         true},
        {"QuadranglePointVectors",
         "ButtonCreateQuadrangle",
         "MenuItemQuadrangle_PointVectorVectorVector",
         "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR",
         "Viereck",
         {RV(1, 10), RV(2, 10), RV(3, 10), RV(4, 10)},
         {},
         true},
        {"SpherePointRadius",
         "ButtonCreateSphere",
         "MenuItemSphere_PointRadius",
         "SPHERE:POINT_RADIUS",
         "Kugel",
         {RV(1, 20), R(2, 1, 15)},
         {2},
         true},
        {"SpherePointVector",
         "ButtonCreateSphere",
         "MenuItemSphere_PointVector",
         "SPHERE:POINT_VECTOR",
         "Kugel",
         {RV(1, 10), RV(2, 5)},
         {},
         true},
        {"SpherePointPoint",
         "ButtonCreateSphere",
         "MenuItemSphere_PointPoint",
         "SPHERE:POINT_POINT",
         "Kugel",
         {RV(1, 5), RV(2, 5)},
         {},
         true},
    };
    // Twenty-seven cases: seven created from the button alone and twenty through a menu item.
    return cases;
}

// std::nearbyint rounds to an integer, so the comparison holds only for values that are already
// whole. For example, 2.5 rounds to 2 or 3, never 2.5. NaN never compares equal, so it fails too.
bool IsWhole(Single v) {
    return std::nearbyint(v) == v;
}

class CreateDialogTest : public MainWindowTest {
  protected:
    // Presses the panel button and, for a menu, chooses the item from the menu the button opened.
    std::string Create(const tCreateCase& c) {
        // If the button or item is missing, the helper records a failure and returns an empty
        // name. The caller's ASSERT_FALSE then stops the case.
        auto* button = window->findChild<tPanelButton*>(QString::fromLatin1(c.Button));
        EXPECT_NE(button, nullptr) << c.Button;
        if (button == nullptr) return {};
        const int before = Objects().GetObjectsCount();
        // For menu cases this click must only open the menu, which the count check below confirms.
        window->SpeedButtonCreateObjectClick(button);
        if (c.MenuItem != nullptr) {
            auto* item = window->PopupDialogCreate->findChild<QAction*>(QString::fromLatin1(c.MenuItem));
            EXPECT_NE(item, nullptr) << c.MenuItem;
            if (item == nullptr) return {};
            // The action's parent is expected to be its menu. qobject_cast gives null if the
            // parent is not a QMenu, and the EXPECT reports it.
            auto* menu = qobject_cast<QMenu*>(item->parent());
            EXPECT_TRUE(menu != nullptr && menu->isVisible()) << c.Label << ": the button opens its menu";
            EXPECT_EQ(Objects().GetObjectsCount(), before) << "the menu itself creates nothing";
            item->trigger();
            // Hides the menu the button opened after triggering the item, so no menu is left open
            // when the next case clicks its button.
            if (menu != nullptr) menu->hide();
        }
        EXPECT_EQ(Objects().GetObjectsCount(), before + 1) << c.Label;
        // The new object is taken to be the last one in the object list.
        return Objects().GetObjects().back().Name;
    }
};

TEST_F(CreateDialogTest, EveryButtonAndMenuItemCreatesItsObjectWithValuesInRange) {
    Start();
    // Runs every case four times. The range checks then see several objects per case, and repeated
    // kinds get numbered names such as "Punkt (1)".
    for (int round = 0; round < 4; ++round) {
        for (const tCreateCase& c : Cases()) {
            SCOPED_TRACE(c.Label);
            const std::string name = Create(c);
            ASSERT_FALSE(name.empty());
            Settle();
            EXPECT_EQ(Objects().GetCategory(name), c.Category);
            // rfind with start position 0 tests for a prefix. Both "Punkt" and "Punkt (1)" match
            // "Punkt".
            EXPECT_EQ(name.rfind(c.Name, 0), 0u) << name; // named by the translated kind, perhaps numbered
            // The new object is the only selected object and becomes the create dialog's current
            // object.
            EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{name});
            EXPECT_EQ(window->PopupDialogCreate->CurrentObjectName, name);
            EXPECT_TRUE(Objects().IsEditable(name));
            for (const tSlotRange& range : c.Slots) {
                const tVector3f v = Objects().GetVector(name, range.Slot);
                SCOPED_TRACE("slot " + std::to_string(range.Slot));
                // All three components must be whole numbers, even those a range pins to zero.
                EXPECT_TRUE(IsWhole(v.x) && IsWhole(v.y) && IsWhole(v.z)) << v.x << " " << v.y << " " << v.z;
                EXPECT_TRUE(v.x >= range.Lo.x && v.x <= range.Hi.x) << v.x;
                EXPECT_TRUE(v.y >= range.Lo.y && v.y <= range.Hi.y) << v.y;
                EXPECT_TRUE(v.z >= range.Lo.z && v.z <= range.Hi.z) << v.z;
            }
            for (int slot : c.BoundedSlots) {
                // Each listed slot, such as a radius or length, must have value bounds of exactly
                // 0 to 99999.
                const tValueBounds bounds = Objects().GetVectorValueBounds(name, slot);
                EXPECT_EQ(bounds.Min, 0.0f) << slot;
                EXPECT_EQ(bounds.Max, 99999.0f) << slot;
            }
            // Texture permission and texture name must match the case. An empty Texture means no
            // texture is set.
            EXPECT_EQ(Objects().IsTextureAllowed(name), c.TexturesAllowed);
            EXPECT_EQ(Objects().GetTexture(name).TextureName, c.Texture);
            // Material is compared only for the axes and coordinate planes, which fix a grey or
            // white material.
            if (c.Material) {
                EXPECT_EQ(Objects().GetMaterial(name), *c.Material);
            }
        }
    }
}

TEST_F(CreateDialogTest, TwoPointsInARowAreNumberedAndOnlyTheSecondIsSelected) {
    Start();
    const std::string first = window->PopupDialogCreate->SpeedButtonCreatePointClick();
    const std::string second = window->PopupDialogCreate->SpeedButtonCreatePointClick();
    EXPECT_EQ(first, "Punkt");
    // A second object of the same kind gets " (1)" added to its name. Only the newest one stays
    // selected.
    EXPECT_EQ(second, "Punkt (1)");
    EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{second});
    // The equation panel and the delete button follow the single selection.
    Frame();
    EXPECT_TRUE(window->PanelEquation->isVisible());
    EXPECT_FALSE(window->SpeedButtonDeleteObject->isHidden());
}

TEST_F(CreateDialogTest, APointRisesFromTheGroundAndAVariableGrowsFromZero) {
    Start();
    for (int i = 0; i < 10; ++i) {
        const std::string point = window->PopupDialogCreate->SpeedButtonCreatePointClick();
        const tVector3f start = Objects().GetVector(point, 1);
        // A new point starts with z = 0. A new variable starts with x = 0.
        EXPECT_EQ(start.z, 0.0f);
        const std::string variable = window->PopupDialogCreate->SpeedButtonCreateVariableClick();
        EXPECT_EQ(Objects().GetVector(variable, 1).x, 0.0f);
        Settle();
        // After Settle, x and y are unchanged and z lies in 0 to 20, the z range of RV(1, 20).
        const tVector3f end = Objects().GetVector(point, 1);
        EXPECT_EQ(end.x, start.x);
        EXPECT_EQ(end.y, start.y);
        EXPECT_GE(end.z, 0.0f);
        EXPECT_LE(end.z, 20.0f);
    }
}

TEST_F(CreateDialogTest, MenusTakeTheirCaptionsFromTheTranslationTables) {
    Start();
    TPopupDialogCreate& dialog = *window->PopupDialogCreate;
    // Rebuilds the popup menus so the captions are read from the translation tables.
    dialog.CreatePopupmenus();
    // The caption key is compared character for character with the table entry.
    EXPECT_EQ(TPopupDialogCreate::CaptionKey(dialog.MenuItemQuadrangle_PointPointPointPoint),
              QStringLiteral("POPUPMENU_QUANDRANGLE:POINT_POINT_POINT_POINT"));
    EXPECT_EQ(dialog.MenuItemQuadrangle_PointPointPointPoint->text(), QStringLiteral("Vier Punkte"));
    // In Qt action text "&&" stands for a literal ampersand, because a single "&" marks a
    // mnemonic.
    EXPECT_EQ(dialog.MenuItemSphere_PointRadius->text(), QStringLiteral("Punkt && Radius"));
    EXPECT_EQ(dialog.MenuItemPlane_PointPointPoint->text(), QStringLiteral("Parameterform (drei Punkte)"));
    const QList<QAction*> lineItems = dialog.PopupMenuLine->actions();
    // The line menu holds six actions: the five line items used in the cases plus one separator at
    // index 2.
    ASSERT_EQ(lineItems.size(), 6);
    EXPECT_TRUE(lineItems[2]->isSeparator());
    EXPECT_TRUE(lineItems[2]->text().isEmpty()); // a separator line, without a caption of its own
    // The plane menu has eight actions, one more than the seven plane items in the cases. The
    // sphere menu has exactly its three items.
    EXPECT_EQ(dialog.PopupMenuPlane->actions().size(), 8);
    EXPECT_EQ(dialog.PopupMenuSphere->actions().size(), 3);
}

TEST(MenuStyle, ItemsAreOneAndAHalfTimesAsHighRoundedHalfToEven) {
    MainWindowTestApplication();
    // Item height is 1.5 times the base height, rounded half to even: 20 gives exactly 30.
    EXPECT_EQ(MenuItemHeight(20), 30);
    EXPECT_EQ(MenuItemHeight(21), 32); // 31.5 goes to the even neighbour
    EXPECT_EQ(MenuItemHeight(23), 34); // 34.5 as well
    tMenuStyle style;
    QMenu plain, tall;
    // Only the tall menu gets the style, so the plain menu gives the base heights to compare
    // against.
    UseMenuStyle(tall, style);
    QAction* a = plain.addAction(QStringLiteral("Punkt && Radius"));
    QAction* b = tall.addAction(QStringLiteral("Punkt && Radius"));
    plain.addSeparator();
    tall.addSeparator();
    // The menus are polished and sized before actionGeometry is read, so the geometries are laid
    // out.
    plain.ensurePolished();
    tall.ensurePolished();
    plain.adjustSize();
    tall.adjustSize();
    // A styled item is MenuItemHeight of the plain item's height. A styled separator keeps the
    // plain separator's height.
    EXPECT_EQ(tall.actionGeometry(b).height(), MenuItemHeight(plain.actionGeometry(a).height()));
    EXPECT_EQ(tall.actionGeometry(tall.actions()[1]).height(),
              plain.actionGeometry(plain.actions()[1]).height());
}

} // namespace
