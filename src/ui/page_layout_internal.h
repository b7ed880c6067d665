// ui/page_layout_internal.h — what the page document's source files share: the line breaks of a
// text, a row's margin and the page count. Not for other code: include ui/page_document.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/page_document.h"

namespace ui::page_detail {

// The lines of a text broken at "\r\n", "\n" or a lone "\r".
std::vector<std::string> SplitLines(std::string_view text);

// Above and below the lines of a row of unset height.
inline constexpr Twips kRowMargin = 15;

// The number of pages: the page breaks, no page laid out.
std::size_t CountPages(const PageDocument& document);

}  // namespace ui::page_detail
