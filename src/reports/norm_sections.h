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

// The name of a picker's entry: its text up to the first "  /", trimmed.
std::string PickerEntryName(std::string_view entry);

}  // namespace reports
