#include "apps/qfconvert/old_project_file.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "apps/qfconvert/old_project_layout.h"
#include "apps/qfconvert/price_rate_sources.h"
#include "password/password_prompt.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "password/project_password.h"
#include "ui/grid.h"
#include "ui/long_work.h"
#include "ui/ui_services.h"

namespace qfconvert {
namespace {

namespace text = base::text;

// A field that is exactly "|" stands for a missing one.
std::string Taken(const FieldSplitters& s, int slot) {
    const std::string& field = s.SplitFields[static_cast<std::size_t>(slot)];
    return field == "|" ? std::string() : field;
}

double NumberOf(const FieldSplitters& s, int slot) { return base::LenientNumber(Taken(s, slot)); }

// The unit of a row: a unit led by the norm unit size ("1000m3") loses it.
std::string UnitOf(const std::string& field) {
    const double size = base::LenientNumber(field);
    if (size == 0) return field;
    return text::Trim(text::Mid(field, static_cast<int>(base::ShortNumber(size).size()) + 1));
}

void Wipe(std::string& secret) {
    for (char& c : secret) c = '\0';
    secret.clear();
}

// The check's step on the hint label: "正在检查 第 N 行".
std::string CheckingStep(int line) { return "正在检查 第 " + std::to_string(line) + " 行"; }

// The reading of one file: the counters and what the lines did.
class OldProjectReading {
public:
    explicit OldProjectReading(ConvertApp& app) : app_(app), w_(app.Main()), s_(app.Splitters()) {}

    // False when a password stopped the reading before anything was taken.
    bool Read(const std::filesystem::path& file);
    bool Protected() const { return protected_; }

private:
    ConvertApp& app_;
    frmsjzhq& w_;
    FieldSplitters& s_;
    OldSection section_ = OldSection::Rows;
    int sheetRow_ = 1;
    int priceRow_ = 1;
    int rateRow_ = 1;
    int rowId_ = kFirstOldRowId;
    bool protected_ = false;

    void Split(const std::string& line) {
        s_.SplitText[1] = line;
        s_.SplitOldProjectLine();
    }
    bool PasswordAccepted();
    void StartTaking();
    void TakeLine();
    void TakeRow();
};

// Asks for the password of the header just split; true when the file may be read.
bool OldProjectReading::PasswordAccepted() {
    const std::string stored = text::Trim(s_.SplitFields[2]);
    if (stored.empty()) return true;
    std::optional<std::string> typed = password::AskPassword(app_.Ui(), &w_);
    if (!typed) return false;
    const bool matches = !text::Trim(*typed).empty() && core::PasswordMatches(*typed, stored, app_.Crypto());
    Wipe(*typed);
    if (!matches) {
        app_.Ui().MsgBox(kWrongPassword, ui::MsgIcon::Exclamation, ui::MsgButtons::OK, ui::kTitleProblem);
        return false;
    }
    protected_ = true;
    return true;
}

// What an earlier file left goes before the first line of this one is taken.
void OldProjectReading::StartTaking() {
    ui::Grid& sheet = w_.ConversionSheet();
    sheet.SetRows(2);
    for (int col = 0; col < sheet.Cols(); ++col) sheet.SetTextMatrix(1, col, "");
    DropPricesAndRates(app_);
    app_.State().Properties = ConvertedProperties{};
}

void OldProjectReading::TakeRow() {
    ui::Grid& sheet = w_.ConversionSheet();
    if (sheet.Rows() < sheetRow_ + 1) sheet.SetRows(sheetRow_ + 1);
    const int r = sheetRow_;
    sheet.SetTextMatrix(r, kColSortNo, base::ZeroPointNumber(r));
    for (int col = kColLevel1; col <= kColNormNo; ++col) sheet.SetTextMatrix(r, col, Taken(s_, col));
    sheet.SetTextMatrix(r, kColUnit, UnitOf(Taken(s_, 6)));
    sheet.SetTextMatrix(r, kColQuantity, Taken(s_, 7));
    sheet.SetTextMatrix(r, kColFeeClass, Taken(s_, 8));
    const bool normWithSize = NumberOf(s_, 5) > 1000000 && s_.SplitFields[11] != "|";
    sheet.SetTextMatrix(r, kColNormUnitSize, normWithSize ? base::ZeroPointNumber(NumberOf(s_, 19)) : "");
    // The part row 第一部分 leads an old budget with the identifier the main program reserves for
    // it; renumbered like the other rows, it would read there as an empty row of the user's own.
    const bool partRow = r == 1 && NumberOf(s_, 10) == kPartRowId;
    sheet.SetTextMatrix(r, kColRowId, base::ZeroPointNumber(partRow ? kPartRowId : rowId_));
    sheet.SetTextMatrix(r, kColOther, Taken(s_, 12));
    if (!partRow) ++rowId_;
    ++sheetRow_;
    sheet.SetRows(sheetRow_ + 1);
}

void OldProjectReading::TakeLine() {
    const std::string& first = s_.SplitFields[1];
    if (first == kOldPropertiesMarker) {
        if (const double kind = NumberOf(s_, 2); kind != 0) app_.State().ConvertedKind = base::ToInt16(kind);
        section_ = OldSection::Properties;
    }
    if (section_ == OldSection::Rows && !IsOldRowLeftOut(NumberOf(s_, 10))) TakeRow();
    if (first == kOldPricesMarker) section_ = OldSection::Prices;
    if (section_ == OldSection::Properties && first != kOldPropertiesMarker) {
        ConvertedProperties& p = app_.State().Properties;
        p.ProjectName = Taken(s_, 1);
        p.CompileScope = Taken(s_, 2);
        p.ContractSection = Taken(s_, 3);
        p.RouteLength = NumberOf(s_, 4);
        p.EquipmentRate = NumberOf(s_, 5);
        p.PlannedProfitRate = NumberOf(s_, 6);
        p.CompositeTaxRate = NumberOf(s_, 7);
        p.Compiler = Taken(s_, 8);
        p.Reviewer = Taken(s_, 9);
        p.CompileDate = Taken(s_, 10);
        p.Description = Taken(s_, 11);
    }
    if (first == kOldRatesMarker) section_ = OldSection::Rates;
    if (section_ == OldSection::Prices && first != kOldPricesMarker && NumberOf(s_, 1) > 0) {
        ui::Grid& prices = w_.ConversionPrices();
        if (prices.Rows() < priceRow_ + 1) prices.SetRows(priceRow_ + 1);
        prices.SetTextMatrix(priceRow_, 0, base::ZeroPointNumber(priceRow_));
        prices.SetTextMatrix(priceRow_, 1, base::ZeroPointNumber(NumberOf(s_, 1)));
        prices.SetTextMatrix(priceRow_, 2, base::ZeroPointNumber(NumberOf(s_, 2)));
        ++priceRow_;
        prices.SetRows(priceRow_ + 1);
    }
    if (section_ == OldSection::Rates && first != kOldRatesMarker && rateRow_ <= kFeeClasses) {
        // The rates are comma-separated within the line the old-file split left in SplitLine.
        s_.SplitCommaFields20();
        ui::Grid& rates = w_.ConversionRates();
        for (int col = 0; col < kRateColumns; ++col)
            rates.SetTextMatrix(rateRow_, col,
                                base::ZeroPointNumber(base::LenientNumber(s_.SplitFields[static_cast<std::size_t>(col + 1)])));
        ++rateRow_;
    }
}

bool OldProjectReading::Read(const std::filesystem::path& file) {
    base::TextReader reader(file);
    std::string line;
    int lines = 0;
    // The grids are filled under one batch each and drawn once at the end: a row added with its
    // view told made the view redo its geometry for every row, so that 60,000 rows took 9.4 s
    // under Xvfb and three times the rows six times as long (now 0.21 s, in step with the rows).
    // Started after the password, so that the grids are not held while it is asked for.
    // The window greyed and the user's clicks and close box dropped while it reads: one taken
    // between two lines would start another command inside the read.
    std::optional<ui::LongWork> progress;
    std::optional<ui::GridBatch> sheetBatch, pricesBatch, ratesBatch;
    auto startTaking = [&] {
        progress.emplace(app_.Ui(), &w_.Label5, std::initializer_list<ui::Form*>{&w_});
        sheetBatch.emplace(w_.ConversionSheet());
        pricesBatch.emplace(w_.ConversionPrices());
        ratesBatch.emplace(w_.ConversionRates());
        StartTaking();
    };
    while (rateRow_ <= kFeeClasses && reader.ReadLine(line)) {
        ++lines;
        Split(line);
        if (s_.SplitFields[1] == kOldPasswordMarker) {
            if (!PasswordAccepted()) return false;
            if (!reader.ReadLine(line)) throw base::Failure("the file ends after its password line");
            ++lines;
            Split(line);
        }
        if (!progress) startTaking();
        progress->Step(ui::ReadingStep(lines));
        TakeLine();
    }
    if (!progress) startTaking();
    return true;
}

}  // namespace

bool ReadOldProject(ConvertApp& app) {
    frmsjzhq& w = app.Main();
    ui::UiServices& ui = app.Ui();
    w.DialogFilter = std::string(kOldProjectFilter);
    ui::FileDialogOptions options;
    options.filter = w.DialogFilter;
    options.fileName = w.DialogFileName;
    if (w.DialogFileName.empty() && std::filesystem::is_directory(app.ProgramFolder().SampleFolder()))
        options.initialFolder = app.ProgramFolder().SampleFolder();
    const std::optional<std::filesystem::path> chosen = ui.OpenFileDialog(options);
    if (!chosen) return false;
    w.DialogFileName = base::NativePath(*chosen);
    w.Text1.SetText(base::NativePath(*chosen));
    w.List1.Clear();

    // Neither a refused file nor rows of this file mixed with what an earlier one left may be saved
    // as a project.
    auto refuseSaving = [&] {
        w.Command7.SetEnabled(false);
        app.State().Result.reset();
    };
    OldProjectReading reading(app);
    try {
        // A file cut short, emptied or of foreign bytes would read as a project without its prices,
        // rates or kind: it is refused before anything of it is taken.
        // The check reads the whole file before the reading shows its lines: the wait cursor at once,
        // and the window repainted as often through the check as through the reading, its count on
        // the hint label as the reading's is: a check that changed nothing on screen gave the window
        // nothing to paint for 0.26 s of a 200,000-row file under the sanitizers.
        std::optional<OldLayoutFault> fault;
        {
            ui::LongWork checking(ui, &w.Label5, {&w});
            // A step every few hundred lines, well within the repaint's time, without a text made
            // for each.
            constexpr int kLinesAStep = 256;
            fault = OldProjectLayoutFault(*chosen, [&](int line) {
                if (line % kLinesAStep == 0) checking.Step(CheckingStep(line));
            });
        }
        if (fault) {
            ShowConversionFailure(app, base::NativePath(*chosen) + ": " + fault->log, fault->cause);
            return true;
        }
        if (!reading.Read(*chosen)) return true;
    } catch (const std::exception& failure) {
        refuseSaving();
        ui.LogFailure(kOldProjectReadFailed, failure.what());
        ui.Problem(kOldProjectReadFailed);
        return true;
    }
    app.State().Result = ConversionResult{SourceKind::OldVersion, app.State().ConvertedKind};
    ui.Problem(kOldProjectRead);
    if (reading.Protected()) ui.Inform(kPasswordNotCarried);
    w.Command5.SetEnabled(false);
    w.Command7.SetEnabled(true);
    ui::Grid& sheet = w.ConversionSheet();
    sheet.SetRows(sheet.Rows() - 1);
    return true;
}

}  // namespace qfconvert
