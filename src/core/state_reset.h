// core/state_reset.h — Cxcsh, the state reset that runs first at every new or opened project: the
// shared module state back to its start values, the main window's controls that show that state,
// and the supplementary resources reloaded from the norm database.
//
// It works on the controls through ResetControls rather than on the main window itself, so that
// it can run (and be tested) on any set of controls. The main window fills one from its members:
//
//     core::ResetControls controls{VSFlexGrid1, TreeView4, StatusBar1, Menu("cdszbghh"),
//                                  Menu("jshldyx"), Menu("fl13", 0), Menu("fl14", 1), {}};
//     for (int c = 0; c < 13; ++c) controls.fl[c] = &Menu("fl", c);
//     core::Cxcsh(app_.State(), app_.ProgramFolder(), ui(), controls);
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace base {
class ProgramFolder;
}

namespace ui {
class Grid;
class MenuItem;
class StatusBar;
class TreeView;
class UiServices;
}  // namespace ui

namespace core {

class ModPubVar;

// The controls of the main window that the reset sets.
struct ResetControls {
    ui::Grid& VSFlexGrid1;      // the project sheet: made visible, word wrap off
    ui::TreeView& TreeView4;    // the tree form: hidden
    ui::StatusBar& StatusBar1;  // panel 1 shows "状态"
    ui::MenuItem& cdszbghh;     // "树状表格互换": checked
    ui::MenuItem& jshldyx;      // caption by project kind
    ui::MenuItem& fl13_0;       // the user fee classes of the fee-class popup, fl13(0) and fl14(1):
    ui::MenuItem& fl14_1;       // caption emptied and hidden
    std::array<ui::MenuItem*, 13> fl;  // the standard fee classes fl(0..12); every one must be set
};

// The message that ends a reset that failed on the way (warning icon, title "问题提示").
inline constexpr std::string_view kResetFailedMessage = "程序在初始化时出错，请重新安装本程序。";

// The supplementary resource file that every reset reloads: sjwjb/bchde/bcdecl.dpp.
std::filesystem::path SupplementaryResourceFile(const base::ProgramFolder& programFolder);

// The reset, in its fourteen steps. A missing supplementary file is a warning and the reset goes
// on. Any other failure (an entry naming a code outside 0..1100, a supplementary line with such a
// code, an unreadable file) shows kResetFailedMessage and ends the reset there: what was set
// before stays, the rest of the file is not read and the closing step is not done. The caller goes
// on with its own work either way.
void Cxcsh(ModPubVar& state, const base::ProgramFolder& programFolder, ui::UiServices& ui,
           const ResetControls& controls);

}  // namespace core
