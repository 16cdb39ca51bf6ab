// The per-user settings store: texts addressed by section and key under one application name.
#pragma once

#include <string>

namespace corridane {

// A store bound to one application name. Neither call reports a failure: a store that cannot be read
// answers with the fallback, one that cannot be written keeps what it had.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The text stored under section and key, or fallback when the key is absent or unreadable.
    virtual std::string Read(const std::string& section, const std::string& key, const std::string& fallback) const = 0;

    // Stores value under section and key, replacing what was there.
    virtual void Write(const std::string& section, const std::string& key, const std::string& value) = 0;
};

}  // namespace corridane
