// Writes the sample projects of 示例文件夹 with the program's own routines, so that a new user
// opens files the program made itself: on a scratch copy of the built program folder each project
// is created as the 新建 menu creates it (Xjzjxm), filled row by row as the sheet editing fills
// rows (norm rows take name, unit, unit size, tag and norm record from the budget book), given its
// properties, saved by the project-file writer (Subbcwjsj), read back by the reader (Qddkwj) and
// saved once more, so the shipped file is what an open and save of the program leaves. The files
// are then turned into the repository's form (UTF-8 with LF) in the target folder; the build
// converts them back.
//
//   make_sample_projects <built program folder> <repository>/data/示例文件夹
//
// Not run by the build: re-run it by hand when the norm database or the project file changes. The
// budget and the bill come priced as an estimator leaves a project before computing it: the budget
// prices of the labour and materials their norms use (machine shifts are priced from their
// compositions by the calculation itself), the rate table of the fee-rate window, and in the budget
// the costs of part 3 and the reserve set in the other-cost window. The cost columns stay empty: the
// calculation fills them when the user computes a sample.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "calc/project_calculation.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/norm_db/norm_books.h"
#include "core/norm_db/machine_shift_table.h"
#include "core/norm_db/norm_catalogue.h"
#include "core/norm_db/norm_record.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "fees/frmdesbffy.h"
#include "platform/crypto/password_crypto.h"
#include "project/property_rules.h"
#include "sheet/cell_entry.h"
#include "sheet/frmbxf.h"
#include "sheet/provisional_sums.h"
#include "ui/file_association.h"
#include "ui/grid.h"
#include "ui/settings_store.h"
#include "ui/ui_services.h"
#include "ui/workbook.h"

namespace {

namespace fs = std::filesystem;
using namespace core;

// A desktop that nobody answers: the samples must come out of the routines without a single
// message box or dialog, so any of them stops the generator with what it would have shown.
class UnattendedUi final : public ui::UiServices {
public:
    ui::MsgAnswer MsgBox(std::string_view text, ui::MsgIcon, ui::MsgButtons, std::string_view title) override {
        if (expected_ && text == expected_->first) {
            const ui::MsgAnswer answer = expected_->second;
            expected_.reset();
            return answer;
        }
        throw std::runtime_error("message box \"" + std::string(title) + "\": " + std::string(text) + Trapped());
    }
    // The one question the next step asks, and the answer a user gives it; any other stops the
    // generator as before.
    void ExpectQuestion(std::string text, ui::MsgAnswer answer) { expected_.emplace(std::move(text), answer); }
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view, std::string_view) override {
        throw std::runtime_error("input box: " + std::string(prompt));
    }
    std::optional<fs::path> OpenFileDialog(const ui::FileDialogOptions&) override { Refuse("open dialog"); }
    std::optional<fs::path> ShowSaveDialog(const ui::FileDialogOptions&) override { Refuse("save dialog"); }
    std::optional<fs::path> PickFolder(std::string_view, const fs::path&) override { Refuse("folder dialog"); }
    std::optional<ui::Colour> PickColour(ui::Colour) override { Refuse("colour dialog"); }
    std::optional<ui::FontChoice> PickFont(const ui::FontChoice&) override { Refuse("font dialog"); }
    std::optional<ui::PrintSettings> PrinterDialog(const ui::PrintSettings&) override { Refuse("printer dialog"); }
    std::string PrintDocument(const ui::PageDocument&, const ui::PrintSettings&) override { Refuse("printing"); }
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(std::string_view) override {}
    void ShowModal(ui::Form&, ui::Form*) override { Refuse("modal window"); }
    void Show(ui::Form&, bool, ui::Form*) override {}
    void PopupMenu(ui::MenuItem&) override {}
    void OpenDocument(const fs::path&, std::function<void()>) override {}
    void OpenUrl(std::string_view) override {}
    void OpenMailForm(std::string_view) override {}
    void SendKeys(std::string_view) override {}
    void Beep() override {}
    ui::Twips ScreenWidth() override { return 1920 * ui::kTwipsPerPixel; }
    ui::Twips ScreenHeight() override { return 1080 * ui::kTwipsPerPixel; }
    ui::DateTime Now() override { return {2024, 5, 20, 9, 0, 0}; }
    void DoEvents() override {}
    void SetWaitCursor(bool) override {}
    std::string DefaultPrinterName() override { return {}; }
    std::vector<std::string> PrinterNames() override { return {}; }
    // Silent traps show nothing, but a sample built past one would be wrong without a sign.
    void LogFailure(std::string_view message, std::string_view what) override {
        trapped_ += "\n  trapped: " + std::string(message.empty() ? "(silent)" : message) + ": " + std::string(what);
    }
    // Every failure a trap swallowed since the last call.
    std::string TakeTrapped() { return std::exchange(trapped_, {}); }

private:
    [[noreturn]] void Refuse(const char* what) { throw std::runtime_error(std::string(what) + " asked for" + Trapped()); }
    std::string Trapped() const { return trapped_; }

    std::string trapped_;
    std::optional<std::pair<std::string, ui::MsgAnswer>> expected_;
};

class NoSettings final : public ui::SettingsStore {
public:
    std::string GetSetting(const std::string&, const std::string&, const std::string&,
                           const std::string& defaultValue) const override {
        return defaultValue;
    }
    void SaveSetting(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};

class NoAssociation final : public ui::FileAssociation {
public:
    void WriteFileAssociation(const fs::path&) override {}
};

// The samples are written without a workbook export.
class NoWorkbooks final : public ui::WorkbookSaver {
public:
    fs::path SaveNew(const ui::Workbook&, std::string_view) override { throw std::runtime_error("no workbook is saved"); }
};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// The built program folder's norm database in a scratch folder, so the routines that write beside
// it (the copy of an opened file, the recent-file list) leave the build untouched.
class ScratchProgramFolder {
public:
    explicit ScratchProgramFolder(const fs::path& built) {
        std::string pattern = (fs::temp_directory_path() / "qf-samples-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot create a scratch folder");
        root_ = pattern;
        fs::copy(built / "sjwjb", root_ / "sjwjb", fs::copy_options::recursive);
        fs::create_directories(root_ / base::PathFromUtf8("示例文件夹"));
        fs::create_directories(root_ / base::PathFromUtf8("项目文件夹"));
    }
    ~ScratchProgramFolder() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    ScratchProgramFolder(const ScratchProgramFolder&) = delete;
    ScratchProgramFolder& operator=(const ScratchProgramFolder&) = delete;
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

// The project properties a user enters in the properties window.
struct Properties {
    std::string name;
    std::string scope;
    std::string contract;
    double length = 0;
    std::string compiler = "王工";
    std::string reviewer = "李工";
    std::string date = "2024年5月";
    std::string unit = "某省交通规划设计院";
    std::string description;
    std::string roadClass = "二级公路";
    std::string terrain = "平原微丘";
    std::string newOrRebuild = "改建";
    std::string worksType = "路线工程";
};

// The budget prices (预算单价) of labour and materials, yuan per catalogue unit, as an estimator enters
// them for this road: the provincial labour rate, and material prices delivered to site with
// freight and storage, a price level some 10 to 25 percent above the norms' base prices, so that no
// row of the samples trips the calculation's check of a direct cost 1.5 times off its base price.
// The crews and fuels of the machines are here too, since the calculation prices a machine shift
// from them. Codes in ascending order.
struct ResourcePrice {
    std::int32_t code;
    double price;
};
constexpr ResourcePrice kBudgetPrices[] = {
    {1, 62.5},     // 人工, 工日
    {3, 62.5},     // 机械工, 工日
    {11, 1650},    // 锯材, m3
    {12, 1250},    // 枕木, m3
    {16, 4050},    // 光圆钢筋, t
    {17, 4100},    // 带肋钢筋, t
    {20, 6800},    // 钢绞线, t
    {31, 4300},    // 型钢, t
    {32, 4950},    // 钢板, t
    {60, 6.9},     // 8～12号铁丝, kg
    {65, 7},       // 钢钎, kg
    {183, 5.3},    // 铁件, kg
    {210, 6.2},    // 电焊条, kg
    {242, 385},    // 32.5级水泥, t
    {243, 420},    // 42.5级水泥, t
    {250, 7.5},    // 硝铵炸药, kg
    {252, 1},      // 导火线, m
    {253, .9},     // 普通雷管, 个
    {260, 4600},   // 石油沥青, t
    {264, 6.9},    // 汽油, kg
    {265, 6.2},    // 柴油, kg
    {267, .72},    // 电, kW·h
    {268, .8},     // 水, m3
    {285, 75},     // 中(粗)砂, m3
    {305, 40},     // 片石, m3
    {320, 72},     // 碎石(2cm), m3
    {321, 68},     // 碎石(4cm), m3
    {322, 64},     // 碎石(6cm), m3
    {340, 12},     // 土, m3
};

// One fee class of the rate table as the fee-rate window holds it, in percent: the parts of
// 其他直接费 (冬季, 雨季, 夜间, 高原, 沿海, 行车干扰, 施工辅助), of 现场经费 (临时设施, 现场管理,
// 主副食运费, 职工探亲, 职工取暖, 工地转移) and of 间接费 (企业管理费, 财务费用). The composite
// columns are their sums, as the window keeps them.
struct FeeClassRates {
    double otherDirect[7];
    double site[6];
    double indirect[2];
};

// The rates of the twelve standard fee classes for a road in the plain and hills of a rain zone
// without winter works, improved under traffic: hence 行车干扰 on the classes worked beside the
// road, 夜间施工 on structures and the steel bridge, no 高原, 沿海 or 取暖 at all.
constexpr FeeClassRates kFeeClassRates[12] = {
    {{0, .2, 0, 0, 0, .74, .89}, {1.57, 3.06, .32, .1, 0, .23}, {3.36, .23}},     // 1 人工土方
    {{0, .2, 0, 0, 0, .68, .49}, {1.42, 2.83, .18, .22, 0, .48}, {3.26, .21}},    // 2 机械土方
    {{0, .21, 0, 0, 0, .62, .16}, {.92, 1.51, .12, .14, 0, .34}, {1.44, .21}},    // 3 汽车运土
    {{0, .05, 0, 0, 0, .7, .85}, {1.6, 3.12, .3, .1, 0, .22}, {3.45, .22}},       // 4 人工石方
    {{0, .05, 0, 0, 0, .68, .46}, {1.97, 2.75, .16, .22, 0, .51}, {3.28, .2}},    // 5 机械石方
    {{0, .12, 0, 0, 0, .57, .8}, {1.92, 2.66, .12, .14, 0, .49}, {1.91, .27}},    // 6 高级路面
    {{0, .12, 0, 0, 0, .57, .74}, {1.87, 2.98, .16, .16, 0, .45}, {3.28, .3}},    // 7 其他路面
    {{0, .1, 0, 0, 0, .71, 1.3}, {2.65, 4.46, .23, .29, 0, .59}, {4.44, .37}},    // 8 构造物Ⅰ
    {{0, .12, .35, 0, 0, .72, 1.56}, {3.14, 5.26, .26, .34, 0, .71}, {5.53, .4}}, // 9 构造物Ⅱ
    {{0, .13, .35, 0, 0, 0, 2.42}, {3.68, 5.66, .24, .55, 0, .79}, {4.72, .82}},  // 10 技术复杂大桥
    {{0, 0, 0, 0, 0, 0, 1.23}, {2.81, 4.28, .22, .27, 0, .57}, {4.22, .39}},      // 11 隧道
    {{0, 0, .35, 0, 0, 0, .56}, {2.48, 2.26, .12, .16, 0, .55}, {2.42, .48}},     // 12 钢桥上部
};

// The open project of the app, filled as the user fills it in the sheet.
class SampleSheet {
public:
    SampleSheet(QfroadApp& app, UnattendedUi& ui, std::int16_t newProjectKind)
        : app_(app), ui_(ui), sheet_(app.Main().VSFlexGrid1), state_(app.State()) {
        state_.identity.NewProjectKind = newProjectKind;
        Xjzjxm(app_);
        Check("the new project");
        const int wantRows = newProjectKind == FreeTableStyle ? 20 : NewSheetRows(newProjectKind);
        if (sheet_.Rows() != wantRows) Fail("the new project has " + std::to_string(sheet_.Rows()) + " rows");
        catalogue_ = normdb::ReadNormCatalogue(app_.ProgramFolder(), normdb::Book(normdb::NormBookId::Budget));
    }

    // The row of a reserved row by its id; a Failure when the new sheet lacks it.
    int ReservedRow(int id) const {
        for (int row = 1; row < sheet_.Rows(); ++row)
            if (RowIdOf(sheet_, row) == id) return row;
        Fail("no reserved row " + std::to_string(id));
    }

    // A new empty row directly below row, as the insert command (增加后行) gives it: the next user
    // id and the data row height.
    int InsertBelow(int row) {
        const std::int16_t id = NextUserRowId(sheet_);
        sheet_.InsertRows(row + 1, 1);
        sheet_.SetTextMatrix(row + 1, RowId, std::to_string(id));
        sheet_.SetRowHeight(row + 1, state_.identity.DataRowHeight);
        return row + 1;
    }

    // A heading: its number in the level's column, name, unit and quantity, coloured and aligned
    // by its level as every heading of the sheet is.
    void Heading(int row, int level, std::string_view number, std::string_view name, std::string_view unit,
                 double quantity) {
        sheet_.SetTextMatrix(row, Level1No + level - 1, number);
        sheet_.SetTextMatrix(row, RowName, name);
        sheet_.SetTextMatrix(row, RowUnit, unit);
        if (quantity != 0) sheet_.SetTextMatrix(row, Quantity, base::ShortNumber(quantity));
        const DisplayOptions& display = state_.display;
        const std::int32_t colours[] = {display.Level1Color, display.Level2Color, display.Level3Color};
        const std::int16_t aligns[] = {display.Level1Align, display.Level2Align, display.Level3Align};
        sheet_.SetCellForeColor({row, 0, row, SheetColumnCount - 1}, static_cast<ui::Colour>(colours[level - 1]));
        sheet_.SetCellAlignment({row, RowName}, static_cast<ui::Alignment>(aligns[level - 1]));
    }

    // A norm of the budget book typed into NormNo of an empty row: name, unit and unit size from
    // the catalogue, the tag 预算, the fee class chosen by its number, the quantity in the norm's
    // unit, and the norm's record as the calculation copies it into the row.
    void Norm(int row, std::int32_t code, double quantity, int feeClass) {
        const normdb::CatalogueLine* line = catalogue_.FindNorm(code);
        if (line == nullptr) Fail("norm " + std::to_string(code) + " is not in the budget catalogue");
        const std::optional<std::string> record =
            normdb::FindNormRecordLine(app_.ProgramFolder(), normdb::Book(normdb::NormBookId::Budget), code);
        if (!record) Fail("norm " + std::to_string(code) + " has no record in the budget book");
        sheet_.SetTextMatrix(row, NormNo, std::to_string(code));
        sheet_.SetTextMatrix(row, RowName, state_.identity.NormNameIndent + line->name);
        sheet_.SetTextMatrix(row, RowUnit, line->unit);
        sheet_.SetTextMatrix(row, NormUnitSize, base::ShortNumber(line->unitQuantity));
        sheet_.SetTextMatrix(row, NormLibrary, normdb::Book(normdb::NormBookId::Budget).tag);
        sheet_.SetTextMatrix(row, Quantity, base::ShortNumber(quantity));
        sheet_.SetTextMatrix(row, FeeClassText, state_.rates.FeeClassNames(feeClass));
        sheet_.SetTextMatrix(row, NormDataRecord, *record);
        sheet_.SetCellForeColor({row, RowName, row, SheetColumnCount - 1},
                                static_cast<ui::Colour>(state_.display.Level4Color));
        sheet_.SetCellAlignment({row, RowName}, static_cast<ui::Alignment>(state_.display.Level4Align));
    }

    // A heading priced as quantity times unit price, as typing "=price" into UnitPrice makes it.
    void PricedItem(int row, int level, std::string_view number, std::string_view name, std::string_view unit,
                    double quantity, double price) {
        Heading(row, level, number, name, unit, quantity);
        const std::string priceText = base::ShortNumber(price);
        sheet_.SetTextMatrix(row, UnitPrice, priceText);
        sheet_.SetTextMatrix(row, ConstructionCost, base::ShortNumber(price * quantity));
        sheet_.SetTextMatrix(row, AdjustState, "DJ");
        sheet_.SetTextMatrix(row, AdjustNote, "数×单");
        sheet_.SetTextMatrix(row, NormLibrary, priceText);
    }

    void SetText(int row, int col, std::string_view text) { sheet_.SetTextMatrix(row, col, text); }

    // A text typed into a cell of the sheet and confirmed: the sheet's after-edit handler turns it
    // into row data ("=118.35" in UnitPrice makes a unit-price row).
    void Type(int row, int col, std::string_view text) {
        sheet_.Select(row, col);
        sheet_.SetTextMatrix(row, col, text);
        sheet::VSFlexGrid1_AfterEdit(app_);
        Check("typing " + std::string(text));
    }

    // The first row of the name; a Failure when there is none.
    int RowNamed(std::string_view name) const {
        for (int row = 1; row < sheet_.Rows(); ++row)
            if (sheet_.TextMatrix(row, RowName) == name) return row;
        Fail("no row " + std::string(name));
    }

    // 专项暂定金额 of the sheet's pop-up on each row, then 添加专项暂定金额, answered Yes.
    void CollectProvisionalSums(std::initializer_list<int> rows) {
        for (int row : rows) {
            sheet_.Select(row, Level3No);
            sheet::yjzxzdje_Click(app_);
        }
        ui_.ExpectQuestion("在将专项暂定金额添加到小计前，请点击计算按钮。\r\n原来的数据将被覆盖，确定添加吗？",
                           ui::MsgAnswer::Yes);
        sheet::cdtjzxzdj_Click(app_);
        Check("collecting the provisional sums");
    }

    // "保险费设置" as the user fills it: the all-risk rate, the insured amount and rate of the
    // liability insurance, the contingency's base (its list index from 0) and value; 确定.
    void SetInsurance(const std::string& allRiskRate, const std::string& insured, const std::string& liabilityRate,
                      int contingencyBase, const std::string& contingency) {
        sheet::frmbxf dialog(app_);
        dialog.LoadForm();
        dialog.Text1.SetText(allRiskRate);
        dialog.Text2.SetText(insured);
        dialog.Text3.SetText(liabilityRate);
        dialog.Combo1.SetListIndex(contingencyBase);
        dialog.Text4.SetText(contingency);
        dialog.Command1.UserClicked();
        Check("the insurance settings");
    }

    // The day work of a bill in "专项暂定金额、计日工": the node of the reserved row, its items typed
    // into the item grid (name, unit, quantity, price; the grid works out the amount), <<< 保存.
    void DayWork(int rowId, const std::vector<std::array<std::string, 4>>& items) {
        fees::frmdesbffy window(app_);
        window.Show();
        ui::TreeView& tree = window.TreeView1;
        tree.UserClickNode(&tree.Node(std::to_string(rowId) + "_"));
        ui::Grid& grid = window.VSFlexGrid1;
        int row = 1;
        for (const auto& item : items) {
            for (int col = 1; col <= 4; ++col) {
                if (item[col - 1].empty()) continue;
                grid.Select(row, col);
                if (!grid.UserStartEdit(item[col - 1]) || !grid.UserCommitEdit())
                    Fail("day work " + std::to_string(rowId) + ": the item grid refused " + item[col - 1]);
            }
            ++row;
        }
        window.Command2.UserClicked();
        window.UnloadForm();
        Check("the day work of row " + std::to_string(rowId));
    }

    // The budget price of every labour and material code the norm rows use, and of the crews and
    // fuels of the machines they use, from kBudgetPrices. Yuan-counted codes (其他材料费, 小型机具
    // 使用费) are left to the calculation, which prices them at 1; a used code without a price stops
    // the generator, so a norm added to a sample cannot leave a price question behind.
    void PriceResources() {
        std::set<std::int32_t> used;
        for (int row = 1; row < sheet_.Rows(); ++row) {
            if (!IsNormRow(sheet_, row)) continue;
            const normdb::NormRecord record =
                normdb::ParseNormRecord(sheet_.TextMatrix(row, NormDataRecord), state_.split);
            for (const normdb::RecordPair& pair : record.resources)
                if (pair.Quantity() != 0 && pair.code != normdb::kBasePriceCode) used.insert(pair.code);
        }
        for (const std::int32_t code : std::set<std::int32_t>(used)) {
            if (code < kMachineCodeBase || IsYuan(code)) continue;
            const normdb::CompositionLookup found = normdb::LookupMachineComposition(code, "", app_.ProgramFolder());
            if (found.source == normdb::CompositionSource::None) Fail("machine " + std::to_string(code) + " has no shift");
            const normdb::MachineShift shift = normdb::ParseMachineShiftLine(found.line, state_.split);
            for (const normdb::ShiftResource& resource : shift.composition.resources) used.insert(resource.code);
        }
        for (const std::int32_t code : used) {
            if (code >= kMachineCodeBase || IsYuan(code)) continue;
            const ResourcePrice* price = nullptr;
            for (const ResourcePrice& entry : kBudgetPrices)
                if (entry.code == code) price = &entry;
            if (price == nullptr) Fail("resource " + std::to_string(code) + " is used but has no budget price");
            state_.prices.BudgetPrice(code) = price->price;
        }
    }

    // What 确定 of the fee-rate window stores: the rate table with its composite sums, the composite
    // rates, the table marked as set, and the composite rates of its class on every row that has one.
    void SetFeeRates() {
        FeeRates& rates = state_.rates;
        auto sum = [](const double* parts, int n) {
            double total = 0;
            for (int i = 0; i < n; ++i) total += parts[i];
            return std::round(total * 100) / 100;  // the window's sums of two-decimal rates
        };
        for (int c = 1; c <= 12; ++c) {
            const FeeClassRates& r = kFeeClassRates[c - 1];
            double row[19] = {};
            for (int k = 0; k < 7; ++k) row[1 + k] = r.otherDirect[k];
            row[8] = sum(r.otherDirect, 7);
            for (int k = 0; k < 6; ++k) row[9 + k] = r.site[k];
            row[15] = sum(r.site, 6);
            row[16] = r.indirect[0];
            row[17] = r.indirect[1];
            row[18] = sum(r.indirect, 2);
            for (int k = 1; k <= 18; ++k) rates.RateTable((c - 1) * 18 + k) = row[k];
            rates.CompositeRates(c, 1) = row[8];
            rates.CompositeRates(c, 2) = row[15];
            rates.CompositeRates(c, 3) = row[18];
        }
        rates.RatesSet = 1;
        for (int row = 1; row < sheet_.Rows(); ++row) {
            const int feeClass = static_cast<int>(base::LenientNumber(sheet_.TextMatrix(row, FeeClassText).substr(0, 3)));
            if (feeClass == 0) continue;
            auto rateText = [](double rate) { return rate == 0 ? std::string() : base::LeadingZeroNumber(rate); };
            sheet_.SetTextMatrix(row, OtherDirectRate, rateText(rates.CompositeRates(feeClass, 1)));
            sheet_.SetTextMatrix(row, SiteRate, rateText(rates.CompositeRates(feeClass, 2)));
            sheet_.SetTextMatrix(row, IndirectRate, rateText(rates.CompositeRates(feeClass, 3)));
        }
    }

    // A cost of parts 2 and 3 set in the other-cost window on a reserved row: its record, method
    // first, in NormDataRecord, marked as set.
    void OtherCost(int rowId, std::string_view record) {
        const int row = ReservedRow(rowId);
        sheet_.SetTextMatrix(row, NormDataRecord, record);
        sheet_.SetTextMatrix(row, AdjustState, "8");
        sheet_.SetTextMatrix(row, AdjustNote, "已设置");
    }

    // What 确定 of the properties window stores, with its pass over the sheet: every row that is
    // no norm row and counts in 公路公里 (or 桥长米) takes the route length as its quantity, and the
    // units and closing names follow the works type (独立桥梁工程: 桥长米, 桥梁基本造价).
    void SetProperties(const Properties& p) {
        ProjectProperties& props = state_.properties;
        props.ProjectName = p.name;
        props.CompileScope = p.scope;
        props.ContractSection = p.contract;
        props.RouteLength = p.length;
        props.Compiler = p.compiler;
        props.Reviewer = p.reviewer;
        props.CompileDate = p.date;
        props.CompilingUnit = p.unit;
        props.ProjectDescription = p.description;
        props.RoadClass = p.roadClass;
        props.Terrain = p.terrain;
        props.NewOrRebuild = p.newOrRebuild;
        props.WorksType = p.worksType;
        project::ApplyLengthAndWorksType(app_);
    }

    // 计算 as the user presses it before saving a project that other projects link to.
    void Compute() {
        calc::Gcxmjs(app_);
        Check("the calculation");
    }

    // Lays the sheet out, saves it, reads it back and saves it again; returns the file's bytes.
    std::string Save(const fs::path& file) {
        Qdsbgsz(app_);
        Check("the layout");
        Write(file);
        sheet_.SetRows(35);
        sheet_.Clear();
        state_.identity.ProjectFilePath = base::NativePath(file);
        if (Qddkwj(app_) != ReadOutcome::Completed) Fail("the sample did not read back: " + file.string());
        Qdsbgsz(app_);
        Check("reading the sample back");
        Write(file);
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    bool IsYuan(std::int32_t code) const { return base::text::Trim(state_.catalogue.ResourceUnit(code)) == "元"; }

    void Write(const fs::path& file) {
        state_.identity.ProjectFilePath = base::NativePath(file);
        ProjectFileHooks hooks;
        hooks.recentFiles = [](QfroadApp&) {};  // a sample is nobody's recent file
        Subbcwjsj(app_, file, hooks);
        Check("saving " + file.string());
    }

    void Check(const std::string& step) {
        const std::string trapped = ui_.TakeTrapped();
        if (!trapped.empty()) Fail(step + " failed:" + trapped);
    }

    QfroadApp& app_;
    UnattendedUi& ui_;
    ui::Grid& sheet_;
    ModPubVar& state_;
    normdb::NormCatalogue catalogue_;
};

// ---- The samples ----

// A short road improvement: temporary road, earthworks with drainage and slope protection, a
// cement-stabilised base under a slip-formed concrete pavement, and a culvert and a small
// hollow-slab bridge.
void FillBudget(SampleSheet& s) {
    int at = s.ReservedRow(1);  // 第一部分  建筑安装工程费: user rows go below it
    auto heading = [&](int level, std::string_view number, std::string_view name, std::string_view unit,
                       double quantity) {
        at = s.InsertBelow(at);
        s.Heading(at, level, number, name, unit, quantity);
    };
    auto norm = [&](std::int32_t code, double quantity, int feeClass) {
        at = s.InsertBelow(at);
        s.Norm(at, code, quantity, feeClass);
    };

    heading(1, "一", "临时工程", "公路公里", 0);
    heading(2, "1", "临时道路", "km", 1.5);
    norm(7001001, 1.5, 7);

    heading(1, "二", "路基工程", "公路公里", 0);
    heading(2, "1", "路基挖方", "m3", 42000);
    heading(3, "1", "挖土方", "m3", 42000);
    norm(1002001, 42000, 2);
    norm(1002010, 42000, 3);
    norm(1002011, 42000, 3);
    heading(2, "2", "路基填方", "m3", 38500);
    heading(3, "1", "利用土方填筑", "m3", 38500);
    norm(1003001, 38500, 2);
    heading(2, "3", "排水工程", "m3", 860);
    heading(3, "1", "M5浆砌片石边沟", "m3", 860);
    norm(1004001, 860, 8);
    heading(2, "4", "防护工程", "m3", 1250);
    heading(3, "1", "M7.5浆砌片石护坡", "m3", 1250);
    norm(5001001, 1250, 8);

    heading(1, "三", "路面工程", "公路公里", 0);
    heading(2, "1", "碎石垫层", "m2", 28800);
    norm(2001001, 28800, 7);
    heading(2, "2", "水泥稳定土基层", "m2", 27200);
    norm(2007001, 27200, 7);
    heading(2, "3", "水泥混凝土面层", "m2", 25600);
    norm(2028003, 25600, 6);
    norm(2028005, 5120, 6);
    norm(2028006, 5120, 3);

    heading(1, "四", "桥梁涵洞工程", "公路公里", 0);
    heading(2, "1", "涵洞工程", "m", 96);
    heading(3, "1", "钢筋混凝土圆管涵", "m", 96);
    norm(4104006, 86, 8);
    heading(2, "2", "小桥工程", "m", 26);
    heading(3, "1", "1-20m预应力混凝土空心板桥", "m", 26);
    norm(4037001, 96, 9);
    norm(4037005, 170, 9);
    norm(4064001, 38.6, 9);
    norm(4076001, 210, 9);
    norm(4064002, 6.3, 9);

    s.PriceResources();
    s.SetFeeRates();
    // The costs of part 3 a budget of a tendered road carries, and the basic reserve of a
    // construction-drawing budget: 建设单位管理费 by the domestic-tender scale, 工程质量监督费 and
    // 工程监理费 as percentages of the norm installation cost, 预备费 3% of parts 1 to 3.
    s.OtherCost(14, "1,1.67    0.14");
    s.OtherCost(15, "1,.15");
    s.OtherCost(16, "1,1.6");
    s.OtherCost(29, "1,3,1");

    Properties p;
    p.name = "青枫至石岭公路改建工程";
    p.scope = "K0+000～K3+200";
    p.contract = "第A1合同段";
    p.length = 3.2;
    p.description = "本示例为二级公路改建工程的施工图预算：路基土石方、排水及防护，水泥稳定土基层上的滑模摊铺水泥混凝土路面，"
                    "一道圆管涵和一座小桥。打开后先做造价计算，再查看报表。";
    s.SetProperties(p);
}

// The same road let as one contract: items of chapters 100 to 700 with their quantities, the budget
// norms that price the main items and unit prices on the others, the two insurance sub-items and the
// contingency set in "保险费设置", two items collected as provisional sums, the day work of the
// three lists and the bid's discount on the bill total's row.
void FillBill(SampleSheet& s) {
    int at = 0;
    auto chapter = [&](int id) { at = s.ReservedRow(id); };
    auto item = [&](int level, std::string_view number, std::string_view name, std::string_view unit,
                    double quantity) {
        at = s.InsertBelow(at);
        s.Heading(at, level, number, name, unit, quantity);
    };
    auto norm = [&](std::int32_t code, double quantity, int feeClass) {
        at = s.InsertBelow(at);
        s.Norm(at, code, quantity, feeClass);
    };
    // An item priced as quantity × unit price, as typing "=price" into its unit price makes it.
    auto priced = [&](int level, std::string_view number, std::string_view name, std::string_view unit,
                      double quantity, std::string_view price) {
        item(level, number, name, unit, quantity);
        s.Type(at, UnitPrice, "=" + std::string(price));
    };
    // The insurance sub-items carry the marks the item entry gives them.
    auto insurance = [&](std::string_view mark, std::string_view name, int adjustState) {
        item(3, mark, name, "总额", 1);
        s.SetText(at, AdjustState, base::SpacedNumber(adjustState));
    };

    chapter(31);  // 第100章 总则
    item(2, "101-1", "保险费", "总额", 1);
    insurance("-a", "按合同条款规定，提供建筑工程一切险", 8001);
    insurance("-b", "按合同条款规定，提供第三方责任险", 8002);
    priced(2, "102-1", "竣工文件", "总额", 1, "50000");
    item(2, "103-1", "临时道路修建、养护与拆除", "总额", 1);
    norm(7001001, 1.5, 7);

    chapter(32);  // 第200章 路基
    priced(2, "202-1", "清理与掘除", "m2", 45000, "1.8");
    item(2, "203-1", "路基挖方", "m3", 42000);
    item(3, "-a", "挖土方", "m3", 42000);
    norm(1002001, 42000, 2);
    norm(1002010, 42000, 3);
    item(2, "204-1", "路基填筑", "m3", 38500);
    item(3, "-a", "利用土方", "m3", 38500);
    norm(1003001, 38500, 2);
    item(2, "207-1", "M5浆砌片石边沟", "m3", 860);
    norm(1004001, 860, 8);
    item(2, "208-1", "M7.5浆砌片石护坡", "m3", 1250);
    norm(5001001, 1250, 8);

    chapter(33);  // 第300章 路面
    item(2, "302-1", "碎石垫层", "m2", 28800);
    item(3, "-a", "厚200mm", "m2", 28800);
    norm(2001001, 28800, 7);
    item(2, "304-1", "水泥稳定土基层", "m2", 27200);
    item(3, "-a", "厚150mm", "m2", 27200);
    norm(2007001, 27200, 7);
    item(2, "312-1", "水泥混凝土面板", "m2", 25600);
    item(3, "-a", "厚200mm", "m2", 25600);
    norm(2028003, 25600, 6);

    chapter(34);  // 第400章 桥梁、涵洞
    item(2, "403-1", "基础钢筋", "kg", 38600);
    norm(4064001, 38.6, 9);
    item(2, "405-1", "钻孔灌注桩", "m", 96);
    item(3, "-a", "桩径1.5m", "m", 96);
    norm(4037001, 96, 9);
    norm(4037005, 170, 9);
    item(2, "411-1", "预制预应力混凝土空心板", "m3", 210);
    norm(4076001, 210, 9);
    item(2, "419-1", "钢筋混凝土圆管涵", "m", 96);
    priced(3, "-a", "管径1.0m", "m", 96, "1850");

    chapter(35);  // 第500章 隧道
    item(2, "503-1", "洞身开挖", "m3", 1200);
    item(3, "-a", "Ⅲ级围岩", "m3", 1200);
    norm(3001001, 1200, 11);

    chapter(36);  // 第600章 安全设施及预埋管线
    item(2, "602-1", "波形梁钢护栏", "m", 1600);
    norm(6005001, 24.5, 9);
    priced(2, "604-1", "交通标志", "个", 12, "8500");

    chapter(37);  // 第700章 绿化及环境保护
    priced(2, "703-1", "撒播草种", "m2", 12000, "2.6");
    priced(2, "706-1", "栽植乔木", "棵", 850, "118.35");

    s.PriceResources();
    s.SetFeeRates();
    // 3 ‰ all-risk, 5 ‰ on an insured 1,000,000 yuan, and 5 % of the chapters as the contingency
    // (base 3, "各章清单合计").
    s.SetInsurance("3", "1000000", "5", 2, "5");
    // The completion documents and the traffic signs are left to the employer's provisional sums.
    s.CollectProvisionalSums({s.RowNamed("竣工文件"), s.RowNamed("交通标志")});
    s.DayWork(12, {{"普工", "", "400", "12.5"}, {"技工", "", "200", "20"}});
    s.DayWork(13, {{"水泥", "t", "20", "420"}, {"碎石", "m3", "50", "68"}});
    s.DayWork(14, {{"装载机 ZL50", "", "40", "150"}});
    // The bid's discount (下浮比例, %) stands in the remark of the bill total's row.
    s.Type(s.ReservedRow(8), Remark, "3");

    Properties p;
    p.name = "青枫至石岭公路改建工程";
    p.scope = "K0+000～K3+200";
    p.contract = "A1";
    p.length = 3.2;
    p.description = "本示例为同一改建工程的招标工程量清单：第100章至第700章的清单细目和数量，主要细目下列有组价定额，"
                    "其余细目按单价乘数量计价；另有保险费、专项暂定金额、计日工和不可预见费。打开后先做造价计算，再查看清单报表。";
    s.SetProperties(p);
}

// The independent bridge of the same road, a project file of its own in 桥长米: a 16-span hollow-slab
// bridge on bored piles, with its temporary access road. Computed and saved, as a project that
// tables 01-1 and 02-1 of the road link to.
void FillBridge(SampleSheet& s) {
    int at = s.ReservedRow(1);
    auto heading = [&](int level, std::string_view number, std::string_view name, std::string_view unit,
                       double quantity) {
        at = s.InsertBelow(at);
        s.Heading(at, level, number, name, unit, quantity);
    };
    auto norm = [&](std::int32_t code, double quantity, int feeClass) {
        at = s.InsertBelow(at);
        s.Norm(at, code, quantity, feeClass);
    };

    heading(1, "一", "临时工程", "公路公里", 0);
    heading(2, "1", "临时便道", "km", 0.8);
    norm(7001001, 0.8, 7);

    heading(1, "四", "桥梁涵洞工程", "公路公里", 0);
    heading(2, "1", "石岭大桥", "m", 320);
    heading(3, "1", "基础工程", "m", 1180);
    norm(4037001, 1180, 9);
    norm(4037005, 2090, 9);
    norm(4064001, 168, 9);
    heading(3, "2", "上部构造", "m3", 1540);
    norm(4076001, 1540, 9);
    norm(4064001, 231, 9);
    norm(4064002, 46.2, 9);

    s.PriceResources();
    s.SetFeeRates();
    s.OtherCost(14, "1,1.67    0.14");
    s.OtherCost(15, "1,.15");
    s.OtherCost(16, "1,1.6");
    s.OtherCost(29, "1,3,1");

    Properties p;
    p.name = "青枫至石岭公路改建工程 石岭大桥";
    p.scope = "K3+200～K3+520";
    p.contract = "第A2合同段";
    p.length = 320;
    p.worksType = "独立桥梁工程";
    p.description = "本示例为同一改建工程中独立大桥的施工图预算，单独编为一个项目文件并已计算保存："
                    "16孔20m预应力混凝土空心板桥，钻孔灌注桩基础。打开示例预算后在报表01-1表或02-1表中把它作为关联文件添加。";
    s.SetProperties(p);
    s.Compute();
}

// A free table: a priced list of the main materials, each line quantity times unit price.
void FillFreeTable(SampleSheet& s) {
    int row = 0;
    auto group = [&](std::string_view number, std::string_view name) { s.Heading(++row, 1, number, name, "", 0); };
    auto priced = [&](std::string_view number, std::string_view name, std::string_view unit, double quantity,
                      double price) { s.PricedItem(++row, 2, number, name, unit, quantity, price); };

    group("一", "路基工程材料");
    priced("1", "片石", "m3", 1420, 32);
    priced("2", "中(粗)砂", "m3", 680, 60);
    priced("3", "32.5级水泥", "t", 118, 320);
    group("二", "路面工程材料");
    priced("1", "42.5级水泥", "t", 2150, 350);
    priced("2", "碎石(4cm)", "m3", 4290, 55);
    priced("3", "碎石(6cm)", "m3", 7340, 52);
    group("三", "桥涵工程材料");
    priced("1", "带肋钢筋", "t", 31.7, 3400);
    priced("2", "钢绞线", "t", 6.55, 6200);
    priced("3", "锯材", "m3", 3.2, 1350);
    group("四", "其他");
    priced("1", "施工用水", "m3", 9800, .5);
    priced("2", "施工用电", "kW·h", 56000, .55);
    // No rates of its own; but the mark that the rate table has been set outlives a project, so the
    // free table, made after the bill as in one session of the program, keeps the names line of
    // the rate section. Reading that line sets the mark again, so the file reopens and saves
    // unchanged in any session.

    Properties p;
    p.name = "青枫至石岭公路改建工程 主要材料采购清单";
    p.scope = "K0+000～K3+200";
    p.contract = "A1";
    p.description = "本示例为一张自由表：按类列出主要材料的数量和采购单价，每行金额为数量乘单价。";
    s.SetProperties(p);
}

struct Sample {
    const char* file;
    std::int16_t newProjectKind;
    void (*fill)(SampleSheet&);
};

const Sample kSamples[] = {
    {"示例预算.ggy", Budget, FillBudget},
    {"示例清单.gqf", BillOfQuantities, FillBill},
    {"示例自由表.gqf", FreeTableStyle, FillFreeTable},
    {"示例独立大桥.ggy", Budget, FillBridge},
};

// The file's bytes (code page 936 with CR LF) in the repository's form, UTF-8 with LF.
std::string RepositoryForm(const std::string& bytes, const std::string& name) {
    std::string out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) Fail(name + ": the last line has no CR LF");
        const std::string_view line = std::string_view(bytes).substr(start, end - start);
        if (line.find_first_of("\r\n") != std::string_view::npos) Fail(name + ": a line break inside a line");
        out += base::DecodeCp936(line);
        out += '\n';
        start = end + 2;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <built program folder> <data/示例文件夹>\n", argv[0]);
        return 2;
    }
    try {
        const fs::path built = argv[1];
        const fs::path target = argv[2];
        if (!fs::is_directory(built / "sjwjb")) Fail("no norm database in " + built.string());
        if (!fs::is_directory(target)) Fail("no folder " + target.string());
        ScratchProgramFolder scratch(built);

        UnattendedUi ui;
        NoSettings settings;
        NoAssociation association;
        crypto::OpenSslPasswordCrypto crypto;
        NoWorkbooks workbooks;
        QfroadApp app(base::ProgramFolder(scratch.Root()), settings, association, ui, crypto, workbooks);
        app.Main().VSFlexGrid1.SetCols(SheetColumnCount);
        Drglj(app.State(), app.ProgramFolder(), ui);

        for (const Sample& sample : kSamples) {
            SampleSheet sheet(app, ui, sample.newProjectKind);
            sample.fill(sheet);
            const fs::path name = base::PathFromUtf8(sample.file);
            const std::string bytes = sheet.Save(scratch.Root() / base::PathFromUtf8("示例文件夹") / name);
            const std::string text = RepositoryForm(bytes, sample.file);
            std::ofstream out(target / name, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out) Fail("cannot write " + (target / name).string());
            std::printf("%s: %d rows\n", sample.file, app.Main().VSFlexGrid1.Rows() - 1);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sample_projects: %s\n", e.what());
        return 1;
    }
    return 0;
}
