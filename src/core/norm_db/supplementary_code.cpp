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
    double largest = chapter * 1000000.0 + 1000;
    const char digit = static_cast<char>('0' + chapter);
    // A data line without its catalogue line (written by hand, or left by an older program) still
    // holds its code: numbering past it keeps the new record from being hidden behind it.
    for (const char* name : {"bcdemc.dpp", "bcdesj.dpp"}) {
        const std::filesystem::path file = folder.NormDatabase() / "bchde" / name;
        if (!std::filesystem::exists(file)) continue;
        base::TextReader reader(file);
        std::string line;
        while (reader.ReadLine(line)) {
            if (line.empty() || line.front() != digit) continue;
            largest = std::max(largest, base::LenientNumber(std::string_view(line).substr(0, 7)));
        }
    }
    return largest + 1;
}

}  // namespace core::normdb
