#include "apps/qffee/fee_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <utility>
#include <vector>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_file_lines.h"
#include "apps/qffee/fee_file_reader.h"
#include "apps/qffee/fee_file_replace.h"
#include "apps/qffee/fee_file_sections.h"
#include "apps/qffee/fee_import.h"
#include "apps/qffee/fee_read_completion.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "ui/grid.h"
#include "ui/toolbar.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace fs = std::filesystem;

namespace qffee {

namespace {

// The text as the file stores it: escaped in a file marked so, else as it stands.
std::string Stored(std::string_view text, bool escaped) { return escaped ? EscapedField(text) : std::string(text); }

// A row's cells 0 to lastCol joined at "|". The row's texts are taken as one span, and the line is
// sized once from their lengths: a sheet of half a million cells is joined without a lookup per
// cell or a regrowth per line.
std::string Joined(const ui::Grid& sheet, int row, int lastCol, bool escaped) {
    const std::span<const std::string> texts = sheet.RowTexts(row);
    const std::size_t stored = std::min(texts.size(), static_cast<std::size_t>(std::max(lastCol + 1, 0)));
    std::string line;
    if (escaped) {
        for (int c = 0; c <= lastCol; ++c) {
            if (c > 0) line += '|';
            if (static_cast<std::size_t>(c) < stored) line += EscapedField(texts[static_cast<std::size_t>(c)]);
        }
        return line;
    }
    std::size_t length = static_cast<std::size_t>(std::max(lastCol, 0));
    for (std::size_t c = 0; c < stored; ++c) length += texts[c].size();
    line.resize(length);
    char* out = line.data();
    for (int c = 0; c <= lastCol; ++c) {
        if (c > 0) *out++ = '|';
        if (static_cast<std::size_t>(c) >= stored) continue;
        const std::string& text = texts[static_cast<std::size_t>(c)];
        if (!text.empty()) std::memcpy(out, text.data(), text.size());
        out += text.size();
    }
    return line;
}

// Whether the state's texts cannot be stored as they stand.
bool StateNeedsEscapedFields(const FeeModuleState& state) {
    if (NeedsEscapedFields(state.PeriodNames)) return true;
    for (int k = 1; k <= kPropertySlots; ++k)
        if (NeedsEscapedFields(state.FeeFileProperties[static_cast<std::size_t>(k)])) return true;
    return false;
}

// Whether a row's cells joined at "|" hold what the plain form cannot keep: a line break, or a
// "|" of a cell's own (more bars than the separators between the cells).
bool JoinedNeedsEscapedFields(std::string_view line, int lastCol) {
    if (line.find('\r') != std::string_view::npos || line.find('\n') != std::string_view::npos) return true;
    const auto bars = static_cast<int>(std::count(line.begin(), line.end(), '|'));
    return bars != std::max(lastCol, 0);
}

// An open that read no fee file: the sheet stays under no name, so that no save replaces the
// chosen file, and the user is told.
void RefuseOpen(FeeApp& app) {
    app.State().FeeFilePath.clear();
    app.Main().SetCaption(FeeCaption({}));
    app.Ui().MsgBox(kOpenFailed, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
}

}  // namespace

std::vector<std::string> FeeFileLines(const FeeApp& app) {
    const ui::Grid& sheet = app.Sheet();
    const FeeModuleState& state = app.State();
    const int lastRow = sheet.Rows() - 1;
    const int lastCol = sheet.Cols() - 1;
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(lastRow) + 6);
    // The rows as they stand, each read once; should some text need the escape, every text is
    // written escaped, as the file's header then says.
    bool escaped = StateNeedsEscapedFields(state);
    lines.emplace_back();
    lines.push_back(MarkerLine(Section::Table) + "|" + std::to_string(lastRow) + "|" + std::to_string(lastCol));
    for (int r = 1; r <= lastRow && !escaped; ++r) {
        lines.push_back(Joined(sheet, r, lastCol, false));
        escaped = JoinedNeedsEscapedFields(lines.back(), lastCol);
    }
    if (escaped) {
        lines.resize(2);
        for (int r = 1; r <= lastRow; ++r) lines.push_back(Joined(sheet, r, lastCol, true));
    }
    lines[0] = MarkerLine(Section::Header) + (escaped ? "|  |" + std::string(kEscapedFieldsMark) : "|  ");
    lines.push_back(MarkerLine(Section::Properties) + "|" + Stored(state.PeriodNames, escaped));
    std::string properties;
    for (int k = 1; k <= kPropertySlots; ++k) {
        if (k > 1) properties += '|';
        properties += Stored(state.FeeFileProperties[static_cast<std::size_t>(k)], escaped);
    }
    lines.push_back(std::move(properties));
    lines.push_back(MarkerLine(Section::CellSettings));
    lines.push_back(MarkerLine(Section::CellOthers));
    return lines;
}

bool subbcwj(FeeApp& app) {
    FeeModuleState& state = app.State();
    ui::UiServices& ui = app.Ui();
    // A line of more than 100 fields would read back short: refuse before asking for a name.
    if (app.Sheet().Cols() > kMaxFileColumns) {
        ui.MsgBox(kTooManyColumns, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
        return false;
    }
    if (state.FeeFilePath.empty()) {
        ui::FileDialogOptions options;
        options.filter = "青枫费用(*.qfe)|*.qfe|all files(*.*)|*.*";
        options.initialFolder = app.ProgramFolder().ProjectFolder();
        options.fileName = "新费用1.qfe";
        options.defaultExtension = "qfe";
        options.overwritePrompt = false;  // an existing file is replaced without a question
        const std::optional<fs::path> chosen = ui.SaveFileDialog(options);
        if (!chosen) return false;
        state.FeeFilePath = base::NativePath(*chosen);
    } else if (!MayReplaceFeeFile(app)) {
        return false;
    }
    // Through a temporary file renamed over the target: a failure leaves the old file whole.
    const bool written = ui::trapSilently(ui, [&] {
        base::AtomicTextWriter writer(base::PathFromUtf8(state.FeeFilePath));
        for (const std::string& line : FeeFileLines(app)) writer.WriteLine(line);
        writer.Commit();
        app.SeenFeeFile().Remember(base::PathFromUtf8(state.FeeFilePath));
    });
    if (!written) {
        // A file that could not be written is no file of the sheet: kept, every later save would
        // fail at once without a dialog. The next save asks for a name as for a new sheet.
        state.FeeFilePath.clear();
        ui.MsgBox(kSaveFailed, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
        return false;
    }
    state.FeeSheetModified = 0;
    app.Main().SetCaption(FeeCaption(state.FeeFilePath));
    app.Main().sbStatusBar.Panel(1).SetText("状态");
    for (int i = 1; i < kRecentSlots; ++i)
        state.RecentFeeFiles[static_cast<std::size_t>(i)] = state.RecentFeeFiles[static_cast<std::size_t>(i + 1)];
    state.RecentFeeFiles[kRecentSlots] = state.FeeFilePath;
    return true;
}

void subdkwj(FeeApp& app) {
    FeeModuleState& state = app.State();
    subxjwj(app);
    const std::string& path = state.FeeFilePath;
    const std::size_t dot = path.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot);
    if (extension == ".gqf" || extension == ".GQF") {
        importBoqProject(app);
        return;
    }
    if (extension != ".qfe" && extension != ".QFE") {
        // Any other name is no fee file: nothing is read and the sheet stays new and unnamed, so
        // that no save ever writes a fee file over the chosen file.
        RefuseOpen(app);
        return;
    }
    app.Main().SetCaption(FeeCaption(path));
    std::error_code error;
    if (!fs::exists(base::PathFromUtf8(path), error)) return;  // a new, empty sheet under that name
    bool feeFile = true;
    const bool read = ui::trapSilently(app.Ui(), [&] {
        feeFile = ReadFeeFile(app);
        if (feeFile) CompleteReadSheet(app);
    });
    // A file without a table is of another kind: nothing of it stays in the sheet.
    if (read && !feeFile) subxjwj(app);
    // What was read stays, under no name: a save must never replace the file with the part read.
    if (!read || !feeFile) RefuseOpen(app);
}

}  // namespace qffee
