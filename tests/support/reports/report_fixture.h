// support/reports/report_fixture.h — the report window as the preview sees it, for the tests of
// the preview and of the table layouts: the page set-up, texts and pickers as plain values and
// controls behind a ReportWindowLink, two fixture tables (a sliced one and a per-item one) with
// their builders and renderers, and the text lines of a page document.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "preview/report_window_link.h"
#include "preview/sheet_renderers.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace core {
class QfroadApp;
}
namespace preview {
class frmdyyl;
}
namespace ui {
class PageDocument;
}

namespace qftest {

// The report window frmdywj for the preview: what the preview reads is set directly; the pickers are
// combo boxes whose change builds the item (as the report window's handlers do).
class FakeReportWindow : public ui::Form, public preview::ReportWindowLink {
public:
    FakeReportWindow();

    preview::ReportPageSetup setup;
    preview::HeaderCornerTexts corners;
    preview::FooterSignOff signOff{"编制：张三", "复核：李四"};
    bool english = false;
    bool headerShade = false;
    bool headerBold = false;
    bool cutLongNames = true;
    bool finalAccounts = false;
    std::string variant;
    std::string sheetCountCaption = "共 1 页";
    std::string chooser;
    std::string title = "建筑安装工程费计算表";
    std::string preTitle;
    bool onePage = false;    // "导出一页"
    std::string boqTotal;    // the caption beside "第100至700章合计"
    bool lumpSumWithoutPrice = false;  // "总额无单价数量"
    bool omitItemColumn = false;       // "不列出工程细目"
    bool coverForm2 = false;           // "封面格式2"
    bool directIndirectRates = false;  // "计算直接间接费费率"
    // The pickers the closing puts back; how often each was put back.
    std::vector<std::string> picksFirst;

    ui::Grid ReportGrid1{*this, "ReportGrid"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::ComboBox Combo2{*this, "Combo2"};
    ui::ComboBox Combo3{*this, "Combo3"};
    ui::ComboBox Combo8{*this, "Combo8"};
    ui::ComboBox Combo9{*this, "Combo9"};
    ui::ComboBox Combo13{*this, "Combo13"};

    ui::Form& Window() override { return *this; }
    preview::ReportPageSetup PageSetup() const override { return setup; }
    preview::HeaderCornerTexts CornerTexts() const override { return corners; }
    preview::FooterSignOff SignOff() const override { return signOff; }
    bool EnglishReport() const override { return english; }
    bool HeaderShade() const override { return headerShade; }
    bool HeaderBold() const override { return headerBold; }
    bool CutLongNames() const override { return cutLongNames; }
    bool FinalAccountsWording() const override { return finalAccounts; }
    std::string VariantText() const override { return variant; }
    std::string SheetCountCaption() const override { return sheetCountCaption; }
    std::string ChooserText() const override { return chooser; }
    std::string ReportTitle() const override { return title; }
    std::string ReportPreTitle() const override { return preTitle; }
    std::string PickerText(std::string_view picker) const override;
    int PickerCount(std::string_view picker) const override;
    int PickerPosition(std::string_view picker) const override;
    std::string PickerEntry(std::string_view picker, int index) const override;
    void PickEntry(std::string_view picker, int index) override;
    void PickFirstEntry(std::string_view picker) override;
    bool ExportOnePage() const override { return onePage; }
    std::string BoqTotalCaption() const override { return boqTotal; }
    bool LumpSumWithoutPrice() const override { return lumpSumWithoutPrice; }
    bool OmitItemColumn() const override { return omitItemColumn; }
    bool CoverForm2() const override { return coverForm2; }
    bool DirectIndirectRates() const override { return directIndirectRates; }
    ui::Grid& ReportGrid() override { return ReportGrid1; }

    ui::ComboBox* Picker(std::string_view name);
};

// The page set-up of the report window's defaults on A4 (body 9 points in 宋体, all grid lines,
// "打印当前日期", footer and page numbers ticked).
preview::ReportPageSetup DefaultPageSetup();

// ---- The sliced fixture: table 03's code, 10 columns, two head rows with spans, 70 Chinese body
// rows, 30 a sheet (3 sheets) ----
inline constexpr std::int16_t kSlicedCode = 3;
inline constexpr int kSlicedRows = 70;
inline constexpr int kSlicedRowsPerSheet = 30;
// The body text of report-grid row r (1..70), column c (0..9).
std::string SlicedCell(int row, int col);
void BuildSlicedTable(core::QfroadApp& app, FakeReportWindow& window);
// Draws sheet CurrentSheet: landscape, widths and heights times PaperScale.
void RenderSlicedSheet(preview::frmdyyl& preview);
// The head texts of the sliced fixture, in the order they stand.
const std::vector<std::string>& SlicedHeadTexts();

// ---- The per-item fixture: 附14's code, items of 2, 33 and 100 report-grid rows picked by Combo9;
// row 1 holds the item's number, name, unit and unit price, rows 2 on its lines ----
inline constexpr std::int16_t kItemCode = 41;
inline constexpr int kItemRows[3] = {2, 33, 100};
// Fills Combo9 with the three items and picks the first; a change of Combo9 builds its item.
void BuildItemTable(core::QfroadApp& app, FakeReportWindow& window);
std::string ItemCell(int item, int row, int col);
// Draws page CurrentPage of the item on show: portrait, fixed widths.
void RenderItemPage(preview::frmdyyl& preview);

// The renderers of both fixtures under their codes.
void RegisterFixtureRenderers(preview::SheetRendererTable& table);

// One line of paragraph text of a page document: the runs appended under each alignment, joined.
struct TextLine {
    std::string left, centre, right;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};
// The paragraph lines of the document in order; a table stands as one line whose left part is
// "[table]".
std::vector<TextLine> ParagraphLines(const ui::PageDocument& document);
// The lines as one text, the parts of a line joined by "|" and the lines by "\n".
std::string LinesText(const ui::PageDocument& document);

}  // namespace qftest
