// The main window's controls: left panel, the 3D view panel with its floating panels, the hidden name list
// and the menus.
#include "uKelvarion3D.h"

#include "TEquationPanel.h"
#include "TavikExampleProjects.h"
#include "TavikMenuStyle.h"
#include "TavikPanelButtons.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A frameless panel that fills its own background from the palette. The object name lets styles
// and lookups by name find it.
QFrame* NewPanel(const QString& name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);
    return panel;
}

// The font is touched only when a size or bold is requested. With pixelSize 0 and bold false, the
// label keeps the font it inherits.
QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent, int pixelSize = 0,
                 bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (pixelSize > 0 || bold) {
        QFont font = label->font();
        if (pixelSize > 0) font.setPixelSize(pixelSize);
        font.setBold(bold);
        label->setFont(font);
    }
    return label;
}

} // namespace

// The order matters. The left and view panels must exist before they go into the row. BuildMenus
// creates the actions that ConnectControls connects, so it must run first. The view panel gets
// stretch 1, so it takes all the width the fixed 250 px left panel leaves.
void TFormKelvarion3D::BuildLayout() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("PanelMain"));
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    setCentralWidget(central);

    BuildLeftPanel();
    row->addWidget(PanelLeft);
    BuildViewPanel();
    row->addWidget(PanelDirect3D, 1);

    // Parented to the central widget but never added to the row layout, and hidden, so it takes no
    // space in the window.
    ListBoxObjectList = new QListWidget(central);
    ListBoxObjectList->setObjectName(QStringLiteral("ListBoxObjectList"));
    ListBoxObjectList->setVisible(false);

    BuildMenus();
    ConnectControls();
}

void TFormKelvarion3D::BuildLeftPanel() {
    PanelLeft = NewPanel(QStringLiteral("PanelLeft"), this);
    // A fixed width, so only the view panel grows or shrinks when the window is resized.
    PanelLeft->setFixedWidth(250);
    auto* column = new QVBoxLayout(PanelLeft);
    column->setContentsMargins(0, 0, 1, 0); // the panel's border colour shows as a line at the right
    column->setSpacing(0);

    PanelMenu = NewPanel(QStringLiteral("PanelMenu"), PanelLeft);
    // The menu strip keeps a fixed 48 px height; the scroll area below takes the rest of the
    // column.
    PanelMenu->setFixedHeight(48);
    auto* menuRow = new QHBoxLayout(PanelMenu);
    menuRow->setContentsMargins(6, 4, 6, 4);
    SpeedButtonMainMenu =
        new tSpeedButton(tGlyph::MainMenu, QStringLiteral("SpeedButtonMainMenu"), PanelMenu);
    SpeedButtonMainMenu->setIconSize(QSize(24, 24));
    SpeedButtonSettings =
        new tSpeedButton(tGlyph::Settings, QStringLiteral("SpeedButtonSettings"), PanelMenu);
    SpeedButtonSettings->setIconSize(QSize(24, 24));
    SpeedButtonSettings->setCheckable(true);
    // Receives the keyboard focus after a create or construction button, so that no button keeps it.
    ButtonDummy = new QPushButton(PanelMenu);
    ButtonDummy->setObjectName(QStringLiteral("ButtonDummy"));
    // A zero size and a flat look keep it invisible while it can still take the focus.
    ButtonDummy->setFixedSize(0, 0);
    ButtonDummy->setFlat(true);
    menuRow->addWidget(SpeedButtonMainMenu);
    menuRow->addWidget(ButtonDummy);
    // The stretch pushes the settings button to the right edge of the strip.
    menuRow->addStretch(1);
    menuRow->addWidget(SpeedButtonSettings);
    column->addWidget(PanelMenu);

    // Only vertical scrolling is allowed. widgetResizable makes the content follow the viewport's
    // width, so the 250 px column never needs a horizontal bar.
    ScrollBoxConstruct = new QScrollArea(PanelLeft);
    ScrollBoxConstruct->setObjectName(QStringLiteral("ScrollBoxConstruct"));
    ScrollBoxConstruct->setFrameShape(QFrame::NoFrame);
    ScrollBoxConstruct->setWidgetResizable(true);
    ScrollBoxConstruct->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFrame* content = NewPanel(QStringLiteral("PanelScrollContent"), ScrollBoxConstruct);
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);
    // The construction panel sits above the create panel. The final stretch keeps both at the top
    // when the column is taller than their content.
    BuildConstructionPanel(content);
    contentColumn->addWidget(PanelConstructContainer);
    BuildCreatePanel(content);
    contentColumn->addWidget(PanelCreate);
    contentColumn->addStretch(1);
    ScrollBoxConstruct->setWidget(content);
    column->addWidget(ScrollBoxConstruct, 1);

    // Any open float-edit popup is closed first. The menu then opens at the lower left corner of
    // the button, mapped to screen coordinates.
    connect(SpeedButtonMainMenu, &QToolButton::clicked, this, [this] {
        ClosePopupDialogEditFloat();
        PopupMenuMain->popup(SpeedButtonMainMenu->mapToGlobal(QPoint(0, SpeedButtonMainMenu->height())));
    });
    // The scene-properties panel is visible exactly while the button is down. raise() puts it
    // above the other floating panels inside PanelDirect3D, and Wake() makes the idle loop draw
    // frames so the change reaches the screen.
    connect(SpeedButtonSettings, &QToolButton::toggled, this, [this](bool down) {
        ClosePopupDialogEditFloat();
        PanelSceneProperties->setVisible(down);
        if (down) PanelSceneProperties->raise();
        Wake();
    });
}

void TFormKelvarion3D::BuildCreatePanel(QWidget* Parent) {
    // One row of the button table: the object name, the glyph and the UTF-16 caption shown on the
    // button.
    struct tCreateButton {
        const char* Name;
        tGlyph Glyph;
        const char16_t* Caption;
    };
    static const tCreateButton kButtons[] = {
        {"ButtonCreatePoint", tGlyph::Point, u"Punkt"},
        {"ButtonCreateVector", tGlyph::Vector, u"Vektor / Pfeil"},
        {"ButtonCreateLine", tGlyph::Line, u"Gerade \uE00F"},
        {"ButtonCreateSegment", tGlyph::Segment, u"Strecke \uE00F"},
        {"ButtonCreatePlane", tGlyph::Plane, u"Ebene \uE00F"},
        {"ButtonCreateTriangle", tGlyph::Triangle, u"Dreieck \uE00F"},
        {"ButtonCreateQuadrangle", tGlyph::Quadrangle, u"Viereck \uE00F"},
        {"ButtonCreateCircle", tGlyph::Circle, u"Kreis"},
        {"ButtonCreateSphere", tGlyph::Sphere, u"Kugel \uE00F"},
        {"ButtonCreateCylinder", tGlyph::Cylinder, u"Zylinder"},
        {"ButtonCreateCone", tGlyph::Cone, u"Kegel"},
        {"ButtonCreateVariable", tGlyph::Variable, u"Variable"},
    };
    PanelCreate = NewPanel(QStringLiteral("PanelCreate"), Parent);
    auto* column = new QVBoxLayout(PanelCreate);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    LabelCreate = NewLabel(QStringLiteral("LabelCreate"), QStringLiteral("Erstellen"), PanelCreate, 15, true);
    LabelCreate->setFixedHeight(tPanelButton::kButtonHeight);
    LabelCreate->setContentsMargins(12, 0, 0, 0);
    column->addWidget(LabelCreate);
    // The buttons are added in table order and remembered in CreateButtons. Each click handler
    // captures its own button and passes it to SpeedButtonCreateObjectClick, which can tell from
    // it which object to create.
    for (const tCreateButton& b : kButtons) {
        auto* button = new tPanelButton(b.Glyph, QString::fromUtf16(b.Caption), PanelCreate);
        button->setObjectName(QString::fromLatin1(b.Name));
        column->addWidget(button);
        CreateButtons.push_back(button);
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { SpeedButtonCreateObjectClick(button); });
    }
    // 13 rows: the header label plus the twelve table buttons, each kButtonHeight tall. A row
    // added to kButtons needs this count raised, or the last button is cut off.
    PanelCreate->setFixedHeight(13 * tPanelButton::kButtonHeight);
}

void TFormKelvarion3D::BuildViewPanel() {
    PanelDirect3D = NewPanel(QStringLiteral("PanelDirect3D"), this);
    // The minimum size keeps room for the floating zoom, equation and side panels placed over the
    // view.
    PanelDirect3D->setMinimumSize(200, 200);

    // A child of PanelDirect3D that is not in any layout, so it floats over the view. eventFilter
    // calls PlaceViewOverlays on each resize of PanelDirect3D to position it.
    PanelZoomControls = NewPanel(QStringLiteral("PanelZoomControls"), PanelDirect3D);
    auto* zoomRow = new QHBoxLayout(PanelZoomControls);
    zoomRow->setContentsMargins(4, 2, 4, 2);
    zoomRow->setSpacing(2);
    SpeedButtonZoomOut =
        new tSpeedButton(tGlyph::ZoomOut, QStringLiteral("SpeedButtonZoomOut"), PanelZoomControls);
    SpeedButtonZoomIn =
        new tSpeedButton(tGlyph::ZoomIn, QStringLiteral("SpeedButtonZoomIn"), PanelZoomControls);
    SpeedButtonFocus = new tSpeedButton(tGlyph::Focus, QStringLiteral("SpeedButtonFocus"), PanelZoomControls);
    // It starts disabled. RunFrame enables it whenever at least one object is selected.
    SpeedButtonFocus->setEnabled(false);
    auto* separator = new QFrame(PanelZoomControls);
    separator->setObjectName(QStringLiteral("ShapeZoomSeparator"));
    separator->setFrameShape(QFrame::VLine);
    SpeedButton3D = new tSpeedButton(tGlyph::None, QStringLiteral("SpeedButton3D"), PanelZoomControls);
    SpeedButton3D->setText(QStringLiteral("3D"));
    SpeedButton3D->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton3D->setCheckable(true);
    SpeedButtonSchraegbild =
        new tSpeedButton(tGlyph::None, QStringLiteral("SpeedButtonSchraegbild"), PanelZoomControls);
    SpeedButtonSchraegbild->setText(QStringLiteral("Schrägbild"));
    SpeedButtonSchraegbild->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButtonSchraegbild->setCheckable(true);
    // The shortcut belongs to the button itself; the tooltip shows the same key under its German
    // name.
    SpeedButtonSchraegbild->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    SpeedButtonSchraegbild->setToolTip(QStringLiteral("Schrägbild wie im Schulbuch (Strg+B)"));
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButtonZoomOut, SpeedButtonZoomIn, SpeedButtonFocus,
                                                      separator, SpeedButton3D, SpeedButtonSchraegbild})
        zoomRow->addWidget(w);
    // No layout sizes this floating panel, so adjustSize fits it to its buttons once they are
    // added.
    PanelZoomControls->adjustSize();

    BuildEquationPanel();
    BuildSidePanels();
}

void TFormKelvarion3D::BuildEquationPanel() {
    PanelEquation = NewPanel(QStringLiteral("PanelEquation"), PanelDirect3D);
    // A fixed width; it floats over the view rather than taking part in the window's layout.
    PanelEquation->setFixedWidth(980);
    auto* column = new QVBoxLayout(PanelEquation);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    PanelImageEquation = NewPanel(QStringLiteral("PanelImageEquation"), PanelEquation);
    // The image area has the equation panel's fixed image height, and the properties strip of 40
    // px follows below it.
    PanelImageEquation->setFixedHeight(TEquationPanel::kImageHeight);
    auto* imageColumn = new QVBoxLayout(PanelImageEquation);
    imageColumn->setContentsMargins(0, 0, 0, 0);
    column->addWidget(PanelImageEquation);

    PanelEquationProperties = NewPanel(QStringLiteral("PanelEquationProperties"), PanelEquation);
    PanelEquationProperties->setFixedHeight(40);
    auto* strip = new QHBoxLayout(PanelEquationProperties);
    strip->setContentsMargins(6, 2, 6, 2);
    // Every text button is parented to the properties strip and shows its text beside the glyph.
    auto textButton = [this](tGlyph glyph, const QString& name, const QString& text) {
        auto* button = new tSpeedButton(glyph, name, PanelEquationProperties);
        button->setText(text);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return button;
    };
    SpeedButtonChangeColor =
        textButton(tGlyph::ChangeColor, QStringLiteral("SpeedButtonChangeColor"), QStringLiteral("Farbe"));
    SpeedButtonChangeColor->setCheckable(true);
    SpeedButtonFraction = textButton(tGlyph::Fraction, QStringLiteral("SpeedButtonFraction"), QString());
    SpeedButtonFraction->setCheckable(true);
    // Created checkable but hidden; its place in the strip is after the bindings button.
    SpeedButtonFraction->setVisible(false);
    SpeedButtonVirtualCOSY =
        textButton(tGlyph::VirtualCosy, QStringLiteral("SpeedButtonVirtualCOSY"), QStringLiteral("Vorschau"));
    SpeedButtonVirtualCOSY->setCheckable(true);
    SpeedButtonBindings =
        textButton(tGlyph::Bindings, QStringLiteral("SpeedButtonBindings"), QStringLiteral("Verbindungen"));
    SpeedButtonBindings->setCheckable(true);
    SpeedButtonConvertEquation =
        textButton(tGlyph::ConvertEquation, QStringLiteral("SpeedButtonConvertEquation"),
                   QStringLiteral("Gleichung umrechnen"));
    SpeedButtonShowCalculation =
        textButton(tGlyph::ShowCalculation, QStringLiteral("SpeedButtonShowCalculation"),
                   QStringLiteral("Rechnung anzeigen"));
    SpeedButtonDeleteObject =
        textButton(tGlyph::Delete, QStringLiteral("SpeedButtonDeleteObject"), QStringLiteral("Löschen"));
    strip->addWidget(SpeedButtonChangeColor);
    strip->addWidget(SpeedButtonVirtualCOSY);
    strip->addWidget(SpeedButtonBindings);
    strip->addWidget(SpeedButtonFraction);
    strip->addStretch(1);
    strip->addWidget(SpeedButtonConvertEquation);
    strip->addWidget(SpeedButtonShowCalculation);
    strip->addStretch(1);
    strip->addWidget(SpeedButtonDeleteObject);
    column->addWidget(PanelEquationProperties);
    // Image height plus the strip's fixed 40 px plus 2 for the 1 px margins at top and bottom.
    // With an image height of 100, for example, the panel is 142 px tall.
    PanelEquation->setFixedHeight(TEquationPanel::kImageHeight + PanelEquationProperties->height() + 2);
    // It starts hidden. RunFrame shows it when exactly one object is selected and hides it, with
    // the object properties, otherwise.
    PanelEquation->setVisible(false);
}

// Both side panels float inside PanelDirect3D at a fixed 300 px width. Each is sized to its
// content once built and stays hidden until opened.
void TFormKelvarion3D::BuildSidePanels() {
    PanelSceneProperties = NewPanel(QStringLiteral("PanelSceneProperties"), PanelDirect3D);
    PanelSceneProperties->setFixedWidth(300);
    auto* sceneColumn = new QVBoxLayout(PanelSceneProperties);
    sceneColumn->setContentsMargins(12, 8, 8, 12);
    auto* sceneHeader = new QHBoxLayout();
    sceneHeader->addWidget(NewLabel(QStringLiteral("LabelSceneProperties"), QStringLiteral("Einstellungen"),
                                    PanelSceneProperties, 15, true));
    sceneHeader->addStretch(1);
    SpeedButtonCloseSceneProperties = new tSpeedButton(
        tGlyph::Close, QStringLiteral("SpeedButtonCloseSceneProperties"), PanelSceneProperties);
    sceneHeader->addWidget(SpeedButtonCloseSceneProperties);
    sceneColumn->addLayout(sceneHeader);
    sceneColumn->addWidget(NewLabel(QStringLiteral("LabelUserInterface"), QStringLiteral("Bedienoberfläche"),
                                    PanelSceneProperties, 0, true));
    auto* darkRow = new QHBoxLayout();
    darkRow->addWidget(
        NewLabel(QStringLiteral("LabelDarkMode"), QStringLiteral("Dark Mode:"), PanelSceneProperties));
    ToggleSwitchDarkMode = new QCheckBox(PanelSceneProperties);
    ToggleSwitchDarkMode->setObjectName(QStringLiteral("ToggleSwitchDarkMode"));
    darkRow->addStretch(1);
    darkRow->addWidget(ToggleSwitchDarkMode);
    sceneColumn->addLayout(darkRow);
    // Called after all rows are added, so the height fits the header, the section label and the
    // dark-mode row.
    PanelSceneProperties->adjustSize();
    PanelSceneProperties->setVisible(false);

    PanelObjectProperties = NewPanel(QStringLiteral("PanelObjectProperties"), PanelDirect3D);
    PanelObjectProperties->setFixedWidth(300);
    auto* objectColumn = new QVBoxLayout(PanelObjectProperties);
    objectColumn->setContentsMargins(12, 8, 8, 12);
    auto* objectHeader = new QHBoxLayout();
    objectHeader->addWidget(NewLabel(QStringLiteral("LabelObjectProperties"),
                                     QStringLiteral("Objektdarstellung"), PanelObjectProperties, 15, true));
    objectHeader->addStretch(1);
    SpeedButtonCloseObjectProperties = new tSpeedButton(
        tGlyph::Close, QStringLiteral("SpeedButtonCloseObjectProperties"), PanelObjectProperties);
    objectHeader->addWidget(SpeedButtonCloseObjectProperties);
    objectColumn->addLayout(objectHeader);
    PanelObjectProperties->adjustSize();
    PanelObjectProperties->setVisible(false);
}

// PopupMenuMain must exist before BuildRecentFilesMenu, which adds its submenu to it. That call's
// place between "Öffnen" and the examples sets where the submenu appears.
void TFormKelvarion3D::BuildMenus() {
    PopupMenuMain = new QMenu(this);
    PopupMenuMain->setObjectName(QStringLiteral("PopupMenuMain"));
    UseMenuStyle(*PopupMenuMain, *MenuStyle);
    // Adds an action to the main menu under the given object name.
    auto item = [this](const char* name, const QString& caption) {
        QAction* action = PopupMenuMain->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    MenuItemNew = item("MenuItemNew", QStringLiteral("Neu"));
    MenuItemOpen = item("MenuItemOpen", QStringLiteral("Öffnen ..."));
    BuildRecentFilesMenu();
    MenuItemExamples = PopupMenuMain->addMenu(QStringLiteral("Beispielszenen"));
    MenuItemExamples->setObjectName(QStringLiteral("MenuItemExamples"));
    UseMenuStyle(*MenuItemExamples, *MenuStyle);
    // Each example action gets its resource name as data. The handler captures its own std::string
    // copy, so it does not depend on the table's storage.
    for (const tExampleProject& example : ExampleProjects()) {
        QAction* action = MenuItemExamples->addAction(QString::fromUtf8(example.MenuCaption));
        action->setData(QString::fromLatin1(example.ResourceName));
        const std::string resource = example.ResourceName;
        connect(action, &QAction::triggered, this, [this, resource] { LoadExample(resource); });
    }
    PopupMenuMain->addSeparator();
    MenuItemSave = item("MenuItemSave", QStringLiteral("Speichern"));
    MenuItemSaveAs = item("MenuItemSaveAs", QStringLiteral("Speichern unter ..."));
    PopupMenuMain->addSeparator();
    MenuItemSaveScreenshot = item("MenuItemSaveScreenshot", QStringLiteral("Screenshot speichern ..."));
    MenuItemExportFigure =
        item("MenuItemExportFigure", QStringLiteral("Als Arbeitsblatt-Grafik exportieren …"));
    PopupMenuMain->addSeparator();
    MenuItemAbout = item("MenuItemAbout", QStringLiteral("Info ..."));
    MenuItemClose = item("MenuItemClose", QStringLiteral("Beenden"));

    // The same actions carry the window-wide shortcuts, so each key has exactly one owner.
    MenuItemNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    MenuItemOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MenuItemSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // These are the same objects as the menu items, not copies, so each shortcut fires the menu's
    // handler.
    ShortcutNew = MenuItemNew;
    ShortcutOpen = MenuItemOpen;
    ShortcutSave = MenuItemSave;
    // Delete has its own action that is not shown in any menu; it only carries the key.
    ShortcutDelete = new QAction(this);
    ShortcutDelete->setObjectName(QStringLiteral("ShortcutDelete"));
    ShortcutDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    // Added to the window with WindowShortcut context, so the keys work anywhere in this window
    // even while the menu is closed.
    for (QAction* action : {ShortcutNew, ShortcutOpen, ShortcutSave, ShortcutDelete}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }

    connect(MenuItemNew, &QAction::triggered, this, [this] { NewProject(); });
    connect(MenuItemOpen, &QAction::triggered, this, [this] { OpenProject(); });
    connect(MenuItemSave, &QAction::triggered, this, [this] { SaveProject(); });
    connect(MenuItemSaveAs, &QAction::triggered, this, [this] { SaveAsProject(); });
    connect(MenuItemSaveScreenshot, &QAction::triggered, this, [this] { SaveScreenshot(); });
    connect(MenuItemExportFigure, &QAction::triggered, this, [this] { ExportFigure(); });
    connect(MenuItemAbout, &QAction::triggered, this, [this] { ShowAboutBox(); });
    // Goes through the window's normal close handling rather than quitting directly.
    connect(MenuItemClose, &QAction::triggered, this, [this] { close(); });
    connect(ShortcutDelete, &QAction::triggered, this, [this] { DeleteObject(); });

    // One triggered handler serves every action added to this menu later, and passes the chosen
    // action on to PickedItemClick.
    PopupMenuPickedItems = new QMenu(this);
    PopupMenuPickedItems->setObjectName(QStringLiteral("PopupMenuPickedItems"));
    UseMenuStyle(*PopupMenuPickedItems, *MenuStyle);
    connect(PopupMenuPickedItems, &QMenu::triggered, this,
            [this](QAction* action) { PickedItemClick(action); });
    // The undo items are added last, after the picked-items menu exists.
    BuildUndoMenuItems();
}
