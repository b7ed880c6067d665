// core/project_file_format.h — the project file's vocabulary, shared by its reader and writer
// sources only: the markers and the reader states they set, the header marks, the field tables of
// the lines with fixed fields, the field access of a split line and the writer's text cleaning.
// Not for other code (the entry points are in core/project_file.h), except the header marks and the
// line splitting, which the project module window shares to read another project's rows.
//
//   line                          fields
//   设置密码|pw|新版本1.5|m|b3..b11   header (13)
//   c0|c1|...|c24|remark           sheet row (26), remark "备份" when empty
//   <marker>|...                   the 15 section markers below, each followed by its lines
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/project_format/section_markers.h"

namespace ui {
class Grid;
class MenuItem;
}  // namespace ui

namespace core {

class ModPubVar;
struct SplitBuffers;

namespace project_file {

// ---- Markers and reader states ----

// The markers and the reader states they set, spelled once for every program.
using project_format::FindMarker;
using project_format::ReaderState;
using project_format::SectionMarker;
using project_format::SectionMarkers;
using project_format::kHeaderTag;
using project_format::kNewerHeaderTag;

inline constexpr std::string_view kCurrentFormatMark = "新版本1.5";
inline constexpr std::string_view kVersion2Mark = "新版本2";
bool IsNewerFormatMark(std::string_view mark);

// The row layout a file's mark chooses.
enum class RowLayout { Current, Version2, Legacy };
RowLayout LayoutOfMark(std::string_view mark);

using project_format::kEmptyRemark;

// Tags of the section lines.
inline constexpr std::string_view kSavedPriceTag = "工料机价格tz";
inline constexpr std::string_view kSavedRatesTag = "费率数据tz";
inline constexpr std::string_view kSupplementTag = "补充工料";
inline constexpr std::string_view kBracketTag = "建管费P";
inline constexpr std::string_view kReportSettingsTag = "报表设置B";
// First characters of the per-row lines of the note, format and check-mark sections.
inline constexpr std::string_view kNoteRowMark = "批";
inline constexpr std::string_view kFormatRowMark = "格";
inline constexpr std::string_view kCheckRowMark = "其";
inline constexpr std::string_view kRowMarkEnd = "行";

// ---- Field tables of the lines with fixed fields ----

// How a field is written and read.
enum class FieldKind { Text, Number, Integer };

// One field of a line: where its value lives in the module state. Exactly one of the three
// accessors is set, the one of its kind.
struct StateField {
    int field;  // 1-based field number of the line
    FieldKind kind;
    std::string& (*text)(ModPubVar&);
    double& (*number)(ModPubVar&);
    std::int16_t& (*integer)(ModPubVar&);
};

// The properties line after "属性文件": 25 fields, texts as held and numbers spaced.
std::span<const StateField> PropertiesLineFields();
// Fields 3 to 10 of the "单元格设置" line: the options kept with the project, integer texts.
std::span<const StateField> CellSettingsFields();

// ---- Reading a line ----

// Cuts line into SplitFields 1..30 (SplitFileLine) and mends the two cases in which the splitter
// glues the line's final "|" to a text: a last field "b|" becomes "b" (the next field is empty),
// and a line whose only "|" is its last character becomes its text before the "|" and an empty
// field 2.
void SplitProjectLine(SplitBuffers& split, const std::string& line);

// The fields of the line last split, numbered from 1. Readers of sections take a field that is
// exactly "|" (what a line ending "||" leaves last) as empty; the row layouts ask Raw for it.
class LineFields {
public:
    explicit LineFields(const SplitBuffers& split) : split_(split) {}
    const std::string& Raw(int n) const;
    static bool IsBar(std::string_view field) { return field == "|"; }
    std::string_view Field(int n) const;
    std::string Trimmed(int n) const;
    // The same without a copy, for the hot path of the sheet rows.
    std::string_view TrimmedView(int n) const;
    // TrimmedView of the fields first .. first + count - 1 into out[0 .. count - 1]: a sheet row
    // takes its 26 at once.
    void TrimmedViews(int first, int count, std::string_view* out) const;
    double Value(int n) const;
    // The trimmed field 1, which marker and tag tests compare.
    std::string Tag() const { return Trimmed(1); }

private:
    const SplitBuffers& split_;
};

// ---- Writing a line ----

// A text as a field can hold it: "|" becomes a blank (the cell entry does the same to typed
// bars), CR and LF become blanks, so that no text can split or end the line it is written in.
std::string FieldText(std::string_view text);
// The same, appended.
void AppendFieldText(std::string& line, std::string_view text);
// A text that is itself one item of a comma list (a note, the name of a fee class, the name or
// unit of a supplementary resource): also "," and "，" become "、", as the note editor does, so that
// the list reads back with the same items.
std::string ListItemText(std::string_view text);

// What the writer writes into. The file writer is the one the program uses; tests and the
// benchmark use their own.
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void WriteLine(std::string_view line) = 0;
};

// ---- The sections ----

// What the section readers work on during the second pass.
struct ReadContext {
    ModPubVar& state;
    ui::Grid& sheet;
    std::string noteMark;     // the picture of imgNote
    ui::MenuItem& fl13;       // the user fee classes of the fee-class popup
    ui::MenuItem& fl14;
    const std::string* line = nullptr;  // the line as read, for the sections that keep whole lines
    int rateLines = 0;          // RateLines read so far
    int selfCollected = 1;      // next element of SelfMaterialRow
    int savedRateIndex = 1;     // next element of SavedRates
    double savedCurrentRow = 0;  // field 2 of the "单元格设置" line
};

// The readers of the sections, one per marker (for the fields the marker line itself carries)
// and one per kind of section line. Section lines are never marker lines.
void ReadPropertiesMarker(const LineFields& fields, ModPubVar& state);
void ReadPropertiesLine(const LineFields& fields, ModPubVar& state);
void ReadPriceMarker(const LineFields& fields, ModPubVar& state);
void ReadPriceLine(const LineFields& fields, ModPubVar& state);
void ReadRateMarker(const LineFields& fields, ModPubVar& state);
void ReadRateLine(ReadContext& context);
void ReadSelfCollectedMarker(const LineFields& fields, ReadContext& context);
void ReadSelfCollectedLine(ReadContext& context);
// A line of the transport (or source-price) section: stored under the material code it starts with.
void ReadMaterialTableLine(ReadContext& context, bool transport);
void ReadCellNoteLine(const LineFields& fields, ReadContext& context);
void ReadCellSettingsMarker(const LineFields& fields, ReadContext& context);
void ReadCellFormatLine(const LineFields& fields, ReadContext& context);
void ReadPriceAdjustmentMarker(const LineFields& fields, ModPubVar& state);
void ReadPriceAdjustmentLine(const LineFields& fields, ReadContext& context);
void ReadSupplementLine(const LineFields& fields, ModPubVar& state);
void ReadCheckedCellLine(const LineFields& fields, ReadContext& context);
void ReadManagementFeeMarker(const LineFields& fields, ModPubVar& state);
void ReadManagementFeeLine(const LineFields& fields, ModPubVar& state);
void ReadReportSettingsLine(const LineFields& fields, ModPubVar& state);

// Whether a vehicle-fee file name from a file may be used: a bare name ending ".qfvt", without
// a folder, a drive or "..".
bool IsAcceptedVehicleFeeFile(std::string_view name);

// The sections of the rates, prices, materials and notes (writer stages 2..8) and those of the
// cells, adjustments, supplements, fee table and reports (9..14), each as one stage.
void WritePropertiesSection(const ModPubVar& state, LineSink& sink);
void WriteResourcePriceSection(const ModPubVar& state, LineSink& sink);
void WriteRateSection(const ModPubVar& state, LineSink& sink);
void WriteSelfCollectedSection(const ModPubVar& state, LineSink& sink);
void WriteTransportSection(const ModPubVar& state, LineSink& sink);
void WriteSourcePriceSection(const ModPubVar& state, LineSink& sink);
// What the sheet's cells carry besides their texts, for the note, format and check-mark
// sections, gathered in one pass over the cells in row order (a pass per section would walk every
// cell's settings three times).
struct CellMarks {
    struct Note {
        int row, col;
        std::string text;  // trimmed, ready for its list
    };
    struct Looks {
        int row, col;
        bool bold, italic, underline;
        std::uint32_t back;  // 0: none
    };
    struct Check {
        int row, col;
    };
    std::vector<Note> notes;
    std::vector<Looks> looks;
    std::vector<Check> checks;
};
CellMarks CollectCellMarks(const ui::Grid& sheet);
void WriteCellNoteSection(const CellMarks& marks, LineSink& sink);
void WriteCellFormatSection(const ModPubVar& state, int lastRow, const CellMarks& marks, LineSink& sink);
void WritePriceAdjustmentSection(const ModPubVar& state, LineSink& sink);
void WriteSupplementSection(const ModPubVar& state, LineSink& sink);
void WriteCheckedCellSection(const CellMarks& marks, LineSink& sink);
void WriteManagementFeeSection(const ModPubVar& state, LineSink& sink);
void WriteReportSettingsSection(const ModPubVar& state, LineSink& sink);

// ---- The whole file ----

// Writes the header line, the sheet rows and the 13 sections into sink, stage after stage
// (1 the header and the rows, 2..14 the sections); ProjectFileWriteFailure names the stage, and
// the sheet row in stage 1.
void WriteProjectLines(const ModPubVar& state, const ui::Grid& sheet, const std::string& headerLine, LineSink& sink);

// ---- The header and the sheet rows ----

// The header line with its password field (two blanks, or a verifier).
std::string HeaderLine(const ModPubVar& state, std::string_view passwordField);
// Row r of the sheet in the current layout, into line.
void SheetRowLine(const ui::Grid& sheet, int row, std::string& line);
// The header's fee chain (fields 4..13) into the state, as 16-bit integers.
void ReadHeaderFeeChain(const LineFields& fields, ModPubVar& state);

// Row row of the sheet from the fields of the line last split, by the layout, with its looks.
void ReadSheetRow(RowLayout layout, const LineFields& fields, const ModPubVar& state, ui::Grid& sheet, int row);
void ReadCurrentLayoutRow(const LineFields& fields, const ModPubVar& state, ui::Grid& sheet, int row);
void ReadVersion2Row(const LineFields& fields, const ModPubVar& state, ui::Grid& sheet, int row);
void ReadLegacyRow(const LineFields& fields, const ModPubVar& state, ui::Grid& sheet, int row);
// The looks of a norm row in the current layout: the name indented by NormNameIndent and aligned
// by Level4Align, the whole row in Level4Color.
void ApplyNormRowLooks(const ModPubVar& state, ui::Grid& sheet, int row);

// Each row's RowId as a number (base::LenientNumber), by row: element r for row r, element 0 for
// the head row, unused. The reader notes each as it reads the row, while the row is at hand, so
// the numbering below need not walk the whole sheet again; it keeps the values up to date.
using RowIds = std::vector<double>;
// The RowIds of the sheet as they stand.
RowIds SheetRowIds(const ui::Grid& sheet);
// Rows with RowId 0 of a "新版本2" file get 100, 101, ... going down. ids: the sheet's RowIds.
void NumberVersion2Rows(ui::Grid& sheet, RowIds& ids);
// The rows above the first reserved row (RowId 9 in kind 3, else 2) whose RowId is 0 get the next
// numbers above max(largest RowId, 60); without such a row the whole sheet is numbered.
void NumberRowsWithoutId(ui::Grid& sheet, std::int16_t projectKind, RowIds& ids);

}  // namespace project_file
}  // namespace core
