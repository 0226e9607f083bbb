// tLanguage: interface texts by group and key in the chosen language, and the numbered report texts.
#pragma once

#include "TavikLanguageTables.h"

#include <string>

class tLanguage {
  public:
    // Starts in German.
    tLanguage() = default;

    // "GERMAN", "ENGLISH" or "FRENCH" (exact spelling); any other string leaves the language as it is.
    void SetLanguage(const std::string& newLanguage);
    // "GERMAN", "ENGLISH" or "FRENCH".
    std::string GetLanguage() const;

    // The text of key myText in one group. A missing key, and every key while the language is French
    // (the tables have no French column), yields "Error: no translation found!"; the object-colour group
    // answers "Error: no translation found: " followed by the key instead.
    std::string GetTranslation(tTranslationGroup group, const std::string& myText) const;

    std::string GetTranslationMenuItems(const std::string& myText) const;
    std::string GetTranslationObjects(const std::string& myText) const;
    std::string GetTranslationButtonHints(const std::string& myText) const;
    std::string GetTranslationLabels(const std::string& myText) const;
    std::string GetTranslationMessageDlgs(const std::string& myText) const;
    std::string GetTranslationPopupDialogConnections(const std::string& myText) const;
    std::string GetTranslationPopupDialogCamera(const std::string& myText) const;
    std::string GetTranslationPopupDialogEdit(const std::string& myText) const;
    std::string GetTranslationPopupDialogEQNConversion(const std::string& myText) const;
    std::string GetTranslationPopupDialogLight(const std::string& myText) const;
    std::string GetTranslationPopupDialogObjectColor(const std::string& myText) const;
    std::string GetTranslationPopupDialogScene(const std::string& myText) const;
    std::string GetTranslationPopupDialogVirtualCOSY(const std::string& myText) const;
    std::string GetTranslationPopupDialogCalculation(const std::string& myText) const;
    // The small group whose keys are the German texts themselves (report footer words).
    std::string Translate(const std::string& myText) const;

    // Report sentence stringID (German in every language), cut after its 255th character;
    // "Error translating ID <n>" when the number has no text.
    std::string GetString(int stringID) const;

  private:
    int language = 1; // 1 German, 2 English, 3 French
};
