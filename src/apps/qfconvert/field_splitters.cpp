#include "apps/qfconvert/field_splitters.h"

#include <string_view>
#include <vector>

#include "base/failure.h"

namespace qfconvert {
namespace {

enum class Separator { Comma, Blank, DoubleBlank, Bar, Slash };

// The UTF-8 characters of a text, each as its own view, so that positions count characters.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        if (i + length > text.size()) length = text.size() - i;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

bool StartsSeparator(const std::vector<std::string_view>& c, std::size_t i, Separator separator) {
    switch (separator) {
        case Separator::Comma: return c[i] == "," || c[i] == "，";
        case Separator::Blank: return c[i] == " ";
        case Separator::DoubleBlank: return c[i] == " " && i + 1 < c.size() && c[i + 1] == " ";
        case Separator::Bar: return c[i] == "|";
        case Separator::Slash: return c[i] == "/";
    }
    return false;
}

std::string Join(const std::vector<std::string_view>& c, std::size_t from, std::size_t count) {
    std::string text;
    for (std::size_t i = from; i < from + count && i < c.size(); ++i) text += c[i];
    return text;
}

// Reading or writing a slot past the last one is the failure the callers trap.
std::string& Slot(std::array<std::string, kSplitSlots + 1>& slots, int k) {
    if (k < 0 || k > kSplitSlots) throw base::Failure("split slot " + std::to_string(k) + " out of range");
    return slots[static_cast<std::size_t>(k)];
}

// Splits line into the slots from 1 on; returns the slot after the last one reached. sawSeparator
// tells whether a separator started before the line's last character.
int SplitInto(std::array<std::string, kSplitSlots + 1>& slots, std::string_view line, Separator separator,
              bool* sawSeparator = nullptr) {
    const std::vector<std::string_view> c = Characters(line);
    const std::size_t length = c.size();
    std::size_t p = 0;  // 1-based position of the last separator
    int k = 1;
    if (sawSeparator != nullptr) *sawSeparator = false;
    for (std::size_t i = 1; i <= length; ++i) {
        const bool separatorHere = StartsSeparator(c, i - 1, separator);
        if (!separatorHere && i != length) continue;
        if (separatorHere && i != length && sawSeparator != nullptr) *sawSeparator = true;
        // The last field keeps a separator that ends the line.
        const std::string field = i != length ? Join(c, p, i - p - 1) : Join(c, p, length - p);
        do {
            std::string& slot = Slot(slots, k);
            if (slot.empty()) slot = field;
            ++k;
        } while (!Slot(slots, k).empty());
        p = i;
    }
    return k;
}

void Clear(std::array<std::string, kSplitSlots + 1>& slots, int last) {
    for (int k = 1; k <= last; ++k) slots[static_cast<std::size_t>(k)].clear();
}

// The comma and blank splitters: a failure ends the split silently, with the slots filled so far
// and the count of the split before.
void TrappedSplit(FieldSplitters& s, Separator separator, int lastSlot) {
    Clear(s.SplitFields, lastSlot);
    try {
        s.SplitFieldCount = static_cast<std::int16_t>(SplitInto(s.SplitFields, s.SplitLine, separator));
    } catch (const base::Failure&) {
    }
}

}  // namespace

void FieldSplitters::SplitFields5() { TrappedSplit(*this, Separator::Comma, 5); }
void FieldSplitters::SplitCommaFields20() { TrappedSplit(*this, Separator::Comma, 20); }
void FieldSplitters::SplitCommaFields200() { TrappedSplit(*this, Separator::Comma, 200); }
void FieldSplitters::SplitFieldsByDoubleBlank() { TrappedSplit(*this, Separator::DoubleBlank, 20); }
void FieldSplitters::SplitFieldsByBlank() { TrappedSplit(*this, Separator::Blank, 10); }

void FieldSplitters::SplitOldProjectLine() {
    Clear(SplitFields, 30);
    SplitLine = SplitText[1];
    bool barBeforeEnd = false;
    SplitInto(SplitFields, SplitLine, Separator::Bar, &barBeforeEnd);
    if (barBeforeEnd) return;
    Clear(SplitFields, 30);
    SplitInto(SplitFields, SplitLine, Separator::Slash);
}

}  // namespace qfconvert
