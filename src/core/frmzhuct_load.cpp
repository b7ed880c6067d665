// The main window's load: thirteen stages from the control states to the greeting, each with the
// message its failure shows. A failure ends the load there; the window opens with what the earlier
// stages prepared.
//
//    1 control states            6 sample folder           11 recent-file menu
//    2 association, row-data     7 project folder          12 settings file, favourites,
//      labels, colours           8 first layout               start count, greeting
//    3 task pane                 9 command-line project    13 congratulation
//    4 norm tables              10 window, options, empty
//    5 new-project group           project
#include <cmath>
#include <exception>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/settings_file.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "core/task_pane.h"
#include "core/user_settings.h"
#include "ui/file_association.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace core {

namespace {

constexpr const char* kReinstall = "在启动主程序时出错，请重新安装软件。";

// The stage's failure text. The two file messages join the folder's text and the file's part
// directly, as the user sees them elsewhere.
std::string StageMessage(int stage, const base::ProgramFolder& programFolder) {
    const std::string folder = base::NativePath(programFolder.Root());
    switch (stage) {
        case 2: return "在设置应用程序与文件关联时出错，请重新安装软件。";
        case 3: return "在设置功能窗的功能时出错，请重新安装软件。";
        case 4: return "在读取工料机和混凝土配比数据时出错，请重新安装软件。";
        case 5: return "在设置新建文件夹时出错，请重新安装软件。";
        case 6: return "读取文件时出错，请检查示例文件夹是否存在或重新安装软件。";
        case 7: return "读取文件时出错，请检查项目文件夹是否存在或重新安装软件。";
        case 8: return "在设置软件启动尺寸时出错，请重新安装软件。";
        case 11: return "文件：" + folder + "/sjwjb/dhsjz/wjlb.dtp" + "  可能损坏或不存在，请重新启动或安装本软件。";
        case 12: return "文件：" + folder + "/roadcalc.ini" + "  可能损坏或不存在，请重新启动本软件。";
        default: return kReinstall;
    }
}

// The fixed labels of the row-data panel, rows 0 to 8.
constexpr const char* kRowDataLabels[9] = {"项目号", "项目名", "定额号", "单  位", "数  量",
                                           "费率号", "建安费", "单  价", "概预算"};

constexpr int kFileTreePage = 0;
constexpr int kSheetRowsBeforeRead = 35;
constexpr int kRecentMenuSlots = 5;
constexpr double kCongratulationEvery = 1000;

}  // namespace

void frmzhuct::ConnectStartup() {
    Load = [this] { Form_Load(); };
    Unload = [this](bool& cancel) { Form_Unload(cancel); };
}

void frmzhuct::Form_Load() {
    ModPubVar& state = app_.State();
    const base::ProgramFolder& programFolder = app_.ProgramFolder();
    int stage = 1;
    try {
        // 1. Control states: the table form of the sheet, nothing to paste yet.
        VSFlexGrid1.SetVisible(true);
        TreeView4.SetVisible(false);
        Menu("cdszbghh").SetChecked(true);
        StatusBar1.Panel(3).SetBevel(ui::PanelBevel::Raised);
        Toolbar1.Button(10).SetEnabled(false);
        // The sheet has its columns before the options set its fixed ones in stage 10.
        if (VSFlexGrid1.Cols() < SheetColumnCount) VSFlexGrid1.SetCols(SheetColumnCount);
        SSTab1.SetTab(kFileTreePage);
        StartupComplete = 0;
        state.report.ReportFormatData = 0;
        Text5.SetText("");
        Text5.SetVisible(false);

        // 2. The association (never reported), the row-data panel, the colours.
        stage = 2;
        ui::trapSilently(ui(), [&] { app_.Association().WriteFileAssociation(programFolder.Root()); });
        for (int row = 0; row < 9; ++row) VSFlexGrid2.SetText(row, 0, kRowDataLabels[row]);
        VSFlexGrid2.SetColWidth(0, 700);
        VSFlexGrid2.SetColAlignment(0, ui::AlignCenterCenter);
        VSFlexGrid2.SetColWidth(1, 1800);
        VSFlexGrid2.SetColAlignment(1, ui::AlignLeftCenter);
        Text1.SetText("");
        // Rows and columns kept in view by "表格列冻结" stand out on their own colour.
        VSFlexGrid1.SetBackColorFrozen(ui::Rgb(238, 250, 246));
        if (state.identity.ProjectLoaded == 0) {
            SettingsRead.colours = true;
            ReadColourSettings(app_);
        }

        stage = 3;
        BuildTaskPane(*this);

        // 4. Drglj reports its own failures; the load goes on either way.
        stage = 4;
        Drglj(state, programFolder, ui());

        stage = 5;
        BuildNewProjectGroup(*this);
        stage = 6;
        BuildSampleFolderGroup(app_);
        stage = 7;
        BuildProjectFolderGroup(app_);

        stage = 8;
        StartLayout();

        // 9. The file named on the command line. A failure while it is read ends the load here;
        // a refusal (a newer version, no or a wrong password) leaves an empty project and the load
        // goes on.
        stage = 9;
        if (!CommandLine.empty()) {
            state.identity.ProjectFilePath = CommandLine;
            state.identity.ProjectLoaded = 1;
            VSFlexGrid1.SetRows(kSheetRowsBeforeRead);
            VSFlexGrid1.Clear();
            Qddkwj(app_);
            Qdsbgsz(app_);
        }

        // 10. The window, the options and, without a file, the empty project of the stored kind.
        stage = 10;
        SettingsRead.window = true;
        ReadWindowPosition(app_);
        SettingsRead.environment = true;
        ReadEnvironmentOptions(app_);
        if (CommandLine.empty()) {
            ReadNextProjectKind(app_);
            Xjzjxm(app_);
        }

        // 11. The recent files into the free slots of the menu, in order; five at most.
        stage = 11;
        const std::filesystem::path recent = programFolder.NormDatabase() / "dhsjz" / "wjlb.dtp";
        if (std::filesystem::exists(recent)) {
            int slot = 0;
            for (const std::string& line : base::ReadTextLines(recent)) {
                if (line.empty()) continue;
                if (++slot > kRecentMenuSlots) throw base::Failure("more than five recent files in " + base::NativePath(recent));
                ui::MenuItem& item = Menu("wjlbm", slot);
                item.SetCaption(line);
                item.SetVisible(true);
                Menu("xl27").SetVisible(true);
            }
        } else {
            base::WriteTextLinesAtomically(recent, {});
        }

        // 12. The settings file: favourites and the start count; then the greeting.
        stage = 12;
        NextFavouriteNumber = 1;
        FavouriteFileCounter = 1000;
        StartCount = 0;
        const SettingsFileRead read = ReadSettingsFile(
            SettingsFilePath(programFolder), state.split, [this](const std::string& path, const std::string& name) {
                AddFavouriteFolder(*this, NextFavouriteNumber, path, name);
            });
        StartCount = read.startCount;
        SettingsRead.settingsFile = true;
        StartCount += 1;
        Text1.SetText("\r\n  本软件已启动 " + base::ShortNumber(StartCount) + " 次\r\n\r\n  非常感谢您的使用！");
        StartupComplete = 1;

        stage = 13;
        if (std::fmod(StartCount, kCongratulationEvery) == 0)
            ui().Inform("您使用本软件已经达到" + base::ShortNumber(StartCount) + "次,恭喜！恭喜！");
    } catch (const std::exception& failure) {
        const std::string message = StageMessage(stage, programFolder);
        ui().LogFailure(message, failure.what());
        ui().Problem(message);
    }
}

}  // namespace core
