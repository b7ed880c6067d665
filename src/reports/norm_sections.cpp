/*
 * Finds the name of a norm's section by rounding the norm number down to its thousand and looking
 * for the catalogue line that begins with that number. SectionName picks the catalogue file from
 * the book's tag and asks SectionCatalogues, which indexes a file's lines by leading number and
 * reuses the index while the file's stamp is unchanged. Only the line found is split into fields,
 * through the app's shared split buffers, so a successful lookup overwrites what they held.
 */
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

namespace {

// Norm 4012 gives 4000, and 4000 gives itself.
double SectionCode(double normNo) { return std::floor(normNo / 1000) * 1000; }

double LeadingNumber(const std::string& line) { return base::LenientNumber(base::text::Left(line, 7)); }

std::string NameOnLine(core::QfroadApp& app, const std::string& line) {
    core::SplitBuffers& split = app.State().split;
    split.SplitText[1] = line;
    core::SplitResourceLine(split, app.Ui());
    return base::text::Trim(split.SplitFields[2]);
}

}  // namespace

std::string SectionNameInCatalogue(core::QfroadApp& app, const std::filesystem::path& catalogue, double normNo) {
    const double section = SectionCode(normNo);
    base::TextReader lines(catalogue);
    std::string line;
    while (lines.ReadLine(line))
        if (LeadingNumber(line) == section) return NameOnLine(app, line);
    return {};
}

// The reference points into read_, so it holds only until the next call, which may grow the vector
// or refill the entry.
const SectionCatalogues::Read& SectionCatalogues::Current(const std::filesystem::path& catalogue) {
    // Taken before the lines are read, so an edit during the reading leaves an older stamp here
    // and the next call reads again.
    const std::optional<base::FileStamp> stamp = base::StampOf(catalogue);
    for (Read& read : read_)
        if (read.file == catalogue) {
            if (stamp.has_value() && read.stamp == stamp) return read;
            // Emptied before the file is opened: if the reading fails, no old names remain, and
            // the empty stamp forces a new reading next time.
            read = Read{catalogue, {}, {}};
            break;
        }
    base::TextReader lines(catalogue);  // a catalogue that cannot be read fails here, as a fresh read
    Read fresh{catalogue, stamp, {}};
    std::string line;
    while (lines.ReadLine(line)) fresh.firstLines.try_emplace(LeadingNumber(line), line);
    for (Read& read : read_)
        if (read.file == catalogue) return read = std::move(fresh);
    return read_.emplace_back(std::move(fresh));
}

std::string SectionCatalogues::NameIn(core::QfroadApp& app, const std::filesystem::path& catalogue, double normNo) {
    const Read& read = Current(catalogue);
    const auto found = read.firstLines.find(SectionCode(normNo));
    return found == read.firstLines.end() ? std::string() : NameOnLine(app, found->second);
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

std::string SectionName(core::QfroadApp& app, SectionCatalogues& catalogues, std::string_view tag, double normNo,
                        bool english) {
    const std::filesystem::path catalogue = SectionCatalogue(app, tag, english);
    // A book without a section catalogue yields no name here, before an empty path could reach the
    // reader and fail.
    if (catalogue.empty()) return {};
    return catalogues.NameIn(app, catalogue, normNo);
}

std::string PickerEntryName(std::string_view entry) {
    const std::size_t end = entry.find("  /");
    return base::text::Trim(end == std::string_view::npos ? entry : entry.substr(0, end));
}

}  // namespace reports
