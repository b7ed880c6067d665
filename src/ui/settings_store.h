// ui/settings_store.h — the per-user application settings store: text values by application,
// section and key. No Qt, no file format; platform/settings keeps it on disk.
#pragma once

#include <string>

namespace ui {

// Names of applications, sections and keys are matched without regard to ASCII letter case, as
// the Windows settings store does: "MainTop" and "maintop" are one value.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or defaultValue when the value is absent or the store cannot be read.
    virtual std::string GetSetting(const std::string& application, const std::string& section,
                                   const std::string& key, const std::string& defaultValue = "") const = 0;

    // Stores the text at once, so that the value outlives the program; throws base::Failure when
    // it cannot be kept, leaving the earlier values as they were.
    virtual void SaveSetting(const std::string& application, const std::string& section,
                             const std::string& key, const std::string& value) = 0;
};

}  // namespace ui
