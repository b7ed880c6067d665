/*
 * Reads prices from a project file, a unit price file or a price information file into a stage,
 * and writes the lines of a unit price file. The first two kinds pass through SourceReader, a
 * state machine in which marker lines switch the section and the state decides what a numbered
 * line means. Price rows are appended to the stage, while records and catalogue entries go through
 * Put, so that the stage's changed flag tells whether anything differs. UnitPriceFileLines writes
 * the same markers and field order that the reader expects, so the two must be altered together.
 */
#include "prices/unit_price_file.h"

#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/project_format/section_markers.h"
#include "core/split_buffers.h"
#include "prices/price_cells.h"

namespace prices {

namespace {

using base::LenientNumber;
using base::text::Trim;

// Also the highest slot of self-collected, transport and source price rows that UnitPriceFileLines
// writes.
constexpr int kLastPricedCode = 399;
using project_format::kCellNotesMarker;
using project_format::kSelfCollectedMarker;
using project_format::kTransportMarker;
constexpr std::string_view kPriceSection = project_format::kResourcePricesMarker;
constexpr std::string_view kSourcePriceMarker = project_format::kSourcePricesMarker;
constexpr std::string_view kRateFileMarker = project_format::kRatesMarker;

// Skipping passes over lines until a marker opens another section; BeforePrices does the same at
// the head of a project file.
enum class ReadState { BeforePrices, PriceLines, Skipping, SelfCollected, Transport, SourcePrices };

bool IsPricedCode(double code) { return code >= 1 && code <= kLastPricedCode; }

// Writes value into slot and notes whether that changed it.
template <class T>
void Put(T& slot, const T& value, bool& changed) {
    // An equal value leaves the flag as it is, and nothing here resets it, so one difference marks
    // the whole reading as changed.
    if (slot == value) return;
    slot = value;
    changed = true;
}

class SourceReader {
public:
    SourceReader(PriceSourceKind kind, const PriceSourceOptions& options, PriceSourceStage& stage)
        : kind_(kind), options_(options), stage_(stage) {
        // A unit price file starts with its price lines and has no marker before them; a project
        // file has to reach its price section first.
        state_ = kind == PriceSourceKind::ProjectFile ? ReadState::BeforePrices : ReadState::PriceLines;
    }

    // False once the reading stops.
    bool Line(const std::string& line) {
        // The numbered steps run in this order for each line, and a state set by a marker already
        // holds for the later steps of that line. Step 4 must stay before step 5: the marker line
        // of the source prices would otherwise be tested as one of their rows and could end the
        // reading at once.
        split_.SplitText[1] = line;
        core::SplitFileLine(split_);
        const std::string marker = Trim(split_.SplitFields[1]);
        const std::string field2 = split_.SplitFields[2];
        const std::string field3 = split_.SplitFields[3];
        const double number = LenientNumber(line);
        const bool project = kind_ == PriceSourceKind::ProjectFile;
        core::ProjectPrices& prices = stage_.prices;
        // 1
        if (project && marker == kPriceSection) state_ = ReadState::PriceLines;
        // 2
        if (marker == kSelfCollectedMarker) {
            state_ = ReadState::SelfCollected;
            // Each self-collected section fills the slots from 1 again.
            slot_ = 1;
            Put(prices.SelfMaterialSiteRate, LenientNumber(field2), stage_.changed);
        }
        // 3
        if (marker == kTransportMarker) state_ = ReadState::Transport;
        // 4
        if (state_ == ReadState::SourcePrices && (Trim(line) == kCellNotesMarker || number == 0)) return false;
        // 5
        if (marker == kSourcePriceMarker) state_ = ReadState::SourcePrices;
        // 6
        if (project && marker == kRateFileMarker) state_ = ReadState::Skipping;
        // 7
        if (state_ == ReadState::PriceLines) {
            if (project) {
                ProjectPriceLine(split_.SplitFields[1], field2, field3);
            } else {
                // This form is cut in its own way, at the bar and the commas, so it needs the
                // whole line and not the fields split above.
                UnitPriceLine(line);
            }
        }
        // 8
        if (state_ == ReadState::SelfCollected && options_.selfCollected && number > 0) {
            // The slot comes from the order of the lines, not from the serial in them: rows
            // numbered 1, 2, 4 land in slots 1, 2, 3.
            Put(prices.SelfMaterialRow(slot_), line, stage_.changed);
            ++slot_;
        }
        // 9
        if (state_ == ReadState::Transport && options_.materialPrices && number > 0)
            Put(prices.TransportRows(base::ToInt32(number)), line, stage_.changed);
        // 10
        if (state_ == ReadState::SourcePrices && options_.materialPrices && number > 0)
            Put(prices.SourcePriceRows(base::ToInt32(number)), line, stage_.changed);
        return true;
    }

private:
    PriceSourceKind kind_;
    // Options and stage are held by reference and must outlive the reader.
    const PriceSourceOptions& options_;
    PriceSourceStage& stage_;
    core::SplitBuffers split_;
    // A second buffer is needed because ProjectPriceLine receives its resource text as a reference
    // into split_; cutting that text in the same buffer would overwrite it.
    core::SplitBuffers parts_;
    ReadState state_;
    int slot_ = 1;
    // Serial for the rows of a project file, counted over accepted lines only.
    int running_ = 0;

    void AddRow(double serial, int code, double budgetPrice) {
        stage_.rows.push_back({serial, code, budgetPrice});
    }

    void FillIn(int code, const std::string& name, const std::string& unit, double basePrice) {
        core::ResourceCatalogue& catalogue = stage_.catalogue;
        Put(catalogue.ResourceName(code), name, stage_.changed);
        Put(catalogue.ResourceUnit(code), unit, stage_.changed);
        Put(catalogue.BasePrice(code), basePrice, stage_.changed);
    }

    void ProjectPriceLine(const std::string& resource, const std::string& budget, const std::string& record) {
        const double number = LenientNumber(resource);
        // 1
        if (number >= 400) {
            // A code of 400 or more ends the price lines for good, unless the price marker comes
            // again; a number below 1 merely skips its own line.
            state_ = ReadState::Skipping;
            return;
        }
        if (!IsPricedCode(number)) return;
        const int code = base::ToInt32(number);
        // 2
        AddRow(++running_, code, LenientNumber(budget));
        // 3
        if (options_.materialPrices && !record.empty()) Put(stage_.prices.MaterialPriceRow(code), record, stage_.changed);
        // 4
        if (Trim(stage_.catalogue.ResourceName(code)).empty()) {
            // The first field is itself a small record of code, name, unit and base price. It is
            // consulted only for a resource the catalogue has no name for, so existing entries are
            // not overwritten.
            parts_.SplitText[1] = resource;
            core::SplitNormLineByBar(parts_);
            const std::string name = Trim(parts_.SplitFields[2]);
            const std::string unit = Trim(parts_.SplitFields[3]);
            const double basePrice = LenientNumber(parts_.SplitFields[4]);
            if (!name.empty() || !unit.empty() || basePrice != 0) FillIn(code, name, unit, basePrice);
        }
    }

    void UnitPriceLine(const std::string& line) {
        // 1
        std::string record;
        // Only the first bar divides the line; whatever follows it belongs to the material record.
        if (const std::size_t bar = line.find('|'); bar != std::string::npos && options_.materialPrices)
            record = line.substr(bar + 1);
        // 2
        parts_.SplitText[1] = line;
        // The fields are serial, name, code, unit, base price and budget price:
        // "1,人工,1,工日,16.78,50" gives code 1 with the budget price 50.
        core::SplitNormLine(parts_);
        const double number = LenientNumber(parts_.SplitFields[3]);
        // 3
        if (!IsPricedCode(number)) return;
        const int code = base::ToInt32(number);
        // 4
        AddRow(LenientNumber(parts_.SplitFields[1]), code, LenientNumber(parts_.SplitFields[6]));
        // 5
        if (Trim(stage_.catalogue.ResourceName(code)).empty())
            FillIn(code, Trim(parts_.SplitFields[2]), Trim(parts_.SplitFields[4]), LenientNumber(parts_.SplitFields[5]));
        // 7
        Put(stage_.prices.MaterialPriceRow(code), record, stage_.changed);
    }
};

void ReadPriceInformation(const std::vector<std::string>& lines, PriceSourceStage& stage) {
    core::SplitBuffers split;
    int running = 0;
    for (const std::string& line : lines) {
        split.SplitText[1] = line;
        core::SplitResourceLine(split);
        const double code = LenientNumber(split.SplitFields[1]);
        // Skipped lines do not advance running, so the serials have no gaps.
        if (!IsPricedCode(code)) continue;
        stage.rows.push_back({static_cast<double>(++running), base::ToInt32(code), LenientNumber(split.SplitFields[2])});
    }
}

// The format has no quoting: a separator inside a text would shift the fields after it.
std::string WithoutSeparators(const std::string& text) {
    // The replacement is lasting: "钢筋,螺纹" is written as "钢筋、螺纹" and is read back that way.
    return base::text::Replace(base::text::Replace(text, ",", "、"), "，", "、");
}

}  // namespace

PriceSourceKind KindOfPriceSource(std::string_view path) {
    // Without a dot the path counts as a project file. A dot in a folder name only yields an
    // ending like "b/file", which matches neither extension and leads to the same kind.
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return PriceSourceKind::ProjectFile;
    const std::string extension = base::text::LCase(path.substr(dot + 1));
    if (extension == "txt") return PriceSourceKind::PriceInformationFile;
    if (extension == "gdj") return PriceSourceKind::UnitPriceFile;
    return PriceSourceKind::ProjectFile;
}

void ReadPriceSourceLines(PriceSourceKind kind, const std::vector<std::string>& lines,
                          const PriceSourceOptions& options, PriceSourceStage& stage) {
    if (kind == PriceSourceKind::PriceInformationFile) {
        ReadPriceInformation(lines, stage);
        return;
    }
    // A new reader for each call starts state, slots and serials afresh.
    SourceReader reader(kind, options, stage);
    for (const std::string& line : lines)
        if (!reader.Line(line)) break;
}

std::vector<std::string> UnitPriceFileLines(const std::vector<PriceLineCells>& rows,
                                            const core::ProjectPrices& prices) {
    std::vector<std::string> lines;
    for (const PriceLineCells& row : rows) {
        const double number = LenientNumber(row.code);
        // Leaves out rows without a code, such as a grid's empty last row; the negated form also
        // drops a NaN.
        if (!(number > 0)) continue;
        std::string line = row.serial + "," + WithoutSeparators(row.name) + "," + row.code + "," +
                           WithoutSeparators(row.unit) + "," + row.basePrice + "," + row.budgetPrice;
        const std::string& record = prices.MaterialPriceRow(base::ToInt32(number));
        // The bar is written only with a record behind it, so a line without one reads back as an
        // empty record.
        if (!Trim(record).empty()) line += "|" + record;
        lines.push_back(std::move(line));
    }
    // The rate stands behind the marker on the same line, where the reader takes it as field 2.
    lines.push_back(std::string(kSelfCollectedMarker) + "|" + base::ShortNumber(prices.SelfMaterialSiteRate));
    for (int slot = 1; slot <= kLastPricedCode; ++slot)
        if (!prices.SelfMaterialRow(slot).empty()) lines.push_back(prices.SelfMaterialRow(slot));
    // Written even when no transport row follows, because it is what ends the self-collected
    // section for the reader.
    lines.emplace_back(kTransportMarker);
    for (int code = 1; code <= kLastPricedCode; ++code)
        if (!prices.TransportRows(code).empty()) lines.push_back(prices.TransportRows(code));
    // This section has to be the last: within it the reader stops at the first line that has no
    // number.
    lines.emplace_back(kSourcePriceMarker);
    for (int code = 1; code <= kLastPricedCode; ++code)
        if (!prices.SourcePriceRows(code).empty()) lines.push_back(prices.SourcePriceRows(code));
    return lines;
}

}  // namespace prices
