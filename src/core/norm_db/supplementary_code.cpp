#include "core/norm_db/supplementary_code.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text_file.h"

namespace core::normdb {

double NextSupplementaryCode(const base::ProgramFolder& folder, int chapter) {
    if (chapter < 1 || chapter > 9) throw base::Failure("no supplementary chapter " + std::to_string(chapter));
    const std::filesystem::path catalogue = folder.NormDatabase() / "bchde" / "bcdemc.dpp";
    double largest = chapter * 1000000.0 + 1000;
    if (std::filesystem::exists(catalogue)) {
        base::TextReader reader(catalogue);
        const char digit = static_cast<char>('0' + chapter);
        std::string line;
        while (reader.ReadLine(line)) {
            if (line.empty() || line.front() != digit) continue;
            largest = std::max(largest, base::LenientNumber(std::string_view(line).substr(0, 7)));
        }
    }
    return largest + 1;
}

}  // namespace core::normdb
