// apps/qffee/frmdyyl.h — the fee program's preview "预览": one sheet of the report window's table
// as a printed page document, stepped from sheet to sheet, zoomed, and printed sheet by sheet. It
// reads the report window's controls and the report state at every drawing; each sheet is a page
// document of its own. No Qt.
//
//   +- 预览 ---------------------------------------------------------------+
//   | [关闭] [设置] [<] [>] [打印本页] [全部打印]        共3页 第1页          |
//   | vp: the sheet's pages                                                 |
//   | StatusBar1: a print's note, "已送打印机：<queue>", for a few seconds   |
//   +-----------------------------------------------------------------------+
#pragma once

#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/status_note.h"
#include "ui/toolbar.h"

namespace ui {
class PageDocument;
}

namespace qffee {

class FeeApp;
class frmdywj;

inline constexpr std::string_view kPreviewCaption = "预览";
inline constexpr std::string_view kFootFailed = "在进行表脚字体设置出错，请您检查后再试";  // 出错提示
inline constexpr std::string_view kPrintAllSheetsFailed = "在打印全部文件时出错，请您检查后再试";  // 出错提示
// The page footer with page numbers: the right part ".n." and eight blanks.
inline constexpr std::string_view kPageNumberFooter = "||.%d.        ";
// The printed top margin, whatever the report window's top-margin box holds.
inline constexpr int kPrintedTopMargin = 1247;

// The page count of the date line under a sheet: "共N页 第k页" of the pages that printing every
// sheet gives. Every sheet of a table is drawn in the same frame (as many table rows, of fixed
// heights, and the same foot), so each takes the sheetPages of the one drawn, and the foot stands on
// the last of them.
std::string PrintedPagesText(int sheets, int sheet, int sheetPages);

// The message of a failed drawing of table 1 to 4.
std::string PreviewFailedMessage(int table);

class frmdyyl : public ui::Form {
public:
    frmdyyl(FeeApp& app, frmdywj& report);
    ~frmdyyl() override;

    ui::CommandButton Command1{*this, "Command1"};  // 关闭
    ui::CommandButton Command2{*this, "Command2"};  // 设置
    ui::CommandButton Command3{*this, "Command3"};  // 后一页: the preceding sheet
    ui::CommandButton Command4{*this, "Command4"};  // 前一页: the following sheet
    ui::CommandButton Command5{*this, "Command5"};  // 打印本页
    ui::CommandButton Command6{*this, "Command6"};  // 全部打印
    ui::Label Label1{*this, "Label1"};
    ui::PageView vp{*this, "vp"};
    ui::StatusBar StatusBar1{*this, "StatusBar1"};
    ui::StatusNote PrintNote{*this, StatusBar1, "PrintNoteTimer"};

    ui::MenuItem menudyyl{*this, "menudyyl", "打印预览菜单"};
    ui::MenuItem menudyby{menudyyl, "menudyby", "打印报表"};
    ui::MenuItem sy1{menudyyl, "sy1", "-"};
    ui::MenuItem menudyxsff{menudyyl, "menudyxsff", "显示方法"};
    ui::MenuItem menudyzyxs{menudyxsff, "menudyzyxs", "整页显示"};
    ui::MenuItem menudyykxs{menudyxsff, "menudyykxs", "页宽显示"};
    ui::MenuItem menudysyxs{menudyxsff, "menudysyxs", "双页显示"};
    ui::MenuItem menudyzxxs{menudyxsff, "menudyzxxs", "最小显示"};
    ui::MenuItem menudylsxs{menudyxsff, "menudylsxs", "拉伸显示"};
    ui::MenuItem menudyxsbl{menudyyl, "menudyxsbl", "显示比例"};
    ui::MenuItem menudybl150{menudyxsbl, "menudybl150", "比例 150%"};
    ui::MenuItem menudybl125{menudyxsbl, "menudybl125", "比例 125%"};
    ui::MenuItem menudybl100{menudyxsbl, "menudybl100", "比例 100%"};
    ui::MenuItem menudybl75{menudyxsbl, "menudybl75", "比例 75%"};
    ui::MenuItem menudybl50{menudyxsbl, "menudybl50", "比例 50%"};
    ui::MenuItem menudybl25{menudyxsbl, "menudybl25", "比例 25%"};
    ui::MenuItem sy2{menudyyl, "sy2", "-"};
    ui::MenuItem menudydysz{menudyyl, "menudydysz", "打印设置"};
    ui::MenuItem sy3{menudyyl, "sy3", "-"};
    ui::MenuItem menudygbyl{menudyyl, "menudygbyl", "关闭预览"};

    ui::PageDocument& Document();
    // 1.0 on A4, 1.42 on A3, taken when the window loads.
    double FeePaperScale() const { return paperScale_; }

    void Form_Load();
    void Form_Resize();
    void Form_KeyPress(int& keyAscii);
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    // Every sheet of the table, from the first, one print each. The queue that took the sheets
    // ("" when a print failed, or the prints went to a file).
    std::string qbdy();
    void menudydysz_Click();

    // The current sheet by its table's layout.
    void DrawCurrentSheet();
    void bg13yl();
    void bg4yl();
    void bjztsz();

private:
    FeeApp& app_;
    frmdywj& report_;
    double paperScale_ = 1.0;
    std::string printer_;    // "" the current printer; the print set-up may choose another
    std::string printFile_;  // the PDF file the print set-up's print to file chose, for every later print

    void Close();
    // Where 全部打印 shows its steps: the preview's status bar, or the main window's when the preview
    // prints unseen.
    ui::StatusPanel* WalkPanel();
    // The sheet on show, once; the queue that took it ("" for a file). A Failure when the printer
    // does not take it.
    std::string PrintShown();
    // The frame every sheet shares: page set-up and the new document; then, after the table, the
    // foot, the end of the document and the label.
    void BeginSheet();
    void EndSheet();
    int Sheet() const;
};

}  // namespace qffee
