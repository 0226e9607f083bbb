// The two per-user settings ("DarkMode", "ShowTutorial") in the settings store of Morvane/Kelvarion3D.
#pragma once

#include <QString>

inline constexpr char kSettingDarkMode[] = "DarkMode";
inline constexpr char kSettingShowTutorial[] = "ShowTutorial";

// True with Value set when the setting exists and holds a Boolean; false when it is missing or unreadable.
bool ReadBooleanSetting(const QString& Key, bool& Value);
// Failures to write are ignored.
void WriteBooleanSetting(const QString& Key, bool Value);
