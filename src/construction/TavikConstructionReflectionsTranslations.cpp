// The four routines of the translations and reflections: each picks the object and the vector, centre or
// mirror among its two inputs and copies the object through the map.
#include "TavikConstructionFamilies.h"
#include "TavikConstructionReflectionMaps.h"

namespace {

using K = tConstructionKind;

// A point or a vector to translate is sorted before the translation vector; every other object after it.
int TranslatedObjectEntry(tConstructionKind kind) {
    return kind == K::TranslationPointByVector || kind == K::TranslationVectorByVector ? 1 : 2;
}

// Points, vectors and lines are sorted before the mirror line; every other object after it.
int ObjectEntryAboutLine(tConstructionKind kind) {
    switch (kind) {
    case K::ReflectionPointAboutLine:
    case K::ReflectionVectorAboutLine:
    case K::ReflectionLinePointVectorAboutLine:
    case K::ReflectionLinePointPointAboutLine:
        return 1;
    default:
        return 2;
    }
}

// Points, vectors, lines, segments and planes are sorted before the mirror plane; every other object after
// it.
int ObjectEntryAboutPlane(tConstructionKind kind) {
    switch (kind) {
    case K::ReflectionPointAboutPlane:
    case K::ReflectionVectorAboutPlane:
    case K::ReflectionLinePointVectorAboutPlane:
    case K::ReflectionLinePointPointAboutPlane:
    case K::ReflectionSegmentPointVectorAboutPlane:
    case K::ReflectionSegmentPointPointAboutPlane:
    case K::ReflectionPlanePointVectorVectorAboutPlane:
    case K::ReflectionPlanePointPointPointAboutPlane:
    case K::ReflectionPlanePointVectorAboutPlane:
    case K::ReflectionPlaneCoordinatesAboutPlane:
        return 1;
    default:
        return 2;
    }
}

// The centre or mirror is entry 2 when entry 2 has its short category, else entry 1.
int MirrorEntry(const tConstructionCall& call, std::string_view mirrorShortCategory) {
    return call.InputShortCategory(2) == mirrorShortCategory ? 2 : 1;
}

} // namespace

void UpdateConstruction_Translation(const tConstructionCall& call) {
    const int objectEntry = TranslatedObjectEntry(call.Kind());
    const tVector3d t = Widen(call.Input(objectEntry == 1 ? 2 : 1, 1));
    TranslateObject(call, objectEntry, t);
}

void UpdateConstruction_ReflectionAtPoint(const tConstructionCall& call) {
    const int objectEntry = call.Kind() == K::ReflectionPointAtPoint ? 1 : 2;
    ReflectObject(call, objectEntry, MirrorAtPoint(call, MirrorEntry(call, "POINT")));
}

void UpdateConstruction_ReflectionAboutLine(const tConstructionCall& call) {
    const int objectEntry = ObjectEntryAboutLine(call.Kind());
    const tMirror mirror = MirrorAboutLine(call, MirrorEntry(call, "LINE"));
    if (call.Kind() == K::ReflectionCuboidPointPointAboutLine)
        ReflectCuboidCornersAboutLine(call, objectEntry, mirror);
    else
        ReflectObject(call, objectEntry, mirror);
}

void UpdateConstruction_ReflectionAboutPlane(const tConstructionCall& call) {
    const int objectEntry = ObjectEntryAboutPlane(call.Kind());
    ReflectObject(call, objectEntry, MirrorAboutPlane(call, MirrorEntry(call, "PLANE")));
}
