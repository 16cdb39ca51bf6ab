// The settings store on QSettings: an INI file in the user's configuration folder.
#pragma once

#include "platform/SettingsStore.h"

#include <QSettings>
#include <QString>

namespace corridane {

// Keeps the texts in the user-scope INI file whose organisation and application are both
// applicationName (so a renamed executable starts with a fresh set).
class QtSettingsStore final : public SettingsStore {
public:
    explicit QtSettingsStore(const QString& applicationName);

    std::string Read(const std::string& section, const std::string& key, const std::string& fallback) const override;
    void Write(const std::string& section, const std::string& key, const std::string& value) override;

private:
    mutable QSettings settings_;
};

}  // namespace corridane
