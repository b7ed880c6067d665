/*
 * Keeps rate schemes in a text file of fixed-length blocks. ReadRateSchemeNames and
 * DeleteRateScheme find a block by counting lines from the top, while LoadRateScheme looks for its
 * name line. RateSchemeBlock turns a grid into a block, AppendRateScheme stores it, and
 * LoadRateScheme brings it back into a grid. Both writers read the whole file, change the lines in
 * memory and write everything again.
 */
#include "fees/rate_scheme_file.h"

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/project_file_format.h"
#include "core/split_buffers.h"
#include "fees/rate_model.h"
#include "ui/grid.h"

namespace fees {

namespace {

[[noreturn]] void FailShortBlock(const std::filesystem::path& file) {
    throw base::Failure(base::NativePath(file) + ": a rate scheme cut short at the end of the file");
}

}  // namespace

std::filesystem::path RateSchemeFilePath(const base::ProgramFolder& folder) {
    return folder.NormDatabase() / "feilvbz" / "bzfl.dpp";
}

void ReadRateSchemeNames(const std::filesystem::path& file, int limit, std::vector<std::string>& names) {
    base::TextReader reader(file);
    std::string line;
    int listed = 0;
    // The limit is tested first, so once it is reached no further block is read or checked for its
    // length.
    while (listed < limit && reader.ReadLine(line)) {
        names.push_back(line);
        ++listed;
        for (int skipped = 1; skipped < kSchemeBlockLines; ++skipped)
            if (!reader.ReadLine(line)) FailShortBlock(file);
    }
}

void LoadRateScheme(const std::filesystem::path& file, const std::string& name, ui::Grid& grid,
                    core::SplitBuffers& split) {
    base::TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line)) {
        if (line != name) continue;
        for (int k = 1; k < kSchemeBlockLines; ++k) {
            if (!reader.ReadLine(line)) FailShortBlock(file);
            // SplitFields20 takes its input from SplitText[1] and leaves the values in SplitFields
            // from index 1, so each line overwrites what the shared buffers held.
            split.SplitText[1] = line;
            core::SplitFields20(split);
            // Stored value 8 goes to column 9 and value 15 to column 17. The composite columns 8,
            // 15 and 18 are not written here and keep their text until they are summed again.
            for (int i = 1; i <= kSchemeValues; ++i)
                grid.SetText(k, kSchemeColumns[i], RateText(base::LenientNumber(split.SplitFields[i])));
        }
    }
}

std::vector<std::string> RateSchemeBlock(const std::string& name, const ui::Grid& grid) {
    std::vector<std::string> block{name};
    for (int k = 1; k < kSchemeBlockLines; ++k) {
        std::string line;
        for (int i = 1; i <= kSchemeValues; ++i) {
            // A comma typed into a cell would shift the line's values: it is written as "、".
            const std::string text = core::project_file::ListItemText(grid.Text(k, kSchemeColumns[i]));
            if (i > 1) line += ",";
            // The " 0" keeps a value in every place, so that the line still cuts into 15 fields.
            line += text.empty() ? std::string(" 0") : text;
        }
        block.push_back(std::move(line));
    }
    return block;
}

void AppendRateScheme(const std::filesystem::path& file, const std::vector<std::string>& block) {
    std::vector<std::string> lines;
    if (std::filesystem::exists(file)) lines = base::ReadTextLines(file);
    lines.insert(lines.end(), block.begin(), block.end());
    base::WriteTextLinesAtomically(file, lines);
}

void DeleteRateScheme(const std::filesystem::path& file, int position) {
    const std::vector<std::string> lines = base::ReadTextLines(file);
    const long long first = static_cast<long long>(position) * kSchemeBlockLines;
    std::vector<std::string> kept;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const auto at = static_cast<long long>(n);
        if (position >= 0 && at >= first && at < first + kSchemeBlockLines) continue;
        // Empty lines dropped here still count in n, so positions refer to the file as it was
        // read.
        if (kept.empty() && lines[n].empty()) continue;
        kept.push_back(lines[n]);
    }
    if (kept.empty()) kept.emplace_back();  // the joined text, empty, still ends in CR LF
    base::WriteTextLinesAtomically(file, kept);
}

}  // namespace fees
