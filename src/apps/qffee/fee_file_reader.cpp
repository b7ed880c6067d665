#include "apps/qffee/fee_file_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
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
#include "apps/qffee/fee_file_sections.h"
#include "apps/qffee/fee_sheet.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/number_forms.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "base/text_views.h"
#include "ui/grid.h"

namespace qffee {

namespace {

using base::text::TrimmedView;

// The text a field of the file stands for.
std::string TextOfField(std::string_view field, bool escaped) { return escaped ? UnescapedField(field) : std::string(field); }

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
                if (ui::IsAlignment(read.alignment)) looks_[index] = read;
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
    return NumberCellTextOfField(x, made);
}

// The sheet's row count while the file's lines are read, and which of its rows the reading added.
//
// What the lines give the sheet: a table row j leaves it rows 0 to j + 1, the row below it being
// the one the next row is written to; a table head whose table has no row leaves the head's count
// (a row that follows sets the count anew, and the head's count then only tells how far the sheet
// is grown ahead); any other line leaves the count as it is.
// Invariant: after Settle the sheet holds exactly the rows the lines so far give it. Between two
// Settles, that is while a table's rows are read, it holds at least the rows the last row read
// gives (grown ahead in blocks, so that a row costs no growth of its own), and the head's count
// waits to be set. Rows from FreshFrom() down were added by the growth since the last marker line
// and hold nothing yet.
class SheetRowGrowth {
public:
    explicit SheetRowGrowth(ui::Grid& sheet) : sheet_(sheet) {}

    // A table head's count, set only where no row follows the head, at the next Settle. A row that
    // follows sets the count itself, so a later head leaves the rows read before it: a file whose
    // second head asks for fewer rows than were read opens whole (set at the head, the count
    // dropped the row the next one is written to, and the open failed). Set at the head, the
    // count's rows were also made only to be dropped by the first row and made again by the second:
    // 0.32M instructions of the reader's 66.3M on fee_file_bench's file of some 13,300 rows, too
    // few to show in the open's time.
    void Declare(int rows) { pending_ = declared_ = rows; }

    // Row j has been written: the sheet keeps the row below it.
    void RowRead(int j) {
        const int wanted = j + 2;
        if (wanted_ < 0) {
            // The first row since the last Settle sets the count as it stands.
            pending_ = -1;
            Grow(wanted);
        } else if (sheet_.Rows() < wanted) {
            // The rows the table's head declares are made at once; a table longer than declared
            // grows by a half.
            Grow(wanted <= declared_ + 1 ? declared_ + 1 : wanted + std::max(1024, sheet_.Rows() / 2));
        }
        wanted_ = wanted;
    }

    // Whether row j was added by the growth since the last marker line.
    bool Fresh(int j) const { return j >= freshFrom_; }

    // A marker line: the rows below it are another section's.
    void AtMarker() { freshFrom_ = kNoFreshRows; }

    // The sheet's count as the lines so far give it: before every line that is no table row, and
    // after the last line (or the failure that ends the reading).
    void Settle() {
        if (pending_ >= 0) sheet_.SetRows(pending_);
        pending_ = -1;
        if (wanted_ < 0) return;
        sheet_.SetRows(wanted_);
        wanted_ = -1;
    }

private:
    static constexpr int kNoFreshRows = std::numeric_limits<int>::max();

    void Grow(int rows) {
        const int before = sheet_.Rows();
        sheet_.SetRows(rows);
        if (rows > before) freshFrom_ = std::min(freshFrom_, before);
    }

    ui::Grid& sheet_;
    int wanted_ = -1;    // the count the rows read since the last Settle give; -1: no row since
    int pending_ = -1;   // the head's count still to be set; -1: none
    int declared_ = -1;  // the last head's count, the growth's first target; -1: no head declared one
    int freshFrom_ = kNoFreshRows;
};

// The reading of one fee file, a method per kind of line. The cell-settings sections are passed
// over.
class FeeFileReader {
public:
    explicit FeeFileReader(FeeApp& app)
        : sheet_(app.Sheet()),
          state_(app.State()),
          file_(base::PathFromUtf8(state_.FeeFilePath)),
          reader_(file_),
          fileSize_(static_cast<double>(std::filesystem::file_size(file_, sizeUnknown_))),
          looks_(state_),
          rows_(sheet_) {}

    bool Read() {
        ui::GridBatch batch(sheet_);
        // Each line is done with before the next is read: a view of the reader's text will do.
        std::string_view line;
        try {
            while (reader_.ReadLineView(line)) ReadLine(line);
        } catch (...) {
            // What was read stays as the rows read so far left it.
            rows_.Settle();
            throw;
        }
        rows_.Settle();
        if (!tableSeen_) return false;
        sheet_.SetRows(sheet_.Rows() - 1);
        return true;
    }

private:
    void ReadLine(std::string_view line) {
        const Section marked = SectionOfLine(line);
        // A table row's fields are cut by the row itself.
        if (marked == Section::None && section_ == Section::Table) {
            TableRow(line);
            return;
        }
        fields_.Split(line);
        rows_.Settle();
        if (marked == Section::None) {
            if (section_ == Section::Properties) PropertiesLine();
            return;
        }
        rows_.AtMarker();
        section_ = marked;
        if (marked == Section::Header) HeaderMarker();
        else if (marked == Section::Table) TableHead();
        else if (marked == Section::Properties) PropertiesHead();
    }

    // "[AA99000]|文件头|  |转义": the fourth field tells whether the texts are escaped.
    void HeaderMarker() { escaped_ = TrimmedView(fields_[4]) == kEscapedFieldsMark; }

    // "[AA99010]|表格数据|R|C": the sheet's rows 0 to R and columns 0 to C.
    void TableHead() {
        tableSeen_ = true;
        const double rows = base::LenientNumber(fields_[3]);
        const double cols = base::LenientNumber(fields_[4]);
        // Each row of the sheet is a line of its cells and their separators: a count of rows the
        // file is too small to hold is damage, and the grid is made no larger than the file could
        // fill (a header of a few bytes could otherwise ask for millions of cells).
        const double rowsTheFileHolds =
            sizeUnknown_ ? 2 : std::clamp(std::floor(fileSize_ / (std::max(cols, 0.0) + 2)), 2.0, 32767.0);
        if (rows > 2) {
            const int declared = base::ToInt16(rows + 1);  // past 16 bits the open fails, as ever
            rows_.Declare(std::min(declared, static_cast<int>(rowsTheFileHolds) + 1));
        }
        if (cols > 11) {
            // Fields past the splitter's buffer cannot be read: such a sheet fails at its first row
            // line, so it fails here before the grid is made that wide.
            if (cols + 1 > kSplitBufferSlots) throw base::Failure("fee file wider than its lines can be");
            sheet_.SetCols(base::ToInt16(cols + 1));
        }
    }

    // A line of the table: sheet row j, its cells in columns 0 to Cols - 1.
    void TableRow(std::string_view line) {
        const int j = j_;
        const bool escaped = escaped_;
        const int cols = sheet_.Cols();
        const auto slots = static_cast<std::size_t>(cols);
        // The slots are empty between rows: each row empties those it filled.
        if (rowTexts_.size() != slots) rowTexts_.assign(slots, std::string_view());
        if (madeTexts_.size() < slots) madeTexts_.resize(slots);
        if (filledColumns_.size() < slots) filledColumns_.resize(slots);
        std::string_view* const rowTexts = rowTexts_.data();
        std::string* const madeTexts = madeTexts_.data();
        const int* const filledColumns = filledColumns_.data();
        const int filled = CutFeeFileRow(line, cols, rowTexts, filledColumns_.data());
        const bool freshRow = rows_.Fresh(j);
        // The texts given to the sheet: a fresh row's end after its last text (a row line ends in a
        // bar, a field that leaves its cell empty), which a row without texts stores nothing past;
        // every cell of a row that keeps texts of its own.
        int written = cols;
        if (freshRow) {
            // A fresh row has no text to keep, and its empty fields leave its cells empty: only the
            // filled fields are looked at.
            written = 0;
            for (int n = 0; n < filled; ++n) {
                const int k = filledColumns[n];
                rowTexts[k] = CellTextOfField(rowTexts[k], k, j, escaped, madeTexts[k]).value_or(std::string_view());
                if (!rowTexts[k].empty()) written = k + 1;
            }
        } else {
            for (int k = 0; k < cols; ++k) {
                const std::optional<std::string_view> text = CellTextOfField(rowTexts[k], k, j, escaped, madeTexts[k]);
                if (text) {
                    rowTexts[k] = *text;
                    continue;
                }
                // A row the new sheet had keeps its own text.
                const std::string& own = sheet_.Text(j, k);
                if (own.empty()) {
                    rowTexts[k] = std::string_view();
                } else {
                    madeTexts[k] = own;
                    rowTexts[k] = madeTexts[k];
                }
            }
        }
        sheet_.SetRowTexts(j, rowTexts, written);
        if (j >= kHeadingRows) ApplyItemRowLooks(sheet_, state_, looks_, j, rowTexts_);
        if (freshRow) {
            for (int n = 0; n < filled; ++n) rowTexts[filledColumns[n]] = {};
        } else {
            std::fill(rowTexts_.begin(), rowTexts_.end(), std::string_view());
        }
        rows_.RowRead(j);
        ++j_;
    }

    // "[AA99020]|文件属性|PeriodNames".
    void PropertiesHead() { state_.PeriodNames = base::text::Trim(TextOfField(fields_[3], escaped_)); }

    // A line of the property slots: slot k is field k, the last slot never read; a field that is
    // the line's closing "|" leaves its slot as it is.
    void PropertiesLine() {
        for (int k = 1; k <= kPropertySlots - 1; ++k) {
            if (TrimmedView(fields_[k]) == "|") continue;
            state_.FeeFileProperties[static_cast<std::size_t>(k)] = base::text::Trim(TextOfField(fields_[k], escaped_));
        }
    }

    ui::Grid& sheet_;
    FeeModuleState& state_;
    const std::filesystem::path file_;
    base::TextReader reader_;
    std::error_code sizeUnknown_;
    const double fileSize_;
    LevelLooksOfOpen looks_;
    SheetRowGrowth rows_;
    Section section_ = Section::None;
    bool tableSeen_ = false;
    bool escaped_ = false;  // a file written before the escape, or without need of it, reads as it stands
    int j_ = 1;             // the sheet row the next table row goes to
    // A line's fields other than a table row's.
    FeeLineFieldViews fields_;
    // A table row's fields and then its cell texts, the texts made for it (numbers written anew,
    // unescaped texts), and the columns of its filled fields.
    std::vector<std::string_view> rowTexts_;
    std::vector<std::string> madeTexts_;
    std::vector<int> filledColumns_;
};

}  // namespace

bool ReadFeeFile(FeeApp& app) { return FeeFileReader(app).Read(); }

}  // namespace qffee
