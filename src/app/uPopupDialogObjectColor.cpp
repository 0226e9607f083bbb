// Building the object appearance panel's controls, showing an object in them and writing its changes.
#include "uPopupDialogObjectColor.h"

#include "TavikLanguages.h"
#include "TavikObjectAppearance.h"
#include "TavikSelectionProcedures.h"
#include "TavikSpectrumImage.h"
#include "TavikTextureChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Builds the appearance panel as a column: a colour spectrum with a button for a colour dialog,
// then a grid with the texture list, the fill checkbox and the transparency slider.
// UpdateProperties loads the single selected object's material into the colour, transparency and
// fill fields, and RefreshControls shows them with signals blocked. Each handler first calls
// TargetStillShown, writes its one part through the object store, then reports through
// Callbacks.ObjectChanged. The texture list is filled once, at construction, from the scene's
// sorted texture display names.
constexpr int kTextureListRows = 21;

// Drops surrounding blanks and one trailing colon: " Textur: " becomes "Textur".
QString AccessibleCaption(const QString& Caption) {
    QString text = Caption.trimmed();
    if (text.endsWith(QChar(':'))) text.chop(1);
    return text.trimmed();
}

} // namespace

TPopupDialogObjectColor::TPopupDialogObjectColor(tObjectControls& Objects, const tSelection& Selection,
                                                 const tScene& Scene, const tLanguage& Language,
                                                 QWidget* Parent)
    : QWidget(Parent), Objects(Objects), Selection(Selection), Scene(Scene) {
    setObjectName(QStringLiteral("PopupDialogObjectColor"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    ImageColorSpectrum = new tSpectrumImage(kSpectrumSize, this);
    ImageColorSpectrum->setObjectName(QStringLiteral("ImageColorSpectrum"));
    ImageColorSpectrum->setAccessibleName(QStringLiteral("Objektfarbe"));
    // Picks on the spectrum arrive through this callback, not through a Qt signal.
    ImageColorSpectrum->ColorPicked = [this](tRGB8 color) { ImageColorSpectrumPick(color); };
    column->addWidget(ImageColorSpectrum);
    ButtonMoreColors = new QPushButton(QStringLiteral("Weitere Farben \u2026"), this);
    ButtonMoreColors->setObjectName(QStringLiteral("ButtonMoreColors"));
    ButtonMoreColors->setAccessibleName(AccessibleCaption(ButtonMoreColors->text()));
    column->addWidget(ButtonMoreColors, 0, Qt::AlignLeft);
    connect(ButtonMoreColors, &QPushButton::clicked, this, [this] { ButtonMoreColorsClick(); });

    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    // The label goes in column 0, the control in the stretching column 1; the buddy link sends a
    // label's mnemonic to its control.
    auto addRow = [&](int row, QLabel*& label, const char* labelName, const QString& caption,
                      QWidget* control) {
        label = new QLabel(caption, this);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setBuddy(control);
        control->setAccessibleName(AccessibleCaption(caption));
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
    };

    ComboBoxTexture = new QComboBox(this);
    ComboBoxTexture->setObjectName(QStringLiteral("ComboBoxTexture"));
    // The list shows 21 items before it scrolls.
    ComboBoxTexture->setMaxVisibleItems(kTextureListRows);
    for (const std::string& name : SortedTextureDisplayNames(Scene))
        ComboBoxTexture->addItem(QString::fromStdString(name));
    // Disabled until RefreshControls finds that the shown object allows textures.
    ComboBoxTexture->setEnabled(false);
    connect(ComboBoxTexture, &QComboBox::currentIndexChanged, this,
            [this](int index) { ComboBoxTextureChange(index); });
    addRow(0, LabelTexture, "LabelTexture", QStringLiteral("Textur:"), ComboBoxTexture);

    ToggleSwitchSolid = new QCheckBox(this);
    ToggleSwitchSolid->setObjectName(QStringLiteral("ToggleSwitchSolid"));
    connect(ToggleSwitchSolid, &QCheckBox::toggled, this, [this](bool on) { ToggleSwitchSolidClick(on); });
    addRow(1, LabelSolid, "LabelSolid",
           QString::fromStdString(Language.GetTranslationPopupDialogObjectColor("CHECKBOX:SOLID")),
           ToggleSwitchSolid);

    TrackBarTransparency = new QSlider(Qt::Horizontal, this);
    TrackBarTransparency->setObjectName(QStringLiteral("TrackBarTransparency"));
    // 0 to 255; TransparencySliderPosition and TransparencyFromSliderPosition convert between this
    // position and the alpha value.
    TrackBarTransparency->setRange(0, 255);
    connect(TrackBarTransparency, &QSlider::valueChanged, this,
            [this](int position) { TrackBarTransparencyChange(position); });
    addRow(2, LabelTransparency, "LabelTransparency",
           QString::fromStdString(Language.GetTranslationPopupDialogObjectColor("LABEL:TRANSPARENCY")),
           TrackBarTransparency);
    column->addLayout(grid);
}

void TPopupDialogObjectColor::UpdateProperties() {
    // With zero or several objects selected, the controls and currentObjectName keep their
    // previous content.
    if (Selection.GetSelectedNamesCounter() != 1) return;
    currentObjectName = Selection.GetFirstObjectName();
    SetObjectMaterialByObjectName(currentObjectName);
}

void TPopupDialogObjectColor::SetObjectMaterialByObjectName(const std::string& ObjectName) {
    // SpecPower is read along with the rest although no control shows it.
    const tObjectAppearance a = AppearanceFromMaterial(Objects.GetMaterial(ObjectName));
    ColorR = a.ColorR;
    ColorG = a.ColorG;
    ColorB = a.ColorB;
    Transparency = a.Transparency;
    SpecPower = a.SpecPower;
    Solid = a.Solid;
    ImageColorSpectrum->PlaceSelectorOn(SpectrumColorFromChannels(ColorR, ColorG, ColorB));
    RefreshControls();
}

void TPopupDialogObjectColor::SelectTextureInComboBox(const std::string& TextureName) {
    std::vector<std::string> items;
    // The item texts are copied so TextureChoiceIndex can search them by display name.
    for (int i = 0; i < ComboBoxTexture->count(); ++i)
        items.push_back(ComboBoxTexture->itemText(i).toStdString());
    // Blocked so choosing the item does not run ComboBoxTextureChange and write the texture back.
    const QSignalBlocker block(ComboBoxTexture);
    ComboBoxTexture->setCurrentIndex(TextureChoiceIndex(items, Scene, TextureName));
}

void TPopupDialogObjectColor::RefreshControls() {
    // Showing the object is no change of it: no handler may run (a textured planet keeps its texture).
    const QSignalBlocker blockSolid(ToggleSwitchSolid), blockSlider(TrackBarTransparency),
        blockTexture(ComboBoxTexture);
    ToggleSwitchSolid->setChecked(Solid);
    TrackBarTransparency->setValue(TransparencySliderPosition(Transparency));
    // When textures are not allowed, the list is disabled and keeps its previous item.
    const bool textures = Objects.IsTextureAllowed(currentObjectName);
    ComboBoxTexture->setEnabled(textures);
    if (textures) SelectTextureInComboBox(Objects.GetTexture(currentObjectName).TextureName);
}

bool TPopupDialogObjectColor::TargetStillShown() {
    if (Selection.GetSelectedNamesCounter() == 1 && Selection.GetFirstObjectName() == currentObjectName &&
        Objects.ObjectExists(currentObjectName))
        return true;
    // The selection moved on: the controls are reloaded from it, and the caller drops its change.
    UpdateProperties();
    return false;
}

void TPopupDialogObjectColor::ImageColorSpectrumPick(tRGB8 Color) {
    if (!TargetStillShown()) return;
    // 8-bit channels map to 0 … 1; for example 128 becomes 128 / 255 ≈ 0.502.
    ColorR = static_cast<Single>(Color.r / 255.0);
    ColorG = static_cast<Single>(Color.g / 255.0);
    ColorB = static_cast<Single>(Color.b / 255.0);
    ApplyAppearanceColor(Objects, currentObjectName, ColorR, ColorG, ColorB);
    // Re-shows fill, transparency and texture from the stored values with signals blocked.
    RefreshControls();
    Changed();
}

void TPopupDialogObjectColor::ButtonMoreColorsClick() {
    // Without a GetColor callback the button does nothing.
    if (!Callbacks.GetColor || !TargetStillShown()) return;
    const tRGB8 now = SpectrumColorFromChannels(ColorR, ColorG, ColorB);
    // The dialog starts from the current colour, rounded to 8-bit channels.
    const std::optional<QColor> chosen = Callbacks.GetColor(QColor(now.r, now.g, now.b));
    // The dialog may have run while the selection changed.
    if (!chosen || !chosen->isValid() || !TargetStillShown()) return;
    const QColor rgb = chosen->toRgb();
    ColorR = static_cast<Single>(rgb.red() / 255.0);
    ColorG = static_cast<Single>(rgb.green() / 255.0);
    ColorB = static_cast<Single>(rgb.blue() / 255.0);
    ApplyAppearanceColor(Objects, currentObjectName, ColorR, ColorG, ColorB);
    // The selector goes to the exact chosen colour.
    ImageColorSpectrum->PlaceSelectorOn({static_cast<uint8_t>(rgb.red()), static_cast<uint8_t>(rgb.green()),
                                         static_cast<uint8_t>(rgb.blue())});
    RefreshControls();
    Changed();
}

void TPopupDialogObjectColor::ComboBoxTextureChange(int Index) {
    // Index −1 (no current item) is ignored.
    if (Index < 0 || !TargetStillShown()) return;
    const std::string resource =
        Scene.GetTextureResourceNameFromTextureName(ComboBoxTexture->itemText(Index).toStdString());
    // "ERROR" means the display name has no resource; the object stays unchanged and nothing is
    // reported.
    if (resource == "ERROR") return;
    Objects.SetTexture(currentObjectName, resource);
    Changed();
}

void TPopupDialogObjectColor::ToggleSwitchSolidClick(bool On) {
    if (!TargetStillShown()) return;
    Solid = On;
    ApplyAppearanceSolid(Objects, currentObjectName, Solid);
    Changed();
}

void TPopupDialogObjectColor::TrackBarTransparencyChange(int Position) {
    if (!TargetStillShown()) return;
    Transparency = TransparencyFromSliderPosition(Position);
    ApplyAppearanceTransparency(Objects, currentObjectName, Transparency);
    Changed();
}

void TPopupDialogObjectColor::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // Opened with the colour button: the slider takes the keys at once.
    if (!Event->spontaneous()) TrackBarTransparency->setFocus(Qt::OtherFocusReason);
}

void TPopupDialogObjectColor::Changed() {
    // Without an ObjectChanged callback nothing is reported.
    if (Callbacks.ObjectChanged) Callbacks.ObjectChanged();
}
