// Picking of the 3D display: the click's ray against the pick shapes of every object, on the CPU, with the
// camera and view size the frames use.
#include "TavikDirect3DProcedures.h"

#include "TavikViewTransforms.h"

void tDirect3DDisplay::StartPicking(int MousePosx, int MousePosy) {
    PickingInProgress = true;
    PickingHitCounter = 0;
    PickingObjectList.clear();
    tPickView view;
    view.Viewport = {0, 0, D3DDisplayWidth, D3DDisplayHeight, 0, 1};
    view.Projection = CurrentProjection();
    // The centre view, also in stereo: each pick shape counts once, not once per eye.
    view.View = CurrentView();
    const tPickRay ray = ComputePickRay(MousePosx, MousePosy, view);
    PickingRayOrigin = ray.Origin;
    PickingRayDirection = ray.Direction;
    view.PixelRatio = PixelRatio;
    // The lists of the last frame, brought up to date: only objects that changed since are rebuilt.
    tDrawSizes sizes = DrawSizesOf(Scene);
    sizes.DecimalSeparator = Sizes.DecimalSeparator;
    Lists.Refresh(Objects, sizes, Picker.Meshes());
    PickingObjectList = Picker.PickObjects(Objects, Lists, view, MousePosx, MousePosy);
    PickingHitCounter = static_cast<int>(PickingObjectList.size());
    PickingInProgress = false;
}

void tDirect3DDisplay::GetPickedItemNames(std::vector<std::string>& PickedItemsList) const {
    PickedItemsList.clear();
    PickedItemsList.insert(PickedItemsList.end(), PickingObjectList.begin(), PickingObjectList.end());
}
