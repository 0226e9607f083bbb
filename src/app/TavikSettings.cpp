// Reading and writing the per-user settings through QSettings.
#include "TavikSettings.h"

#include <QSettings>

bool ReadBooleanSetting(const QString& Key, bool& Value) {
    const QSettings settings(QStringLiteral("Morvane"), QStringLiteral("Kelvarion3D"));
    // Each call opens its own QSettings. A store with a read or format error counts like a missing
    // key: false, with Value unchanged.
    if (settings.status() != QSettings::NoError || !settings.contains(Key)) return false;
    const QVariant stored = settings.value(Key);
    // Text formats keep Booleans as "true"/"false"; anything else counts as unreadable.
    if (stored.typeId() == QMetaType::Bool) {
        Value = stored.toBool();
        return true;
    }
    // Case and surrounding blanks are ignored, so " True " and "0" are read. Anything else, such
    // as "yes", returns false with Value unchanged.
    const QString text = stored.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        Value = true;
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        Value = false;
        return true;
    }
    return false;
}

void WriteBooleanSetting(const QString& Key, bool Value) {
    QSettings settings(QStringLiteral("Morvane"), QStringLiteral("Kelvarion3D"));
    settings.setValue(Key, Value);
    // sync flushes the value now; its status is not checked.
    settings.sync();
}

QStringList ReadRecentFilesSetting() {
    const QSettings settings(QStringLiteral("Morvane"), QStringLiteral("Kelvarion3D"));
    // A missing key gives an empty list through toStringList.
    return settings.value(QString::fromLatin1(kSettingRecentFiles)).toStringList();
}

void WriteRecentFilesSetting(const QStringList& Files) {
    QSettings settings(QStringLiteral("Morvane"), QStringLiteral("Kelvarion3D"));
    settings.setValue(QString::fromLatin1(kSettingRecentFiles), Files);
    settings.sync();
}
