// The interface texts by group and key, German and English, as constant data rows.
#pragma once

#include <span>

// One group per lookup operation of tLanguage; the same key may occur in several groups.
enum class tTranslationGroup {
    MenuItems,
    Objects,
    ButtonHints,
    Labels,
    MessageDlgs,
    PopupDialogConnections,
    PopupDialogCamera,
    PopupDialogEdit,
    PopupDialogEQNConversion,
    PopupDialogLight,
    PopupDialogObjectColor,
    PopupDialogScene,
    PopupDialogVirtualCOSY,
    PopupDialogCalculation,
    Translate,
};

struct tTranslationRow {
    tTranslationGroup group;
    const char* key;
    const char* german;
    const char* english;
};

// Every row of every group, grouped and in table order. Texts are UTF-8; "&&" is stored as two
// ampersands (menus show one) and "\r" is a carriage return that breaks a message-box line.
std::span<const tTranslationRow> TranslationRows();
