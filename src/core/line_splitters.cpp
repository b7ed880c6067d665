/*
 * Turns a splitter's enum value into a row of a constant table and runs that row on the caller's
 * buffers. The row holds the buffer pair, the cutting rule and the failure message, so the named
 * functions at the end differ only in the enum value they pass. Control goes from there through
 * Split to RuleFor and Run, which gives the line to base::SplitFieldsInto or, for the item text,
 * to CutItemText. Compile-time checks on the table stand in for index tests while slots are
 * written. No state is kept here between calls; it all lives in the SplitBuffers.
 */
#include "core/line_splitters.h"

#include <cstddef>
#include <string>

#include "base/failure.h"
#include "base/field_splitter.h"
#include "core/split_buffers.h"
#include "ui/trap.h"

namespace core {

namespace {

// Chooses an input text and its slot array as a pair. A new value needs a case in Run and, unless
// it shares the limit of SplitFields, a line in RulesFitTheirArrays.
enum class Buffers { Split, Note, CellFormat, Factor };

struct Rule {
    Buffers buffers;
    // How the line is cut into fields (base/field_splitter.h). The item text is cut its own way and
    // takes only the emptied range and the last slot from it.
    base::FieldSplitRule split;
    bool itemText;
    const char* message;
};

consteval base::FieldSplitRule RuleOf(std::string_view splitter) { return base::FieldSplitRuleOf("core", splitter); }
constexpr base::FieldSplitRule kItemTextRule = {base::FieldSeparators::Blank, 6, 3, base::BeyondLastSlot::Dropped};

// In the order of enum Splitter.
constexpr Rule kRules[kSplitterCount] = {
    {Buffers::Note, RuleOf("SplitNoteLine"), false, "分解批注行列号和文本时出错，请再试试。"},
    {Buffers::CellFormat, RuleOf("SplitCellFormatLine"), false, "分解单元格行列号和底色时出错，请再试试。"},
    {Buffers::Split, RuleOf("SplitResourceLine"), false, "分解工料机代号名称单位基价时出错，请再试试。"},
    {Buffers::Split, RuleOf("SplitBilingualName"), false, "分解工程量清单的中英文名称时出错，请再试试。"},
    {Buffers::Split, RuleOf("SplitNormLine"), false, "分解定额代号名称数量单位时出错，请再试试。"},
    {Buffers::Split, RuleOf("SplitNormLineByBar"), false, "分解定额代号名称数量单位时出错，请再试试。"},
    {Buffers::Split, RuleOf("SplitFields20"), false, "分解20个数组时出错，请再试试。"},
    {Buffers::Split, RuleOf("SplitFields50"), false, "分解50个数组时出错，请再试试。"},
    {Buffers::Split, RuleOf("SplitFields200"), false, "分解200个数组时出错，请再试试。"},
    {Buffers::Split, RuleOf("SplitPriceFields"), false, "分解25个预算价数组时出错，请再试试。"},
    {Buffers::Split, RuleOf("SplitFileLine"), false, "分解打开文件的行时出错，请再试试。"},
    {Buffers::Split, kItemTextRule, true, "在分解清单细目号名称单位时出错，请再试试。"},
    {Buffers::Factor, RuleOf("SplitResourceFactors"), false, "在分解工料机乘系数时出错，请再试试。"},
};

// Rows are found by position alone, so a new splitter needs its row at the same place as its enum
// value, and kSplitterCount has to grow with both.
static_assert(static_cast<int>(Splitter::ResourceFactors) == kSplitterCount - 1, "one rule per splitter");

// Every limit must lie inside its array, so that no line can drive a splitter past it.
constexpr bool RulesFitTheirArrays() {
    for (const Rule& rule : kRules) {
        int last = SplitBuffers::kSplitFieldsLast;
        if (rule.buffers == Buffers::Note) last = SplitBuffers::kNoteFieldsLast;
        if (rule.buffers == Buffers::CellFormat) last = SplitBuffers::kCellFormatFieldsLast;
        if (rule.buffers == Buffers::Factor) last = SplitBuffers::kFactorFieldsLast;
        if (rule.split.beyond != base::BeyondLastSlot::Dropped) return false;
        // The first half makes sure that each slot a line can fill is also emptied, so no field of
        // an earlier line survives. The second keeps the emptying inside the array. For the item
        // text this reads 3 <= 6 <= kSplitFieldsLast.
        if (rule.split.lastSlot > rule.split.emptiedLast || rule.split.emptiedLast > last) return false;
    }
    return true;
}
static_assert(RulesFitTheirArrays());

const Rule& RuleFor(Splitter splitter) {
    const int index = static_cast<int>(splitter);
    // A cast can put any int into the enum, so the range is tested before indexing: with 13 rows,
    // 0 to 12 pass and 13 throws.
    if (index < 0 || index >= kSplitterCount) throw base::Failure("no splitter " + std::to_string(index));
    return kRules[index];
}

constexpr std::size_t kNone = std::string_view::npos;

// Strips spaces only, so tabs stay. The result is a view into s and lives no longer than the text
// behind it. Text of blanks alone is caught first, as substr would throw on npos.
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
    // Example: in "101 Site clearing  m2" the first blank is at 3 and the last at 18. Field 1 is
    // "101", field 2 is positions 4 to 17 trimmed to "Site clearing", and field 3 is "m2".
    const std::size_t number = t.find_first_not_of(' ');
    if (number == kNone) return;
    const std::size_t first = t.find(' ', number);
    if (first == kNone) return;
    slots[1].assign(t.substr(number, first - number));
    const std::size_t last = t.rfind(' ');
    // "101 m2" has its only blank at 3, so "101" is kept and "m2" goes into no slot.
    if (last == first) return;
    const std::string_view name = TrimBlanks(t.substr(first + 1, last - first - 1));
    slots[2].assign(name.data(), name.size());
    // A blank at the very end counts as the last one: "101 Site m2 " gives the name "Site m2" and
    // an empty field 3.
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
    if (!rule.itemText) {
        base::SplitFieldsInto(text, rule.split, slots);
        return;
    }
    // Emptying must come before the cut, because CutItemText returns early and leaves the slots it
    // does not reach as they are. Slot 0 is not touched.
    for (int k = 1; k <= rule.split.emptiedLast; ++k) slots[k].clear();
    CutItemText(text, slots);
}

}  // namespace

// The limit is inclusive: index 9 with last 6 on "SplitFields" reads "SplitFields index 9 is
// outside 0..6".
void SplitBuffers::FailSlotIndex(const char* array, int index, int last) {
    throw base::Failure(std::string(array) + " index " + std::to_string(index) + " is outside 0.." +
                        std::to_string(last));
}

// The view points at a string literal, so it stays valid while the program runs.
std::string_view SplitterFailureMessage(Splitter splitter) { return RuleFor(splitter).message; }

void Split(Splitter splitter, SplitBuffers& buffers) { Run(RuleFor(splitter), buffers); }

void Split(Splitter splitter, SplitBuffers& buffers, ui::UiServices& ui) {
    // The row is looked up outside the trap, which needs its message. A value outside the enum
    // therefore throws to the caller instead of showing a message.
    const Rule& rule = RuleFor(splitter);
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

// The ui argument is what selects the trapped overload of Split; the enum values match those of
// the plain forms.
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
