// The line layouts of the norm database: every field of every table is read back as written, the
// writers' line forms, and the parsing rules of each format (pair walks, remarks, limits, ranges).
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/failure.h"
#include "core/norm_db/line_layout.h"
#include "core/norm_db/machine_shift_table.h"
#include "core/norm_db/mix_table.h"
#include "core/norm_db/norm_catalogue.h"
#include "core/norm_db/norm_record.h"
#include "core/norm_db/provincial_resource_list.h"
#include "core/norm_db/resource_file.h"
#include "core/split_buffers.h"

namespace {

namespace nd = core::normdb;
using core::SplitBuffers;

// Pairs a table's field list with the label that the failure trace prints. The span owns nothing,
// so the array it views must outlive the struct.
struct NamedLayout {
    const char* name;
    std::span<const nd::LayoutField> fields;
};

TEST(NormDbLayout, EveryTableNumbersItsFieldsOnceFromOne) {
    const NamedLayout layouts[] = {
        {"resource", nd::kResourceLayout},   {"catalogue", nd::kCatalogueLayout},
        {"record", nd::kNormRecordLayout},   {"mix", nd::kMixLayout},
        {"machine shift", nd::kMachineShiftLayout},
    };
    for (const NamedLayout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        // The set is built anew for each layout, so a name has to be unique within its own table
        // and may recur in another.
        std::set<std::string_view> names;
        for (std::size_t i = 0; i < layout.fields.size(); ++i) {
            // Field numbers count from one and the index from zero: the entry at index 0 must
            // carry 1. A gap, a swap or a repeated number fails here.
            EXPECT_EQ(layout.fields[i].number, static_cast<int>(i) + 1);
            EXPECT_TRUE(names.insert(layout.fields[i].name).second) << layout.fields[i].name;
        }
    }
    // A catalogue line has the four fields code, name, unit and price. A supplementary line has a
    // fifth, the flag that is written as -1.
    EXPECT_EQ(nd::ResourceLayout(nd::ResourceFileKind::Catalogue).size(), 4u);
    EXPECT_EQ(nd::ResourceLayout(nd::ResourceFileKind::Supplementary).size(), 5u);
}

// Each entry carries a value of its own in every field; what the writer composes, the reader reads
// back field for field.
TEST(NormDbLayout, EveryFieldIsReadBackAsWritten) {
    SplitBuffers buffers;
    {
        // The flag has to be 0 here, because the catalogue line has no field for it and the reader
        // then sets 0. The supplementary entry below needs -1 for the same reason: its line is
        // written with -1 whatever the entry holds, so another flag would not survive the trip.
        const nd::ResourceEntry catalogue{401, "75kW以内履带式推土机", "台班", 657.9, 0};
        EXPECT_EQ(nd::ParseResourceLine(nd::ResourceLineText(catalogue, nd::ResourceFileKind::Catalogue),
                                        nd::ResourceFileKind::Catalogue, buffers),
                  catalogue);
        const nd::ResourceEntry supplementary{375, "SBS改性沥青防水卷材", "m2", 32.5, -1};
        EXPECT_EQ(nd::ParseResourceLine(nd::ResourceLineText(supplementary, nd::ResourceFileKind::Supplementary),
                                        nd::ResourceFileKind::Supplementary, buffers),
                  supplementary);
    }
    {
        const nd::CatalogueLine norm{nd::CatalogueLine::Kind::Norm, 1001001, "人工挖运普通土 第一个20m", 1000, "m3"};
        EXPECT_EQ(nd::ParseCatalogueLine(nd::CatalogueLineText(norm), false, buffers), norm);
        // A heading line carries code and name alone, so quantity and unit must be 0 and empty for
        // the comparison to hold. The kind itself is not written either: the reader derives it
        // from the line.
        const nd::CatalogueLine heading{nd::CatalogueLine::Kind::Heading, 1001000, "人工挖运土方", 0, ""};
        EXPECT_EQ(nd::ParseCatalogueLine(nd::CatalogueLineText(heading), false, buffers), heading);
        // The second argument of the parser must be true for this line. With false the same text
        // would come back as a heading of code 0.
        const nd::CatalogueLine province{nd::CatalogueLine::Kind::ProvinceName, 0, "广东省", 0, ""};
        EXPECT_EQ(nd::ParseCatalogueLine(nd::CatalogueLineText(province), true, buffers), province);
    }
    {
        nd::NormRecord record;
        record.code = 4037001;
        // Quantities are kept as text, so the brackets of (4.2) and the exact spelling of each
        // number come back unchanged.
        record.resources = {{1, "9.8"}, {268, "18"}, {340, "(4.2)"}};
        record.basePrice = "2214";
        record.afterBasePrice = {{105, "12.3"}, {242, "5"}};
        // closed stands for the -1 at the end of the line. The composed line ends with -1, so the
        // record read back has closed set, and the original needs it too in order to compare
        // equal.
        record.closed = true;
        nd::NormRecord read = nd::ParseNormRecord(nd::NormRecordLineText(record), buffers);
        // The base price is written as a pair with the code 999, between the resources and the
        // pairs of afterBasePrice.
        EXPECT_EQ(read.source, "4037001,1,9.8,268,18,340,(4.2),999,2214,105,12.3,242,5,-1");
        // The parser stores the line in source, while the record built by hand has none. The field
        // is checked on its own and then cleared, so that the comparison covers the remaining
        // fields. The mix, shift and provincial blocks below do the same with data, source and
        // compositionText.
        read.source.clear();
        EXPECT_EQ(read, record);
    }
    {
        const nd::Mix mix{139, "15号 片石混凝土 8cm石子", {{242, 228}, {268, .16}, {305, .23}}, ""};
        nd::Mix read = nd::ParseMixLine(nd::MixLineText(mix), buffers);
        // data starts after the name and keeps the closing -1. Numbers below one are written
        // without their leading zero, so 0.16 becomes .16.
        EXPECT_EQ(read.data, "242,228,268,.16,305,.23,-1");
        read.data.clear();
        EXPECT_EQ(read, mix);
    }
    {
        // The inner braces are the composition: first its leading figure 263.15, then the pairs of
        // code and quantity. Unlike a mix or a record, the line gets no closing -1.
        const nd::MachineShift shift{401, {263.15, {{3, 2}, {265, 60.48}}}, ""};
        nd::MachineShift read = nd::ParseMachineShiftLine(nd::MachineShiftLineText(shift), buffers);
        EXPECT_EQ(read.source, "401,263.15,3,2,265,60.48");
        read.source.clear();
        EXPECT_EQ(read, shift);
    }
    {
        // The composition has the same shape as in a machine shift line, but its text leaves out
        // the machine code, which already stands at the head of the resource line.
        const nd::ProvincialResource machine{981, "小型振动夯实机", "台班", 88.18, -1, {61.6, {{3, .5}, {267, 3.6}}}, ""};
        nd::ProvincialResource read = nd::ParseProvincialResourceLine(nd::ProvincialResourceLineText(machine), buffers);
        EXPECT_EQ(read.compositionText, "61.6,3,.5,267,3.6");
        read.compositionText.clear();
        EXPECT_EQ(read, machine);
    }
}

TEST(NormDbLayout, WritersComposeTheLayoutsTheEditingToolWrites) {
    struct Case {
        const char* what;
        std::string written;
        std::string want;
    };
    // This record has no source text, so its line is composed from the fields. closed is not set
    // here, and the composed line still ends with -1.
    nd::NormRecord supplementary;
    supplementary.code = 9020001;
    supplementary.resources = {{1, "6.5"}, {980, ".62"}};
    supplementary.basePrice = "2329";
    // Resources and base price are left unset on purpose: the expected line can then come from
    // source alone. This shows that a record with source text is written from that text and not
    // from its fields.
    nd::NormRecord readWithBlanks;
    readWithBlanks.code = 1001001;
    readWithBlanks.source = "1001001,1,181.1,999,8910,-1  ";
    // Just the separator after the code is turned into an ASCII comma, because the writer sets the
    // code itself and takes the rest as it stands. The later full-width commas therefore stay in
    // the written line.
    nd::NormRecord readWithFullWidthCommas;
    readWithFullWidthCommas.code = 1001001;
    readWithFullWidthCommas.source = "1001001，1，181.1，999，8910，-1";
    // The text starts with 0, and a composition that reads 0 is left out together with its bar.
    // The line then ends after the flag.
    nd::ProvincialResource zeroComposition{981, "夯实机", "台班", 88.18, -1, {}, "0,3,1"};
    // The flag is 0 here but the line still gets -1, and the blanks around the name are removed.
    nd::ProvincialResource material{381, " 广东河砂 ", "m3", 85, 0, {}, ""};
    const Case cases[] = {
        {"catalogue resource", nd::ResourceLineText({5, "材料", "m3", 0.5, 0}, nd::ResourceFileKind::Catalogue),
         "5,材料,m3,.5"},
        {"supplementary resource always ends with -1",
         nd::ResourceLineText({375, "卷材", "m2", 32.5, 0}, nd::ResourceFileKind::Supplementary), "375,卷材,m2,32.5,-1"},
        {"heading as code and name",
         nd::CatalogueLineText({nd::CatalogueLine::Kind::Heading, 1000000, "路基工程", 0, ""}), "1000000,路基工程"},
        {"norm without unit quantity as code and name",
         nd::CatalogueLineText({nd::CatalogueLine::Kind::Norm, 1001001, "挖土", 0, "m3"}), "1001001,挖土"},
        {"norm texts trimmed", nd::CatalogueLineText({nd::CatalogueLine::Kind::Norm, 1001001, " 挖土 ", 1000, " m3"}),
         "1001001,挖土,1000,m3"},
        {"province name as it stands",
         nd::CatalogueLineText({nd::CatalogueLine::Kind::ProvinceName, 0, "广东省", 0, ""}), "广东省"},
        {"record built in memory", nd::NormRecordLineText(supplementary), "9020001,1,6.5,980,.62,999,2329,-1"},
        {"record as read, trimmed", nd::NormRecordLineText(readWithBlanks), "1001001,1,181.1,999,8910,-1"},
        {"record as read gets \",\" after its code", nd::NormRecordLineText(readWithFullWidthCommas),
         "1001001,1，181.1，999，8910，-1"},
        {"mix composed", nd::MixLineText({1, "M5水泥砂浆", {{242, 218}, {268, .27}}, ""}), "1,M5水泥砂浆,242,218,268,.27,-1"},
        {"machine line composed without terminator", nd::MachineShiftLineText({960, {380.4, {{3, 2}}}, ""}),
         "960,380.4,3,2"},
        {"provincial composition reading 0 is dropped", nd::ProvincialResourceLineText(zeroComposition),
         "981,夯实机,台班,88.18,-1"},
        {"provincial resource", nd::ProvincialResourceLineText(material), "381,广东河砂,m3,85,-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.written, c.want);
    }
}

// The walk takes a code and a quantity at a time. Six pairs stand before 999, so resources holds
// six; the pair 999,1398 becomes the base price and is not counted among them. The pair 2,3.5 goes
// to the part after the base price, and -1 closes the record.
TEST(NormDbRecord, PairsRunToThe999PairAndMixesFollowIt) {
    SplitBuffers buffers;
    const nd::NormRecord record =
        nd::ParseNormRecord("5001001,1,10.1,242,.931,268,7,285,3.82,305,11.5,391,2.3,999,1398,2,3.5,-1", buffers);
    EXPECT_EQ(record.code, 5001001);
    ASSERT_EQ(record.resources.size(), 6u);
    // Index 1 is the second pair. Its quantity is still the text .931, with no leading zero added.
    EXPECT_EQ(record.resources[1], (nd::RecordPair{242, ".931"}));
    EXPECT_EQ(record.BasePrice(), 1398);
    EXPECT_EQ(record.Mixes(), (std::vector<nd::RecordPair>{{2, "3.5"}}));
    EXPECT_TRUE(record.closed);
    // RecordData cuts off the code and its comma and keeps the rest, including the closing -1.
    EXPECT_EQ(nd::RecordData(record.source), "1,10.1,242,.931,268,7,285,3.82,305,11.5,391,2.3,999,1398,2,3.5,-1");
}

TEST(NormDbRecord, OnlyCodesBelow230AndFrom351To799AfterThe999PairAreMixes) {
    // The first element names its type, and the braced ones after it convert to that type; without
    // it the loop could not deduce one. The values sit on both sides of each limit: 229 and 230,
    // 350 and 351, 799 and 800.
    for (auto [code, mix] : {std::pair{12, true}, {229, true}, {230, false}, {231, false}, {350, false},
                             {351, true}, {799, true}, {800, false}, {999, false}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(nd::IsMixPairCode(code), mix);
    }
    SplitBuffers buffers;
    const nd::NormRecord record = nd::ParseNormRecord("2007001,1,1,999,5,231,40,12,2.5,-1", buffers);
    // Code 231 stays in afterBasePrice although it is no mix. Mixes() picks from that list and
    // removes nothing, so code that needs the other pairs can still find them there.
    EXPECT_EQ(record.afterBasePrice, (std::vector<nd::RecordPair>{{231, "40"}, {12, "2.5"}}));
    EXPECT_EQ(record.Mixes(), (std::vector<nd::RecordPair>{{12, "2.5"}}));
}

// The opening character decides: a text that starts with a bracket, ASCII or full-width, is a
// remark and counts as 0. In 4.2(估) the number comes first, so it reads 4.2 and the bracket is
// ignored. An empty text also reads 0 without being a remark, so a zero quantity alone does not
// prove a remark.
TEST(NormDbRecord, BracketedQuantitiesAreRemarksThatReadZero) {
    for (auto [text, remark, quantity] : {std::tuple{"4.2", false, 4.2}, {"(4.2)", true, 0.0}, {"（4.2）", true, 0.0},
                                          {"4.2(估)", false, 4.2}, {"", false, 0.0}}) {
        SCOPED_TRACE(text);
        const nd::RecordPair pair{340, text};
        EXPECT_EQ(pair.IsRemark(), remark);
        EXPECT_EQ(pair.Quantity(), quantity);
    }
}

TEST(NormDbRecord, PairWalkEndsAtMinusOneOrAtField200) {
    SplitBuffers buffers;
    {
        SCOPED_TRACE("-1 before the 999 pair");
        // The -1 stands where a code is expected and ends the walk at once. The pair 999,3 behind
        // it is not read, so the base price has no value at all, which is different from a price
        // of 0.
        const nd::NormRecord record = nd::ParseNormRecord("1001001,1,5,-1,999,3", buffers);
        EXPECT_EQ(record.resources, (std::vector<nd::RecordPair>{{1, "5"}}));
        EXPECT_FALSE(record.basePrice.has_value());
        EXPECT_TRUE(record.closed);
    }
    {
        SCOPED_TRACE("no -1 within 200 fields");
        std::string line = "1001001";
        // This gives 221 fields: the norm code and 110 pairs, with no -1 among them, so the field
        // limit alone can end the walk. Pair n has its code in field 2n and its quantity in field
        // 2n+1.
        for (int pair = 1; pair <= 110; ++pair) line += "," + std::to_string(pair) + ",1";
        const nd::NormRecord record = nd::ParseNormRecord(line, buffers);
        EXPECT_FALSE(record.closed);
        // Fields 2..200: 99 whole pairs and the code of the 100th, whose quantity lies beyond field 200.
        ASSERT_EQ(record.resources.size(), 100u);
        EXPECT_EQ(record.resources.back(), (nd::RecordPair{100, ""}));
    }
}

TEST(NormDbMix, NamesAreTrimmedAndPairsEndAtMinusOne) {
    SplitBuffers buffers;
    // Blanks around the code and the name are dropped, while those inside the name stay, since
    // they belong to the text.
    const nd::Mix mix = nd::ParseMixLine(" 20 ,  水 泥 浆 425水 泥 ,243,1540,268,.59,-1", buffers);
    EXPECT_EQ(mix.code, 20);
    EXPECT_EQ(mix.name, "水 泥 浆 425水 泥");
    EXPECT_EQ(mix.materials, (std::vector<nd::MixMaterial>{{243, 1540}, {268, .59}}));
    EXPECT_EQ(mix.data, "243,1540,268,.59,-1");

    // The line has 23 fields: code, name, ten pairs and -1. Nine pairs fill fields 3 to 20, so
    // material 250 and the -1 fall outside.
    std::string tenPairs = "101,C15";
    for (int material = 1; material <= 10; ++material) tenPairs += "," + std::to_string(240 + material) + ",1";
    tenPairs += ",-1";
    const nd::Mix cut = nd::ParseMixLine(tenPairs, buffers);
    EXPECT_EQ(cut.materials.size(), 9u) << "fields 3..20 hold nine pairs";
    // data is cut at the same field as the pairs. It ends after 249,1 and has no closing -1, so a
    // reader of data cannot rely on finding one.
    EXPECT_EQ(cut.data, "241,1,242,1,243,1,244,1,245,1,246,1,247,1,248,1,249,1");
}

TEST(NormDbMix, CodesOutside0To800FailTheLine) {
    SplitBuffers buffers;
    // Both ends of the range are allowed: 0 and 800 pass, 801 and -1 fail. The line of code 0
    // passes with neither pairs nor a -1.
    for (auto [line, fails] : {std::pair{"0,无", false}, {"800,m,-1", false}, {"801,m,-1", true}, {"-1,m,-1", true}}) {
        SCOPED_TRACE(line);
        if (fails) {
            EXPECT_THROW(nd::ParseMixLine(line, buffers), base::Failure);
        } else {
            EXPECT_NO_THROW(nd::ParseMixLine(line, buffers));
        }
    }
}

// The result is the code of the last line and not the number of lines: two lines with the codes 1
// and 139 give 139. A last line that reads as code 0 gives -1, while a table without lines gives
// 0, so callers must tell these two apart.
TEST(NormDbMix, MixCountComesFromTheLastLine) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int want;
    };
    const Case cases[] = {
        {"ascending table", {"1,M5,242,218,-1", "139,片石混凝土,242,228,-1"}, 139},
        {"closing empty line", {"1,M5,242,218,-1", ""}, -1},
        {"last line of code 0", {"139,片石混凝土,-1", "0,无"}, -1},
        {"empty table", {}, 0},
    };
    SplitBuffers buffers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nd::MixTable table;
        // Empty lines go through the parser as well. They read as code 0, which is inside the
        // allowed range, and stay in the table as its last line.
        for (const std::string& line : c.lines) table.mixes.push_back(nd::ParseMixLine(line, buffers));
        EXPECT_EQ(table.MixCount(), c.want);
    }
}

TEST(NormDbResources, CodesOutside0To1100FailTheLineAndFlagsFollowTheKind) {
    SplitBuffers buffers;
    const nd::ResourceEntry catalogue = nd::ParseResourceLine("5,材料,m3,0.5", nd::ResourceFileKind::Catalogue, buffers);
    EXPECT_EQ(catalogue, (nd::ResourceEntry{5, "材料", "m3", 0.5, 0}));
    // Full-width commas separate the fields just as ASCII ones do.
    const nd::ResourceEntry supplementary =
        nd::ParseResourceLine("5，材料，m3，0.5，-1", nd::ResourceFileKind::Supplementary, buffers);
    EXPECT_EQ(supplementary, (nd::ResourceEntry{5, "材料", "m3", 0.5, -1}));
    // The line has a fifth field, but the catalogue kind does not take it over, so the flag stays
    // 0.
    EXPECT_EQ(nd::ParseResourceLine("5,材料,m3,0.5,-1", nd::ResourceFileKind::Catalogue, buffers).flag, 0);
    // 1100 is the last code allowed. The next two lines step over the upper and the lower end.
    EXPECT_NO_THROW(nd::ParseResourceLine("1100,材料,m3,1", nd::ResourceFileKind::Catalogue, buffers));
    EXPECT_THROW(nd::ParseResourceLine("1101,材料,m3,1", nd::ResourceFileKind::Catalogue, buffers), base::Failure);
    EXPECT_THROW(nd::ParseResourceLine("-1,材料,m3,1", nd::ResourceFileKind::Supplementary, buffers), base::Failure);
}

TEST(NormDbMachineShifts, PairsEndAtACodeOfZeroOrBelowOrAtTheLineEnd) {
    struct Case {
        const char* line;
        std::vector<nd::ShiftResource> want;
    };
    // The 0 and the -1 stand where a code is expected, so the walk stops before 265. A line with
    // the leading figure alone is valid and gives no pairs.
    const Case cases[] = {
        {"650,120.5,3,1,265,45.6", {{3, 1}, {265, 45.6}}},
        {"650,120.5,3,1,0,265,45.6", {{3, 1}}},
        {"650,120.5,3,1,-1,265,45.6", {{3, 1}}},
        {"960,380.4", {}},
        {"650，120.5，3，1", {{3, 1}}},
    };
    SplitBuffers buffers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const nd::MachineShift shift = nd::ParseMachineShiftLine(c.line, buffers);
        EXPECT_EQ(shift.composition.resources, c.want);
        // source keeps the line exactly as given, full-width commas included, although the pairs
        // were split at them.
        EXPECT_EQ(shift.source, c.line);
    }
}

TEST(NormDbProvincialResources, TheTextAfterTheBarIsTheMachinesComposition) {
    SplitBuffers buffers;
    const nd::ProvincialResource machine =
        nd::ParseProvincialResourceLine("981,小型振动夯实机,台班,88.18,-1┊61.6, 3,.5,267,3.6", buffers);
    EXPECT_EQ(machine.code, 981);
    EXPECT_EQ(machine.flag, -1);
    EXPECT_TRUE(machine.HasComposition());
    EXPECT_EQ(machine.composition, (nd::ShiftComposition{61.6, {{3, .5}, {267, 3.6}}}));
    // The machine code is put before the composition, which gives the form of a machine shift
    // line. The blank before the 3 in the input is gone, here and in the line written back.
    EXPECT_EQ(machine.MachineCompositionLine(), "981,61.6,3,.5,267,3.6");
    EXPECT_EQ(nd::ProvincialResourceLineText(machine), "981,小型振动夯实机,台班,88.18,-1┊61.6,3,.5,267,3.6");

    const nd::ProvincialResource material = nd::ParseProvincialResourceLine("381,广东河砂,m3,85,-1", buffers);
    EXPECT_FALSE(material.HasComposition());
    EXPECT_TRUE(material.IsListResource());
    // Code 999 is the base price and no resource, so it is kept out of the list.
    EXPECT_FALSE(nd::ParseProvincialResourceLine("999,定额基价,元,1,-1", buffers).IsListResource());
}

TEST(NormDbCatalogue, ProvinceBlocksRunToTheNextLineReadingBelow10) {
    SplitBuffers buffers;
    nd::NormCatalogue catalogue;
    // The lines are parsed one after another through the same buffers and looked at only
    // afterwards. Each parsed line must therefore hold its own text and not refer to the buffers.
    for (const char* line : {"广东省", "1001001,软土地基 塑料排水板,1000,m", "4001001,防腐涂装,100,m2", "河北省,",
                             "1002001,冻土路基换填,1000,m3"})
        catalogue.lines.push_back(nd::ParseCatalogueLine(line, true, buffers));
    const std::vector<nd::ProvinceBlock> blocks = catalogue.Provinces();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].name, "广东省");
    EXPECT_EQ(blocks[0].first, 1u);
    EXPECT_EQ(blocks[0].end, 3u);
    // A province name is the whole line and not its first field, so the comma stays.
    EXPECT_EQ(blocks[1].name, "河北省,");
    EXPECT_EQ(blocks[1].first, 4u);
    EXPECT_EQ(blocks[1].end, 5u);
    // ASSERT ends the test when the norm is not found, so the next line does not read through a
    // null pointer.
    ASSERT_NE(catalogue.FindNorm(1002001), nullptr);
    EXPECT_EQ(catalogue.FindNorm(1002001)->unit, "m3");

    // 9 still reads as a province name and 10 is the first code that does not. The line of code 10
    // counts as a norm although it has no quantity or unit.
    for (auto [line, kind] : {std::pair{"9,九", nd::CatalogueLine::Kind::ProvinceName},
                              {"10,十", nd::CatalogueLine::Kind::Norm},
                              {"1000000,路基工程", nd::CatalogueLine::Kind::Heading}}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(nd::ParseCatalogueLine(line, true, buffers).kind, kind);
    }
    EXPECT_EQ(nd::ParseCatalogueLine("广东省", false, buffers).kind, nd::CatalogueLine::Kind::Heading)
        << "a catalogue without province blocks reads the line as code 0";
}

}  // namespace
