/*
 * Turns the adjustment of one norm row into comma-separated record texts and reads such texts
 * back. EncodeAdjustment settles the state first, because it decides which other records are
 * written; DecodeAdjustment finds the parts behind lists of varying length by marker numbers, so
 * the writers and the reader must agree on each position. EncodeSubstitution and CombinationTexts
 * write the plainer records without option markers. Numbers are taken from cell texts through
 * LenientNumber, and splitting is done in local SplitBuffers, so no call disturbs the buffers of
 * another.
 */
#include "core/adjust_records.h"

#include <cmath>
#include <cstdlib>

#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"

namespace core::adjust {

namespace {

using base::LenientNumber;
using base::text::Trim;

double N(std::string_view cell) { return LenientNumber(cell); }
bool Blank(std::string_view cell) { return Trim(cell).empty(); }

std::string Join(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ",";
        out += fields[i];
    }
    return out;
}

// Rows of a list grid up to the first whose code reads 0; rows whose code is negative are passed over.
template <typename Row, typename Fn>
void ForListed(const std::vector<Row>& rows, Fn fn) {
    // Codes 5, -1, 7, 0, 9 call fn for 5 and 7. The code passed on is already rounded to a whole
    // number.
    for (const Row& row : rows) {
        const std::int16_t code = Code(row.code);
        if (code == 0) return;
        if (code < 0) continue;
        fn(row, code);
    }
}

// The base price code is the upper end and counts as inside, since the base price stands in the
// result grid like a resource. Price lists leave it out by testing up to kBasePriceCode - 1.
bool InResourceRange(std::int16_t code) { return code >= 1 && code <= kBasePriceCode; }

// A result-grid row that enters the NormDataRecord of an adjusted row.
bool KeepsResult(const ResultRow& r) { return N(r.normQuantity) != 0 || !Blank(r.replacement) || N(r.result) != 0; }

// Field numbers start at 1. One outside the record gives empty text, which lets the decoders probe
// past the end without checking the length first.
std::string Field(const std::vector<std::string>& f, int n) {
    return n >= 1 && n <= static_cast<int>(f.size()) ? f[static_cast<std::size_t>(n - 1)] : std::string();
}
double FieldNumber(const std::vector<std::string>& f, int n) { return N(Field(f, n)); }

// Zero, negative and absent values all give empty text, so a coefficient written as 0 for "none"
// comes back as a blank box.
std::string PositiveNumber(const std::vector<std::string>& f, int n) {
    const double v = FieldNumber(f, n);
    return v > 0 ? base::ShortNumber(v) : std::string();
}

// The first "C" or "M" of s (bytes: neither letter occurs inside a multi-byte character).
std::size_t FirstStrengthLetter(std::string_view s) { return s.find_first_of("CM"); }

std::vector<std::pair<int, std::string>> PricePairs(const std::vector<std::string>& f) {
    std::vector<std::pair<int, std::string>> out;
    bool taken = false;
    // Pairs with code 0 are skipped until a real code has been seen; after that a 0 ends the list.
    // Fields 0,0,5,3.2,0,0,7,1 thus give the single pair 5 and 3.2. A code standing last without a
    // price is not visited.
    for (int i = 1; i < static_cast<int>(f.size()); i += 2) {
        const std::int16_t code = Code(Field(f, i));
        if (code == 0) {
            if (taken) break;
            continue;
        }
        taken = true;
        const double v = FieldNumber(f, i + 1);
        if (v != 0) out.emplace_back(code, base::ZeroPointNumber(v));
    }
    return out;
}

}  // namespace

std::string TickText(bool ticked) { return ticked ? " 1" : " 0"; }
std::string PriceText(double v) { return v < 0 ? base::ShortNumber(v) : base::SpacedNumber(v); }
std::int16_t Code(std::string_view cell) { return base::ToInt16(std::nearbyint(N(cell))); }

// Text that strtod does not consume to its end is no plain number and is passed through unchanged,
// blanks included. A number gets three decimals, so "1.5" becomes "1.500", and an empty cell stays
// empty.
std::string QuantityMask(std::string_view cell) {
    if (cell.empty()) return {};
    const std::string t = Trim(cell);
    char* end = nullptr;
    std::strtod(t.c_str(), &end);
    if (t.empty() || end != t.c_str() + t.size()) return std::string(cell);
    return base::FormatMask(N(cell), "##0.000");
}

// Element 0 of the result is field 1 of the record. The limit picks the splitter, and the result
// never reaches beyond the slots which that splitter serves: a limit of 30 uses the 50-slot one
// and returns at most 30 fields, a limit above 200 is cut to 200.
std::vector<std::string> Fields(std::string_view record, int limit) {
    SplitBuffers split;
    split.SplitText[1] = std::string(record);
    int cut = 200;
    if (limit <= 20) {
        SplitFields20(split);
        cut = 20;
    } else if (limit <= 50) {
        SplitFields50(split);
        cut = 50;
    } else {
        SplitFields200(split);
    }
    if (limit > cut) limit = cut;
    // Trailing empty slots are the same to every reader as fields beyond the record.
    int last = limit;
    while (last > 0 && split.SplitFields[static_cast<std::size_t>(last)].empty()) --last;
    // Slot 0 is no field, hence the + 1. "5,,7,," comes back as three fields: the empty one in the
    // middle keeps its place, those at the end are dropped.
    return {split.SplitFields.begin() + 1, split.SplitFields.begin() + 1 + last};
}

namespace {

// Counts the full-width comma as a separator too; it takes three bytes, so the index moves on by
// two more. "5，3,2" has 3 fields, and an empty record has none.
int FieldCount(std::string_view record) {
    if (record.empty()) return 0;
    int n = 1;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (record[i] == ',') ++n;
        else if (record.compare(i, 3, "，") == 0) ++n, i += 2;
    }
    return n;
}

}  // namespace

bool RecordsTooLong(const AdjustTexts& t) {
    // These are the records DecodeAdjustment reads up to kRecordFields; fields beyond that would
    // be lost on reading, so a commit can be tested here beforehand.
    for (const std::string* record : {&t.substitution, &t.normData, &t.price})
        if (FieldCount(*record) > kRecordFields) return true;
    return false;
}

// ---- New style: writing.

bool HasAuxNorms(const Adjustment& a) {
    for (const AuxSlot& s : a.aux)
        if (N(s.norm) > kAuxNormFloor) return true;
    return false;
}

// Auxiliary norms take precedence and give "4"; any other adjustment gives "2", and empty text
// means the row is not adjusted. Quantities are compared as numbers, so "1.0" against "1" is no
// change. Changed mixes and mixture rows have no test of their own and count through the result
// quantities they alter.
std::string AdjustStateText(const Adjustment& a) {
    if (HasAuxNorms(a)) return "4";
    if (a.tunnel || a.layered || a.overlong || a.gravel || a.steel1 || a.steel2 || a.estimateAsBudget) return "2";
    if (N(a.labour) != 0 || N(a.material) != 0 || N(a.machine) != 0) return "2";
    for (const ResultRow& r : a.results)
        if (N(r.result) != N(r.normQuantity)) return "2";
    return {};
}

// The positions are a contract with DecodeAdjustment. With two mixture rows the percentages are
// fields 6 and 7, the two zeros 8 and 9, the first marker 10, the layers 11, the second marker 20,
// and the replacement pairs start at 21. Each mixture row moves everything behind it by one.
std::string SubstitutionRecordText(const Adjustment& a) {
    std::vector<std::string> f{base::ShortNumber(N(a.labour)), base::ShortNumber(N(a.material)), base::ShortNumber(N(a.machine)),
                               TickText(a.tunnel), TickText(a.layered)};
    ForListed(a.mixtures, [&](const MixtureRow& r, std::int16_t) { f.push_back(r.newPercent); });
    // The two zeros ahead of the marker are what the reader recognises it by. The layer count and
    // the overlong percentage are left empty unless their options are ticked, yet their fields
    // stay so that later positions hold.
    f.insert(f.end(), {"0", "0", "9913", a.layered ? a.layers : std::string(), TickText(a.overlong),
                       a.overlong ? a.overlongPercent : std::string(), TickText(a.gravel), TickText(a.steel1),
                       TickText(a.steel2), TickText(a.estimateAsBudget), TickText(a.centralMix), "0", "19994"});
    std::vector<std::string> pairs;
    for (const ResultRow& r : a.results) {
        const std::int16_t code = Code(r.code);
        if (!InResourceRange(code) || Blank(r.replacement)) continue;
        pairs.push_back(base::ShortNumber(code));
        pairs.push_back(r.replacement);
    }
    // Without replacements the record ends in a comma; Fields drops the empty field this makes.
    return Join(f) + "," + Join(pairs);
}

// The pairs of mix code and new consumption must start at field 13, behind a marker in field 12.
// Three norm and factor slots fill fields 1 to 6 and five zeros fill 7 to 11; without auxiliary
// norms eleven zeros take their place.
std::string CombinationRecordText(const Adjustment& a) {
    std::vector<std::string> pairs;
    ForListed(a.mixes, [&](const MixRow& r, std::int16_t code) {
        pairs.push_back(base::ShortNumber(code));
        pairs.push_back(base::ShortNumber(N(r.newConsumption)));
    });
    const bool aux = HasAuxNorms(a);
    const std::string slots = Join({a.aux[0].norm, a.aux[0].factor, a.aux[1].norm, a.aux[1].factor, a.aux[2].norm,
                                    a.aux[2].factor});
    // With no mix listed the marker is left out too, and the record is the bare slots or nothing.
    if (pairs.empty()) return aux ? slots : std::string();
    return (aux ? slots + ",0,0,0,0,0" : std::string("0,0,0,0,0,0,0,0,0,0,0")) + ",19998," + Join(pairs);
}

// All fees switched on is the normal case and is stored as empty text, which ReadFeeSwitches
// returns as no value. With just the first fee off the text is "222┊0┊1┊1┊1┊1┊1".
std::string FeeSwitchesText(const Adjustment& a) {
    bool all = true;
    for (bool b : a.fees) all = all && b;
    if (all) return {};
    std::string out = "222";
    for (bool b : a.fees) out += "┊" + base::ShortNumber(b ? 1 : 0);
    return out;
}

// Writes code and result pairs, then a triple of old code, new code and consumption for each
// listed mix. DecodeAdjustment starts reading triples right behind the base price pair, so the
// base price has to be the last result row kept.
std::string AdjustedNormDataText(const Adjustment& a) {
    std::vector<std::string> pairs;
    for (const ResultRow& r : a.results) {
        if (!InResourceRange(Code(r.code)) || !KeepsResult(r)) continue;
        pairs.push_back(base::ShortNumber(Code(r.code)));
        pairs.push_back(r.result);
    }
    std::string out = Join(pairs);
    ForListed(a.mixes, [&](const MixRow& r, std::int16_t) {
        out += "," + r.code + "," + r.newCode + "," + r.normConsumption;
    });
    return out;
}

// The norm number goes first and -1 last: the reader skips a first field above kAuxNormFloor and
// stops at a negative code. A row goes in when its norm quantity or its result is not 0; a
// replacement text alone does not bring it in.
std::string SupplementaryNormDataText(double normNo, const Adjustment& a) {
    std::vector<std::string> pairs;
    for (const ResultRow& r : a.results) {
        if (!InResourceRange(Code(r.code)) || (N(r.normQuantity) == 0 && N(r.result) == 0)) continue;
        pairs.push_back(base::ShortNumber(Code(r.code)));
        pairs.push_back(r.result);
    }
    return base::ShortNumber(normNo) + "," + Join(pairs) + ",-1";
}

std::string PriceRecordText(const Adjustment& a) {
    std::vector<std::string> pairs;
    for (const PriceRow& r : a.prices) {
        const std::int16_t code = Code(r.code);
        // A price of 0 means the row has no price of its own for that resource, so nothing is
        // recorded. The base price code and kNoPriceCode are never priced.
        if (code < 1 || code > kBasePriceCode - 1 || code == kNoPriceCode || N(r.price) == 0) continue;
        pairs.push_back(base::ShortNumber(code) + "," + PriceText(N(r.price)));
    }
    return Join(pairs);
}

// Builds the note from pieces in a fixed order. The first piece carries no leading comma, which is
// why the blank test precedes "量" and "价". A replaced quantity and a labour factor give, for
// example, "量[1:2.000→3.000],工×1.2".
std::string AdjustNoteText(const Adjustment& a, std::string_view state, std::string_view priceRecord) {
    std::string note;
    const bool adjusted = state == "2" || state == "4";
    if (state == "4") {
        note = "组[+";
        for (const AuxSlot& s : a.aux)
            if (N(s.norm) > kAuxNormFloor) note += s.norm + "×" + s.factor + " ";
        // Each list entry ends in a blank; trimming removes the last one before the bracket
        // closes.
        note = Trim(note) + "]";
    }
    if (adjusted) {
        note += Blank(note) ? "量" : ",量";
        std::string list;
        for (const ResultRow& r : a.results) {
            const std::int16_t code = Code(r.code);
            if (!InResourceRange(code) || Blank(r.replacement)) continue;
            list += base::ShortNumber(code) + ":" + QuantityMask(r.normQuantity) + "→" + QuantityMask(r.replacement) + " ";
        }
        if (!list.empty()) note += "[" + Trim(list) + "]";

        std::string mixes;
        ForListed(a.mixes, [&](const MixRow& r, std::int16_t code) {
            if (N(r.newCode) == N(r.code)) return;
            if (mixes.empty()) mixes = ",配[";
            // The old code alone chooses the letter, used for both numbers: 25 changed to 30 reads
            // "M25→M30", 120 changed to 130 reads "C120→C130".
            const char* kind = code >= 1 && code <= 99 ? "M" : code >= 100 && code <= 799 ? "C" : nullptr;
            if (kind) mixes += std::string(kind) + base::ShortNumber(N(r.code)) + "→" + kind + base::ShortNumber(N(r.newCode)) + " ";
        });
        if (!mixes.empty()) note += Trim(mixes) + "]";

        std::string soil;
        ForListed(a.mixtures, [&](const MixtureRow& r, std::int16_t) {
            if (N(r.newPercent) == N(r.normPercent)) return;
            if (soil.empty()) soil = ",稳[";
            soil += base::ShortNumber(N(r.code)) + ":" + base::ShortNumber(N(r.normPercent)) + "%→" + base::ShortNumber(N(r.newPercent)) +
                    "% ";
        });
        if (!soil.empty()) note += Trim(soil) + "]";

        if (N(a.labour) != 0) note += ",工×" + base::ShortNumber(N(a.labour));
        if (N(a.material) != 0) note += ",料×" + base::ShortNumber(N(a.material));
        if (N(a.machine) != 0) note += ",机×" + base::ShortNumber(N(a.machine));
        const std::pair<bool, const char*> options[] = {{a.tunnel, "洞"},  {a.layered, "分"},
                                                        {a.overlong, "超"}, {a.gravel, "碎"},
                                                        {a.estimateAsBudget, "套"}, {a.centralMix, "集"}};
        for (const auto& [ticked, mark] : options)
            if (ticked) note += std::string(",") + mark;
    }
    // Independent of the state: a row with nothing but its own prices has an empty state and the
    // note "价".
    if (!priceRecord.empty()) note += Blank(note) ? "价" : ",价";
    return note;
}

// State and price come before the note, which is built from both. Without a state the substitution
// and combination records stay empty, while a row of the library "补充" still gets its norm data,
// since its quantities have to be carried by the record.
AdjustTexts EncodeAdjustment(const Adjustment& a, double normNo, std::string_view library) {
    AdjustTexts t;
    t.state = AdjustStateText(a);
    t.price = PriceRecordText(a);
    t.feeSwitches = FeeSwitchesText(a);
    t.note = AdjustNoteText(a, t.state, t.price);
    if (!t.state.empty()) {
        t.substitution = SubstitutionRecordText(a);
        t.combination = CombinationRecordText(a);
        t.normData = AdjustedNormDataText(a);
    } else if (Trim(library) == "补充") {
        t.normData = SupplementaryNormDataText(normNo, a);
    }
    return t;
}

// ---- New style: reading.

Restored DecodeAdjustment(const AdjustTexts& t) {
    Restored r;
    const std::vector<std::string> s = Fields(Trim(t.substitution), kRecordFields);
    r.labour = PositiveNumber(s, 1);
    r.material = PositiveNumber(s, 2);
    r.machine = PositiveNumber(s, 3);
    r.tunnel = FieldNumber(s, 4) > 0;
    r.layered = FieldNumber(s, 5) > 0;
    int m = 0;
    // Looks for the marker with two zeros directly before it and sets m to the first of these
    // zeros. Without mixture rows the marker is field 8 and m is 6; with two rows it is field 10
    // and m is 8. Asking for the zeros keeps an equal number elsewhere from passing as the marker.
    for (int k = 8; k <= kRecordFields && m == 0; ++k)
        if (FieldNumber(s, k) == kOptionMarker && FieldNumber(s, k - 1) == 0 && FieldNumber(s, k - 2) == 0) m = k - 2;
    if (m == 0) {
        // No marker found: the percentages then run from field 6 to the first field that reads 0.
        m = 6;
        while (m <= kRecordFields && FieldNumber(s, m) != 0) ++m;
    }
    for (int k = 6; k < m; ++k) r.mixturePercents.push_back(base::ZeroPointNumber(FieldNumber(s, k)));
    if (FieldNumber(s, m + 2) == kOptionMarker) {
        r.marked = true;
        r.layers = PositiveNumber(s, m + 3);
        r.overlong = FieldNumber(s, m + 4) > 0;
        r.overlongPercent = PositiveNumber(s, m + 5);
        r.gravel = FieldNumber(s, m + 6) > 0;
        // Where the second marker is absent, the pairs follow straight after the gravel tick;
        // where it is present, the steel, estimate and central mix ticks come in between and the
        // pairs start at m + 13.
        int pairs = m + 7;
        if (FieldNumber(s, m + 12) == kReplacementMarker) {
            r.replacementMarked = true;
            r.steel1 = FieldNumber(s, m + 7) > 0;
            r.steel2 = FieldNumber(s, m + 8) > 0;
            r.estimateAsBudget = FieldNumber(s, m + 9) > 0;
            r.centralMix = FieldNumber(s, m + 10) > 0;
            pairs = m + 13;
        }
        // Stops one short of the limit so that each code still has a value field. A code of 0 ends
        // the list, while one outside the resource range is passed over.
        for (int k = pairs; k < kRecordFields; k += 2) {
            const std::int16_t code = Code(Field(s, k));
            if (code == 0) break;
            if (code >= 1 && code <= kBasePriceCode - 1) r.replacements.emplace_back(code, base::ZeroPointNumber(FieldNumber(s, k + 1)));
        }
    }

    // Slot n, counted from 0, has its norm in field 2n + 1 and its factor in field 2n + 2. A norm
    // not above kAuxNormFloor leaves the slot as it was initialised.
    const std::vector<std::string> c = Fields(t.combination, kWindowCombinationFields);
    for (int slot = 0; slot < 3; ++slot) {
        const double norm = FieldNumber(c, 2 * slot + 1);
        if (norm > kAuxNormFloor)
            r.aux[static_cast<std::size_t>(slot)] = {base::ShortNumber(norm), base::ShortNumber(FieldNumber(c, 2 * slot + 2))};
    }
    if (FieldNumber(c, 12) == kAuxChangeMarker)
        for (int k = 13; k < kWindowCombinationFields; k += 2) {
            const double code = FieldNumber(c, k);
            if (code == 0) break;
            if (code >= 1 && code <= 799) r.mixConsumptions.push_back(base::ZeroPointNumber(FieldNumber(c, k + 1)));
        }

    r.fees = ReadFeeSwitches(t.feeSwitches);

    const std::vector<std::string> d = Fields(t.normData, kRecordFields);
    // A record that opens with a norm number, as SupplementaryNormDataText writes it, has its
    // first code in field 2, otherwise in field 1.
    int k = FieldNumber(d, 1) > kAuxNormFloor ? 2 : 1;
    bool basePrice = false;
    for (; k < static_cast<int>(d.size()); k += 2) {
        const std::int16_t code = Code(Field(d, k));
        if (code < 0) break;
        r.results.emplace_back(code, base::ZeroPointNumber(FieldNumber(d, k + 1)));
        // The base price closes the pairs. The step past its value happens here because break
        // skips the loop's own, and it leaves k on the first field of the first triple.
        if (code == kBasePriceCode) {
            basePrice = true;
            k += 2;
            break;
        }
    }
    // Without a base price there is no telling where pairs end and triples begin, so no triple is
    // read.
    if (basePrice)
        for (; k <= static_cast<int>(d.size()); k += 3) {
            const double code = FieldNumber(d, k);
            if (code <= 0) break;
            // Triples whose first code lies in 230 to 350 are left out, but the reading goes on
            // behind them.
            if (code >= 230 && code <= 350) continue;
            r.mixTriples.push_back({Field(d, k), Field(d, k + 1), Field(d, k + 2)});
        }

    r.prices = PricePairs(Fields(t.price, kRecordFields));
    return r;
}

// A record is new style when the option marker is among its first 50 fields. Three empty fields in
// a row count as the end of the record; one or two do not, since single fields may be blank.
bool IsNewStyleRecord(std::string_view substitutionRecord) {
    SplitBuffers split;
    split.SplitText[1] = Trim(substitutionRecord);
    SplitFields200(split);
    for (int field = 1; field <= 50; ++field) {
        if (N(split.SplitField(field)) == kOptionMarker) return true;
        if (split.SplitField(field).empty() && split.SplitField(field + 1).empty() && split.SplitField(field + 2).empty())
            return false;
    }
    return false;
}

// Cuts the fraction off downwards, unlike Code, which rounds: "2.7" gives 2 here and 3 there.
double AdjustStateNumber(std::string_view stateText) { return std::floor(N(stateText)); }

std::string CombinationPanelText(std::string_view combinationRecord) {
    const std::vector<std::string> f = Fields(combinationRecord, kPanelFields);
    std::string text;
    for (int first : {1, 3, 5}) {
        const double factor = FieldNumber(f, first + 1);
        // The factor decides whether a slot is shown, not the norm number. A first slot with norm
        // 1001001 and factor 2 reads "+1001001×2".
        if (factor == 0) continue;
        text += "+" + base::ShortNumber(FieldNumber(f, first)) + "×" + base::ShortNumber(factor);
    }
    return text;
}

std::optional<std::array<bool, 6>> ReadFeeSwitches(std::string_view cellData) {
    const std::string data = Trim(cellData);
    // No value means the cell holds no switches, which callers must tell apart from six switches
    // that are all off.
    if (N(data) != kFeeSwitchMarker) return std::nullopt;
    SplitBuffers split;
    split.SplitText[1] = data;
    SplitNormLineByBar(split);
    std::array<bool, 6> fees{};
    // Field 1 is the marker, so the six switches are fields 2 to 7.
    for (int i = 0; i < 6; ++i) fees[static_cast<std::size_t>(i)] = Code(split.SplitFields[static_cast<std::size_t>(i + 2)]) != 0;
    return fees;
}

// ---- Renaming.

std::string MixStrengthName(std::string_view name, const std::vector<MixRow>& mixes) {
    const std::string text = Trim(name);
    if (mixes.empty() || Blank(mixes[0].newName)) return text;
    std::size_t best = 0;
    // The mix with the largest new consumption names the row; on a tie the earlier one stays. The
    // list ends at the first code that reads 0.
    for (std::size_t i = 1; i < mixes.size() && N(mixes[i].code) != 0; ++i)
        if (N(mixes[i].newConsumption) > N(mixes[best].newConsumption)) best = i;
    const std::string mixName = Trim(mixes[best].newName);
    const std::size_t letter = FirstStrengthLetter(mixName);
    if (letter == std::string::npos) return text;
    const double strength = N(std::string_view(mixName).substr(letter + 1));
    if (strength == 0) return text;
    const std::size_t j = FirstStrengthLetter(text);
    // A name without a strength gets one appended, as in " ~C30". The next renaming finds that
    // letter and replaces the number instead of appending again.
    if (j == std::string::npos) return text + (mixName[letter] == 'C' ? " ~C" : " ~M") + base::ShortNumber(strength);
    const std::string tail = text.substr(j + 1);
    // The length of the old number as text tells how much to cut: in "C20混凝土" it is 2 characters,
    // so a new strength of 30 gives "C30混凝土". The name keeps its own letter.
    const int k = base::text::Len(base::ShortNumber(N(tail)));
    return Trim(text.substr(0, j + 1) + base::ShortNumber(strength) + base::text::Mid(tail, k + 1));
}

std::string SteelGradeName(std::string_view name, bool steel1, bool steel2) {
    const std::string text = Trim(name);
    if (!steel1 && !steel2) return text;
    // With both ticks set the first one wins.
    const char* grade = steel1 ? "R235" : "HRB335";
    const std::size_t j = text.find_first_of("RH~");
    if (j == std::string::npos) return text + " ~" + grade;
    return Trim(text.substr(0, j + 1) + grade);
}

std::string CommittedName(std::string_view name, const Adjustment& a) {
    // A steel tick goes before the mixes: the name then takes the grade and no mix strength.
    if (a.steel1 || a.steel2) return SteelGradeName(name, a.steel1, a.steel2);
    return MixStrengthName(name, a.mixes);
}

// ---- Fixed records.

// The new-style head of a fixed record: no coefficient, no mixture row, no option.
constexpr std::string_view kFixedHead = "0,0,0, 0, 0,0,0,9913,, 0,, 0, 0, 0, 0, 0,0,19994,";

AdjustTexts UnitPriceTimesQuantity(double p) {
    const std::string price = base::ShortNumber(p);
    const std::string resource = std::to_string(kPlaceholderResource);
    AdjustTexts t;
    t.state = "2";
    t.note = "量[" + resource + ":1.000→" + price + "]";
    t.substitution = std::string(kFixedHead) + resource + "," + price;
    t.normData = resource + "," + price + ",999," + price;
    Adjustment none;
    none.fees = {false, false, false, false, false, false};
    t.feeSwitches = FeeSwitchesText(none);
    return t;
}

// Replaces the placeholder by resource r: the placeholder's quantity goes to 0 and that of r to 1.
// The fee switches stay empty, which reads as all fees on.
AdjustTexts ResourceRowRecords(int r, double basePrice) {
    const std::string code = base::ShortNumber(r);
    const std::string resource = std::to_string(kPlaceholderResource);
    AdjustTexts t;
    t.state = "2";
    t.note = "量[" + resource + ":1.000→0.000 " + code + ":0→1.000]";
    t.substitution = std::string(kFixedHead) + resource + ",0," + code + ",1";
    // The base price is rounded to a whole number: 12.5 gives 13 and 12.4 gives 12. The extra
    // 0.00001 lifts a half that is stored slightly too low.
    t.normData = code + ",1," + resource + ",0,999," + base::ShortNumber(std::floor(basePrice + 0.50001)) + ",-1";
    return t;
}

// ---- Old style.

std::string OldSubstitutionRecordText(const Substitution& s) {
    std::vector<std::string> f{base::ShortNumber(N(s.labour)), base::ShortNumber(N(s.material)), base::ShortNumber(N(s.machine)),
                               TickText(s.tunnel), TickText(s.layered)};
    // Soil percentages are written just for a changed row and form the tail of the record without
    // any marker; DecodeOldSubstitution reads them up to the first 0.
    if (s.changed) f.insert(f.end(), s.soilPercents.begin(), s.soilPercents.end());
    return Join(f);
}

std::string OldPriceRecordText(const std::vector<OldPrice>& rows) {
    std::string out;
    for (const OldPrice& r : rows) {
        // A price equal to the budget price is no price of its own and is left out. Each pair
        // written ends in a comma, the last one too.
        if (N(r.code) == kNoPriceCode || N(r.price) == 0 || N(r.price) == N(r.budget)) continue;
        out += base::ShortNumber(N(r.code)) + "," + base::ShortNumber(N(r.price)) + ",";
    }
    return out;
}

OldSubstitution DecodeOldSubstitution(std::string_view record) {
    const std::vector<std::string> f = Fields(record, kRecordFields);
    OldSubstitution s;
    s.labour = PositiveNumber(f, 1);
    s.material = PositiveNumber(f, 2);
    s.machine = PositiveNumber(f, 3);
    s.tunnel = FieldNumber(f, 4) > 0;
    s.layered = FieldNumber(f, 5) > 0;
    for (int k = 6; k <= kRecordFields && FieldNumber(f, k) != 0; ++k) s.soilPercents.push_back(base::ZeroPointNumber(FieldNumber(f, k)));
    return s;
}

std::string OldNormDataText(const std::vector<std::pair<std::string, std::string>>& pairs,
                            const std::vector<std::array<std::string, 3>>& triples) {
    std::vector<std::string> f;
    for (const auto& [code, quantity] : pairs) {
        if (N(code) == 0) continue;
        f.push_back(code);
        // An empty quantity is written as 0 so that the field is visibly filled and code and
        // quantity keep alternating.
        f.push_back(quantity.empty() ? "0" : quantity);
    }
    std::string out = Join(f);
    for (const auto& t : triples) out += "," + t[0] + "," + t[1] + "," + t[2];
    return out;
}

// ---- The substitution window's commit.

bool IsStabilisedSoilNorm(double normNo) { return normNo >= 2007001 && normNo <= 2012050; }

bool SubstitutionChanges(const SubstitutionCommit& c) {
    // The coefficients are tested as texts: any entry in a box counts as a change, whatever its
    // number. The quantities below are compared by value.
    if (!c.machine.empty() || !c.material.empty() || !c.labour.empty() || c.layered || c.tunnel) return true;
    for (const SubstitutionQuantity& q : c.quantities)
        if (N(q.adjusted) != N(q.norm)) return true;
    return false;
}

std::string SubstitutionCombinationNote(std::string_view combinationRecord) {
    const std::vector<std::string> f = Fields(combinationRecord, kRecordFields);
    std::string note = "组[+";
    for (int slot = 0; slot < 3; ++slot) {
        const double norm = FieldNumber(f, 2 * slot + 1);
        if (norm > kAuxNormFloor) note += base::ShortNumber(norm) + "×" + base::ShortNumber(FieldNumber(f, 2 * slot + 2)) + " ";
    }
    return Trim(note) + "]";
}

namespace {

std::string MixNotePiece(const std::vector<SubstitutionMix>& mixes) {
    std::string piece;
    bool opened = false;
    for (const SubstitutionMix& m : mixes) {
        // The first row without a new mix ends the list; rows after it are ignored, here as in the
        // triples of EncodeSubstitution.
        if (Blank(m.newMix)) break;
        const std::int16_t from = Code(m.normMix), to = Code(m.newMix);
        if (from == to) continue;
        if (!opened) piece += ",配[";
        opened = true;
        const char* letter = from >= 1 && from <= 99 ? "M" : from >= 100 && from <= 799 ? "C" : nullptr;
        if (letter) piece += std::string(letter) + base::ShortNumber(from) + "→" + letter + base::ShortNumber(to) + " ";
    }
    return opened ? piece : std::string();
}

std::string SoilNotePiece(const std::vector<SubstitutionSoil>& soils) {
    std::string piece;
    bool opened = false;
    for (const SubstitutionSoil& s : soils) {
        if (Blank(s.newPercent)) break;
        // An unchanged percentage is skipped without ending the list, so a later change is still
        // noted.
        if (N(s.newPercent) == N(s.normPercent)) continue;
        if (!opened) piece += ",稳[";
        opened = true;
        piece += base::ShortNumber(N(s.code)) + ":" + base::ShortNumber(N(s.normPercent)) + "%→" + base::ShortNumber(N(s.newPercent)) + "% ";
    }
    return piece;
}

std::string CloseBracket(std::string note, bool opened) { return opened ? Trim(note) + "]" : note; }

}  // namespace

// Commits the window's entries on top of what the row already was. A previous state of 1 or 4
// means it is combined with auxiliary norms, which the note and the new state must keep.
// Stabilised soil norms record percentages, the others mix triples.
AdjustTexts EncodeSubstitution(const SubstitutionCommit& c) {
    const bool changed = SubstitutionChanges(c);
    const std::int16_t previous = Code(c.state);
    const bool combined = previous == 1 || previous == 4;
    const bool soil = IsStabilisedSoilNorm(c.normNo);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const SubstitutionQuantity& q : c.quantities) pairs.emplace_back(q.code, q.adjusted);

    AdjustTexts t;
    std::string note = combined ? SubstitutionCombinationNote(c.combination) : std::string();
    if (changed) note += Blank(note) ? "量" : ",量";
    Substitution s{c.labour, c.material, c.machine, c.tunnel, c.layered, {}, changed};
    std::string normData;
    if (!soil) {
        std::vector<std::array<std::string, 3>> triples;
        for (const SubstitutionMix& m : c.mixes) {
            if (Blank(m.newMix)) break;
            triples.push_back({m.normMix, m.newMix, m.volume});
        }
        const std::string piece = MixNotePiece(c.mixes);
        note = CloseBracket(note + piece, !piece.empty());
        // The triples go in just for a changed row; the note piece above comes from the mixes
        // themselves.
        normData = OldNormDataText(pairs, changed ? triples : std::vector<std::array<std::string, 3>>{});
    } else {
        for (const SubstitutionSoil& r : c.soils) {
            if (Blank(r.newPercent)) break;
            s.soilPercents.push_back(r.newPercent);
        }
        const std::string piece = SoilNotePiece(c.soils);
        note = CloseBracket(note + piece, !piece.empty());
        normData = OldNormDataText(pairs, {});
    }
    if (N(c.labour) != 0) note += ",工×" + base::ShortNumber(N(c.labour));
    if (N(c.material) != 0) note += ",料×" + base::ShortNumber(N(c.material));
    if (N(c.machine) != 0) note += ",机×" + base::ShortNumber(N(c.machine));
    if (c.tunnel) note += ",洞";
    if (c.layered) note += ",分";
    t.price = OldPriceRecordText(c.prices);
    if (!t.price.empty()) note += ",价";

    // A changed row becomes "4" if it was combined and "2" otherwise. An unchanged one keeps its 1
    // or 4, and without a combination it has no state.
    if (changed) t.state = combined ? "4" : "2";
    else if (combined) t.state = previous == 1 ? "1" : "4";
    // A row without a state drops the note and the substitution record built so far, but its own
    // prices are already in t.price and stay.
    if (t.state.empty()) {
        if (Trim(c.library) == "补充") t.normData = base::ShortNumber(c.normNo) + "," + OldNormDataText(pairs, {}) + ",-1";
        return t;
    }
    t.note = note;
    t.substitution = OldSubstitutionRecordText(s);
    // An unchanged combined row keeps the norm data it came with, which holds the result of the
    // combination.
    t.normData = changed ? normData : c.normData;
    return t;
}

// ---- The combination window.

std::string CombinationNoteText(const std::array<AuxSlot, 3>& slots) {
    std::string list;
    for (const AuxSlot& s : slots)
        if (N(s.norm) > kAuxNormFloor) list += s.norm + "×" + s.factor + " ";
    // With no slot in use the note is the bare "组", without brackets.
    if (list.empty()) return "组";
    return Trim("组[+" + list) + "]";
}

std::string CombinationBoxesText(const std::array<AuxSlot, 3>& slots) {
    std::vector<std::string> f;
    for (const AuxSlot& s : slots) {
        f.push_back(s.norm);
        f.push_back(s.factor);
    }
    return Join(f);
}

bool CombinationChangesRow(const std::vector<CombinedRow>& rows) {
    // Compared as they stand, not as numbers, so "1" against "1.0" counts as a change.
    for (const CombinedRow& r : rows)
        if (r.main != r.result) return true;
    return false;
}

AdjustTexts CombinationTexts(const std::array<AuxSlot, 3>& slots, const std::vector<CombinedRow>& rows) {
    AdjustTexts t;
    // A combination that alters no row gives empty texts throughout, even if slots are filled in.
    if (!CombinationChangesRow(rows)) return t;
    std::vector<std::string> f;
    // The last two rows are not recorded; with fewer than two rows the count is 0 instead of
    // wrapping around below zero.
    const std::size_t listed = rows.size() >= 2 ? rows.size() - 2 : 0;
    for (std::size_t i = 0; i < listed; ++i) {
        const double code = N(rows[i].code);
        if (code == 0) continue;
        if (code < kMixRowCode) {
            f.push_back(base::ShortNumber(std::trunc(code)));
        } else {
            // A mix row has its number raised by kMixRowCode. It is written twice, as old and as
            // new mix, because a combination changes volumes and not the mix: kMixRowCode + 25
            // with result 10.2 gives 25,25,10.2.
            const std::string mix = base::ShortNumber(std::trunc(code - kMixRowCode));
            f.push_back(mix);
            f.push_back(mix);
        }
        f.push_back(rows[i].result);
    }
    t.state = "1";
    t.note = CombinationNoteText(slots);
    t.combination = CombinationBoxesText(slots);
    t.normData = Join(f);
    return t;
}

}  // namespace core::adjust
