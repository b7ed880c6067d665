#include "fees/rate_scheme_file.h"

#include "base/paths.h"
#include "base/text_file.h"

namespace fees {

std::filesystem::path RateSchemeFilePath(const base::ProgramFolder& folder) {
    return folder.NormDatabase() / "feilvbz" / "bzfl.dpp";
}

std::vector<std::string> ReadRateSchemeNames(const std::filesystem::path& file, int limit) {
    std::vector<std::string> names;
    base::TextReader reader(file);
    std::string line;
    while (static_cast<int>(names.size()) < limit && reader.ReadLine(line)) {
        names.push_back(line);
        for (int skipped = 1; skipped < kSchemeBlockLines && reader.ReadLine(line); ++skipped) {
        }
    }
    return names;
}

}  // namespace fees
