// platform/settings/ini_settings_store.h — the per-user settings store as one UTF-8 ini file per
// application (see ini_text.h) under the XDG config folder. No Qt.
#pragma once

#include "ui/settings_store.h"

#include <filesystem>
#include <memory>
#include <string>

namespace settings {

// Every call goes to the file: a value read is what is on disk now, and a value saved is on disk
// when SaveSetting returns (written to a temporary file and renamed over the old one).
class IniSettingsStore final : public ui::SettingsStore {
public:
    // folder holds the files, "<application>.ini" each; it is created at the first save.
    explicit IniSettingsStore(std::filesystem::path folder);

    std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                           const std::string& defaultValue = "") const override;
    void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& value) override;

    // The file of an application: its name in lower case, as application names ignore case.
    // Throws base::Failure for a name that is not a plain file name ("", ".", "..", a "/").
    std::filesystem::path FileOf(const std::string& application) const;

private:
    std::filesystem::path folder_;
};

// The store of the programs: $XDG_CONFIG_HOME/qingfeng, or ~/.config/qingfeng. Throws
// base::Failure when the user has no known home folder.
std::unique_ptr<ui::SettingsStore> MakeUserSettingsStore();

}  // namespace settings
