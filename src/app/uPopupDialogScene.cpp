// Building the scene settings panel's controls and carrying out what each of them changes.
#include "uPopupDialogScene.h"

#include "TavikLanguages.h"
#include "TavikSpectrumImage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds the scene panel: a background colour spectrum with a colour-dialog button, then a grid of
// sliders and combo boxes, each tied to one tSceneControl. Ranges, stored positions and effects
// come from SceneControlRange, SceneControlPosition and ApplySceneControl. FillScenePanel shows
// every listed value with signals blocked and regenerates both textures once; each later change
// applies its value and marks which textures it made stale. While a slider is dragged,
// regeneration waits on a single-shot timer until the drag rests or ends; otherwise it runs at
// once. Each change is reported through Callbacks.SceneChanged.
constexpr tSceneControl kAllControls[] = {tSceneControl::PointWidth,    tSceneControl::LineLength,
                                          tSceneControl::PlaneWidth,    tSceneControl::AxesDescription,
                                          tSceneControl::ViewAngle,     tSceneControl::Glasses,
                                          tSceneControl::EffectStrength};

// Rows of the axes box's list are tall enough for a finger.
constexpr int kAxesListRowHeight = 50;
// A drag that rests this long gets its textures repainted.
constexpr int kDragRestMilliseconds = 150;

// A bold caption that heads a group of rows.
QLabel* GroupLabel(const QString& Name, const QString& Text, QWidget* Parent) {
    auto* label = new QLabel(Text, Parent);
    label->setObjectName(Name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The caption without its colon names the control for screen readers and GUI tests.
QString AccessibleCaption(const QString& Caption) {
    QString text = Caption.trimmed();
    if (text.endsWith(QChar(':'))) text.chop(1);
    return text.trimmed();
}

// Looks up Key in the language's scene-panel translations.
QString Translated(const tLanguage& Language, const char* Key) {
    return QString::fromStdString(Language.GetTranslationPopupDialogScene(Key));
}

} // namespace

TPopupDialogScene::TPopupDialogScene(tScene& Scene, tCamera& Camera, const tLanguage& Language,
                                     QWidget* Parent)
    : QWidget(Parent), Scene(Scene), Camera(Camera) {
    setObjectName(QStringLiteral("PopupDialogScene"));
    TextureTimer = new QTimer(this);
    // Single-shot and restarted on each drag step, it fires only once the thumb has rested 150 ms.
    TextureTimer->setSingleShot(true);
    TextureTimer->setInterval(kDragRestMilliseconds);
    connect(TextureTimer, &QTimer::timeout, this, [this] { RegeneratePendingTextures(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    column->addWidget(
        GroupLabel(QStringLiteral("LabelSceneAppearance"), QStringLiteral("Szenendarstellung"), this));
    ImageBackgroundColorSpectrum = new tSpectrumImage(kSpectrumSize, this);
    ImageBackgroundColorSpectrum->setObjectName(QStringLiteral("ImageBackgroundColorSpectrum"));
    ImageBackgroundColorSpectrum->setAccessibleName(QStringLiteral("Hintergrundfarbe"));
    ImageBackgroundColorSpectrum->ColorPicked = [this](tRGB8 color) {
        ImageBackgroundColorSpectrumPick(color);
    };
    column->addWidget(ImageBackgroundColorSpectrum);
    ButtonMoreBackgroundColors = new QPushButton(QStringLiteral("Weitere Farben \u2026"), this);
    ButtonMoreBackgroundColors->setObjectName(QStringLiteral("ButtonMoreBackgroundColors"));
    column->addWidget(ButtonMoreBackgroundColors, 0, Qt::AlignLeft);
    connect(ButtonMoreBackgroundColors, &QPushButton::clicked, this,
            [this] { ButtonMoreBackgroundColorsClick(); });

    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    int row = 0;
    auto addRow = [&](QLabel*& label, const char* labelName, const QString& caption, QWidget* control) {
        label = new QLabel(caption, this);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setBuddy(control);
        control->setAccessibleName(AccessibleCaption(caption));
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    };
    // Each step applies its value through SceneControlChange; releasing the thumb regenerates any
    // pending textures at once.
    auto slider = [this](const char* name, tSceneControl which) {
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(QString::fromLatin1(name));
        const tSceneControlRange range = SceneControlRange(which);
        s->setRange(range.Min, range.Max);
        connect(s, &QSlider::valueChanged, this,
                [this, which](int position) { SceneControlChange(which, position); });
        connect(s, &QSlider::sliderReleased, this, [this] { RegeneratePendingTextures(); });
        return s;
    };
    // Items keep their list order, so an index is the control's position.
    auto combo = [this](const char* name, tSceneControl which, std::initializer_list<QString> items) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        for (const QString& item : items) c->addItem(item);
        connect(c, &QComboBox::currentIndexChanged, this, [this, which](int index) {
            // Index −1 (list emptied) is never applied.
            if (index >= 0) SceneControlChange(which, index);
        });
        return c;
    };
    auto groupRow = [&](const char* name, const QString& text) {
        // A group heading spans both columns and takes a row of its own.
        grid->addWidget(GroupLabel(QString::fromLatin1(name), text, this), row++, 0, 1, 2);
    };

    TrackBarPointWidth = slider("TrackBarPointWidth", tSceneControl::PointWidth);
    addRow(LabelPointWidth, "LabelPointWidth", Translated(Language, "LABEL:WIDTH_POINTS"),
           TrackBarPointWidth);
    TrackBarLengthLines = slider("TrackBarLengthLines", tSceneControl::LineLength);
    addRow(LabelLengthLines, "LabelLengthLines", Translated(Language, "LABEL:LENGTH_LINES"),
           TrackBarLengthLines);
    TrackBarLengthPlanes = slider("TrackBarLengthPlanes", tSceneControl::PlaneWidth);
    addRow(LabelLengthPlanes, "LabelLengthPlanes", Translated(Language, "LABEL:LENGTH_PLANES"),
           TrackBarLengthPlanes);
    ComboBoxAxesDescription = combo("ComboBoxAxesDescription", tSceneControl::AxesDescription,
                                    {QStringLiteral("x, y, z"), QStringLiteral("x1, x2, x3")});
    // Only a standard item model gets the 50-pixel rows; with any other model the rows keep their
    // height.
    if (auto* model = qobject_cast<QStandardItemModel*>(ComboBoxAxesDescription->model()))
        for (int i = 0; i < model->rowCount(); ++i) model->item(i)->setSizeHint(QSize(0, kAxesListRowHeight));
    addRow(LabelAxesDescription, "LabelAxesDescription", Translated(Language, "LABEL:AXES_DESCRIPTION"),
           ComboBoxAxesDescription);

    groupRow("LabelCamera", QStringLiteral("Kamera"));
    TrackBarViewAngle = slider("TrackBarViewAngle", tSceneControl::ViewAngle);
    addRow(LabelViewAngle, "LabelViewAngle", QStringLiteral("Öffnungswinkel:"), TrackBarViewAngle);

    groupRow("LabelGlasses", QStringLiteral("3D-Brillen"));
    ComboBoxGlasses = combo("ComboBoxGlasses", tSceneControl::Glasses,
                            {QStringLiteral("Rot-Grün-Brille"), QStringLiteral("Rot-Cyan-Brille"),
                             QStringLiteral("Rot-Cyan-Brille (farbig)")});
    addRow(LabelAnaglyphView, "LabelAnaglyphView", Translated(Language, "CHECKBOX:ANAGLYPH_VIEW"),
           ComboBoxGlasses);
    TrackBarEffectStrength = slider("TrackBarEffectStrength", tSceneControl::EffectStrength);
    addRow(LabelEffectStrength, "LabelEffectStrength", Translated(Language, "LABEL:EFFECT_STRENGTH"),
           TrackBarEffectStrength);
    column->addLayout(grid);
    ButtonMoreBackgroundColors->setAccessibleName(AccessibleCaption(ButtonMoreBackgroundColors->text()));
}

// Maps each control to its widget; a value outside the enumeration gives nullptr.
QWidget* TPopupDialogScene::Control(tSceneControl Which) const {
    switch (Which) {
    case tSceneControl::PointWidth:
        return TrackBarPointWidth;
    case tSceneControl::LineLength:
        return TrackBarLengthLines;
    case tSceneControl::PlaneWidth:
        return TrackBarLengthPlanes;
    case tSceneControl::AxesDescription:
        return ComboBoxAxesDescription;
    case tSceneControl::ViewAngle:
        return TrackBarViewAngle;
    case tSceneControl::Glasses:
        return ComboBoxGlasses;
    case tSceneControl::EffectStrength:
        return TrackBarEffectStrength;
    }
    return nullptr;
}

void TPopupDialogScene::ShowPosition(tSceneControl Which) {
    QWidget* control = Control(Which);
    // Showing a value is no change of it: no handler may run.
    const QSignalBlocker block(control);
    // Sliders take the position as their value, combo boxes as their index.
    const int position = SceneControlPosition(Which, Scene, Camera);
    if (auto* s = qobject_cast<QSlider*>(control))
        s->setValue(position);
    else if (auto* c = qobject_cast<QComboBox*>(control))
        c->setCurrentIndex(position);
}

void TPopupDialogScene::FillScenePanel() {
    // Clearing the flags and stopping the timer keeps a regeneration left from the previous values
    // from firing after the refill.
    PlaneGridsPending = AxesTexturePending = false;
    TextureTimer->stop();
    for (tSceneControl which : kAllControls) ShowPosition(which);
    // What the handlers would derive, taken from the stored values themselves.
    Scene.RecomputeSizesFromPointWidth();
    // Both textures are regenerated once here, whatever values changed.
    if (Callbacks.RegeneratePlaneGridTextures) Callbacks.RegeneratePlaneGridTextures();
    if (Callbacks.RegenerateAxesTexture) Callbacks.RegenerateAxesTexture();
    const tVector4f bg = Scene.GetBackgroundColor();
    ImageBackgroundColorSpectrum->PlaceSelectorOn(SpectrumColorFromChannels(bg.r, bg.g, bg.b));
    // Reported even when no value differs from what was shown.
    Changed();
}

void TPopupDialogScene::FollowBackgroundColor() {
    const tVector4f bg = Scene.GetBackgroundColor();
    const tRGB8 color = SpectrumColorFromChannels(bg.r, bg.g, bg.b);
    // A selector that already shows this colour keeps its spot.
    if (!ImageBackgroundColorSpectrum->SelectorShows(color))
        ImageBackgroundColorSpectrum->PlaceSelectorOn(color);
}

void TPopupDialogScene::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // Each show follows a background colour that may have changed elsewhere.
    FollowBackgroundColor();
}

void TPopupDialogScene::SceneControlChange(tSceneControl Control, int Position) {
    const tSceneControlEffect effect = ApplySceneControl(Control, Position, Scene, Camera);
    // The flags accumulate, so several changes during one drag lead to a single regeneration.
    PlaneGridsPending = PlaneGridsPending || effect.PlaneGridTextures;
    AxesTexturePending = AxesTexturePending || effect.AxesTexture;
    const auto* slider = qobject_cast<const QSlider*>(this->Control(Control));
    // Example: drag steps 100 ms apart keep restarting the 150 ms timer, so textures wait until
    // the thumb rests or is released. Keyboard and wheel steps and combo boxes regenerate at once.
    if (slider != nullptr && slider->isSliderDown())
        TextureTimer->start();
    else
        RegeneratePendingTextures();
    // Reported on every step, whether or not textures were regenerated.
    Changed();
}

void TPopupDialogScene::RegeneratePendingTextures() {
    // Stopping the timer keeps it from repeating the work after a release.
    TextureTimer->stop();
    if (PlaneGridsPending && Callbacks.RegeneratePlaneGridTextures) Callbacks.RegeneratePlaneGridTextures();
    if (AxesTexturePending && Callbacks.RegenerateAxesTexture) Callbacks.RegenerateAxesTexture();
    // Flags clear even when a callback is missing, so marks never carry over.
    PlaneGridsPending = AxesTexturePending = false;
}

void TPopupDialogScene::SetBackground(const tVector4f& Color) {
    Scene.SetBackgroundColor(Color);
    Changed();
}

void TPopupDialogScene::ImageBackgroundColorSpectrumPick(tRGB8 Color) {
    // Alpha is always 1 for the background.
    SetBackground({static_cast<Single>(Color.r / 255.0), static_cast<Single>(Color.g / 255.0),
                   static_cast<Single>(Color.b / 255.0), 1});
}

void TPopupDialogScene::ButtonMoreBackgroundColorsClick() {
    // Without a GetColor callback the button does nothing.
    if (!Callbacks.GetColor) return;
    const tVector4f bg = Scene.GetBackgroundColor();
    const tRGB8 now = SpectrumColorFromChannels(bg.r, bg.g, bg.b);
    const std::optional<QColor> chosen = Callbacks.GetColor(QColor(now.r, now.g, now.b));
    // Cancelled or invalid choices leave the background unchanged.
    if (!chosen || !chosen->isValid()) return;
    const QColor rgb = chosen->toRgb();
    SetBackground({static_cast<Single>(rgb.red() / 255.0), static_cast<Single>(rgb.green() / 255.0),
                   static_cast<Single>(rgb.blue() / 255.0), 1});
    // After the scene update, the selector moves to the exact chosen colour.
    ImageBackgroundColorSpectrum->PlaceSelectorOn({static_cast<uint8_t>(rgb.red()),
                                                   static_cast<uint8_t>(rgb.green()),
                                                   static_cast<uint8_t>(rgb.blue())});
}

void TPopupDialogScene::Changed() {
    if (Callbacks.SceneChanged) Callbacks.SceneChanged();
}
