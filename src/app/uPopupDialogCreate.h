// The create-object dialog: the menus of the "Erstellen" buttons and the handlers that create free objects
// with random whole-number starting values (rising from the ground plane), bounds, textures and materials,
// and make the new object the only selected one. Its own window is never shown.
#pragma once

#include "TavikData.h"

#include <QWidget>

#include <functional>
#include <string>

class QAction;
class QMenu;
class tLanguage;
class tMenuStyle;
class tObjectControls;
class tRandomGenerator;
class tSelection;

// What the dialog asks of the main window.
struct tCreateDialogCallbacks {
    std::function<void()> UpdateObjectList;
    std::function<void()> PrintEquationInImage;
    std::function<void()> UpdateObjectControlButtonsAndDialogs;
    // The object appearance panel reloads the selected object's values.
    std::function<void()> UpdateProperties;
};

class TPopupDialogCreate : public QWidget {
    Q_OBJECT
  public:
    // Everything referenced must outlive the dialog; MenuStyle may be null (platform menu heights).
    TPopupDialogCreate(tObjectControls& Objects, tSelection& Selection, const tLanguage& Language,
                       tRandomGenerator& Rng, tMenuStyle* MenuStyle, QWidget* Parent = nullptr);

    tCreateDialogCallbacks Callbacks;
    // The object most recently created and selected.
    std::string CurrentObjectName;

    // Sets every menu caption from the translation tables; called before each click.
    void CreatePopupmenus();
    // Routes a click of one of the twelve panel buttons by the button's object name: creates at once or
    // pops up the button's menu at the button's top-right corner.
    void SpeedButtonCreateClick(QWidget* Sender);
    // Makes ObjectName the current and only selected object and refreshes the main window.
    void SelectCurrentObject(const std::string& ObjectName);

    // ---- Creation handlers; each returns the name of the new object ----
    std::string SpeedButtonCreateVariableClick();
    std::string SpeedButtonCreatePointClick();
    std::string SpeedButtonCreateVectorClick();
    std::string MenuItemLine_PointVectorClick();
    std::string MenuItemLine_PointPointClick();
    std::string MenuItemLine_xAxisClick();
    std::string MenuItemLine_yAxisClick();
    std::string MenuItemLine_zAxisClick();
    std::string MenuItemSegment_PointVectorClick();
    std::string MenuItemSegment_PointPointClick();
    std::string MenuItemPlane_PointVectorVectorClick();
    std::string MenuItemPlane_PointPointPointClick();
    std::string MenuItemPlane_PointVectorClick();
    std::string MenuItemPlane_CoordinatesClick();
    std::string MenuItemPlane_PlaneXYClick();
    std::string MenuItemPlane_PlaneXZClick();
    std::string MenuItemPlane_PlaneYZClick();
    std::string MenuItemTriangle_PointPointPointClick();
    std::string MenuItemTriangle_PointVectorVectorClick();
    std::string MenuItemQuadrangle_PointPointPointPointClick();
    std::string MenuItemQuadrangle_PointVectorVectorVectorClick();
    std::string SpeedButtonCreateCircleClick();
    std::string MenuItemSphere_PointRadiusClick();
    std::string MenuItemSphere_PointVectorClick();
    std::string MenuItemSphere_PointPointClick();
    std::string SpeedButtonCreateCylinderClick();
    std::string MenuItemCone_PointVectorLengthRadiusRadiusClick();

    // ---- Menus ----
    QMenu* PopupMenuLine = nullptr;
    QMenu* PopupMenuSegment = nullptr;
    QMenu* PopupMenuPlane = nullptr;
    QMenu* PopupMenuTriangle = nullptr;
    QMenu* PopupMenuQuadrangle = nullptr;
    QMenu* PopupMenuSphere = nullptr;

    QAction* MenuItemLine_PointVector = nullptr;
    QAction* MenuItemLine_PointPoint = nullptr;
    QAction* MenuItemLine_xAxis = nullptr;
    QAction* MenuItemLine_yAxis = nullptr;
    QAction* MenuItemLine_zAxis = nullptr;
    QAction* MenuItemSegment_PointVector = nullptr;
    QAction* MenuItemSegment_PointPoint = nullptr;
    QAction* MenuItemPlane_PointVectorVector = nullptr;
    QAction* MenuItemPlane_PointPointPoint = nullptr;
    QAction* MenuItemPlane_PointVector = nullptr;
    QAction* MenuItemPlane_Coordinates = nullptr;
    QAction* MenuItemPlane_PlaneXY = nullptr;
    QAction* MenuItemPlane_PlaneXZ = nullptr;
    QAction* MenuItemPlane_PlaneYZ = nullptr;
    QAction* MenuItemTriangle_PointPointPoint = nullptr;
    QAction* MenuItemTriangle_PointVectorVector = nullptr;
    QAction* MenuItemQuadrangle_PointPointPointPoint = nullptr;
    QAction* MenuItemQuadrangle_PointVectorVectorVector = nullptr;
    QAction* MenuItemSphere_PointRadius = nullptr;
    QAction* MenuItemSphere_PointVector = nullptr;
    QAction* MenuItemSphere_PointPoint = nullptr;

    // The translation key of a menu item's caption (its property "captionKey"); empty for separators.
    static QString CaptionKey(const QAction* Item);

  private:
    QMenu* NewMenu(const char* Name, tMenuStyle* MenuStyle);
    QAction* NewItem(QMenu* Menu, const char* Name, const char* CaptionKey, const char* FormCaption,
                     std::string (TPopupDialogCreate::*Handler)());

    // Slot writers: rises = set to (x, y, 0) at once, then glide to the value; grows = glide from the
    // initial (0, 0, 0); direct = set at once.
    void Rises(const std::string& Name, int Slot, const tVector3f& Value);
    void Grows(const std::string& Name, int Slot, const tVector3f& Value);
    void Direct(const std::string& Name, int Slot, const tVector3f& Value);
    tVector3f RV(int n);
    int R(int n);
    std::string NewObject(const char* NameKey, const char* Category);
    void AllowTextures(const std::string& Name, const char* Texture = nullptr);
    std::string Finish(const std::string& Name);

    tObjectControls& Objects;
    tSelection& Selection;
    const tLanguage& Language;
    tRandomGenerator& Rng;
};

// The materials of the ready-made axes ("grey") and coordinate planes ("white").
tMaterial GreyAxisMaterial();
tMaterial WhitePlaneMaterial();
