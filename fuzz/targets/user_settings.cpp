// The per-user settings file (~/.config/qingfeng/qfroad.ini, as a user or another version left it):
// every key the program reads taken from it through the store, the main window's load reading them
// (the window's place, the options, the colours, the next project's kind), the exit writing them
// back, and a value saved into the file: the saved key reads as saved and every other key as before.
#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/frmzhuct.h"
#include "core/help_links.h"
#include "core/recent_files.h"
#include "core/settings_file.h"
#include "core/shutdown.h"
#include "core/user_settings.h"
#include "platform/settings/ini_settings_store.h"
#include "support/fuzz_session.h"

namespace {

struct Key {
    std::string section;
    std::string key;
};

std::vector<Key> KeysRead() {
    std::vector<Key> keys;
    for (const core::UserSettingKey& key : core::kUserSettingKeys)
        keys.push_back({std::string(key.section), std::string(key.key)});
    for (const char* help : {"HomePage", "FeedbackMail", "ContactMail"}) keys.push_back({"Help", help});
    return keys;
}

}  // namespace

QF_FUZZ_TARGET(user_settings) {
    const std::string application(core::kSettingsApplication);
    const std::filesystem::path folder = qffuzz::ScratchFolder() / "settings";
    std::filesystem::create_directories(folder);
    settings::IniSettingsStore store(folder);
    {
        std::ofstream file(folder / (application + ".ini"), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    static const std::vector<Key> keys = KeysRead();

    // The load and the exit write the settings file of the program folder and the recent-file list.
    const base::ProgramFolder programFolder(qffuzz::ProgramFolder());
    const qffuzz::KeptFile settingsFile(core::SettingsFilePath(programFolder));
    const qffuzz::KeptFile recentFiles(core::RecentFileListPath(programFolder));
    // The main window's load happens once in a program's life: it runs on a qfroad of its own.
    qffuzz::Session& session = qffuzz::SessionForStartUp();
    std::vector<std::string> before;
    qffuzz::Refusable([&] {
        for (const Key& key : keys) {
            before.push_back(store.GetSetting(application, key.section, key.key, "\x01"));
            if (before.back() != "\x01") session.settings.SaveSetting(application, key.section, key.key, before.back());
        }
    });
    session.app.Main().Form_Load();  // reports its own failures
    qffuzz::Refusable([&] { core::WriteExitSettings(session.app); });
    qffuzz::Refusable([&] { core::FeedbackMailRequest(core::FeedbackMailAddress(session.app.Settings())); });
    if (before.size() != keys.size()) return;  // the file was refused

    bool saved = false;
    qffuzz::Refusable([&] {
        store.SaveSetting(application, keys.front().section, keys.front().key, "1234");
        saved = true;
    });
    if (!saved) return;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string now = store.GetSetting(application, keys[i].section, keys[i].key, "\x01");
        if (now != (i == 0 ? std::string("1234") : before[i]))
            throw std::logic_error("saving one setting changed what " + keys[i].section + "/" + keys[i].key + " reads");
    }
}
