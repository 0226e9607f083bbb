// The bindings dialog: layout, the owner-drawn rows with their three action columns, and the release of a
// construction's bindings after confirmation.
#include "uPopupDialogBindings.h"

#include "TavikCategories.h"
#include "TavikGlyphIcons.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

// Interface colours given as 24-bit values with red in the low byte.
QColor Bgr(unsigned value) {
    // Bits 0 to 7 give red, 8 to 15 green and 16 to 23 blue, and higher bits are dropped. For
    // example, 0x123456 gives red 0x56, green 0x34 and blue 0x12.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
const QColor kTopColor = Bgr(1776411);
const QColor kListColor = Bgr(16119285);
const QColor kBottomColor = Bgr(15329769);
const QColor kSeparatorColor = Bgr(14935011);
const QColor kCategoryColor = Bgr(11250603);
const QColor kGlyphColor(96, 96, 96);
const QColor kAccentColor(0, 120, 215);
// Width reserved for the category glyph. Row text starts after it, with the category at left + 46
// and the name at left + 45.
constexpr int kGlyphWidth = 25;

// Maps a short category to its glyph by string equality. Cone and double cone share one glyph, and
// any other value gives tGlyph::None.
tGlyph CategoryGlyph(const std::string& shortCategory) {
    if (shortCategory == kShortPoint) return tGlyph::Point;
    if (shortCategory == kShortVector) return tGlyph::Vector;
    if (shortCategory == kShortLine) return tGlyph::Line;
    if (shortCategory == kShortSegment) return tGlyph::Segment;
    if (shortCategory == kShortPlane) return tGlyph::Plane;
    if (shortCategory == kShortTriangle) return tGlyph::Triangle;
    if (shortCategory == kShortQuadrangle) return tGlyph::Quadrangle;
    if (shortCategory == kShortCircle) return tGlyph::Circle;
    if (shortCategory == kShortSphere) return tGlyph::Sphere;
    if (shortCategory == kShortCylinder) return tGlyph::Cylinder;
    if (shortCategory == kShortCone || shortCategory == kShortDoubleCone) return tGlyph::Cone;
    if (shortCategory == kShortVariable) return tGlyph::Variable;
    if (shortCategory == kShortDistance) return tGlyph::Distance;
    return tGlyph::None;
}

// An eye, open (visible) or struck through (hidden), in a 25 × 25 cell.
void PaintEye(QPainter& painter, const QRect& cell, bool visible) {
    // save and restore keep the pen, brush and antialiasing from leaking into the rest of the row.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kGlyphColor, 1.4));
    painter.setBrush(Qt::NoBrush);
    const QPointF c = QRectF(cell).center();
    QPainterPath lid;
    // The lid is two quadratic curves between points 8 px left and right of the centre, bending 8
    // px up and 8 px down. The pupil has radius 2.6, and the strike runs from lower left to upper
    // right.
    lid.moveTo(c.x() - 8, c.y());
    lid.quadTo(c.x(), c.y() - 8, c.x() + 8, c.y());
    lid.quadTo(c.x(), c.y() + 8, c.x() - 8, c.y());
    painter.drawPath(lid);
    painter.drawEllipse(c, 2.6, 2.6);
    if (!visible) painter.drawLine(QPointF(c.x() - 8, c.y() + 7), QPointF(c.x() + 8, c.y() - 7));
    painter.restore();
}

// A mouse pointer: "select this object".
void PaintPointer(QPainter& painter, const QRect& cell) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kGlyphColor, 1.3));
    painter.setBrush(Qt::NoBrush);
    // The outline starts 8 px right of and 4 px below the cell's corner, and its seven points are
    // drawn as one closed polygon.
    const QPointF o = QRectF(cell).topLeft() + QPointF(8, 4);
    const QPointF points[] = {o, o + QPointF(0, 15), o + QPointF(4, 11), o + QPointF(7, 17), o + QPointF(9, 16),
                              o + QPointF(6, 10), o + QPointF(11, 10)};
    painter.drawPolygon(points, 7);
    painter.restore();
}

// Draws one row: the category glyph and text, the name, and the three action cells.
class tBindingsRowDelegate : public QStyledItemDelegate {
  public:
    // Keeps references only, so the object controls and language must outlive the list widget that
    // parents this delegate.
    tBindingsRowDelegate(tObjectControls& objects, const tLanguage& language, QObject* parent)
        : QStyledItemDelegate(parent), Objects(objects), Language(language) {}

    // Every row has the same size, matching setUniformItemSizes on the list.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {TPopupDialogBindings::kClientWidth, TPopupDialogBindings::kRowHeight};
    }

    // The row's object name comes from the display role and drives the category lookup, glyph,
    // texts and eye. Because the eye reads IsVisible on each repaint, a repaint shows the current
    // visibility.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        const std::string name = index.data(Qt::DisplayRole).toString().toStdString();
        const std::string shortCategory = Objects.GetShortCategory(name);
        painter->save();
        painter->fillRect(r, kListColor);
        // A selected row gets a 4 × 24 px accent bar at its left edge, 8 px below its top.
        if (option.state & QStyle::State_Selected) painter->fillRect(QRect(r.left(), r.top() + 8, 4, 24), kAccentColor);
        PaintGlyph(*painter, CategoryGlyph(shortCategory), QRectF(r.left() + 10, r.top() + 10, 20, 20), kGlyphColor);

        QFont small(QStringLiteral("Liberation Sans"));
        small.setPointSize(8);
        painter->setFont(small);
        painter->setPen(kCategoryColor);
        const QString category = QString::fromStdString(Language.GetTranslationObjects(shortCategory));
        painter->drawText(QPoint(r.left() + kGlyphWidth + 21, r.top() + 3 + QFontMetrics(small).ascent()), category);
        QFont large(QStringLiteral("Liberation Sans"));
        large.setPointSize(11);
        painter->setFont(large);
        painter->setPen(Qt::black);
        const QFontMetrics largeMetrics(large);
        // The name starts at left + 45 and is elided on the right so that it ends 30 px before
        // kViewColumnLeft.
        const QString text = largeMetrics.elidedText(QString::fromStdString(name), Qt::ElideRight,
                                                     TPopupDialogBindings::kViewColumnLeft - 30 - (kGlyphWidth + 20));
        painter->drawText(QPoint(r.left() + kGlyphWidth + 20, r.top() + 18 + largeMetrics.ascent()), text);

        // From x = 229 on, the row is painted over again before the action cells. These x values
        // are absolute viewport coordinates, the same space in which ListBoxInvolvedObjectsClick
        // compares a click with the column limits.
        painter->fillRect(QRect(229, r.top(), r.right() - 229 + 1, TPopupDialogBindings::kRowHeight), kListColor);
        // Three 1 px separators begin the focus, eye and pointer cells; the first two columns are
        // 32 px wide.
        for (const int x : {232, 264, 296}) painter->fillRect(QRect(x, r.top(), 1, r.height()), kSeparatorColor);
        PaintGlyph(*painter, tGlyph::Focus, QRectF(236, r.top() + 7, 25, 25), kGlyphColor);
        PaintEye(*painter, QRect(268, r.top() + 7, 25, 25), Objects.IsVisible(name));
        PaintPointer(*painter, QRect(301, r.top() + 7, 25, 25));
        // The 1 px line at r.bottom() separates this row from the next.
        painter->fillRect(QRect(0, r.bottom(), r.right() + 1, 1), kSeparatorColor);
        if (option.state & QStyle::State_HasFocus) {
            QPen focus(Qt::DotLine);
            focus.setColor(Qt::darkGray);
            painter->setPen(focus);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(r.adjusted(1, 1, -2, -2));
        }
        painter->restore();
    }

  private:
    tObjectControls& Objects;
    const tLanguage& Language;
};

} // namespace

// A tool window shown without being activated. Its size is fixed, so ToggleAt can place it from
// width() and height() before showing it.
TPopupDialogBindings::TPopupDialogBindings(tObjectControls& Objects, tSelection& Selection, tCamera& Camera,
                                           const tLanguage& Language, QWidget* Parent)
    : QWidget(Parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      Bindings(Objects, Selection, Camera, Language), Objects(Objects), Language(Language) {
    setObjectName(QStringLiteral("PopupDialogBindings"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kClientWidth, kClientHeight);
    // BuildLayout must run before SetTexts, which writes into the labels and button it creates.
    BuildLayout();
    SetTexts(Language);
    // The watch timer is created idle; ToggleAt starts it and FormClose stops it.
    TimerWatchObjects = new QTimer(this);
    TimerWatchObjects->setInterval(kWatchInterval);
    connect(TimerWatchObjects, &QTimer::timeout, this, [this] { RefreshIfObjectsChanged(); });
}

// Builds a 50 px top band, a 37 px bottom band and the list between them, kClientHeight - 87 px
// tall.
void TPopupDialogBindings::BuildLayout() {
    PanelTop = new QFrame(this);
    PanelTop->setObjectName(QStringLiteral("PanelTop"));
    PanelTop->setGeometry(0, 0, kClientWidth, 50);
    PanelTop->setStyleSheet(QStringLiteral("QFrame#PanelTop { background: %1; }").arg(kTopColor.name()));
    LabelCurrentObjectName = new QLabel(PanelTop);
    LabelCurrentObjectName->setObjectName(QStringLiteral("LabelCurrentObjectName"));
    QFont nameFont(QStringLiteral("Liberation Sans"));
    nameFont.setPixelSize(16);
    LabelCurrentObjectName->setFont(nameFont);
    LabelCurrentObjectName->setStyleSheet(QStringLiteral("color: white;"));
    LabelCurrentObjectName->setGeometry(8, 6, kClientWidth - 16, 20);
    LabelDescription = new QLabel(PanelTop);
    LabelDescription->setObjectName(QStringLiteral("LabelDescription"));
    QFont descriptionFont(QStringLiteral("Liberation Sans"));
    descriptionFont.setPixelSize(13);
    LabelDescription->setFont(descriptionFont);
    LabelDescription->setStyleSheet(QStringLiteral("color: silver;"));
    LabelDescription->setGeometry(8, 28, kClientWidth - 16, 18);

    ListBoxInvolvedObjects = new QListWidget(this);
    ListBoxInvolvedObjects->setObjectName(QStringLiteral("ListBoxInvolvedObjects"));
    ListBoxInvolvedObjects->setGeometry(0, 50, kClientWidth, kClientHeight - 50 - 37);
    ListBoxInvolvedObjects->setFrameShape(QFrame::NoFrame);
    ListBoxInvolvedObjects->setUniformItemSizes(true);
    ListBoxInvolvedObjects->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxInvolvedObjects->setStyleSheet(
        QStringLiteral("QListWidget { background: %1; }").arg(kListColor.name()));
    ListBoxInvolvedObjects->setItemDelegate(new tBindingsRowDelegate(Objects, Language, ListBoxInvolvedObjects));
    // Mouse events arrive at the viewport and key presses at the list itself, so both are
    // filtered.
    ListBoxInvolvedObjects->viewport()->installEventFilter(this);
    ListBoxInvolvedObjects->installEventFilter(this);

    PanelBottom = new QFrame(this);
    PanelBottom->setObjectName(QStringLiteral("PanelBottom"));
    PanelBottom->setGeometry(0, kClientHeight - 37, kClientWidth, 37);
    PanelBottom->setStyleSheet(QStringLiteral("QFrame#PanelBottom { background: %1; }").arg(kBottomColor.name()));
    ButtonBreakBindings = new QPushButton(PanelBottom);
    ButtonBreakBindings->setObjectName(QStringLiteral("ButtonBreakBindings"));
    ButtonBreakBindings->setGeometry(184, 6, 156, 25);
    connect(ButtonBreakBindings, &QPushButton::clicked, this, [this] { ButtonBreakBindingsClick(); });
}

// Writes the translated title, description and button text, and an open dialog is also refilled by
// FormShow.
void TPopupDialogBindings::SetTexts(const tLanguage& NewLanguage) {
    setWindowTitle(QString::fromStdString(NewLanguage.GetTranslationPopupDialogConnections("WINDOW")));
    LabelDescription->setText(
        QString::fromStdString(NewLanguage.GetTranslationPopupDialogConnections("LABEL:DESCRIPTION")));
    ButtonBreakBindings->setText(
        QString::fromStdString(NewLanguage.GetTranslationPopupDialogConnections("BUTTON:CUT_CONNECTIONS")));
    ButtonBreakBindings->setAccessibleName(ButtonBreakBindings->text());
    if (Open) FormShow();
}

// ---- Opening and closing ----

void TPopupDialogBindings::ToggleAt(const std::string& ObjectName, QPoint Anchor) {
    // SetCurrentObject runs even when this call closes the dialog, so the next opening starts from
    // this object.
    SetCurrentObject(ObjectName);
    if (Open) {
        CloseDialog();
        return;
    }
    FormShow();
    // Anchor becomes the bottom-right corner of the dialog.
    move(Anchor - QPoint(width(), height()));
    Open = true;
    TimerWatchObjects->start();
    show();
    raise();
    if (OpenChanged) OpenChanged(true);
}

void TPopupDialogBindings::FormShow() {
    // Rebuilds the rows from Bindings after Fill. Clearing ShownVisibility makes the next timer
    // tick see a difference for any non-empty list and repaint the eyes.
    ListBoxInvolvedObjects->clear();
    Bindings.Fill();
    LabelCurrentObjectName->setText(QString::fromStdString(Bindings.Heading()));
    for (const std::string& name : Bindings.Rows()) ListBoxInvolvedObjects->addItem(QString::fromStdString(name));
    ButtonBreakBindings->setEnabled(Bindings.CanBreakBindings());
    ShownVisibility.clear();
}

void TPopupDialogBindings::FormClose() {
    // The timer is stopped even when the dialog is already closed. After that, the Open test makes
    // repeated calls do nothing more.
    TimerWatchObjects->stop();
    if (!Open) return;
    Open = false;
    // The highlight is dropped and ViewChanged is called before OpenChanged(false).
    Bindings.HighlightNone();
    if (ViewChanged) ViewChanged();
    if (OpenChanged) OpenChanged(false);
}

void TPopupDialogBindings::CloseDialog() {
    FormClose();
    // hide does not send a close event, so FormClose is called directly first.
    hide();
}

void TPopupDialogBindings::closeEvent(QCloseEvent* Event) {
    FormClose();
    QWidget::closeEvent(Event);
}

// Runs on each timer tick. A stale list is rebuilt, or the dialog is closed when its current
// object is gone. Otherwise the eyes are compared with the last painted state.
void TPopupDialogBindings::RefreshIfObjectsChanged() {
    if (!Open) return;
    if (Bindings.IsStale()) {
        if (!Bindings.CurrentObjectExists()) {
            CloseDialog();
            return;
        }
        FormShow();
    }
    // Visibility may change elsewhere (the object list, another dialog): keep the eyes right.
    std::vector<bool> visibility;
    // Holds one flag per listed row, in list order. Any difference from the last tick, including a
    // different row count, triggers one viewport repaint.
    for (const std::string& name : ListedNames()) visibility.push_back(Objects.IsVisible(name));
    if (visibility != ShownVisibility) {
        ShownVisibility = std::move(visibility);
        ListBoxInvolvedObjects->viewport()->update();
    }
}

// ---- The list ----

std::vector<std::string> TPopupDialogBindings::ListedNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < ListBoxInvolvedObjects->count(); ++i)
        names.push_back(ListBoxInvolvedObjects->item(i)->text().toStdString());
    return names;
}

std::string TPopupDialogBindings::NameAt(QPoint Position) const {
    const QListWidgetItem* item = ListBoxInvolvedObjects->itemAt(Position);
    // An empty string means no row at that point, and callers treat it as a miss.
    return item != nullptr ? item->text().toStdString() : std::string();
}

// Repaints the rows and tells the owner that highlight or visibility may have changed.
void TPopupDialogBindings::Changed() {
    ListBoxInvolvedObjects->viewport()->update();
    if (ViewChanged) ViewChanged();
}

void TPopupDialogBindings::ListBoxInvolvedObjectsClick(QPoint Position) {
    // Position is in viewport coordinates, the space of the column limits.
    if (!Open) return;
    // Rows may name objects that were deleted or renamed since the list was built: rebuild instead of
    // acting on a name that is gone or now means something else.
    if (Bindings.IsStale()) {
        RefreshIfObjectsChanged();
        return;
    }
    const std::string name = NameAt(Position);
    // A click off any row, or on a name Bindings will not highlight, clears the highlight instead.
    if (name.empty() || !Bindings.Highlight(name)) {
        Bindings.HighlightNone();
        Changed();
        return;
    }
    // The clicked row becomes current so that Enter acts on it later.
    if (QListWidgetItem* item = ListBoxInvolvedObjects->itemAt(Position)) ListBoxInvolvedObjects->setCurrentItem(item);
    const int x = Position.x();
    // The focus column brings the object into view, the eye column toggles visibility, and
    // everything from kSelectColumnLeft rightwards selects. A click anywhere else only highlights.
    if (x >= kViewColumnLeft && x <= kViewColumnRight) {
        Bindings.BringIntoView(name);
    } else if (x >= kVisibleColumnLeft && x <= kVisibleColumnRight) {
        Bindings.ToggleVisible(name);
    } else if (x >= kSelectColumnLeft) {
        const tBindingsProcedures::tSelectResult result = Bindings.SelectObject(name);
        // Free closes the dialog and Construction refills it. AfterSelectionChange runs for every
        // result except NotFound.
        if (result == tBindingsProcedures::tSelectResult::Free)
            CloseDialog();
        else if (result == tBindingsProcedures::tSelectResult::Construction)
            FormShow();
        if (result != tBindingsProcedures::tSelectResult::NotFound && AfterSelectionChange) AfterSelectionChange();
    }
    // Reached after every branch, even once the dialog has closed.
    Changed();
}

void TPopupDialogBindings::ListBoxInvolvedObjectsDblClick(QPoint Position) {
    // A stale list is ignored here rather than rebuilt, and Changed runs only when BringIntoView
    // reports success.
    if (!Open || Bindings.IsStale()) return;
    const std::string name = NameAt(Position);
    if (!name.empty() && Bindings.BringIntoView(name)) Changed();
}

bool TPopupDialogBindings::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == ListBoxInvolvedObjects->viewport()) {
        // Left clicks act on release; the press still reaches the list, which moves its own
        // current row as usual.
        if (Event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(Event);
            if (mouse->button() == Qt::LeftButton) ListBoxInvolvedObjectsClick(mouse->position().toPoint());
        } else if (Event->type() == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(Event);
            if (mouse->button() == Qt::LeftButton) ListBoxInvolvedObjectsDblClick(mouse->position().toPoint());
            // Double clicks are consumed so the list's own double-click handling does not run,
            // though the release that follows still goes to the click handler.
            return true;
        }
    } else if (Watched == ListBoxInvolvedObjects && Event->type() == QEvent::KeyPress) {
        // Enter brings the current row into view, as a double click does.
        const auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (const QListWidgetItem* item = ListBoxInvolvedObjects->currentItem())
                ListBoxInvolvedObjectsDblClick(ListBoxInvolvedObjects->visualItemRect(item).center());
            // Enter is consumed even when there is no current row.
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TPopupDialogBindings::ButtonBreakBindingsClick() {
    // Refused when the dialog is closed or when Bindings says the bindings cannot be broken.
    if (!Open || !Bindings.CanBreakBindings()) return;
    const QString question =
        QString::fromStdString(Language.GetTranslationPopupDialogConnections("MESSAGEDLG:CONFIRM_CUT"));
    // With no AskYesNo hook set, or a No answer, nothing is changed.
    if (!AskYesNo || !AskYesNo(question)) return;
    // The answer took a while: the object may be gone.
    if (!Bindings.BreakBindings()) {
        // A failed BreakBindings closes the dialog without calling AfterBindingsBroken.
        CloseDialog();
        return;
    }
    // On success the dialog closes before AfterBindingsBroken runs.
    CloseDialog();
    if (AfterBindingsBroken) AfterBindingsBroken();
}
