// apps/qffee/fee_file_sections.h — the sections of the fee file and their marker lines, which its
// writer writes and its reader goes by. No Qt.
#pragma once

#include <string>
#include <string_view>

#include "apps/qffee/fee_file_lines.h"
#include "base/failure.h"
#include "base/text_views.h"

namespace qffee {

// The fee file's sections.
enum class Section { None, Header, Table, Properties, CellSettings, CellOthers };

// A section's marker line: its code (field 1, which the reader goes by) and its name (field 2).
struct SectionMarker {
    Section section;
    std::string_view code;
    std::string_view name;
};

// Every marker, in the order the writer writes them.
inline constexpr SectionMarker kSectionMarkers[] = {
    {Section::Header, "[AA99000]", "文件头"},
    {Section::Table, "[AA99010]", "表格数据"},
    {Section::Properties, "[AA99020]", "文件属性"},
    {Section::CellSettings, "[AA99030]", "单元格设置"},
    {Section::CellOthers, "[AA99040]", "单元格其他"},
};

// The section whose code is field 1 (trimmed), or None for a line of a section.
inline Section SectionOfCode(std::string_view code) {
    for (const SectionMarker& marker : kSectionMarkers)
        if (marker.code == code) return marker.section;
    return Section::None;
}

// Every code begins with "[": a line whose first character other than a blank is another one is
// no marker line, without its first field cut and compared with each code.
consteval bool EveryCodeOpensWithABracket() {
    for (const SectionMarker& marker : kSectionMarkers)
        if (marker.code.empty() || marker.code.front() != '[') return false;
    return true;
}
static_assert(EveryCodeOpensWithABracket());

// The section whose marker line this is (its field 1, trimmed, is the code), or None. A table row
// starts with its serial number: its first character other than a blank is no "[".
inline Section SectionOfLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos || line[first] != '[') return Section::None;
    FeeLineFieldViews fields;
    fields.Split(line);
    return SectionOfCode(base::text::TrimmedView(fields[1]));
}

// The marker line of section, "code|name".
inline std::string MarkerLine(Section section) {
    for (const SectionMarker& marker : kSectionMarkers)
        if (marker.section == section) return std::string(marker.code) + "|" + std::string(marker.name);
    throw base::Failure("a fee file section without a marker");
}

}  // namespace qffee
