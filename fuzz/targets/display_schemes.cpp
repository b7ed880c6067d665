// The settings file of the program folder (roadcalc.ini) and the recent-file list beside the norm
// database (wjlb.dtp): the display schemes as the options window "表格属性" lists them at its load,
// applies the one chosen and saves a new one, with the scheme lookup of the settings file; and both
// files as the main window's load reads them, with the settings file rewritten as the exit does.
#include <string>
#include <vector>

#include "core/frmzhuct.h"
#include "core/settings_file.h"
#include "core/sheet_columns.h"
#include "core/shutdown.h"
#include "core/split_buffers.h"
#include "project/frmcolor.h"
#include "support/fuzz_session.h"

namespace {

enum Variant : int { OptionsWindow, MainWindowLoad, RecentFiles, VariantCount };

void ChooseSchemes(qffuzz::Session& session, const std::filesystem::path& settings) {
    project::frmcolor window(session.app);
    window.LoadForm();
    if (!window.Loaded()) return;
    std::vector<std::string> names;
    for (int index = 0; index < window.Combo1.ListCount() && index < 4; ++index) {
        names.push_back(window.Combo1.List(index));
        window.Combo1.UserSelected(index);
    }
    window.Text5.SetText("模糊方案");
    window.Command13.UserClicked();  // 保存: the new scheme put first
    core::SplitBuffers split;
    for (const std::string& name : names) qffuzz::Refusable([&] { core::FindDisplayScheme(settings, name, split); });
    qffuzz::Refusable([&] { core::DisplaySchemeNames(settings, split); });
}

}  // namespace

QF_FUZZ_TARGET(display_schemes) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, VariantCount);
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    const std::filesystem::path settings = core::SettingsFilePath(folder);
    const std::filesystem::path recent = folder.NormDatabase() / "dhsjz" / "wjlb.dtp";
    // The file the input stands for, and the other one empty, so that what the load and the exit
    // write into either is gone before the next input.
    const bool recentInput = picked.variant == RecentFiles;
    const qffuzz::ReplacedFile replaced(recentInput ? recent : settings, picked.rest);
    const qffuzz::ReplacedFile other(recentInput ? settings : recent, {});
    if (picked.variant == OptionsWindow) {
        qffuzz::Session& session = qffuzz::SessionForInput();
        session.NewProject(core::Budget);
        ChooseSchemes(session, settings);
        return;
    }
    // The main window's load happens once in a program's life: it runs on a qfroad of its own.
    qffuzz::Session& session = qffuzz::SessionForStartUp();
    session.app.Main().Form_Load();  // reports its own failures
    qffuzz::Refusable([&] { core::WriteExitSettings(session.app); });
}
