// What one object turns into on screen: the list of placed meshes, hand-built primitives, texts, tags and
// label boxes that the renderer draws for it in the object pass and in the selection pass.
#pragma once

#include "TavikData.h"
#include "TavikMeshes.h"
#include "TavikObjectData.h"

#include <string>
#include <vector>

class tScene;

// A vertex of a hand-built primitive, in view coordinates.
struct tDrawVertex {
    tVector3f Position;
    tVector3f Normal;
    tVector4f Color{1, 1, 1, 1};
    Single u = 0, v = 0;
};

enum class tDrawItemKind {
    Mesh,        // a stock mesh placed by Scale, Direction and Position
    Frustum,     // a generated frustum (Radius1 at the start, Radius2 at the end, Length), placed likewise
    Torus,       // a generated torus (Radius1 tube, Radius2 ring), placed likewise
    Primitive,   // hand-built triangles (Vertices, in view coordinates) drawn with the identity placement
    Text,        // Text centred at the screen projection of Position, in TextColor
    Tag,         // the label tag Text floating above Position
    VariableBox, // the object's box at the top left (numbered by the renderer), with its name
    InvalidBox,  // the object's box at the top right (numbered by the renderer), with its name
    Text3D,      // extruded text (Text, extrusion depth Length; CreateTextMesh), placed like a mesh
};

enum class tDrawPrimitiveType { TriangleList, TriangleStrip, TriangleFan };
enum class tDrawCull { Back, Front, None }; // faces removed when a primitive is drawn

struct tDrawItem {
    tDrawItemKind Kind = tDrawItemKind::Mesh;
    tStockMesh Mesh = tStockMesh::Sphere;
    tVector3f Scale{1, 1, 1};
    tVector3f Direction{0, 0, 1};
    tVector3f Position{0, 0, 0}; // scene coordinates
    Single Radius1 = 0, Radius2 = 0, Length = 0;
    tMaterial Material;
    std::string Texture;         // texture name of the catalog; empty for none
    bool PickShape = false;      // invisible (drawn with the all-zero material), only tested by picking
    bool Pickable = false;       // the shape a click is tested against
    bool ForceSolid = false;     // filled whatever the material says
    bool SelectionColor = false; // boxes: drawn again in the material's diffuse colour, without text
    tDrawPrimitiveType Primitive = tDrawPrimitiveType::TriangleList;
    tDrawCull Cull = tDrawCull::Back;
    std::vector<tDrawVertex> Vertices;
    std::string Text;
    tVector4f TextColor{0, 0, 0, 1};
};

using tDrawList = std::vector<tDrawItem>;

// The sizes of the scene that drawing routines need, read once per frame.
struct tDrawSizes {
    Single PointWidth, LineWidth, ArrowWidth, ArrowApexWidth, VectorArrowLength, PrismHeight;
    int LineLength, PlaneWidth;
    std::string DecimalSeparator = "."; // of the user's locale (UTF-8), for measured values
    std::string LengthUnit = " LE";     // appended to distances (translated)

    friend bool operator==(const tDrawSizes&, const tDrawSizes&) = default;
};
tDrawSizes DrawSizesOf(const tScene& Scene);

// True when any component of slots 1 … 6 is NaN: the object is drawn only as its invalid-object box.
bool IsInvalidObject(const tObjectData& Object);

// The object pass: appends what Object draws (nothing for categories without a routine). Invalid objects
// give their invalid-object box.
void BuildObjectDrawList(const tObjectData& Object, const tDrawSizes& Sizes, tDrawList& Out);

// The selection pass for a selected or highlighted object: its selection look, then, for an invalid and
// visible object, its invalid-object box in the selection colour.
void BuildSelectionDrawList(const tObjectData& Object, const tDrawSizes& Sizes, Single HighlightLevel,
                            tDrawList& Out);

// The selection colour: green for a selected object (also when highlighted), yellow for a highlighted one,
// alpha SelectionAlpha(HighlightLevel), specular power 1, filled.
tMaterial SelectionMaterial(const tObjectData& Object, Single HighlightLevel);
// max(0, 0.7 − 2·HighlightLevel).
Single SelectionAlpha(Single HighlightLevel);

// The renderer's alpha test: a pixel whose alpha, in steps of 1/255 rounded to the nearest, is below this
// is never drawn.
constexpr int kAlphaTestReference = 2;
// True while the selection colour at this level passes the alpha test (levels 0.2 up to about 0.347).
// Above that nothing of the selection pass depends on the level, so frames drawn there look alike.
bool SelectionColorShows(Single HighlightLevel);
