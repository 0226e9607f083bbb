// Translation lookups by group and key in German, English and French, and the not-found answers.
#include "TavikLanguages.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <utility>

namespace {

// Every group lookup except the colour dialog's answers exactly this text for a key it lacks.
// French answers it even for keys German and English hold, so the table and the miss tests compare
// against it.
const std::string kNotFound = "Error: no translation found!";

using tLookup = std::string (tLanguage::*)(const std::string&) const;

// Each row pairs a lookup method with one key and the expected German and English answers. There
// is no French column, because French is expected to answer the not-found text for every row. The
// name becomes the test's suffix, so it must be unique and made only of letters, digits and
// underscores.
struct tLookupCase {
    const char* name;
    tLookup lookup;
    const char* key;
    const char* german;
    const char* english;
};

// One key per named lookup, so a lookup wired to the wrong group shows up, plus the texts with
// special characters (umlauts, "&&", carriage return, leading blank, the private-use arrow glyph).
const tLookupCase kCases[] = {
    {"MenuNew", &tLanguage::GetTranslationMenuItems, "MENUITEM:NEW", "Neu", "New"},
    {"MenuOpen", &tLanguage::GetTranslationMenuItems, "MENUITEM:OPEN", "Öffnen ...", "Open ..."},
    {"MenuAbout", &tLanguage::GetTranslationMenuItems, "MENUITEM:ABOUT_KELVARION3D", "Über Kelvarion3D",
     "About Kelvarion3D"},
    {"ObjectPoint", &tLanguage::GetTranslationObjects, "POINT", "Punkt", "Point"},
    {"ObjectCone", &tLanguage::GetTranslationObjects, "CONE", "Kegel(stumpf)", "Cone"},
    {"ObjectDistance", &tLanguage::GetTranslationObjects, "DISTANCE", "Abstand/Länge", "Distance/Length"},
    {"ObjectDistanceHeading", &tLanguage::GetTranslationObjects, "DISTANCE/LENGTH", "Abstand / Länge",
     "Distance / Length"},
    {"ObjectUnitWithBlank", &tLanguage::GetTranslationObjects, " LE", " LE", " units"},
    {"ObjectMenuDoubleAmpersand", &tLanguage::GetTranslationObjects, "POPUPMENU_SPHERE:POINT_RADIUS",
     "Punkt && Radius", "By point && radius"},
    {"ObjectQuadrangleMenuSpelling", &tLanguage::GetTranslationObjects,
     "POPUPMENU_QUANDRANGLE:POINT_VECTOR_VECTOR_VECTOR", "Punkt && drei Richtungen",
     "By point && three points"},
    {"ObjectPlaceholder", &tLanguage::GetTranslationObjects, "NO CONSTRUCTION SELECTED",
     "- keine Konstruktion ausgewählt -", "- no construction selected -"},
    {"CaptionWithArrow", &tLanguage::GetTranslationButtonHints, "BUTTON:CREATE_SEGMENT_CAPTION",
     "Strecke \uE00F", "Line segment \uE00F"},
    {"CaptionWithoutArrow", &tLanguage::GetTranslationButtonHints, "BUTTON:CREATE_CONE_CAPTION",
     "Kegel(stumpf)", "Cone"},
    {"HintFraction", &tLanguage::GetTranslationButtonHints, "BUTTON:FRACTION",
     "Darstellung in Brüchen / Dezimalzahlen", "Show decimal number / fraction"},
    {"DeleteQuestion", &tLanguage::GetTranslationMessageDlgs, "CONFIRM_DELETE_OBJECT",
     "Soll das Objekt \"%s\" wirklich gelöscht werden?", "Delete \"%s\"?"},
    {"CascadeQuestion", &tLanguage::GetTranslationMessageDlgs, "CONFIRM_DELETE_MULTIPLE_OBJECTS",
     "Soll \"%s\" und alle damit konstruierten Objekte gelöscht werden?",
     "Delete \"%s\" and all linked objects?"},
    {"NameTaken", &tLanguage::GetTranslationMessageDlgs, "ERROR_OBJECT_ALREADY_EXISTS",
     "Es gibt bereits ein Objekt mit dem Namen \"%s\".\x0DMöchten Sie es statt dessen \"%s\" nennen?",
     "An object with the name \"%s\" already exists.\x0DShould it named \"%s\" instead?"},
    {"ConnectionsWindow", &tLanguage::GetTranslationPopupDialogConnections, "WINDOW", "Verbindungen",
     "Connections"},
    {"ConnectionsCut", &tLanguage::GetTranslationPopupDialogConnections, "MESSAGEDLG:CONFIRM_CUT",
     "Wollen Sie wirklich alle Verbindungen zu den aufgelisteten Objekten lösen?",
     "Do you really want cut all connections?"},
    {"CameraWindow", &tLanguage::GetTranslationPopupDialogCamera, "WINDOW", "Kamera", "Camera"},
    {"CameraAperture", &tLanguage::GetTranslationPopupDialogCamera, "LABEL:APERTURE_ANGLE",
     "Öffnungswinkel:", "Aperture angle:"},
    {"EditCaption", &tLanguage::GetTranslationPopupDialogEdit, "EDIT", "Bearbeiten", "Edit"},
    {"EditRename", &tLanguage::GetTranslationPopupDialogEdit, "RENAME", "Umbenennen", "Rename"},
    {"EditRangeWithCarriageReturn", &tLanguage::GetTranslationPopupDialogEdit, "INVALID_VALUE_DETAILED",
     "Ungültige Zahleneingabe.\x0D"
     "Bitte geben Sie eine Zahl zwischen %f und %f ein!",
     "Invalid value!\x0DPlease enter a value between %f and %f."},
    {"ConversionWindow", &tLanguage::GetTranslationPopupDialogEQNConversion, "WINDOW", "Funktionsgleichungen",
     "Equations"},
    {"ConversionLine", &tLanguage::GetTranslationPopupDialogEQNConversion, "LINE:POINT_VECTOR",
     "Parameterform (Punkt && Richtung):", "Point && vector:"},
    {"LightWindow", &tLanguage::GetTranslationPopupDialogLight, "WINDOW", "Lichtquelle", "Light"},
    {"LightAmbient", &tLanguage::GetTranslationPopupDialogLight, "LABEL:AMBIENT_LIGHT",
     "Umgebungslicht (Intensität):", "Ambient light:"},
    {"ColorWindow", &tLanguage::GetTranslationPopupDialogObjectColor, "WINDOW", "Farben", "Color"},
    {"ColorTextureNone", &tLanguage::GetTranslationPopupDialogObjectColor, "TEXTURE_NONE", "-  keine  -",
     "-  none  -"},
    {"ColorTextureSnow", &tLanguage::GetTranslationPopupDialogObjectColor, "TEXTURE_SNOW_SNOW3",
     "Schnee/Eis 3", "Snow/Ice 3"},
    {"ColorTextureNeptune", &tLanguage::GetTranslationPopupDialogObjectColor, "TEXTURE_ASTRONOMY_NEPTUNE",
     "Astronomie: Neptun", "Astronomy: Neptune"},
    {"SceneWindow", &tLanguage::GetTranslationPopupDialogScene, "WINDOW", "Szene", "Scene"},
    {"SceneGlasses", &tLanguage::GetTranslationPopupDialogScene, "CHECKBOX:ANAGLYPH_VIEW",
     "Brillenart:", "Anaglyph view"},
    {"PreviewWindow", &tLanguage::GetTranslationPopupDialogVirtualCOSY, "WINDOW", "Vorschau", "Preview"},
    {"PreviewCamera", &tLanguage::GetTranslationPopupDialogVirtualCOSY, "CHECKBOX:CAMERA_CHANGE",
     "Automatischer Kameraschwenk beim Bearbeiten", "Rotate camera"},
    {"PreviewNotEditable", &tLanguage::GetTranslationPopupDialogVirtualCOSY, "LABEL:NOT_EDITABLE",
     "Dieses Objekt kann hier nicht bearbeitet werden.", "This object cannot be edited here."},
    {"ReportCaption", &tLanguage::GetTranslationPopupDialogCalculation, "CALCULATION", "Rechnung",
     "Calculation"},
    {"ReportClose", &tLanguage::GetTranslationPopupDialogCalculation, "CLOSE", "Schließen", "Close"},
    {"FooterDate", &tLanguage::Translate, "Datum: ", "Datum: ", "Date: "},
    {"FooterCreated", &tLanguage::Translate, "Erstellt mit Kelvarion3D", "Erstellt mit Kelvarion3D",
     "Created with Kelvarion3D"},
};

// The fixture is parameterised over the kCases rows, so each row runs and fails as its own test
// instance.
class LanguageLookup : public ::testing::TestWithParam<tLookupCase> {};

// The order German, English, French, German also shows that switching back from a language with no
// texts restores the German answers. A fresh tLanguage is expected to start in German without any
// call.
TEST_P(LanguageLookup, GermanEnglishAndFrench) {
    const tLookupCase& c = GetParam();
    tLanguage language;
    // The member pointer is called on this object, and the const char* key becomes a temporary
    // std::string. EXPECT_EQ then compares the texts by content, not by pointer.
    EXPECT_EQ((language.*c.lookup)(c.key), c.german);
    language.SetLanguage("ENGLISH");
    EXPECT_EQ((language.*c.lookup)(c.key), c.english);
    language.SetLanguage("FRENCH");
    // The colour group's not-found text names the key. For the row with key TEXTURE_NONE, French
    // expects "Error: no translation found: TEXTURE_NONE", while every other group expects
    // kNotFound unchanged.
    const bool colourGroup = c.lookup == &tLanguage::GetTranslationPopupDialogObjectColor;
    EXPECT_EQ((language.*c.lookup)(c.key),
              colourGroup ? "Error: no translation found: " + std::string(c.key) : kNotFound)
        << "there are no French texts";
    // Setting GERMAN last shows the language can be set back, not only that it starts out German.
    language.SetLanguage("GERMAN");
    EXPECT_EQ((language.*c.lookup)(c.key), c.german);
}

// The suffix lambda names each instance after its row, for example
// Rows/LanguageLookup.GermanEnglishAndFrench/MenuNew.
INSTANTIATE_TEST_SUITE_P(Rows, LanguageLookup, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the upper-case names GERMAN, ENGLISH and FRENCH change the language. Any other string is
// ignored and leaves the current one in place, so after the rejected "english" the German texts
// still come back.
TEST(Language, StartsGermanAndAcceptsOnlyTheThreeExactNames) {
    tLanguage language;
    EXPECT_EQ(language.GetLanguage(), "GERMAN");
    language.SetLanguage("english");
    EXPECT_EQ(language.GetLanguage(), "GERMAN");
    EXPECT_EQ(language.GetTranslationObjects("POINT"), "Punkt");
    language.SetLanguage("ENGLISH");
    EXPECT_EQ(language.GetLanguage(), "ENGLISH");
    // These strings are tried while English is set, so an ignored name keeps the current language
    // instead of falling back to German. The cases are an empty string, mixed case, a trailing
    // blank, an unknown language and a lower-case name.
    for (const char* ignored : {"", "German", "ENGLISH ", "SPANISH", "french"}) {
        language.SetLanguage(ignored);
        EXPECT_EQ(language.GetLanguage(), "ENGLISH") << '"' << ignored << '"';
    }
    language.SetLanguage("FRENCH");
    EXPECT_EQ(language.GetLanguage(), "FRENCH");
    // FRENCH is accepted as a language but holds no texts, so even a key that exists in German and
    // English answers the plain not-found text.
    EXPECT_EQ(language.GetTranslationMenuItems("MENUITEM:NEW"), kNotFound);
}

// A miss row needs no expected texts, because every miss answers kNotFound in both German and
// English. No row uses the colour group, whose misses name the key and are tested on their own
// below. The EnglishTextNotAKey row shows that Translate is keyed by the German text: "Datum: "
// gives "Date: ", but "Date: " is not a key.
struct tMissCase {
    const char* name;
    tLookup lookup;
    const char* key;
};

// Keys compare exactly: case, blanks and the group all count.
const tMissCase kMisses[] = {
    {"LowerCase", &tLanguage::GetTranslationObjects, "point"},
    {"TrailingBlank", &tLanguage::GetTranslationObjects, "POINT "},
    {"UnitWithoutBlank", &tLanguage::GetTranslationObjects, "LE"},
    {"Empty", &tLanguage::GetTranslationMenuItems, ""},
    {"KeyOfAnotherGroup", &tLanguage::GetTranslationMenuItems, "POINT"},
    {"WindowOfNoMenu", &tLanguage::GetTranslationMenuItems, "WINDOW"},
    {"UnlistedLabel", &tLanguage::GetTranslationLabels, "LABEL:CREATE"},
    {"GermanSentenceNotAKey", &tLanguage::Translate, "Erstellt am"},
    {"EnglishTextNotAKey", &tLanguage::Translate, "Date: "},
    {"ConversionSegmentHasNoRow", &tLanguage::GetTranslationPopupDialogEQNConversion, "SEGMENT:POINT_POINT"},
};

class LanguageMiss : public ::testing::TestWithParam<tMissCase> {};

// Each miss is checked in the default German and again in English, so the not-found text does not
// depend on the language either.
TEST_P(LanguageMiss, AnswersTheNotFoundText) {
    const tMissCase& c = GetParam();
    tLanguage language;
    EXPECT_EQ((language.*c.lookup)(c.key), kNotFound);
    language.SetLanguage("ENGLISH");
    EXPECT_EQ((language.*c.lookup)(c.key), kNotFound);
}

INSTANTIATE_TEST_SUITE_P(Keys, LanguageMiss, ::testing::ValuesIn(kMisses),
                         [](const auto& info) { return std::string(info.param.name); });

// The appended key is the one the caller passed, unchanged, with its case kept. An empty key
// therefore leaves the text ending in a colon and a blank.
TEST(Language, ColourGroupNamesTheMissingKey) {
    tLanguage language;
    EXPECT_EQ(language.GetTranslationPopupDialogObjectColor("TEXTURE_MARBLE"),
              "Error: no translation found: TEXTURE_MARBLE");
    EXPECT_EQ(language.GetTranslationPopupDialogObjectColor("texture_none"),
              "Error: no translation found: texture_none");
    EXPECT_EQ(language.GetTranslationPopupDialogObjectColor(""), "Error: no translation found: ");
    // Only the colour group adds the key.
    EXPECT_EQ(language.GetTranslationPopupDialogScene("TEXTURE_MARBLE"), kNotFound);
}

// Each of the seven dialog groups is asked for the same key, WINDOW. Putting the answers in a set
// turns any two equal captions into one entry, so a size of 7 means every dialog answers its own
// text. The second check rules out the plain not-found text among them.
TEST(Language, EveryDialogHasItsOwnWindowCaption) {
    tLanguage language;
    const std::set<std::string> captions = {language.GetTranslationPopupDialogConnections("WINDOW"),
                                            language.GetTranslationPopupDialogCamera("WINDOW"),
                                            language.GetTranslationPopupDialogEQNConversion("WINDOW"),
                                            language.GetTranslationPopupDialogLight("WINDOW"),
                                            language.GetTranslationPopupDialogObjectColor("WINDOW"),
                                            language.GetTranslationPopupDialogScene("WINDOW"),
                                            language.GetTranslationPopupDialogVirtualCOSY("WINDOW")};
    EXPECT_EQ(captions.size(), 7u);
    EXPECT_EQ(captions.count(kNotFound), 0u);
}

// The table rows themselves: unique keys, group sizes and the characters the texts rely on.
TEST(LanguageTables, KeysAreUniqueWithinEachGroupAndGroupsStaySmall) {
    // Uniqueness is tracked per pair of group and key. The same key, such as WINDOW, may appear in
    // several dialog groups but only once within one. emplace reports false for a repeat.
    std::set<std::pair<tTranslationGroup, std::string>> seen;
    std::map<tTranslationGroup, int> sizes;
    for (const tTranslationRow& row : TranslationRows()) {
        EXPECT_TRUE(seen.emplace(row.group, row.key).second) << "duplicate key " << row.key;
        ++sizes[row.group];
    }
    // The group is a scoped enum and is printed as its underlying number to tell which group grew
    // past 64 rows.
    for (const auto& [group, size] : sizes) EXPECT_LE(size, 64) << static_cast<int>(group);
    // These exact counts pin three groups, so adding or removing a row there fails the test even
    // when the keys stay unique.
    EXPECT_EQ(sizes[tTranslationGroup::Objects], 57);
    EXPECT_EQ(sizes[tTranslationGroup::MenuItems], 22);
    EXPECT_EQ(sizes[tTranslationGroup::PopupDialogEQNConversion], 14);
}

// The flag makes the test fail when the row is missing altogether, which the loop alone would pass
// without a single check.
TEST(LanguageTables, WorksheetExportCaptionInBothLanguages) {
    bool found = false;
    for (const tTranslationRow& row : TranslationRows()) {
        if (row.group != tTranslationGroup::MenuItems || std::string(row.key) != "MENUITEM:EXPORT_WORKSHEET_FIGURE")
            continue;
        found = true;
        // Both texts end in the single ellipsis character, not the three dots used by rows such as
        // MENUITEM:OPEN.
        EXPECT_EQ(std::string(row.german), "Als Arbeitsblatt-Grafik exportieren …");
        EXPECT_EQ(std::string(row.english), "Export as Worksheet Figure …");
    }
    EXPECT_TRUE(found);
}

// Every maximal run of '&' must have an even length. The index runs one past the end so that a run
// closing the string is checked too. For example, "Punkt && Radius" has a run of 2 and passes, "A
// & B" has a run of 1 and fails, and "&&&" has a run of 3 and fails. Other characters reach the
// check with a run of 0, which passes.
TEST(LanguageTables, AmpersandsAreAlwaysDoubled) {
    for (const tTranslationRow& row : TranslationRows()) {
        // Each const char* column is copied into a std::string, so size() and indexing work on it.
        for (const std::string text : {row.german, row.english}) {
            std::size_t run = 0;
            for (std::size_t i = 0; i <= text.size(); ++i) {
                if (i < text.size() && text[i] == '&') {
                    ++run;
                    continue;
                }
                EXPECT_EQ(run % 2, 0u) << row.key << ": " << text;
                run = 0;
            }
        }
    }
}

// rfind with start 0 matches only at position 0, so this is a prefix test on the key. Each key
// starting with TEXTURE_ must sit in the colour group, and the count of 41 includes the
// TEXTURE_NONE row that kCases shows there.
TEST(LanguageTables, TextureCatalogHasFortyOneNamedEntries) {
    tLanguage language;
    int textures = 0;
    for (const tTranslationRow& row : TranslationRows())
        if (std::string(row.key).rfind("TEXTURE_", 0) == 0) {
            EXPECT_EQ(row.group, tTranslationGroup::PopupDialogObjectColor) << row.key;
            ++textures;
        }
    EXPECT_EQ(textures, 41);
    // No language is set, so these are the German default texts.
    EXPECT_EQ(language.GetTranslationPopupDialogObjectColor("TEXTURE_STONE_STONE5"), "Stein 5");
    EXPECT_EQ(language.GetTranslationPopupDialogObjectColor("TEXTURE_WOOD_WOOD6"), "Holz 6");
}

// Twelve create-button captions are checked in German and English. A caption must end in a blank
// followed by the glyph exactly when its kind is one of the six in withMenu.
TEST(LanguageTables, CreateCaptionsEndInTheArrowGlyphExactlyForTheSixMenus) {
    tLanguage language;
    const std::string arrow = " \xEE\x80\x8F"; // a blank and U+E00F in UTF-8
    const std::set<std::string> withMenu = {"LINE", "SEGMENT", "PLANE", "SPHERE", "TRIANGLE", "QUADRANGLE"};
    for (const char* kind : {"POINT", "VECTOR", "LINE", "SEGMENT", "PLANE", "SPHERE", "CYLINDER", "VARIABLE",
                             "TRIANGLE", "QUADRANGLE", "CIRCLE", "CONE"}) {
        // For the kind LINE this builds "BUTTON:CREATE_LINE_CAPTION".
        const std::string key = "BUTTON:CREATE_" + std::string(kind) + "_CAPTION";
        for (const char* lang : {"GERMAN", "ENGLISH"}) {
            language.SetLanguage(lang);
            const std::string caption = language.GetTranslationButtonHints(key);
            // The size check requires text in front of the suffix, so a caption that is only the
            // blank and the glyph would not count as ending in it. compare at size minus 4 tests
            // the last four bytes.
            const bool endsInArrow = caption.size() > arrow.size() &&
                                     caption.compare(caption.size() - arrow.size(), arrow.size(), arrow) == 0;
            EXPECT_EQ(endsInArrow, withMenu.count(kind) == 1) << key << " " << lang;
        }
    }
}

} // namespace
