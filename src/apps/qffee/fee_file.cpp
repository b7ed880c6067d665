#include "apps/qffee/fee_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_file_lines.h"
#include "apps/qffee/fee_file_replace.h"
#include "apps/qffee/fee_import.h"
#include "apps/qffee/fee_read_completion.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/number_forms.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "base/text_views.h"
#include "ui/grid.h"
#include "ui/toolbar.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace fs = std::filesystem;

namespace qffee {

namespace {

// The text as the file stores it: escaped in a file marked so, else as it stands.
std::string Stored(std::string_view text, bool escaped) { return escaped ? EscapedField(text) : std::string(text); }

// The text a field of the file stands for.
std::string Read(std::string_view field, bool escaped) { return escaped ? UnescapedField(field) : std::string(field); }

using base::text::TrimmedView;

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

// The fee file's sections.
enum class Section { None, Header, Table, Properties, CellSettings, CellOthers };

// A section's marker line: its code (field 1, which the reader goes by) and its name (field 2).
struct SectionMarker {
    Section section;
    std::string_view code;
    std::string_view name;
};

// Every marker, in the order the writer writes them.
constexpr SectionMarker kSectionMarkers[] = {
    {Section::Header, "[AA99000]", "文件头"},
    {Section::Table, "[AA99010]", "表格数据"},
    {Section::Properties, "[AA99020]", "文件属性"},
    {Section::CellSettings, "[AA99030]", "单元格设置"},
    {Section::CellOthers, "[AA99040]", "单元格其他"},
};

// The section whose code is field 1 (trimmed), or None for a line of a section.
Section SectionOfCode(std::string_view code) {
    for (const SectionMarker& marker : kSectionMarkers)
        if (marker.code == code) return marker.section;
    return Section::None;
}

// Every code begins with "[": a line whose first character other than a blank is another one is
// no marker line, without its first field cut and compared with each code.
consteval bool EveryCodeOpensWithABracket() {
    for (const SectionMarker& marker : kSectionMarkers)
        if (marker.code.empty() || marker.code.front() != '[') return false;
    return true;
}
static_assert(EveryCodeOpensWithABracket());

// The section whose marker line this is (its field 1, trimmed, is the code), or None. A table row
// starts with its serial number: its first character other than a blank is no "[".
Section SectionOfLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos || line[first] != '[') return Section::None;
    FeeLineFieldWalk walk(line);
    return SectionOfCode(TrimmedView(walk.Next()));
}

// The marker line of section, "code|name".
std::string MarkerLine(Section section) {
    for (const SectionMarker& marker : kSectionMarkers)
        if (marker.section == section) return std::string(marker.code) + "|" + std::string(marker.name);
    throw base::Failure("a fee file section without a marker");
}

// A level's colour and name alignment as ApplyLevelLooks gives them, read from the settings once
// per open; nullopt where ApplyLevelLooks fails (a colour that is no number, an alignment out of
// range), so that such a row takes ApplyLevelLooks itself and fails as it does.
class LevelLooksOfOpen {
public:
    using Looks = LevelLooks;
    explicit LevelLooksOfOpen(const FeeModuleState& state) : state_(state) {}
    const std::optional<Looks>& Of(int level) {
        const auto index = static_cast<std::size_t>(level);
        if (index >= known_.size()) return kNone;
        if (!known_[index]) {
            known_[index] = true;
            try {
                const Looks read = LevelLooksOf(state_, level);
                if (read.alignment >= ui::AlignLeftTop && read.alignment <= ui::AlignGeneral) looks_[index] = read;
            } catch (const std::exception&) {
                // ApplyLevelLooks fails on this level's settings: left to it.
            }
        }
        return looks_[index];
    }

private:
    static inline const std::optional<Looks> kNone;
    const FeeModuleState& state_;
    std::array<bool, 4> known_{};
    std::array<std::optional<Looks>, 4> looks_{};
};

// An item row's looks: its name left, then the looks of each level whose number cell is filled,
// one after the other, so that where several are filled the last one's looks stay. The last
// level's colour over the row and its alignment on the name overwrite every earlier setting, so a
// row whose levels all have readable looks gets the last one's in one step. rowTexts: the texts
// the row's cells were just given, read here without a lookup in the sheet.
void ApplyItemRowLooks(ui::Grid& sheet, const FeeModuleState& state, LevelLooksOfOpen& looks, int j,
                       std::span<const std::string_view> rowTexts) {
    constexpr std::pair<int, int> kLevelColumns[] = {
        {ChapterNoColumn, ChapterLevel}, {SectionNoColumn, SectionLevel}, {SubSectionNoColumn, SubSectionLevel}};
    int levels[3];
    int count = 0;
    bool readable = true;
    for (const auto& [column, level] : kLevelColumns) {
        if (TrimmedView(rowTexts[static_cast<std::size_t>(column)]).empty()) continue;
        levels[count++] = level;
        if (!looks.Of(level)) readable = false;
    }
    if (count == 0 || !readable) {
        sheet.SetCellAlignment({j, ItemNameColumn}, ui::AlignLeftCenter);
        for (int i = 0; i < count; ++i) ApplyLevelLooks(sheet, state, j, levels[i]);
        return;
    }
    const auto& last = *looks.Of(levels[count - 1]);
    sheet.SetRowForeColorAndAlignment(j, 1, sheet.Cols() - 1, last.colour, ItemNameColumn, last.alignment);
}

// The text a table row's field gives its cell k, or nullopt where the cell keeps its own: an
// empty field empties a text cell and the heading row's cells and leaves a number cell as it is,
// as do the empty last cell's "|" (the file's, never an escaped text) and a number cell's field
// that reads 0. Number cells hold the number's written form. made holds a text made for the cell.
// Made in its callers' loops: a call per filled field, its five arguments and its optional result
// cost as much as the checks (the open: 2.5M instructions of 83.5M).
[[gnu::always_inline]] inline std::optional<std::string_view> CellTextOfField(std::string_view field, int k, int j, bool escaped, std::string& made) {
    const bool textCell = k <= ItemUnitColumn || j == 1;
    if (field.empty()) return textCell ? std::optional<std::string_view>(std::string_view()) : std::nullopt;
    // A field holds a "|" only as the line's last character.
    if (field.back() == '|' && TrimmedView(field) == "|") return std::nullopt;
    std::string_view x = field;
    if (escaped) {
        made = UnescapedField(field);
        x = made;
    }
    if (textCell) return x.empty() || (x.front() != ' ' && x.back() != ' ') ? x : TrimmedView(x);
    if (x.empty()) return std::nullopt;
    // Already the text the number is written as (and not 0).
    if (base::IsPlainDecimalNumber(x)) return x;
    const double value = base::LenientNumber(x);
    if (value == 0) return std::nullopt;
    made = base::ShortNumber(value);
    return std::string_view(made);
}

// False when the file holds no table head: it is no fee file, and what it held is not a sheet.
bool ReadFeeFile(FeeApp& app) {
    ui::Grid& sheet = app.Sheet();
    FeeModuleState& state = app.State();
    const std::filesystem::path file = base::PathFromUtf8(state.FeeFilePath);
    base::TextReader reader(file);
    std::error_code sizeUnknown;
    const auto fileSize = static_cast<double>(std::filesystem::file_size(file, sizeUnknown));
    ui::GridBatch batch(sheet);
    int j = 1;
    Section section = Section::None;
    bool tableSeen = false;
    bool escaped = false;  // a file written before the escape, or without need of it, reads as it stands
    // Each line is done with before the next is read: a view of the reader's text will do.
    std::string_view line;
    FeeLineFieldViews f;
    LevelLooksOfOpen looks(state);
    // A table row's fields and then its cell texts, the texts made for it (numbers written anew,
    // unescaped texts), and the columns of its filled fields.
    std::vector<std::string_view> rowTexts;
    std::vector<std::string> madeTexts;
    std::vector<int> filledColumns;
    // Each table row leaves the sheet one row below it. The first row after any other line sets
    // that count as it stands; after it the sheet is grown ahead in blocks and rowsWanted holds
    // the count the rows read so far leave, set exactly before any other line and at the end.
    int rowsWanted = -1;
    // Rows from this one down were added by this reader's growing and hold nothing yet.
    constexpr int kNoFreshRows = std::numeric_limits<int>::max();
    int freshFrom = kNoFreshRows;
    // The row count the table's head gives the sheet (-1: none), and the same while it is still to
    // be set. A row of the table sets the count anew, so the head's count is set only where no row
    // follows it, before the next line that is no row: rows made for the head only to be dropped
    // at the first row were as many to write and to drop as the table has.
    int declaredRows = -1;
    int pendingRows = -1;
    const auto growRows = [&](int rows) {
        const int before = sheet.Rows();
        sheet.SetRows(rows);
        if (rows > before) freshFrom = std::min(freshFrom, before);
    };
    const auto settleRows = [&] {
        if (pendingRows >= 0) sheet.SetRows(pendingRows);
        pendingRows = -1;
        if (rowsWanted < 0) return;
        sheet.SetRows(rowsWanted);
        rowsWanted = -1;
    };
    try {
        while (reader.ReadLineView(line)) {
            // A table row's fields are cut at once; the other lines are cut into their slots.
            const Section marked = SectionOfLine(line);
            if (marked != Section::None || section != Section::Table) f.Split(line);
            if (marked != Section::None || section != Section::Table) settleRows();
            if (marked != Section::None) freshFrom = kNoFreshRows;
            if (marked == Section::Header) {
                section = Section::Header;
                escaped = TrimmedView(f[4]) == kEscapedFieldsMark;
            } else if (marked == Section::CellSettings) {
                section = Section::CellSettings;
            } else if (marked == Section::CellOthers) {
                section = Section::CellOthers;
            } else if (marked == Section::Table) {
                section = Section::Table;
                tableSeen = true;
                const double rows = base::LenientNumber(f[3]);
                const double cols = base::LenientNumber(f[4]);
                // Each row of the sheet is a line of its cells and their separators: a count of rows
                // the file is too small to hold is damage, and the grid is made no larger than the
                // file could fill (a header of a few bytes could otherwise ask for millions of cells).
                const double rowsTheFileHolds =
                    sizeUnknown ? 2 : std::clamp(std::floor(fileSize / (std::max(cols, 0.0) + 2)), 2.0, 32767.0);
                if (rows > 2) {
                    const int declared = base::ToInt16(rows + 1);  // past 16 bits the open fails, as ever
                    pendingRows = declaredRows = std::min(declared, static_cast<int>(rowsTheFileHolds) + 1);
                }
                if (cols > 11) {
                    // Fields past the splitter's buffer cannot be read: such a sheet fails at its first
                    // row line, so it fails here before the grid is made that wide.
                    if (cols + 1 > kSplitBufferSlots) throw base::Failure("fee file wider than its lines can be");
                    sheet.SetCols(base::ToInt16(cols + 1));
                }
            } else if (marked == Section::Properties) {
                section = Section::Properties;
                state.PeriodNames = base::text::Trim(Read(f[3], escaped));
            } else if (section == Section::Table) {
                const int cols = sheet.Cols();
                const auto slots = static_cast<std::size_t>(cols);
                // The slots are empty between rows: each row empties those it filled.
                if (rowTexts.size() != slots) rowTexts.assign(slots, std::string_view());
                if (madeTexts.size() < slots) madeTexts.resize(slots);
                if (filledColumns.size() < slots) filledColumns.resize(slots);
                const int filled = CutFeeFileRow(line, cols, rowTexts.data(), filledColumns.data());
                const bool freshRow = j >= freshFrom;
                // The texts given to the sheet: a fresh row's end after its last text (a row line
                // ends in a bar, a field that leaves its cell empty), which a row without texts
                // stores nothing past; every cell of a row that keeps texts of its own.
                int written = cols;
                if (freshRow) {
                    // A fresh row has no text to keep, and its empty fields leave its cells empty:
                    // only the filled fields are looked at.
                    written = 0;
                    for (int n = 0; n < filled; ++n) {
                        const int k = filledColumns[static_cast<std::size_t>(n)];
                        const auto slot = static_cast<std::size_t>(k);
                        rowTexts[slot] = CellTextOfField(rowTexts[slot], k, j, escaped, madeTexts[slot]).value_or(std::string_view());
                        if (!rowTexts[slot].empty()) written = k + 1;
                    }
                } else {
                    for (int k = 0; k < cols; ++k) {
                        const auto slot = static_cast<std::size_t>(k);
                        const std::optional<std::string_view> text = CellTextOfField(rowTexts[slot], k, j, escaped, madeTexts[slot]);
                        if (text) {
                            rowTexts[slot] = *text;
                            continue;
                        }
                        // A row the new sheet had keeps its own text.
                        const std::string& own = sheet.Text(j, k);
                        if (own.empty()) {
                            rowTexts[slot] = std::string_view();
                        } else {
                            madeTexts[slot] = own;
                            rowTexts[slot] = madeTexts[slot];
                        }
                    }
                }
                sheet.SetRowTexts(j, rowTexts.data(), written);
                if (j >= kHeadingRows) ApplyItemRowLooks(sheet, state, looks, j, rowTexts);
                if (freshRow) {
                    for (int n = 0; n < filled; ++n) rowTexts[static_cast<std::size_t>(filledColumns[static_cast<std::size_t>(n)])] = {};
                } else {
                    std::fill(rowTexts.begin(), rowTexts.end(), std::string_view());
                }
                const int wanted = j + 2;
                if (rowsWanted < 0) {
                    pendingRows = -1;
                    growRows(wanted);
                } else if (sheet.Rows() < wanted) {
                    // The rows the table's head declares are made at once; a table longer than
                    // declared grows by a half.
                    growRows(wanted <= declaredRows + 1 ? declaredRows + 1 : wanted + std::max(1024, sheet.Rows() / 2));
                }
                rowsWanted = wanted;
                ++j;
            } else if (section == Section::Properties) {
                for (int k = 1; k <= kPropertySlots - 1; ++k) {
                    if (TrimmedView(f[k]) == "|") continue;
                    state.FeeFileProperties[static_cast<std::size_t>(k)] = base::text::Trim(Read(f[k], escaped));
                }
            }
        }
    } catch (...) {
        // What was read stays as the rows read so far left it.
        settleRows();
        throw;
    }
    settleRows();
    if (!tableSeen) return false;
    sheet.SetRows(sheet.Rows() - 1);
    return true;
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
        fs::path target = *chosen;
        // Without ".qfe" the open dialog would not list the file and the open would not read it
        // as a fee file: a name typed without an extension gets it, whichever dialog took it.
        if (!target.filename().has_extension()) target += ".qfe";
        state.FeeFilePath = base::NativePath(target);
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
