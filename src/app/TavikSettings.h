// The per-user settings ("DarkMode", "ShowTutorial" and the recently used project files) in the settings
// store of Morvane/Kelvarion3D.
#pragma once

#include <QString>
#include <QStringList>

inline constexpr char kSettingDarkMode[] = "DarkMode";
inline constexpr char kSettingShowTutorial[] = "ShowTutorial";
inline constexpr char kSettingRecentFiles[] = "RecentFiles";

// True with Value set when the setting exists and holds a Boolean; false when it is missing or unreadable.
bool ReadBooleanSetting(const QString& Key, bool& Value);
// Failures to write are ignored.
void WriteBooleanSetting(const QString& Key, bool Value);

// The recently used project files, newest first; empty when none are stored or the value is unreadable.
QStringList ReadRecentFilesSetting();
void WriteRecentFilesSetting(const QStringList& Files);
