// preview/page_furniture.h — the rules of the page furniture that do not need the window: the
// title size of each table, the header layout of each table and variant, the header size, and the
// compile date as the footer prints it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace preview {

// The title size of a table: 16 points on A4 and 22 on A3, 18 on either paper, or none set.
enum class TitleSize { Size16Or22, Size18, Unchanged };
TitleSize TitleSizeOf(std::int16_t code);

// The header lines of a table between its title and its table (None: only the closing break).
enum class HeaderLayout : char {
    None = 0, A = 'A', B = 'B', C = 'C', D = 'D', E = 'E', F = 'F', G = 'G', H = 'H', I = 'I', J = 'J', K = 'K',
    L = 'L', M = 'M', N = 'N',
};
HeaderLayout HeaderLayoutOf(std::int16_t code, int variant);

// The font size of the header lines for the paper, the body size and the table.
double HeaderSize(bool a4, bool a3, double bodySize, std::int16_t code);

// The compile date as "打印编制日期" prints it: trimmed, cut after its first blank and trimmed again;
// a date without a blank whole.
std::string CompileDateUpToBlank(std::string_view compileDate);


}  // namespace preview
