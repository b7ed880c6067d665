#include "core/line_splitters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "core/split_buffers.h"
#include "support/scripted_ui.h"
#include "ui/ui_services.h"

// A split can fail only when a field cannot get its memory. To see the trap at work, a test arms
// this counter: the allocation after that many more fails once. Unarmed, allocation is plain malloc.
namespace {
thread_local int allocationsBeforeFailure = -1;
}

void* operator new(std::size_t size) {
    if (allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// Out of line, so that the compiler does not pair an inlined free with a new-expression.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using core::SplitBuffers;
using core::Splitter;
using Fields = std::vector<std::string>;

// What an earlier split or a caller left in a slot; slots outside a splitter's range must keep it.
constexpr std::string_view kEarlier = "旧值";

// One splitter as its callers see it, written down here independently of the implementation.
struct SplitterSpec {
    const char* name;
    void (*split)(SplitBuffers&);
    void (*trapped)(SplitBuffers&, ui::UiServices&);
    Splitter which;
    std::string& (*input)(SplitBuffers&);
    std::string* (*slots)(SplitBuffers&);
    int slotCount;  // size of the field array, slot 0 included
    int fields;     // most fields delivered
    int clears;     // slots 1..clears are emptied
};

std::string& SplitLine(SplitBuffers& b) { return b.SplitText[1]; }
std::string* SplitSlots(SplitBuffers& b) { return b.SplitFields.data(); }

std::string& NoteText(SplitBuffers& b) { return b.NoteText; }
std::string* NoteSlots(SplitBuffers& b) { return b.NoteFields.data(); }
std::string& CellFormatText(SplitBuffers& b) { return b.CellFormatText; }
std::string* CellFormatSlots(SplitBuffers& b) { return b.CellFormatFields.data(); }
std::string& FactorText(SplitBuffers& b) { return b.FactorText; }
std::string* FactorSlots(SplitBuffers& b) { return b.FactorFields.data(); }

// Both forms of a splitter by its one name.
#define FORMS(name) #name, core::name, core::name
using enum Splitter;

// clang-format off
//                              name and forms                    which            input           slots        size fields clears
const SplitterSpec kNoteLine       {FORMS(SplitNoteLine),        NoteLine,        NoteText,       NoteSlots,        6,   3,   3};
const SplitterSpec kCellFormatLine {FORMS(SplitCellFormatLine),  CellFormatLine,  CellFormatText, CellFormatSlots,  9,   6,   7};
const SplitterSpec kResourceFactors{FORMS(SplitResourceFactors), ResourceFactors, FactorText,     FactorSlots,      7,   6,   6};
const SplitterSpec kResourceLine   {FORMS(SplitResourceLine),    ResourceLine,    SplitLine,      SplitSlots,     201,   4,   4};
const SplitterSpec kNormLine       {FORMS(SplitNormLine),        NormLine,        SplitLine,      SplitSlots,     201,   7,   7};
const SplitterSpec kFields20       {FORMS(SplitFields20),        Fields20,        SplitLine,      SplitSlots,     201,  20,  20};
const SplitterSpec kFields50       {FORMS(SplitFields50),        Fields50,        SplitLine,      SplitSlots,     201,  50,  50};
const SplitterSpec kFields200      {FORMS(SplitFields200),       Fields200,       SplitLine,      SplitSlots,     201, 200, 200};
const SplitterSpec kNormLineByBar  {FORMS(SplitNormLineByBar),   NormLineByBar,   SplitLine,      SplitSlots,     201,   7,   7};
const SplitterSpec kPriceFields    {FORMS(SplitPriceFields),     PriceFields,     SplitLine,      SplitSlots,     201,  25,  25};
const SplitterSpec kBilingualName  {FORMS(SplitBilingualName),   BilingualName,   SplitLine,      SplitSlots,     201,   4,   4};
const SplitterSpec kFileLine       {FORMS(SplitFileLine),        FileLine,        SplitLine,      SplitSlots,     201,  30,  30};
const SplitterSpec kBoqItemText    {FORMS(SplitBoqItemText),     BoqItemText,     SplitLine,      SplitSlots,     201,   3,   6};
// clang-format on
#undef FORMS

const SplitterSpec* const kAllSplitters[] = {&kNoteLine,      &kCellFormatLine, &kResourceLine, &kBilingualName,
                                             &kNormLine,      &kNormLineByBar,  &kFields20,     &kFields50,
                                             &kFields200,     &kPriceFields,    &kFileLine,     &kBoqItemText,
                                             &kResourceFactors};

// "v1<sep>v2<sep>...<sep>vN" and its fields, for lines longer than any limit.
std::string Joined(int count, std::string_view separator, Fields* fields) {
    std::string line;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) line += separator;
        line += std::to_string(i);
        fields->push_back(std::to_string(i));
    }
    return line;
}

struct LineCase {
    std::string line;
    Fields fields;  // the fields without any limit; a splitter delivers the first `fields` of them
};

class LineSplittersTest : public ::testing::Test {
protected:
    // Every slot of every array holds kEarlier, as after earlier splits.
    void FillEverySlot() {
        std::fill(b_->SplitFields.begin(), b_->SplitFields.end(), std::string(kEarlier));
        std::fill(b_->NoteFields.begin(), b_->NoteFields.end(), std::string(kEarlier));
        std::fill(b_->CellFormatFields.begin(), b_->CellFormatFields.end(), std::string(kEarlier));
        std::fill(b_->FactorFields.begin(), b_->FactorFields.end(), std::string(kEarlier));
    }

    // Splits line with s and checks every slot of its array: field k in slot k up to the limit,
    // empty up to the cleared range, the earlier value beyond it and in slot 0; the input unchanged.
    void ExpectSplit(const SplitterSpec& s, const std::string& line, const Fields& fields) {
        SCOPED_TRACE(std::string(s.name) + " on \"" + line + "\"");
        FillEverySlot();
        s.input(*b_) = line;
        s.split(*b_);
        EXPECT_EQ(s.input(*b_), line) << "the input buffer is left as it was";
        const std::string* slots = s.slots(*b_);
        const int delivered = std::min<int>(s.fields, static_cast<int>(fields.size()));
        for (int k = 0; k < s.slotCount; ++k) {
            std::string want;
            if (k == 0 || k > s.clears) want = kEarlier;
            else if (k <= delivered) want = fields[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(slots[k], want) << "slot " << k;
        }
    }

    void ExpectEachSplits(std::initializer_list<const SplitterSpec*> splitters, const std::vector<LineCase>& cases) {
        for (const SplitterSpec* s : splitters)
            for (const LineCase& c : cases) ExpectSplit(*s, c.line, c.fields);
    }

    std::unique_ptr<SplitBuffers> b_ = std::make_unique<SplitBuffers>();
};

TEST_F(LineSplittersTest, CommaSplittersCutAtBothCommasUpToTheirLimit) {
    Fields many;
    const std::string manyLine = Joined(205, ",", &many);
    Fields manyMixed;
    const std::string manyMixedLine = Joined(205, "，", &manyMixed) + "，";
    manyMixed.back() += "，";

    const std::vector<LineCase> cases = {
        {"", {}},
        {"a", {"a"}},
        {",", {","}},
        {"，", {"，"}},
        {",a", {"", "a"}},
        {"a,", {"a,"}},
        {"a，", {"a，"}},
        {",,", {"", ","}},
        {"a,,b", {"a", "", "b"}},
        {"a，，b,", {"a", "", "b,"}},
        {"12,3,a，b", {"12", "3", "a", "b"}},
        {"100,1.1,1,1", {"100", "1.1", "1", "1"}},
        {" 1 , 2", {" 1 ", " 2"}},
        {"1,2,3,4,5,6,7,8,9,", {"1", "2", "3", "4", "5", "6", "7", "8", "9,"}},
        {"甲，乙,丙　丁", {"甲", "乙", "丙　丁"}},
        {"a|b/c<d┊e", {"a|b/c<d┊e"}},
        {"１２、３４，５６", {"１２、３４", "５６"}},
        {manyLine, many},
        {manyMixedLine, manyMixed},
    };
    ExpectEachSplits({&kNoteLine, &kCellFormatLine, &kResourceFactors, &kResourceLine, &kNormLine, &kFields20,
                      &kFields50, &kFields200},
                     cases);
}

TEST_F(LineSplittersTest, DottedBarSplittersCutAtTheDottedBarOnly) {
    Fields many;
    const std::string manyLine = Joined(31, "┊", &many);
    const std::vector<LineCase> cases = {
        {"", {}},
        {"┊", {"┊"}},
        {"┊a", {"", "a"}},
        {"a┊", {"a┊"}},
        {"a┊┊b", {"a", "", "b"}},
        {"a┊b┊┊", {"a", "b", "┊"}},
        {"101,钢筋┊t┊ 4500", {"101,钢筋", "t", " 4500"}},
        {"a┋b│c|d，e", {"a┋b│c|d，e"}},
        {manyLine, many},
    };
    ExpectEachSplits({&kNormLineByBar, &kPriceFields}, cases);
}

TEST_F(LineSplittersTest, BilingualNameCutsAtLessThan) {
    const std::vector<LineCase> cases = {
        {"", {}},
        {"路基土石方<Subgrade Earthworks", {"路基土石方", "Subgrade Earthworks"}},
        {"<a", {"", "a"}},
        {"a<", {"a<"}},
        {"a<<b", {"a", "", "b"}},
        {"a<b<c<d<e", {"a", "b", "c", "d", "e"}},
        {"桥梁＜Bridge,m", {"桥梁＜Bridge,m"}},
    };
    ExpectEachSplits({&kBilingualName}, cases);
}

TEST_F(LineSplittersTest, FileLineCutsAtBarElseAtSlash) {
    Fields bars;
    const std::string barLine = Joined(32, "|", &bars);
    Fields slashes;
    const std::string slashLine = Joined(32, "/", &slashes);
    const std::vector<LineCase> cases = {
        {"", {}},
        {"a|b|", {"a", "b|"}},
        {"a||b", {"a", "", "b"}},
        {"|a", {"", "a"}},
        {"|", {"|"}},
        {"||", {"", "|"}},
        {"a||", {"a", "|"}},
        {"a|b||", {"a", "b", "|"}},
        {"x/y/z", {"x", "y", "z"}},
        {"x/y|", {"x", "y|"}},
        {"/", {"/"}},
        {"x/", {"x/"}},
        {"运输费用", {"运输费用"}},
        {"a/b|c/d", {"a/b", "c/d"}},
        {"项目|2|工程量清单/章", {"项目", "2", "工程量清单/章"}},
        {" 1.5| | 0", {" 1.5", " ", " 0"}},
        {"a｜b", {"a｜b"}},
        {barLine, bars},
        {slashLine, slashes},
    };
    ExpectEachSplits({&kFileLine}, cases);

    // The 30th field of a longer line stops at its "|": the rest of the line is dropped.
    FillEverySlot();
    b_->SplitText[1] = barLine;
    core::SplitFileLine(*b_);
    EXPECT_EQ(b_->SplitFields[30], "30");
}

TEST_F(LineSplittersTest, BoqItemTextCutsNumberNameUnitAndTrims) {
    const std::vector<LineCase> cases = {
        {"", {}},
        {"   ", {}},
        {"第100章", {}},
        {"101　路基", {}},
        {"101 路基", {"101", "", ""}},
        {"  101 路基", {"101", "", ""}},
        {"101 路基 m", {"101", "路基", "m"}},
        {"  101 清理 现场 m2", {"101", "清理 现场", "m2"}},
        {"101 路基 m ", {"101", "路基 m", ""}},
        {"101  路基  m", {"101", "路基", "m"}},
        {"1 a b c d", {"1", "a b c", "d"}},
        {"101\t路基 m\t", {"101\t路基", "", ""}},
        {"101\t路基 名 m\t", {"101\t路基", "名", "m\t"}},
        {"203-1-a 挖土方　(含运输) m3", {"203-1-a", "挖土方　(含运输)", "m3"}},
    };
    ExpectEachSplits({&kBoqItemText}, cases);
}

TEST_F(LineSplittersTest, MultiByteCharactersAreNeverSplit) {
    // 墊 and 億 end in the byte of "|" in code page 936; decoded, they are whole characters.
    // ＜ ｜ ┋ │ share leading bytes with "，" or "┊" and are not separators.
    const std::vector<std::pair<const SplitterSpec*, LineCase>> cases = {
        {&kFileLine, {"墊|億|", {"墊", "億|"}}},
        {&kFileLine, {"墊億", {"墊億"}}},
        {&kNormLine, {"墊，億,＜｜┋│", {"墊", "億", "＜｜┋│"}}},
        {&kNormLineByBar, {"┋┊│┊，", {"┋", "│", "，"}}},
        {&kBilingualName, {"墊＜億<Z", {"墊＜億", "Z"}}},
        {&kBoqItemText, {"１０１ 墊层 ｍ２", {"１０１", "墊层", "ｍ２"}}},
    };
    for (const auto& [s, c] : cases) ExpectSplit(*s, c.line, c.fields);
}

// Under its trap a splitter shows its own message once (information icon, OK, "信息提示"), keeps
// the fields it wrote before the failure, leaves the rest of its range empty and returns; the plain
// form lets the failure through to its caller.
TEST_F(LineSplittersTest, AFailedSplitShowsItsMessageAndKeepsTheFieldsBeforeIt) {
    struct Case {
        const SplitterSpec* splitter;
        const char* separator;
        std::string_view message;
    };
    const std::vector<Case> cases = {
        {&kNoteLine, ",", "分解批注行列号和文本时出错，请再试试。"},
        {&kCellFormatLine, "，", "分解单元格行列号和底色时出错，请再试试。"},
        {&kResourceLine, "，", "分解工料机代号名称单位基价时出错，请再试试。"},
        {&kBilingualName, "<", "分解工程量清单的中英文名称时出错，请再试试。"},
        {&kNormLine, ",", "分解定额代号名称数量单位时出错，请再试试。"},
        {&kNormLineByBar, "┊", "分解定额代号名称数量单位时出错，请再试试。"},
        {&kFields20, ",", "分解20个数组时出错，请再试试。"},
        {&kFields50, "，", "分解50个数组时出错，请再试试。"},
        {&kFields200, ",", "分解200个数组时出错，请再试试。"},
        {&kPriceFields, "┊", "分解25个预算价数组时出错，请再试试。"},
        {&kFileLine, "|", "分解打开文件的行时出错，请再试试。"},
        {&kBoqItemText, " ", "在分解清单细目号名称单位时出错，请再试试。"},
        {&kResourceFactors, ",", "在分解工料机乘系数时出错，请再试试。"},
    };
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(core::kSplitterCount));
    // Fields too long for a string's own small buffer, so that each one needs memory.
    const std::string first(20, 'a');
    const std::string second(20, 'b');
    for (const Case& c : cases) {
        const SplitterSpec& s = *c.splitter;
        SCOPED_TRACE(s.name);
        EXPECT_EQ(core::SplitterFailureMessage(s.which), c.message);
        const std::string line = first + c.separator + second + c.separator + "c";

        b_ = std::make_unique<SplitBuffers>();
        FillEverySlot();
        s.input(*b_) = line;
        qftest::ScriptedUi ui;
        ui.ExpectExactMessage(std::string(c.message));
        allocationsBeforeFailure = 1;
        s.trapped(*b_, ui);
        allocationsBeforeFailure = -1;
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::OK);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        const std::string* slots = s.slots(*b_);
        EXPECT_EQ(slots[1], first);
        for (int k = 2; k <= s.clears; ++k) EXPECT_EQ(slots[k], "") << "slot " << k;
        for (int k = s.clears + 1; k < s.slotCount; ++k) EXPECT_EQ(slots[k], kEarlier) << "slot " << k;
        EXPECT_EQ(s.input(*b_), line);

        b_ = std::make_unique<SplitBuffers>();
        s.input(*b_) = line;
        allocationsBeforeFailure = 1;
        EXPECT_THROW(s.split(*b_), std::bad_alloc);
        allocationsBeforeFailure = -1;
    }
}

// Through the trap or by its name, a split that goes through shows nothing and gives the plain
// form's slots.
TEST_F(LineSplittersTest, EveryFormOfASplitterGivesTheSameSlots) {
    for (const SplitterSpec* s : kAllSplitters) {
        SCOPED_TRACE(s->name);
        qftest::ScriptedUi ui;
        FillEverySlot();
        s->input(*b_) = "1 a,b<c┊d|e/f，g";
        s->trapped(*b_, ui);
        const std::vector<std::string> trapped(s->slots(*b_), s->slots(*b_) + s->slotCount);
        FillEverySlot();
        core::Split(s->which, *b_, ui);
        const std::vector<std::string> trappedByName(s->slots(*b_), s->slots(*b_) + s->slotCount);
        FillEverySlot();
        core::Split(s->which, *b_);
        const std::vector<std::string> byName(s->slots(*b_), s->slots(*b_) + s->slotCount);
        FillEverySlot();
        s->split(*b_);
        const std::vector<std::string> plain(s->slots(*b_), s->slots(*b_) + s->slotCount);
        EXPECT_EQ(trapped, plain);
        EXPECT_EQ(trappedByName, plain);
        EXPECT_EQ(byName, plain);
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(LineSplittersTest, CheckedSlotsRejectIndicesOutsideTheirArrays) {
    struct Case {
        const char* array;
        int index;
        bool inside;
    };
    const std::vector<Case> cases = {
        {"SplitFields", 0, true},      {"SplitFields", 200, true},     {"SplitFields", 201, false},
        {"SplitFields", -1, false},    {"NoteFields", 5, true},        {"NoteFields", 6, false},
        {"CellFormatFields", 8, true}, {"CellFormatFields", 9, false}, {"FactorFields", 6, true},
        {"FactorFields", 7, false},    {"FactorFields", -1, false},
    };
    const SplitBuffers& readOnly = *b_;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.array) + "(" + std::to_string(c.index) + ")");
        const std::string_view array = c.array;
        auto access = [&] {
            if (array == "SplitFields") b_->SplitField(c.index) = "x";
            if (array == "NoteFields") b_->NoteField(c.index) = "x";
            if (array == "CellFormatFields") b_->CellFormatField(c.index) = "x";
            if (array == "FactorFields") b_->FactorField(c.index) = "x";
        };
        auto read = [&] {
            if (array == "SplitFields") return readOnly.SplitField(c.index);
            if (array == "NoteFields") return readOnly.NoteField(c.index);
            if (array == "CellFormatFields") return readOnly.CellFormatField(c.index);
            return readOnly.FactorField(c.index);
        };
        if (c.inside) {
            EXPECT_NO_THROW(access());
            EXPECT_EQ(read(), "x");
        } else {
            EXPECT_THROW(access(), base::Failure);
            EXPECT_THROW(read(), base::Failure);
        }
    }
}

// The readers split every line of large files through one set of buffers; a field that fits the
// capacity its slot already has must not allocate again.
TEST_F(LineSplittersTest, SlotsKeepTheirStorageFromLineToLine) {
    b_->SplitText[1] = "2010001,12.345678901234567890,999,45678.901234567890123";
    core::SplitFields200(*b_);
    const char* storage[5];
    for (int k = 1; k <= 4; ++k) storage[k] = b_->SplitFields[k].data();

    b_->SplitText[1] = "1,2,3,4";
    core::SplitFields200(*b_);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(b_->SplitFields[k], std::to_string(k));
        EXPECT_EQ(b_->SplitFields[k].data(), storage[k]);
    }
}

}  // namespace
