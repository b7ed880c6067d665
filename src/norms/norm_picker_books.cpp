/*
 * Holds the fixed texts of the norm picker and tells catalogue lines apart by their numbers. Books
 * are looked up in core's table, chapter lists by the text of the book box. The spans handed out
 * view constant arrays, so they stay valid while the program runs.
 */
#include "norms/norm_picker_books.h"

#include <array>
#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/norm_db/norm_books.h"

namespace norms {

namespace {

namespace normdb = core::normdb;

constexpr std::array<std::string_view, 6> kBooks = {kBudgetBook,         kEstimateBook,     kItemIndicatorBook,
                                                    kCompositeIndicatorBook, kSupplementaryBook, kProvincialBook};

constexpr std::array<std::string_view, 9> kNineChapters = {
    "第1章  路基工程", "第2章  路面工程", "第3章  隧道工程",
    "第4章  桥涵工程", "第5章  防护工程", "第6章  其他工程及沿线设施",
    "第7章  临时工程", "第8章  材料采集及加工", "第9章  材料运输",
};
constexpr std::array<std::string_view, 7> kEstimateChapters = {
    "第1章  路基工程", "第2章  路面工程", "第3章  隧道工程", "第4章  涵洞工程",
    "第5章  桥梁工程", "第6章  其他工程及沿线设施", "第7章  临时工程",
};
constexpr std::array<std::string_view, 7> kIndicatorChapters = {
    "第1章  路基工程",         "第2章  路面工程",
    "第3章  隧道工程",         "第4章  涵洞工程",
    "第5章  小桥及跨径小于20m的中桥", "第6章  跨径大于20m的中桥及大桥",
    "第7章  交叉工程及沿线设施",
};
constexpr std::array<std::string_view, 6> kRoadClasses = {
    "高速公路", "一级公路", "二级汽车专用公路", "一般二级公路", "三级公路", "四级公路",
};
constexpr std::array<std::string_view, 9> kProvincialChapters = {
    "第一章  路基工程", "第二章  路面工程", "第三章  隧道工程",
    "第四章  桥涵工程", "第五章  防护工程", "第六章  其他工程及沿线设施",
    "第七章  临时工程", "第八章  材料采集及加工", "第九章  材料运输",
};

bool IsWhole(double v) { return std::floor(v) == v; }

}  // namespace

std::span<const std::string_view> PickerBooks() { return kBooks; }

const normdb::NormBook* PickerBookNamed(std::string_view bookBoxText) {
    // The table also has the Enterprise book, which is none of the picker's six; it is passed over
    // even when its name matches.
    for (const normdb::NormBook& book : normdb::kNormBooks)
        if (book.id != normdb::NormBookId::Enterprise && book.name == bookBoxText) return &book;
    return nullptr;
}

const normdb::NormBook* PickerBookTagged(std::string_view tag) {
    for (const normdb::NormBook& book : normdb::kNormBooks)
        if (book.id != normdb::NormBookId::Enterprise && book.tag == tag) return &book;
    return nullptr;
}

std::span<const std::string_view> NineChapters() { return kNineChapters; }
std::span<const std::string_view> EstimateChapters() { return kEstimateChapters; }
std::span<const std::string_view> IndicatorChapters() { return kIndicatorChapters; }
std::span<const std::string_view> RoadClasses() { return kRoadClasses; }
std::span<const std::string_view> ProvincialChapters() { return kProvincialChapters; }

// 补充定额 and 各省补充定额 get the empty span here; their lists come from NineChapters and
// ProvincialChapters directly.
std::span<const std::string_view> ChapterListOf(std::string_view bookBoxText) {
    if (bookBoxText == kBudgetBook) return kNineChapters;
    if (bookBoxText == kEstimateBook) return kEstimateChapters;
    if (bookBoxText == kItemIndicatorBook) return kIndicatorChapters;
    if (bookBoxText == kCompositeIndicatorBook) return kRoadClasses;
    return {};
}

double LineNumber(std::string_view line) { return base::LenientNumber(line); }
double FirstDigit(std::string_view line) { return base::LenientNumber(base::text::Left(line, 1)); }
// For a line starting with 1001001 this gives 1001, the same value as for its section heading
// 1001000.
double SectionKeyValue(std::string_view line) { return base::LenientNumber(base::text::Left(line, 4)); }
double SevenDigitNumber(std::string_view line) { return base::LenientNumber(base::text::Left(line, 7)); }

// 1001001 / 1000 is 1001.001, so it is a norm. 1001000 gives 1001 here and 1.001 when divided by
// 1000000, so it is a section heading. 1000000 is neither, and neither is 0.
bool IsNormNumber(double v) { return !IsWhole(v / 1000); }
bool IsSectionHeadingNumber(double v) { return IsWhole(v / 1000) && !IsWhole(v / 1000000); }

// The same string is refilled for the next line, so a callback must copy what it wants to keep
// beyond its call.
void ForEachLine(const std::filesystem::path& file, const std::function<bool(const std::string&)>& each) {
    base::TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line))
        if (!each(line)) return;
}

}  // namespace norms
