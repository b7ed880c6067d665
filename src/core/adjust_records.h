// core/adjust_records.h — the records that an adjusted norm row keeps in its own cells: AdjustState
// (column 10), AdjustNote (19), SubstitutionRecord (21), CombinationRecord (22) with the FeeSwitches
// in that cell's data, NormDataRecord (23) and PriceRecord (24). The one layout of these texts: the
// adjustment, substitution and combination windows, the task pane's fixed rows, the row panel and the
// openers all write and read them here. Plain data in, texts out, and back; no controls, no sheet.
//
// Two styles share the columns. The new style (the adjustment window) carries the OptionMarker 9913
// in column 21, the ReplacementMarker 19994 behind it and the AuxChangeMarker 19998 in column 22; the
// old style (the substitution and combination windows) carries no marker.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core::adjust {

inline constexpr double kOptionMarker = 9913;
inline constexpr double kReplacementMarker = 19994;
inline constexpr double kAuxChangeMarker = 19998;
inline constexpr double kFeeSwitchMarker = 222;
inline constexpr double kAuxNormFloor = 1000000;  // a norm field above this names a norm
inline constexpr int kBasePriceCode = 999;
inline constexpr int kNoPriceCode = 394;

// The text forms of the records. Their numbers are base::ShortNumber (.9, -.25) or
// base::ZeroPointNumber (0.9, -0.25), as each field below says.
std::string TickText(bool ticked);         // " 0" / " 1"
std::string PriceText(double v);           // " 12.5", " .52", "-3"
std::int16_t Code(std::string_view cell);  // read and rounded to a whole 16-bit number, half to even
std::string QuantityMask(std::string_view cell);  // "##0.000" of a number; "" stays ""; a non-number as is

// Comma fields of a record as the readers cut them (at "," and "，"; at most `limit` fields, the last
// keeping the rest of the line is NOT done here: fields past the limit are dropped).
std::vector<std::string> Fields(std::string_view record, int limit);
inline constexpr int kPanelFields = 20;
inline constexpr int kWindowCombinationFields = 50;
inline constexpr int kRecordFields = 199;

// ---- The state the adjustment window commits: its boxes and grids as texts, as the cells hold them.

struct ResultRow {                   // result grid: 代号, 定额数量, 数量调整, 调整结果
    std::string code, normQuantity, replacement, result;
};
struct MixRow {                      // mix grid: 标号, 消耗量, 标号, 调整配合比名称, 消耗量
    std::string code, normConsumption, newCode, newName, newConsumption;
};
struct MixtureRow {                  // mixture grid: 代号, 定额比例%, 调整比例%
    std::string code, normPercent, newPercent;
};
struct PriceRow {                    // price grid: 代号, 调整后单价
    std::string code, price;
};
struct AuxSlot {
    std::string norm, factor;
    bool operator==(const AuxSlot&) const = default;
};

struct Adjustment {
    std::string labour, material, machine;  // Text9..Text11
    bool tunnel = false;                    // Check1 洞内套洞外
    bool layered = false;                   // Check2 分层拌和碾压
    std::string layers;                     // Text12
    bool overlong = false;                  // Check3 隧道超长系数(%)
    std::string overlongPercent;            // Text13
    bool gravel = false;                    // Check10 碎石改砾石
    bool steel1 = false, steel2 = false;    // Check11 Ⅰ级, Check12 Ⅱ级
    bool estimateAsBudget = false;          // Check13 概算套预算
    bool centralMix = false;                // Check14 集中拌和
    std::array<bool, 6> fees{true, true, true, true, true, true};  // Check4..Check9
    std::array<AuxSlot, 3> aux;             // Text2/3, Text4/5, Text6/7
    std::vector<ResultRow> results;         // rows 1.. in grid order (sorted by code)
    std::vector<MixRow> mixes;              // rows 1.. ; a code reading 0 ends the list
    std::vector<MixtureRow> mixtures;       // rows 1.. ; a code reading 0 ends the list
    std::vector<PriceRow> prices;           // all rows
};

// The six texts of one commit; feeSwitches is the cell data of column 22.
struct AdjustTexts {
    std::string state, note, substitution, combination, feeSwitches, normData, price;
    bool operator==(const AdjustTexts&) const = default;
};

// Whether the SubstitutionRecord, NormDataRecord or PriceRecord of a commit holds more fields than
// the readers take (kRecordFields), counted as they count them: one more than its "," and "，"; an
// empty record holds none. The readers would lose the end of a longer record.
bool RecordsTooLong(const AdjustTexts& t);

bool HasAuxNorms(const Adjustment& a);
std::string AdjustStateText(const Adjustment& a);  // "4", "2" or ""
std::string SubstitutionRecordText(const Adjustment& a);
std::string CombinationRecordText(const Adjustment& a);
std::string FeeSwitchesText(const Adjustment& a);
std::string AdjustedNormDataText(const Adjustment& a);
std::string SupplementaryNormDataText(double normNo, const Adjustment& a);
std::string PriceRecordText(const Adjustment& a);
std::string AdjustNoteText(const Adjustment& a, std::string_view state, std::string_view priceRecord);

// Everything a commit writes into columns 10, 19, 21 to 24 and the cell data of 22. `library` is the
// row's NormLibrary: with the state left empty a "补充" row gets its NormDataRecord rebuilt.
AdjustTexts EncodeAdjustment(const Adjustment& a, double normNo, std::string_view library);

// ---- What the records carry back (the window's opening restores its controls from this).

struct Restored {
    std::string labour, material, machine;           // ShortNumber, empty when not above 0
    bool tunnel = false, layered = false;
    std::vector<std::string> mixturePercents;       // ZeroPointNumber, rows 1, 2, ...
    bool marked = false;                            // the OptionMarker stands where expected
    bool replacementMarked = false;                 // the ReplacementMarker stands at m + 12
    std::string layers, overlongPercent;            // ShortNumber, empty when not above 0
    bool overlong = false, gravel = false;
    bool steel1 = false, steel2 = false, estimateAsBudget = false, centralMix = false;
    std::vector<std::pair<int, std::string>> replacements;  // code 1..998, ZeroPointNumber
    std::array<AuxSlot, 3> aux;                     // ShortNumber of both fields of a slot in use
    std::vector<std::string> mixConsumptions;       // ZeroPointNumber, for mix rows 1, 2, ... in turn
    std::optional<std::array<bool, 6>> fees;        // set when the cell data reads 222
    std::vector<std::pair<int, std::string>> results;  // NormDataRecord pairs up to 999, ZeroPointNumber
    std::vector<std::array<std::string, 3>> mixTriples;  // norm mix, new mix, norm consumption
    std::vector<std::pair<int, std::string>> prices;   // PriceRecord pairs, value non-zero, ZeroPointNumber
    bool operator==(const Restored&) const = default;
};

// Reads a new-style row back. The percentages end at the OptionMarker: m is taken from the field 9913
// from field 8 on whose two fields before read 0, so a percentage of 0 does not shift what follows;
// without such a field the first percentage reading 0 is m. Mix consumptions behind 19998 are read up
// to the last pair of the 50 fields the window takes.
Restored DecodeAdjustment(const AdjustTexts& t);

// The openers' choice of window: a field reading 9913 among the first 50 (the search ends at three
// empty fields in a row) makes column 21 new-style.
bool IsNewStyleRecord(std::string_view substitutionRecord);

// The AdjustState as the sheet's readers take it: the whole-number part.
double AdjustStateNumber(std::string_view stateText);

// The auxiliary norms of a CombinationRecord as the row panel shows them (20 fields): "+N×F" for each
// slot whose factor reads non-zero.
std::string CombinationPanelText(std::string_view combinationRecord);

// The FeeSwitches of the cell data: nullopt when the data does not read 222 (all fees), else the six.
std::optional<std::array<bool, 6>> ReadFeeSwitches(std::string_view cellData);

// ---- The renaming of the row on commit.

// The mix-strength renaming: the name from the mix row with the largest new consumption; `name` is the
// trimmed Text20. Returns the name unchanged when no renaming applies.
std::string MixStrengthName(std::string_view name, const std::vector<MixRow>& mixes);
// The steel-grade renaming (Check11 wins over Check12); the name unchanged when neither is ticked.
std::string SteelGradeName(std::string_view name, bool steel1, bool steel2);
// Both, in commit order: the steel grade starts again from `name` when a box is ticked.
std::string CommittedName(std::string_view name, const Adjustment& a);

// ---- Fixed records of the main window's commands.

// The task pane's 单价乘数量 for price p (p neither 0 nor 1).
AdjustTexts UnitPriceTimesQuantity(double p);
// The item adder's resource row for resource r of base price `basePrice` (state, note, 21, 22, 23, 24;
// feeSwitches left empty).
AdjustTexts ResourceRowRecords(int r, double basePrice);
inline constexpr int kPlaceholderResource = 390;

// ---- Old style: the substitution window's records and the combination window's.

struct Substitution {
    std::string labour, material, machine;  // Text1..Text3 as typed
    bool tunnel = false, layered = false;   // Check1, Check2
    std::vector<std::string> soilPercents;  // stabilised-soil grid column 3, written when changed
    bool changed = false;
};
std::string OldSubstitutionRecordText(const Substitution& s);
struct OldPrice {
    std::string code, budget, price;  // columns 0, 4, 5
};
std::string OldPriceRecordText(const std::vector<OldPrice>& rows);
struct OldSubstitution {
    std::string labour, material, machine;  // ShortNumber when above 0
    bool tunnel = false, layered = false;
    std::vector<std::string> soilPercents;  // up to the first reading 0
    bool operator==(const OldSubstitution&) const = default;
};
OldSubstitution DecodeOldSubstitution(std::string_view record);
// The old style's quantity pairs and triples (column 23): pairs code, quantity; then triples.
std::string OldNormDataText(const std::vector<std::pair<std::string, std::string>>& pairs,
                            const std::vector<std::array<std::string, 3>>& triples);

// What the substitution window's 确定 writes (columns 10, 19, 21, 23 and 24; column 22 and the cell
// data stay as they are). The grids are passed as their cells hold them after the commit's own grid
// steps (cement rounded): quantity rows 1 to the last (the base-price row 999 last), mix rows and
// soil rows 1 to the last of the grid (each list ends at its first empty adjusted cell), price rows.
struct SubstitutionQuantity {
    std::string code, norm, adjusted;  // columns 0, 3 and 4
};
struct SubstitutionMix {
    std::string normMix, newMix, volume;  // columns 0, 1 and 2
};
struct SubstitutionSoil {
    std::string code, normPercent, newPercent;  // columns 0, 2 and 3
};
struct SubstitutionCommit {
    std::string labour, material, machine;  // Text1..Text3 as typed
    bool tunnel = false, layered = false;   // Check1 洞内套用洞外, Check2 分层拌和碾压
    std::vector<SubstitutionQuantity> quantities;
    std::vector<SubstitutionMix> mixes;
    std::vector<SubstitutionSoil> soils;
    std::vector<OldPrice> prices;
    double normNo = 0;                // column 4
    std::string library;              // column 11 as held
    std::string state;                // column 10 as held: the previous state
    std::string combination;          // column 22
    std::string normData;             // column 23, kept when a combined state stays without a change
};
// The norms of stabilised-soil mixtures: 2007001 to 2012050.
bool IsStabilisedSoilNorm(double normNo);
// A change: any text in a factor box, a tick, or a quantity row whose adjusted quantity reads
// differently from its norm quantity.
bool SubstitutionChanges(const SubstitutionCommit& c);
// The note's combination piece from column 22: "组[+" and each slot whose norm reads above 1000000
// as base::ShortNumber(norm) "×" base::ShortNumber(factor) and a blank, trimmed, then "]".
std::string SubstitutionCombinationNote(std::string_view combinationRecord);
// The texts of one commit: state "", "1", "2" or "4"; with state "" the note, column 21 and column 23
// are empty, except that a "补充" row gets its NormRecord rebuilt from the quantities.
AdjustTexts EncodeSubstitution(const SubstitutionCommit& c);

// The combination window's record: one row of its result grid as columns 0 (代号), 3 (the main
// norm's quantity) and 7 (组合 结果) hold it; a mix row's code is the MixCode + 10000.
struct CombinedRow {
    std::string code, main, result;
};
inline constexpr double kMixRowCode = 10000;
// "组[+" and each slot whose norm reads above 1000000 as norm text "×" factor text, blank-separated,
// then "]"; "组" alone when no slot is used. The box texts are copied as held.
std::string CombinationNoteText(const std::array<AuxSlot, 3>& slots);
// The six box texts, comma-separated, as held (an empty slot gives two empty fields).
std::string CombinationBoxesText(const std::array<AuxSlot, 3>& slots);
// A row counts as combined when some row's main-quantity text differs from its result text.
bool CombinationChangesRow(const std::vector<CombinedRow>& rows);
// What 确定 writes into columns 10, 19, 21, 22 and 23 (feeSwitches and price stay empty: the window
// leaves the row's cell data and PriceRecord alone). `rows` are the grid's rows from 1 to the last,
// the two trailing empty rows included: the record takes every row but those two whose code reads
// other than 0, a resource or 999 as code and result, a mix as MixCode, MixCode and result. A row
// that the combination leaves unchanged gets every text empty.
AdjustTexts CombinationTexts(const std::array<AuxSlot, 3>& slots, const std::vector<CombinedRow>& rows);

}  // namespace core::adjust
