// apps/qffee/frmMain.h — the fee program's main window: the fee sheet under its chapter tabs, the
// toolbar in its rebar, the status bar and the menus; the file commands, the window's place and
// the recent files in the fee program's own settings. No Qt.
//
//   +---------------------------------------------------------------+
//   | 文件(&F) 编辑(&E) 视图(&V) 工具(&T) 帮助(&H)                      |
//   | CoolBar1: Toolbar1 (新建 打开 保存 | 打印 | 剪切 复制 粘贴 | …)      |
//   | SSTab1: 第100章 第200章 … 第1000章                               |
//   | VSFlexGrid1, the fee sheet                                     |
//   | sbStatusBar: 状态 | 行列 | 和 | 其他 | 名称                        |
//   +---------------------------------------------------------------+
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/image_list.h"
#include "ui/menu.h"
#include "ui/status_note.h"
#include "ui/tab_control.h"
#include "ui/toolbar.h"

namespace qffee {

class FeeApp;

inline constexpr std::string_view kSaveQuestion = "本文件内容已改变，是否保存文件?";
inline constexpr std::string_view kNewFailed = "在新建文件时出错，请再试试。";

class frmMain : public ui::Form {
public:
    explicit frmMain(FeeApp& app);
    ~frmMain() override;

    ui::ImageList imlToolbarIcons{*this, "imlToolbarIcons"};
    ui::Rebar CoolBar1{*this, "CoolBar1"};
    ui::Toolbar Toolbar1{CoolBar1, "Toolbar1"};
    ui::TabControl SSTab1{*this, "SSTab1"};
    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};  // the fee sheet
    ui::StatusBar sbStatusBar{*this, "sbStatusBar"};
    // The note of the report window's print, which has no status bar of its own.
    ui::StatusNote PrintNote{*this, sbStatusBar, "PrintNoteTimer"};

    // ---- Menus ----
    ui::MenuItem mnuFile{*this, "mnuFile", "文件(&F)"};
    ui::MenuItem mnuFileNew{mnuFile, "mnuFileNew", "新建(&N)"};
    ui::MenuItem mnuFileOpen{mnuFile, "mnuFileOpen", "打开(&O)..."};
    ui::MenuItem mnuFileSave{mnuFile, "mnuFileSave", "保存(&S)"};
    ui::MenuItem mnuFileSaveAs{mnuFile, "mnuFileSaveAs", "另存为(&A)..."};
    ui::MenuItem mnuFileProperties{mnuFile, "mnuFileProperties", "属性(&I)"};
    ui::MenuItem mnuFilePrintPreview{mnuFile, "mnuFilePrintPreview", "打印预览(&W)"};
    ui::MenuItem mnuFilePrint{mnuFile, "mnuFilePrint", "打印(&P)..."};
    ui::MenuItem mnuFilePrintsetup{mnuFile, "mnuFilePrintsetup", "打印机设置(&U)..."};
    ui::MenuItem mnuFileMRU1{mnuFile, "mnuFileMRU", 1};
    ui::MenuItem mnuFileMRU2{mnuFile, "mnuFileMRU", 2};
    ui::MenuItem mnuFileMRU3{mnuFile, "mnuFileMRU", 3};
    ui::MenuItem mnuFileMRU4{mnuFile, "mnuFileMRU", 4};
    ui::MenuItem mnuFileMRU5{mnuFile, "mnuFileMRU", 5};
    ui::MenuItem mnuFileBar5{mnuFile, "mnuFileBar5", "-"};
    ui::MenuItem mnuFileExit{mnuFile, "mnuFileExit", "退出(&E)"};

    ui::MenuItem mnuEdit{*this, "mnuEdit", "编辑(&E)"};
    ui::MenuItem mnuEditCut{mnuEdit, "mnuEditCut", "剪切(&T)"};
    ui::MenuItem mnuEditCopy{mnuEdit, "mnuEditCopy", "复制(&C)"};
    ui::MenuItem mnuEditPaste{mnuEdit, "mnuEditPaste", "粘贴(&P)"};
    ui::MenuItem munsh{mnuEdit, "munsh", "删除"};
    ui::MenuItem munshch{mnuEdit, "munshch", "删除行"};
    ui::MenuItem munscbq{mnuEdit, "munscbq", "删除本期"};
    ui::MenuItem munchrh{mnuEdit, "munchrh", "插入行"};
    ui::MenuItem muncrdh{mnuEdit, "muncrdh", "插入多行"};
    ui::MenuItem munzjqs{mnuEdit, "munzjqs", "增加期数"};
    ui::MenuItem munbjwb{mnuEdit, "munbjwb", "编辑文本"};
    ui::MenuItem muntjqd{mnuEdit, "muntjqd", "添加清单"};

    ui::MenuItem mnuView{*this, "mnuView", "视图(&V)"};
    ui::MenuItem mnuViewToolbar{mnuView, "mnuViewToolbar", "工具栏(&T)"};
    ui::MenuItem mnuViewStatusBar{mnuView, "mnuViewStatusBar", "状态栏(&B)"};
    ui::MenuItem mnuxssyh{mnuView, "mnuxssyh", "显示所有行"};

    ui::MenuItem mnuTools{*this, "mnuTools", "工具(&T)"};
    ui::MenuItem munjsq{mnuTools, "munjsq", "计算器"};
    ui::MenuItem menusxbg{mnuTools, "menusxbg", "刷新表格"};
    ui::MenuItem menuxmdj{mnuTools, "menuxmdj", "细目＝节单位单价"};
    ui::MenuItem menuxmhzj{mnuTools, "menuxmhzj", "细目汇总到节"};

    ui::MenuItem mnuHelp{*this, "mnuHelp", "帮助(&H)"};
    ui::MenuItem mnuHelpContents{mnuHelp, "mnuHelpContents", "目录(&C)"};
    ui::MenuItem mnuHelpSearchForHelpOn{mnuHelp, "mnuHelpSearchForHelpOn", "搜索帮助主题(&S)..."};
    ui::MenuItem mnuHelpAbout{mnuHelp, "mnuHelpAbout", "关于(&A) "};

    // Recent entry i (1 to 5).
    ui::MenuItem& mnuFileMRU(int i);

    // ---- Start-up, layout, closing ----
    void Form_Load();
    void Form_Resize();
    // Every close of the window (the close box above all): a changed sheet is asked about as 退出
    // asks; 取消, or a save that does not complete, keeps the window open.
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode);

    // ---- File commands ----
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    // Opens the fee file (or imports the bill-of-quantities project) as 打开 does once it is chosen:
    // the desktop starts the program with a document from its file manager this way.
    void OpenFeeFile(const std::filesystem::path& file);
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileMRU_Click(int i);
    void mnuFileExit_Click();
    // "刷新表格" (F5).
    void menusxbg_Click();

    // ---- The sheet and the toolbar ----
    void VSFlexGrid1_StartEdit(int row, int col, bool& cancel);
    void VSFlexGrid1_AfterEdit(int row, int col);
    void VSFlexGrid1_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
    void VSFlexGrid1_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void VSFlexGrid1_MouseDown(int button, int shift, double x, double y);
    void VSFlexGrid1_MouseMove(int button, int shift, double x, double y);
    void VSFlexGrid1_MouseUp(int button, int shift, double x, double y);
    // The selected block into row1, col1, row2, col2 and its sum into status panel 3.
    void GetSelection1(int& row1, int& col1, int& row2, int& col2);
    void Toolbar1_ButtonClick(ui::ToolbarButton& button);
    // One chapter of the sheet at a time.
    void SSTab1_Click(int previousTab);

    // ---- View, printer and help ----
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    void mnuFilePrintsetup_Click();
    void mnuHelpContents_Click();
    void mnuHelpAbout_Click();

    // The question before a changed sheet is replaced or the program ends: true when the command
    // may go on (no change, No, or Yes with a completed save).
    bool AskToSaveChanges();
    // The window's place and the recent files into the settings store.
    void StoreWindowAndRecentFiles();
    // Set by the program: unloads every other loaded window when this one closes.
    std::function<void()> UnloadOtherWindows;

private:
    FeeApp& app_;

    void DesignControls();
    void DesignMenus();
    void ConnectEvents();
    void ConnectSheetEvents();
    void PaintMarks(int row, int col, bool marked);
    void RestoreWindowAndRecentFiles();
};

}  // namespace qffee
