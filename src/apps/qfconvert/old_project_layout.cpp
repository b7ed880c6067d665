#include "apps/qfconvert/old_project_layout.h"

#include <fstream>
#include <string>
#include <utility>

#include "apps/qfconvert/field_splitters.h"
#include "base/failure.h"
#include "base/paths.h"
#include "base/text_file.h"

namespace qfconvert {
namespace {

bool IsMarker(const std::string& first) {
    if (first == kOldPasswordMarker) return true;
    for (const OldSectionMarker& marker : kOldSectionMarkers)
        if (first == marker.text) return true;
    return false;
}

// True when the file's last byte ends a line: the old program ends every line it writes, so a
// last line without its end was cut.
bool EndsWithLineEnd(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw base::Failure("cannot open " + base::NativePath(file));
    const std::streamoff size = in.tellg();
    if (size <= 0) return false;
    in.seekg(size - 1);
    char last = 0;
    if (!in.get(last)) throw base::Failure("cannot read " + base::NativePath(file));
    return last == '\n' || last == '\r';
}

OldLayoutFault Misplaced(std::string log) { return {std::move(log), kOldFileOutOfOrder}; }
OldLayoutFault Cut(std::string log) { return {std::move(log), kOldFileCut}; }

// The sections in the order the reader walks them.
enum class Stage { Rows, PropertiesLine, Prices, PriceLines, RateLines };

}  // namespace

std::optional<OldLayoutFault> OldProjectLayoutFault(const std::filesystem::path& file,
                                                    const std::function<void(int line)>& looked) {
    // The lines are looked at as they are read, not gathered first: a file of 200,000 rows took
    // 0.07-0.18 s to gather (0.17-0.19 s under the sanitizers) with nothing told meanwhile.
    base::TextReader reader(file);
    std::string line;
    int count = 0;
    bool anyText = false;
    bool passwordFirst = false;
    // Splitting slots of their own: the reader's shared ones keep what the reading leaves in them.
    FieldSplitters split;
    Stage stage = Stage::Rows;
    int rateLines = 0;
    while (reader.ReadLine(line)) {
        const int i = count++;
        if (looked) looked(count);
        anyText = anyText || line.find_first_not_of(" \t") != std::string::npos;
        split.SplitText[1] = line;
        split.SplitOldProjectLine();
        const std::string& first = split.SplitFields[1];
        // The line's place, written only for the fault it names: a check of every line of a long file
        // made one string a line that no answer used.
        const auto where = [i] { return "line " + std::to_string(i + 1) + ": "; };
        if (first == kOldPasswordMarker) {
            if (i != 0) return Misplaced(where() + "a password line inside the file");
            passwordFirst = true;
            continue;
        }
        switch (stage) {
            case Stage::Rows:
                if (first == kOldPropertiesMarker) stage = Stage::PropertiesLine;
                else if (IsMarker(first)) return Misplaced(where() + first + " before " + std::string(kOldPropertiesMarker));
                break;
            case Stage::PropertiesLine:
                if (IsMarker(first)) return Misplaced(where() + "no properties line after " + std::string(kOldPropertiesMarker));
                stage = Stage::Prices;
                break;
            case Stage::Prices:
                if (first != kOldPricesMarker)
                    return Misplaced(where() + std::string(kOldPricesMarker) + " does not follow the properties line");
                stage = Stage::PriceLines;
                break;
            case Stage::PriceLines:
                if (first == kOldRatesMarker) stage = Stage::RateLines;
                else if (IsMarker(first)) return Misplaced(where() + first + " among the price lines");
                break;
            case Stage::RateLines:
                if (IsMarker(first)) return Misplaced(where() + first + " among the rate lines");
                if (++rateLines < kOldRateLines) break;
                // Nothing after the last rate line is read; that line itself must be whole.
                if (!reader.ReadLine(line) && !EndsWithLineEnd(file)) return Cut(where() + "the last rate line is cut");
                return std::nullopt;
        }
    }
    if (!anyText) return OldLayoutFault{count == 0 ? "an empty file" : "a file of blank lines", kOldFileEmpty};
    if (count == 1 && passwordFirst) return Cut("the file ends after its password line");
    switch (stage) {
        case Stage::Rows:
            // Rows alone: a file cut inside its rows and one that is no project look the same.
            return OldLayoutFault{"no " + std::string(kOldPropertiesMarker) + " section", kOldFileWithoutSections};
        case Stage::PropertiesLine:
            return Cut("the file ends after " + std::string(kOldPropertiesMarker));
        case Stage::Prices:
            return Cut("no " + std::string(kOldPricesMarker) + " section");
        case Stage::PriceLines:
            return Cut("no " + std::string(kOldRatesMarker) + " section");
        case Stage::RateLines:
            break;
    }
    return Cut("the file ends after " + std::to_string(rateLines) + " of its " + std::to_string(kOldRateLines) + " rate lines");
}

}  // namespace qfconvert
