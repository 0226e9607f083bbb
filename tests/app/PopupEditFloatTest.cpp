// The number popup: key filter, parsing of decimals and fractions, range messages, track bar range and
// preview, the sign key, opening and cancelling, and the commit that glides a component through the panel.
#include "PopupTestSupport.h"

#include "TEquationPanel.h"
#include "TavikCategories.h"
#include "TavikObjectsProcedures.h"
#include "uPopupDialogEditFloat.h"

#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fixed locales pin the decimal separator (a comma in German, a point in English), whatever the
// system locale is.
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// The popup is bound to a store holding one point at {1.234, 2, 3}; its callbacks are replaced so
// error messages are collected, the plane width is fixed and reprints are counted.
class PopupEditFloatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        popup.SetLocale(kEnglish);
        popup.ShowErrorMessage = [this](const QString& m) { messages.push_back(m); };
        // A plane width of 12 gives a track bar range of up to ±1200 hundredths when no bound
        // limits it.
        popup.PlaneWidth = [] { return 12; };
        popup.PrintEquationInImage = [this] { ++reprints; };
        point = store.CreateNewObject("Punkt", kCategoryPoint);
        store.SetVector(point, 1, {1.234f, 2, 3}, false);
    }
    void TearDown() override { popup.hide(); }
    // Opens an object edit of one component, as the equation panel does.
    void OpenObjectEdit(char component, tValueBounds bounds = {}) {
        popup.SetEditData(point, 1, component);
        popup.SetValidValueBounds(bounds);
        const tVector3f v = store.GetVector(point, 1);
        popup.SetInitValue(component == 'x' ? v.x : component == 'y' ? v.y : v.z);
        popup.ShowNonModal();
    }
    QString Text() const { return popup.EditNumber->text(); }

    PopupTestApplicationHolder applicationHolder;
    // A fixed seed makes object creation repeatable.
    tRandomGenerator rng{5};
    tObjectControls store{rng};
    TPopupDialogEditFloat popup{store};
    std::vector<QString> messages;
    int reprints = 0;
    std::string point;
};

// One row of the key-filter table; `name` becomes the suffix of the generated test name.
struct KeyCase {
    const char* name;
    bool german;
    tValueBounds bounds;
    const char* text;
    char16_t key;
    char16_t expected; // 0: dropped
};

class KeyFilterTest : public PopupEditFloatTest, public ::testing::WithParamInterface<KeyCase> {};

// The filter sees the current text, locale and bounds and returns the character to insert, or a
// null character when the key is dropped.
TEST_P(KeyFilterTest, PassesReplacesOrDropsTheKey) {
    const KeyCase& c = GetParam();
    popup.SetLocale(c.german ? kGerman : kEnglish);
    popup.SetValidValueBounds(c.bounds);
    popup.EditNumber->setText(QString::fromUtf8(c.text));
    const QChar result = popup.EditNumberKeyPress(QChar(c.key));
    EXPECT_EQ(result.unicode(), c.expected);
}

// The rows show these rules: either separator becomes the locale's separator; only one separator
// is allowed and it never mixes with a slash; a minus is allowed only with a negative lower bound;
// letters, blanks and plus are dropped; the control codes 8 (backspace) and 3 (copy) pass.
INSTANTIATE_TEST_SUITE_P(Cases, KeyFilterTest,
                         ::testing::Values(KeyCase{"pointBecomesGermanComma", true, {}, "1", u'.', u','},
                                           KeyCase{"commaStaysGermanComma", true, {}, "1", u',', u','},
                                           KeyCase{"commaBecomesEnglishPoint", false, {}, "1", u',', u'.'},
                                           KeyCase{"secondSeparatorDropped", true, {}, "1,5", u'.', 0},
                                           KeyCase{"separatorAfterSlashDropped", false, {}, "1/2", u'.', 0},
                                           KeyCase{"minusWithNegativeBound", false, {-5, 5}, "", u'-', u'-'},
                                           KeyCase{
                                               "minusWithoutNegativeBound", false, {0, 99999}, "", u'-', 0},
                                           KeyCase{"slashPasses", false, {}, "3", u'/', u'/'},
                                           KeyCase{"secondSlashDropped", false, {}, "3/", u'/', 0},
                                           KeyCase{"slashAfterSeparatorDropped", true, {}, "1,5", u'/', 0},
                                           KeyCase{"digitPasses", false, {}, "12", u'7', u'7'},
                                           KeyCase{"letterDropped", false, {}, "", u'e', 0},
                                           KeyCase{"blankDropped", false, {}, "", u' ', 0},
                                           KeyCase{"plusDropped", false, {}, "", u'+', 0},
                                           KeyCase{"backspacePasses", false, {}, "12", 8, 8},
                                           KeyCase{"copyPasses", false, {}, "12", 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupEditFloatTest, TypedKeysGoThroughTheFilter) {
    popup.SetLocale(kGerman);
    popup.SetValidValueBounds({0, 10});
    popup.EditNumber->clear();
    // Trace with bounds {0, 10} in German: the minus is dropped (no negative bound), then 1
    // passes, the point becomes a comma, the second point is dropped, 5 passes, x is dropped and
    // the slash is dropped after the comma, leaving "1,5".
    QTest::keyClicks(popup.EditNumber, "-1..5x/");
    EXPECT_EQ(Text(), "1,5");
}

// Keypad buttons follow the same filter: the second point is ignored, Back removes the last
// character and Clear empties the field.
TEST_F(PopupEditFloatTest, KeypadKeysTypeTheirCaptions) {
    popup.SetLocale(kGerman);
    popup.EditNumber->clear();
    popup.ButtonNumberClick(popup.SpeedButtonDigit[3]);
    popup.ButtonNumberClick(popup.SpeedButtonPoint);
    popup.ButtonNumberClick(popup.SpeedButtonDigit[2]);
    popup.ButtonNumberClick(popup.SpeedButtonPoint);
    EXPECT_EQ(Text(), "3,2");
    popup.SpeedButtonBackClick();
    EXPECT_EQ(Text(), "3,");
    popup.SpeedButtonClearClick();
    EXPECT_EQ(Text(), "");
}

// A fraction carries its sign on the numerator, and German text uses the comma; 1/0 parses to
// infinity instead of failing, so the range check must reject it later.
TEST_F(PopupEditFloatTest, ParsesDecimalsAndFractions) {
    popup.SetLocale(kGerman);
    double value = 0;
    ASSERT_TRUE(popup.ParseNumber("3/4", value));
    EXPECT_EQ(value, 0.75);
    ASSERT_TRUE(popup.ParseNumber("-3/4", value));
    EXPECT_EQ(value, -0.75);
    ASSERT_TRUE(popup.ParseNumber("1,25", value));
    EXPECT_EQ(value, 1.25);
    ASSERT_TRUE(popup.ParseNumber("1/0", value));
    EXPECT_TRUE(std::isinf(value));
    // Refused forms: a missing side of the slash, a separator mixed with a slash, text, a lone
    // minus, empty text, two separators, and a non-numeric denominator.
    for (const char* bad : {"3/", "/4", "1,5/2", "abc", "-", "", "1,2,3", "2/x"})
        EXPECT_FALSE(popup.ParseNumber(QString::fromUtf8(bad), value)) << bad;
}

TEST_F(PopupEditFloatTest, UnreadableTextIsRefusedWithTheShortMessage) {
    for (const char* bad : {"3/", "/4"}) {
        popup.EditNumber->setText(bad);
        EXPECT_FALSE(popup.UpdateObjectFloat());
    }
    // With no language set, the message is the German one.
    EXPECT_EQ(messages, (std::vector<QString>{"Ungültige Zahleneingabe.", "Ungültige Zahleneingabe."}));
    popup.EditNumber->setText("");
    EXPECT_FALSE(popup.UpdateObjectFloat());
    // An empty field returns false without adding a message.
    EXPECT_EQ(messages.size(), 2u); // an empty field is silently ignored
}

TEST_F(PopupEditFloatTest, OutOfRangeNumberShowsTheBoundsInTheMessage) {
    popup.SetLocale(kGerman);
    popup.SetValidValueBounds({-5, 5});
    popup.EditNumber->setText("5,1");
    // 5,1 is above the bound 5; 1/0 parses to infinity and then fails the range check, so both
    // give the bounds message rather than the parse message.
    EXPECT_FALSE(popup.UpdateObjectFloat());
    popup.EditNumber->setText("1/0");
    EXPECT_FALSE(popup.UpdateObjectFloat());
    const QString expected =
        "Ungültige Zahleneingabe.\rBitte geben Sie eine Zahl zwischen -5,00 und 5,00 ein!";
    EXPECT_EQ(messages, (std::vector<QString>{expected, expected}));

    // Switching both the language and the locale changes the wording and the separator of the
    // message.
    tLanguage english;
    english.SetLanguage("ENGLISH");
    popup.SetLanguage(&english);
    popup.SetLocale(kEnglish);
    popup.SetValidValueBounds({0, 99999});
    messages.clear();
    EXPECT_FALSE(popup.IsNumberInValidValueBounds(-0.5f));
    EXPECT_EQ(messages,
              (std::vector<QString>{"Invalid value!\rPlease enter a value between 0.00 and 99999.00."}));
    // The upper bound itself is accepted, and NaN is refused.
    EXPECT_TRUE(popup.IsNumberInValidValueBounds(99999));
    EXPECT_FALSE(popup.IsNumberInValidValueBounds(std::nanf("")));
}

// The track bar works in hundredths: the bounds ±5 map to ±500.
TEST_F(PopupEditFloatTest, TrackBarRangeFollowsTheBounds) {
    OpenObjectEdit('y', {-5, 5});
    EXPECT_EQ(popup.TrackBarValue->minimum(), -500);
    EXPECT_EQ(popup.TrackBarValue->maximum(), 500);
    EXPECT_TRUE(popup.SpeedButtonPlusMinus->isEnabled());
    popup.hide();
    // With bounds {0, 99999}, the maximum comes from the plane width (12 × 100) rather than
    // 9999900, and the sign button is disabled because no negative value is allowed.
    OpenObjectEdit('y', {0, 99999});
    EXPECT_EQ(popup.TrackBarValue->minimum(), 0);
    EXPECT_EQ(popup.TrackBarValue->maximum(), 1200); // the plane width × 100
    EXPECT_FALSE(popup.SpeedButtonPlusMinus->isEnabled());
    popup.hide();
    OpenObjectEdit('y');
    EXPECT_EQ(popup.TrackBarValue->minimum(), -1200);
    EXPECT_EQ(popup.TrackBarValue->maximum(), 1200);
}

// A value of 30 lies outside ±5, so the maximum widens to 3000 to let the slider show it.
TEST_F(PopupEditFloatTest, TrackBarRangeWidensToIncludeTheValue) {
    store.SetVector(point, 1, {1.234f, 2, 30}, false);
    OpenObjectEdit('z', {-5, 5});
    EXPECT_EQ(popup.TrackBarValue->maximum(), 3000);
    EXPECT_EQ(popup.TrackBarValue->value(), 3000);
    EXPECT_EQ(Text(), "30");
}

// The field shows the exact value while the slider holds rounded hundredths (1.234 → 123); opening
// the popup writes nothing and asks for no reprint, and Escape leaves no smooth change pending.
TEST_F(PopupEditFloatTest, OpeningAndCancellingLeavesTheObjectUnchanged) {
    OpenObjectEdit('x');
    EXPECT_EQ(Text(), "1.234"); // the exact value, not the track bar's hundredths
    EXPECT_EQ(popup.TrackBarValue->value(), 123);
    EXPECT_EQ(store.GetVector(point, 1), (tVector3f{1.234f, 2, 3}));
    EXPECT_EQ(reprints, 0);
    QTest::keyClick(popup.EditNumber, Qt::Key_Escape);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(store.GetVector(point, 1), (tVector3f{1.234f, 2, 3}));
    EXPECT_TRUE(store.GetPendingSmoothChanges().empty());
}

// Moving the slider to 250 writes 2.5 to the store at once, shows four decimals and reprints once;
// the Escape character (27) sent through the key filter puts 1.234 back.
TEST_F(PopupEditFloatTest, DraggingPreviewsAtOnceAndCancellingRestores) {
    OpenObjectEdit('x');
    popup.TrackBarValue->setValue(250);
    EXPECT_EQ(Text(), "2.5000");
    EXPECT_EQ(store.GetVector(point, 1), (tVector3f{2.5f, 2, 3}));
    EXPECT_EQ(reprints, 1);
    popup.EditNumberKeyPress(QChar(27));
    EXPECT_EQ(store.GetVector(point, 1), (tVector3f{1.234f, 2, 3}));
}

// Each step is 0.1: 1.23 becomes 1.33, and two decrements give 1.13, shown with four decimals.
TEST_F(PopupEditFloatTest, StepButtonsMoveByOneTenth) {
    store.SetVector(point, 1, {1.23f, 2, 3}, false);
    OpenObjectEdit('x');
    popup.SpeedButtonIncValueClick();
    EXPECT_EQ(Text(), "1.3300");
    EXPECT_FLOAT_EQ(store.GetVector(point, 1).x, 1.33f);
    popup.SpeedButtonDecValueClick();
    popup.SpeedButtonDecValueClick();
    EXPECT_EQ(Text(), "1.1300");
}

TEST_F(PopupEditFloatTest, SignKeyTogglesTheMinus) {
    OpenObjectEdit('y', {-5, 5});
    // On opening, the whole text is selected, so the first minus replaces it; after that the
    // button adds or removes a leading minus.
    popup.SpeedButtonPlusMinusClick(); // the whole text was selected: it is replaced
    EXPECT_EQ(Text(), "-");
    popup.EditNumber->setText("5");
    popup.SpeedButtonPlusMinusClick();
    EXPECT_EQ(Text(), "-5");
    popup.SpeedButtonPlusMinusClick();
    EXPECT_EQ(Text(), "5");
    EXPECT_EQ(popup.EditNumber->cursorPosition(), 1);
}

// The popup's own position plus the nested panel and field offsets, plus half the field width,
// gives the field's top centre, which must equal the point passed in.
TEST_F(PopupEditFloatTest, PositionPutsTheEditFieldTopCentreOnThePoint) {
    popup.SetPopupPosition({500, 400});
    const QPoint topCentre = popup.pos() + popup.PanelEditNumber->pos() + popup.EditNumber->pos() +
                             QPoint(popup.EditNumber->width() / 2, 0);
    EXPECT_EQ(topCentre, QPoint(500, 400));
}

TEST_F(PopupEditFloatTest, UpdateKeyCommitsAndStaysOpen) {
    std::vector<Single> written;
    // The callback records ResultNumber at the moment of each commit.
    popup.UpdateVectorComponentFromFloatEditor = [&] { written.push_back(popup.ResultNumber); };
    OpenObjectEdit('y');
    popup.EditNumber->setText("7");
    // Update commits and keeps the popup open, selecting the text so the next typing replaces it.
    popup.SpeedButtonUpdateClick();
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.EditNumber->selectedText(), "7");
    EXPECT_EQ(written, std::vector<Single>{7});
    EXPECT_EQ(popup.ResultString, "7");
    popup.EditNumber->setText("x");
    popup.ClosePopupDialogEditFloat(); // refused: stays open
    EXPECT_TRUE(popup.isVisible());
    popup.EditNumber->setText("8");
    popup.ClosePopupDialogEditFloat();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(written, (std::vector<Single>{7, 8}));
    // Closing resets the bounds to the no-bound markers.
    EXPECT_EQ(popup.GetValueMin(), -99999.0f);
    EXPECT_EQ(popup.GetValueMax(), 99999.0f);
}

// The free edit has no target object and runs modally; with the keyboard placed below, the edit
// panel sits at y 0.
TEST_F(PopupEditFloatTest, FreeEditEndsWithOkAndChangesNoObject) {
    popup.ClearEditData();
    popup.SetKeyboardBelowEditNumber();
    popup.SetInitValue(0);
    popup.SetValidValueBounds({-99999, 99999});
    int called = 0;
    popup.UpdateVectorComponentFromFloatEditor = [&] { ++called; };
    // A zero-delay timer runs once exec has entered its event loop, so the typed Return reaches
    // the shown dialog; a call placed before exec would come too early.
    QTimer::singleShot(0, &popup, [this] {
        popup.EditNumber->setText("2.5");
        QTest::keyClick(popup.EditNumber, Qt::Key_Return);
    });
    EXPECT_EQ(popup.exec(), QDialog::Accepted);
    EXPECT_EQ(popup.ResultNumber, 2.5f);
    // Without a target object, the commit callback is not called and the store keeps its value.
    EXPECT_EQ(called, 0);
    EXPECT_EQ(store.GetVector(point, 1), (tVector3f{1.234f, 2, 3}));
    EXPECT_EQ(popup.PanelEditNumber->y(), 0);
}

TEST_F(PopupEditFloatTest, FreeEditEscapeCancels) {
    popup.ClearEditData();
    // Escape during exec rejects the dialog.
    QTimer::singleShot(0, &popup, [this] { QTest::keyClick(popup.EditNumber, Qt::Key_Escape); });
    EXPECT_EQ(popup.exec(), QDialog::Rejected);
}

// The value goes from the panel to the store: clicking a printed number opens the popup above it,
// and committing 3/4 starts a smooth change that the store applies across twenty
// UpdateConstructions passes.
TEST_F(PopupEditFloatTest, CommittingThreeQuartersGlidesTheComponentInTwentyPasses) {
    tCanvasEQNProcedures canvas;
    canvas.SetLocale(kEnglish);
    canvas.SetObjectStore(&store);
    TEquationPanel panel(canvas, store);
    panel.resize(1000, 93);
    // This redraw callback releases the canvas lock and asks for a reprint; it is how
    // LockUpdateCanvas turns false at the end and why UpdateIfRequested then reports true.
    store.SetCallbacks({.ConfirmDelete = {}, .ClearSelection = {}, .RequestEquationRedraw = [&] {
                            panel.ReleaseLockAndRequestReprint();
                        }});
    const std::string line = store.CreateNewObject("Gerade", kCategoryLinePointVector);
    store.SetVector(line, 1, {1, 2, 3}, false);
    store.SetVector(line, 2, {4, 5, 6}, false);
    panel.SelectedObjectNames = [&] { return std::vector<std::string>{line}; };
    ConnectNumberPopupToEquationPanel(popup, panel);
    panel.PrintEquationInImage();

    tCanvasVectorBound five;
    // This finds the printed box of vector 2's y component (value 5); a click at its centre opens
    // the popup on it.
    for (const tCanvasVectorBound& b : canvas.GetVectorBounds())
        if (b.ObjectVectorNr == 2 && b.VectorComponent == 'y') five = b;
    panel.ImageEquationClick({(five.Left + five.Right) / 2, (five.Top + five.Bottom) / 2});
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(Text(), "5");
    // The popup is anchored at the horizontal middle of the number's top edge, mapped from image
    // to widget to global coordinates.
    const QPoint expectedTop =
        panel.mapToGlobal(panel.ImageToWidget({five.Left + (five.Right - five.Left) / 2, five.Top}));
    EXPECT_EQ(popup.pos() + popup.PanelEditNumber->pos() + popup.EditNumber->pos() +
                  QPoint(popup.EditNumber->width() / 2, 0),
              expectedTop);

    popup.EditNumber->setText("3/4");
    QTest::keyClick(popup.EditNumber, Qt::Key_Return);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(canvas.LockUpdateCanvas);
    // After the commit the value has not moved yet, and the canvas stays locked while the glide
    // runs.
    EXPECT_EQ(store.GetVector(line, 2).y, 5.0f);
    store.UpdateConstructions();
    // The first pass moves a twentieth of the gap: 5 + (0.75 − 5) / 20 = 4.7875.
    EXPECT_FLOAT_EQ(store.GetVector(line, 2).y, 5.0f + (0.75f - 5.0f) / 20);
    // After nineteen passes the target is still not reached; the twentieth lands on exactly 0.75
    // and leaves x and z unchanged.
    for (int pass = 2; pass <= 19; ++pass) store.UpdateConstructions();
    EXPECT_NE(store.GetVector(line, 2).y, 0.75f);
    EXPECT_TRUE(canvas.LockUpdateCanvas);
    store.UpdateConstructions();
    EXPECT_EQ(store.GetVector(line, 2), (tVector3f{4, 0.75f, 6}));
    EXPECT_FALSE(canvas.LockUpdateCanvas);
    EXPECT_TRUE(panel.UpdateIfRequested());
}

} // namespace
