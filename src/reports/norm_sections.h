// reports/norm_sections.h — the section heads table 08 and 附28 write over a norm's rows: the name of
// the norm's section in its book's catalogue, and the name in a picker's entry. No Qt.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/file_stamp.h"

namespace core {
class QfroadApp;
}

namespace reports {

// The name on the first line of the catalogue whose first seven characters read as the norm's
// section code (the norm number rounded down to a thousand); "" when no line does. A catalogue that
// cannot be read is a failure.
std::string SectionNameInCatalogue(core::QfroadApp& app, const std::filesystem::path& catalogue, double normNo);

// The catalogues one report window has looked section names up in, each read once: a walk of
// table 08 over thousands of sheets looks one up for every norm group, and reading the whole
// catalogue again each time was most of the walk's own work. A catalogue is read again when the file
// on disk has changed (another program's edit) since it was read.
class SectionCatalogues {
public:
    // As SectionNameInCatalogue: the name on the first line whose first seven characters read as
    // the section code, split by the app's split buffers as a fresh read would leave them.
    std::string NameIn(core::QfroadApp& app, const std::filesystem::path& catalogue, double normNo);

private:
    struct Read {
        std::filesystem::path file;
        std::optional<base::FileStamp> stamp;
        std::unordered_map<double, std::string> firstLines;  // the first line of each leading number
    };
    const Read& Current(const std::filesystem::path& catalogue);

    std::vector<Read> read_;
};

// The catalogue of a norm's book that names its sections: only the budget, the estimate and the two
// indicator books have one, the budget an English one too (english: 附28 under 英文报表). The path
// comes from the fixed table of books; the tag only chooses among them. Empty for any other book.
std::filesystem::path SectionCatalogue(const core::QfroadApp& app, std::string_view tag, bool english);

// The name of the norm's section in the catalogue of the book tag names; "" when the book has no such
// catalogue or the catalogue no such line. A missing catalogue is a failure.
std::string SectionName(core::QfroadApp& app, SectionCatalogues& catalogues, std::string_view tag, double normNo,
                        bool english);

// The name of a picker's entry: its text up to the first "  /", trimmed.
std::string PickerEntryName(std::string_view entry);

}  // namespace reports
