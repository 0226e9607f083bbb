// The content of the six examples: scene settings, camera view and objects in list order.
#include "TavikExampleScenes.h"

#include "TavikProjectSession.h"
#include "TavikProjectTransfer.h"

#include <functional>
#include <map>
#include <optional>

namespace {

// Channels in units of 1/255, rounded once to Single.
Single Channel(double units) {
    // E.g. 127 units give 127/255, about 0.498, and 255 units give exactly 1.
    return static_cast<Single>(units / 255.0);
}

// Only r, g and b are in units of 1/255; alpha is taken as a fraction directly, which is why
// callers write 127 / 255.0 for an alpha given in units.
tVector4f Rgba(double r, double g, double b, double alpha) {
    return {Channel(r), Channel(g), Channel(b), static_cast<Single>(alpha)};
}

// One object of an example: every field the tables may set, with the examples' defaults.
struct tExampleObject {
    std::string Name;
    std::string Category;
    // Keyed by slot index: only the listed slots are set, and every other slot keeps whatever
    // CreateNewObject gave it.
    std::map<int, tVector3f> Slots;
    tVector4f Colour{1, 1, 1, 1};
    std::optional<tVector4f> Specular; // when it differs from the colour
    Single SpecPower = 255;
    bool Solid = true;
    bool TextureAllowed = true;
    std::string Texture;
    // Keyed by slot index, like Slots; the examples use only slot 2 of spheres.
    std::map<int, tValueBounds> Bounds;
    std::string Description;
    // Names of the objects a construction reads, copied in order; used only when Description is
    // not empty.
    std::vector<std::string> Involved;
    bool Editable = true;
};

// Defaults shared by every example unless overridden; light range, line length, anaglyph mode,
// axes description and view angle are not kept here but fixed in ApplySettings.
struct tExampleSettings {
    tVector4f Background{1, 1, 1, 1};
    tVector4f Ambient{0.2f, 0.2f, 0.2f, 0};
    tVector4f Diffuse{0.4f, 0.4f, 0.4f, 1};
    tVector4f Specular{0.8f, 0.8f, 0.8f, 1};
    tVector3f Attenuation{0.7f, 0.0025f, 0};
    Single PointWidth = 0.25f;
    int32_t PlaneWidth = 50;
    int32_t Glasses = 1;
    Single EyeDistance = 1.3f;
    tVector3f CameraPosition{};
    tVector3f LookPosition{};
};

// Bound applied to slot 2 of spheres, the slot whose x holds the radius.
const tValueBounds kNonNegative{0, 99999};

tExampleObject NewObject(std::string name, std::string category) {
    tExampleObject o;
    o.Name = std::move(name);
    o.Category = std::move(category);
    return o;
}

// Every later call uses the name CreateNewObject returns, not o.Name; slots are set before their
// bounds.
void AddObject(tObjectControls& objects, const tExampleObject& o) {
    const std::string name = objects.CreateNewObject(o.Name, o.Category);
    for (const auto& [slot, value] : o.Slots) objects.SetVector(name, slot, value, false);
    for (const auto& [slot, bounds] : o.Bounds)
        objects.SetVectorValueBounds(name, slot, bounds.Min, bounds.Max);
    if (!o.Description.empty()) {
        objects.SetConstructionDescription(name, o.Description);
        tInvolvedObjectNames involved{};
        // Positions past the end of Involved stay value-initialized.
        for (size_t i = 0; i < o.Involved.size(); ++i) involved[i] = o.Involved[i];
        objects.SetConstructionNames(name, involved);
    }
    const tVector4f c = o.Colour;
    // Ambient and diffuse both take Colour; specular takes Specular when set, else Colour as well.
    const tVector4f s = o.Specular.value_or(c);
    objects.SetMaterial(
        name, MakeMaterial(c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a, s.r, s.g, s.b, s.a, o.SpecPower, o.Solid));
    objects.SetTextureAllowed(name, o.TextureAllowed);
    objects.SetTexture(name, o.Texture);
    // Every example object is made visible.
    objects.SetVisible(name, true);
    objects.SetEditable(name, o.Editable);
}

// A result of the construction engine: slots computed, textures not allowed, not editable.
tExampleObject Construction(std::string name, std::string category, std::string description,
                            std::vector<std::string> involved, tVector4f colour) {
    tExampleObject o;
    o.Name = std::move(name);
    o.Category = std::move(category);
    o.Description = std::move(description);
    o.Involved = std::move(involved);
    o.Colour = colour;
    o.TextureAllowed = false;
    o.Editable = false;
    return o;
}

// Slot 1 is left unset; slot 2 spans 10 along x and slot 3 spans 10 along y. Constructions refer
// to this plane by the name "xy".
tExampleObject XyPlane(Single alpha, std::string texture) {
    tExampleObject o = NewObject("xy", "PLANE:POINT_VECTOR_VECTOR");
    o.Slots = {{2, {10, 0, 0}}, {3, {0, 10, 0}}};
    o.Colour = Rgba(255, 255, 255, alpha);
    // The only object given 254.5 instead of the default 255.
    o.SpecPower = 254.5f;
    o.Texture = std::move(texture);
    return o;
}

// The radius is stored in the x component of slot 2, with y and z zero.
tExampleObject Sphere(std::string name, tVector3f centre, Single radius, tVector4f colour,
                      std::string texture = {}) {
    tExampleObject o = NewObject(std::move(name), "SPHERE:POINT_RADIUS");
    o.Slots = {{1, centre}, {2, {radius, 0, 0}}};
    o.Colour = colour;
    o.Texture = std::move(texture);
    return o;
}

// Every triangle is white with the stone texture; only the corners differ.
tExampleObject Triangle(std::string name, tVector3f a, tVector3f b, tVector3f c) {
    tExampleObject o = NewObject(std::move(name), "TRIANGLE:POINT_POINT_POINT");
    o.Slots = {{1, a}, {2, b}, {3, c}};
    o.Colour = Rgba(255, 255, 255, 1);
    o.Texture = "TEXTURE_STONE_STONE6";
    return o;
}

// Points carry no texture, so textures are not allowed.
tExampleObject Point(std::string name, tVector3f position, tVector4f colour) {
    tExampleObject o = NewObject(std::move(name), "POINT");
    o.Slots = {{1, position}};
    o.Colour = colour;
    o.TextureAllowed = false;
    return o;
}

struct tExample {
    tExampleSettings Settings;
    std::vector<tExampleObject> Objects;
};

// Kreis is the intersection of the two spheres, read in the order "Kugel (1)", "Kugel"; both radii
// are bounded below by 0.
tExample Spheres() {
    tExample e;
    e.Settings.CameraPosition = {34.5064f, 30.7951f, 33.3317f};
    e.Settings.LookPosition = {-9.72973f, 1.21622f, 16.6216f};
    e.Objects.push_back(XyPlane(0.6f, "TEXTURE_GRID_XY"));
    // Alpha 127/255 is about 0.498, while the second sphere uses exactly 0.5.
    auto first = Sphere("Kugel", {-13.5135f, 6.75676f, 20.2703f}, 10.45f, Rgba(0, 235, 227, 127 / 255.0));
    first.Bounds[2] = kNonNegative;
    auto second = Sphere("Kugel (1)", {-5.94595f, -4.32432f, 12.973f}, 9, Rgba(255, 167, 245, 0.5));
    second.Bounds[2] = kNonNegative;
    e.Objects.push_back(first);
    e.Objects.push_back(second);
    auto circle =
        Construction("Kreis", "CIRCLE:POINT_VECTOR_RADIUS", "CONSTRUCTION:INTERSECTION_BY_SPHERE_SPHERE",
                     {"Kugel (1)", "Kugel"}, Rgba(155, 9, 0, 1));
    // Solid is turned off only for the circle.
    circle.Solid = false;
    e.Objects.push_back(circle);
    return e;
}

// LookPosition is not set, so the camera looks at the origin default.
tExample Line() {
    tExample e;
    e.Settings.CameraPosition = {36.3807f, -58.2406f, 30.5648f};
    e.Objects.push_back(XyPlane(0.6f, "TEXTURE_GRID_XY"));
    tExampleObject first = NewObject("Ebene", "PLANE:POINT_VECTOR_VECTOR");
    first.Slots = {{1, {7, -1, 10}}, {2, {-10, 2, 5}}, {3, {-8, -8, 5}}};
    first.Colour = Rgba(248, 242, 0, 0.5);
    tExampleObject second = NewObject("Ebene (1)", "PLANE:POINT_VECTOR_VECTOR");
    second.Slots = {{1, {8, 6, 7}}, {2, {-10, -8, -6}}, {3, {-8, -1, 1}}};
    second.Colour = Rgba(0, 52, 254, 0.5);
    e.Objects.push_back(first);
    e.Objects.push_back(second);
    e.Objects.push_back(Construction("Gerade", "LINE:POINT_VECTOR",
                                     "CONSTRUCTION:INTERSECTION_BY_PLANE_PLANE", {"Ebene", "Ebene (1)"},
                                     Rgba(255, 0, 22, 0.5)));
    return e;
}

// The three coordinate planes are xy, Ebene (x and z) and Ebene (1) (y and z); each Punkt
// intersects Gerade with one of them.
tExample Points() {
    tExample e;
    e.Settings.CameraPosition = {-54.4999f, -8.67004f, 26.2517f};
    e.Objects.push_back(XyPlane(1, "TEXTURE_GRID_XY"));
    tExampleObject xz = NewObject("Ebene", "PLANE:POINT_VECTOR_VECTOR");
    xz.Slots = {{2, {10, 0, 0}}, {3, {0, 0, 10}}};
    xz.Texture = "TEXTURE_GRID_XZ";
    tExampleObject yz = NewObject("Ebene (1)", "PLANE:POINT_VECTOR_VECTOR");
    yz.Slots = {{2, {0, 10, 0}}, {3, {0, 0, 10}}};
    yz.Texture = "TEXTURE_GRID_YZ";
    tExampleObject line = NewObject("Gerade", "LINE:POINT_VECTOR");
    line.Slots = {{1, {-16.4865f, -7.83784f, 0.810811f}}, {2, {12.1622f, 17.8378f, 6.48649f}}};
    line.Colour = Rgba(77, 85, 255, 127 / 255.0);
    line.TextureAllowed = false;
    e.Objects.push_back(xz);
    e.Objects.push_back(yz);
    e.Objects.push_back(line);
    // All three points share this construction, differing only in the plane they read.
    const std::string trace = "CONSTRUCTION:INTERSECTION_BY_LINE_PLANE";
    e.Objects.push_back(Construction("Punkt", "POINT", trace, {"Gerade", "Ebene (1)"}, Rgba(248, 15, 0, 1)));
    e.Objects.push_back(Construction("Punkt (1)", "POINT", trace, {"Gerade", "Ebene"}, Rgba(251, 5, 0, 1)));
    e.Objects.push_back(Construction("Punkt (2)", "POINT", trace, {"Gerade", "xy"}, Rgba(251, 5, 0, 1)));
    return e;
}

// The only example that overrides ambient, diffuse and specular light as well as the eye distance;
// its objects are spheres apart from the plane and one segment.
tExample Bear() {
    tExample e;
    e.Settings.Ambient = {0.22f, 0.22f, 0.22f, 1};
    e.Settings.Diffuse = {0.39f, 0.39f, 0.39f, 1};
    e.Settings.Specular = {0.05f, 0.05f, 0.05f, 1};
    e.Settings.Attenuation = {0.619f, 0.0025f, 0};
    e.Settings.PlaneWidth = 81;
    e.Settings.EyeDistance = 0.6f;
    e.Settings.CameraPosition = {70.438f, 21.8601f, 51.7551f};
    e.Settings.LookPosition = {0, 0, 20};
    e.Objects.push_back(XyPlane(1, "TEXTURE_GRID_XY"));
    const auto rgb = [](double r, double g, double b) { return Rgba(r, g, b, 1); };
    e.Objects.push_back(Sphere("Körper", {0, 0, 15}, 15, rgb(255, 211, 34), "TEXTURE_SAND_SAND2"));
    e.Objects.push_back(Sphere("rechtes Bein", {0, -15, 5}, 5, rgb(255, 104, 0), "TEXTURE_SAND_SAND3"));
    e.Objects.push_back(Sphere("linkes Bein", {0, 15, 5}, 5, rgb(255, 105, 3), "TEXTURE_SAND_SAND3"));
    e.Objects.push_back(Sphere("linke Hand", {0, 15, 20}, 5, rgb(255, 134, 7), "TEXTURE_SAND_SAND3"));
    e.Objects.push_back(Sphere("rechte Hand", {0, -15, 20}, 5, rgb(254, 130, 0), "TEXTURE_SAND_SAND3"));
    e.Objects.push_back(Sphere("Kopf", {0, 0, 35}, 11, rgb(255, 239, 101), "TEXTURE_SAND_SAND2"));
    // The right eye names TEXTURE_NONE while the left eye keeps the empty default; both strings
    // are stored as they stand.
    e.Objects.push_back(Sphere("rechtes Auge", {9, -4, 38}, 1.5f, rgb(76, 14, 0), "TEXTURE_NONE"));
    e.Objects.push_back(Sphere("linkes Auge", {9, 4, 38}, 1.5f, rgb(76, 20, 0)));
    e.Objects.push_back(Sphere("Nase", {11, 0, 35}, 2, rgb(151, 55, 0)));
    e.Objects.push_back(Sphere("linkes Ohr", {0, 7, 42}, 4, rgb(255, 104, 0), "TEXTURE_SAND_SAND2"));
    // A segment from slot 1, with slot 2 as its vector; no textures are allowed on it.
    tExampleObject mouth = NewObject("Mund", "SEGMENT:POINT_VECTOR");
    mouth.Slots = {{1, {10.5f, -2, 31}}, {2, {0, 4, 0}}};
    mouth.Colour = rgb(0, 0, 0);
    mouth.TextureAllowed = false;
    e.Objects.push_back(mouth);
    e.Objects.push_back(Sphere("rechtes Ohr", {0, -7, 42}, 4, rgb(255, 113, 0), "TEXTURE_SAND_SAND2"));
    return e;
}

// Four triangles share the apex (0, 0, 20) over base corners on the x and y axes at distance 20.
tExample Pyramid() {
    tExample e;
    e.Settings.Attenuation = {0.7f, 0.00025f, 0};
    e.Settings.PlaneWidth = 119;
    e.Settings.Glasses = 2;
    e.Settings.CameraPosition = {-4.26607f, 108.989f, 48.9048f};
    e.Objects.push_back(XyPlane(0.6f, "TEXTURE_SAND_SAND2"));
    e.Objects.push_back(Triangle("Dreieck", {20, 0, 0}, {0, 20, 0}, {0, 0, 20}));
    e.Objects.push_back(Triangle("Dreieck (1)", {20, 0, 0}, {0, -20, 0}, {0, 0, 20}));
    e.Objects.push_back(Triangle("Dreieck (2)", {0, 20, 0}, {-20, 0, 0}, {0, 0, 20}));
    e.Objects.push_back(Triangle("Dreieck (3)", {-20, 0, 0}, {0, -20, 0}, {0, 0, 20}));
    const tVector4f white = Rgba(255, 255, 255, 1);
    // Takes the object by value, sets its specular to white and returns the copy, so it can wrap
    // helper results inline.
    auto withWhiteSpecular = [&](tExampleObject o) {
        o.Specular = white;
        return o;
    };
    e.Objects.push_back(withWhiteSpecular(Point("Punkt (1)", {0, 0, 20}, Rgba(208, 0, 203, 0.5))));
    e.Objects.push_back(withWhiteSpecular(Point("Punkt (3)", {20, 0, 0}, Rgba(255, 180, 9, 0.5))));
    e.Objects.push_back(withWhiteSpecular(Point("Punkt (4)", {0, 20, 0}, Rgba(174, 0, 202, 0.5))));
    auto light = Sphere("Kugel", {-25.65f, -10.26f, 33.85f}, 4, white, "TEXTURE_ASTRONOMY_SUN");
    light.Bounds[2] = kNonNegative;
    e.Objects.push_back(light);
    // Chain of constructions: Punkt is the centre of Kugel, Gerade runs through Punkt and Punkt
    // (1), Punkt (2) is where Gerade meets xy, and Dreieck (4) joins Punkt (2), Punkt (3) and
    // Punkt (4).
    e.Objects.push_back(Construction("Punkt", "POINT", "CONSTRUCTION:CENTER_OF_SPHERE_(POINT_RADIUS)",
                                     {"Kugel"}, Rgba(199, 4, 255, 0.8)));
    e.Objects.push_back(
        withWhiteSpecular(Construction("Gerade", "LINE:POINT_POINT", "CONSTRUCTION:LINE_BY_POINT_&_POINT",
                                       {"Punkt", "Punkt (1)"}, Rgba(131, 131, 131, 0.8))));
    e.Objects.push_back(
        withWhiteSpecular(Construction("Punkt (2)", "POINT", "CONSTRUCTION:INTERSECTION_BY_LINE_PLANE",
                                       {"Gerade", "xy"}, Rgba(255, 44, 9, 0.8))));
    auto shadow = Construction("Dreieck (4)", "TRIANGLE:POINT_POINT_POINT",
                               "CONSTRUCTION:TRIANGLE_BY_POINT_&_POINT_&_POINT",
                               {"Punkt (2)", "Punkt (3)", "Punkt (4)"}, Rgba(99, 99, 99, 139 / 255.0));
    // Overrides the false that Construction sets, so only this construction allows a texture.
    shadow.TextureAllowed = true;
    e.Objects.push_back(shadow);
    return e;
}

// LookPosition equals the centre of "Kugel (5)", so the camera aims at that sphere.
tExample SolarSystem() {
    tExample e;
    e.Settings.Background = Rgba(4, 4, 4, 1);
    e.Settings.Ambient = {0.04f, 0.04f, 0.04f, 0};
    e.Settings.Diffuse = {0.7f, 0.7f, 0.7f, 1};
    e.Settings.Specular = {0.72f, 0.72f, 0.72f, 1};
    e.Settings.Attenuation = {0.7f, 0.00025f, 0};
    e.Settings.PointWidth = 0.6f;
    e.Settings.PlaneWidth = 100;
    e.Settings.Glasses = 2;
    e.Settings.CameraPosition = {-5.43396f, -15.7542f, 8.49155f};
    e.Settings.LookPosition = {110, 50, 0};
    struct Planet {
        const char* name;
        tVector3f centre;
        Single radius;
        double alpha;
        const char* texture;
        double channel;
    };
    // Columns: name, centre, radius, alpha, texture and a grey channel used for r, g and b alike.
    const Planet planets[] = {
        {"Kugel", {0, 0, 0}, 10, 1, "TEXTURE_ASTRONOMY_SUN", 255},
        {"Kugel (1)", {30, 0, 0}, 3, 1, "TEXTURE_ASTRONOMY_MERCURY", 255},
        {"Kugel (2)", {50, 5, 0}, 3, 0.8, "TEXTURE_ASTRONOMY_VENUS", 255},
        {"Kugel (3)", {70, 15, 0}, 3, 0.8, "TEXTURE_ASTRONOMY_EARTH", 255},
        {"Kugel (4)", {90, 30, 0}, 3, 0.8, "TEXTURE_ASTRONOMY_MARS", 255},
        {"Kugel (5)", {110, 50, 0}, 3, 0.8, "TEXTURE_ASTRONOMY_JUPITER", 255},
        {"Kugel (6)", {130, 80, 0}, 3, 0.8, "TEXTURE_ASTRONOMY_SATURN", 255},
        {"Kugel (7)", {150, 120, 0}, 3, 0.8, "TEXTURE_ASTRONOMY_URANUS", 254},
        {"Kugel (8)", {170, 170, 0}, 3, 0.8, "TEXTURE_ASTRONOMY_NEPTUNE", 255},
    };
    // Each sphere gets the grey colour from its channel and a radius bounded below by 0.
    for (const Planet& p : planets) {
        auto sphere =
            Sphere(p.name, p.centre, p.radius, Rgba(p.channel, p.channel, p.channel, p.alpha), p.texture);
        sphere.Bounds[2] = kNonNegative;
        e.Objects.push_back(sphere);
    }
    return e;
}

// The table is built once, on first call; each entry builds a fresh tExample every time it is
// called.
const std::map<std::string, std::function<tExample()>>& ExampleTable() {
    static const std::map<std::string, std::function<tExample()>> table = {
        {"EXAMPLE_SPHERES", Spheres}, {"EXAMPLE_LINE", Line},       {"EXAMPLE_POINTS", Points},
        {"EXAMPLE_BEAR", Bear},       {"EXAMPLE_PYRAMID", Pyramid}, {"EXAMPLE_SOLARSYSTEM", SolarSystem},
    };
    return table;
}

// Besides the example's settings, this fixes light range 10000, line length 200, anaglyph mode
// off, axes description 1 and view angle 45 for every example.
void ApplySettings(const tExampleSettings& s, tScene& scene, tCamera& camera) {
    scene.SetBackgroundColor(s.Background);
    scene.SetAmbientLight(s.Ambient);
    scene.SetDiffuseLight(s.Diffuse);
    scene.SetSpecularLight(s.Specular);
    scene.SetLightRange(10000);
    for (int k = 0; k < 3; ++k)
        scene.SetLightAttenuation(k, k == 0 ? s.Attenuation.x : k == 1 ? s.Attenuation.y : s.Attenuation.z);
    scene.PointWidth = s.PointWidth;
    // Called after PointWidth is assigned, so the recomputed sizes follow the example's own value.
    scene.RecomputeSizesFromPointWidth();
    scene.LineLength = 200;
    scene.PlaneWidth = s.PlaneWidth;
    scene.AnaglyphMode = false;
    scene.AnaglyphGlasses = s.Glasses;
    scene.AnaglyphEyeDistance = s.EyeDistance;
    scene.AxesDescription = 1;
    camera.SetPosition(s.CameraPosition, false);
    camera.SetLookPosition(s.LookPosition, false);
    camera.ViewAngle = 45;
}

} // namespace

// Same keys as ExampleTable, but in this listed order; iterating the map would give them sorted by
// key.
const std::vector<std::string>& ExampleSceneNames() {
    static const std::vector<std::string> names = {"EXAMPLE_SPHERES", "EXAMPLE_LINE",
                                                   "EXAMPLE_POINTS",  "EXAMPLE_BEAR",
                                                   "EXAMPLE_PYRAMID", "EXAMPLE_SOLARSYSTEM"};
    return names;
}

std::vector<uint8_t> BuildExampleProjectStream(const std::string& ResourceName) {
    const auto& table = ExampleTable();
    const auto it = table.find(ResourceName);
    // An unknown name returns an empty stream before any session is created.
    if (it == table.end()) return {};
    const tExample example = it->second();

    tProjectSession session;
    // Clearing first means the store holds only the example's objects afterward.
    session.Objects.DeleteAllObjects();
    ApplySettings(example.Settings, session.Scene, session.Camera);
    // Objects are added in list order, so the store's order matches the example's list.
    for (const auto& object : example.Objects) AddObject(session.Objects, object);
    // One pass computes every construction: each stands behind the objects it reads.
    session.Objects.UpdateConstructions();
    // The stream is written from the session's store, scene and camera after constructions have
    // been computed.
    return WriteProjectStream(session.Objects, session.Scene, session.Camera);
}
