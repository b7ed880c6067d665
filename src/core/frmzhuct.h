// core/frmzhuct.h — the main window of qfroad: the project sheet, the side panel with its four
// pages, the rebar with the two toolbars, the status bar, the menus, and the handlers of its own
// layout and panels. Every subsystem reads and writes these controls (the sheet above all), which
// is why the window lives in core. No Qt.
//
//   +-------------------------------------------------------------------+
//   | menu bar (main_menus.h)                                            |
//   | CoolBar1: band 1 Toolbar2 (captions, ProgressBar1)                 |
//   |           band 2 Toolbar1 (icons, Text5)          | band 3         |
//   +--------------------------------------------+--+-------------------+
//   | VSFlexGrid1, the project sheet             |  | SSTab1            |
//   | (TreeView4, the tree form, on the same     |P | 文件夹 收藏窗      |
//   |  rectangle while it is shown)              |i | 功能窗 数据窗      |
//   |                                            |c |                   |
//   |                                            |1 |                   |
//   +--------------------------------------------+--+-------------------+
//   | StatusBar1: 状态 | 编辑方式 | 调整状况 (widest) | 行/总行 | 求和 | 数量 |
//   +-------------------------------------------------------------------+
//
// Pic1 is the splitter. The side panel is anchored to the right edge (SidePanelMode 1) until the
// first splitter press or task-pane collapse; from then on it keeps its left edge and stretches to
// the right edge (SidePanelMode 3).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/formula_references.h"
#include "core/main_toolbars.h"
#include "core/user_settings.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/image_list.h"
#include "ui/status_note.h"
#include "ui/tab_control.h"
#include "ui/toolbar.h"
#include "ui/tree_view.h"

namespace ui {
class MenuItem;
class UiServices;
}  // namespace ui

namespace core {

class QfroadApp;
class MainMenus;
struct ResetControls;

// SplitterDragX while no splitter drag is under way.
inline constexpr std::int32_t kNoSplitterDrag = 2147483647;

// SidePanelMode values.
inline constexpr std::int16_t kSidePanelAnchored = 1;
inline constexpr std::int16_t kSidePanelStretched = 3;

class frmzhuct : public ui::Form {
public:
    explicit frmzhuct(QfroadApp& app);
    ~frmzhuct() override;

    // ---- Image lists ----
    ui::ImageList ImageList1{*this, "ImageList1"};                // Toolbar2
    ui::ImageList ImageList2{*this, "ImageList2"};                // the three side trees
    ui::ImageList ImageList3{*this, "ImageList3"};                // the tree form TreeView4
    ui::ImageList imlToolbarIcons{*this, "imlToolbarIcons", 1};   // Toolbar1

    // ---- Rebar and toolbars ----
    ui::Rebar CoolBar1{*this, "CoolBar1"};
    ui::Toolbar Toolbar2{CoolBar1, "Toolbar2"};
    ui::ProgressBar ProgressBar1{Toolbar2, "ProgressBar1"};
    ui::Toolbar Toolbar1{CoolBar1, "Toolbar1"};
    ui::TextBox Text5{Toolbar1, "Text5"};  // the formula entry box of the sheet

    // ---- Sheet, tree form and splitter ----
    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};  // the project sheet
    ui::TreeView TreeView4{*this, "TreeView4"};
    ui::PictureBox Pic1{*this, "Pic1"};

    // ---- Side panel ----
    ui::TabControl SSTab1{*this, "SSTab1"};
    // Page 0 "文件夹"
    ui::TreeView TreeView1{SSTab1.Page(0), "TreeView1"};  // the file tree
    ui::FileListBox File1{SSTab1.Page(0), "File1"};
    // Page 1 "收藏窗"
    ui::TreeView TreeView5{SSTab1.Page(1), "TreeView5"};  // the favourites tree
    ui::ListBox List3{SSTab1.Page(1), "List3"};           // the favourite folders
    // Page 2 "功能窗"
    ui::TreeView TreeView3{SSTab1.Page(2), "TreeView3"};  // the task pane
    ui::CommandButton Command1{SSTab1.Page(2), "Command1"};
    ui::CommandButton Command2{SSTab1.Page(2), "Command2"};
    // Page 3 "数据窗": find, replace, row data and the information text
    ui::Frame Frame3{SSTab1.Page(3), "Frame3"};
    ui::TextBox Text4{Frame3, "Text4"};
    ui::ComboBox Combo1{Frame3, "Combo1"};
    ui::CommandButton Command3{Frame3, "Command3"};
    ui::CommandButton Command4{Frame3, "Command4"};
    ui::CommandButton Command7{Frame3, "Command7"};
    ui::Frame Frame2{SSTab1.Page(3), "Frame2"};
    ui::TextBox Text2{Frame2, "Text2"};
    ui::TextBox Text3{Frame2, "Text3"};
    ui::CommandButton Command5{Frame2, "Command5"};
    ui::CommandButton Command6{Frame2, "Command6"};
    ui::Frame Frame1{SSTab1.Page(3), "Frame1"};
    ui::Grid VSFlexGrid2{Frame1, "VSFlexGrid2"};  // the row-data panel
    ui::TextBox Text1{SSTab1.Page(3), "Text1"};

    // ---- Status bar ----
    ui::StatusBar StatusBar1{*this, "StatusBar1"};
    // A print the report window sent, which the printer's queue took, noted for a few seconds.
    ui::StatusNote PrintNote{*this, StatusBar1, "PrintNoteTimer"};

    // ---- Hidden helpers ----
    ui::ListBox List1{*this, "List1"};  // section copy
    ui::ListBox List2{*this, "List2"};  // block copy
    ui::ListBox List4{*this, "List4"};  // paste and bill-row insertion
    ui::ListBox List5{*this, "List5"};  // the norm-number pick list
    ui::Image imgNote{*this, "imgNote"};
    ui::Image imgNoteZ{*this, "imgNoteZ"};

    // ---- Menus ----
    // An item of the menu bar or of a pop-up menu by name (and array index); a Failure when absent.
    ui::MenuItem& Menu(std::string_view name, int index = -1) const;
    const MainMenus& MenuTable() const { return *menus_; }
    // The controls the state reset Cxcsh puts back: the sheet, the tree form, the status bar and
    // the menu items it checks, names or hides.
    ResetControls StateResetControls();

    // ---- Window state ----
    std::int16_t SidePanelMode = 0;
    std::int32_t SplitterDragX = kNoSplitterDrag;
    std::int16_t SplitterTop = 0;
    // The last cell selection of the sheet, as GetSelection1 records it (first row and column not
    // above the last ones).
    struct Selection {
        std::int16_t Row1 = 0;
        std::int16_t Row2 = 0;
        std::int16_t Col1 = 0;
        std::int16_t Col2 = 0;
    } SheetSelection;
    // The editing state that the sheet's event handlers share (sheet/): the cell-entry handler
    // reads what the edit start, the pick list and the formula box leave here.
    struct SheetEditing {
        std::int32_t PickListRow = 0;      // the row the norm-number pick list List5 was opened for
        double NormBeforeEdit = 0;         // the NormCode NormNo held before the change being entered
        std::int16_t FormulaEditMode = 0;  // 8 while Text5 edits a quantity formula
        std::int32_t FormulaEditRow = 0;   // the row of that formula
        std::string FormulaDecimalsText;   // its decimals part ("2位", "任意"), empty for none
        std::int16_t CursorRow = 0;        // the cell the keys of the sheet last left
        std::int16_t CursorCol = 0;
        std::string FormulaQuantityBefore;  // the quantity Text5's row held when the box opened
    } Editing;
    // The formula boxes of the dialogs that wait for a click on the sheet while their pick flag is 8
    // (CalcPickMode: Text1 of frmjsq; OtherCostPickMode: Text4 of frmqtfy; DialogPickFlags(1):
    // Text8 of frmdjcsl), and the item grid of frmdkxmmk while ModuleLinkMode is 8. Each dialog
    // puts its own here when it loads and clears them when it closes; the sheet's click inserts the
    // picked cell reference there.
    struct PickBox {
        ui::Form* dialog = nullptr;
        ui::TextBox* box = nullptr;
        ui::TabControl* tabs = nullptr;  // the box takes a pick only while tab 2 shows; null: always
        bool topmost = false;            // shown again above the other windows (the calculator)
    };
    struct PickBoxes {
        PickBox Calculator;
        PickBox OtherCosts;
        PickBox UnitPriceRow;
        ui::Grid* ModuleItems = nullptr;
    } PickTargets;
    // The note hover of the sheet: the cell whose note the popup shows (-1, -1 while none) and the
    // cell under the mouse.
    struct NoteCells {
        std::int32_t NoteRow = 0;
        std::int32_t NoteCol = 0;
        std::int32_t MouseRow = 0;
        std::int32_t MouseCol = 0;
    } NoteCell;
    // Set by the sheet: the row context of the current cell (edit mode, locks, row commands, status
    // texts, row data). The sheet layout runs it last, so that a new or opened project fits its first
    // current cell even when the cell did not move.
    std::function<void()> RowContextRefresh;
    // The resource grid VSFlexGrid3 of the data-information window frmcdjsxx while it is loaded
    // (the window puts it here when it loads and clears it when it closes); the row context lists
    // the current norm's resources there.
    ui::Grid* DataInfoResources = nullptr;
    // 0 while the window loads, 1 once the load has read the settings file: the sheet layout sets
    // the user-adjustable column widths only while it is 0.
    std::int16_t StartupComplete = 0;

    // ---- Start-up (frmzhuct_load.cpp) ----
    // The project file named on the command line, "" for none; the program sets it before the
    // window is shown.
    std::string CommandLine;
    // How many times the program has been started, this start included once the load has read the
    // settings file.
    double StartCount = 0;
    // What the load read of the user's settings; the exit writes back only that.
    SettingsReadState SettingsRead;
    // Connects the load and the unload to Form_Load and Form_Unload. The program does so before it
    // shows the window; a window built only to test its layout or panels stays without them.
    void ConnectStartup();
    // The load, in thirteen stages, each with its own failure message; a failure ends the load.
    void Form_Load();

    // ---- The side trees (task_pane.cpp) ----
    std::string LastSampleFileKey;           // key of the last file node under "示例文件夹"
    std::string LastProjectFileKey = "100_";  // likewise under "项目文件夹"; files there start at 101
    std::int16_t NextFavouriteNumber = 1;     // number of the next favourite folder
    std::int16_t FavouriteFileCounter = 1000; // number of the last favourite file node
    void TreeView1_NodeClick(ui::TreeNode& node);
    void TreeView3_NodeClick(ui::TreeNode& node);
    void TreeView5_NodeClick(ui::TreeNode& node);

    // ---- Shutdown (shutdown.cpp) ----
    // Every unload of the window (the close box above all): the save question, the other windows
    // unloaded, the settings written. Cancel keeps the window open.
    void Form_Unload(bool& cancel);
    // The exit command "退出": the question and the settings as above, then the program ends.
    void ExitProgram();
    // Set by the program: unloads every other loaded window, each with its own unload handling.
    std::function<void()> UnloadOtherWindows;

    // ---- Layout (frmzhuct_layout.cpp) ----
    // The layout pass: every size change, the start, the splitter release and the task-pane
    // toggles run it.
    void Form_Resize();
    // The fit of the side panel to the sheet after the toolbar-band or status-bar toggle.
    void FitSidePanel();
    // The first layout of the window at start-up: no drag under way, the side panel anchored at
    // the right edge with the splitter against it, then the layout pass.
    void StartLayout();
    void Pic1_MouseDown(int button, int shift, double x, double y);
    void Pic1_MouseMove(int button, int shift, double x, double y);
    void Pic1_MouseUp(int button, int shift, double x, double y);
    void cdgjl_Click();
    void cdztl_Click();
    void czxdao_Click();
    void Command1_Click();
    void Command2_Click();

    // ---- Panels (frmzhuct_panels.cpp) ----
    void SSTab1_Click(int previousTab);
    void SSTab1_DblClick();
    void StatusBar1_PanelDblClick(ui::StatusPanel& panel);
    void TreeView1_MouseMove(int button, int shift, double x, double y);
    void TreeView3_MouseMove(int button, int shift, double x, double y);
    void TreeView5_MouseMove(int button, int shift, double x, double y);
    // "退出": ExitProgram.
    void tchu_Click();

    // ---- Toolbars (frmzhuct_toolbars.cpp) ----
    void Toolbar1_ButtonClick(ui::ToolbarButton& button);
    void Toolbar2_ButtonClick(ui::ToolbarButton& button);
    void Toolbar1_ButtonMenuClick(ui::ToolbarButton& button, ui::ButtonMenu& item);
    void Toolbar2_ButtonMenuClick(ui::ToolbarButton& button, ui::ButtonMenu& item);
    // Toolbar key "显示": the hide items back to their "隐藏" captions and checked (by project
    // kind), every hidden sheet row shown again.
    void ShowAllRows();
    // The "输入法" button is down: an edit in a text column switches the system input method.
    bool InputMethodOn() const;

private:
    QfroadApp& app_;
    std::unique_ptr<MainMenus> menus_;
    bool exiting_ = false;  // the exit command has asked and written; the unload does nothing more

    ui::UiServices& ui() const;
    void DesignControls();
    void DesignSidePanel();
    void DesignStatusBar();
    void DesignImageLists();
    void ConnectEvents();
    void BindCommands();

    // frmzhuct_layout.cpp
    void AlignStatusBar();
    void LayoutDataPageHeights();
    void MoveSplitterBy(double x);
    void SplitterRelease(int button, int shift, double x, double y);
    void ToggleTaskPane(bool moveGrips);
    void ShiftSheetForBar(ui::Control& bar, bool moveTop);
    void RepaintWindow();

    // frmzhuct_toolbars.cpp
    void RunToolAction(ToolAction action, int value, const CommandList& commands);
    void NewProjectOfCurrentKind();
    void NewProjectOfKind(int kind);
    void DeleteSelectedRows();
    void OpenCalculator();
    void OpenOtherCostWindow();
};

}  // namespace core
