// A program start on a copy of the program folder, with the user's settings in memory: what the
// tests of start-up, the side trees and shutdown build on. Each Start() is one run of the program
// (a fresh app on the same folder and store); the earlier run's app is gone by then.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace startup_test {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

inline constexpr const char* kGreetingEnd = " 次\r\n\r\n  非常感谢您的使用！";

inline std::string Greeting(int count) { return "\r\n  本软件已启动 " + std::to_string(count) + kGreetingEnd; }

class StartupFixture : public ::testing::Test {
protected:
    // The program writes its settings file, recent list and copies of opened files into its folder;
    // a run of the built program leaves them there, so each test starts without them.
    StartupFixture() {
        for (const fs::path& left : {program.Path() / "roadcalc.ini", program.Path() / "sjwjb" / "dhsjz" / "wjlb.dtp",
                                     program.Path() / "temp.ggy", program.Path() / "temp.gqf",
                                     program.Path() / "tempbak.ggy", program.Path() / "tempbak.gqf"})
            fs::remove(left);
        // The file-tree tests put their own projects into both folders; the shipped samples would
        // only blur what they list.
        for (const char* folder : {"示例文件夹", "项目文件夹"}) {
            const fs::path path = program.Path() / base::PathFromUtf8(folder);
            if (fs::is_directory(path))
                for (const fs::directory_entry& entry : fs::directory_iterator(path)) fs::remove_all(entry.path());
        }
    }

    qftest::ProgramFolderCopy program;
    qftest::TempFolder work;  // project files and favourite folders outside the program folder
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    std::unique_ptr<core::QfroadApp> app;

    core::QfroadApp& App() {
        if (!app)
            app = std::make_unique<core::QfroadApp>(base::ProgramFolder(program.Path()), settings, association, ui,
                                                    noCrypto, noWorkbooks);
        return *app;
    }
    core::frmzhuct& Main() { return App().Main(); }
    core::ModPubVar& State() { return App().State(); }

    // A value an earlier run left in the store.
    void Stored(const std::string& section, const std::string& key, const std::string& value) {
        settings.SaveSetting("qfroad", section, key, value);
    }
    std::string StoredValue(const std::string& section, const std::string& key) const {
        return settings.Value("qfroad", section, key).value_or("<absent>");
    }

    fs::path Ini() const { return program.Path() / "roadcalc.ini"; }
    void WriteIni(const Lines& lines) const { base::WriteTextLines(Ini(), lines); }
    Lines IniLines() const { return base::ReadTextLines(Ini()); }
    fs::path RecentList() const { return program.Path() / "sjwjb" / "dhsjz" / "wjlb.dtp"; }

    // One start of the program: a fresh app, the command line, the main window shown.
    void Start(const std::string& commandLine = {}) {
        app.reset();
        core::frmzhuct& w = Main();
        w.CommandLine = commandLine;
        w.ConnectStartup();
        ui.Show(w);
    }

    // A budget saved by the program's own writer, named name, in folder (the work folder when
    // empty). Made by an app of its own, so the run under test starts from nothing.
    fs::path SaveBudget(const std::string& name, fs::path folder = {}) {
        if (folder.empty()) folder = work.Path();
        qftest::MemorySettingsStore scratch;
        qftest::RecordingFileAssociation noAssociation;
        core::QfroadApp maker(base::ProgramFolder(program.Path()), scratch, noAssociation, ui, noCrypto, noWorkbooks);
        maker.Main().VSFlexGrid1.SetCols(26);
        maker.State().identity.NewProjectKind = 1;
        core::Xjzjxm(maker);
        maker.State().properties.ProjectName = "京石高速改建";
        const fs::path file = folder / base::PathFromUtf8(name);
        maker.State().identity.ProjectFilePath = base::NativePath(file);
        core::ProjectFileHooks hooks;
        hooks.recentFiles = [](core::QfroadApp&) {};  // the recent list stays as the test made it
        core::Subbcwjsj(maker, file, hooks);
        return file;
    }

    void ExpectNoMessages() const {
        for (const qftest::RecordedMessage& message : ui.Messages()) ADD_FAILURE() << "message: " << message.text;
    }
};

}  // namespace startup_test
