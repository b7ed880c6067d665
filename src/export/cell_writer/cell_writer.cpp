// export/cell_writer.cpp — grid texts to worksheet cells.
#include "export/cell_writer/cell_writer.h"

#include <charconv>
#include <cmath>

#include "ui/workbook.h"

namespace exports {

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

std::string Zeros(std::size_t n) { return std::string(n, '0'); }

}  // namespace

std::optional<GridNumber> NumberOfGridText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t pos = 0;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (negative) ++pos;

    // The integer part: digits, with or without commas between groups of three.
    std::string digits;  // every digit of the mantissa, for the value and the significant count
    std::size_t intDigits = 0;
    bool grouped = false;
    std::size_t groupLength = 0;
    const std::size_t intStart = pos;
    while (pos < text.size() && (IsDigit(text[pos]) || text[pos] == ',')) {
        if (text[pos] == ',') {
            // The first group holds one to three digits, every later group three.
            if (intDigits == 0 || (grouped ? groupLength != 3 : groupLength > 3)) return std::nullopt;
            grouped = true;
            groupLength = 0;
        } else {
            digits += text[pos];
            ++intDigits;
            ++groupLength;
        }
        ++pos;
    }
    if (grouped && groupLength != 3) return std::nullopt;
    if (intDigits > 1 && text[intStart] == '0') return std::nullopt;  // "001", "01.5"

    std::size_t fracDigits = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            digits += text[pos];
            ++fracDigits;
            ++pos;
        }
        if (fracDigits == 0) return std::nullopt;  // "75."
    }
    if (intDigits == 0 && fracDigits == 0) return std::nullopt;

    bool hasExponent = false;
    char exponentSign = 0;
    std::size_t exponentDigits = 0;
    int exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        hasExponent = true;
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) exponentSign = text[pos++];
        while (pos < text.size() && IsDigit(text[pos])) {
            if (exponent < 10000) exponent = exponent * 10 + (text[pos] - '0');
            ++exponentDigits;
            ++pos;
        }
        // The spreadsheet shows an exponent after one leading digit other than zero.
        if (exponentDigits == 0 || grouped || intDigits != 1 || text[intStart] == '0') return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;

    // More than 15 significant digits would not come back as written.
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant != std::string::npos && digits.size() - firstSignificant > 15) return std::nullopt;

    std::string plain(text.substr(0, pos));
    std::erase(plain, ',');
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
    // A negative zero would show without its minus.
    if (negative && value == 0) return std::nullopt;
    if (hasExponent && value == 0) return std::nullopt;

    GridNumber number;
    number.value = value;
    if (hasExponent) {
        number.format = "0";
        if (fracDigits > 0) number.format += "." + Zeros(fracDigits);
        // "E+" shows the sign of every exponent, "E-" only a minus.
        number.format += exponentSign == 0 ? "E-" : "E+";
        number.format += Zeros(exponentDigits);
    } else if (grouped) {
        number.format = "#,##0";
        if (fracDigits > 0) number.format += "." + Zeros(fracDigits);
    } else if (fracDigits > 0) {
        number.format = (intDigits == 0 ? "#." : "0.") + Zeros(fracDigits);
    } else if (intDigits > 11) {
        number.format = "0";  // General would show more than eleven digits with an exponent
    }
    return number;
}

std::string CellLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void WriteGridText(ui::Worksheet& sheet, int row, int col, std::string_view text) {
    // A cell formatted "@" keeps even a number text as the text it is.
    const bool textCell = sheet.Cell(row, col).style->textFormat;
    if (const std::optional<GridNumber> number = textCell ? std::nullopt : NumberOfGridText(text)) {
        sheet.SetNumber(row, col, number->value, number->format);
    } else if (text.find('\r') != std::string_view::npos) {
        sheet.SetText(row, col, CellLineBreaks(text));
    } else {
        sheet.SetText(row, col, text);
    }
}

}  // namespace exports
