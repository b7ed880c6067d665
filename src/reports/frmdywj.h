// reports/frmdywj.h — the report window "打印报表": the table chooser and its option ticks, the report
// grid, the page set-up, the header and footer texts and the output buttons, and the state its
// start-up computes for the builders (off-site loss rates, the item lists, the sheets of 08). No Qt.
//
//   +- 打印报表      03表  建筑安装工程费计算表 -----------------------------------+
//   | [报表][数据][纸张][字体][页边距][标题][汇总表][表头脚][分析表][连打]       |
//   | +- 选择报表 ---------------------------------------------------------+   |
//   | | 报表 [Combo11 ......................]  [Combo15 variant ......]     |   |
//   | | [ ] option ticks of the table            结转至 [Text8]   共 1 页   |   |
//   | +--------------------------------------------------------------------+   |
//   |  (tab 数据: 第 1页  共 1页        title caption        selection sum)     |
//   |  (          per-table bar, then the report grid VSFlexGrid1)             |
//   +---------------------------------------------------------------------------+
//   [打印][预览]     [到剪切板][到Excel][单价×系数]      [#]          [关闭]
//
// Every builder, option handler and picker handler of the report tables is a routine of this window
// (it takes the window and reads and writes its controls); which routine serves which table is the
// registry's (reports/report_table_registry.h). Control handlers run also when the program changes a
// control: setting a combo's text runs its Change, a tick its Click, an option button its Click.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mod_pub_var_array.h"
#include "reports/item_totals.h"
#include "reports/norm_sections.h"
#include "reports/sheet_row_index.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/tab_control.h"

namespace core {
class QfroadApp;
class ModPubVar;
}  // namespace core
namespace sheet {
class frmFlexNote;
}

namespace reports {

class ReportTableRegistry;
struct ReportTableRow;
enum class ReportOption : int;
enum class ReportPicker : int;
enum class ReportBar : int;

// The tabs of SSTab1.
enum ReportTab : int {
    TabReport = 0, TabData, TabPaper, TabFonts, TabMargins, TabTitles, TabSummary, TabHeaderFooter,
    TabAnalysis, TabBatch, ReportTabCount
};

class frmdywj : public ui::Form {
public:
    frmdywj(core::QfroadApp& app, const ReportTableRegistry& registry);
    ~frmdywj() override;

    // ---- Tab 0 "报表" ----
    ui::TabControl SSTab1{*this, "SSTab1"};
    ui::Frame Frame1{SSTab1.Page(TabReport), "Frame1"};  // "选择报表"
    ui::Label Label4{Frame1, "Label4"};                  // "报表"
    ui::ComboBox Combo11{Frame1, "Combo11"};             // the chooser
    ui::ComboBox Combo15{Frame1, "Combo15"};             // the variant list
    ui::CheckBox Check5{Frame1, "Check5"};
    ui::CheckBox Check6{Frame1, "Check6"};
    ui::CheckBox Check7{Frame1, "Check7"};
    ui::CheckBox Check8{Frame1, "Check8"};
    ui::CheckBox Check9{Frame1, "Check9"};
    ui::CheckBox Check10{Frame1, "Check10"};
    ui::CheckBox Check11{Frame1, "Check11"};
    ui::CheckBox Check12{Frame1, "Check12"};
    ui::CheckBox Check13{Frame1, "Check13"};
    ui::CheckBox Check17{Frame1, "Check17"};
    ui::CheckBox Check18{Frame1, "Check18"};
    ui::CheckBox Check20{Frame1, "Check20"};
    ui::CheckBox Check23{Frame1, "Check23"};
    ui::CheckBox Check26{Frame1, "Check26"};
    ui::CheckBox Check27{Frame1, "Check27"};
    ui::Label Label13{Frame1, "Label13"};  // "结转至"
    ui::TextBox Text8{Frame1, "Text8"};
    ui::Label Label3{Frame1, "Label3"};    // SheetCountCaption

    // ---- Tab 1 "数据" ----
    ui::Label Label1{SSTab1.Page(TabData), "Label1"};    // SheetCaption
    ui::Label Label2{SSTab1.Page(TabData), "Label2"};    // the title caption
    ui::Label Label11{SSTab1.Page(TabData), "Label11"};  // the selection sum
    ui::Frame Frame2{SSTab1.Page(TabData), "Frame2"};    // 08, 附18, 附32
    ui::Label Label5{Frame2, "Label5"};
    ui::ComboBox Combo2{Frame2, "Combo2"};
    ui::Label Label6{Frame2, "Label6"};
    ui::ComboBox Combo1{Frame2, "Combo1"};
    ui::Frame Frame3{SSTab1.Page(TabData), "Frame3"};    // 附01
    ui::Label Label15{Frame3, "Label15"};
    ui::Label Label16{Frame3, "Label16"};
    ui::Frame Frame12{SSTab1.Page(TabData), "Frame12"};  // 附03
    ui::Label Label7{Frame12, "Label7"};
    ui::ComboBox Combo3{Frame12, "Combo3"};
    ui::Frame Frame9{SSTab1.Page(TabData), "Frame9"};    // 附07
    ui::Label Label8{Frame9, "Label8"};
    ui::ComboBox Combo8{Frame9, "Combo8"};
    ui::Frame Frame10{SSTab1.Page(TabData), "Frame10"};  // 附08, 附14 to 附17, 附22
    ui::Label Label9{Frame10, "Label9"};
    ui::ComboBox Combo9{Frame10, "Combo9"};
    ui::Frame Frame17{SSTab1.Page(TabData), "Frame17"};  // 附28
    ui::Label Label10{Frame17, "Label10"};
    ui::ComboBox Combo13{Frame17, "Combo13"};
    ui::Label Label12{Frame17, "Label12"};
    ui::ComboBox Combo14{Frame17, "Combo14"};
    ui::Grid VSFlexGrid1{SSTab1.Page(TabData), "VSFlexGrid1"};  // ReportGrid

    // ---- Tab 2 "纸张" ----
    ui::Frame Frame4{SSTab1.Page(TabPaper), "Frame4"};  // "表格形式"
    ui::Label Label17{Frame4, "Label17"};               // "形式"
    ui::ComboBox Combo5{Frame4, "Combo5"};              // GridLineStyle
    ui::Frame Frame5{SSTab1.Page(TabPaper), "Frame5"};  // "纸张"
    ui::OptionButton Option14{Frame5, "Option14"};
    ui::OptionButton Option15{Frame5, "Option15"};

    // ---- Tab 3 "字体" ----
    ui::Frame Frame6{SSTab1.Page(TabFonts), "Frame6"};  // "表体字体"
    ui::Label Label18{Frame6, "Label18"};               // "字号"
    ui::ComboBox Combo6{Frame6, "Combo6"};
    ui::Label Label19{Frame6, "Label19"};               // "字体"
    ui::ComboBox Combo7{Frame6, "Combo7"};
    ui::Frame Frame7{SSTab1.Page(TabFonts), "Frame7"};  // "标题字体"
    ui::Label Label20{Frame7, "Label20"};               // "字体"
    ui::ComboBox Combo4{Frame7, "Combo4"};
    ui::CheckBox Check1{Frame7, "Check1"};
    ui::CheckBox Check2{Frame7, "Check2"};

    // ---- Tab 4 "页边距" ----
    ui::Frame Frame8{SSTab1.Page(TabMargins), "Frame8"};  // "页边距（缇）"
    ui::Label Label21{Frame8, "Label21"};
    ui::TextBox Text3{Frame8, "Text3"};
    ui::UpDown UpDown1{Frame8, "UpDown1"};
    ui::Label Label22{Frame8, "Label22"};
    ui::TextBox Text4{Frame8, "Text4"};
    ui::Label Label23{Frame8, "Label23"};
    ui::TextBox Text5{Frame8, "Text5"};
    ui::UpDown UpDown2{Frame8, "UpDown2"};
    ui::Label Label30{Frame8, "Label30"};
    ui::TextBox Text6{Frame8, "Text6"};
    ui::Label Label31{Frame8, "Label31"};  // "页边距单位：1厘米＝567缇"

    // ---- Tab 5 "标题" ----
    ui::Frame Frame11{SSTab1.Page(TabTitles), "Frame11"};  // "杂项"
    ui::Label Label32{Frame11, "Label32"};                 // "时间"
    ui::ComboBox Combo10{Frame11, "Combo10"};              // DateLineOption
    ui::CheckBox Check4{Frame11, "Check4"};
    ui::CheckBox Check19{Frame11, "Check19"};
    ui::CheckBox Check3{Frame11, "Check3"};
    ui::CheckBox Check21{Frame11, "Check21"};
    ui::Frame Frame13{SSTab1.Page(TabTitles), "Frame13"};  // "标题"
    ui::Label Label27{Frame13, "Label27"};
    ui::TextBox Text11{Frame13, "Text11"};                 // ReportPreTitle
    ui::Label Label28{Frame13, "Label28"};
    ui::TextBox Text7{Frame13, "Text7"};                   // ReportTitle

    // ---- Tab 6 "汇总表" ----
    // The linked project files of 01-1 and 02-1 (reports/linked_sections.h).
    ui::Frame Frame14{SSTab1.Page(TabSummary), "Frame14"};  // "关联文件"
    ui::Label Label24{Frame14, "Label24"};                  // "文件路径"
    ui::TextBox Text1{Frame14, "Text1"};                    // the file pending, "" when none
    ui::CommandButton Command7{Frame14, "Command7"};        // 打开
    ui::TextBox Text2{Frame14, "Text2"};                    // the usage note
    ui::Label Label26{Frame14, "Label26"};                  // "添加成功" after an add
    ui::CommandButton Command8{Frame14, "Command8"};        // 添加到汇总表
    ui::Label Label25{Frame14, "Label25"};                  // "关联文件"
    ui::ComboBox Combo12{Frame14, "Combo12"};               // the files added to the table
    ui::Grid VSFlexGrid2{SSTab1.Page(TabSummary), "VSFlexGrid2"};  // LinkedSection, never shown

    // ---- Tab 7 "表头脚" ----
    ui::Frame Frame15{SSTab1.Page(TabHeaderFooter), "Frame15"};  // "表头"
    ui::ControlArray<ui::TextBox> Text12{Frame15, "Text12", {0, 1, 2, 3, 4, 5}};  // HeaderCornerTexts
    ui::CheckBox Check16{Frame15, "Check16"};
    ui::Frame Frame16{SSTab1.Page(TabHeaderFooter), "Frame16"};  // "表脚"
    ui::TextBox Text9{Frame16, "Text9"};                         // FooterSignOff
    ui::TextBox Text10{Frame16, "Text10"};
    ui::CheckBox Check15{Frame16, "Check15"};

    // ---- Tab 8 "分析表" ----
    ui::Frame Frame18{SSTab1.Page(TabAnalysis), "Frame18"};  // "选择分析表"
    ui::ListBox List1{Frame18, "List1"};
    ui::CommandButton Command10{Frame18, "Command10"};
    ui::CommandButton Command15{Frame18, "Command15"};
    ui::Label Label35{Frame18, "Label35"};

    // ---- Tab 9 "连打" ----
    ui::Frame Frame19{SSTab1.Page(TabBatch), "Frame19"};  // "选择报表"
    ui::ListBox List2{Frame19, "List2"};
    ui::CommandButton Command13{Frame19, "Command13"};
    ui::CommandButton Command14{Frame19, "Command14"};
    ui::Label Label29{Frame19, "Label29"};  // "份数"
    ui::TextBox Text13{Frame19, "Text13"};
    ui::CommandButton Command12{Frame19, "Command12"};

    // ---- The buttons ----
    ui::CommandButton Command2{*this, "Command2"};    // 打印
    ui::CommandButton Command5{*this, "Command5"};    // 打印本页
    ui::CommandButton Command3{*this, "Command3"};    // 预览
    ui::CommandButton Command4{*this, "Command4"};    // 到剪切板
    ui::CommandButton Command6{*this, "Command6"};    // 到Excel
    ui::CommandButton Command9{*this, "Command9"};    // 单价×系数
    ui::CommandButton Command11{*this, "Command11"};  // 报表设置为默认值
    ui::CommandButton Command1{*this, "Command1"};    // 关闭

    // ---- The report grid's pop-up menu "格式设置" (not in the menu bar) ----
    ui::MenuItem menugssz{*this, "menugssz", "格式设置"};
    ui::MenuItem menulzdq{menugssz, "menulzdq", "列左对齐"};
    ui::MenuItem menuljz{menugssz, "menuljz", "列居中"};
    ui::MenuItem menulydq{menugssz, "menulydq", "列右对齐"};
    ui::MenuItem sy1{menugssz, "sy1", "-"};
    ui::MenuItem menugzdq{menugssz, "menugzdq", "格左对齐"};
    ui::MenuItem menugjz{menugssz, "menugjz", "格居中"};
    ui::MenuItem menugydq{menugssz, "menugydq", "格右对齐"};
    ui::MenuItem sy2{menugssz, "sy2", "-"};
    ui::MenuItem menugjc{menugssz, "menugjc", "格加粗"};
    ui::MenuItem menugqx{menugssz, "menugqx", "格倾斜"};
    ui::MenuItem menugxhx{menugssz, "menugxhx", "格下划线"};

    // ---- Handlers ----
    void Form_Load();
    void Form_Resize();
    void Form_KeyPress(int& keyAscii);
    void SSTab1_Click(int previousTab);
    // The chooser: a pick from the list is the user's choice.
    void Combo11_Click();
    void Combo11_DropDown();
    void Combo15_Click();
    void Combo15_Change();
    void Option14_Click();
    void Option15_Click();
    void Text3_Change();
    void Text5_Change();
    void UpDown1_Change();
    void UpDown2_Change();
    void Combo6_Click();
    void Command1_Click();
    // The output commands (frmdywj_outputs.cpp).
    void Command2_Click();  // 打印
    void Command5_Click();  // 打印本页
    void Command3_Click();  // 预览
    void Command4_Click();  // 到剪切板
    void Command6_Click();  // 到Excel
    void Command9_Click();
    void Command11_Click();
    // Batch printing on the tab "连打" (frmdywj_batch.cpp).
    void List2_Click();
    void Command14_Click();  // 全选
    void Command13_Click();  // 清除
    void Command12_Click();  // 连打
    // The report grid (frmdywj_grid.cpp).
    void VSFlexGrid1_Click();
    void VSFlexGrid1_RowColChange();
    void VSFlexGrid1_DblClick();
    void VSFlexGrid1_MouseMove(int button, int shift, double x, double y);
    void VSFlexGrid1_MouseUp(int button, int shift, double x, double y);
    void VSFlexGrid1_BeforeMoveRow(int row, int& position);
    // Every finished edit of a cell: 附01 and 附02 recompute what depends on it (B1ydbh).
    void VSFlexGrid1_AfterEdit(int row, int col);
    // The menu "格式设置" (frmdywj_format_menu.cpp).
    void menulzdq_Click();
    void menuljz_Click();
    void menulydq_Click();
    void menugzdq_Click();
    void menugjz_Click();
    void menugydq_Click();
    void menugjc_Click();
    void menugqx_Click();
    void menugxhx_Click();
    // The option switches that act at once (frmdywj_options.cpp); the first three are the option
    // handlers the registry holds (RegisterReportWindowRoutines).
    void Check13_Click();  // 税率为定值
    void Check18_Click();  // 英文报表
    void Check26_Click();  // 封面格式2
    void Check3_Click();   // 表头阴影
    void Check9_Click();   // 预算表格名称改决算
    // The analysis items to print on the tab "分析表" (frmdywj_analysis_list.cpp): 仅打印选择的单价分析表
    // refills the picker of the table on show with the ticked items, 全部清除 unticks them all.
    void Command10_Click();
    void Command15_Click();
    // The linked files of 01-1 and 02-1 (linked_sections.cpp): 打开 reads a file into the
    // LinkedSection through Ndkhzbwj, 添加到汇总表 adds it to the table on show.
    void Command7_Click();
    void Ndkhzbwj();
    void Command8_Click();

    // ---- Routines of the window ----
    // The switch to the table of the chooser's text. usersChoice: a table whose builder is not
    // provided says so in a message (start-up and batch printing stay quiet).
    void SwitchTable(bool usersChoice);
    // Stores the record of the table on show in its settings slot (1 to 99 only).
    void Subbbsz();
    // Puts the stored record of the table on show back into the controls.
    void RestoreSettingsRecord();
    // The header corner texts, the sign-off texts and "有页脚" of the table on show.
    void Subbtmcsz();
    // 附18 in form 4 names the item of the sheet on show in its header corners: every sheet's item
    // builder writes them again, so that each page and each worksheet names its own item.
    void ShowAnnex18ItemCorners();
    // The item lists, NormSheetNo and ItemSheetNo from the project sheet.
    void ScanItems();
    // Re-applies the defaults of the selected paper.
    void ApplySelectedPaper();
    // The corners of the grid's selection (top row, left column, bottom row, right column), and
    // "求和=" with the sum of the selected cells in Label11.
    void GetSelection2(std::int32_t& top, std::int32_t& left, std::int32_t& bottom, std::int32_t& right);
    // The per-unit indicator of table 01: IndicatorText from IndicatorQuantityText and
    // IndicatorAmount (indicator_text.cpp).
    void Subssljs();
    // The builders of the window's own tables: 附04, the raw-data check (raw_data_check_table.cpp),
    // and 附29, the cover (cover_table.cpp).
    void xd24bg();
    void xd59bg();

    // ---- Values of the window ----
    // The leading number of the variant picker's text.
    int TableVariant() const;
    // Off-site loss rates (%) of the resource codes 230 to 380; 0 outside.
    double OffsiteLossRate(int resourceCode) const;
    // The per-row sheets that the builder of 附32 fills, indexed 1 to the largest RowId.
    std::vector<std::int16_t>& Annex32Sheets() { return annex32Sheets_; }
    std::int16_t QuantityDecimals = 0;  // 附16 variants 4 to 7
    // The sum of the amounts of 附01's priced lines, the base of the all-risk insurance: formed by
    // its builder and again by every recompute.
    double PricedTotal = 0;
    // The norm columns of the 08 matrix (table08.h): the group the next norm fills (from 1), the
    // RowId of the norm Bg08y adds next, the book prefix Bg08y puts before a norm number, and the
    // RowIds of 附32's norm groups (slots 1 to 3; 0 for an empty group).
    std::int16_t NormColumnIndex = 0;
    std::int16_t ColumnNormRowId = 0;
    std::string NormNumberPrefix;
    // The section names 08 and 附28 write over a norm's rows, each catalogue read once.
    SectionCatalogues SectionNames;
    core::CheckedArray<std::int16_t, 100> Annex32NormRowIds{"Annex32NormRowIds"};
    // 附28 (matrix_analyses.h): the RowIds of the 节's norm groups (slots 1 to 100; 0 for an empty
    // group), and the first sheet of each 节 under the RowId of its first 细目 (0 to the largest RowId).
    core::CheckedArray<std::int16_t, 100> Annex28GroupRowIds{"Annex28GroupRowIds"};
    std::vector<std::int16_t> Annex28FirstSheet;
    // The project sheet's rows by RowId and by item text, indexed when the window loads.
    SheetRowIndex& SheetRows() { return sheetRows_; }
    std::int16_t Annex18ItemRow = 0;    // project-sheet row of the 附18 item on show
    // The totals of the analysis item on show, shared by the item builders (reports/item_totals.h).
    ItemCosts ItemCostSums;
    ItemQuantities ItemResourceQuantities;
    double ItemQuantityDivisor = 1;  // 附14, 附16: the item's quantity, 1 for none
    double BidDiscountRate = 0;      // 附16: 下浮比例 (%) from the Remark of the 100-700 total row
    // The hand-over of Subssljs: the caller sets the quantity text and the amount (yuan), runs it and
    // reads the indicator.
    std::string IndicatorQuantityText;
    double IndicatorAmount = 0;
    std::string IndicatorText;
    // The note popup of the report grid, nullptr until the pointer first rests on a note.
    sheet::frmFlexNote* NoteWindow() const { return note_.get(); }
    // The whole-project calculation that start-up runs first (the engine's; a test may replace it).
    std::function<void(core::QfroadApp&)> Calculate;

    core::QfroadApp& App() const { return app_; }
    core::ModPubVar& State() const;
    const ReportTableRegistry& Registry() const { return registry_; }
    // The row of the table on show, nullptr for 1000.
    const ReportTableRow* CurrentRow() const;
    ui::CheckBox& OptionBox(ReportOption option);
    // The controls behind the registry's names.
    ui::ComboBox& Picker(ReportPicker picker);
    ui::Frame& Bar(ReportBar bar);

private:
    core::QfroadApp& app_;
    const ReportTableRegistry& registry_;
    std::array<double, 151> offsiteLossRates_{};
    std::vector<std::int16_t> annex32Sheets_;
    SheetRowIndex sheetRows_;
    bool followingText_ = false;     // a spinner is set from its typed margin
    bool emptyingVariants_ = false;  // the chooser empties the variant list's text
    bool tickingBatch_ = false;      // 全选 and 清除 tick the batch list, which is no click on it
    // The cell whose note is shown (-1, -1: none) and the cell under the pointer.
    std::int32_t noteRow_ = -1;
    std::int32_t noteCol_ = -1;
    std::int32_t mouseRow_ = -1;
    std::int32_t mouseCol_ = -1;
    std::unique_ptr<sheet::frmFlexNote> note_;

    void ApplySheetRule();
    void AlignColumn(ui::Alignment alignment);
    void AlignCell(ui::Alignment alignment);

    void BuildControls();
    void BuildLinkedFileFrame();  // linked_sections.cpp
    void ConnectEvents();
    void FillPageSetupLists();
    void ApplyPaper(bool a3);
    void DeriveMargin(ui::TextBox& typed, ui::TextBox& derived, int a4Allowance, int a3Allowance);
    void WriteBoxNumber(ui::TextBox& box, double value);
    void ApplyPaperRule(const ReportTableRow* row);
    void ApplyPreTitle(const ReportTableRow* row);
    void ShowOptionsOf(const ReportTableRow& row);
    void PresetPicker(const ReportTableRow& row);
    void RunBuilder(const ReportTableRow& row, bool usersChoice);
    void FillVariantList(const ReportTableRow* row);
    void ApplyVariant();
    void RunOption(ReportOption option);
    void RunPicker(ReportPicker picker);
    void ShowBarOfCurrentTable();
    void HideBars();
    void ResetPickerToFirst(ui::ComboBox& picker);
    void StoreWindowFlags();
    void SetOffsiteLossRates();
};

}  // namespace reports
