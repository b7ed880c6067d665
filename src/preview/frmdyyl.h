// preview/frmdyyl.h — the print preview "打印预览": the current sheet of the report window's table
// as printed pages in its page document vp, with the sheet and page controls along the top, the
// context menu cdbgczcd and the zoom panels of the status bar. It reads the report window live
// through a ReportWindowLink and draws through the table's renderer of the SheetRendererTable; its
// page furniture (title font, header lines, body font, footer) is what every renderer calls.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "preview/report_window_link.h"
#include "reports/sheet_row_index.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/status_note.h"
#include "ui/toolbar.h"

namespace core {
class QfroadApp;
class ModPubVar;
}  // namespace core

namespace ui {
class PageDocument;
class UiServices;
}  // namespace ui

namespace preview {

class SheetRendererTable;

// The preview's state of a multi-page sheet: its pages, the page on show and the report-grid rows
// (and for 附28 the column block) of that page.
struct SheetPageRange {
    std::int16_t PageCount = 0;
    std::int16_t CurrentPage = 0;
    std::int16_t PageFirstRow = 0;
    std::int16_t PageLastRow = 0;
    std::int16_t PageFirstRow2 = 0;
    std::int16_t PageLastRow2 = 0;
    std::int16_t PageFirstColumn = 0;
    std::int16_t PageLastColumn = 0;
};

class frmdyyl : public ui::Form {
public:
    frmdyyl(core::QfroadApp& app, ReportWindowLink& report, const SheetRendererTable& renderers);
    ~frmdyyl() override;

    // ---- Controls, left to right along the top, then the pages and the status bar ----
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command12{*this, "Command12"};
    ui::CommandButton Command9{*this, "Command9"};
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::CommandButton Command10{*this, "Command10"};
    ui::CommandButton Command11{*this, "Command11"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command13{*this, "Command13"};
    ui::CommandButton Command15{*this, "Command15"};
    ui::TextBox Text3{*this, "Text3"};
    ui::TextBox Text4{*this, "Text4"};
    ui::PageView vp{*this, "vp"};
    ui::StatusBar StatusBar1{*this, "StatusBar1"};
    // A print the printer's queue took says so across the status bar for a few seconds.
    ui::StatusNote PrintNote{*this, StatusBar1, "PrintNoteTimer"};

    // ---- The context menu "右键菜单" ----
    ui::MenuItem cdbgczcd{*this, "cdbgczcd", "右键菜单"};
    ui::MenuItem cdbgdyby{cdbgczcd, "cdbgdyby", "打印本页"};
    ui::MenuItem cdbgqbdy{cdbgczcd, "cdbgqbdy", "全部打印"};
    ui::MenuItem hx1{cdbgczcd, "hx1", "-"};
    ui::MenuItem cdbgxsff{cdbgczcd, "cdbgxsff", "显示方法"};
    ui::MenuItem cdbgzyxs{cdbgxsff, "cdbgzyxs", "整页显示"};
    ui::MenuItem cdbgykxs{cdbgxsff, "cdbgykxs", "页宽显示"};
    ui::MenuItem cdbgsyxs{cdbgxsff, "cdbgsyxs", "双页显示"};
    ui::MenuItem cdbgzxxs{cdbgxsff, "cdbgzxxs", "最小显示"};
    ui::MenuItem cdbglsxs{cdbgxsff, "cdbglsxs", "拉伸显示"};
    ui::MenuItem cdbgxsbl{cdbgczcd, "cdbgxsbl", "显示比例"};
    ui::MenuItem cdbgbl150{cdbgxsbl, "cdbgbl150", "比例 150%"};
    ui::MenuItem cdbgbl125{cdbgxsbl, "cdbgbl125", "比例 125%"};
    ui::MenuItem cdbgbl100{cdbgxsbl, "cdbgbl100", "比例 100%"};
    ui::MenuItem cdbgbl90{cdbgxsbl, "cdbgbl90", "比例 90%"};
    ui::MenuItem cdbgbl80{cdbgxsbl, "cdbgbl80", "比例 80%"};
    ui::MenuItem cdbgbl70{cdbgxsbl, "cdbgbl70", "比例 70%"};
    ui::MenuItem cdbgbl60{cdbgxsbl, "cdbgbl60", "比例 60%"};
    ui::MenuItem cdbgbl50{cdbgxsbl, "cdbgbl50", "比例 50%"};
    ui::MenuItem cdbgbl25{cdbgxsbl, "cdbgbl25", "比例 25%"};
    ui::MenuItem hx2{cdbgczcd, "hx2", "-"};
    ui::MenuItem cdbgxyy{cdbgczcd, "cdbgxyy", "下一页"};
    ui::MenuItem cdbgsyy{cdbgczcd, "cdbgsyy", "上一页"};
    ui::MenuItem hx4{cdbgczcd, "hx4", "-"};
    ui::MenuItem munrtf{cdbgczcd, "munrtf", "导出到RTF"};
    ui::MenuItem cdbgdysz{cdbgczcd, "cdbgdysz", "打印设置"};
    ui::MenuItem hx3{cdbgczcd, "hx3", "-"};
    ui::MenuItem cdbggbyl{cdbgczcd, "cdbggbyl", "关闭预览"};

    // ---- Window state ----
    double PaperScale = 1.0;
    SheetPageRange Range;

    ui::PageDocument& Document();
    core::QfroadApp& App() const { return app_; }
    ReportWindowLink& Report() const { return report_; }
    const SheetRendererTable& Renderers() const { return renderers_; }

    // ---- Start-up, closing, keys, resizing, menu ----
    void Form_Load();
    // The closing routine; false when it failed before the window went.
    bool cdbggbyl_Click();
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode);
    void Form_KeyPress(int& key);
    void Form_Resize();
    // Enables "下一页" and "上一页" by the sheet boxes and pops the menu up.
    void ShowContextMenu();
    void StatusBar1_PanelClick(ui::StatusPanel& panel);

    // Draws sheet CurrentSheet of the current table by its renderer (start-up step 7, and the
    // sheet steps): the sheet box and the page controls first, then the renderer.
    void DrawCurrentSheet();

    // ---- Sheet and page steps (frmdyyl_navigation.cpp) ----
    void Command10_Click();  // 下一张
    void Command9_Click();   // 上一张
    void Command12_Click();  // 第一张 (08)
    void Command11_Click();  // 最后一张 (08)
    void Command1_Click();   // next page
    void Command2_Click();   // previous page

    // ---- Printing (frmdyyl_printing.cpp) ----
    void Command13_Click();  // 打印本页
    void Command15_Click();  // 全部打印
    void cdbgdysz_Click();   // 打印设置
    // Every sheet of the table from sheet 1, every page of a multi-page sheet (false when a print
    // failed: the user has been told); the sheets Text3 to Text4.
    bool qbdy();
    void subfbdy();
    void Text3_Change();
    void Text4_Change();
    // The note of a print goes to note's status bar instead of this window's: a preview made only to
    // print for the report window is never seen.
    void NotePrintsOn(ui::StatusNote& note) { printNote_ = &note; }
    // What the page document holds, once, on the chosen printer (or file) without a dialog, named
    // after the table and sheet; a Failure when the printer does not take it.
    void PrintDocumentOnce();

    // ---- RTF export (frmdyyl_rtf.cpp) ----
    void munrtf_Click();  // 导出到RTF

    // ---- Page furniture: the four routines every renderer calls ----
    void btztsz();
    void btwbzt();
    void bttisz();
    void bjztsz();

    // ---- Values the furniture and the renderers share ----
    std::int16_t TableVariant() const;
    // The number in a text box: its leading number.
    static double BoxNumber(const ui::TextBox& box);

private:
    ui::StatusNote* printNote_ = &PrintNote;
    void Command3_Click() { ShowContextMenu(); }
    void vp_MouseDown(int button, int shift, double x, double y);
    void SetZoom(double percent);
    void SetMode(ui::ZoomMode mode);
    void ShowZoom();  // the zoom panel shows the zoom the pages are at
    void DrawSheetRenderer();
    void DrawPageRenderer();
    void SheetAction(bool next);
    void MoveGroup(bool next);
    void MoveAnnex28Block(bool next, std::int16_t n);
    void ResetAnnex28Page();
    void ShowPageRows(int page);
    void PrintSheetAndStep();
    // The print queue's name of the job of the sheet (and page) on show: the table as the chooser
    // names it and the sheet, "03表 建筑安装工程费计算表 第1页".
    std::string JobTitle() const;
    // The walk's sheets from the one on show, each page told to beforePage before it is printed:
    // the page of the walk and the pages it is known to have.
    void PrintSheets(int sheets, const std::function<void(int page, int pages)>& beforePage);
    // The first project-sheet row whose name and id read as the 项 picker's text ("name  /id"),
    // else 0 (the header lines of 附18 and 附32).
    int SheetRowOfItem(const std::string& picker) const;

    core::QfroadApp& app_;
    ReportWindowLink& report_;
    const SheetRendererTable& renderers_;
    bool closing_ = false;
    // The PDF file 打印设置's print to file chose: every later print of this opening goes there too.
    std::string printFile_;
    // Told before each page of a walk is printed (PrintSheets); empty outside a walk.
    std::function<void()> pagePrinting_;
    // SheetRowOfItem's rows by their picker texts while a print walk runs (indexed at its first ask).
    mutable std::optional<reports::SheetRowIndex> sheetRowsOfItems_;
};

// The report window's "预览": a fresh preview, shown modally with the report window as its owner;
// returns when it is closed.
void ShowPreview(core::QfroadApp& app, ReportWindowLink& report, const SheetRendererTable& renderers);

}  // namespace preview
