/*
 * Turns raw database values into UTF-8 text. Two decoders take string bytes, one by code page and
 * one as UTF-16 that may be compressed; the other functions write dates, money and floating-point
 * numbers the same way in every locale. Numbers that are not finite and dates out of range throw
 * base::Failure. The functions share no state.
 */
#include "platform/jet/jet_values.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include "base/failure.h"
#include "base/text_file.h"
#include "base/utf8.h"

namespace jet {
namespace {

std::string Utf16ToUtf8(const std::u16string& units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::uint32_t u = units[i];
        // A high and a low unit make one character: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
        // = U+1F600. A half without its partner becomes U+FFFD, as UTF-8 has no form for it.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            base::utf8::AppendCodePoint(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00u));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            base::utf8::AppendCodePoint(out, 0xFFFD);
        } else {
            base::utf8::AppendCodePoint(out, u);
        }
    }
    return out;
}

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

}  // namespace

std::string DecodeCodePageText(std::string_view bytes, unsigned codePage) {
    if (codePage == 0) codePage = 936;
    bool ascii = true;
    for (const char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // Pure ASCII needs no converter, so it passes even for a code page iconv does not know.
    if (ascii) return std::string(bytes);
    if (codePage == 936) return base::DecodeCp936(bytes);
    const std::string from = "CP" + std::to_string(codePage);
    const iconv_t opened = iconv_open("UTF-8", from.c_str());
    if (opened == reinterpret_cast<iconv_t>(-1)) throw base::Failure("no conversion from code page " + from);
    const std::unique_ptr<void, IconvCloser> cd(opened);
    std::string out;
    std::array<char, 256> buffer{};
    std::string in(bytes);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t done = iconv(opened, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), buffer.size() - outLeft);
        // E2BIG only means the buffer was full: its content is already appended and the next round
        // goes on. Any other error skips one byte, so the loop always ends.
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // A byte the code page does not define.
            out += '?';
            ++inPtr;
            --inLeft;
        }
    }
    return out;
}

std::string DecodeJet4Text(std::string_view bytes) {
    std::u16string units;
    auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // After the mark FF FE the text starts with one byte per unit, and a zero byte where a unit
    // would begin switches between one and two bytes: FF FE 41 00 2D 4E 00 42 reads as "A中B".
    // Without the mark, all units are two bytes, low byte first.
    if (bytes.size() >= 2 && byteAt(0) == 0xFF && byteAt(1) == 0xFE) {
        bool compressed = true;
        std::size_t i = 2;
        while (i < bytes.size()) {
            if (byteAt(i) == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                units += static_cast<char16_t>(byteAt(i));
                ++i;
            } else {
                if (i + 1 >= bytes.size()) break;
                units += static_cast<char16_t>(byteAt(i) | (byteAt(i + 1) << 8));
                i += 2;
            }
        }
    } else {
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            units += static_cast<char16_t>(byteAt(i) | (byteAt(i + 1) << 8));
    }
    return Utf16ToUtf8(units);
}

std::string DateText(double days) {
    // Years 100 to 9999, the range the Jet engine keeps.
    if (!std::isfinite(days) || days < -657434.0 || days >= 2958466.0) throw base::Failure("a date out of range");
    double whole = std::floor(days);
    double fraction = days - whole;
    // Before 1899-12-30 the fraction counts forward from the day as well, only its sign is the date's.
    if (days < 0) {
        // For -1.25 whole is -1 and fraction 0.25, which gives 1899-12-29 06:00:00; floor would
        // have given day -2 and 0.75.
        whole = std::ceil(days);
        fraction = whole - days;
    }
    long long seconds = std::llround(fraction * 86400.0);
    long long day = static_cast<long long>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        day += days < 0 ? -1 : 1;
    }
    // Days from 1970-01-01, then the civil date (proleptic Gregorian).
    long long z = day - 25569 + 719468;
    // Counts in eras of 400 years (146097 days) and in years that start in March, so that a leap
    // day comes last. Day 25569 gives z = 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10,
    // hence 1970-01-01 once January moves the year on from 1969.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long year = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++year;
    char text[96];
    if (seconds == 0) {
        std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", year, m, d);
    } else {
        std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", year, m, d, seconds / 3600,
                      (seconds / 60) % 60, seconds % 60);
    }
    return text;
}

std::string MoneyText(std::int64_t tenThousandths) {
    const bool negative = tenThousandths < 0;
    // The magnitude as unsigned, which holds the most negative value too.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(tenThousandths) + 1 : static_cast<std::uint64_t>(tenThousandths);
    std::string text = std::to_string(magnitude / 10000);
    std::string fraction = std::to_string(magnitude % 10000);
    // Without the padding 10050 would lose its zeros and read "1.5"; with it the remainder 50
    // becomes "0050" and the text "1.005".
    fraction.insert(0, 4 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return negative ? "-" + text : text;
}

std::string DoubleText(double v) {
    if (!std::isfinite(v)) throw base::Failure("a number that is not finite");
    std::array<char, 32> buffer{};
    // Without a precision to_chars writes the shortest text that reads back as the same double, at
    // most 24 characters, so the buffer suffices.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return std::string(buffer.data(), result.ptr);
}

std::string FloatText(float v) {
    if (!std::isfinite(v)) throw base::Failure("a number that is not finite");
    std::array<char, 32> buffer{};
    // Converted as float, not through double: 0.1f gives "0.1", while widened it would give
    // "0.10000000149011612".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace jet
