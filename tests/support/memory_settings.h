// tests/support/memory_settings.h — in-memory stand-ins for the per-user settings store and the
// file association, so tests of start-up and exit assert on what was read and written without
// touching the user's files.
#pragma once

#include "ui/file_association.h"
#include "ui/settings_store.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace qftest {

struct SettingWrite {
    std::string application;
    std::string section;
    std::string key;
    std::string value;
    bool operator==(const SettingWrite&) const = default;
};

// Matches names without regard to ASCII case, as the real store does.
class MemorySettingsStore : public ui::SettingsStore {
public:
    std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                           const std::string& defaultValue = "") const override;
    void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& value) override;

    // The stored value, or nothing when absent (tests that must tell "absent" from a default).
    std::optional<std::string> Value(const std::string& application, const std::string& section,
                                     const std::string& key) const;
    // Every SaveSetting in call order, also those that failed.
    const std::vector<SettingWrite>& Writes() const { return writes_; }
    // While set, SaveSetting throws base::Failure and keeps nothing, as a full disk would.
    void FailWrites(bool fail) { failWrites_ = fail; }
    void Clear();

private:
    using Name = std::tuple<std::string, std::string, std::string>;
    static Name Fold(const std::string& application, const std::string& section, const std::string& key);

    std::map<Name, std::string> values_;
    std::vector<SettingWrite> writes_;
    bool failWrites_ = false;
};

class RecordingFileAssociation : public ui::FileAssociation {
public:
    void WriteFileAssociation(const std::filesystem::path& programFolder) override { calls_.push_back(programFolder); }
    // The program folder of every call, in order.
    const std::vector<std::filesystem::path>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    std::vector<std::filesystem::path> calls_;
};

}  // namespace qftest
