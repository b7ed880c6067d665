// apps/qfedit/frmqfedit.h — the main window of the norm data editing tool: the data grid under the
// toolbar in its rebar, the page document of the preview over the grid, the status bar, the menus
// and the grid's context menu; the clipboard, row, editor, help, about and exit commands. No Qt.
//
//   文件(&F) 编辑(&E) 工料机 补充定额 概预算定额 各省定额 工具(&T) 帮助(&H)
//   CoolBar1: Toolbar1 (打开 保存 | 打印 预览 | 剪切 复制 粘贴 | 插入行 删除行 | 查找 | 关闭预览 |)
//   VSFlexGrid1, the open data set (VSPrinter1 in its place in the preview view)
//   StatusBar1: 双击左键编辑 | column：row/rows | the cell under the pointer
#pragma once

#include <string>
#include <string_view>

#include "apps/qfedit/edit_app.h"

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/image_list.h"
#include "ui/menu.h"
#include "ui/status_note.h"
#include "ui/toolbar.h"

namespace qfedit {

class EditApp;

inline constexpr std::string_view kMainCaption = "修改数据";
inline constexpr std::string_view kNotANorm = "本文件不是定额，不能进行编辑。";
inline constexpr std::string_view kNotAResource = "本文件不是工料机，不能进行编辑。";
inline constexpr std::string_view kNoHelp = "本程序没有帮助文件。";
inline constexpr std::string_view kAbout = "本程序用来修改工料机、定额等数据文件。";
inline constexpr std::string_view kUnsavedQuestion = "修改的数据还没有保存，是否保存？";

// The editor of a row of the data set: none for a norm book row without data or no set open.
RecordEditor EditorFor(int dataSet, const std::string& rowData);

class frmqfedit : public ui::Form {
public:
    explicit frmqfedit(EditApp& app);
    ~frmqfedit() override;

    ui::ImageList ImageList1{*this, "ImageList1"};
    ui::Rebar CoolBar1{*this, "CoolBar1"};
    ui::Toolbar Toolbar1{CoolBar1, "Toolbar1"};
    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::PageView VSPrinter1{*this, "VSPrinter1"};
    ui::StatusBar StatusBar1{*this, "StatusBar1"};
    // A print the printer's queue took says so across the status bar for a few seconds.
    ui::StatusNote PrintNote{*this, StatusBar1, "PrintNoteTimer"};

    // ---- Menus ----
    ui::MenuItem cdwenj{*this, "cdwenj", "文件(&F)"};
    ui::MenuItem cdbaoc{cdwenj, "cdbaoc", "保存(&S)"};
    ui::MenuItem cdwenjSep1{cdwenj, "cdwenjSep1", "-"};
    ui::MenuItem cdymsz{cdwenj, "cdymsz", "页面设置(&U)"};
    ui::MenuItem cdyulan{cdwenj, "cdyulan", "预览(&V)"};
    ui::MenuItem cddayin{cdwenj, "cddayin", "打印(&P)"};
    ui::MenuItem cdwenjSep2{cdwenj, "cdwenjSep2", "-"};
    ui::MenuItem cdtchu{cdwenj, "cdtchu", "退出(&X)"};

    ui::MenuItem cdbj{*this, "cdbj", "编辑(&E)"};
    ui::MenuItem cdjq{cdbj, "cdjq", "剪切"};
    ui::MenuItem cdzhh{cdbj, "cdzhh", "复制"};
    ui::MenuItem cdnt{cdbj, "cdnt", "粘贴"};
    ui::MenuItem cdbjSep1{cdbj, "cdbjSep1", "-"};
    ui::MenuItem cdbianj{cdbj, "cdbianj", "编辑"};
    ui::MenuItem cdbjSep2{cdbj, "cdbjSep2", "-"};
    ui::MenuItem cdchrh{cdbj, "cdchrh", "插入行"};
    ui::MenuItem cdschh{cdbj, "cdschh", "删除行"};

    ui::MenuItem cdglj{*this, "cdglj", "工料机"};
    ui::MenuItem cddkglj{cdglj, "cddkglj", "定额工料机"};
    ui::MenuItem cddkjxtb{cdglj, "cddkjxtb", "定额机械"};
    ui::MenuItem cdgljSep1{cdglj, "cdgljSep1", "-"};
    ui::MenuItem cdhntsj{cdglj, "cdhntsj", "混凝土砂浆"};
    ui::MenuItem cdgljSep2{cdglj, "cdgljSep2", "-"};

    ui::MenuItem cdbcdesj{*this, "cdbcdesj", "补充定额"};
    ui::MenuItem cddkbccl{cdbcdesj, "cddkbccl", "材料数据"};
    ui::MenuItem cddkbcjx{cdbcdesj, "cddkbcjx", "机械数据"};
    ui::MenuItem cddkbcmc{cdbcdesj, "cddkbcmc", "定额名称数据"};
    ui::MenuItem cdbcdesjSep1{cdbcdesj, "cdbcdesjSep1", "-"};

    ui::MenuItem cdysdesj{*this, "cdysdesj", "概预算定额"};
    ui::MenuItem cddkysmc{cdysdesj, "cddkysmc", "预算名称数据"};
    ui::MenuItem cddkgsmc{cdysdesj, "cddkgsmc", "概算名称数据"};
    ui::MenuItem cdysdesjSep1{cdysdesj, "cdysdesjSep1", "-"};

    ui::MenuItem cdgsbcdesj{*this, "cdgsbcdesj", "各省定额"};
    ui::MenuItem menugsbcde{cdgsbcdesj, "menugsbcde", "定额名称数据"};
    ui::MenuItem menugsglj{cdgsbcdesj, "menugsglj", "补充工料机"};
    ui::MenuItem cdgsbcdesjSep1{cdgsbcdesj, "cdgsbcdesjSep1", "-"};

    ui::MenuItem cdtool{*this, "cdtool", "工具(&T)"};
    ui::MenuItem menujsjj{cdtool, "menujsjj", "重新计算基价"};
    ui::MenuItem cdbjde{cdtool, "cdbjde", "编辑定额"};
    ui::MenuItem cdbjglj{cdtool, "cdbjglj", "编辑其他"};

    ui::MenuItem help{*this, "help", "帮助(&H)"};
    ui::MenuItem cdbangzh{help, "cdbangzh", "帮助"};
    ui::MenuItem helpSep1{help, "helpSep1", "-"};
    ui::MenuItem cdguany{help, "cdguany", "关于(&A)"};

    // The grid's context menu, never shown in the menu bar.
    ui::MenuItem yjcd{*this, "yjcd", "右键菜单"};
    ui::MenuItem yjcdjq{yjcd, "yjcdjq", "剪切"};
    ui::MenuItem yjcdfz{yjcd, "yjcdfz", "复制"};
    ui::MenuItem yjcdnt{yjcd, "yjcdnt", "粘贴"};
    ui::MenuItem yjcdSep1{yjcd, "yjcdSep1", "-"};
    ui::MenuItem yjcdbj{yjcd, "yjcdbj", "编辑"};
    ui::MenuItem yjcdSep2{yjcd, "yjcdSep2", "-"};
    ui::MenuItem yjcdchrh{yjcd, "yjcdchrh", "插入行"};
    ui::MenuItem yjcdschh{yjcd, "yjcdschh", "删除行"};

    // ---- Start-up, layout, closing ----
    void Form_Load();
    void Form_Resize();
    // The close box: unsaved edits are asked about first.
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode);

    // ---- Commands ----
    void cdbaoc_Click();
    void cdtchu_Click();
    void cdjq_Click();
    void cdzhh_Click();
    void cdnt_Click();
    void cdbianj_Click();
    void cdchrh_Click();
    void cdschh_Click();
    void OpenDataSet_Click(int dataSet);
    void menujsjj_Click();
    void cdbjde_Click();
    void cdbjglj_Click();
    void cdbangzh_Click();
    void cdguany_Click();
    void Toolbar1_ButtonClick(ui::ToolbarButton& button);
    // "关闭预览": back to the grid view.
    void ShowGridView();
    // The preview view: the page document in the grid's place, with the toolbar's 关闭预览.
    void ShowPreviewView();

    // ---- Grid events ----
    void VSFlexGrid1_BeforeEdit(int row, int col, bool& cancel);
    void VSFlexGrid1_ValidateEdit(int row, int col, bool& cancel);
    void VSFlexGrid1_AfterEdit(int row, int col);
    void VSFlexGrid1_MouseUp(int button, double x, double y);
    void VSFlexGrid1_MouseMove(double x, double y);
    void VSFlexGrid1_RowColChange();

    // The question about unsaved edits: true when the command may go on (no edits, No, or Yes
    // with a completed save).
    bool AskToSaveEdits();

private:
    EditApp& app_;
    bool closingAsked_ = false;

    void DesignControls();
    void DesignMenus();
    void ConnectEvents();
    void ShowEditor(RecordEditor editor);
};

}  // namespace qfedit
