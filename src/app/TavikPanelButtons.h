// The buttons of the left panel (large command-link buttons with a glyph at the left and, for captions that
// end in the private-use arrow U+E00F, a chevron at the right) and the small glyph-only speed buttons.
#pragma once

#include "TavikGlyphIcons.h"

#include <QAbstractButton>
#include <QToolButton>

// The private-use character that ends the captions of buttons that open a menu.
inline constexpr char16_t kMenuArrowCharacter = u'\uE00F';

class tPanelButton : public QAbstractButton {
    Q_OBJECT
  public:
    static constexpr int kButtonHeight = 40;

    tPanelButton(tGlyph Glyph, const QString& Caption, QWidget* Parent = nullptr);

    // The caption as the translation tables give it; a trailing U+E00F (after an optional blank) is shown
    // as a drawn chevron at the right edge instead of the character.
    void SetCaption(const QString& Caption);
    QString Caption() const { return FullCaption; }
    bool HasChevron() const { return Chevron; }
    tGlyph Glyph() const { return ButtonGlyph; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {60, kButtonHeight}; }

  protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

  private:
    tGlyph ButtonGlyph;
    QString FullCaption;
    bool Chevron = false;
    bool Hovered = false;
};

// A small flat tool button that shows one glyph (tinted with the colour given by SetGlyphColor).
class tSpeedButton : public QToolButton {
    Q_OBJECT
  public:
    tSpeedButton(tGlyph Glyph, const QString& Name, QWidget* Parent = nullptr);
    void SetGlyphColor(const QColor& Color);
    tGlyph Glyph() const { return ButtonGlyph; }

  private:
    tGlyph ButtonGlyph;
};
