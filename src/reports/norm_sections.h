// reports/norm_sections.h — the section heads table 08 and 附28 write over a norm's rows: the name of
// the norm's section in its book's catalogue, and the name in a picker's entry. No Qt.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace core {
class QfroadApp;
}

namespace reports {

// The name on the first line of the catalogue whose first seven characters read as the norm's
// section code (the norm number rounded down to a thousand); "" when no line does. A catalogue that
// cannot be read is a failure.
std::string SectionNameInCatalogue(core::QfroadApp& app, const std::filesystem::path& catalogue, double normNo);

// The catalogue of a norm's book that names its sections: only the budget, the estimate and the two
// indicator books have one, the budget an English one too (english: 附28 under 英文报表). The path
// comes from the fixed table of books; the tag only chooses among them. Empty for any other book.
std::filesystem::path SectionCatalogue(const core::QfroadApp& app, std::string_view tag, bool english);

// The name of the norm's section in the catalogue of the book tag names; "" when the book has no such
// catalogue or the catalogue no such line. A missing catalogue is a failure.
std::string SectionName(core::QfroadApp& app, std::string_view tag, double normNo, bool english);

// The name of a picker's entry: its text up to the first "  /", trimmed.
std::string PickerEntryName(std::string_view entry);

}  // namespace reports
