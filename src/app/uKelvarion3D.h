// The main window: left tool panel with the construction and create buttons, the 3D view with its floating
// panels, the idle loop that animates, recomputes and draws, and the file, example, theme and program
// commands.
#pragma once

#include "TavikCanvasProcedures.h"
#include "TavikConstructionKinds.h"
#include "TavikFigureView.h"
#include "TavikIdleGates.h"
#include "TavikObliqueView.h"
#include "TavikRecentFiles.h"
#include "TavikSelectionPulse.h"
#include "TavikSelectionProcedures.h"
#include "TavikUndoHistory.h"
#include "TavikWheelSteps.h"
#include "uDialogFigureExport.h"

#include <QColor>
#include <QMainWindow>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QGestureEvent;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class TDialogBugReport;
class TEquationPanel;
class TPopupDialogBindings;
class TPopupDialogCreate;
class TPopupDialogEditFloat;
class TPopupDialogEditText;
class TPopupDialogObjectColor;
class TPopupDialogScene;
class TPopupDialogTutorial;
class TPopupDialogVirtualCOSY;
class TPopupDialogShowCalculation;
class TPopupDialogEQNConversion;
class tApplication;
class tMenuStyle;
class tPanelButton;
class tSpeedButton;

// The boxes and file dialogs the window opens; tests replace them. An empty file name means cancelled.
struct tMainWindowDialogs {
    std::function<void(const QString& Message)> ShowMessage;
    // A warning box with an OK button (refused input in the popups).
    std::function<void(const QString& Message)> ShowWarning;
    std::function<bool(const QString& Question)> AskYesNo;
    // Yes, No or Cancel as QMessageBox::StandardButton values.
    std::function<int(const QString& Question)> AskSaveChanges;
    std::function<QString()> GetOpenFileName;
    std::function<QString()> GetSaveFileName;
    std::function<QString()> GetScreenshotFileName;
    // The worksheet export's options and file; empty when cancelled.
    std::function<std::optional<tFigureExportChoice>()> GetFigureExport;
    // Runs the about box (modal).
    std::function<void()> ShowAboutBox;
    // The colour dialog for an exact colour; empty when cancelled.
    std::function<std::optional<QColor>(const QColor& Initial)> GetColor;
};

struct tMainWindowOptions {
    // The first command-line argument (a project file), empty when none was given.
    QString CommandLineFile;
    // The idle loop's millisecond clock; the steady clock when empty.
    tMillisecondClock Clock;
    // False: no timer drives the idle loop (tests call IdleTick themselves).
    bool RunIdleTimer = true;
    // Seed of the random generator; the clock when empty.
    std::optional<uint32_t> Seed;
    // Unset entries fall back to the platform's boxes and dialogs.
    tMainWindowDialogs Dialogs;
    // Ends the program after the window closed (default: quit the Qt event loop).
    std::function<void()> QuitApplication;
    // Creates the 3D device: 0 on success, otherwise 1, 2 or 3 with a reason (default: the display widget
    // creates its OpenGL device).
    std::function<int(std::string& Reason)> InitDirect3D;
};

// Windows and panels of other parts of the program that the main window calls; unset ones do nothing.
struct tMainWindowExtensions {
    // Right after the program-wide objects were created at start-up (the place to create windows that keep
    // references to them), and right before they are freed (the place to delete those windows).
    std::function<void()> ProgramObjectsCreated;
    std::function<void()> ProgramObjectsDestroying;
    std::function<void()> FillScenePanel;
    // The object appearance panel reloads the selected object.
    std::function<void()> UpdateProperties;
    std::function<void()> ShowConversionWindow;
    std::function<void(const std::string& ObjectName)> ShowCalculationWindow;
    std::function<void()> ToggleVirtualCosyDialog;
    // Shows the bindings dialog for the object, or closes it when it is visible. Anchor (screen coordinates)
    // is where the dialog's bottom-right corner goes: 6 pixels left of the button's right edge, 7 pixels
    // above its top edge.
    std::function<void(const std::string& ObjectName, QPoint Anchor)> ToggleBindingsDialog;
    // After every print of the equation panel (coordinate-system dialog, conversion panel).
    std::function<void()> AfterEquationPrint;
    // Right before a project file or an example replaces the objects, the scene and the camera view.
    std::function<void()> BeforeProjectLoad;
    std::function<void(bool AsFraction)> FractionDisplayChanged;
};

// One construction button: its group, bit and the type handed to CreateConstruction.
struct tConstructionButton {
    tPanelButton* Button = nullptr;
    tAvailableConstructionButtons Bit{};
    tConstructionType ConstructionType{};
    int Group = 0;
};

class TFormKelvarion3D : public QMainWindow {
    Q_OBJECT
  public:
    // The application object must outlive the window. Start-up runs when the window is first shown.
    explicit TFormKelvarion3D(tApplication& App, tMainWindowOptions Options = {}, QWidget* Parent = nullptr);
    ~TFormKelvarion3D() override;

    tMainWindowExtensions Extensions;

    // ---- Theme (read by the renderer, the canvases and the dialogs) ----
    bool isDarkMode = false;
    tCanvasColor colorNormalPanel = 0, colorPanelBorder = 0, colorPanelEquation = 0, colorNormalLabel = 0,
                 colorDeleteLabel = 0, colorChangeColor = 0, colorDisabledLabel = 0;

    // ---- Start-up, idle loop and end ----
    void StartUp();
    bool IsCreated() const { return Created; }
    // The 3D view could not be initialised: the messages were shown and the program ends.
    bool HasFatalError() const { return FatalError; }
    void IdleTick();
    // Asks for a few frames (something changed); restarts the idle timer when it had stopped.
    void Wake();
    bool IsIdleTimerActive() const;
    // Milliseconds between the idle timer's ticks (0 while it is stopped).
    int IdleTimerInterval() const;
    // Number of frames the frame gate has drawn so far.
    int FrameCount() const { return Frames; }
    // The selection pulse's level of the last frame (what the view shows, also in repaints).
    Single HighlightLevelOfLastFrame() const { return FrameHighlightLevel; }
    void CloseKelvarion3D();

    // ---- Operations other parts call ----
    void UpdateObjectControlButtonsAndDialogs();
    void UpdateConstructionButtons();
    void UpdateObjectList();
    void PrintEquationInImage();
    void ClosePopupDialogEditFloat();
    void SetTheme(bool darkModeEnabled);
    // Gives one control its theme colours by its kind and name.
    void SetComponentColor(QWidget* Component);
    // SetComponentColor for the widget and everything inside it.
    void ApplyThemeColors(QWidget* Root);
    void TranslateApplication();

    // ---- Commands ----
    void NewProject();
    void OpenProject();
    void LoadExample(const std::string& ResourceName);
    // True when the project was written.
    bool SaveProject();
    bool SaveAsProject();
    void SaveScreenshot();
    // The current view (textbook or perspective) as a worksheet figure, SVG or PDF.
    void ExportFigure();
    // The textbook view (uKelvarion3DSchraegbild.cpp): on and off, and its zoom (in steps of 25 %).
    void SetSchraegbild(bool On);
    bool IsSchraegbild() const;
    void ZoomSchraegbild(int Steps);
    // Moves the textbook view so that the selected objects' centres are in the middle.
    void FocusSchraegbild();
    void DeleteObject();
    void ShowAboutBox();
    void SpeedButtonBugReportClick();
    void SpeedButtonCreateObjectClick(QWidget* Sender);
    void ConstructionButtonClick(tConstructionType ConstructionType);
    // True when the project has no unsaved changes or the user chose to save them (and they were saved) or
    // to drop them; false when the user cancelled.
    bool ConfirmDiscardChanges();

    // ---- The project file (uKelvarion3DDocument.cpp) ----
    // Opens a project file after the question about unsaved changes; false when cancelled or failed (the
    // message was shown). Used for the command line, dropped files and the recently used files.
    bool OpenProjectFile(const QString& FileName);
    // "Kelvarion3D - [file]", followed by kChangedMarker while the project has unsaved changes.
    void UpdateCaption();
    static constexpr char kChangedMarker[] = " *";
    // Rebuilds the "Zuletzt geöffnet" menu from the list (done whenever the menu opens).
    void UpdateRecentFilesMenu();
    const tRecentFiles& RecentFiles() const { return RecentFileList; }
    // Opens an entry of the list; a file that is gone is taken off the list with a message.
    void OpenRecentFile(const QString& FileName);

    // ---- Undo and redo (uKelvarion3DUndo.cpp) ----
    // Both first commit an open number popup (or cancel it when it refuses its text), then end any glide.
    void Undo();
    void Redo();
    // Records what changed since the last step as one step (after a command).
    void CloseUndoStep();
    // The same from the idle loop, unless the user is in the middle of something (a mouse button held, a
    // touch, the number popup open), so that a whole drag becomes one step.
    void CloseUndoStepWhenIdle();
    // New, Open and the examples start a fresh history.
    void ResetUndoHistory();
    tUndoHistory* UndoHistory() { return History.get(); }
    // Ends every glide at once and brings the constructions along, so that what is saved or taken as the
    // unchanged state is where the objects are going.
    void SettleGlides();
    // Commits an open number popup and cancels it when it refuses its text, so that it never stays bound to
    // objects that a command replaces or deletes.
    void ReleasePopupDialogEditFloat();

    // ---- Picking in the 3D view ----
    // The names of every object hit at a pixel of the view (device pixels), one entry per hit, in the order
    // of the hits. Tests may replace it; when unset, PickObjectsWithDisplay answers.
    std::function<std::vector<std::string>(QPoint DevicePixel)> PickObjectsAt;
    // Asks the 3D display for its hits at the pixel (the display's picking frame).
    std::vector<std::string> PickObjectsWithDisplay(QPoint DevicePixel);
    // Turns the hits at a view position (logical pixels) into a selection change or the name menu.
    void PerformPicking(QPoint ViewPosition, bool RightButton);
    // A choice from the name menu.
    void PickedItemClick(QAction* Item);

    // ---- Controls ----
    QFrame* PanelLeft = nullptr;
    QFrame* PanelMenu = nullptr;
    tSpeedButton* SpeedButtonMainMenu = nullptr;
    tSpeedButton* SpeedButtonSettings = nullptr;
    QScrollArea* ScrollBoxConstruct = nullptr;
    QFrame* PanelConstructContainer = nullptr;
    QFrame* PanelConstructionGroup[4] = {};
    QLabel* LabelConstructionGroup[4] = {};
    std::vector<tConstructionButton> ConstructionButtons;
    QFrame* PanelCreate = nullptr;
    QLabel* LabelCreate = nullptr;
    std::vector<tPanelButton*> CreateButtons; // in panel order
    QPushButton* ButtonDummy = nullptr;

    QFrame* PanelDirect3D = nullptr;
    QFrame* PanelZoomControls = nullptr;
    tSpeedButton* SpeedButtonZoomOut = nullptr;
    tSpeedButton* SpeedButtonZoomIn = nullptr;
    tSpeedButton* SpeedButtonFocus = nullptr;
    tSpeedButton* SpeedButton3D = nullptr;
    tSpeedButton* SpeedButtonSchraegbild = nullptr;
    // Zoom and pan of the textbook view, kept while it is off.
    tObliqueCamera SchraegbildCamera;
    QFrame* PanelEquation = nullptr;
    QFrame* PanelImageEquation = nullptr;
    QFrame* PanelEquationProperties = nullptr;
    tSpeedButton* SpeedButtonChangeColor = nullptr;
    tSpeedButton* SpeedButtonConvertEquation = nullptr;
    tSpeedButton* SpeedButtonShowCalculation = nullptr;
    tSpeedButton* SpeedButtonDeleteObject = nullptr;
    tSpeedButton* SpeedButtonFraction = nullptr;
    tSpeedButton* SpeedButtonVirtualCOSY = nullptr;
    tSpeedButton* SpeedButtonBindings = nullptr;
    QFrame* PanelSceneProperties = nullptr;
    tSpeedButton* SpeedButtonCloseSceneProperties = nullptr;
    QCheckBox* ToggleSwitchDarkMode = nullptr;
    QFrame* PanelObjectProperties = nullptr;
    tSpeedButton* SpeedButtonCloseObjectProperties = nullptr;
    QListWidget* ListBoxObjectList = nullptr;

    QMenu* PopupMenuMain = nullptr;
    QAction* MenuItemUndo = nullptr;
    QAction* MenuItemRedo = nullptr;
    QAction* MenuItemNew = nullptr;
    QAction* MenuItemOpen = nullptr;
    QMenu* MenuItemRecent = nullptr;
    QAction* MenuItemClearRecent = nullptr;
    QMenu* MenuItemExamples = nullptr;
    QAction* MenuItemSave = nullptr;
    QAction* MenuItemSaveAs = nullptr;
    QAction* MenuItemSaveScreenshot = nullptr;
    QAction* MenuItemExportFigure = nullptr;
    QAction* MenuItemAbout = nullptr;
    QAction* MenuItemClose = nullptr;
    QMenu* PopupMenuPickedItems = nullptr;
    // The invisible menu bar's commands (window-wide shortcuts).
    QAction* ShortcutNew = nullptr;
    QAction* ShortcutOpen = nullptr;
    QAction* ShortcutSave = nullptr;
    QAction* ShortcutDelete = nullptr;

    // ---- Windows that live while the program-wide objects exist ----
    TEquationPanel* ImageEquation = nullptr;
    TPopupDialogCreate* PopupDialogCreate = nullptr;
    TPopupDialogEditFloat* PopupDialogEditFloat = nullptr;
    TPopupDialogEditText* PopupDialogEditText = nullptr;
    TDialogBugReport* DialogBugReport = nullptr;
    TPopupDialogTutorial* PopupDialogTutorial = nullptr;
    // The preview and bindings dialogs (uKelvarion3DEditingDialogs.cpp).
    TPopupDialogVirtualCOSY* PopupDialogVirtualCOSY = nullptr;
    TPopupDialogShowCalculation* PopupDialogShowCalculation = nullptr;
    TPopupDialogEQNConversion* PopupDialogEQNConversion = nullptr;
    TPopupDialogBindings* PopupDialogBindings = nullptr;
    // The contents of PanelSceneProperties and PanelObjectProperties.
    TPopupDialogScene* PopupDialogScene = nullptr;
    TPopupDialogObjectColor* PopupDialogObjectColor = nullptr;

  protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    friend class tModalScope;

    // Layout (uKelvarion3DLayout.cpp, uKelvarion3DConstructionButtons.cpp).
    void BuildLayout();
    void BuildLeftPanel();
    void BuildConstructionPanel(QWidget* Parent);
    void BuildCreatePanel(QWidget* Parent);
    void BuildViewPanel();
    void BuildEquationPanel();
    void BuildSidePanels();
    void BuildMenus();
    void ConnectControls();
    void PlaceViewOverlays();

    // Start-up and end (uKelvarion3D.cpp).
    void CreateSessionWindows();
    void DestroySessionWindows();
    void WireProgramObjects();
    bool InitDirect3D();
    void ShowFatalInitMessages(int Code, const std::string& Reason);
    void ReadSettings(bool& ShowTutorial);

    // The scene and appearance panels (uKelvarion3DPanels.cpp).
    void CreateSettingsPanels();
    void DestroySettingsPanels();

    // Commands (uKelvarion3DCommands.cpp).
    void RegenerateGridTextures();
    void AfterSelectionChange(bool RefreshProperties);
    void SyncSceneButtons();
    void AfterProjectReplaced();
    void RefreshAfterOpen();

    // The project file (uKelvarion3DDocument.cpp).
    void WireDocument();
    void BuildRecentFilesMenu();
    void RememberFile(const QString& FileName);
    void StoreRecentFiles();
    static std::string EncodeFileName(const QString& FileName);
    static QString DecodeFileName(const std::string& FileName);

    // Boxes (uKelvarion3DDialogs.cpp).
    void InstallDefaultDialogs();
    void ShowMessage(const QString& Message);

    // View input (uKelvarion3DView.cpp).
    bool HandleViewEvent(QEvent* Event);
    bool HandleViewGesture(QGestureEvent* Event);

    // Idle loop (uKelvarion3DIdle.cpp).
    // Something besides the selection pulse needs frames at the full rate.
    bool FullRateFramesNeeded() const;
    // Some object shows the pulsing selection look.
    bool SelectionLookShown() const;
    void RunFrame(uint32_t Now);
    void ScheduleIdleTimer(uint32_t Now);

    // Theme (uKelvarion3DTheme.cpp).
    void SetThemeColorFields();

    // Undo and the commits of a pending number edit (uKelvarion3DUndo.cpp).
    void BuildUndoMenuItems();
    void WireUndoAndPopupCommits();
    void UpdateUndoMenuItems();
    bool InteractionInProgress() const;
    void RunHistoryCommand(bool Forward);

    // The preview and bindings dialogs (uKelvarion3DEditingDialogs.cpp): hooked into the extensions at
    // construction, created with the program-wide objects.
    void InstallEditingDialogs();
    void TranslateEditingDialogs();
    void InstallReportWindows();

    tApplication& App;
    tMainWindowOptions Options;
    std::unique_ptr<tUndoHistory> History;
    std::unique_ptr<tMenuStyle> MenuStyle;

    bool StartUpDone = false;
    bool Created = false;
    bool FatalError = false;
    bool Closing = false;
    std::optional<int> InitResult;
    std::string InitFailureReason;

    // Idle loop.
    QTimer* IdleTimer = nullptr;
    tIdleGate InterfaceGate, FrameGate;
    bool InIdleTick = false;
    int ModalDepth = 0;
    int WakeFrames = 0;
    int Frames = 0;
    tSelectionPulse Pulse;
    Single FrameHighlightLevel = tSelectionPulse::kRestLevel;
    // When the caption's changed marker was last brought up to date, and whether frames changed the project since.
    uint32_t CaptionCheckedAt = 0;
    bool CaptionStale = false;

    tRecentFiles RecentFileList;

    // Picking.
    bool PickSingleSelection = true;
    bool TouchInProgress = false;
    tWheelSteps WheelZoom; // the wheel zooms by its angle
    // A left press in the textbook view: where it started and where the last move was.
    bool SchraegbildPressed = false;
    QPoint SchraegbildPressAt, SchraegbildLastAt;
    bool HandleSchraegbildEvent(QEvent* Event);
    void ChangeSchraegbild(const std::function<void(tObliqueCamera&)>& Change);
    tFigureView CurrentFigureView();
};
