// Clicks in the 3D view: the pick ray of a pixel, the ray tests against the pick shapes of the objects'
// draw lists, and what a click does to the selection.
#pragma once

#include "TavikD3DXMath.h"
#include "TavikDrawList.h"
#include "TavikDrawListCache.h"
#include "TavikMeshLibrary.h"
#include "TavikMeshes.h"

#include <array>
#include <string>
#include <vector>

class tObjectControls;
class tSelection;

// The ray from the eye through a pixel, in view coordinates, with a unit direction.
struct tPickRay {
    tVector3f Origin;
    tVector3f Direction;
};

// What the frame looked like: viewport, projection and camera view (the boxes and the ray depend on them).
struct tPickView {
    tViewport Viewport;
    tMatrix4f Projection = MatrixIdentity();
    tMatrix4f View = MatrixIdentity();
    // Device pixels per screen point: the variable boxes are this much larger on high-DPI screens.
    double PixelRatio = 1;
};

// The pick ray through pixel (x, y) of the view (depth 1.001 beyond the eye, then normalised).
tPickRay ComputePickRay(int x, int y, const tPickView& View);

class tPicker {
  public:
    tPicker() = default;

    // The hits of one object's list: one per pick shape the ray meets (a box, a mesh, or a set of triangles
    // where one hit suffices), in list order. A shape is tested triangle by triangle only when the ray meets
    // its bounding sphere. VariableBoxIndex numbers the variable boxes of the pass; it is advanced past
    // every box of the list.
    int CountHits(const tCachedDrawList& List, const tPickRay& Ray, const tPickView& View,
                  int& VariableBoxIndex);

    // A whole object pass over the store: the names of the visible objects that may be selected, once per
    // hit pick shape, in store order (distance along the ray plays no part). The first form keeps its own
    // lists in step with the store; the second uses lists refreshed by the caller (a renderer's).
    std::vector<std::string> PickObjects(const tObjectControls& Objects, const tDrawSizes& Sizes,
                                         const tPickView& View, int x, int y);
    std::vector<std::string> PickObjects(const tObjectControls& Objects, const tDrawListCache& Lists,
                                         const tPickView& View, int x, int y);

    // The meshes the ray tests use (and the renderer may share).
    tMeshLibrary& Meshes() { return Library; }
    // Shapes tested triangle by triangle by the last pick (for statistics and tests).
    int LastShapesTested() const { return ShapesTested; }

  private:
    bool HitsItem(const tDrawItem& Item, const tMatrix4f& World, const tPickRay& Ray, const tPickView& View,
                  int BoxIndex);
    tMeshLibrary Library;
    tDrawListCache OwnLists;
    int ShapesTested = 0;
};

// ---- From the hits to the selection ----

enum class tPickOutcomeKind {
    ClearSelection, // nothing hit
    Toggle,         // one hit: toggle Name (after clearing the selection when ClearFirst)
    Menu,           // several hits: the user chooses among MenuNames
};

struct tPickOutcome {
    tPickOutcomeKind Kind = tPickOutcomeKind::ClearSelection;
    bool ClearFirst = false; // a left click replaces the selection, a right click adds or removes
    std::string Name;
    std::vector<std::string> MenuNames; // distinct, in order of the hits
};

tPickOutcome DecidePickOutcome(const std::vector<std::string>& Hits, bool RightButton);
// Applies a cleared selection or a toggle; a menu outcome waits for ApplyPickChoice.
void ApplyPickOutcome(tSelection& Selection, const tPickOutcome& Outcome);
// The user chose Name from the menu of a pick with the given button.
void ApplyPickChoice(tSelection& Selection, const std::string& Name, bool RightButton);

// Item height of the picked-items menu: 1.5 times the normal height, rounded (halves to even).
int PickMenuItemHeight(int NormalHeight);
// The caption without the accelerator marks a menu may have added.
std::string RemoveAccelerators(const std::string& Caption);
