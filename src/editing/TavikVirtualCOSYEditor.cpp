// The preview's refresh, placing, drag and slider rules, and its camera moves.
#include "TavikVirtualCOSYEditor.h"

#include "TavikMath.h"
#include "TavikRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

tVirtualCOSYEditor::tVirtualCOSYEditor(tObjectControls& Objects, tCamera& Camera, const tScene& Scene,
                                       const tLanguage& Language)
    : Objects(Objects), Camera(Camera), Scene(Scene), Language(Language) {}

// The camera is saved before either move so that Close can return to the view the user had before
// opening. Opened is set before the refresh.
void tVirtualCOSYEditor::Open(const std::string& ObjectName) {
    CurrentObjectName = ObjectName;
    SavedCameraPosition = Camera.GetPosition();
    SavedCameraLookPosition = Camera.GetLookPosition();
    Camera.SetLookPosition({0, 0, 0}, true);
    Camera.SetPosition(CosyTopViewpoint(Scene.PlaneWidth, Camera.ViewAngle), true);
    Opened = true;
    SetShapesAndTrackbars();
}

void tVirtualCOSYEditor::Close() {
    // This guard keeps a second Close, or a Close without Open, from moving the camera to stale
    // saved positions.
    if (!Opened) return;
    Opened = false;
    Camera.SetPosition(SavedCameraPosition, true);
    Camera.SetLookPosition(SavedCameraLookPosition, true);
}

// Hides every handle and slider first, so nothing from the previously shown object survives a
// category with fewer of them.
bool tVirtualCOSYEditor::SetShapesAndTrackbars() {
    VirtualCOSYProperty.Visible = true;
    for (tShapeProperties& shape : ShapeProperty) shape.Visible = false;
    for (tTrackbarProperties& trackbar : TrackbarProperty) trackbar.Visible = false;

    const bool exists = Objects.ObjectExists(CurrentObjectName);
    CurrentObjectCategory = Objects.GetCategory(CurrentObjectName);
    CurrentObjectConstructionDescription = Objects.GetConstructionDescription(CurrentObjectName);
    // Category and description are read even for a missing object, but it only counts as editable
    // when it exists.
    CurrentObjectEditable = exists && Objects.IsEditable(CurrentObjectName);
    for (int k = 1; k <= kCosyHandleCount; ++k)
        ObjectVectors[static_cast<std::size_t>(k - 1)] = Objects.GetVector(CurrentObjectName, k);

    const tVirtualCOSYConfiguration config =
        VirtualCOSYConfigurationFor(CurrentObjectCategory, CurrentObjectConstructionDescription,
                                    CurrentObjectEditable, Scene.PlaneWidth, Language.GetTranslationObjects(" LE"));
    VirtualCOSYProperty.Visible = config.ViewsVisible;
    for (int k = 1; k <= kCosyHandleCount; ++k) {
        const tCosyHandleConfiguration& h = config.Handles[static_cast<std::size_t>(k - 1)];
        tShapeProperties& shape = Shape(k);
        shape.Visible = h.Visible;
        shape.LinkedVectorNrInObject = k;
        // Only a positive base makes a handle relative; the −1 that comes from the configuration
        // means absolute.
        shape.Relative = h.RelativeShapeNr > 0;
        shape.RelativeShapeNr = h.RelativeShapeNr;
    }
    for (int k = 1; k <= kCosySliderCount; ++k) {
        const tCosySliderConfiguration& s = config.Sliders[static_cast<std::size_t>(k - 1)];
        tTrackbarProperties& trackbar = Trackbar(k);
        trackbar.Visible = s.Visible;
        // Hidden sliders keep their old caption and range; only Visible is changed for them.
        if (!s.Visible) continue;
        trackbar.Caption = s.Caption;
        trackbar.LinkedVectorNrInObject = s.Slot;
        trackbar.Min = s.Min;
        trackbar.Max = s.Max;
        trackbar.ScaleUnit = s.ScaleUnit;
        trackbar.GlyphWord = s.GlyphWord;
    }
    DescriptionProperty.ImageEquationVisible = config.EquationVisible;
    DescriptionProperty.ImageEquationName = config.EquationName;
    UpdateShapesAndTrackbars();
    // The fields are refreshed even when the object is gone; the return value only reports whether
    // it exists.
    return exists;
}

// Returns the base handle's raw slot vector. Chains of bases are not followed, and an absolute
// handle or an out-of-range base gives the origin.
tVector3f tVirtualCOSYEditor::BaseOf(int k) const {
    const tShapeProperties& shape = Shape(k);
    if (!shape.Relative || shape.RelativeShapeNr < 1 || shape.RelativeShapeNr > kCosyHandleCount) return {0, 0, 0};
    return ObjectVectors[static_cast<std::size_t>(shape.RelativeShapeNr - 1)];
}

void tVirtualCOSYEditor::UpdateShapesAndTrackbars() {
    const int pw = Scene.PlaneWidth;
    for (int k = 1; k <= kCosyHandleCount; ++k) {
        tShapeProperties& shape = Shape(k);
        // For example, with slot 1 = (1, 2, 0) and slot 2 = (3, 0, 0) relative to handle 1, handle
        // 2 sits at (4, 2, 0).
        const tVector3f point = AddVectors(BaseOf(k), ObjectVectors[static_cast<std::size_t>(k - 1)]);
        const tCosyPixels pixels = CosyPixelsOfPoint(point, pw);
        shape.ScreenX = pixels.Column;
        shape.ScreenYTop = pixels.RowTop;
        shape.ScreenYSide = pixels.RowSide;
        shape.Placed = pixels.Valid;
    }
    for (int k = 1; k <= kCosySliderCount; ++k) {
        tTrackbarProperties& trackbar = Trackbar(k);
        if (!trackbar.Visible) continue;
        // The slot is clamped to 1 … 5 so the index stays inside ObjectVectors.
        const int slot = std::clamp(trackbar.LinkedVectorNrInObject, 1, kCosyHandleCount);
        const double value = ObjectVectors[static_cast<std::size_t>(slot - 1)].x;
        trackbar.ValueKnown = std::isfinite(value);
        // For example, x = 2.5 gives 250. A non-finite x still produces some Position, but
        // ValueKnown is false, so Guides and SliderValue ignore it.
        const int64_t hundredths = RoundHalfEvenToInt64(value * 100.0);
        trackbar.Position = static_cast<int>(std::clamp<int64_t>(hundredths, INT32_MIN + 1, INT32_MAX));
    }
}

void tVirtualCOSYEditor::PressHandle(int k, tCosyView View) {
    // A press only moves the eye; the look point stays where Open put it.
    if (k < 1 || k > kCosyHandleCount || !AutomaticCameraChange) return;
    const tVector3f eye = View == tCosyView::Top ? CosyTopViewpoint(Scene.PlaneWidth, Camera.ViewAngle)
                                                 : CosySideViewpoint(Scene.PlaneWidth, Camera.ViewAngle);
    Camera.SetPosition(eye, true);
}

bool tVirtualCOSYEditor::DragHandle(int k, tCosyView View, int Column, int Row) {
    if (k < 1 || k > kCosyHandleCount) return false;
    tShapeProperties& shape = Shape(k);
    // Hidden handles, handles without a finite place, and read-only objects cannot be dragged.
    if (!shape.Visible || !shape.Placed || !CurrentObjectEditable) return false;
    Column = ClampToCosyView(Column);
    Row = ClampToCosyView(Row);
    bool writeX = false, writeY = false, writeZ = false;
    // In the top view the column maps to y and the row to x. The shape's pixels are updated first,
    // because UpdateObjectVectors reads them back.
    if (View == tCosyView::Top) {
        writeY = Column != shape.ScreenX;
        writeX = Row != shape.ScreenYTop;
        shape.ScreenX = Column;
        shape.ScreenYTop = Row;
    } else {
        // The side view writes only z from its row. Its column is the one shared with the top
        // view, so it is ignored here.
        writeZ = Row != shape.ScreenYSide;
        shape.ScreenYSide = Row;
    }
    // An unchanged pixel writes nothing, which keeps exact values from being snapped to the pixel
    // grid.
    if (!writeX && !writeY && !writeZ) return false;
    UpdateObjectVectors(k, writeX, writeY, writeZ);
    // Recomputes every handle's pixels from the stored values, which also moves the handles that
    // are relative to this one.
    UpdateShapesAndTrackbars();
    return true;
}

void tVirtualCOSYEditor::UpdateObjectVectors(int k, bool WriteX, bool WriteY, bool WriteZ) {
    const tShapeProperties& shape = Shape(k);
    const int pw = Scene.PlaneWidth;
    const tVector3f base = BaseOf(k);
    tVector3f& slot = ObjectVectors[static_cast<std::size_t>(k - 1)];
    // Each pixel is turned back into a world coordinate, and the base is subtracted so that a
    // relative slot stores its offset from the base.
    if (WriteX) slot.x = static_cast<Single>(CosyXOfRowTop(shape.ScreenYTop, pw) - base.x);
    if (WriteY) slot.y = static_cast<Single>(CosyYOfColumn(shape.ScreenX, pw) - base.y);
    if (WriteZ) slot.z = static_cast<Single>(CosyZOfRowSide(shape.ScreenYSide, pw) - base.z);
    Objects.SetVector(CurrentObjectName, k, slot, false);
}

void tVirtualCOSYEditor::MoveSlider(int k, int Position) {
    if (k < 1 || k > kCosySliderCount || !Trackbar(k).Visible || !CurrentObjectEditable) return;
    // Position is stored as given, without clamping to Min … Max; only SliderDisplayPosition
    // clamps it.
    Trackbar(k).Position = Position;
    UpdateObjectNumbers(k);
    UpdateShapesAndTrackbars();
}

void tVirtualCOSYEditor::UpdateObjectNumbers(int k) {
    const tTrackbarProperties& trackbar = Trackbar(k);
    const int slot = trackbar.LinkedVectorNrInObject;
    if (slot < 1 || slot > kCosyHandleCount) return;
    // The whole slot is replaced, so y and z become 0. For example, Position 250 stores (2.5, 0,
    // 0).
    const tVector3f value{static_cast<Single>(trackbar.Position / 100.0), 0, 0};
    ObjectVectors[static_cast<std::size_t>(slot - 1)] = value;
    Objects.SetVector(CurrentObjectName, slot, value, false);
}

// Only the name changes here; the shown handles and sliders belong to the old object until
// SetShapesAndTrackbars runs.
tVirtualCOSYEditor::tFollow tVirtualCOSYEditor::FollowSelection(const std::vector<std::string>& SelectedNames) {
    if (!Opened) return tFollow::Unchanged;
    if (SelectedNames.size() != 1) return tFollow::Close;
    if (SelectedNames.front() == CurrentObjectName) return tFollow::Unchanged;
    CurrentObjectName = SelectedNames.front();
    return tFollow::Switched;
}

std::vector<tCosyGuide> tVirtualCOSYEditor::Guides(tCosyView View) const {
    // No guides are produced while the views are hidden. Handles count only when both visible and
    // placed, and hidden or unknown sliders get length 0.
    if (!VirtualCOSYProperty.Visible) return {};
    tCosyGuideInput input;
    input.Category = CurrentObjectCategory;
    input.View = View;
    input.PlaneWidth = Scene.PlaneWidth;
    for (int k = 1; k <= kCosyHandleCount; ++k) {
        const tShapeProperties& shape = Shape(k);
        input.Handles[static_cast<std::size_t>(k - 1)] = {shape.ScreenX, shape.ScreenYTop, shape.ScreenYSide,
                                                          shape.Visible && shape.Placed};
    }
    for (int k = 1; k <= kCosySliderCount; ++k) {
        const tTrackbarProperties& trackbar = Trackbar(k);
        input.SliderLengths[static_cast<std::size_t>(k - 1)] =
            trackbar.Visible && trackbar.ValueKnown ? CosySliderLength(trackbar.Position, Scene.PlaneWidth) : 0;
    }
    return CosyGuidesFor(input);
}

int tVirtualCOSYEditor::SliderDisplayPosition(int k) const {
    const tTrackbarProperties& trackbar = Trackbar(k);
    // An inverted range shows Min. Otherwise Position is clamped, so Position 5000 with Max 1000
    // shows at 1000.
    if (trackbar.Max < trackbar.Min) return trackbar.Min;
    return std::clamp(trackbar.Position, trackbar.Min, trackbar.Max);
}

double tVirtualCOSYEditor::SliderValue(int k) const {
    const tTrackbarProperties& trackbar = Trackbar(k);
    if (!trackbar.ValueKnown) return std::nan("");
    const double value = ObjectVectors[static_cast<std::size_t>(std::clamp(trackbar.LinkedVectorNrInObject, 1,
                                                                           kCosyHandleCount) -
                                                                1)]
                             .x;
    // Values beyond what a slider can count show themselves, not the clamped count.
    if (std::fabs(value * 100.0) >= INT32_MAX) return value;
    return trackbar.Position / 100.0;
}
