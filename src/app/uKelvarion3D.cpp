// The main window's life: construction, start-up in its fixed order, the windows that live with the
// program-wide objects, and the end of the program.
#include "uKelvarion3D.h"

#include "TEquationPanel.h"
#include "TavikApplication.h"
#include "TavikDisplayWidget.h"
#include "TavikMenuStyle.h"
#include "TavikPanelButtons.h"
#include "TavikSettings.h"
#include "uPopupDialogBugReport.h"
#include "uPopupDialogCreate.h"
#include "uPopupDialogEditFloat.h"
#include "uPopupDialogEditText.h"
#include "uPopupDialogTutorial.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

// Only widgets are built here. The program-wide objects are created in `StartUp` on the first
// show. Missing options are filled in: a steady clock, and a quit hook that posts `quit` with a
// zero timer so it runs after the current event has been handled.
TFormKelvarion3D::TFormKelvarion3D(tApplication& App, tMainWindowOptions Options, QWidget* Parent)
    : QMainWindow(Parent), App(App), Options(std::move(Options)), MenuStyle(std::make_unique<tMenuStyle>()) {
    setObjectName(QStringLiteral("FormKelvarion3D"));
    setWindowTitle(QStringLiteral("Kelvarion3D"));
    resize(1284, 729);
    if (!this->Options.Clock) this->Options.Clock = SteadyMillisecondClock();
    if (!this->Options.QuitApplication)
        this->Options.QuitApplication = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    InstallDefaultDialogs();
    BuildLayout();
    InstallEditingDialogs();
    InstallReportWindows();
    // Project files dropped on the window are opened.
    setAcceptDrops(true);
    // The timer is only created and connected here; nothing in the constructor starts it. Without
    // `RunIdleTimer` there is no timer at all, and every later use checks for null.
    if (this->Options.RunIdleTimer) {
        IdleTimer = new QTimer(this);
        IdleTimer->setTimerType(Qt::PreciseTimer);
        // Three ticks make 21 ms, so a frame comes as soon as its gate may open.
        IdleTimer->setInterval(7);
        connect(IdleTimer, &QTimer::timeout, this, &TFormKelvarion3D::IdleTick);
    }
    // Any input anywhere in the program may change what the view shows: it wakes the idle loop.
    qApp->installEventFilter(this);
}

TFormKelvarion3D::~TFormKelvarion3D() {
    // The event filter goes first so no further input reaches a window that is being torn down.
    // Session windows go before `App.Destroy`. When `CloseKelvarion3D` has already run, `App` is
    // no longer created, and only the session window cleanup, with pointers already null, remains.
    qApp->removeEventFilter(this);
    if (IdleTimer != nullptr) IdleTimer->stop();
    DestroySessionWindows();
    if (App.IsCreated()) App.Destroy();
}

void TFormKelvarion3D::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    // Start-up runs on the first show only; later shows, such as restoring from minimised, do
    // nothing.
    if (!StartUpDone) StartUp();
}

// A missing dark-mode setting is written as false. A missing tutorial setting is also written as
// false, yet the tutorial is shown this once, so it appears on the first run only.
void TFormKelvarion3D::ReadSettings(bool& ShowTutorial) {
    bool dark = false;
    if (!ReadBooleanSetting(QString::fromLatin1(kSettingDarkMode), dark)) {
        WriteBooleanSetting(QString::fromLatin1(kSettingDarkMode), false);
        dark = false;
    }
    isDarkMode = dark;
    bool tutorial = false;
    if (ReadBooleanSetting(QString::fromLatin1(kSettingShowTutorial), tutorial)) {
        ShowTutorial = tutorial;
    } else {
        WriteBooleanSetting(QString::fromLatin1(kSettingShowTutorial), false);
        ShowTutorial = true;
    }
}

void TFormKelvarion3D::StartUp() {
    if (StartUpDone) return;
    // The flag is set before any work, so a show event arriving during start-up cannot begin it a
    // second time.
    StartUpDone = true;
    bool showTutorial = false;
    ReadSettings(showTutorial);

    // `Created` stays false while the program objects are built and wired, so a close request in
    // that window skips the discard question. It becomes true before the view is tested, so a
    // failed view still leads to `App.Destroy` on close.
    Created = false;
    App.Create(Options.Seed);
    CreateSessionWindows();
    WireProgramObjects();
    Created = true;
    if (Extensions.ProgramObjectsCreated) Extensions.ProgramObjectsCreated();

    if (Extensions.FillScenePanel) Extensions.FillScenePanel();
    if (!InitDirect3D()) {
        // Nothing else may start: no project, no frames.
        FatalError = true;
        // When the display reported no code, failure code 3 is assumed.
        ShowFatalInitMessages(InitResult.value_or(3), InitFailureReason);
        if (IdleTimer != nullptr) IdleTimer->stop();
        Options.QuitApplication();
        return;
    }
    // The command-line project is opened only once the view works. Translation, controls, list and
    // theme follow, so they reflect the loaded project.
    if (!Options.CommandLineFile.isEmpty()) OpenProjectFile(Options.CommandLineFile);
    TranslateApplication();
    UpdateObjectControlButtonsAndDialogs();
    UpdateObjectList();
    SetTheme(isDarkMode);
    if (showTutorial) {
        ApplyThemeColors(PopupDialogTutorial);
        PopupDialogTutorial->show();
    }
    // Start-up (the theme included) is no change the user could take back.
    ResetUndoHistory();
    Wake();
}

// Creates the windows that hold references to the program-wide objects, so it must run after
// `App.Create`.
void TFormKelvarion3D::CreateSessionWindows() {
    tDisplayWidget& display = App.DisplayWidget();
    display.setObjectName(QStringLiteral("Direct3DView"));
    display.setParent(PanelDirect3D);
    // The display is placed below its siblings so the overlays that `PlaceViewOverlays` positions
    // stay on top of it.
    display.lower();
    display.setMouseTracking(true);
    display.setAttribute(Qt::WA_AcceptTouchEvents);
    display.grabGesture(Qt::PinchGesture);
    display.grabGesture(Qt::TapAndHoldGesture);
    // These two callbacks record the outcome of the device set-up in `InitResult`, which
    // `InitDirect3D` then reads.
    display.OnInitFailed = [this](int Code, const std::string& Reason) {
        InitResult = Code;
        InitFailureReason = Reason;
    };
    display.OnInitialized = [this] { InitResult = 0; };
    // Every paint shows the pulse level of the last frame: repaints the window system asks for between
    // frames must not move the pulse on (a resting highlight would fade with every repaint).
    display.BeforeFrame = [this](tDirect3DDisplay& d) { d.HighlightLevel = FrameHighlightLevel; };
    display.show();

    ImageEquation = new TEquationPanel(App.Canvas(), App.Objects(), PanelImageEquation);
    ImageEquation->setObjectName(QStringLiteral("ImageEquation"));
    PanelImageEquation->layout()->addWidget(ImageEquation);

    PopupDialogEditFloat = new TPopupDialogEditFloat(App.Objects(), this);
    PopupDialogEditText = new TPopupDialogEditText(this);
    PopupDialogCreate = new TPopupDialogCreate(App.Objects(), App.Selection(), App.Language(), App.Rng(),
                                               MenuStyle.get(), this);
    DialogBugReport = new TDialogBugReport(App.BugReport(), this);
    PopupDialogTutorial = new TPopupDialogTutorial(this);
    CreateSettingsPanels();
    PlaceViewOverlays();
}

void TFormKelvarion3D::DestroySessionWindows() {
    // The extension hook is called only while `App` exists, so extensions can still reach the
    // objects it owns.
    if (App.IsCreated() && Extensions.ProgramObjectsDestroying) Extensions.ProgramObjectsDestroying();
    History.reset();
    DestroySettingsPanels();
    // These keep references to the program-wide objects and go before them.
    delete PopupDialogTutorial;
    delete DialogBugReport;
    delete PopupDialogCreate;
    delete PopupDialogEditText;
    delete PopupDialogEditFloat;
    delete ImageEquation;
    // Pointers are nulled after deletion, so a second call, as from the destructor after
    // `CloseKelvarion3D`, deletes nothing twice. The lambdas that check these pointers also see
    // null.
    PopupDialogTutorial = nullptr;
    DialogBugReport = nullptr;
    PopupDialogCreate = nullptr;
    PopupDialogEditText = nullptr;
    PopupDialogEditFloat = nullptr;
    ImageEquation = nullptr;
    if (App.IsCreated()) {
        tDisplayWidget& display = App.DisplayWidget();
        // The display callbacks capture `this`; clearing them keeps the display from calling into
        // a window that is going away.
        display.OnInitFailed = nullptr;
        display.OnInitialized = nullptr;
        display.BeforeFrame = nullptr;
    }
}

void TFormKelvarion3D::WireProgramObjects() {
    tObjectControls& objects = App.Objects();
    tSelection& selection = App.Selection();
    const tLanguage& language = App.Language();

    tObjectControlsCallbacks storeCallbacks;
    // The translated question has "%s" replaced by the object's name and carriage returns turned
    // into line feeds. For example, "Delete %s?" with "E1" becomes "Delete E1?". The answer
    // decides whether the delete goes ahead.
    storeCallbacks.ConfirmDelete = [this, &language](const std::string& key, const std::string& name) {
        QString question = QString::fromStdString(language.GetTranslationMessageDlgs(key));
        question.replace(QStringLiteral("%s"), QString::fromStdString(name));
        question.replace(QChar('\r'), QChar('\n'));
        return Options.Dialogs.AskYesNo(question);
    };
    storeCallbacks.ClearSelection = [&selection] { selection.Clear(); };
    storeCallbacks.RequestEquationRedraw = [this] {
        if (ImageEquation != nullptr) ImageEquation->ReleaseLockAndRequestReprint();
    };
    objects.SetCallbacks(std::move(storeCallbacks));

    tConstructionProceduresCallbacks engineCallbacks;
    engineCallbacks.SelectCurrentObject = [this](const std::string& name) {
        if (PopupDialogCreate != nullptr) PopupDialogCreate->SelectCurrentObject(name);
    };
    engineCallbacks.ShowErrorMessage = [this](const std::string& message) {
        ShowMessage(QString::fromStdString(message));
    };
    App.Constructions().SetCallbacks(std::move(engineCallbacks));

    // Canvas and number popup take the system locale, so numbers are formatted and read with the
    // user's decimal separator.
    App.Canvas().SetLocale(QLocale());

    PopupDialogCreate->Callbacks.UpdateObjectList = [this] { UpdateObjectList(); };
    PopupDialogCreate->Callbacks.PrintEquationInImage = [this] { PrintEquationInImage(); };
    PopupDialogCreate->Callbacks.UpdateObjectControlButtonsAndDialogs = [this] {
        UpdateObjectControlButtonsAndDialogs();
    };
    // Property changes from the create popup wake the idle loop so the view redraws.
    PopupDialogCreate->Callbacks.UpdateProperties = [this] {
        if (Extensions.UpdateProperties) Extensions.UpdateProperties();
        Wake();
    };

    ImageEquation->SelectedObjectNames = [&selection] { return selection.GetSelectedObjectNames(); };
    ImageEquation->AfterPrint = [this] {
        if (Extensions.AfterEquationPrint) Extensions.AfterEquationPrint();
    };
    ImageEquation->FractionDisplayChanged = [this](bool asFraction) {
        SpeedButtonFraction->setChecked(asFraction);
        if (Extensions.FractionDisplayChanged) Extensions.FractionDisplayChanged(asFraction);
    };
    // An empty new name means nothing was renamed and the selection is left alone. The undo step
    // is closed and the loop woken in either case.
    ImageEquation->RenameRequested = [this](const std::string& oldName) {
        tRenameDialogs dialogs;
        dialogs.AskYesNo = Options.Dialogs.AskYesNo;
        dialogs.ShowError = Options.Dialogs.ShowWarning;
        const std::string newName =
            RenameObject(App.Objects(), App.Language(), *PopupDialogEditText, oldName, dialogs);
        if (!newName.empty()) PopupDialogCreate->SelectCurrentObject(newName);
        CloseUndoStep();
        Wake();
    };

    PopupDialogEditFloat->SetLanguage(&App.Language());
    PopupDialogEditFloat->SetLocale(QLocale());
    // The scene's plane width is truncated to an int for the popup.
    PopupDialogEditFloat->PlaneWidth = [this] { return static_cast<int>(App.Scene().PlaneWidth); };
    PopupDialogEditFloat->ShowErrorMessage = [this](const QString& message) {
        QString text = message;
        text.replace(QChar('\r'), QChar('\n'));
        Options.Dialogs.ShowWarning(text);
    };
    PopupDialogEditFloat->ApplyThemeColors = [this](QWidget* root) { ApplyThemeColors(root); };
    PopupDialogEditText->SetLanguage(&App.Language());
    ConnectNumberPopupToEquationPanel(*PopupDialogEditFloat, *ImageEquation);
    WireDocument();
    WireUndoAndPopupCommits();
}

// An injected initialiser replaces the real device test entirely; its return code alone decides
// the result.
bool TFormKelvarion3D::InitDirect3D() {
    if (Options.InitDirect3D) {
        InitResult = Options.InitDirect3D(InitFailureReason);
        return *InitResult == 0;
    }
    tDisplayWidget& display = App.DisplayWidget();
    PlaceViewOverlays();
    // The widget creates its device with its first frame; ask for that frame now so that start-up knows
    // whether the view works before it goes on.
    if (!InitResult) display.grabFramebuffer();
    if (!InitResult) {
        // If the first frame fired neither callback, this is treated as failure code 3.
        InitResult = 3;
        InitFailureReason = "the OpenGL context could not be created";
    }
    return *InitResult == 0;
}

// Codes 1 to 3 add a specific message before the general one; any other code shows only the
// general one. The reason goes to the log only.
void TFormKelvarion3D::ShowFatalInitMessages(int Code, const std::string& Reason) {
    if (!Reason.empty()) qWarning("Kelvarion3D: 3D view: %s", Reason.c_str());
    switch (Code) {
    case 1:
        ShowMessage(QStringLiteral("Could not create Direct3D9-Interface"));
        break;
    case 2:
        ShowMessage(QStringLiteral("Could not read display-properties"));
        break;
    case 3:
        ShowMessage(QStringLiteral("Could not init IDirect3DDevice9-Interface"));
        break;
    default:
        break;
    }
    ShowMessage(QStringLiteral("Could not create Direct3DDisplay (.InitDirect3D). Please reinstall DirectX. "
                               "Kelvarion3D will be closed now... sorry!"));
}

void TFormKelvarion3D::closeEvent(QCloseEvent* Event) {
    // The discard question is asked only for a fully created window without a fatal error and only
    // once. `Closing` lets any later close event through without asking again.
    if (Created && !FatalError && !Closing && !ConfirmDiscardChanges()) {
        Event->ignore();
        return;
    }
    Closing = true;
    CloseKelvarion3D();
    Event->accept();
}

void TFormKelvarion3D::CloseKelvarion3D() {
    // `Created` is cleared before teardown. The display's device is closed inside the widget's
    // context, then the session windows go, then the program-wide objects. Quitting is requested
    // only when something was created or after a fatal start-up.
    if (IdleTimer != nullptr) IdleTimer->stop();
    const bool wasCreated = App.IsCreated();
    Created = false;
    if (wasCreated) {
        App.DisplayWidget().WithContext([](tDirect3DDisplay& display) { display.CloseDirect3D(); });
        DestroySessionWindows();
        App.Destroy();
    }
    if (wasCreated || FatalError) Options.QuitApplication();
}
