/*
 * Reads a standard rate table line by line and turns each line into an option number and the rates
 * of twelve fee classes. ReadAll is the loop over Next for callers that want the whole table at
 * once. Next works in the caller's SplitBuffers: it overwrites them, and they must outlive the
 * table, which holds only a reference.
 */
#include "fees/standard_rate_table.h"

#include <memory>

#include "base/number.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"

namespace fees {

struct StandardRateTable::Reader {
    explicit Reader(const std::filesystem::path& file) : text(file) {}
    base::TextReader text;
    std::string line;
};

std::filesystem::path StandardRateTable::PathOf(const base::ProgramFolder& folder, const std::string& file) {
    return folder.NormDatabase() / "feilvbz" / file;
}

StandardRateTable::StandardRateTable(const std::filesystem::path& file, core::SplitBuffers& split)
    : reader_(std::make_unique<Reader>(file)), split_(split) {}

// Defined here because the unique_ptr needs the complete Reader to delete it, and the header only
// declares that type.
StandardRateTable::~StandardRateTable() = default;

std::optional<StandardRateLine> StandardRateTable::Next() {
    if (!reader_->text.ReadLine(reader_->line)) return std::nullopt;
    split_.SplitText[1] = reader_->line;
    core::SplitFields20(split_);
    StandardRateLine result;
    result.option = base::LenientNumber(split_.SplitFields[1]);
    // Field 1 is the option, so the rate of class n stands in field n + 1: field 13 is class 12.
    // rates[0] stays 0.
    for (int k = 2; k <= 13; ++k) result.rates[k - 1] = base::LenientNumber(split_.SplitFields[k]);
    return result;
}

std::vector<StandardRateLine> StandardRateTable::ReadAll(const std::filesystem::path& file, core::SplitBuffers& split) {
    StandardRateTable table(file, split);
    std::vector<StandardRateLine> lines;
    while (auto line = table.Next()) lines.push_back(*line);
    return lines;
}

}  // namespace fees
