// norms/norm_picker_books.h — what the norm picker's parts share: the six books as the book box
// names them, their chapter lists, and the line tests of the catalogue readers. Internal to norms/.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace base {
class ProgramFolder;
}
namespace core::normdb {
struct NormBook;
}

namespace norms {

inline constexpr std::string_view kBudgetBook = "预算定额";
inline constexpr std::string_view kEstimateBook = "概算定额";
inline constexpr std::string_view kItemIndicatorBook = "分项指标";
inline constexpr std::string_view kCompositeIndicatorBook = "综合指标";
inline constexpr std::string_view kSupplementaryBook = "补充定额";
inline constexpr std::string_view kProvincialBook = "各省补充定额";

// The six books of the book box, in its order.
std::span<const std::string_view> PickerBooks();
// The book of a book box text or a tag, compared whole; nullptr for none of the six.
const core::normdb::NormBook* PickerBookNamed(std::string_view bookBoxText);
const core::normdb::NormBook* PickerBookTagged(std::string_view tag);

// The chapter lists, texts exactly as the chapter box shows them (two blanks after 章).
std::span<const std::string_view> NineChapters();        // 预算定额 and 补充定额
std::span<const std::string_view> EstimateChapters();    // 概算定额
std::span<const std::string_view> IndicatorChapters();   // 分项指标
std::span<const std::string_view> RoadClasses();         // 综合指标, in place of chapters 1 to 6
std::span<const std::string_view> ProvincialChapters();  // 各省补充定额, put into List1
// The chapter list of one of the four books with chapters; empty for any other text.
std::span<const std::string_view> ChapterListOf(std::string_view bookBoxText);

// A line's numbers as the readers take them (lenient leading-number readings).
double LineNumber(std::string_view line);        // the whole line's leading number
double FirstDigit(std::string_view line);        // of its first character
double SectionKeyValue(std::string_view line);   // of its first four characters
double SevenDigitNumber(std::string_view line);  // of its first seven characters
// Line kinds by a line's number v.
bool IsNormNumber(double v);            // v / 1000 is not whole
bool IsSectionHeadingNumber(double v);  // v / 1000 whole, v / 1000000 not

// Reads a text file of the norm database line by line until each returns false or the file ends.
// A file that cannot be opened is a Failure.
void ForEachLine(const std::filesystem::path& file, const std::function<bool(const std::string&)>& each);

}  // namespace norms
