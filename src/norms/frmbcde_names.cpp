// The tab 英文名称 of the supplementary editor: the Chinese/English swaps of the resource names, the
// budget-norm rows, the fee classes and the bill items, from the bilingual tables of sjwjb/Enydesj
// (and, back to Chinese, the norm database's own files), and 还原名称 on the tab 代号查询. No file is
// written; every completed swap marks the project modified.

#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "norms/bilingual_names.h"
#include "norms/frmbcde.h"
#include "norms/frmbcde_parts.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
using base::LenientNumber;
using core::SheetColumn;

// Switches names between Chinese and English, with the direction stored in the caption of each
// button, which names what the next click turns to. Resources are swapped in the catalogue and
// then listed in VSFlexGrid12. For norms and bill items the file is first loaded into that grid,
// which then serves as the lookup table for the main sheet, so layouts, row cells and column
// constants must agree on the column order. Fee classes go straight from the file to the stored
// names, the menu and the sheet. Command21_Click returns to the catalogue's own names and closes
// the form.
constexpr int kNameTableResources = 0, kNameTableBudget = 1, kNameTableBill = 2;
// Sheet rows whose number is at least this are treated as norms; below it, or with no number at
// all, they count as bill rows.
constexpr double kFirstNormCode = 1000000;
constexpr int kLastStandardFeeClass = 12;
constexpr std::string_view kNormIndent = "  ";
constexpr std::string_view kChapterPairs[9][2] = {
    {"第100章", "Chapter 100"}, {"第200章", "Chapter 200"}, {"第300章", "Chapter 300"},
    {"第400章", "Chapter 400"}, {"第500章", "Chapter 500"}, {"第600章", "Chapter 600"},
    {"第700章", "Chapter 700"}, {"第800章", "Chapter 800"}, {"第900章", "Chapter 900"}};

// Columns of the name tables in VSFlexGrid12.
constexpr int kBudgetCode = 1, kBudgetName = 2, kBudgetUnit = 4;
constexpr int kBillChinese = 2, kBillEnglish = 3, kBillUnit = 4;

// Appends a row to the name grid: from row 1, the row count that row + 2 after each.
void AppendNameRow(ui::Grid& grid, int row, const std::vector<std::string>& cells) {
    // The grid grows before the write, then keeps one empty row at the end: writing row 3 leaves 5
    // rows, the last index being 4.
    if (grid.Rows() < row + 1) grid.SetRows(row + 1);
    int col = 0;
    for (const std::string& cell : cells) grid.SetText(row, col++, cell);
    grid.SetRows(row + 2);
}

void CutNameGrid(ui::Grid& grid) {
    grid.SetRows(2);
    grid.ClearRange({1, 0, 1, grid.Cols() - 1}, ui::ClearWhat::Text);
}

// Fills the name grid with one numbered row for each line of file, the cells as rowOf makes them from
// the line and the row number.
void FillNameGrid(ui::Grid& grid, const std::filesystem::path& file,
                  const std::function<std::vector<std::string>(const std::string& line, int row)>& rowOf) {
    ui::GridBatch batch(grid);
    CutNameGrid(grid);
    base::TextReader reader(file);
    int row = 0;
    for (std::string line; reader.ReadLine(line);) {
        ++row;
        AppendNameRow(grid, row, rowOf(line, row));
    }
}

// Works in both directions without being told which: 第100章 gives Chapter 100 and the reverse. The
// label must match exactly, so the caller trims it first; an empty result means no chapter label.
// The views point at constants and stay valid.
std::string_view OtherChapterLabel(const std::string& label) {
    for (const auto& pair : kChapterPairs) {
        if (label == pair[0]) return pair[1];
        if (label == pair[1]) return pair[0];
    }
    return {};
}

}  // namespace

// Needs no direction, since the table already holds the wanted language. Rows of another library
// and codes missing from the table keep their texts.
void SwapBudgetNormNames(ui::Grid& sheet, const ui::Grid& table) {
    std::unordered_map<double, int> rowOfCode;
    // emplace keeps the first row of a repeated code. The empty last row goes in under 0, which is
    // never looked up because rows below 1000000 are passed over.
    for (int r = 1; r < table.Rows(); ++r) rowOfCode.emplace(LenientNumber(table.Text(r, kBudgetCode)), r);
    ui::GridBatch batch(sheet);
    for (int r = 1; r < sheet.Rows(); ++r) {
        const double normNo = LenientNumber(sheet.Text(r, SheetColumn::NormNo));
        if (normNo < kFirstNormCode || text::Trim(sheet.Text(r, SheetColumn::NormLibrary)) != "预算") continue;
        const auto found = rowOfCode.find(normNo);
        if (found == rowOfCode.end()) continue;
        // The table text is trimmed and the indent put on afresh, so repeated swaps do not pile up
        // blanks.
        sheet.SetText(r, SheetColumn::RowName, std::string(kNormIndent) + text::Trim(table.Text(found->second, kBudgetName)));
        sheet.SetText(r, SheetColumn::RowUnit, text::Trim(table.Text(found->second, kBudgetUnit)));
    }
}

void SwapBillNames(ui::Grid& sheet, const ui::Grid& table, bool toEnglish) {
    const int from = toEnglish ? kBillChinese : kBillEnglish;
    const int to = toEnglish ? kBillEnglish : kBillChinese;
    std::unordered_map<std::string, int> rowOfName;
    // The name itself is the key, so the match is exact after trimming. Where several table rows
    // share a name in the language being left, the first one counts: two Chinese items with one
    // English name both come back as the first.
    for (int r = 1; r < table.Rows(); ++r) rowOfName.emplace(text::Trim(table.Text(r, from)), r);
    ui::GridBatch batch(sheet);
    for (int r = 1; r < sheet.Rows(); ++r) {
        if (LenientNumber(sheet.Text(r, SheetColumn::NormNo)) < kFirstNormCode) {
            const auto found = rowOfName.find(text::Trim(sheet.Text(r, SheetColumn::RowName)));
            if (found != rowOfName.end()) sheet.SetText(r, SheetColumn::RowName, text::Trim(table.Text(found->second, to)));
        }
        // Runs for norm rows too, and turns the label into its partner whatever the direction.
        const std::string_view label = OtherChapterLabel(text::Trim(sheet.Text(r, SheetColumn::Level1No)));
        if (!label.empty()) sheet.SetText(r, SheetColumn::Level1No, label);
        const std::string unit = text::Trim(sheet.Text(r, SheetColumn::RowUnit));
        // The lump-sum unit is swapped here as a pair of fixed texts; other units stay as they
        // are.
        if (toEnglish && unit == "总额") sheet.SetText(r, SheetColumn::RowUnit, "L.S.");
        else if (!toEnglish && unit == "L.S.") sheet.SetText(r, SheetColumn::RowUnit, "总额");
    }
}

void frmbcde::LayOutNameGrid(int kind) {
    struct Column {
        const char* head;
        ui::Twips width;
        ui::Alignment alignment;
    };
    // The column order is a contract: the rows added by the handlers follow it, and the swaps read
    // the table through the column constants. The bill layout gives the code column width 0, which
    // hides it.
    static constexpr Column kLayouts[3][5] = {
        {{"序号", 700, ui::AlignCenterCenter}, {"工料机名称", 3300, ui::AlignLeftCenter}, {"代号", 800, ui::AlignCenterCenter},
         {"单位", 900, ui::AlignCenterCenter}, {"基价", 1000, ui::AlignCenterCenter}},
        {{"序号", 700, ui::AlignCenterCenter}, {"代号", 800, ui::AlignLeftCenter}, {"预算定额名称", 3300, ui::AlignCenterCenter},
         {"数量", 1000, ui::AlignCenterCenter}, {"单位", 900, ui::AlignCenterCenter}},
        {{"序号", 700, ui::AlignCenterCenter}, {"代号", 0, ui::AlignLeftCenter}, {"中文名称", 2600, ui::AlignCenterCenter},
         {"英文名称", 2600, ui::AlignCenterCenter}, {"单位", 900, ui::AlignCenterCenter}},
    };
    VSFlexGrid12.SetCols(5);
    for (int c = 0; c < 5; ++c) bcde::Head(VSFlexGrid12, c, kLayouts[kind][c].head, kLayouts[kind][c].width, kLayouts[kind][c].alignment);
}

void frmbcde::Command16_Click() {
    ui::trap(app_.Ui(), "在将工料机名称转换时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = app_.State();
        core::ResourceCatalogue& catalogue = state.catalogue;
        // 1.
        LayOutNameGrid(kNameTableResources);
        // 2-3.
        const bool toChinese = Command16.Caption() != "英文工料";
        Command16.SetCaption(toChinese ? "英文工料" : "中文工料");
        const std::filesystem::path file =
            DatabaseFile(toChinese ? "sjwjb\\dhsjz\\dhmc.dpp" : "sjwjb\\Enydesj\\englj.dpp");
        if (!std::filesystem::exists(file)) return;
        // 4. The whole table is read before a name changes: a line it cannot take leaves every name
        // as it was.
        struct Swap {
            int code;
            std::string name, unit;
        };
        std::vector<Swap> swaps;
        core::SplitBuffers& split = state.split;
        base::TextReader reader(file);
        for (std::string line; reader.ReadLine(line);) {
            split.SplitText[1] = line;
            core::SplitResourceLine(split, app_.Ui());
            // The fraction is cut off, so 404.9 counts as 404. A line without a number gives 0,
            // which passes the test and is written to entry 0; the list below starts at 1 and does
            // not show it.
            const double code = std::trunc(LenientNumber(split.SplitFields[1]));
            if (code < 0 || code > core::kLastResourceCode) throw base::Failure("a resource code " + base::ShortNumber(code));
            swaps.push_back({static_cast<int>(code), split.SplitFields[2], split.SplitFields[3]});
        }
        for (const Swap& swap : swaps) {
            catalogue.ResourceName(swap.code) = swap.name;
            catalogue.ResourceUnit(swap.code) = swap.unit;
        }
        // 5.
        ui::Grid& g = VSFlexGrid12;
        {
            ui::GridBatch batch(g);
            CutNameGrid(g);
            int row = 0;
            for (int code = 1; code <= core::kLastResourceCode; ++code) {
                if (catalogue.ResourceDefined(code) == 0 || text::Trim(catalogue.ResourceName(code)).empty()) continue;
                // The first column counts the listed rows, not the codes: if codes 1, 3 and 4 are
                // the first with names, code 4 stands in row 3.
                ++row;
                AppendNameRow(g, row, {std::to_string(row), catalogue.ResourceName(code), std::to_string(code),
                                       catalogue.ResourceUnit(code), base::ShortNumber(catalogue.BasePrice(code))});
            }
        }
        // 6.
        state.identity.ProjectModified = 1;
        app_.Ui().Inform("工料机的名称转换已完成，请关闭窗体。");
    });
}

void frmbcde::Command17_Click() {
    ui::trap(app_.Ui(), "在将预算名称转换为英文时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = app_.State();
        // 1.
        LayOutNameGrid(kNameTableBudget);
        // 2.
        const bool toChinese = Command17.Caption() != "英文预算";
        Command17.SetCaption(toChinese ? "英文预算" : "中文预算");
        const std::filesystem::path file =
            DatabaseFile(toChinese ? "sjwjb\\dhsjz\\debhmc.dpp" : "sjwjb\\Enydesj\\endemc.dpp");
        if (!std::filesystem::exists(file)) return;
        // 3.
        ui::Grid& g = VSFlexGrid12;
        core::SplitBuffers& split = state.split;
        // The grid must be filled first: step 4 takes the new names from it. The cells are number,
        // code, name, quantity and unit; a quantity of 0 is shown as an empty cell.
        FillNameGrid(g, file, [&](const std::string& line, int row) -> std::vector<std::string> {
            split.SplitText[1] = line;
            core::SplitResourceLine(split, app_.Ui());
            const double quantity = LenientNumber(split.SplitFields[3]);
            return {std::to_string(row), base::ShortNumber(LenientNumber(split.SplitFields[1])), text::Trim(split.SplitFields[2]),
                    quantity != 0 ? base::ShortNumber(quantity) : "", text::Trim(split.SplitFields[4])};
        });
        // 4.
        SwapBudgetNormNames(app_.Main().VSFlexGrid1, g);
        // 5.
        state.identity.ProjectModified = 1;
        app_.Ui().Inform("预算定额的名称转换已完成，请关闭窗体。");
    });
}

void frmbcde::Command18_Click() {
    ui::trap(app_.Ui(), "在对取费名称进行中英文互换时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = app_.State();
        // 1.
        const bool toChinese = Command18.Caption() != "英文取费";
        Command18.SetCaption(toChinese ? "英文取费" : "中文取费");
        const std::filesystem::path file =
            DatabaseFile(toChinese ? "sjwjb\\Enydesj\\cnflmc.dpp" : "sjwjb\\Enydesj\\enflmc.dpp");
        if (!std::filesystem::exists(file)) return;
        // 2.
        base::TextReader reader(file);
        for (std::string line; reader.ReadLine(line);) {
            const double n = LenientNumber(line);
            // Numbers outside 0 to 12 are passed over. The test comes before the rounding, so 12.4
            // is skipped rather than taken as 12, and the index stays within 0 to 12.
            if (n < 0 || n > kLastStandardFeeClass) continue;
            const int feeClass = static_cast<int>(std::nearbyint(n));
            // The whole line, number included, becomes the name. The sheet relies on this: step 3
            // reads the class back from the front of such a text.
            state.rates.FeeClassNames(feeClass) = line;
            app_.Main().Menu("fl", feeClass).SetCaption(line);
        }
        // 3.
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        {
            ui::GridBatch batch(sheet);
            for (int r = 1; r < sheet.Rows(); ++r) {
                if (LenientNumber(sheet.Text(r, SheetColumn::NormNo)) < kFirstNormCode) continue;
                const std::string& feeClassText = sheet.Text(r, SheetColumn::FeeClassText);
                if (!(LenientNumber(feeClassText) > 0)) continue;
                // The class number is read from the first three characters: a text beginning with
                // 7 and a blank gives class 7. Classes above 12 were not renamed in step 2, so
                // their rows get the name already stored.
                const int feeClass = static_cast<int>(std::nearbyint(LenientNumber(text::Left(feeClassText, 3))));
                sheet.SetText(r, SheetColumn::FeeClassText, state.rates.FeeClassNames(feeClass));
            }
        }
        // 4.
        state.identity.ProjectModified = 1;
        app_.Ui().Inform(toChinese ? "取费名称已转换为中文，请关闭窗体。" : "取费名称已转换为英文，请关闭窗体。");
    });
}

void frmbcde::Command19_Click() {
    ui::trap(app_.Ui(), "在对清单名称进行中英文互换时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = app_.State();
        // 1.
        LayOutNameGrid(kNameTableBill);
        // 2.
        const std::filesystem::path file = DatabaseFile("sjwjb\\Enydesj\\engclqd.dpp");
        if (!std::filesystem::exists(file)) return;
        // 3.
        ui::Grid& g = VSFlexGrid12;
        core::SplitBuffers& split = state.split;
        // One file serves both directions, holding Chinese and English side by side. The code cell
        // stays empty to keep the names in columns 2 and 3, where SwapBillNames looks for them.
        FillNameGrid(g, file, [&](const std::string& line, int row) -> std::vector<std::string> {
            split.SplitText[1] = line;
            core::SplitBilingualName(split, app_.Ui());
            return {std::to_string(row), "", text::Trim(split.SplitFields[1]), text::Trim(split.SplitFields[2]),
                    text::Trim(split.SplitFields[4])};
        });
        // 4.
        const bool toEnglish = Command19.Caption() == "英文清单";
        // The caption is still the old one during the swap and changes after it, so a failure in
        // between leaves the direction as it was.
        SwapBillNames(app_.Main().VSFlexGrid1, g, toEnglish);
        // 5.
        Command19.SetCaption(toEnglish ? "中文清单" : "英文清单");
        // 6.
        state.identity.ProjectModified = 1;
        app_.Ui().Inform("工程量清单的名称转换已完成，请关闭窗体。");
    });
}

void frmbcde::Command21_Click() {
    // Set as the last step of the work, so that a No or a failure leaves the form open. The form
    // is closed outside the trap, after the work has ended.
    bool restored = false;
    ui::trapSilently(app_.Ui(), [&] {
        // 1.
        if (app_.Ui().MsgBox("将工料机名称和单位还原为原始状态,确定吗?", ui::MsgIcon::Information, ui::MsgButtons::YesNo,
                             ui::kTitleInformation) != ui::MsgAnswer::Yes)
            return;
        // 2.
        core::ResourceCatalogue& catalogue = app_.State().catalogue;
        for (int code = 1; code <= 999; ++code) {
            // Supplementary resources, known by a negative flag, and codes without a catalogue
            // name keep what they have.
            if (catalogue.ResourceFlag(code) < 0 || text::Trim(catalogue.CatalogueNames(code)).empty()) continue;
            catalogue.ResourceName(code) = catalogue.CatalogueNames(code);
            catalogue.BasePrice(code) = catalogue.CataloguePrices(code);
            catalogue.ResourceUnit(code) = catalogue.CatalogueUnits(code);
        }
        restored = true;
    });
    // 3.
    if (restored) UnloadForm();
}

}  // namespace norms
