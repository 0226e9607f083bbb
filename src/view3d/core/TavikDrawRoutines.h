// The per-category drawing routines behind the draw lists, and the marks they share (shared only inside
// the core; add a category by writing its two routines and listing them in the routine table).
#pragma once

#include "TavikDrawList.h"

struct tDrawContext {
    const tObjectData& Object;
    const tDrawSizes& Sizes;
    Single HighlightLevel;
    tMaterial Selection; // the selection colour of the selection pass
    tDrawList& Out;

    const tVector3f& V(int slot) const { return Object.Vectors[SlotIndex(slot)]; }
};

using tDrawRoutine = void (*)(const tDrawContext&);

struct tCategoryRoutines {
    const char* Category;
    tDrawRoutine ObjectPass;
    tDrawRoutine SelectionPass;
};

// Runs the routine of the object's category; categories without a routine draw nothing.
void DrawObjectRoutine(const tDrawContext& Context);
void DrawSelectionRoutine(const tDrawContext& Context);

// ---- Routines by family (one file each) ----
void DrawVariable(const tDrawContext& c);
void DrawVariableSelection(const tDrawContext& c);
void DrawPoint(const tDrawContext& c);
void DrawPointSelection(const tDrawContext& c);
void DrawPlane(const tDrawContext& c);
void DrawPlaneSelection(const tDrawContext& c);
void DrawSphere(const tDrawContext& c);
void DrawSphereSelection(const tDrawContext& c);

// ---- Building blocks ----
// A stock mesh with the given placement, material and texture; Pickable marks it as its own pick shape.
tDrawItem& AddMesh(const tDrawContext& c, tStockMesh Mesh, const tVector3f& Scale, const tVector3f& Direction,
                   const tVector3f& Position, const tMaterial& Material, const std::string& Texture = {},
                   bool Pickable = false);
// An invisible, clickable stock mesh.
void AddPickMesh(const tDrawContext& c, tStockMesh Mesh, const tVector3f& Scale, const tVector3f& Direction,
                 const tVector3f& Position);
// A segment from A to B: a cylinder with caps of the given radius (nothing when A = B).
void AddSegment(const tDrawContext& c, const tVector3f& A, const tVector3f& B, Single Radius,
                const tMaterial& Material, bool Pickable = false);
// An arrow from Start along W: shaft and head with the given radii and head length (nothing when W is zero).
void AddArrow(const tDrawContext& c, const tVector3f& Start, const tVector3f& W, Single ShaftRadius,
              Single HeadRadius, Single HeadLength, const tMaterial& Material,
              const std::string& ShaftTexture = {});
// Selection marks: an opaque red sphere, an opaque red arrow, a drop line to the ground plane, a label tag.
void AddRedPoint(const tDrawContext& c, const tVector3f& At);
void AddRedArrow(const tDrawContext& c, const tVector3f& Start, const tVector3f& W);
void AddDropLine(const tDrawContext& c, const tVector3f& Q);
void AddTag(const tDrawContext& c, const char* Label, const tVector3f& At);

tMaterial RedMarkMaterial();
