// The create dialog's menus, the routing of the panel buttons and the selection of a new object.
#include "uPopupDialogCreate.h"

#include "TavikLanguages.h"
#include "TavikMenuStyle.h"
#include "TavikSelectionProcedures.h"

#include <QAction>
#include <QMenu>

namespace {
// Name of the dynamic property under which each menu item keeps its translation key; NewItem
// writes it and CaptionKey reads it.
constexpr char kCaptionKeyProperty[] = "captionKey";
} // namespace

// The widget itself stays hidden. It only owns the six menus and serves as the context of their
// connections. Every item starts with the German form caption given here, and CreatePopupmenus
// replaces that caption with the translation for its key. In Qt action text, "&&" shows as a
// single "&", because a lone "&" marks a mnemonic.
TPopupDialogCreate::TPopupDialogCreate(tObjectControls& Objects, tSelection& Selection,
                                       const tLanguage& Language, tRandomGenerator& Rng,
                                       tMenuStyle* MenuStyle, QWidget* Parent)
    : QWidget(Parent), Objects(Objects), Selection(Selection), Language(Language), Rng(Rng) {
    setObjectName(QStringLiteral("PopupDialogCreate"));
    setVisible(false);
    using T = TPopupDialogCreate;

    PopupMenuLine = NewMenu("PopupMenuLine", MenuStyle);
    MenuItemLine_PointVector =
        NewItem(PopupMenuLine, "MenuItemLine_PointVector", "POPUPMENU_LINE:POINT_VECTOR",
                "Parameterform (Punkt, Richtung)", &T::MenuItemLine_PointVectorClick);
    MenuItemLine_PointPoint = NewItem(PopupMenuLine, "MenuItemLine_PointPoint", "POPUPMENU_LINE:POINT_POINT",
                                      "Parameterform (zwei Punkte)", &T::MenuItemLine_PointPointClick);
    // This separator, like the one in the plane menu, carries no caption key; CreatePopupmenus
    // skips it by its kind.
    PopupMenuLine->addSeparator();
    MenuItemLine_xAxis = NewItem(PopupMenuLine, "MenuItemLine_xAxis", "POPUPMENU_LINE:X_AXIS", "x-Achse",
                                 &T::MenuItemLine_xAxisClick);
    MenuItemLine_yAxis = NewItem(PopupMenuLine, "MenuItemLine_yAxis", "POPUPMENU_LINE:Y_AXIS", "y-Achse",
                                 &T::MenuItemLine_yAxisClick);
    MenuItemLine_zAxis = NewItem(PopupMenuLine, "MenuItemLine_zAxis", "POPUPMENU_LINE:Z_AXIS", "z-Achse",
                                 &T::MenuItemLine_zAxisClick);

    PopupMenuSegment = NewMenu("PopupMenuSegment", MenuStyle);
    MenuItemSegment_PointVector =
        NewItem(PopupMenuSegment, "MenuItemSegment_PointVector", "POPUPMENU_SEGMENT:POINT_VECTOR",
                "Punkt und Vektor", &T::MenuItemSegment_PointVectorClick);
    MenuItemSegment_PointPoint =
        NewItem(PopupMenuSegment, "MenuItemSegment_PointPoint", "POPUPMENU_SEGMENT:POINT_POINT",
                "Punkt zu Punkt", &T::MenuItemSegment_PointPointClick);

    PopupMenuPlane = NewMenu("PopupMenuPlane", MenuStyle);
    MenuItemPlane_PointVectorVector =
        NewItem(PopupMenuPlane, "MenuItemPlane_PointVectorVector", "POPUPMENU_PLANE:POINT_VECTOR_VECTOR",
                "Parameterform (Punkt, zwei Richtungen)", &T::MenuItemPlane_PointVectorVectorClick);
    MenuItemPlane_PointPointPoint =
        NewItem(PopupMenuPlane, "MenuItemPlane_PointPointPoint", "POPUPMENU_PLANE:POINT_POINT_POINT",
                "Parameterform (Drei Punkte)", &T::MenuItemPlane_PointPointPointClick);
    MenuItemPlane_PointVector =
        NewItem(PopupMenuPlane, "MenuItemPlane_PointVector", "POPUPMENU_PLANE:POINT_VECTOR", "Normalenform",
                &T::MenuItemPlane_PointVectorClick);
    MenuItemPlane_Coordinates =
        NewItem(PopupMenuPlane, "MenuItemPlane_Coordinates", "POPUPMENU_PLANE:COORDINATES", "Koordinatenform",
                &T::MenuItemPlane_CoordinatesClick);
    PopupMenuPlane->addSeparator();
    MenuItemPlane_PlaneXY = NewItem(PopupMenuPlane, "MenuItemPlane_PlaneXY", "POPUPMENU_PLANE:XY_PLANE",
                                    "xy-Ebene", &T::MenuItemPlane_PlaneXYClick);
    MenuItemPlane_PlaneXZ = NewItem(PopupMenuPlane, "MenuItemPlane_PlaneXZ", "POPUPMENU_PLANE:XZ_PLANE",
                                    "xz-Ebene", &T::MenuItemPlane_PlaneXZClick);
    MenuItemPlane_PlaneYZ = NewItem(PopupMenuPlane, "MenuItemPlane_PlaneYZ", "POPUPMENU_PLANE:YZ_PLANE",
                                    "yz-Ebene", &T::MenuItemPlane_PlaneYZClick);

    PopupMenuTriangle = NewMenu("PopupMenuTriangle", MenuStyle);
    MenuItemTriangle_PointPointPoint =
        NewItem(PopupMenuTriangle, "MenuItemTriangle_PointPointPoint", "POPUPMENU_TRIANGLE:POINT_POINT_POINT",
                "Drei Punkte", &T::MenuItemTriangle_PointPointPointClick);
    MenuItemTriangle_PointVectorVector = NewItem(
        PopupMenuTriangle, "MenuItemTriangle_PointVectorVector", "POPUPMENU_TRIANGLE:POINT_VECTOR_VECTOR",
        "Punkt && zwei Richtungen", &T::MenuItemTriangle_PointVectorVectorClick);

    PopupMenuQuadrangle = NewMenu("PopupMenuQuadrangle", MenuStyle);
    // CreatePopupmenus looks captions up with these keys exactly as they are written here.
    MenuItemQuadrangle_PointPointPointPoint =
        NewItem(PopupMenuQuadrangle, "MenuItemQuadrangle_PointPointPointPoint",
                "POPUPMENU_QUANDRANGLE:POINT_POINT_POINT_POINT", "Vier Punkte",
                &T::MenuItemQuadrangle_PointPointPointPointClick);
    MenuItemQuadrangle_PointVectorVectorVector =
        NewItem(PopupMenuQuadrangle, "MenuItemQuadrangle_PointVectorVectorVector",
                "POPUPMENU_QUANDRANGLE:POINT_VECTOR_VECTOR_VECTOR", "Punkt && drei Richtungen",
                &T::MenuItemQuadrangle_PointVectorVectorVectorClick);

    PopupMenuSphere = NewMenu("PopupMenuSphere", MenuStyle);
    MenuItemSphere_PointRadius =
        NewItem(PopupMenuSphere, "MenuItemSphere_PointRadius", "POPUPMENU_SPHERE:POINT_RADIUS",
                "Punkt && Radius", &T::MenuItemSphere_PointRadiusClick);
    MenuItemSphere_PointVector =
        NewItem(PopupMenuSphere, "MenuItemSphere_PointVector", "POPUPMENU_SPHERE:POINT_VECTOR",
                "Punkt && Vektor", &T::MenuItemSphere_PointVectorClick);
    MenuItemSphere_PointPoint =
        NewItem(PopupMenuSphere, "MenuItemSphere_PointPoint", "POPUPMENU_SPHERE:POINT_POINT",
                "Punkt && Punkt", &T::MenuItemSphere_PointPointClick);
}

// The menu is parented to the dialog, so it is deleted with it. Without a style the platform's own
// menu metrics apply.
QMenu* TPopupDialogCreate::NewMenu(const char* Name, tMenuStyle* MenuStyle) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(Name));
    if (MenuStyle != nullptr) UseMenuStyle(*menu, *MenuStyle);
    return menu;
}

// Each item gets its caption, object name and caption key, and its trigger calls the given handler
// through the member pointer. The name the handler returns is dropped for menu clicks.
QAction* TPopupDialogCreate::NewItem(QMenu* Menu, const char* Name, const char* CaptionKey,
                                     const char* FormCaption, std::string (TPopupDialogCreate::*Handler)()) {
    QAction* item = Menu->addAction(QString::fromUtf8(FormCaption));
    item->setObjectName(QString::fromLatin1(Name));
    item->setProperty(kCaptionKeyProperty, QString::fromLatin1(CaptionKey));
    // Using the dialog as context removes the connection when the dialog is destroyed, so a late
    // trigger cannot call into a deleted object.
    connect(item, &QAction::triggered, this, [this, Handler] { (this->*Handler)(); });
    return item;
}

// Separators carry no property, so the invalid QVariant converts to an empty string.
QString TPopupDialogCreate::CaptionKey(const QAction* Item) {
    return Item->property(kCaptionKeyProperty).toString();
}

void TPopupDialogCreate::CreatePopupmenus() {
    for (QMenu* menu : {PopupMenuLine, PopupMenuSegment, PopupMenuPlane, PopupMenuTriangle,
                        PopupMenuQuadrangle, PopupMenuSphere}) {
        // The list of actions includes separators, hence the check below.
        for (QAction* item : menu->actions()) {
            // Separators are separators by kind here, not by a "-" caption.
            if (item->isSeparator()) continue;
            // The translated text replaces the whole caption, including any "&&" in the form
            // caption.
            item->setText(
                QString::fromStdString(Language.GetTranslationObjects(CaptionKey(item).toStdString())));
        }
    }
}

// The popup point is the sender's top-right corner in global coordinates. For a button 30 pixels
// wide whose top-left lies at global (100, 200), the menu opens at (130, 200), just right of the
// button. Variable, point, vector, circle, cylinder and cone are created at once without a menu.
// An unknown name or a null sender does nothing.
void TPopupDialogCreate::SpeedButtonCreateClick(QWidget* Sender) {
    if (Sender == nullptr) return;
    const QPoint position = Sender->mapToGlobal(QPoint(Sender->width(), 0));
    const QString name = Sender->objectName();
    if (name == QLatin1String("ButtonCreateVariable"))
        SpeedButtonCreateVariableClick();
    else if (name == QLatin1String("ButtonCreatePoint"))
        SpeedButtonCreatePointClick();
    else if (name == QLatin1String("ButtonCreateVector"))
        SpeedButtonCreateVectorClick();
    else if (name == QLatin1String("ButtonCreateLine"))
        PopupMenuLine->popup(position);
    else if (name == QLatin1String("ButtonCreateSegment"))
        PopupMenuSegment->popup(position);
    else if (name == QLatin1String("ButtonCreatePlane"))
        PopupMenuPlane->popup(position);
    else if (name == QLatin1String("ButtonCreateTriangle"))
        PopupMenuTriangle->popup(position);
    else if (name == QLatin1String("ButtonCreateQuadrangle"))
        PopupMenuQuadrangle->popup(position);
    else if (name == QLatin1String("ButtonCreateCircle"))
        SpeedButtonCreateCircleClick();
    else if (name == QLatin1String("ButtonCreateSphere"))
        PopupMenuSphere->popup(position);
    else if (name == QLatin1String("ButtonCreateCylinder"))
        SpeedButtonCreateCylinderClick();
    else if (name == QLatin1String("ButtonCreateCone"))
        MenuItemCone_PointVectorLengthRadiusRadiusClick();
}

// The object list is refreshed first, then the selection is cleared and the name toggled. On an
// empty selection the toggle selects the object, so it becomes the only selected one. The
// equation, buttons and properties then follow that selection. Unset callbacks are skipped.
void TPopupDialogCreate::SelectCurrentObject(const std::string& ObjectName) {
    CurrentObjectName = ObjectName;
    if (Callbacks.UpdateObjectList) Callbacks.UpdateObjectList();
    Selection.Clear();
    Selection.ToggleObjectNameSelected(ObjectName);
    if (Callbacks.PrintEquationInImage) Callbacks.PrintEquationInImage();
    if (Callbacks.UpdateObjectControlButtonsAndDialogs) Callbacks.UpdateObjectControlButtonsAndDialogs();
    if (Callbacks.UpdateProperties) Callbacks.UpdateProperties();
}
