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

} // namespace

tMappingEntries MappingEntries(tMappingFamily family, tConstructionKind kind,
                               std::string_view entry2ShortCategory) {
    // The centre or mirror is entry 2 when entry 2 has the family's short category, else entry 1.
    const auto mirrorEntry = [&](std::string_view shortCategory) {
        return entry2ShortCategory == shortCategory ? 2 : 1;
    };
    switch (family) {
    case tMappingFamily::Translation: {
        const int object = TranslatedObjectEntry(kind);
        return {object, object == 1 ? 2 : 1};
    }
    case tMappingFamily::AtPoint:
        return {kind == K::ReflectionPointAtPoint ? 1 : 2, mirrorEntry("POINT")};
    case tMappingFamily::AboutLine:
        return {ObjectEntryAboutLine(kind), mirrorEntry("LINE")};
    case tMappingFamily::AboutPlane:
        return {ObjectEntryAboutPlane(kind), mirrorEntry("PLANE")};
    }
    return {};
}

namespace {

tMappingEntries EntriesOf(const tConstructionCall& call, tMappingFamily family) {
    return MappingEntries(family, call.Kind(), call.InputShortCategory(2));
}

} // namespace

void UpdateConstruction_Translation(const tConstructionCall& call) {
    const tMappingEntries entries = EntriesOf(call, tMappingFamily::Translation);
    TranslateObject(call, entries.Object, Widen(call.Input(entries.Mapping, 1)));
}

void UpdateConstruction_ReflectionAtPoint(const tConstructionCall& call) {
    const tMappingEntries entries = EntriesOf(call, tMappingFamily::AtPoint);
    ReflectObject(call, entries.Object, MirrorAtPoint(call, entries.Mapping));
}

void UpdateConstruction_ReflectionAboutLine(const tConstructionCall& call) {
    const tMappingEntries entries = EntriesOf(call, tMappingFamily::AboutLine);
    const tMirror mirror = MirrorAboutLine(call, entries.Mapping);
    if (call.Kind() == K::ReflectionCuboidPointPointAboutLine)
        ReflectCuboidCornersAboutLine(call, entries.Object, mirror);
    else
        ReflectObject(call, entries.Object, mirror);
}

void UpdateConstruction_ReflectionAboutPlane(const tConstructionCall& call) {
    const tMappingEntries entries = EntriesOf(call, tMappingFamily::AboutPlane);
    ReflectObject(call, entries.Object, MirrorAboutPlane(call, entries.Mapping));
}
