// The reader Qddkwj: preparation, the file (dialog or given path), the first pass over the header
// (refusal of newer versions, the password), the second pass that sorts every line by the
// reader's state, and the last steps.
//
//   state 0 ──row lines──> sheet rows                any marker ──> its state (1..15)
//   state 1: properties line     2: price lines      3: rate lines     4..6: stored rows
//   7: notes   8: cell looks   9: saved prices/rates   10: supplementary resources
//   13: check marks   14: brackets   15: report settings   (11, 12: nothing)
// No marker leads back to 0; the header line is recognised in every state.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/password_prompt.h"
#include "core/project_file.h"
#include "core/project_file_commands.h"
#include "core/project_file_format.h"
#include "password/project_password.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/state_reset.h"
#include "ui/grid.h"
#include "ui/long_work.h"
#include "ui/menu.h"
#include "ui/ui_services.h"

namespace core {

using namespace project_file;

namespace {

// How often the reader looks whether the window is due a repaint: every 256 lines.
constexpr int kLinesBetweenSteps = 0xFF;


constexpr ui::Twips kReadRowHeight = 300;
constexpr int kLastCatalogueCode = 999;

constexpr std::string_view kBudgetFilter =
    "公路造价估概预(*.ggy)|*.ggy|公路造价清单(*.gqf)|*.gqf|all files(*.*)|*.*";
constexpr std::string_view kBillFilter =
    "公路造价清单(*.gqf)|*.gqf|公路造价估概预(*.ggy)|*.ggy|all files(*.*)|*.*";

// The open dialog was cancelled, or named a file that is not there: ends like a cancel.
struct NoFileChosen {};

// Step A, before any file is touched.
void Prepare(QfroadApp& app) {
    ModPubVar& state = app.State();
    Cxcsh(state, app.ProgramFolder(), app.Ui(), app.Main().StateResetControls());

    ResourceCatalogue& catalogue = state.catalogue;
    for (int code = 1; code <= kLastCatalogueCode; ++code) {
        if (catalogue.ResourceFlag(code) < 0) continue;
        if (!base::text::Trim(catalogue.CatalogueNames(code)).empty()) catalogue.ResourceName(code) = catalogue.CatalogueNames(code);
        catalogue.ResourceUnit(code) = catalogue.CatalogueUnits(code);
        catalogue.BasePrice(code) = catalogue.CataloguePrices(code);
    }

    ui::Grid& sheet = app.Main().VSFlexGrid1;
    for (int r = 1; r < sheet.Rows(); ++r) {
        for (int c = 0; c < sheet.Cols(); ++c) {
            if (sheet.CellHasOwn(ui::CellProperty::Checked, r, c)) sheet.SetCellChecked({r, c}, ui::CellCheck::None);
        }
    }

    state.otherCosts.InsuranceConfirmed = 1;
    state.rates.EquipmentRate = 0;
    state.rates.PlannedProfitRate = 0;
    state.rates.CompositeTaxRate = 0;
    state.prices.ShipLabourRate = 0;
    state.prices.DiverLabourRate = 0;
}

// Step B.1: the open dialog, starting in the project folder with the filters of the kind.
std::string ChooseFile(QfroadApp& app) {
    ui::FileDialogOptions options;
    switch (app.State().identity.ProjectKind) {
    case 1: case 2: case 5: case 6: options.filter = std::string(kBudgetFilter); break;
    case 3: options.filter = std::string(kBillFilter); break;
    default: break;
    }
    options.initialFolder = app.ProgramFolder().ProjectFolder();
    options.fileMustExist = true;
    const std::optional<std::filesystem::path> chosen = app.Ui().OpenFileDialog(options);
    if (!chosen) throw NoFileChosen{};
    std::error_code error;
    if (!std::filesystem::is_regular_file(*chosen, error)) throw NoFileChosen{};
    return base::NativePath(*chosen);
}

// Step B.2: the kind from the file's own extension.
void TakeKindFromExtension(ModPubVar& state, const std::string& path) {
    const std::string extension = base::text::LCase(base::NativePath(base::PathFromUtf8(path).filename().extension()));
    if (extension == ".ggy") state.identity.ProjectKind = Budget;
    if (extension == ".gqf") state.identity.ProjectKind = BillOfQuantities;
}

class Reader {
public:
    Reader(QfroadApp& app, const ProjectFileHooks& hooks)
        : app_(app), state_(app.State()), sheet_(app.Main().VSFlexGrid1), hooks_(hooks) {}

    ReadOutcome Run();

private:
    enum class Header { Read, Refused, PasswordNotGiven, PasswordWrong };

    ReadOutcome Read();
    Header FirstPass(RowLayout& layout);
    Header CheckPassword(std::string_view field);
    void SecondPass(RowLayout layout);
    void ReadLines(ReadContext& context, RowLayout layout);
    void HandleLine(const std::string& text, ReadContext& context, RowLayout layout);
    void ReadMarker(const SectionMarker& marker, const LineFields& fields, ReadContext& context);
    void ReadSection(const LineFields& fields, ReadContext& context);
    bool NextLine(base::TextReader& file, std::string& text);
    void NewEmptyProject();
    ReadOutcome EndUnread(ReadOutcome outcome);

    QfroadApp& app_;
    ModPubVar& state_;
    ui::Grid& sheet_;
    const ProjectFileHooks& hooks_;
    std::string path_;           // the file as ProjectFilePath names it
    int line_ = 0;               // the line being read, counted from 1 in each pass
    int rowCursor_ = 1;          // the next sheet row to fill
    ui::LongWork* work_ = nullptr;  // the window shown working while the lines are read
    RowIds rowIds_;              // the RowId of each row read, noted as it is read
    ReaderState readerState_ = ReaderState::SheetRows;
};

bool Reader::NextLine(base::TextReader& file, std::string& text) {
    if (!file.ReadLine(text)) return false;
    ++line_;
    return true;
}

void Reader::NewEmptyProject() {
    if (hooks_.newProject) {
        hooks_.newProject(app_);
    } else {
        Qdxjwj(app_);
    }
}

// A read that does not complete leaves no file path behind, so a later save asks for one.
ReadOutcome Reader::EndUnread(ReadOutcome outcome) {
    state_.identity.ProjectFilePath.clear();
    NewEmptyProject();
    return outcome;
}

Reader::Header Reader::CheckPassword(std::string_view field) {
    state_.buffers.PromptMode = 1;
    const std::optional<std::string> answer = hooks_.askPassword ? hooks_.askPassword(app_) : AskProjectPassword(app_);
    const std::string typed = answer ? base::text::Trim(*answer) : std::string();
    if (typed.empty()) return Header::PasswordNotGiven;
    PasswordCrypto& crypto = hooks_.crypto != nullptr ? *hooks_.crypto : app_.Crypto();
    if (!PasswordMatches(typed, field, crypto)) {
        state_.identity.ProjectPassword.clear();
        return Header::PasswordWrong;
    }
    state_.identity.ProjectPassword = typed;
    return Header::Read;
}

Reader::Header Reader::FirstPass(RowLayout& layout) {
    base::TextReader file(base::PathFromUtf8(path_));
    std::string text;
    line_ = 0;
    if (!NextLine(file, text)) {
        line_ = 1;
        throw base::Failure("the file ends before its first line");
    }
    SplitProjectLine(state_.split, text);
    const LineFields fields(state_.split);
    const std::string tag = fields.Tag();
    if (tag == kNewerHeaderTag) return Header::Refused;
    if (tag != kHeaderTag) {
        layout = RowLayout::Legacy;
        return Header::Read;
    }
    const std::string mark = fields.Trimmed(3);
    if (IsNewerFormatMark(mark)) return Header::Refused;
    layout = LayoutOfMark(mark);
    const std::string passwordField(fields.Field(2));
    if (base::text::Trim(passwordField).empty()) return Header::Read;
    return CheckPassword(passwordField);
}

void Reader::SecondPass(RowLayout layout) {
    frmzhuct& main = app_.Main();
    ReadContext context{state_, sheet_, main.imgNote.GetPicture(), main.Menu("fl13", 0), main.Menu("fl14", 1)};
    {
        // A project of 200,000 rows takes long to read: the wait cursor, the line reached on the
        // status bar, the window painted meanwhile and the user's input dropped.
        ui::LongWork work(app_.Ui(), &main.StatusBar1.Panel(2), {&main});
        work_ = &work;
        ui::GridBatch batch(sheet_);
        ReadLines(context, layout);
        work_ = nullptr;
        ++line_;  // the steps after the last line
        sheet_.SetRows(rowCursor_);
        state_.identity.SheetBuilt = 1;
        if (layout == RowLayout::Version2) NumberVersion2Rows(sheet_, rowIds_);
        NumberRowsWithoutId(sheet_, state_.identity.ProjectKind, rowIds_);
    }
    // The current row is taken only as the writer writes it, a whole number; any other value
    // leaves the current row as it is.
    const double saved = context.savedCurrentRow;
    const int savedRow = saved == std::floor(saved) && std::abs(saved) < 1e9 ? static_cast<int>(saved) : -1;
    FinishProjectRead(app_, savedRow);
}

void Reader::ReadLines(ReadContext& context, RowLayout layout) {
    base::TextReader file(base::PathFromUtf8(path_));
    readerState_ = ReaderState::SheetRows;
    rowCursor_ = 1;
    rowIds_.assign(1, 0);  // the head row's
    line_ = 0;
    const int startRows = sheet_.Rows();
    const LineFields fields(state_.split);
    std::string text;
    try {
        while (NextLine(file, text)) {
            SplitProjectLine(state_.split, text);
            if (fields.TrimmedView(1) == kHeaderTag) {
                ReadHeaderFeeChain(fields, state_);
                // The line after the header is the one this step works on.
                if (!NextLine(file, text)) {
                    ++line_;
                    throw base::Failure("the file ends after its header line");
                }
                SplitProjectLine(state_.split, text);
            }
            HandleLine(text, context, layout);
            if (work_ != nullptr && (line_ & kLinesBetweenSteps) == 0) work_->Step(ui::ReadingStep(rowCursor_));
        }
    } catch (...) {
        work_ = nullptr;
        // A sheet left half-read has the rows read and one more, as if it had grown row by row.
        const int rows = std::max(startRows, rowCursor_ + 1);
        if (sheet_.Rows() > rows) sheet_.SetRows(rows);
        throw;
    }
}

// One line, split: markers first (so that a marker line never becomes a sheet row), then the
// handling of the state.
void Reader::HandleLine(const std::string& text, ReadContext& context, RowLayout layout) {
    const LineFields fields(state_.split);
    const SectionMarker* marker = FindMarker(fields.TrimmedView(1));
    context.line = &text;

    if (marker != nullptr && marker->state == ReaderState::Properties) {
        ReadPropertiesMarker(fields, state_);
        readerState_ = ReaderState::Properties;
        return;
    }
    if (readerState_ == ReaderState::SheetRows && marker == nullptr) {
        ReadSheetRow(layout, fields, state_, sheet_, rowCursor_);
        rowIds_.push_back(base::LenientNumber(sheet_.TextMatrix(rowCursor_, RowId)));
        sheet_.SetRowHeight(rowCursor_, kReadRowHeight);
        ++rowCursor_;
        // The sheet needs a row beyond the last one read; it grows by half its size at a time.
        if (sheet_.Rows() < rowCursor_ + 1) sheet_.SetRows(std::max(rowCursor_ + 1, sheet_.Rows() + sheet_.Rows() / 2));
        return;
    }
    if (marker != nullptr && marker->state == ReaderState::ResourcePrices) {
        readerState_ = ReaderState::ResourcePrices;
        ReadPriceMarker(fields, state_);
        return;
    }
    // In state 1 every other line is a properties line, a marker line too before it takes effect.
    if (readerState_ == ReaderState::Properties) ReadPropertiesLine(fields, state_);
    if (marker != nullptr) {
        readerState_ = marker->state;
        ReadMarker(*marker, fields, context);
        return;
    }
    ReadSection(fields, context);
}

void Reader::ReadMarker(const SectionMarker& marker, const LineFields& fields, ReadContext& context) {
    switch (marker.state) {
    case ReaderState::Rates: ReadRateMarker(fields, state_); break;
    case ReaderState::SelfCollected: ReadSelfCollectedMarker(fields, context); break;
    case ReaderState::CellFormats: ReadCellSettingsMarker(fields, context); break;
    case ReaderState::PriceAdjustment: ReadPriceAdjustmentMarker(fields, state_); break;
    case ReaderState::MainMaterials: state_.prices.MainMaterials = fields.Trimmed(2); break;
    case ReaderState::MainMachines: state_.prices.MainMachines = fields.Trimmed(2); break;
    case ReaderState::ManagementFee: ReadManagementFeeMarker(fields, state_); break;
    default: break;
    }
}

void Reader::ReadSection(const LineFields& fields, ReadContext& context) {
    switch (readerState_) {
    case ReaderState::ResourcePrices: ReadPriceLine(fields, state_); break;
    case ReaderState::Rates: ReadRateLine(context); break;
    case ReaderState::SelfCollected: ReadSelfCollectedLine(context); break;
    case ReaderState::Transport: ReadMaterialTableLine(context, true); break;
    case ReaderState::SourcePrices: ReadMaterialTableLine(context, false); break;
    case ReaderState::CellNotes: ReadCellNoteLine(fields, context); break;
    case ReaderState::CellFormats: ReadCellFormatLine(fields, context); break;
    case ReaderState::PriceAdjustment: ReadPriceAdjustmentLine(fields, context); break;
    case ReaderState::Supplement: ReadSupplementLine(fields, state_); break;
    case ReaderState::CheckedCells: ReadCheckedCellLine(fields, context); break;
    case ReaderState::ManagementFee: ReadManagementFeeLine(fields, state_); break;
    case ReaderState::ReportSettings: ReadReportSettingsLine(fields, state_); break;
    default: break;  // the sheet rows, the properties line and the main lists take none here
    }
}

ReadOutcome Reader::Read() {
    RowLayout layout = RowLayout::Legacy;
    switch (FirstPass(layout)) {
    case Header::Read: break;
    case Header::Refused:
        app_.Ui().MsgBox(kNewerVersionMessage, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleProblem);
        return EndUnread(ReadOutcome::Refused);
    case Header::PasswordNotGiven: return EndUnread(ReadOutcome::Refused);
    case Header::PasswordWrong:
        app_.Ui().MsgBox(kWrongPasswordMessage, ui::Warning, ui::MsgButtons::OK, kWrongPasswordTitle);
        return EndUnread(ReadOutcome::Refused);
    }
    SecondPass(layout);
    return ReadOutcome::Completed;
}

ReadOutcome Reader::Run() {
    const bool dialogMode = state_.identity.ProjectFilePath.empty();
    Prepare(app_);
    bool chosen = false;
    try {
        if (dialogMode) state_.identity.ProjectFilePath = ChooseFile(app_);
        chosen = true;
        path_ = state_.identity.ProjectFilePath;
        TakeKindFromExtension(state_, path_);
        return Read();
    } catch (const NoFileChosen&) {
        state_.identity.ProjectFilePath.clear();
        if (state_.identity.SheetBuilt == 1) NewEmptyProject();
        return ReadOutcome::Cancelled;
    } catch (const std::exception& failure) {
        state_.identity.ProjectFilePath.clear();
        const std::string what = "reading " + path_ + (line_ > 0 ? " stopped at line " + std::to_string(line_) : std::string()) +
                                 ": " + failure.what();
        if (!dialogMode) throw base::Failure(what);
        app_.Ui().LogFailure({}, what);
        // A file the user chose says why it did not open, before the empty project replaces it.
        if (chosen) {
            app_.Ui().MsgBox(ReadFailureMessage(path_, line_), ui::MsgIcon::Information, ui::MsgButtons::OK,
                             ui::kTitleProblem);
        }
        if (state_.identity.SheetBuilt == 1) NewEmptyProject();
        return ReadOutcome::Failed;
    }
}

}  // namespace

std::string ReadFailureMessage(std::string_view path, int line) {
    std::string text = "在打开文件" + std::string(path) + "时出错";
    if (line > 0) text += "，读到第" + std::to_string(line) + "行停止";
    return text + "，请检查文件后再试试。";
}

ReadOutcome Qddkwj(QfroadApp& app, const ProjectFileHooks& hooks) { return Reader(app, hooks).Run(); }

ReadOutcome Qddkwj(QfroadApp& app) { return Qddkwj(app, ProjectFileHooks{}); }

}  // namespace core
