// The tall-item menu style.
#include "TavikMenuStyle.h"

#include "TavikRounding.h"

#include <QMenu>
#include <QStyleOptionMenuItem>

// Half to even keeps exact halves from always rounding up: a default of 21 gives 31.5 and rounds
// to 32, while 23 gives 34.5 and rounds to 34.
int MenuItemHeight(int DefaultHeight) {
    return RoundHalfEven(DefaultHeight * 1.5);
}

tMenuStyle::tMenuStyle() : QProxyStyle() {}

QSize tMenuStyle::sizeFromContents(ContentsType Type, const QStyleOption* Option, const QSize& Size,
                                   const QWidget* Widget) const {
    QSize size = QProxyStyle::sizeFromContents(Type, Option, Size, Widget);
    // Only separators keep their height; an option that fails the cast (null) is grown like a
    // captioned item.
    if (Type == CT_MenuItem) {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(Option);
        // Separators keep their height; only items with a caption grow.
        if (item == nullptr || item->menuItemType != QStyleOptionMenuItem::Separator)
            size.setHeight(MenuItemHeight(size.height()));
    }
    return size;
}

void UseMenuStyle(QMenu& Menu, tMenuStyle& Style) {
    Menu.setStyle(&Style);
}
