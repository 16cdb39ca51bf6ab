// The settings store on QSettings: an INI file in the user's configuration folder.
#include "app/QtSettingsStore.h"

namespace corridane {

namespace {

QString SettingsKey(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + u'/' + QString::fromStdString(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore(const QString& applicationName)
    : settings_(QSettings::IniFormat, QSettings::UserScope, applicationName, applicationName)
{
}

std::string QtSettingsStore::Read(const std::string& section, const std::string& key, const std::string& fallback) const
{
    // Another program run may have written the file since this one was opened.
    settings_.sync();
    const QVariant value = settings_.value(SettingsKey(section, key));
    if (!value.isValid()) return fallback;
    // An entry written by hand with commas and no quotes reads as a list: its text is the list joined again.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',').toStdString();
    return value.toString().toStdString();
}

void QtSettingsStore::Write(const std::string& section, const std::string& key, const std::string& value)
{
    settings_.setValue(SettingsKey(section, key), QString::fromStdString(value));
    // Written at once so that a switch survives however the program ends.
    settings_.sync();
}

}  // namespace corridane
