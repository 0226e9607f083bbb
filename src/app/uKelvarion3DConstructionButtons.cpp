// The construction panel of the main window (four groups of buttons offered by the selection rules), and
// the refresh of everything that depends on the selection.
#include "uKelvarion3D.h"

#include "TEquationPanel.h"
#include "TavikApplication.h"
#include "TavikCategories.h"
#include "TavikConstructionOffers.h"
#include "TavikPanelButtons.h"
#include "uPopupDialogCreate.h"
#include "uPopupDialogEditFloat.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using B = tAvailableConstructionButtons;

// One table row per construction button: Group (0 to 3) picks the group frame and column the
// button goes into, Name becomes its object name, and Bit is both turned into the construction
// type and checked against the selection's allowed buttons.
struct tConstructionButtonRow {
    int Group;
    const char* Name;
    B Bit;
    tGlyph Glyph;
    const char16_t* Caption;
};

// The panel in group and button order; the captions are the German design captions in every language.
const tConstructionButtonRow kRows[] = {
    {0, "ButtonConstructionPoint", B::ConstructionPoint, tGlyph::Point, u"Punkt auf Objekt"},
    {0, "ButtonConstructionApex", B::ConstructionApex, tGlyph::Apex, u"Spitze des Vektors"},
    {0, "ButtonConstructionCenter", B::ConstructionCenter, tGlyph::Center, u"Mittelpunkt"},
    {0, "ButtonConstructionVector", B::ConstructionVector, tGlyph::Vector, u"Vektor"},
    {0, "ButtonConstructionLine", B::ConstructionLine, tGlyph::Line, u"Gerade"},
    {0, "ButtonConstructionPerpendicularLine", B::ConstructionPerpendicularLine, tGlyph::PerpendicularLine,
     u"Lotgerade"},
    {0, "ButtonConstructionSegment", B::ConstructionSegment, tGlyph::Segment, u"Strecke"},
    {0, "ButtonConstructionPlane", B::ConstructionPlane, tGlyph::Plane, u"Ebene"},
    {0, "ButtonConstructionPerpendicularPlane", B::ConstructionPerpendicularPlane, tGlyph::PerpendicularPlane,
     u"Lotebene"},
    {0, "ButtonConstructionTriangle", B::ConstructionTriangle, tGlyph::Triangle, u"Dreieck"},
    {0, "ButtonConstructionQuadrangle", B::ConstructionQuadrangle, tGlyph::Quadrangle, u"Viereck"},
    {0, "ButtonConstructionCircle", B::ConstructionCircle, tGlyph::Circle, u"Kreis"},
    {0, "ButtonConstructionSphere", B::ConstructionSphere, tGlyph::Sphere, u"Kugel"},
    {0, "ButtonConstructionCylinder", B::ConstructionCylinder, tGlyph::Cylinder, u"Zylinder"},
    {1, "ButtonConstructionReflectionAtPoint", B::ConstructionReflectionAtPoint, tGlyph::ReflectionAtPoint,
     u"Spiegelung am Punkt"},
    {1, "ButtonConstructionReflectionAboutLine", B::ConstructionReflectionAboutLine,
     tGlyph::ReflectionAboutLine, u"Spiegelung an Gerade"},
    {1, "ButtonConstructionReflectionAboutPlane", B::ConstructionReflectionAboutPlane,
     tGlyph::ReflectionAboutPlane, u"Spiegelung an Ebene"},
    {1, "ButtonConstructionParallel", B::ConstructionParallel, tGlyph::Parallel, u"Parallele"},
    {1, "ButtonConstructionTranslation", B::ConstructionTranslation, tGlyph::Translation, u"Verschiebung"},
    {2, "ButtonCalculationDistance", B::CalculationDistance, tGlyph::Distance, u"Abstand / Länge"},
    {2, "ButtonCalculationAngle", B::CalculationAngle, tGlyph::Angle, u"Winkel"},
    {3, "ButtonConstructionNormVector", B::ConstructionNormVector, tGlyph::NormVector, u"Einheitsvektor"},
    {3, "ButtonConstructionScaleVector", B::ConstructionScaleVector, tGlyph::ScaleVector, u"Vielfaches"},
    {3, "ButtonConstructionVectorAddition", B::ConstructionVectorAddition, tGlyph::VectorAddition,
     u"Vektoraddition"},
    {3, "ButtonCalculationDotProduct", B::CalculationDotProduct, tGlyph::DotProduct, u"Skalarprodukt"},
    {3, "ButtonConstructionCrossProduct", B::ConstructionCrossProduct, tGlyph::CrossProduct, u"Kreuzprodukt"},
    {3, "ButtonConstructionIntersection", B::ConstructionIntersection, tGlyph::Intersection, u"Schnitt"},
};

// Three parallel arrays indexed by the group numbers used in kRows: the frame's object name, the
// label's object name and the label's caption.
const char* const kGroupPanels[4] = {"PanelConstruct", "PanelMap", "PanelMeasure", "PanelCalculate"};
const char* const kGroupLabels[4] = {"LabelConstruct", "LabelMap", "LabelMeasure", "LabelCalculate"};
const char16_t* const kGroupCaptions[4] = {u"Konstruieren", u"Abbilden", u"Messen", u"Rechnen"};

} // namespace

// Builds all four group frames first, each starting with a bold label one button high, then adds
// the buttons in kRows order into their group's column, so the order inside a group follows the
// table. The container starts hidden; UpdateConstructionButtons decides what is shown.
void TFormKelvarion3D::BuildConstructionPanel(QWidget* Parent) {
    PanelConstructContainer = new QFrame(Parent);
    PanelConstructContainer->setObjectName(QStringLiteral("PanelConstructContainer"));
    PanelConstructContainer->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(PanelConstructContainer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QVBoxLayout* groupColumns[4] = {};
    for (int g = 0; g < 4; ++g) {
        auto* group = new QFrame(PanelConstructContainer);
        group->setObjectName(QString::fromLatin1(kGroupPanels[g]));
        group->setAutoFillBackground(true);
        groupColumns[g] = new QVBoxLayout(group);
        groupColumns[g]->setContentsMargins(0, 0, 0, 0);
        groupColumns[g]->setSpacing(0);
        auto* label = new QLabel(QString::fromUtf16(kGroupCaptions[g]), group);
        label->setObjectName(QString::fromLatin1(kGroupLabels[g]));
        QFont font = label->font();
        font.setPixelSize(15);
        font.setBold(true);
        label->setFont(font);
        label->setFixedHeight(tPanelButton::kButtonHeight);
        label->setContentsMargins(12, 0, 0, 0);
        groupColumns[g]->addWidget(label);
        PanelConstructionGroup[g] = group;
        LabelConstructionGroup[g] = label;
        column->addWidget(group);
    }
    // Keeps the groups packed at the top when the container is taller than the visible buttons and
    // labels.
    column->addStretch(1);
    for (const tConstructionButtonRow& row : kRows) {
        auto* button =
            new tPanelButton(row.Glyph, QString::fromUtf16(row.Caption), PanelConstructionGroup[row.Group]);
        button->setObjectName(QString::fromLatin1(row.Name));
        groupColumns[row.Group]->addWidget(button);
        // The type is worked out once per button and captured by value, so a click hands it
        // straight to ConstructionButtonClick without looking up the row again.
        const tConstructionType type = ConstructionTypeOf(row.Bit);
        ConstructionButtons.push_back({button, row.Bit, type, row.Group});
        connect(button, &QAbstractButton::clicked, this, [this, type] { ConstructionButtonClick(type); });
    }
    PanelConstructContainer->setVisible(false);
}

// Closes an open number popup before the construction is created, then moves keyboard focus to
// ButtonDummy, away from the clicked button. CloseUndoStep then records the new construction as
// one undo step, and Wake asks for frames to draw it.
void TFormKelvarion3D::ConstructionButtonClick(tConstructionType ConstructionType) {
    if (!Created) return;
    ClosePopupDialogEditFloat();
    App.Constructions().CreateConstruction(ConstructionType);
    ButtonDummy->setFocus();
    CloseUndoStep();
    Wake();
}

// Same sequence as ConstructionButtonClick, except that the create popup rebuilds its menus before
// it handles the click of Sender, the create button that was pressed.
void TFormKelvarion3D::SpeedButtonCreateObjectClick(QWidget* Sender) {
    if (!Created) return;
    ClosePopupDialogEditFloat();
    PopupDialogCreate->CreatePopupmenus();
    PopupDialogCreate->SpeedButtonCreateClick(Sender);
    ButtonDummy->setFocus();
    CloseUndoStep();
    Wake();
}

// Shows only the buttons whose bit the selection allows and sizes each group to its visible
// buttons plus one row for its label. Example with h the button height: 3 allowed buttons in group
// 0 and 1 in group 2 give group 0 a height of 4h and group 2 a height of 2h, hide groups 1 and 3,
// and make the container 4h + 5h = 9h high. When no button is allowed, the create panel takes the
// place of the construction panel at 13h.
void TFormKelvarion3D::UpdateConstructionButtons() {
    if (!Created) return;
    const tAllowedConstructionButtons allowed = App.Selection().GetAllowedConstructionButtons();
    const int h = tPanelButton::kButtonHeight;
    int perGroup[4] = {0, 0, 0, 0};
    int total = 0;
    for (const tConstructionButton& entry : ConstructionButtons) {
        const bool show = allowed.Contains(entry.Bit);
        entry.Button->setVisible(show);
        if (show) {
            ++perGroup[entry.Group];
            ++total;
        }
    }
    for (int g = 0; g < 4; ++g) {
        // A hidden group also gets height 0, so it takes no room in the column.
        PanelConstructionGroup[g]->setVisible(perGroup[g] > 0);
        PanelConstructionGroup[g]->setFixedHeight(perGroup[g] > 0 ? perGroup[g] * h + h : 0);
    }
    if (total == 0) {
        PanelConstructContainer->setVisible(false);
        PanelCreate->setVisible(true);
        PanelCreate->setFixedHeight(13 * h);
    } else {
        // Room for five labels, whatever the number of groups shown; the rest stays empty below them.
        PanelConstructContainer->setFixedHeight(total * h + 5 * h);
        PanelConstructContainer->setVisible(true);
        PanelCreate->setVisible(false);
    }
    update();

    // Only narrows the convert button when exactly one object is selected:
    // UpdateObjectControlButtonsAndDialogs enables it for any single selection just before calling
    // here, and this limits it to lines, segments, planes, triangles, quadrangles and spheres.
    // With any other selection count the button keeps its earlier state.
    if (App.Selection().GetSelectedNamesCounter() == 1) {
        const std::string shortCategory =
            App.Objects().GetShortCategory(App.Selection().GetFirstObjectName());
        const bool convertible = shortCategory == kShortLine || shortCategory == kShortSegment ||
                                 shortCategory == kShortPlane || shortCategory == kShortTriangle ||
                                 shortCategory == kShortQuadrangle || shortCategory == kShortSphere;
        SpeedButtonConvertEquation->setEnabled(convertible);
    }
}

// The caption is brought up to date even before start-up has finished. Every object button is
// first reset (delete hidden, the others disabled), then enabled again only for a single
// selection, so a selection of zero or several objects leaves them all off.
void TFormKelvarion3D::UpdateObjectControlButtonsAndDialogs() {
    UpdateCaption();
    if (!Created) return;
    const tSelection& selection = App.Selection();
    // The fraction button mirrors the canvas's setting, with or without a selection.
    SpeedButtonFraction->setChecked(App.Canvas().PlotNumbersAsFraction);
    SpeedButtonDeleteObject->setVisible(false);
    for (tSpeedButton* button : {SpeedButtonFraction, SpeedButtonVirtualCOSY, SpeedButtonBindings,
                                 SpeedButtonConvertEquation, SpeedButtonShowCalculation})
        button->setEnabled(false);
    if (selection.GetSelectedNamesCounter() == 1) {
        const std::string name = selection.GetFirstObjectName();
        SpeedButtonDeleteObject->setVisible(true);
        SpeedButtonFraction->setEnabled(true);
        // The coordinate-system preview needs an editable object; the bindings and calculation
        // buttons need a construction.
        SpeedButtonVirtualCOSY->setEnabled(App.Objects().IsEditable(name));
        SpeedButtonConvertEquation->setEnabled(true);
        const bool construction = App.Objects().IsConstruction(name);
        SpeedButtonBindings->setEnabled(construction);
        SpeedButtonShowCalculation->setEnabled(construction);
    }
    // The create panel is shown first and UpdateConstructionButtons hides it again when any
    // construction button is offered, so it is visible exactly when no construction is available.
    PanelCreate->setVisible(true);
    UpdateConstructionButtons();
    Wake();
}
