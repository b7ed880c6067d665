#include "platform/settings/ini_settings_store.h"

#include "base/failure.h"
#include "platform/settings/atomic_file.h"
#include "platform/settings/ini_text.h"
#include "platform/settings/xdg_folders.h"

namespace fs = std::filesystem;

namespace settings {

IniSettingsStore::IniSettingsStore(fs::path folder) : folder_(std::move(folder)) {}

fs::path IniSettingsStore::FileOf(const std::string& application) const {
    // The name becomes a file name: it must not reach outside the folder.
    if (application.empty() || application == "." || application == ".." ||
        application.find_first_of(std::string("/\0", 2)) != std::string::npos)
        throw base::Failure("not a valid settings application name: \"" + application + "\"");
    return folder_ / (FoldCase(application) + ".ini");
}

std::string IniSettingsStore::GetSetting(const std::string& application, const std::string& section,
                                         const std::string& key, const std::string& defaultValue) const {
    const fs::path file = FileOf(application);
    std::optional<std::string> text;
    try {
        text = ReadWholeFile(file);
    } catch (const base::Failure&) {
        // An unreadable store reads as an empty one, as the Windows settings store does.
        return defaultValue;
    }
    if (!text) return defaultValue;
    const IniDocument document = ParseIni(*text);
    const std::string* value = document.Find(section, key);
    return value ? *value : defaultValue;
}

void IniSettingsStore::SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                                   const std::string& value) {
    const fs::path file = FileOf(application);
    // A file that exists but cannot be read is not rewritten: that would drop its other values.
    const std::optional<std::string> text = ReadWholeFile(file);
    IniDocument document = text ? ParseIni(*text) : IniDocument{};
    if (!document.Set(section, key, value)) return;  // already stored: spare the disk a rewrite
    WriteFileAtomically(file, FormatIni(document), fs::perms::owner_read | fs::perms::owner_write);
}

std::unique_ptr<ui::SettingsStore> MakeUserSettingsStore() {
    return std::make_unique<IniSettingsStore>(UserConfigFolder() / "qingfeng");
}

}  // namespace settings
