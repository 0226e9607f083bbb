// The about box and the drawn product logo.
#include "uDialogAbout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

// The minimum size is the 420 × 120 hint, so layouts never squeeze the drawing, whose coordinates
// are fixed, below the size it was laid out for.
tLogoWidget::tLogoWidget(bool DarkVariant, QWidget* Parent) : QWidget(Parent), Dark(DarkVariant) {
    setObjectName(QStringLiteral("ImageLogo"));
    setMinimumSize(sizeHint());
}

void tLogoWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Only ink and background swap between the variants; the accent blue is the same in both.
    const QColor ink = Dark ? QColor(240, 240, 240) : QColor(30, 30, 30);
    const QColor accent(41, 132, 214);
    p.fillRect(rect(), Dark ? QColor(0, 0, 0) : QColor(255, 255, 255));

    // Three axes from a common origin, the third one in the accent colour.
    const QPointF origin(58, 78);
    // A 4 px pen with round caps softens the line ends. All three axes start at the origin (58,
    // 78): up, to the lower right, and, in accent, to the lower left.
    QPen axis(ink, 4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(axis);
    p.drawLine(origin, QPointF(58, 18));
    p.drawLine(origin, QPointF(108, 92));
    axis.setColor(accent);
    p.setPen(axis);
    p.drawLine(origin, QPointF(18, 100));
    // The dot is painted after the lines and without an outline, so it covers the point where the
    // three axes meet.
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(origin, 7, 7);

    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(44);
    name.setBold(true);
    p.setFont(name);
    p.setPen(ink);
    // The name starts at x = 124, right of the axes. Its rect and the "3D" rect share y = 20 and
    // height 60, so both are centred on the same line.
    p.drawText(QRect(124, 20, width() - 130, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Kelvarion"));
    // "3D" begins exactly where "Kelvarion" ends in the same font. For example, an advance of 200
    // px puts it at x = 324, so it reads as one word in two colours.
    const int nameWidth = QFontMetrics(name).horizontalAdvance(QStringLiteral("Kelvarion"));
    p.setPen(accent);
    p.drawText(QRect(124 + nameWidth, 20, 80, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("3D"));
    QFont tagline(QStringLiteral("Liberation Sans"));
    // The tagline uses a smaller 14 px font, placed at y = 78 under the name and indented 2 px
    // further.
    tagline.setPixelSize(14);
    p.setFont(tagline);
    p.setPen(ink);
    p.drawText(QRect(126, 78, width() - 130, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Analytische Geometrie im Raum"));
}

TDialogAbout::TDialogAbout(bool DarkMode, std::function<void(QWidget*)> ApplyThemeColors,
                           std::function<void()> ShowBugReport, QWidget* Parent)
    : QDialog(Parent), ApplyThemeColors(std::move(ApplyThemeColors)) {
    setObjectName(QStringLiteral("DialogAbout"));
    setWindowTitle(QStringLiteral("Über Kelvarion3D"));
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("PanelImageEquation")); // the equation background: white or black
    top->setAutoFillBackground(true);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(20, 20, 20, 8);
    ImageLogo = new tLogoWidget(DarkMode, top);
    topLayout->addWidget(ImageLogo);
    // The version label shows the `kProgramVersion` constant, right-aligned under the logo.
    LabelVersion = new QLabel(QStringLiteral("Version ") + QString::fromLatin1(kProgramVersion), top);
    LabelVersion->setObjectName(QStringLiteral("LabelVersion"));
    LabelVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    topLayout->addWidget(LabelVersion);
    outer->addWidget(top);

    auto* footer = new QFrame(this);
    footer->setObjectName(QStringLiteral("PanelFooter"));
    footer->setAutoFillBackground(true);
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(20, 12, 12, 12);
    auto* contact = new QLabel(QStringLiteral("Morvane Lernsoftware\n"
                                              "Kelvarion3D für Schule und Studium\n"
                                              "kontakt@morvane.example"),
                               footer);
    contact->setObjectName(QStringLiteral("LabelContact"));
    footerLayout->addWidget(contact, 1);
    ButtonBugReport = new QPushButton(QStringLiteral("Fehlerbericht ..."), footer);
    ButtonBugReport->setObjectName(QStringLiteral("ButtonBugReport"));
    ButtonOK = new QPushButton(QStringLiteral("OK"), footer);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    // As the default button, OK is triggered by Enter.
    ButtonOK->setDefault(true);
    footerLayout->addWidget(ButtonBugReport, 0, Qt::AlignBottom);
    footerLayout->addWidget(ButtonOK, 0, Qt::AlignBottom);
    outer->addWidget(footer);

    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    // The box is closed before the error report opens, so two modal windows are never stacked. An
    // empty callback only closes the box.
    connect(ButtonBugReport, &QPushButton::clicked, this, [this, ShowBugReport = std::move(ShowBugReport)] {
        accept();
        if (ShowBugReport) ShowBugReport();
    });
}

void TDialogAbout::showEvent(QShowEvent* Event) {
    // Colours are applied on every show, before the base handler, so a theme change made while the
    // box was hidden is in place when it appears.
    if (ApplyThemeColors) ApplyThemeColors(this);
    QDialog::showEvent(Event);
}
