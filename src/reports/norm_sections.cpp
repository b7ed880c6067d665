#include "reports/norm_sections.h"

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"

namespace reports {

std::string SectionNameInCatalogue(core::QfroadApp& app, const std::filesystem::path& catalogue, double normNo) {
    const double section = std::floor(normNo / 1000) * 1000;
    base::TextReader lines(catalogue);
    core::SplitBuffers& split = app.State().split;
    std::string line;
    while (lines.ReadLine(line)) {
        if (base::LenientNumber(base::text::Left(line, 7)) != section) continue;
        split.SplitText[1] = line;
        core::SplitResourceLine(split, app.Ui());
        return base::text::Trim(split.SplitFields[2]);
    }
    return {};
}

std::filesystem::path SectionCatalogue(const core::QfroadApp& app, std::string_view tag, bool english) {
    const core::normdb::NormBook* book = core::normdb::BookByTag(base::text::Trim(tag));
    if (book == nullptr) return {};
    using core::normdb::NormBookId;
    const std::filesystem::path folder = app.ProgramFolder() / "sjwjb";
    switch (book->id) {
        case NormBookId::Budget:
            return english ? folder / "Enydesj" / "endemc.dpp"
                           : folder / std::string(book->folder) / std::string(book->catalogue);
        case NormBookId::Estimate:
        case NormBookId::ItemIndicators:
        case NormBookId::CompositeIndicators: return folder / std::string(book->folder) / std::string(book->catalogue);
        default: return {};
    }
}

std::string SectionName(core::QfroadApp& app, std::string_view tag, double normNo, bool english) {
    const std::filesystem::path catalogue = SectionCatalogue(app, tag, english);
    if (catalogue.empty()) return {};
    return SectionNameInCatalogue(app, catalogue, normNo);
}

std::string PickerEntryName(std::string_view entry) {
    const std::size_t end = entry.find("  /");
    return base::text::Trim(end == std::string_view::npos ? entry : entry.substr(0, end));
}

}  // namespace reports
