// The preview's state and rules without any widget: which object it edits, where the handles sit, what the
// sliders show, what a drag or a slider move writes into the store, and how the camera follows.
#pragma once

#include "TavikCameraProcedures.h"
#include "TavikLanguages.h"
#include "TavikObjectsProcedures.h"
#include "TavikSceneProcedures.h"
#include "TavikVirtualCOSYConfiguration.h"
#include "TavikVirtualCOSYGuides.h"
#include "TavikVirtualCOSYMapping.h"

#include <array>
#include <string>
#include <vector>

struct tVirtualCOSYProperties {
    // Whether the strip with the two views is shown.
    bool Visible = false;
};

// One slider. Min, Max and Position count hundredths of the value, which lives in the x component of slot
// LinkedVectorNrInObject.
struct tTrackbarProperties {
    bool Visible = false;
    std::string Caption;
    int Min = 0;
    int Max = 0;
    int Position = 0;
    std::string ScaleUnit;
    int LinkedVectorNrInObject = 0;
    // Colour word of the dot next to the slider.
    std::string GlyphWord;
    // False while the value is not a number.
    bool ValueKnown = true;
};

struct tDescriptionProperties {
    bool ImageEquationVisible = false;
    std::string ImageEquationName;
};

// One handle: the slot it edits, whether it marks the tip of a vector drawn from handle RelativeShapeNr (−1
// when not relative), and its centre in pixels (the column shared by both views, the row in each view).
// Not Placed while a coordinate of its point is not a number: it then has no place in the views.
struct tShapeProperties {
    bool Visible = false;
    int LinkedVectorNrInObject = 0;
    bool Relative = false;
    int RelativeShapeNr = -1;
    int ScreenX = kCosyViewCentre;
    int ScreenYTop = kCosyViewCentre;
    int ScreenYSide = kCosyViewCentre;
    bool Placed = true;
};

class tVirtualCOSYEditor {
  public:
    // Everything passed must outlive the editor.
    tVirtualCOSYEditor(tObjectControls& Objects, tCamera& Camera, const tScene& Scene, const tLanguage& Language);

    tVirtualCOSYProperties VirtualCOSYProperty;
    std::array<tShapeProperties, kCosyHandleCount> ShapeProperty{};
    std::array<tTrackbarProperties, kCosySliderCount> TrackbarProperty{};
    tDescriptionProperties DescriptionProperty;
    // Copies of the object's slots 1 … 5.
    std::array<tVector3f, kCosyHandleCount> ObjectVectors{};
    bool AutomaticCameraChange = true;

    std::string CurrentObjectName;
    std::string CurrentObjectCategory;
    std::string CurrentObjectConstructionDescription;
    bool CurrentObjectEditable = false;
    tVector3f SavedCameraPosition{};
    tVector3f SavedCameraLookPosition{};

    // Handle and slider k, numbered 1 … 5 like the slots they edit.
    tShapeProperties& Shape(int k) { return ShapeProperty[static_cast<std::size_t>(k - 1)]; }
    const tShapeProperties& Shape(int k) const { return ShapeProperty[static_cast<std::size_t>(k - 1)]; }
    tTrackbarProperties& Trackbar(int k) { return TrackbarProperty[static_cast<std::size_t>(k - 1)]; }
    const tTrackbarProperties& Trackbar(int k) const { return TrackbarProperty[static_cast<std::size_t>(k - 1)]; }

    // ---- Opening and closing ----
    // Starts editing the object: remembers the camera's eye and look point, glides the look point to the
    // origin and the eye to the top view's viewpoint, and refreshes.
    void Open(const std::string& ObjectName);
    // Glides the camera back to where it was when the editor was opened. Does nothing when not open.
    void Close();
    bool IsOpen() const { return Opened; }

    // ---- Refresh ----
    // Reads the object and rebuilds the configuration, then places everything. False when the object is not
    // in the store (any more): there is nothing to show.
    bool SetShapesAndTrackbars();
    // Places the handles and sets the sliders from ObjectVectors.
    void UpdateShapesAndTrackbars();

    // ---- Editing ----
    // A handle was pressed in a view: with the automatic camera the eye glides to that view's viewpoint.
    void PressHandle(int k, tCosyView View);
    // Handle k is dragged so that its centre lies on (Column, Row) of the view (clamped to the view). The
    // top view writes x and y, the side view z, and each only when its pixel changed, so the other
    // coordinates keep their exact values. True when something was written.
    bool DragHandle(int k, tCosyView View, int Column, int Row);
    // Slider k was moved by the user to Position: its value is stored.
    void MoveSlider(int k, int Position);

    // ---- Following the selection ----
    enum class tFollow { Unchanged, Switched, Close };
    // After the equation panel printed: one selected object other than the current one becomes current;
    // no or several selected objects mean the editor must close.
    tFollow FollowSelection(const std::vector<std::string>& SelectedNames);

    // ---- What the views and sliders show ----
    std::vector<tCosyGuide> Guides(tCosyView View) const;
    // Where slider k stands: Position within Min … Max.
    int SliderDisplayPosition(int k) const;
    // The value the slider's text shows: Position / 100 (NaN while the value is not a number).
    double SliderValue(int k) const;
    int PlaneWidth() const { return Scene.PlaneWidth; }

  private:
    void UpdateObjectVectors(int k, bool WriteX, bool WriteY, bool WriteZ);
    void UpdateObjectNumbers(int k);
    tVector3f BaseOf(int k) const;

    tObjectControls& Objects;
    tCamera& Camera;
    const tScene& Scene;
    const tLanguage& Language;
    bool Opened = false;
};
