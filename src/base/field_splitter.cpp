#include "base/field_splitter.h"

#include <cstddef>

namespace base {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

struct Hit {
    std::size_t pos;   // byte offset of the separator, kNone when there is none
    std::size_t size;  // its length in bytes
};

// The separators are found by their bytes. By the stepping rule of base/utf8.h a "," "|" "/" "<"
// or blank can never be part of another character, and E2 and EF can only lead one, so a byte
// match is always a whole separator character, and the splits are those of walking the line
// character by character. Fields are short (a few to a few dozen bytes), so a plain loop beats a
// library search call.
constexpr unsigned char kFullWidthComma[] = {0xEF, 0xBC, 0x8C};  // "，" U+FF0C
constexpr unsigned char kDottedBar[] = {0xE2, 0x94, 0x8A};       // "┊" U+250A

bool HasTail(const char* p, std::size_t n, std::size_t i, const unsigned char (&bytes)[3]) {
    return n - i >= 3 && static_cast<unsigned char>(p[i + 1]) == bytes[1] &&
           static_cast<unsigned char>(p[i + 2]) == bytes[2];
}

struct CommaFinder {
    Hit operator()(const char* p, std::size_t n, std::size_t from) const {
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
    Hit operator()(const char* p, std::size_t n, std::size_t from) const {
        for (std::size_t i = from; i < n; ++i)
            if (p[i] == separator) return {i, 1};
        return {kNone, 0};
    }
};

struct DottedBarFinder {
    Hit operator()(const char* p, std::size_t n, std::size_t from) const {
        for (std::size_t i = from; i < n; ++i)
            if (static_cast<unsigned char>(p[i]) == kDottedBar[0] && HasTail(p, n, i, kDottedBar)) return {i, 3};
        return {kNone, 0};
    }
};

// A blank that another blank follows; the separator is the first blank alone, so the field after
// it starts with the second.
struct DoubleBlankFinder {
    Hit operator()(const char* p, std::size_t n, std::size_t from) const {
        for (std::size_t i = from; i + 1 < n; ++i)
            if (p[i] == ' ' && p[i + 1] == ' ') return {i, 1};
        return {kNone, 0};
    }
};

[[noreturn]] void FailSlot(int k) { throw Failure("split slot " + std::to_string(k) + " is past the last slot"); }

// The slot after k for the next field: the next one, or, passing over, the first empty one after
// k, where looking past the last slot is a failure.
template <BeyondLastSlot beyond, class Slot>
int NextSlot(const Slot* slots, int k, int lastSlot) {
    ++k;
    if constexpr (beyond == BeyondLastSlot::PassOver) {
        for (;; ++k) {
            if (k > lastSlot) FailSlot(k);
            if (slots[k].empty()) break;
        }
    }
    return k;
}

// A field into its slot: appended to an emptied slot (an append to an empty string copies quicker
// than an assign, which first checks whether the text overlaps the string's own), replacing what a
// slot above the emptied range held.
inline void Put(std::string& slot, bool emptied, const char* text, std::size_t size) {
    if (!emptied) slot.clear();
    slot.append(text, size);
}
// A string keeps its room for the next line's field.
inline void Empty(std::string& slot) { slot.clear(); }
inline void Empty(std::string_view& slot) { slot = {}; }
// A view is set in place whatever it held.
inline void Put(std::string_view& slot, bool, const char* text, std::size_t size) { slot = std::string_view(text, size); }

template <BeyondLastSlot beyond, bool allEmptied, class Slot, class Finder>
int Cut(std::string_view t, Slot* slots, int emptiedLast, int lastSlot, Finder find) {
    const char* p = t.data();
    const std::size_t n = t.size();
    std::size_t start = 0;
    int k = 1;
    while (start < n) {
        if constexpr (beyond == BeyondLastSlot::Dropped) {
            if (k > lastSlot) return k;
        } else if constexpr (beyond == BeyondLastSlot::Failure) {
            if (k > lastSlot) FailSlot(k);
        }
        const Hit hit = find(p, n, start);
        if (hit.pos == kNone || hit.pos + hit.size == n) {
            Put(slots[k], allEmptied || k <= emptiedLast, p + start, n - start);
            return NextSlot<beyond>(slots, k, lastSlot);
        }
        Put(slots[k], allEmptied || k <= emptiedLast, p + start, hit.pos - start);
        k = NextSlot<beyond>(slots, k, lastSlot);
        start = hit.pos + hit.size;
    }
    return k;
}

template <BeyondLastSlot beyond, bool allEmptied, class Slot>
int CutAt(std::string_view t, FieldSeparators separators, Slot* slots, int emptiedLast, int lastSlot) {
    switch (separators) {
        case FieldSeparators::Commas: return Cut<beyond, allEmptied>(t, slots, emptiedLast, lastSlot, CommaFinder{});
        case FieldSeparators::Bar: return Cut<beyond, allEmptied>(t, slots, emptiedLast, lastSlot, ByteFinder{'|'});
        case FieldSeparators::BarElseSlash: {
            // Deciding first gives the same slots as cutting at "|", emptying the range again and
            // cutting at "/": without a "|" before the last character the first cut is the whole
            // line in slot 1.
            const std::size_t bar = t.find('|');
            const bool barLayout = bar != kNone && bar + 1 < t.size();
            return Cut<beyond, allEmptied>(t, slots, emptiedLast, lastSlot, ByteFinder{barLayout ? '|' : '/'});
        }
        case FieldSeparators::DottedBar: return Cut<beyond, allEmptied>(t, slots, emptiedLast, lastSlot, DottedBarFinder{});
        case FieldSeparators::LessThan: return Cut<beyond, allEmptied>(t, slots, emptiedLast, lastSlot, ByteFinder{'<'});
        case FieldSeparators::Blank: return Cut<beyond, allEmptied>(t, slots, emptiedLast, lastSlot, ByteFinder{' '});
        case FieldSeparators::DoubleBlank: return Cut<beyond, allEmptied>(t, slots, emptiedLast, lastSlot, DoubleBlankFinder{});
    }
    return 1;
}

template <class Slot>
int SplitInto(std::string_view text, const FieldSplitRule& rule, Slot* slots) {
    for (int k = 1; k <= rule.emptiedLast; ++k) Empty(slots[k]);
    // Every slot a field may go to emptied first: no field needs its slot emptied on its own.
    if (rule.beyond == BeyondLastSlot::Dropped && rule.lastSlot <= rule.emptiedLast)
        return CutAt<BeyondLastSlot::Dropped, true>(text, rule.separators, slots, rule.emptiedLast, rule.lastSlot);
    switch (rule.beyond) {
        case BeyondLastSlot::Dropped: return CutAt<BeyondLastSlot::Dropped, false>(text, rule.separators, slots, rule.emptiedLast, rule.lastSlot);
        case BeyondLastSlot::Failure: return CutAt<BeyondLastSlot::Failure, false>(text, rule.separators, slots, rule.emptiedLast, rule.lastSlot);
        case BeyondLastSlot::PassOver: return CutAt<BeyondLastSlot::PassOver, false>(text, rule.separators, slots, rule.emptiedLast, rule.lastSlot);
    }
    return 1;
}

}  // namespace

int SplitFieldsInto(std::string_view text, const FieldSplitRule& rule, std::string* slots) { return SplitInto(text, rule, slots); }

int SplitFieldViewsInto(std::string_view text, const FieldSplitRule& rule, std::string_view* slots) {
    return SplitInto(text, rule, slots);
}

}  // namespace base
