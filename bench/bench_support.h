// bench/bench_support.h — the desktop of a benchmark's running program: nobody looks at it, nothing
// is kept.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "base/number.h"
#include "base/paths.h"
#include "base/failure.h"
#include "base/text_file.h"
#include "core/mod_pub_var.h"
#include "core/frmzhuct.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "password/project_password.h"
#include "ui/file_association.h"
#include "ui/grid.h"
#include "ui/settings_store.h"
#include "ui/ui_services.h"
#include "ui/workbook.h"

namespace bench {

// The built program folder: QF_PROGRAM_DIR, or "program" beside the build folder the benchmark
// runs in.
inline std::filesystem::path ProgramDir() {
    const char* dir = std::getenv("QF_PROGRAM_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path("program");
}

// A copy of the program folder for the benchmark's files (its projects, report settings and printed
// files), made in the temporary folder the first time it is asked for and removed when the
// benchmark ends. `name` names the benchmark in the folder's name, the process's number beside it.
inline std::filesystem::path ProgramCopy(const std::string& name) {
    namespace fs = std::filesystem;
    struct Copy {
        explicit Copy(const std::string& name)
            : folder(fs::temp_directory_path() / (name + "_" + std::to_string(getpid()))) {
            fs::remove_all(folder);
            fs::copy(ProgramDir(), folder, fs::copy_options::recursive);
        }
        ~Copy() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
        fs::path folder;
    };
    static const Copy copy(name);
    return copy.folder;
}

// Every box is answered with `answer` (OK unless a benchmark chooses another), every dialog
// cancelled; the clipboard holds what was put there.
class SilentUi : public ui::UiServices {
public:
    ui::MsgAnswer answer = ui::MsgAnswer::OK;
    ui::MsgAnswer MsgBox(std::string_view, ui::MsgIcon, ui::MsgButtons, std::string_view) override {
        return answer;
    }
    std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> OpenFileDialog(const ui::FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::filesystem::path> ShowSaveDialog(const ui::FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::filesystem::path> PickFolder(std::string_view, const std::filesystem::path&) override {
        return std::nullopt;
    }
    std::optional<ui::Colour> PickColour(ui::Colour) override { return std::nullopt; }
    std::optional<ui::FontChoice> PickFont(const ui::FontChoice&) override { return std::nullopt; }
    std::optional<ui::PrintSettings> PrinterDialog(const ui::PrintSettings&) override { return std::nullopt; }
    std::string PrintDocument(const ui::PageDocument&, const ui::PrintSettings&) override { return {}; }
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(std::string_view text) override { clipboard_ = text; }
    void ShowModal(ui::Form&, ui::Form*) override {}
    void Show(ui::Form&, bool, ui::Form*) override {}
    void PopupMenu(ui::MenuItem&) override {}
    void OpenDocument(const std::filesystem::path&, std::function<void()>) override {}
    void OpenUrl(std::string_view) override {}
    void OpenMailForm(std::string_view) override {}
    void SendKeys(std::string_view) override {}
    void Beep() override {}
    ui::Twips ScreenWidth() override { return 1920 * ui::kTwipsPerPixel; }
    ui::Twips ScreenHeight() override { return 1080 * ui::kTwipsPerPixel; }
    ui::DateTime Now() override { return {}; }
    void DoEvents() override {}
    void SetWaitCursor(bool) override {}
    std::string DefaultPrinterName() override { return {}; }
    std::vector<std::string> PrinterNames() override { return {}; }

private:
    std::string clipboard_;
};

// Every setting reads as its default; saving keeps nothing.
class NoSettings : public ui::SettingsStore {
public:
    std::string GetSetting(const std::string&, const std::string&, const std::string&,
                           const std::string& defaultValue) const override {
        return defaultValue;
    }
    void SaveSetting(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};

// A benchmark opens no protected file and saves no workbook: either would be a failure.
class NoPasswordCrypto : public core::PasswordCrypto {
public:
    Bytes Pbkdf2HmacSha256(std::string_view, const Bytes&, int, std::size_t) override { Fail(); }
    Bytes RandomBytes(std::size_t) override { Fail(); }

private:
    [[noreturn]] static void Fail() { throw base::Failure("a benchmark uses no password"); }
};

class NoWorkbookSaver : public ui::WorkbookSaver {
public:
    std::filesystem::path SaveNew(const ui::Workbook&, std::string_view) override {
        throw base::Failure("a benchmark saves no workbook");
    }
};

class NoFileAssociation : public ui::FileAssociation {
public:
    void WriteFileAssociation(const std::filesystem::path&) override {}
};

// A running program on a program folder, with nobody at its desktop; a benchmark's project derives
// from it and fills the sheet.
struct BenchApp {
    explicit BenchApp(const std::filesystem::path& folder)
        : app{base::ProgramFolder(folder), settings, association, ui, crypto, workbooks} {}

    SilentUi ui;
    NoSettings settings;
    NoFileAssociation association;
    NoPasswordCrypto crypto;
    NoWorkbookSaver workbooks;
    core::QfroadApp app;
    ui::Grid& sheet = app.Main().VSFlexGrid1;
};

// The headings of a generated sheet: a level-1, level-2 and level-3 heading every 40 rows. Writes
// them into row r and returns true when r is one of them; the caller fills the rows between.
inline bool WriteGeneratedHeading(ui::Grid& sheet, int r) {
    switch (r % 40) {
        case 1:
            sheet.SetText(r, core::Level1No, "一");
            sheet.SetText(r, core::RowName, "路基工程");
            return true;
        case 2:
            sheet.SetText(r, core::Level2No, "1");
            sheet.SetText(r, core::RowName, "土方");
            return true;
        case 3:
            sheet.SetText(r, core::Level3No, "1");
            sheet.SetText(r, core::RowName, "挖方");
            return true;
        default:
            return false;
    }
}

// A norm row of a generated sheet in row r: one of the codes in turn, a quantity of 1.25 to 13.25,
// fee classes 1 to 8, unadjusted, from the budget norms.
inline void WriteGeneratedNormRow(ui::Grid& sheet, int r, const std::vector<std::string>& codes) {
    sheet.SetText(r, core::NormNo, codes[r % codes.size()]);
    sheet.SetText(r, core::RowName, "  定额");
    sheet.SetText(r, core::Quantity, std::to_string(r % 13 + 1) + ".25");
    sheet.SetText(r, core::FeeClassText, std::to_string(r % 8 + 1));
    sheet.SetText(r, core::AdjustState, "0");
    sheet.SetText(r, core::NormLibrary, "预算");
    sheet.SetText(r, core::NormUnitSize, "1000");
}

// The norm codes of the sample database's budget book, in file order.
inline std::vector<std::string> SampleNormCodes(const std::filesystem::path& program) {
    std::vector<std::string> codes;
    for (const std::string& line : base::ReadTextLines(program / "sjwjb" / "dhsjz" / "desjwj.dpp"))
        if (line.size() > 7 && base::LenientNumber(line.substr(0, 7)) >= 1000000) codes.push_back(line.substr(0, 7));
    return codes;
}

// Every resource priced (budget and base prices), the composite rates of fee classes 1 to 8 and the
// equipment, profit and tax rates set.
inline void PriceEverything(core::ModPubVar& state) {
    for (int code = 1; code <= core::kLastResourceCode; ++code) {
        state.prices.BudgetPrice(code) = 1 + code % 17;
        state.catalogue.BasePrice(code) = 1 + code % 13;
    }
    for (int k = 1; k <= 8; ++k) {
        state.rates.CompositeRates(k, 1) = 1 + k * 0.25;
        state.rates.CompositeRates(k, 2) = 3 + k * 0.5;
        state.rates.CompositeRates(k, 3) = 6 + k;
    }
    state.rates.EquipmentRate = 1;
    state.rates.PlannedProfitRate = 4;
    state.rates.CompositeTaxRate = 3.41;
}

inline constexpr int kLargeBudgetRows = 20000;

// A budget of kLargeBudgetRows rows: a level-1, level-2 and level-3 heading every 40 rows, norm rows
// of the sample norms between them in fee classes 1 to 8, every resource priced. The norm records
// come in with the first calculation's resource collection.
struct LargeBudget : BenchApp {
    int normRows = 0;

    LargeBudget() : BenchApp(ProgramDir()) {
        const std::vector<std::string> codes = SampleNormCodes(ProgramDir());
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = core::Budget;
        PriceEverything(state);
        state.rates.OtherWorksRate = 1.5;
        state.prices.FixedCostFactor = 1;
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kLargeBudgetRows + 1);
        ui::GridBatch batch(sheet);
        for (int r = 1; r <= kLargeBudgetRows; ++r) {
            sheet.SetText(r, core::RowId, std::to_string(r + 50));
            if (WriteGeneratedHeading(sheet, r)) continue;
            WriteGeneratedNormRow(sheet, r, codes);
            ++normRows;
        }
    }
};

// The app's project saved as the project file at `file`, as "保存" writes it.
inline void SaveProject(core::QfroadApp& app, const std::filesystem::path& file) {
    core::ProjectFileHooks hooks;
    hooks.newProject = [](core::QfroadApp&) {};
    hooks.recentFiles = [](core::QfroadApp&) {};
    app.State().identity.ProjectFilePath = base::NativePath(file);
    core::Subbcwjsj(app, file, hooks);
}

// A budget as a project file at `file`, for the programs to open as the file tree opens it: `rows`
// generated rows of part one (from row 2, under the part's head in row 1) and the reserved rows that
// close a budget (ids 2 to 32), the norm tables of the program folder loaded and every price there;
// `adjust` may change the state before the save.
inline void SaveGeneratedBudget(const std::filesystem::path& program, const std::filesystem::path& file, int rows,
                                const std::function<void(core::ModPubVar&)>& adjust = {}) {
    BenchApp budget(program);
    core::ModPubVar& s = budget.app.State();
    core::Drglj(s, budget.app.ProgramFolder(), budget.ui);
    s.identity.ProjectKind = core::Budget;
    PriceEverything(s);
    s.prices.FixedCostFactor = 1;
    if (adjust) adjust(s);
    const std::vector<std::string> codes = SampleNormCodes(program);
    ui::Grid& sheet = budget.sheet;
    sheet.SetCols(core::SheetColumnCount);
    sheet.SetRows(rows + 33);
    {
        ui::GridBatch batch(sheet);
        sheet.SetText(1, core::RowId, "1");
        sheet.SetText(1, core::RowName, "第一部分  建筑安装工程费");
        for (int r = 2; r <= rows + 1; ++r) {
            sheet.SetText(r, core::RowId, std::to_string(r + 50));
            if (WriteGeneratedHeading(sheet, r)) continue;
            WriteGeneratedNormRow(sheet, r, codes);
        }
        for (int id = 2; id <= 32; ++id) {
            sheet.SetText(rows + id, core::RowId, std::to_string(id));
            sheet.SetText(rows + id, core::RowName, "保留行");
        }
    }
    SaveProject(budget.app, file);
}

inline constexpr int kLargeBillRows = 20000;

// A bill of quantities of kLargeBillRows rows before its nine closing rows (ids 8 to 16): a chapter
// every 2,000 rows ("第100章" to "第1000章"), between them items of which every third is a unit-price
// row and the others are priced by the norm row below them, with the amounts a calculation leaves;
// the all-risk and the liability insurance under the first chapter.
struct LargeBill : BenchApp {
    LargeBill() : BenchApp(ProgramDir()) {
        core::ModPubVar& state = app.State();
        state.identity.ProjectKind = core::BillOfQuantities;
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(kLargeBillRows + 10);
        ui::GridBatch batch(sheet);
        int r = 1;
        const auto set = [&](int col, const std::string& text) { sheet.SetText(r, col, text); };
        while (r <= kLargeBillRows) {
            set(core::RowId, std::to_string(r + 50));
            if (r % 2000 == 1) {
                set(core::Level1No, "第" + std::to_string((r / 2000 + 1) * 100) + "章");
                set(core::RowName, "章");
            } else if (r == 2) {
                set(core::Level3No, "-a");
                set(core::Quantity, "3");
                set(core::AdjustState, " 8001");
            } else if (r == 3) {
                set(core::Level3No, "-b");
                set(core::Quantity, "1000000×5");
                set(core::ConstructionCost, "5000");
                set(core::AdjustState, " 8002");
            } else if (r % 3 == 0 || r % 2000 == 0) {
                set(core::Level2No, std::to_string(r) + "-1");
                set(core::RowName, "单价细目");
                set(core::Quantity, std::to_string(r % 17 + 1));
                set(core::UnitPrice, std::to_string(r % 29 + 2) + ".35");
                set(core::AdjustState, "DJ");
            } else {
                set(core::Level2No, std::to_string(r) + "-1");
                set(core::RowName, "定额细目");
                set(core::Quantity, std::to_string(r % 11 + 1));
                set(core::UnitPrice, std::to_string(r % 23 + 5) + ".5");
                set(core::ConstructionCost, std::to_string((r % 11 + 1) * (r % 23 + 5)) + ".5");
                ++r;
                set(core::RowId, std::to_string(r + 50));
                set(core::NormNo, "1002001");
                set(core::RowName, "  定额");
            }
            ++r;
        }
        static const char* const kClosing[] = {"第100章至700章清单合计", "已包含在清单合计中的专项暂定金额小计",
                                               "清单合计减去专项暂定金额", "计日工合计", "计日工劳务", "计日工材料",
                                               "计日工机械", "不可预见费（暂定金额）", "投标价"};
        sheet.SetRows(r + 9);
        for (int id = 8; id <= 16; ++id, ++r) {
            set(core::RowId, std::to_string(id));
            set(core::RowName, kClosing[id - 8]);
        }
    }
};

// The large bill as a project file at `file`, its norms priced per 100 units so that a report
// window's calculation asks nothing.
inline void SaveLargeBill(const std::filesystem::path& file) {
    LargeBill bill;
    for (int r = 1; r < bill.sheet.Rows(); ++r)
        if (bill.sheet.Text(r, core::NormNo) == "1002001") bill.sheet.SetText(r, core::NormUnitSize, "100");
    SaveProject(bill.app, file);
}

}  // namespace bench
