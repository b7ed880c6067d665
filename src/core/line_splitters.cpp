#include "core/line_splitters.h"

#include <cstddef>
#include <string>

#include "base/failure.h"
#include "core/split_buffers.h"
#include "ui/trap.h"

namespace core {

namespace {

enum class Cut { Commas, DottedBar, LessThan, FileLine, Blanks };
enum class Buffers { Split, Note, CellFormat, Factor };

struct Rule {
    Cut cut;
    Buffers buffers;
    int fields;     // the most fields the splitter delivers
    int clearLast;  // slots 1..clearLast are emptied first
    const char* message;
};

// In the order of enum Splitter.
constexpr Rule kRules[kSplitterCount] = {
    {Cut::Commas, Buffers::Note, 3, 3, "分解批注行列号和文本时出错，请再试试。"},
    {Cut::Commas, Buffers::CellFormat, 6, 7, "分解单元格行列号和底色时出错，请再试试。"},
    {Cut::Commas, Buffers::Split, 4, 4, "分解工料机代号名称单位基价时出错，请再试试。"},
    {Cut::LessThan, Buffers::Split, 4, 4, "分解工程量清单的中英文名称时出错，请再试试。"},
    {Cut::Commas, Buffers::Split, 7, 7, "分解定额代号名称数量单位时出错，请再试试。"},
    {Cut::DottedBar, Buffers::Split, 7, 7, "分解定额代号名称数量单位时出错，请再试试。"},
    {Cut::Commas, Buffers::Split, 20, 20, "分解20个数组时出错，请再试试。"},
    {Cut::Commas, Buffers::Split, 50, 50, "分解50个数组时出错，请再试试。"},
    {Cut::Commas, Buffers::Split, 200, 200, "分解200个数组时出错，请再试试。"},
    {Cut::DottedBar, Buffers::Split, 25, 25, "分解25个预算价数组时出错，请再试试。"},
    {Cut::FileLine, Buffers::Split, 30, 30, "分解打开文件的行时出错，请再试试。"},
    {Cut::Blanks, Buffers::Split, 3, 6, "在分解清单细目号名称单位时出错，请再试试。"},
    {Cut::Commas, Buffers::Factor, 6, 6, "在分解工料机乘系数时出错，请再试试。"},
};

static_assert(static_cast<int>(Splitter::ResourceFactors) == kSplitterCount - 1, "one rule per splitter");

// Every limit must lie inside its array, so that no line can drive a splitter past it.
constexpr bool RulesFitTheirArrays() {
    for (const Rule& rule : kRules) {
        int last = SplitBuffers::kSplitFieldsLast;
        if (rule.buffers == Buffers::Note) last = SplitBuffers::kNoteFieldsLast;
        if (rule.buffers == Buffers::CellFormat) last = SplitBuffers::kCellFormatFieldsLast;
        if (rule.buffers == Buffers::Factor) last = SplitBuffers::kFactorFieldsLast;
        if (rule.fields > rule.clearLast || rule.clearLast > last) return false;
    }
    return true;
}
static_assert(RulesFitTheirArrays());

const Rule& RuleOf(Splitter splitter) {
    const int index = static_cast<int>(splitter);
    if (index < 0 || index >= kSplitterCount) throw base::Failure("no splitter " + std::to_string(index));
    return kRules[index];
}

constexpr std::size_t kNone = std::string_view::npos;

struct Hit {
    std::size_t pos;  // byte offset of the separator, kNone when there is none
    std::size_t size; // its length in bytes
};

// The separators are found by their bytes. In UTF-8 the bytes of a multi-byte character are all
// 0x80 or above, and a three-byte sequence starting with a lead byte is one whole character, so a
// match is always a whole separator character.
constexpr unsigned char kFullWidthComma[] = {0xEF, 0xBC, 0x8C};  // "，" U+FF0C
constexpr unsigned char kDottedBar[] = {0xE2, 0x94, 0x8A};       // "┊" U+250A

bool HasTail(const char* p, std::size_t n, std::size_t i, const unsigned char (&bytes)[3]) {
    return n - i >= 3 && static_cast<unsigned char>(p[i + 1]) == bytes[1] &&
           static_cast<unsigned char>(p[i + 2]) == bytes[2];
}

// Fields are short (a few to a few dozen bytes), so a plain loop beats a library search call.
struct CommaFinder {
    Hit operator()(std::string_view t, std::size_t from) const {
        const char* p = t.data();
        const std::size_t n = t.size();
        for (std::size_t i = from; i < n; ++i) {
            const auto c = static_cast<unsigned char>(p[i]);
            if (c == ',') return {i, 1};
            if (c == kFullWidthComma[0] && HasTail(p, n, i, kFullWidthComma)) return {i, 3};
        }
        return {kNone, 0};
    }
};

struct ByteFinder {
    char separator;
    Hit operator()(std::string_view t, std::size_t from) const {
        const char* p = t.data();
        const std::size_t n = t.size();
        for (std::size_t i = from; i < n; ++i)
            if (p[i] == separator) return {i, 1};
        return {kNone, 0};
    }
};

struct DottedBarFinder {
    Hit operator()(std::string_view t, std::size_t from) const {
        const char* p = t.data();
        const std::size_t n = t.size();
        for (std::size_t i = from; i < n; ++i)
            if (static_cast<unsigned char>(p[i]) == kDottedBar[0] && HasTail(p, n, i, kDottedBar)) return {i, 3};
        return {kNone, 0};
    }
};

// The common rule: fields end at separators; the last character belongs to the last field even
// when it is a separator, so a separator standing last never opens an empty field; the split stops
// after field `fields`. An empty text sets no field. slots[k] receives field k; the slots come
// emptied, so each field is appended to its slot, which copies quicker than assigning.
template <class Finder>
void CutFields(std::string_view t, std::string* slots, int fields, Finder find) {
    const std::size_t n = t.size();
    std::size_t start = 0;
    for (int k = 1; start < n && k <= fields; ++k) {
        const Hit hit = find(t, start);
        if (hit.pos == kNone || hit.pos + hit.size == n) {
            slots[k].append(t.data() + start, n - start);
            return;
        }
        slots[k].append(t.data() + start, hit.pos - start);
        start = hit.pos + hit.size;
    }
}

std::string_view TrimBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == kNone) return {};
    const std::size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// "number name unit": field 1 ends at the first blank that follows some other character, field 3
// begins after the last blank, field 2 is what lies between; all three trimmed. Without such a
// first blank nothing is set. When the first blank is also the last, fields 2 and 3 stay empty.
void CutItemText(std::string_view t, std::string* slots) {
    const std::size_t number = t.find_first_not_of(' ');
    if (number == kNone) return;
    const std::size_t first = t.find(' ', number);
    if (first == kNone) return;
    slots[1].assign(t.substr(number, first - number));
    const std::size_t last = t.rfind(' ');
    if (last == first) return;
    const std::string_view name = TrimBlanks(t.substr(first + 1, last - first - 1));
    slots[2].assign(name.data(), name.size());
    slots[3].assign(t.substr(last + 1));
}

void Run(const Rule& rule, SplitBuffers& b) {
    std::string_view text;
    std::string* slots = nullptr;
    switch (rule.buffers) {
        case Buffers::Split: text = b.SplitText[1]; slots = b.SplitFields.data(); break;
        case Buffers::Note: text = b.NoteText; slots = b.NoteFields.data(); break;
        case Buffers::CellFormat: text = b.CellFormatText; slots = b.CellFormatFields.data(); break;
        case Buffers::Factor: text = b.FactorText; slots = b.FactorFields.data(); break;
    }
    for (int k = 1; k <= rule.clearLast; ++k) slots[k].clear();

    switch (rule.cut) {
        case Cut::Commas: CutFields(text, slots, rule.fields, CommaFinder{}); break;
        case Cut::DottedBar: CutFields(text, slots, rule.fields, DottedBarFinder{}); break;
        case Cut::LessThan: CutFields(text, slots, rule.fields, ByteFinder{'<'}); break;
        case Cut::Blanks: CutItemText(text, slots); break;
        case Cut::FileLine: {
            // Cut at "|" when one stands before the last character; otherwise the line is of the
            // oldest layout, or a single-field marker line, and is cut at "/". Deciding first gives
            // the same slots as cutting at "|", emptying 1..30 again and cutting at "/".
            const std::size_t bar = text.find('|');
            const bool barLayout = bar != kNone && bar + 1 < text.size();
            CutFields(text, slots, rule.fields, ByteFinder{barLayout ? '|' : '/'});
            break;
        }
    }
}

}  // namespace

void SplitBuffers::FailSlotIndex(const char* array, int index, int last) {
    throw base::Failure(std::string(array) + " index " + std::to_string(index) + " is outside 0.." +
                        std::to_string(last));
}

std::string_view SplitterFailureMessage(Splitter splitter) { return RuleOf(splitter).message; }

void Split(Splitter splitter, SplitBuffers& buffers) { Run(RuleOf(splitter), buffers); }

void Split(Splitter splitter, SplitBuffers& buffers, ui::UiServices& ui) {
    const Rule& rule = RuleOf(splitter);
    ui::trap(ui, rule.message, ui::MsgIcon::Information, ui::kTitleInformation, [&] { Run(rule, buffers); });
}

void SplitNoteLine(SplitBuffers& b) { Split(Splitter::NoteLine, b); }
void SplitCellFormatLine(SplitBuffers& b) { Split(Splitter::CellFormatLine, b); }
void SplitResourceLine(SplitBuffers& b) { Split(Splitter::ResourceLine, b); }
void SplitBilingualName(SplitBuffers& b) { Split(Splitter::BilingualName, b); }
void SplitNormLine(SplitBuffers& b) { Split(Splitter::NormLine, b); }
void SplitNormLineByBar(SplitBuffers& b) { Split(Splitter::NormLineByBar, b); }
void SplitFields20(SplitBuffers& b) { Split(Splitter::Fields20, b); }
void SplitFields50(SplitBuffers& b) { Split(Splitter::Fields50, b); }
void SplitFields200(SplitBuffers& b) { Split(Splitter::Fields200, b); }
void SplitPriceFields(SplitBuffers& b) { Split(Splitter::PriceFields, b); }
void SplitFileLine(SplitBuffers& b) { Split(Splitter::FileLine, b); }
void SplitBoqItemText(SplitBuffers& b) { Split(Splitter::BoqItemText, b); }
void SplitResourceFactors(SplitBuffers& b) { Split(Splitter::ResourceFactors, b); }

void SplitNoteLine(SplitBuffers& b, ui::UiServices& ui) { Split(Splitter::NoteLine, b, ui); }
void SplitCellFormatLine(SplitBuffers& b, ui::UiServices& ui) { Split(Splitter::CellFormatLine, b, ui); }
void SplitResourceLine(SplitBuffers& b, ui::UiServices& ui) { Split(Splitter::ResourceLine, b, ui); }
void SplitBilingualName(SplitBuffers& b, ui::UiServices& ui) { Split(Splitter::BilingualName, b, ui); }
void SplitNormLine(SplitBuffers& b, ui::UiServices& ui) { Split(Splitter::NormLine, b, ui); }
void SplitNormLineByBar(SplitBuffers& b, ui::UiServices& ui) { Split(Splitter::NormLineByBar, b, ui); }
void SplitFields20(SplitBuffers& b, ui::UiServices& ui) { Split(Splitter::Fields20, b, ui); }
void SplitFields50(SplitBuffers& b, ui::UiServices& ui) { Split(Splitter::Fields50, b, ui); }
void SplitFields200(SplitBuffers& b, ui::UiServices& ui) { Split(Splitter::Fields200, b, ui); }
void SplitPriceFields(SplitBuffers& b, ui::UiServices& ui) { Split(Splitter::PriceFields, b, ui); }
void SplitFileLine(SplitBuffers& b, ui::UiServices& ui) { Split(Splitter::FileLine, b, ui); }
void SplitBoqItemText(SplitBuffers& b, ui::UiServices& ui) { Split(Splitter::BoqItemText, b, ui); }
void SplitResourceFactors(SplitBuffers& b, ui::UiServices& ui) { Split(Splitter::ResourceFactors, b, ui); }

}  // namespace core
