// The style of every popup menu of the program: items are drawn 1.5 times as high as the platform style
// would draw them (rounded half to even), which makes them easier to hit on touch screens.
#pragma once

#include <QProxyStyle>

class QMenu;

// The item height for a default height: 1.5 times it, rounded half to even.
int MenuItemHeight(int DefaultHeight);

class tMenuStyle : public QProxyStyle {
    Q_OBJECT
  public:
    tMenuStyle();
    QSize sizeFromContents(ContentsType Type, const QStyleOption* Option, const QSize& Size,
                           const QWidget* Widget) const override;
};

// Gives the menu the tall-item style (each submenu needs its own call); the style must outlive it.
void UseMenuStyle(QMenu& Menu, tMenuStyle& Style);
