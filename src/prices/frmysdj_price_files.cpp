// The "单价文件" side of the unit-price window: "保存单价" and "保存" (one writer over two grids),
// "打开" (a unit-price, project or price-information file into the price-file grid) and "采用"
// (the ticked rows become budget prices); and the "？" button's explanation.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/file_names.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/password_prompt.h"
#include "core/project_file_format.h"
#include "password/project_password.h"
#include "core/qfroad_app.h"
#include "core/split_buffers.h"
#include "fees/frmsuom.h"
#include "prices/frmylccsy.h"
#include "prices/frmysdj.h"
#include "prices/price_cells.h"
#include "prices/unit_price_file.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr char kSaveFailed[] = "在保存为单价文件时出错，请再试试。";
constexpr char kOpenFailed[] = "在打开其他文件的单价时出错，请再试试。";
constexpr char kWrongPassword[] = "密码不正确，不能打开该文件的单价。";
constexpr char kAdoptQuestion[] = "如果采用本材料单价后，将是不可恢复的。\r\n您确认吗？";
constexpr char kSaveFilter[] = "青枫单价文件(*.gdj)|*.gdj|all files(*.*)|*.*";
constexpr char kOpenFilter[] =
    "单价文件(*.gdj;*.ggy;*.gqf;*.txt)|*.gdj;*.ggy;*.gqf;*.txt|青枫单价文件(*.gdj)|*.gdj|"
    "青枫公路造价(*.ggy;*.gqf)|*.ggy;*.gqf|信息价文件(*.txt)|*.txt|all files(*.*)|*.*";
constexpr char kRoadFeesFailed[] = "在启动养路费及车船使用税时出错，请再试试。";
// Ten blank rows under the heading. The figure lasts only when nothing was read: the first price
// in ShowSourceRows sets the grid to 3 rows, and it grows by one with each further price.
constexpr int kSourceRowsBeforeRead = 11;

bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::CheckBox::Checked; }

}  // namespace

// Both file dialogs start here: beside the project file, or in the program's project folder while
// the project has no path yet.
std::filesystem::path frmysdj::PriceFileFolder() const {
    const std::string& path = State().identity.ProjectFilePath;
    if (path.empty()) return app_.ProgramFolder().ProjectFolder();
    return base::PathFromUtf8(path).parent_path();
}

// Reads whichever grid it is given through the Price column constants. VSFlexGrid3 is filled
// through the Source constants, so the two sets have to stay aligned for "保存" to write the right
// columns.
void frmysdj::WriteUnitPriceFile(const ui::Grid& grid) {
    ui::FileDialogOptions options;
    options.filter = kSaveFilter;
    options.defaultExtension = "gdj";
    options.initialFolder = PriceFileFolder();
    // The project's name made a file name: "测试路/一段" would name a folder 测试路.
    const std::string name = base::FileNameFromText(State().properties.ProjectName, "单价.gdj");
    // An empty name from the conversion falls back to a fixed one, so the dialog opens with a
    // proposal in either case.
    options.fileName = name.empty() ? std::string("新文件单价.gdj") : name;
    options.overwritePrompt = false;
    const std::optional<std::filesystem::path> target = Ui().SaveFileDialog(options);
    if (!target) return;
    ui::trap(Ui(), kSaveFailed, [&] {
        std::vector<PriceLineCells> rows;
        // Blank rows are handed over as well; what becomes of them is decided in
        // UnitPriceFileLines.
        for (int row = 1; row < grid.Rows(); ++row)
            rows.push_back({grid.Text(row, PriceSerial), grid.Text(row, PriceName), grid.Text(row, PriceCode),
                            grid.Text(row, PriceUnit), grid.Text(row, PriceBase), grid.Text(row, PriceBudget)});
        const std::vector<std::string> lines = UnitPriceFileLines(rows, State().prices);
        // The lines are complete before the target is touched, so a failure while forming them
        // leaves an existing file as it was.
        base::WriteTextLinesAtomically(*target, lines);
    });
}

void frmysdj::Command13_Click() { WriteUnitPriceFile(VSFlexGrid1); }
void frmysdj::Command15_Click() { WriteUnitPriceFile(VSFlexGrid3); }

// Decides from the first line alone whether the file may be read. An empty file, a first line
// without the header tag and a blank field 2 need no password; otherwise the typed password has to
// match that field.
bool frmysdj::MayReadProjectSource(const std::filesystem::path& path) {
    std::vector<std::string> first;
    {
        // The reader lives only in this block, so it is gone before the prompt waits for the user
        // and before Command7_Click reads the whole file.
        base::TextReader reader(path);
        std::string line;
        if (!reader.ReadLine(line)) return true;
        first.push_back(std::move(line));
    }
    // Local buffers, because the ones in the state are shared scratch space and belong to the open
    // project's work.
    core::SplitBuffers split;
    core::project_file::SplitProjectLine(split, first.front());
    const core::project_file::LineFields fields(split);
    if (fields.Tag() != core::project_file::kHeaderTag) return true;
    const std::string field(fields.Field(2));
    if (Trim(field).empty()) return true;
    const std::optional<std::string> answer = core::AskProjectPassword(app_);
    // The typed text serves this check alone: it is neither the project's password nor kept.
    const std::string typed = answer ? Trim(*answer) : std::string();
    // Emptied after the answer has been copied and ahead of both returns below, so no outcome
    // leaves the typed text in the shared buffer.
    State().buffers.PromptAnswer.clear();
    // Cancelling or typing only blanks counts as a refusal without a message; a wrong password
    // gets one.
    if (typed.empty()) return false;
    const bool matches = core::PasswordMatches(typed, field, app_.Crypto());
    if (!matches) Ui().Problem(kWrongPassword);
    return matches;
}

void frmysdj::Command7_Click() {
    ui::FileDialogOptions options;
    options.filter = kOpenFilter;
    options.initialFolder = PriceFileFolder();
    options.fileMustExist = false;
    const std::optional<std::filesystem::path> chosen = Ui().OpenFileDialog(options);
    if (!chosen) return;
    const std::string shown = base::NativePath(*chosen);
    const PriceSourceKind kind = KindOfPriceSource(shown);
    core::ModPubVar& state = State();
    // The reader works on copies of the catalogue and prices, so a file that fails halfway leaves
    // the project's own data untouched.
    PriceSourceStage stage{state.catalogue, state.prices, {}, false};
    bool read = false;
    bool refused = false;
    const bool trapped = ui::trapSilently([&] {
        if (kind == PriceSourceKind::ProjectFile && !MayReadProjectSource(*chosen)) {
            refused = true;
            return;
        }
        const PriceSourceOptions ticks{Ticked(Check1), Ticked(Check2)};
        ReadPriceSourceLines(kind, base::ReadTextLines(*chosen), ticks, stage);
        read = true;
    });
    // A refusal has had its answer in MayReadProjectSource, so it must not fall through to the
    // general failure message. The grid keeps its earlier rows.
    if (refused) return;
    if (!trapped || !read) {
        Ui().Problem(std::string(kOpenFailed) + "\r\n" + shown);
        return;
    }
    // A source that changed neither catalogue nor prices only fills the grid and does not mark the
    // project as modified.
    if (stage.changed) {
        state.catalogue = std::move(stage.catalogue);
        state.prices = std::move(stage.prices);
        state.identity.ProjectModified = 1;
    }
    // Comes after the stage has been moved in: names, units and base prices are looked up in the
    // state's catalogue, which may just have gained them from the file.
    ShowSourceRows(stage.rows);
    Command15.SetEnabled(true);
}

void frmysdj::ShowSourceRows(const std::vector<SourcePriceRow>& rows) {
    ui::Grid& g3 = VSFlexGrid3;
    const core::ResourceCatalogue& catalogue = State().catalogue;
    // Cutting down to the heading first drops the old texts and ticks; resizing straight to 11
    // would keep those of the first rows.
    g3.SetRows(1);
    g3.SetRows(kSourceRowsBeforeRead);
    int row = 0;
    for (const SourcePriceRow& price : rows) {
        ++row;
        if (row >= g3.Rows()) g3.SetRows(row + 1);
        g3.SetText(row, SourceSerial, GridNumber(price.serial));
        g3.SetText(row, SourceName, catalogue.ResourceName(price.code));
        g3.SetText(row, SourceCode, GridNumber(price.code));
        g3.SetText(row, SourceUnit, catalogue.ResourceUnit(price.code));
        g3.SetText(row, SourceBase, GridNumber(catalogue.BasePrice(price.code)));
        g3.SetText(row, SourceBudget, GridNumber(price.budgetPrice));
        // Keeps one blank row below the last price: three prices end with 5 rows. Command8_Click
        // counts on it and stops before the last row.
        g3.SetRows(row + 2);
    }
    for (int r = 1; r < g3.Rows(); ++r)
        g3.SetCellChecked({r, SourceAdopt},
                          LenientNumber(g3.Text(r, SourceCode)) > 0 ? ui::CellCheck::Checked : ui::CellCheck::Unchecked);
}

// Order matters here: the ticked prices go into BudgetPrice, the first grid is refreshed from
// there, and bg2js comes last because it prices the machine shifts from the new labour and fuel
// prices and overwrites BudgetPrice for the machines it lists.
void frmysdj::Command8_Click() {
    ui::trapSilently([&] {
        // 1
        if (!Ui().AskYesNo(kAdoptQuestion, ui::MsgIcon::Exclamation, ui::kTitleProblem)) return;
        core::ModPubVar& state = State();
        core::ProjectPrices& prices = state.prices;
        const core::ResourceCatalogue& catalogue = state.catalogue;
        // Set before the first price is written: if a later step fails, the silent trap hides it,
        // and the prices adopted so far are still marked as a change.
        state.identity.ProjectModified = 1;
        // 2
        ui::Grid& g3 = VSFlexGrid3;
        for (int row = 1; row < g3.Rows() - 1; ++row) {
            if (g3.CellChecked(row, SourceAdopt) != ui::CellCheck::Checked) continue;
            prices.BudgetPrice(base::ToInt32(LenientNumber(g3.Text(row, SourceCode)))) =
                LenientNumber(g3.Text(row, SourceBudget));
        }
        // 3
        ui::Grid& g1 = VSFlexGrid1;
        for (int row = 1; row < g1.Rows(); ++row) {
            const std::int32_t code = base::ToInt32(LenientNumber(g1.Text(row, PriceCode)));
            const double price = prices.BudgetPrice(code);
            // Compared as numbers, so "5.0" and 5 count as equal and the cell keeps its text and
            // colour.
            if (LenientNumber(g1.Text(row, PriceBudget)) == price) continue;
            g1.SetText(row, PriceBudget, GridNumber(price));
            PriceComparisonColour(g1, row, PriceBudget, catalogue.BasePrice(code), price);
        }
        // 4
        bg2js();
    });
}

void frmysdj::Command6_Click() {
    ui::trapSilently([&] { fees::ShowExplanation(app_, fees::ExplanationText::MachineShifts, *this); });
}

void frmysdj::Command14_Click() {
    ui::trap(Ui(), kRoadFeesFailed, [&] {
        // The tab is turned before the modal window opens, so it is already in place behind it.
        SSTab1.SetTab(1);
        frmylccsy roadFees(app_, *this);
        Ui().ShowModal(roadFees, this);
        roadFees.UnloadForm();
    });
}

}  // namespace prices
