// Lookups of tLanguage over the constant translation tables and the report text table.
#include "TavikLanguages.h"

#include "TavikReportTexts.h"

namespace {

// These are the internal codes held in language; SetLanguage and GetLanguage map them to and from
// the upper-case names.
constexpr int kGerman = 1;
constexpr int kEnglish = 2;
constexpr int kFrench = 3;

} // namespace

// An unrecognised name, including a lower-case spelling, leaves the current language as it was.
void tLanguage::SetLanguage(const std::string& newLanguage) {
    if (newLanguage == "GERMAN")
        language = kGerman;
    else if (newLanguage == "ENGLISH")
        language = kEnglish;
    else if (newLanguage == "FRENCH")
        language = kFrench;
}

// Any code other than the English or French one is reported as GERMAN.
std::string tLanguage::GetLanguage() const {
    switch (language) {
    case kEnglish:
        return "ENGLISH";
    case kFrench:
        return "FRENCH";
    default:
        return "GERMAN";
    }
}

// Starts from an error text, which the ObjectColor group extends with the missing key. It then
// overwrites that text with the current language's column for each row matching both group and
// key. The loop does not stop at a match, so a key repeated within a group yields its last row.
// With kFrench no column is taken, so the error text is returned.
std::string tLanguage::GetTranslation(tTranslationGroup group, const std::string& myText) const {
    std::string result = group == tTranslationGroup::PopupDialogObjectColor
                             ? "Error: no translation found: " + myText
                             : std::string("Error: no translation found!");
    for (const tTranslationRow& row : TranslationRows()) {
        if (row.group != group || myText != row.key) continue;
        if (language == kGerman)
            result = row.german;
        else if (language == kEnglish)
            result = row.english;
    }
    return result;
}

// Each of these wrappers fixes the group for GetTranslation, so the same key resolves per caller;
// "WINDOW" gives a different text in the camera group than in the light group.
std::string tLanguage::GetTranslationMenuItems(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::MenuItems, myText);
}
std::string tLanguage::GetTranslationObjects(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::Objects, myText);
}
std::string tLanguage::GetTranslationButtonHints(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::ButtonHints, myText);
}
std::string tLanguage::GetTranslationLabels(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::Labels, myText);
}
std::string tLanguage::GetTranslationMessageDlgs(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::MessageDlgs, myText);
}
std::string tLanguage::GetTranslationPopupDialogConnections(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::PopupDialogConnections, myText);
}
std::string tLanguage::GetTranslationPopupDialogCamera(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::PopupDialogCamera, myText);
}
std::string tLanguage::GetTranslationPopupDialogEdit(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::PopupDialogEdit, myText);
}
std::string tLanguage::GetTranslationPopupDialogEQNConversion(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::PopupDialogEQNConversion, myText);
}
std::string tLanguage::GetTranslationPopupDialogLight(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::PopupDialogLight, myText);
}
std::string tLanguage::GetTranslationPopupDialogObjectColor(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::PopupDialogObjectColor, myText);
}
std::string tLanguage::GetTranslationPopupDialogScene(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::PopupDialogScene, myText);
}
std::string tLanguage::GetTranslationPopupDialogVirtualCOSY(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::PopupDialogVirtualCOSY, myText);
}
std::string tLanguage::GetTranslationPopupDialogCalculation(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::PopupDialogCalculation, myText);
}
std::string tLanguage::Translate(const std::string& myText) const {
    return GetTranslation(tTranslationGroup::Translate, myText);
}

// Report texts are looked up by numeric id in their own table, not in the translation rows.
std::string tLanguage::GetString(int stringID) const {
    return LookUpReportText(ReportTexts(), stringID);
}
