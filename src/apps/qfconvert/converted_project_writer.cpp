#include "apps/qfconvert/converted_project_writer.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/failure.h"
#include "base/file_names.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/project_format/reserved_row_table.h"
#include "core/project_format/section_markers.h"
#include "ui/grid.h"
#include "ui/long_work.h"
#include "ui/ui_services.h"

namespace qfconvert {
namespace {

namespace text = base::text;

constexpr std::string_view kBlank2 = "  ";
// The reserved rows that stand among the converted rows: a budget's first part, a bill's chapters.
constexpr std::int16_t kBudgetFirstPartId = 1;
constexpr std::int16_t kBillFirstChapterId = 31;

std::string Join(const std::vector<std::string>& fields, std::string_view separator) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += separator;
        line += fields[i];
    }
    return line;
}

// The file's fields are joined at "|" and its lines end at CR LF: a text from a foreign file that
// holds either (or another control character) would add fields, lines or even a forged section.
class FieldCleaner {
public:
    std::string operator()(std::string_view text) {
        std::string clean;
        clean.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                            static_cast<unsigned char>(text[i + 1]) <= 0x9F;
            if (c == '|' || c < 0x20 || c == 0x7F || c1) {
                clean += ' ';
                ++replaced;
                if (c1) ++i;
            } else {
                clean += static_cast<char>(c);
            }
        }
        return clean;
    }
    int replaced = 0;
};

// The first field of a line: a text that would read as a marker gets a full-width blank in front,
// which no reader trims away, so the line stays a row or the properties line.
std::string LeadField(const std::string& field, int& guarded) {
    if (!project_format::IsMarkerWord(text::Trim(field))) return field;
    ++guarded;
    return "\u3000" + field;
}

std::string Cell(const ui::Grid& grid, int row, int col) {
    return row < grid.Rows() && col < grid.Cols() ? grid.TextMatrix(row, col) : std::string();
}

// The number columns of a reserved row: its number in the column of its level.
std::string_view NumberIn(const project_format::ReservedRowEntry& row, project_format::ReservedNumber column) {
    return row.numberColumn == column ? row.number : std::string_view();
}

std::string ReservedRowLine(const project_format::ReservedRowEntry& row) {
    using project_format::ReservedNumber;
    const std::string id = std::to_string(row.rowId);
    return Join({std::string(NumberIn(row, ReservedNumber::Level1)), std::string(NumberIn(row, ReservedNumber::Level2)),
                 "", std::string(row.name), "", std::string(project_format::ConvertedUnit(row)), "", "", id, id, "", "",
                 "", "", "", " 0", " 0", " 0", "", "", "", " ", " ", " ", "", std::string(project_format::kEmptyRemark)},
                "|");
}

std::string PropertiesLine(SourceKind source, const ConvertedProperties& p, FieldCleaner& clean, int& guarded) {
    const bool old = source == SourceKind::OldVersion;
    auto trimmed = [&](const std::string& value) { return clean(text::Trim(value)); };
    return Join({LeadField(trimmed(p.ProjectName), guarded), trimmed(p.CompileScope), old ? trimmed(p.ContractSection) : " ",
                 base::ShortNumber(p.RouteLength), base::ShortNumber(p.EquipmentRate), base::ShortNumber(p.PlannedProfitRate),
                 base::ShortNumber(p.CompositeTaxRate), old ? trimmed(p.Compiler) : "", old ? trimmed(p.Reviewer) : "",
                 old ? trimmed(p.CompileDate) : "", old ? trimmed(p.Description) : "", "", "", "", "", " 0", " 0",
                 " 0", " 0", " 0", "", " 0"},
                "|");
}

// The norm number and library tag a sheet row is written with; false for a row no form takes.
bool NormFields(SourceKind source, const ui::Grid& sheet, int r, std::string& normNo, std::string& tag) {
    const std::string& cell = sheet.TextMatrix(r, kColNormNo);
    const double n = base::LenientNumber(cell);
    const bool old = source == SourceKind::OldVersion;
    if (!old && n > 1000000) {
        normNo = cell;
        tag = "预算";
    } else if (!old && n > 10000 && n < 1000000) {
        // An estimate norm's number has lost its book's leading digits: 101001 is 1-001-001.
        const std::string digits = base::ZeroPointNumber(n);
        const double book = base::LenientNumber(digits.substr(0, 1));
        const double rest = base::LenientNumber(digits.substr(1));
        normNo = base::ShortNumber(book * 1000000 + rest);
        tag = "概算";
    } else if (old && n > 1000000) {
        normNo = cell;
        tag = sheet.TextMatrix(r, kColOther);
    } else if (n < 100) {
        normNo = cell;
        tag = std::string(kBlank2);
    } else {
        return false;
    }
    return true;
}

}  // namespace

ConvertedProjectText ConvertedProjectLines(const ConversionGrids& grids, SourceKind source,
                                           const ConverterState& state) {
    std::vector<std::string> lines;
    ConvertedProjectText out =
        ConvertedProjectLines(grids, source, state, [&](const std::string& line) { lines.push_back(line); });
    out.lines = std::move(lines);
    return out;
}

ConvertedProjectText ConvertedProjectLines(const ConversionGrids& grids, SourceKind source, const ConverterState& state,
                                           const std::function<void(const std::string& line)>& line) {
    ConvertedProjectText out;
    FieldCleaner clean;

    const ui::Grid& sheet = grids.sheet;
    for (int r = 1; r < sheet.Rows(); ++r) {
        std::string normNo, tag;
        if (!NormFields(source, sheet, r, normNo, tag)) {
            ++out.rowsLeftOut;
            continue;
        }
        const std::string blank(kBlank2);
        line(Join({LeadField(clean(Cell(sheet, r, kColLevel1)), out.markerTexts), clean(Cell(sheet, r, kColLevel2)),
                   clean(Cell(sheet, r, kColLevel3)), clean(Cell(sheet, r, kColName)), clean(normNo),
                   clean(Cell(sheet, r, kColUnit)), clean(Cell(sheet, r, kColQuantity)),
                   clean(Cell(sheet, r, kColFeeClass)), blank, clean(Cell(sheet, r, kColRowId)), blank,
                   clean(tag), blank, blank, blank, blank, blank, blank,
                   clean(Cell(sheet, r, kColNormUnitSize))},
                  "|"));
    }

    const std::int16_t kind = state.ConvertedKind;
    if (kind == kBudgetKind || kind == kBillKind) {
        // The reserved rows after the user's rows: a budget's but its first part (id 1, which heads
        // the converted rows), a bill's summary lines (its chapters, ids 31 to 37, are among them).
        for (const project_format::ReservedRowEntry& row : project_format::ReservedRowTable(kind)) {
            const bool amongConverted =
                kind == kBudgetKind ? row.rowId == kBudgetFirstPartId : row.rowId >= kBillFirstChapterId;
            if (!amongConverted) line(ReservedRowLine(row));
        }
        line(std::string(project_format::kPropertiesMarker) + "|" + base::ShortNumber(kind));
        line(PropertiesLine(source, state.Properties, clean, out.markerTexts));
    }

    line(std::string(project_format::kResourcePricesMarker) + "| 1");
    const ui::Grid& prices = grids.prices;
    for (int j = 1; j < prices.Rows(); ++j) {
        const double code = base::LenientNumber(Cell(prices, j, 1));
        if (code < 1 || code > 999) continue;
        line(base::ShortNumber(code) + "|" + base::ShortNumber(base::LenientNumber(Cell(prices, j, 2))));
    }

    line(std::string(project_format::kRatesMarker));
    const ui::Grid& rates = grids.rates;
    for (int k = 1; k <= kFeeClasses; ++k) {
        std::vector<std::string> cells;
        for (int col = 0; col < std::max(rates.Cols(), 1); ++col) cells.push_back(clean(Cell(rates, k, col)));
        line(Join(cells, ","));
    }
    line(" 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
    line("0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
    line("1,,, 1");
    line(std::string(project_format::kSelfCollectedMarker) + "| 0");
    out.replacedCharacters = clean.replaced;
    return out;
}

std::string_view ProjectExtensionOf(std::int16_t kind) { return kind == kBillKind ? ".gqf" : ".ggy"; }

std::string SavingStep(int line) { return "正在保存 第 " + std::to_string(line) + " 行"; }

void WriteConvertedProject(ConvertApp& app) {
    frmsjzhq& w = app.Main();
    ui::UiServices& ui = app.Ui();
    if (w.Text4.Text().empty()) {
        ui.MsgBox(kNoTargetMessage, ui::MsgIcon::Exclamation, ui::MsgButtons::OK, ui::kTitleProblem);
        return;
    }
    // The project as it was converted: a click on another option since then changes neither its
    // kind nor the rules its rows are written by.
    ConverterState converted = app.State();
    SourceKind source = w.Source();
    if (converted.Result) {
        source = converted.Result->Source;
        converted.ConvertedKind = converted.Result->Kind;
    }
    // Without its reserved rows and properties the main program would open a project of no kind.
    const std::int16_t kind = converted.ConvertedKind;
    if (kind != kBudgetKind && kind != kBillKind) {
        ui.Problem(kKindRefused);
        return;
    }
    std::string target = text::Trim(w.Text4.Text());
    // qfroad opens a file of any name, but the desktop and the open dialogs know a project by its
    // extension.
    if (!target.empty()) {
        const std::string named = base::NativePath(base::WithExtension(base::PathFromUtf8(target), ProjectExtensionOf(kind).substr(1)));
        if (named != target) w.Text4.SetText(named);
        target = named;
    }
    // The target box keeps the last target: a second save there would replace the file without a
    // word.
    std::error_code error;
    if (!target.empty() && std::filesystem::exists(base::PathFromUtf8(target), error) && !ui.AskToReplaceFile()) return;
    ConvertedProjectText written;
    try {
        if (target.empty()) throw base::Failure("the target path is blank");
        // A sheet of a million rows takes more than a second to write: each line goes to the file
        // as it is made, the window painted meanwhile with the count on its hint label.
        ui::LongWork saving(ui, &w.Label5, {&w});
        base::AtomicTextWriter file(base::PathFromUtf8(target));
        // A step every few hundred lines, well within the repaint's time, without a text made for each.
        constexpr int kLinesAStep = 256;
        int count = 0;
        written = ConvertedProjectLines({w.ConversionSheet(), w.ConversionPrices(), w.ConversionRates()}, source,
                                        converted, [&](const std::string& line) {
                                            file.WriteLine(line);
                                            if (++count % kLinesAStep == 0) saving.Step(SavingStep(count));
                                        });
        // The flush to disk that ends the write took 0.17-0.18 s for a million rows on a quiet disk
        // and takes longer on a slow one: it runs beside the window, which is painted meanwhile. The
        // handler waits for it; nothing else touches the file.
        saving.Step(SavingStep(count));
        saving.Aside([&file] { file.Commit(); });
    } catch (const std::exception& failure) {
        ui.LogFailure(kSaveFailed, failure.what());
        ui.Problem(kSaveFailed);
        return;
    }
    std::string message(kSaved);
    if (written.replacedCharacters > 0)
        message += "\r\n有" + std::to_string(written.replacedCharacters) + "个分隔符或控制字符已写成空格。";
    if (written.markerTexts > 0)
        message += "\r\n有" + std::to_string(written.markerTexts) + "个字段与项目文件的段名相同，已在前面加全角空格。";
    if (written.rowsLeftOut > 0)
        message += "\r\n有" + std::to_string(written.rowsLeftOut) + "行的定额号不能写入，这些行未保存。";
    ui.Inform(message);
}

}  // namespace qfconvert
