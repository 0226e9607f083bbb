// The rows of the interface translation tables: {group, key, German, English}, one row per line.
#include "TavikLanguageTables.h"

#include <array>

namespace {

using G = tTranslationGroup;

// clang-format off
constexpr std::array kRows = std::to_array<tTranslationRow>({
    // Main menu.
    {G::MenuItems, "MENUITEM:NEW", "Neu", "New"},
    {G::MenuItems, "MENUITEM:OPEN", "Öffnen ...", "Open ..."},
    {G::MenuItems, "MENUITEM:EXAMPLES", "Beispielszenen", "Examples"},
    {G::MenuItems, "MENUITEM:SAVE", "Speichern", "Save"},
    {G::MenuItems, "MENUITEM:SAVE_AS", "Speichern unter ...", "Save as ..."},
    {G::MenuItems, "MENUITEM:SAVE_SCREENSHOT", "Screenshot speichern ...", "Save Screenshot ..."},
    {G::MenuItems, "MENUITEM:EXPORT_WORKSHEET_FIGURE", "Als Arbeitsblatt-Grafik exportieren …",
     "Export as Worksheet Figure …"},
    {G::MenuItems, "MENUITEM:CLOSE", "Beenden", "Close"},
    {G::MenuItems, "MENUITEM:ABOUT_KELVARION3D", "Über Kelvarion3D", "About Kelvarion3D"},
    // Undo and redo: the menu items are followed by ": " and what the step did; "%s" names the object,
    // "%d" counts the other objects of the step.
    {G::MenuItems, "MENUITEM:UNDO", "Rückgängig", "Undo"},
    {G::MenuItems, "MENUITEM:REDO", "Wiederholen", "Redo"},
    {G::MenuItems, "UNDO:CREATE", "Erstellen von %s", "Create %s"},
    {G::MenuItems, "UNDO:DELETE", "Löschen von %s", "Delete %s"},
    {G::MenuItems, "UNDO:CHANGE", "Ändern von %s", "Change %s"},
    {G::MenuItems, "UNDO:APPEARANCE", "Darstellung von %s", "Appearance of %s"},
    {G::MenuItems, "UNDO:VISIBILITY", "Sichtbarkeit von %s", "Visibility of %s"},
    {G::MenuItems, "UNDO:RENAME", "Umbenennen von %s", "Rename %s"},
    {G::MenuItems, "UNDO:RELEASE_BINDINGS", "Lösen der Verbindungen von %s", "Cut connections of %s"},
    {G::MenuItems, "UNDO:SCENE", "Szeneneinstellungen", "Scene settings"},
    {G::MenuItems, "UNDO:SEVERAL", "Mehrere Änderungen", "Several changes"},
    {G::MenuItems, "UNDO:AND_ONE_MORE", " und einem weiteren Objekt", " and one more object"},
    {G::MenuItems, "UNDO:AND_MORE", " und %d weiteren Objekten", " and %d more objects"},

    // Object kinds; they are also the name suggestions of new objects.
    {G::Objects, "POINT", "Punkt", "Point"},
    {G::Objects, "VECTOR", "Vektor", "Vector"},
    {G::Objects, "LINE", "Gerade", "Line"},
    {G::Objects, "SEGMENT", "Strecke", "Segment"},
    {G::Objects, "PLANE", "Ebene", "Plane"},
    {G::Objects, "SPHERE", "Kugel", "Sphere"},
    {G::Objects, "CONE", "Kegel(stumpf)", "Cone"},
    {G::Objects, "DOUBLECONE", "Doppelkegel", "Doublecone"},
    {G::Objects, "CUBOID", "Quader", "Cuboid"},
    {G::Objects, "TEXT", "Beschriftung", "Text"},
    {G::Objects, "TRIANGLE", "Dreieck", "Triangle"},
    {G::Objects, "QUADRANGLE", "Viereck", "Quadrangle"},
    {G::Objects, "CIRCLE", "Kreis", "Circle"},
    {G::Objects, "CYLINDER", "Zylinder", "Cylinder"},
    {G::Objects, "VARIABLE", "Variable", "Variable"},
    {G::Objects, "DISTANCE", "Abstand/Länge", "Distance/Length"},
    {G::Objects, "DOTPRODUCT", "Skalarprodukt", "Dot product"},
    {G::Objects, "ANGLE", "Winkel", "Angle"},
    // Ready-made axes, coordinate planes and axis scales.
    {G::Objects, "X-AXIS", "x-Achse", "x-Axis"},
    {G::Objects, "Y-AXIS", "y-Achse", "y-Axis"},
    {G::Objects, "Z-AXIS", "z-Achse", "z-Axis"},
    {G::Objects, "XY-PLANE", "xy-Ebene", "xy-Plane"},
    {G::Objects, "XZ-PLANE", "xz-Ebene", "xz-Plane"},
    {G::Objects, "YZ-PLANE", "yz-Ebene", "yz-Plane"},
    {G::Objects, "SCALE_X_AXIS", "Skala x-Achse", "Scale x-Axis"},
    {G::Objects, "SCALE_Y_AXIS", "Skala y-Achse", "Scale y-Axis"},
    {G::Objects, "SCALE_Z_AXIS", "Skala z-Achse", "Scale z-Axis"},
    // Menu entries of the create dialog (the quadrangle keys are spelled "QUANDRANGLE").
    {G::Objects, "POPUPMENU_LINE:POINT_VECTOR", "Parameterform (Punkt, Richtung)", "By point && vector"},
    {G::Objects, "POPUPMENU_LINE:POINT_POINT", "Parameterform (zwei Punkte)", "By two points"},
    {G::Objects, "POPUPMENU_LINE:X_AXIS", "x-Achse", "x-Axis"},
    {G::Objects, "POPUPMENU_LINE:Y_AXIS", "y-Achse", "y-Axis"},
    {G::Objects, "POPUPMENU_LINE:Z_AXIS", "z-Achse", "z-Axis"},
    {G::Objects, "POPUPMENU_SEGMENT:POINT_VECTOR", "Punkt und Vektor", "By point && vector"},
    {G::Objects, "POPUPMENU_SEGMENT:POINT_POINT", "Punkt zu Punkt", "By two points"},
    {G::Objects, "POPUPMENU_PLANE:POINT_VECTOR_VECTOR", "Parameterform (Punkt, zwei Richtungen)", "By point && two vectors"},
    {G::Objects, "POPUPMENU_PLANE:POINT_POINT_POINT", "Parameterform (drei Punkte)", "By three points"},
    {G::Objects, "POPUPMENU_PLANE:POINT_VECTOR", "Normalenform", "By point && vector"},
    {G::Objects, "POPUPMENU_PLANE:COORDINATES", "Koordinatenform", "By coordinates"},
    {G::Objects, "POPUPMENU_PLANE:XY_PLANE", "xy-Ebene", "xy-Plane"},
    {G::Objects, "POPUPMENU_PLANE:XZ_PLANE", "xz-Ebene", "xz-Plane"},
    {G::Objects, "POPUPMENU_PLANE:YZ_PLANE", "yz-Ebene", "yz-Plane"},
    {G::Objects, "POPUPMENU_SPHERE:POINT_RADIUS", "Punkt && Radius", "By point && radius"},
    {G::Objects, "POPUPMENU_SPHERE:POINT_VECTOR", "Punkt && Vektor", "By point && vector"},
    {G::Objects, "POPUPMENU_SPHERE:POINT_POINT", "Punkt && Punkt", "By two points"},
    {G::Objects, "POPUPMENU_TEXT:TEXT", "Beschriftung", "Text"},
    {G::Objects, "POPUPMENU_TEXT:3DTEXT", "3D-Beschriftung", "3D-Text"},
    {G::Objects, "POPUPMENU_TEXT:SCALE_X_AXIS", "Skala x-Achse", "Scale x-Axis"},
    {G::Objects, "POPUPMENU_TEXT:SCALE_Y_AXIS", "Skala y-Achse", "Scale y-Axis"},
    {G::Objects, "POPUPMENU_TEXT:SCALE_Z_AXIS", "Skala z-Achse", "Scale z-Axis"},
    {G::Objects, "POPUPMENU_TRIANGLE:POINT_POINT_POINT", "Drei Punkte", "By three points"},
    {G::Objects, "POPUPMENU_TRIANGLE:POINT_VECTOR_VECTOR", "Punkt && zwei Richtungen", "By point && two vectors"},
    {G::Objects, "POPUPMENU_QUANDRANGLE:POINT_POINT_POINT_POINT", "Vier Punkte", "By four points"},
    {G::Objects, "POPUPMENU_QUANDRANGLE:POINT_VECTOR_VECTOR_VECTOR", "Punkt && drei Richtungen", "By point && three points"},
    // Placeholder of the bindings dialog, heading of a distance equation, unit behind lengths.
    {G::Objects, "NO CONSTRUCTION SELECTED", "- keine Konstruktion ausgewählt -", "- no construction selected -"},
    {G::Objects, "DISTANCE/LENGTH", "Abstand / Länge", "Distance / Length"},
    {G::Objects, " LE", " LE", " units"},
    {G::Objects, "COPY", "Kopie", "copy"},

    // Captions of the create buttons; six end in a blank and the private-use arrow glyph U+E00F.
    {G::ButtonHints, "BUTTON:CREATE_POINT_CAPTION", "Punkt", "Point"},
    {G::ButtonHints, "BUTTON:CREATE_VECTOR_CAPTION", "Vektor", "Vector"},
    {G::ButtonHints, "BUTTON:CREATE_LINE_CAPTION", "Gerade \uE00F", "Line \uE00F"},
    {G::ButtonHints, "BUTTON:CREATE_SEGMENT_CAPTION", "Strecke \uE00F", "Line segment \uE00F"},
    {G::ButtonHints, "BUTTON:CREATE_PLANE_CAPTION", "Ebene \uE00F", "Plane \uE00F"},
    {G::ButtonHints, "BUTTON:CREATE_SPHERE_CAPTION", "Kugel \uE00F", "Sphere \uE00F"},
    {G::ButtonHints, "BUTTON:CREATE_CYLINDER_CAPTION", "Zylinder", "Cylinder"},
    {G::ButtonHints, "BUTTON:CREATE_VARIABLE_CAPTION", "Variable", "Variable"},
    {G::ButtonHints, "BUTTON:CREATE_TRIANGLE_CAPTION", "Dreieck \uE00F", "Triangle \uE00F"},
    {G::ButtonHints, "BUTTON:CREATE_QUADRANGLE_CAPTION", "Viereck \uE00F", "Quadrangle \uE00F"},
    {G::ButtonHints, "BUTTON:CREATE_CIRCLE_CAPTION", "Kreis", "Circle"},
    {G::ButtonHints, "BUTTON:CREATE_CONE_CAPTION", "Kegel(stumpf)", "Cone"},
    // Hints of the create buttons.
    {G::ButtonHints, "BUTTON:CREATE_POINT", "Punkt erstellen", "Create point"},
    {G::ButtonHints, "BUTTON:CREATE_VECTOR", "Vektor erstellen", "Create vector"},
    {G::ButtonHints, "BUTTON:CREATE_LINE", "Gerade erstellen", "Create line"},
    {G::ButtonHints, "BUTTON:CREATE_SEGMENT", "Strecke erstellen", "Create line segment"},
    {G::ButtonHints, "BUTTON:CREATE_PLANE", "Ebene erstellen", "Create plane"},
    {G::ButtonHints, "BUTTON:CREATE_SPHERE", "Kugel erstellen", "Create sphere"},
    {G::ButtonHints, "BUTTON:CREATE_CYLINDER", "Zylinder erstellen", "Create cylinder"},
    {G::ButtonHints, "BUTTON:CREATE_VARIABLE", "Variable erstellen", "Create variable"},
    {G::ButtonHints, "BUTTON:CREATE_TRIANGLE", "Dreieck erstellen", "Create triangle"},
    {G::ButtonHints, "BUTTON:CREATE_QUADRANGLE", "Viereck erstellen", "Create quadrangle"},
    {G::ButtonHints, "BUTTON:CREATE_CIRCLE", "Kreis erstellen", "Create circle"},
    {G::ButtonHints, "BUTTON:CREATE_CONE", "Kegel(stumpf) erstellen", "Create cone"},
    // Hints of the equation panel's buttons.
    {G::ButtonHints, "BUTTON:VIRTUALCOSY", "Vorschau anzeigen", "Show preview"},
    {G::ButtonHints, "BUTTON:CONNECTIONS", "Verknüpfungen zeigen", "Show connections"},
    {G::ButtonHints, "BUTTON:FRACTION", "Darstellung in Brüchen / Dezimalzahlen", "Show decimal number / fraction"},

    // Questions and messages; "%s" stands for an object name.
    {G::MessageDlgs, "CONFIRM_DELETE_OBJECT", "Soll das Objekt \"%s\" wirklich gelöscht werden?", "Delete \"%s\"?"},
    {G::MessageDlgs, "CONFIRM_DELETE_MULTIPLE_OBJECTS", "Soll \"%s\" und alle damit konstruierten Objekte gelöscht werden?", "Delete \"%s\" and all linked objects?"},
    {G::MessageDlgs, "ERROR_OBJECT_ALREADY_EXISTS", "Es gibt bereits ein Objekt mit dem Namen \"%s\".\rMöchten Sie es statt dessen \"%s\" nennen?", "An object with the name \"%s\" already exists.\rShould it named \"%s\" instead?"},

    // Bindings dialog.
    {G::PopupDialogConnections, "WINDOW", "Verbindungen", "Connections"},
    {G::PopupDialogConnections, "LABEL:DESCRIPTION", "... wird durch folgende Objekte konstruiert:", "... is connected to following objects:"},
    {G::PopupDialogConnections, "BUTTON:CUT_CONNECTIONS", "Alle Verbindungen lösen", "Cut all connections"},
    {G::PopupDialogConnections, "MESSAGEDLG:CONFIRM_CUT", "Wollen Sie wirklich alle Verbindungen zu den aufgelisteten Objekten lösen?", "Do you really want cut all connections?"},

    // Camera dialog.
    {G::PopupDialogCamera, "WINDOW", "Kamera", "Camera"},
    {G::PopupDialogCamera, "LABEL:CAMERAPOSITION", "Kameraposition:", "Position:"},
    {G::PopupDialogCamera, "LABEL:CAMERAFOCUS", "Blickpunkt:", "Focus:"},
    {G::PopupDialogCamera, "BUTTON:SAVE_POSITION", "Position speichern", "Save position"},
    {G::PopupDialogCamera, "LABEL:APERTURE_ANGLE", "Öffnungswinkel:", "Aperture angle:"},
    {G::PopupDialogCamera, "COMBOBOX:LOAD_POSITION", "Position laden ...", "Load position ..."},

    // Number and text popups; "%f" stands for the lower and the upper bound.
    {G::PopupDialogEdit, "EDIT", "Bearbeiten", "Edit"},
    {G::PopupDialogEdit, "RENAME", "Umbenennen", "Rename"},
    {G::PopupDialogEdit, "INVALID_VALUE", "Ungültige Zahleneingabe.", "Invalid value!"},
    {G::PopupDialogEdit, "INVALID_VALUE_DETAILED", "Ungültige Zahleneingabe.\rBitte geben Sie eine Zahl zwischen %f und %f ein!", "Invalid value!\rPlease enter a value between %f and %f."},

    // Equation conversion panel; the keys are category strings.
    {G::PopupDialogEQNConversion, "WINDOW", "Funktionsgleichungen", "Equations"},
    {G::PopupDialogEQNConversion, "LINE:POINT_VECTOR", "Parameterform (Punkt && Richtung):", "Point && vector:"},
    {G::PopupDialogEQNConversion, "LINE:POINT_POINT", "Parameterform (zwei Punkte):", "Point && point:"},
    {G::PopupDialogEQNConversion, "PLANE:POINT_VECTOR_VECTOR", "Parameterform (Punkt && zwei Richtungen):", "Point, vector, vector:"},
    {G::PopupDialogEQNConversion, "PLANE:POINT_POINT_POINT", "Parameterform (drei Punkte):", "Point, point, point:"},
    {G::PopupDialogEQNConversion, "PLANE:POINT_VECTOR", "Normalenform:", "Point, vector:"},
    {G::PopupDialogEQNConversion, "PLANE:COORDINATES", "Koordinatenform:", "Coordinates:"},
    {G::PopupDialogEQNConversion, "TRIANGLE:POINT_POINT_POINT", "Drei Punkte:", "3 points:"},
    {G::PopupDialogEQNConversion, "TRIANGLE:POINT_VECTOR_VECTOR", "Punkt && zwei Richtungen:", "Point, vector, vector:"},
    {G::PopupDialogEQNConversion, "QUADRANGLE:POINT_POINT_POINT_POINT", "Vier Punkte:", "4 points:"},
    {G::PopupDialogEQNConversion, "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", "Punkt && drei Richtungen:", "Point, vector, vector, vector:"},
    {G::PopupDialogEQNConversion, "SPHERE:POINT_RADIUS", "Punkt && Radius:", "Point && radius:"},
    {G::PopupDialogEQNConversion, "SPHERE:POINT_VECTOR", "Punkt && Vektor:", "Point && vector:"},
    {G::PopupDialogEQNConversion, "SPHERE:POINT_POINT", "Punkt && Punkt:", "Point && point:"},

    // Light dialog.
    {G::PopupDialogLight, "WINDOW", "Lichtquelle", "Light"},
    {G::PopupDialogLight, "LABEL:AMBIENT_LIGHT", "Umgebungslicht (Intensität):", "Ambient light:"},
    {G::PopupDialogLight, "LABEL:DIFFUSE_LIGHT", "Streulicht (Intensität):", "Diffuse light:"},
    {G::PopupDialogLight, "LABEL:SPECULAR_LIGHT", "Glanzlicht (Intensität):", "Specular light:"},
    {G::PopupDialogLight, "LABEL:ATTENUATION", "Abschwächung:", "Attenuation:"},

    // Object appearance panel.
    {G::PopupDialogObjectColor, "WINDOW", "Farben", "Color"},
    {G::PopupDialogObjectColor, "CHECKBOX:SOLID", "Objekt ausfüllen:", "Object solid:"},
    {G::PopupDialogObjectColor, "LABEL:TRANSPARENCY", "Transparenz:", "Transparency:"},
    // Display names of the texture catalog (the first one has two blanks on each side).
    {G::PopupDialogObjectColor, "TEXTURE_NONE", "-  keine  -", "-  none  -"},
    {G::PopupDialogObjectColor, "TEXTURE_GRID_AXES", "- Achsenraster -", "- Grid Axes -"},
    {G::PopupDialogObjectColor, "TEXTURE_GRID_XY", "- Koordinatenraster xy -", "- Grid xy -"},
    {G::PopupDialogObjectColor, "TEXTURE_GRID_XZ", "- Koordinatenraster xz -", "- Grid xz -"},
    {G::PopupDialogObjectColor, "TEXTURE_GRID_YZ", "- Koordinatenraster yz -", "- Grid yz -"},
    {G::PopupDialogObjectColor, "TEXTURE_ASTRONOMY_SUN", "Astronomie: Sonne", "Astronomy: Sun"},
    {G::PopupDialogObjectColor, "TEXTURE_ASTRONOMY_MERCURY", "Astronomie: Merkur", "Astronomy: Mercury"},
    {G::PopupDialogObjectColor, "TEXTURE_ASTRONOMY_VENUS", "Astronomie: Venus", "Astronomy: Venus"},
    {G::PopupDialogObjectColor, "TEXTURE_ASTRONOMY_EARTH", "Astronomie: Erde", "Astronomy: Earth"},
    {G::PopupDialogObjectColor, "TEXTURE_ASTRONOMY_MOON", "Astronomie: Mond", "Astronomy: Moon"},
    {G::PopupDialogObjectColor, "TEXTURE_ASTRONOMY_MARS", "Astronomie: Mars", "Astronomy: Mars"},
    {G::PopupDialogObjectColor, "TEXTURE_ASTRONOMY_JUPITER", "Astronomie: Jupiter", "Astronomy: Jupiter"},
    {G::PopupDialogObjectColor, "TEXTURE_ASTRONOMY_SATURN", "Astronomie: Saturn", "Astronomy: Saturn"},
    {G::PopupDialogObjectColor, "TEXTURE_ASTRONOMY_URANUS", "Astronomie: Uranus", "Astronomy: Uranus"},
    {G::PopupDialogObjectColor, "TEXTURE_ASTRONOMY_NEPTUNE", "Astronomie: Neptun", "Astronomy: Neptune"},
    {G::PopupDialogObjectColor, "TEXTURE_ASTRONOMY_PLUTO", "Astronomie: Pluto", "Astronomy: Pluto"},
    {G::PopupDialogObjectColor, "TEXTURE_GRASS_GRASS1", "Gras 1", "Grass 1"},
    {G::PopupDialogObjectColor, "TEXTURE_GRASS_GRASS2", "Gras 2", "Grass 2"},
    {G::PopupDialogObjectColor, "TEXTURE_MISC_FUR", "Fell", "Fur"},
    {G::PopupDialogObjectColor, "TEXTURE_MISC_JEANS", "Jeans", "Jeans"},
    {G::PopupDialogObjectColor, "TEXTURE_STONE_STONE1", "Stein 1", "Stone 1"},
    {G::PopupDialogObjectColor, "TEXTURE_STONE_STONE2", "Stein 2", "Stone 2"},
    {G::PopupDialogObjectColor, "TEXTURE_STONE_STONE3", "Stein 3", "Stone 3"},
    {G::PopupDialogObjectColor, "TEXTURE_STONE_STONE4", "Stein 4", "Stone 4"},
    {G::PopupDialogObjectColor, "TEXTURE_STONE_STONE5", "Stein 5", "Stone 5"},
    {G::PopupDialogObjectColor, "TEXTURE_STONE_STONE6", "Stein 6", "Stone 6"},
    {G::PopupDialogObjectColor, "TEXTURE_STONE_STONE7", "Stein 7", "Stone 7"},
    {G::PopupDialogObjectColor, "TEXTURE_WATER_WATER1", "Wasser 1", "Water 1"},
    {G::PopupDialogObjectColor, "TEXTURE_WATER_WATER2", "Wasser 2", "Water 2"},
    {G::PopupDialogObjectColor, "TEXTURE_WOOD_WOOD1", "Holz 1", "Wood 1"},
    {G::PopupDialogObjectColor, "TEXTURE_WOOD_WOOD2", "Holz 2", "Wood 2"},
    {G::PopupDialogObjectColor, "TEXTURE_WOOD_WOOD3", "Holz 3", "Wood 3"},
    {G::PopupDialogObjectColor, "TEXTURE_WOOD_WOOD4", "Holz 4", "Wood 4"},
    {G::PopupDialogObjectColor, "TEXTURE_WOOD_WOOD5", "Holz 5", "Wood 5"},
    {G::PopupDialogObjectColor, "TEXTURE_WOOD_WOOD6", "Holz 6", "Wood 6"},
    {G::PopupDialogObjectColor, "TEXTURE_SNOW_SNOW1", "Schnee/Eis 1", "Snow/Ice 1"},
    {G::PopupDialogObjectColor, "TEXTURE_SNOW_SNOW2", "Schnee/Eis 2", "Snow/Ice 2"},
    {G::PopupDialogObjectColor, "TEXTURE_SNOW_SNOW3", "Schnee/Eis 3", "Snow/Ice 3"},
    {G::PopupDialogObjectColor, "TEXTURE_SAND_SAND1", "Sand 1", "Sand 1"},
    {G::PopupDialogObjectColor, "TEXTURE_SAND_SAND2", "Sand 2", "Sand 2"},
    {G::PopupDialogObjectColor, "TEXTURE_SAND_SAND3", "Sand 3", "Sand 3"},

    // Scene settings panel.
    {G::PopupDialogScene, "WINDOW", "Szene", "Scene"},
    {G::PopupDialogScene, "LABEL:WIDTH_POINTS", "Punktdicke:", "Point width:"},
    {G::PopupDialogScene, "LABEL:LENGTH_LINES", "Geradenlänge:", "Line length:"},
    {G::PopupDialogScene, "LABEL:LENGTH_PLANES", "Ebenenlänge/-breite:", "Plane width:"},
    {G::PopupDialogScene, "LABEL:AXES_DESCRIPTION", "Achsenbeschriftung:", "Axes description:"},
    {G::PopupDialogScene, "CHECKBOX:ANAGLYPH_VIEW", "Brillenart:", "Anaglyph view"},
    {G::PopupDialogScene, "LABEL:EFFECT_STRENGTH", "Effektstärke:", "3D strength:"},

    // Virtual coordinate system dialog.
    {G::PopupDialogVirtualCOSY, "WINDOW", "Vorschau", "Preview"},
    {G::PopupDialogVirtualCOSY, "CHECKBOX:CAMERA_CHANGE", "Automatischer Kameraschwenk beim Bearbeiten", "Rotate camera"},
    {G::PopupDialogVirtualCOSY, "LABEL:NOT_EDITABLE", "Dieses Objekt kann hier nicht bearbeitet werden.", "This object cannot be edited here."},

    // Report window.
    {G::PopupDialogCalculation, "CALCULATION", "Rechnung", "Calculation"},
    {G::PopupDialogCalculation, "CLOSE", "Schließen", "Close"},
    {G::PopupDialogCalculation, "EXPORT", "Exportieren ...", "Export ..."},
    {G::PopupDialogCalculation, "EXPORT_FAILED", "Die Rechnung konnte nicht als \"%1\" gespeichert werden:\n%2", "The calculation could not be saved as \"%1\":\n%2"},

    // Footer words; the keys are the German texts themselves.
    {G::Translate, "Erstellt mit Kelvarion3D", "Erstellt mit Kelvarion3D", "Created with Kelvarion3D"},
    {G::Translate, "Datum: ", "Datum: ", "Date: "},
    {G::Translate, "Uhrzeit: ", "Uhrzeit: ", "Time: "},
});
// clang-format on

} // namespace

// Exposes the constant row array as a read-only span. The array is a namespace-scope constexpr
// object, so the span stays valid for the whole run of the program. Rows come in table order and
// must be matched on group as well as key, since keys such as "WINDOW" recur in several groups.
// tLanguage::GetTranslation scans every row and keeps the last match. Rows carry only a German and
// an English column.
std::span<const tTranslationRow> TranslationRows() { return kRows; }
