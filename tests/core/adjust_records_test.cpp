/*
 * Pins, character by character, the comma-separated texts that hold an adjustment of a norm:
 * state, note, substitution, combination, norm data, fee switches and prices. EncodeAdjustment
 * builds them from an Adjustment and DecodeAdjustment reads them back, and the round-trip test
 * keeps the two in step. Older record shapes are tested beside the new one because the reader
 * takes both, told apart by the marker 9913. EncodeSubstitution and CombinationTexts fill the same
 * AdjustTexts from the contents of a window. The tests share no state, so their order is free.
 */
#include "core/adjust_records.h"

#include "base/number.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace core::adjust;

// A norm with labour 101, cement 231, a base-price row, one concrete mix and one mixture row.
Adjustment MixedNorm() {
    Adjustment a;
    // A result row holds code, norm quantity, replacement and result. Row 999 has no replacement,
    // so its 700 reaches the norm data but not the substitution pairs; 245 has no norm quantity,
    // so its note shows nothing before the arrow.
    a.results = {{"101", "1", "1.2", "1.2"}, {"231", "0.35", "0.4", "0.4"}, {"245", "", "2", "2"},
                 {"999", "684", "", "700"}};
    // Code, norm consumption, new code, name of the new mix, new consumption.
    a.mixes = {{"125", "10.2", "130", "C30混凝土", "10.4"}};
    a.mixtures = {{"241", "5", "6"}};
    return a;
}

// ShortNumber drops the zero before the point and ZeroPointNumber keeps it. TickText and PriceText
// put a space where a minus sign would stand; that space is part of the stored text, so trimming
// it changes the record.
TEST(AdjustRecords, TextForms) {
    EXPECT_EQ(base::ShortNumber(0.9), ".9");
    EXPECT_EQ(base::ShortNumber(-0.25), "-.25");
    EXPECT_EQ(base::ZeroPointNumber(0.35), "0.35");
    EXPECT_EQ(base::ZeroPointNumber(-0.25), "-0.25");
    EXPECT_EQ(TickText(false), " 0");
    EXPECT_EQ(TickText(true), " 1");
    EXPECT_EQ(PriceText(12.5), " 12.5");
    EXPECT_EQ(PriceText(0.52), " .52");
    EXPECT_EQ(PriceText(-3), "-3");
    // A half goes to the even neighbour: 2.5 to 2, 3.5 to 4.
    EXPECT_EQ(Code("2.5"), 2);
    EXPECT_EQ(Code("3.5"), 4);
    // Only a number gets the three decimals; empty or non-numeric text passes through unchanged.
    EXPECT_EQ(QuantityMask(""), "");
    EXPECT_EQ(QuantityMask("1.2"), "1.200");
    EXPECT_EQ(QuantityMask("abc"), "abc");
}

TEST(AdjustRecords, FixedRecordsOfTheMainWindow) {
    // The 56.5 becomes the quantity of row 390 and the value of row 999 alike, and the note shows
    // it without padding, unlike the 1.000 before the arrow.
    const AdjustTexts t = UnitPriceTimesQuantity(56.5);
    EXPECT_EQ(t.state, "2");
    EXPECT_EQ(t.note, "量[390:1.000→56.5]");
    EXPECT_EQ(t.substitution, "0,0,0, 0, 0,0,0,9913,, 0,, 0, 0, 0, 0, 0,0,19994,390,56.5");
    EXPECT_EQ(t.normData, "390,56.5,999,56.5");
    EXPECT_EQ(t.feeSwitches, "222┊0┊0┊0┊0┊0┊0");
    EXPECT_EQ(t.price, "");

    // Row 390 goes to 0 and 245 takes over with 1, in the note, the pairs and the norm data. The
    // 301.5 is stored as the whole number 302 in row 999, and -1 closes the data.
    const AdjustTexts r = ResourceRowRecords(245, 301.5);
    EXPECT_EQ(r.note, "量[390:1.000→0.000 245:0→1.000]");
    EXPECT_EQ(r.substitution, "0,0,0, 0, 0,0,0,9913,, 0,, 0, 0, 0, 0, 0,0,19994,390,0,245,1");
    EXPECT_EQ(r.normData, "245,1,390,0,999,302,-1");
    EXPECT_TRUE(IsNewStyleRecord(r.substitution));
}

TEST(AdjustRecords, CombinationRecordShapes) {
    Adjustment a;
    // The first slot is empty but still writes its two blank fields, so a slot is known by its
    // position.
    a.aux[1] = {"2028004", "2"};
    a.results = {{"1", "2", "", "2"}};
    EXPECT_EQ(CombinationRecordText(a), ",,2028004,2,,");
    // The one result row has no replacement, so 量 stands without a bracketed list.
    const AdjustTexts only = EncodeAdjustment(a, 2028003, "预算");
    EXPECT_EQ(only.state, "4");
    EXPECT_EQ(only.note, "组[+2028004×2],量");

    // The row with code 0 ends the list: 125 is written, 7 after it is not.
    a.mixes = {{"125", "10.2", "125", "", "10.2"}, {"0", "", "", "", ""}, {"7", "1", "7", "", "1"}};
    EXPECT_EQ(CombinationRecordText(a), ",,2028004,2,,,0,0,0,0,0,19998,125,10.2");
    // Without a slot in use the six slot fields turn from blanks into zeros. Eleven fields still
    // come before 19998, so it stays the twelfth.
    a.aux[1] = {};
    EXPECT_EQ(CombinationRecordText(a), "0,0,0,0,0,0,0,0,0,0,0,19998,125,10.2");
    a.mixes.clear();
    EXPECT_EQ(CombinationRecordText(a), "");
}

TEST(AdjustRecords, FeeSwitchesAndPrices) {
    Adjustment a;
    // All six switches are on by default and then nothing is written, so an empty text reads back
    // as nullopt and not as a set of switches.
    EXPECT_EQ(FeeSwitchesText(a), "");
    EXPECT_EQ(ReadFeeSwitches(""), std::nullopt);
    a.fees[2] = false;
    EXPECT_EQ(FeeSwitchesText(a), "222┊1┊1┊0┊1┊1┊1");
    EXPECT_EQ(ReadFeeSwitches(FeeSwitchesText(a)), a.fees);

    // Codes 394, 999 and 1001 are left out although they have a price, and so is 300 with its
    // price of 0.
    a.prices = {{"242", "12.5"}, {"394", "8"}, {"285", "0.52"}, {"300", "0"}, {"999", "5"}, {"1001", "3"}};
    EXPECT_EQ(PriceRecordText(a), "242, 12.5,285, .52");

    Substitution s{"1.2", "", "", true, false, {}, false};
    EXPECT_EQ(OldSubstitutionRecordText(s), "1.2,0,0, 1, 0");
    // The old form compares the two prices: 300 is unchanged at 5 and drops out, 394 is left out
    // even though it changed. It has no space before a price and ends in a comma.
    EXPECT_EQ(OldPriceRecordText({{"245", "0.3", "0.52"}, {"394", "1", "2"}, {"300", "5", "5"}, {"405", "600", "612.4"}}),
              "245,.52,405,612.4,");
    // The first 0 ends the percentages, so 95 and 5 count and the 7 does not.
    EXPECT_EQ(DecodeOldSubstitution("1.2,0,0, 1, 0,95,5,0,7").soilPercents.size(), 2u);
    // A row without a code is skipped, while a code without a quantity is written with 0.
    EXPECT_EQ(OldNormDataText({{"1", "21.6"}, {"", "3"}, {"245", ""}, {"999", "684"}}, {{{"12", "15", "10.2"}}}),
              "1,21.6,245,0,999,684,12,15,10.2");
}

TEST(AdjustRecords, NoteSegmentsInOrder) {
    Adjustment a = MixedNorm();
    a.aux[0] = {"2028004", "2"};
    a.aux[2] = {"2028006", "1.5"};
    a.labour = "0.9";
    // The steel tick has no piece in the note; only the substitution record carries it.
    a.tunnel = a.centralMix = a.steel1 = true;
    a.prices = {{"242", "1"}};
    const AdjustTexts t = EncodeAdjustment(a, 2028003, "预算");
    EXPECT_EQ(t.state, "4");
    EXPECT_EQ(t.note,
              "组[+2028004×2 2028006×1.5],量[101:1.000→1.200 231:0.350→0.400 245:→2.000],配[C125→C130],"
              "稳[241:5%→6%],工×.9,洞,集,价");
    // The new percentage 6 stands before the marker and makes 9913 the ninth field, where a record
    // without mixtures has it eighth. A reader must therefore search for it instead of counting
    // fields.
    EXPECT_EQ(t.substitution, ".9,0,0, 1, 0,6,0,0,9913,, 0,, 0, 1, 0, 0, 1,0,19994,101,1.2,231,0.4,245,2");
    // The pairs take every result, 999 included; each mix follows as code, new code and norm
    // consumption. Its new consumption of 10.4 is not in this text.
    EXPECT_EQ(t.normData, "101,1.2,231,0.4,245,2,999,700,125,130,10.2");

    // Changed prices alone leave the state and the other records empty: just the note 价 and the
    // price record are filled.
    Adjustment prices;
    prices.prices = {{"242", "1"}};
    const AdjustTexts p = EncodeAdjustment(prices, 2028003, "预算");
    EXPECT_EQ(p, (AdjustTexts{"", "价", "", "", "", "", "242, 1"}));
    // For this norm number and library text the norm data begins with the norm number itself and
    // ends with -1, and it is written although only a price changed.
    prices.results = {{"1", "2", "", "2"}, {"999", "50", "", "50"}};
    EXPECT_EQ(EncodeAdjustment(prices, 9020001, "补充 ").normData, "9020001,1,2,999,50,-1");
}

TEST(AdjustRecords, DecodeGivesBackWhatEncodeWrote) {
    struct Case {
        const char* name;
        Adjustment a;
    };
    Adjustment zero = MixedNorm();
    // A new percentage of 0 must survive the round trip, although a 0 ends the list in an
    // old-style record.
    zero.mixtures = {{"241", "5", "0"}, {"242", "95", "100"}};
    zero.layered = true;
    zero.layers = "3";
    zero.steel2 = true;
    // Mix codes run from 101 to 112, and 101 is also a result code, so the reader cannot tell
    // pairs from triples by the code alone.
    Adjustment twelve = MixedNorm();
    twelve.mixes.clear();
    for (int i = 1; i <= 12; ++i)
        twelve.mixes.push_back({std::to_string(100 + i), "1", std::to_string(100 + i), "", std::to_string(i) + ".5"});
    twelve.aux[0] = {"2028004", "2"};
    twelve.fees = {true, false, true, false, true, false};
    twelve.prices = {{"242", "12.5"}, {"285", "0.52"}};
    for (const Case& c : {Case{"mixed", MixedNorm()}, Case{"zero percentage", zero}, Case{"twelve mixes", twelve}}) {
        SCOPED_TRACE(c.name);
        const AdjustTexts t = EncodeAdjustment(c.a, 2028003, "预算");
        const Restored r = DecodeAdjustment(t);
        EXPECT_TRUE(r.marked);
        EXPECT_EQ(r.tunnel, c.a.tunnel);
        EXPECT_EQ(r.layered, c.a.layered);
        EXPECT_EQ(r.layers, c.a.layers);
        EXPECT_EQ(r.steel2, c.a.steel2);
        std::vector<std::string> percents;
        // Expected numbers go through the same formatting as the decoded ones, so the comparison
        // is of values and not of spelling.
        for (const MixtureRow& m : c.a.mixtures) percents.push_back(base::ZeroPointNumber(std::stod(m.newPercent)));
        EXPECT_EQ(r.mixturePercents, percents);
        std::vector<std::pair<int, std::string>> replacements, results;
        for (const ResultRow& row : c.a.results) {
            if (!row.replacement.empty()) replacements.emplace_back(std::stoi(row.code), base::ZeroPointNumber(std::stod(row.replacement)));
            results.emplace_back(std::stoi(row.code), base::ZeroPointNumber(std::stod(row.result)));
        }
        EXPECT_EQ(r.replacements, replacements);
        EXPECT_EQ(r.results, results);
        std::vector<std::string> consumptions;
        std::vector<std::array<std::string, 3>> triples;
        for (const MixRow& m : c.a.mixes) {
            consumptions.push_back(base::ZeroPointNumber(std::stod(m.newConsumption)));
            triples.push_back({m.code, m.newCode, m.normConsumption});
        }
        EXPECT_EQ(r.mixConsumptions, consumptions);
        EXPECT_EQ(r.mixTriples, triples);
        for (int s = 0; s < 3; ++s) EXPECT_EQ(r.aux[s].norm, c.a.aux[s].norm);
        // Switches that are all on are never written, so they come back as nullopt.
        if (c.a.fees == std::array<bool, 6>{true, true, true, true, true, true}) EXPECT_EQ(r.fees, std::nullopt);
        else EXPECT_EQ(r.fees, c.a.fees);
        EXPECT_EQ(r.prices.size(), c.a.prices.size());
    }
}

// Both texts are shapes that EncodeAdjustment does not write but DecodeAdjustment has to read.
TEST(AdjustRecords, ShortFormAndOldStyleReading) {
    // The short form lacks fields m+7 to m+12: its pairs follow the gravel tick.
    const Restored r = DecodeAdjustment({"2", "", "0,0,0, 0, 0,0,0,9913,, 0,, 0,245,2", "", "", "", ""});
    EXPECT_EQ(r.replacements, (std::vector<std::pair<int, std::string>>{{245, "2"}}));
    // Old style: no marker, percentages end at the first 0.
    const Restored old = DecodeAdjustment({"2", "", "1.2,0,0, 1, 0,95,0,7", "", "", "", ""});
    EXPECT_FALSE(old.marked);
    EXPECT_EQ(old.labour, "1.2");
    EXPECT_EQ(old.mixturePercents, std::vector<std::string>{"95"});
}

// The marker is found with spaces around it, but the search is bounded: as the 51st field it is no
// longer seen.
TEST(AdjustRecords, NewStyleRecognition) {
    EXPECT_TRUE(IsNewStyleRecord("  9913  "));
    EXPECT_TRUE(IsNewStyleRecord("0,0,0, 0, 0,0,0,9913,"));
    EXPECT_FALSE(IsNewStyleRecord("1.2,0,0, 1, 0"));
    EXPECT_FALSE(IsNewStyleRecord("1,,,,9913"));  // three empty fields end the search
    std::string far;
    for (int i = 0; i < 50; ++i) far += "1,";
    EXPECT_FALSE(IsNewStyleRecord(far + "9913"));
    // A slot of 0,0 is skipped, and a negative factor keeps its sign behind the ×.
    EXPECT_EQ(CombinationPanelText("2028004,2,0,0,2028006,-2"), "+2028004×2+2028006×-2");
}

// The first strength in the name is replaced, decimals included (M7.5 becomes M10); a name without
// one gets it appended after " ~", where the next renaming finds and replaces it. A mix name
// without a strength changes nothing.
TEST(AdjustRecords, Renaming) {
    const struct {
        const char* name;
        const char* mixName;
        const char* expected;
    } cases[] = {{"浆砌片石M7.5", "M10水泥砂浆", "浆砌片石M10"},
                 {"基础", "C30混凝土", "基础 ~C30"},
                 {"基础 ~C30", "C35混凝土", "基础 ~C35"},
                 {"C20混凝土C25", "C30混凝土", "C30混凝土C25"},
                 {"基础", "混凝土", "基础"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MixStrengthName(c.name, {{"1", "1", "2", c.mixName, "1"}}), c.expected);
    }
    // With both ticks set the first one decides, and a grade already appended is replaced, not
    // added to.
    EXPECT_EQ(SteelGradeName("钢筋", true, false), "钢筋 ~R235");
    EXPECT_EQ(SteelGradeName("钢筋 ~R235", false, true), "钢筋 ~HRB335");
    EXPECT_EQ(SteelGradeName("钢筋", true, true), "钢筋 ~R235");
    // The largest new consumption names the mix; the first of equals wins.
    EXPECT_EQ(MixStrengthName("基础", {{"1", "", "2", "C20", "1"}, {"3", "", "4", "C40", "5"}, {"5", "", "6", "C50", "5"}}),
              "基础 ~C40");
}

}  // namespace

namespace {

TEST(AdjustRecords, CombinationWindowRecord) {
    using core::adjust::AuxSlot;
    using core::adjust::CombinedRow;
    using core::adjust::CombinationTexts;
    const std::array<AuxSlot, 3> slots{AuxSlot{"2028004", "2"}, AuxSlot{"2028006", "-2"}, AuxSlot{}};
    // Each row is code, main norm quantity and combined quantity. Code 10130 is a mix row: it is
    // written as 130,130,224.4, the code less 10000 given twice. Rows without a code write
    // nothing.
    const std::vector<CombinedRow> rows{{"1", "96.4", "104.8"},  {"655", "", "-7.04"}, {"998", "46.2", "46.2"},
                                        {"999", "48882", "48704"}, {"10130", "204", "224.4"}, {"", "", ""},
                                        {"", "", ""}};
    const core::adjust::AdjustTexts t = CombinationTexts(slots, rows);
    EXPECT_EQ(t.state, "1");
    EXPECT_EQ(t.note, "组[+2028004×2 2028006×-2]");
    EXPECT_EQ(t.substitution, "");
    EXPECT_EQ(t.combination, "2028004,2,2028006,-2,,");
    EXPECT_EQ(t.normData, "1,104.8,655,-7.04,998,46.2,999,48704,130,130,224.4");
    EXPECT_EQ(t.feeSwitches, "");
    EXPECT_EQ(t.price, "");

    // Box texts are copied as held; only slots above 1000000 enter the note; slot 1 may be empty.
    struct Case {
        std::array<AuxSlot, 3> slots;
        const char* note;
        const char* combination;
    };
    // The slot holding exactly 1000000 stays in the record but not in the note. With no slot at
    // all the note is still 组, because the rows differ from the main norm.
    for (const Case& c : {Case{{AuxSlot{}, AuxSlot{"2028004", "1.5x"}, AuxSlot{}}, "组[+2028004×1.5x]", ",,2028004,1.5x,,"},
                          Case{{AuxSlot{" 2028004", "2"}, AuxSlot{"1000000", "3"}, AuxSlot{"2028006", ".5"}},
                               "组[+ 2028004×2 2028006×.5]", " 2028004,2,1000000,3,2028006,.5"},
                          Case{{AuxSlot{}, AuxSlot{}, AuxSlot{}}, "组", ",,,,,"}}) {
        SCOPED_TRACE(c.combination);
        const core::adjust::AdjustTexts r = CombinationTexts(c.slots, rows);
        EXPECT_EQ(r.note, c.note);
        EXPECT_EQ(r.combination, c.combination);
    }

    // A result equal to the main norm in every row, trailing rows included, empties the five cells.
    const std::vector<CombinedRow> same{{"1", "96.4", "96.4"}, {"10130", "204", "204"}, {"", "", ""}, {"", "", ""}};
    EXPECT_EQ(CombinationTexts(slots, same), core::adjust::AdjustTexts{});
    // The text comparison decides: "1" and "1.0" differ.
    const std::vector<CombinedRow> spelled{{"1", "1", "1.0"}, {"", "", ""}, {"", "", ""}};
    EXPECT_EQ(CombinationTexts(slots, spelled).normData, "1,1.0");
}

TEST(AdjustRecords, TheSubstitutionWindowsNotePieces) {
    SubstitutionCommit c;
    c.normNo = 4104006;
    // The quantity without a code is left out of the norm data.
    c.quantities = {{"1", "21.6", "22"}, {"", "", "3"}, {"999", "684", "690"}};
    // Mix rows up to the first without an adjusted code: mortar "M", concrete "C", and a code of 0 or
    // 800 and above opens the piece without an entry.
    c.mixes = {{"5", "7", "1.2"}, {"120", "130", "10.2"}, {"12", "12", "3"}, {"800", "801", "1"}, {"9", "", ""},
               {"6", "8", "1"}};
    c.material = "1.0";
    c.layered = true;
    c.prices = {{"245", "0.3", "0.52"}};
    AdjustTexts t = EncodeSubstitution(c);
    EXPECT_EQ(t.state, "2");
    EXPECT_EQ(t.note, "量,配[M5→M7 C120→C130],料×1,分,价");
    EXPECT_EQ(t.substitution, "0,1,0, 0, 1");
    // Mix rows without a note entry, 12 unchanged and 800, are still stored; the row 9 without a
    // new code ends the list, so 6 is lost.
    EXPECT_EQ(t.normData, "1,22,999,690,5,7,1.2,120,130,10.2,12,12,3,800,801,1");
    EXPECT_EQ(t.price, "245,.52,");
    c.mixes = {{"0", "5", "1"}};
    EXPECT_EQ(EncodeSubstitution(c).note, "量,配[],料×1,分,价");

    // Stabilised soil: the ratios in column 21 up to the first empty one, none in column 23.
    c = SubstitutionCommit{};
    c.normNo = 2007001;
    c.quantities = {{"242", "14.28", "17.136"}, {"999", "9645", "10559"}};
    c.soils = {{"242", "5", "6"}, {"340", "95", "95"}, {"", "", ""}, {"300", "1", "2"}};
    // This mix row must leave no trace: for a stabilised soil norm neither the note nor the norm
    // data takes mixes.
    c.mixes = {{"130", "131", "1"}};
    t = EncodeSubstitution(c);
    EXPECT_EQ(t.note, "量,稳[242:5%→6%]");
    // Unchanged ratios are recorded too, so 95 follows 6 here, while the note names only 242,
    // which changed.
    EXPECT_EQ(t.substitution, "0,0,0, 0, 0,6,95");
    EXPECT_EQ(t.normData, "242,17.136,999,10559");

    // Kept and emptied states; a combination without a slot in use.
    c.quantities = {{"242", "14.28", "14.28"}, {"999", "9645", "9645"}};
    c.soils.clear();
    c.state = "4";
    c.normData = "242,14.28,999,9645";
    c.combination = ",,,,,";
    t = EncodeSubstitution(c);
    EXPECT_EQ((std::vector<std::string>{t.state, t.note, t.substitution, t.normData}),
              (std::vector<std::string>{"4", "组[+]", "0,0,0, 0, 0", "242,14.28,999,9645"}));
    c.state = "2";
    EXPECT_EQ(EncodeSubstitution(c), AdjustTexts{});
    // 2012050 is the last number that still counts as stabilised soil.
    EXPECT_TRUE(IsStabilisedSoilNorm(2012050));
    EXPECT_FALSE(IsStabilisedSoilNorm(2012051));
}

}  // namespace
