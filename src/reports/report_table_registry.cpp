/*
 * Describes the report tables as data, one row each with titles, routine names, paper, options and
 * variants, and answers lookups on them. BuildRows makes the rows once, and the free functions
 * search that one list by code, chooser title, project kind or variant. Rows name their routines
 * only as text; ReportTableRegistry holds the callables under such names, so a name taken from a
 * row still has to be looked up there. The registry also keeps handlers for options and pickers,
 * and its getters return a null pointer when nothing usable has been set.
 */
#include "reports/report_table_registry.h"

#include <algorithm>
#include <utility>

namespace reports {

namespace {

using O = ReportOption;
using R = PaperRule;
using T = TitleSize;
using V = VariantRoutine;

const std::vector<std::string_view> kBillEditions = {
    "0, 2003年版工程量清单", "1, 1999年版工程量清单", "2, 浙江省版工程量清单"};
const std::vector<std::string_view> kAnalysis06 = {"0   默认单价分析表", "1   浙江单价分析表", "2   变体单价分析表"};
const std::vector<std::string_view> kAnalysisTwo = {"0   默认单价分析表", "1   变体单价分析表"};
const std::vector<std::string_view> kComposition12 = {
    "0   默认单价构成分析表", "1   纵向单价构成分析表", "2   纵向单价构成分析表2", "3   纵向单价构成分析表3",
    "4   纵向单价构成分析表4"};
const std::vector<std::string_view> kAnalysis15 = {
    "0   默认单价分析表", "1   黑中单价分析表", "2   黑英单价分析表", "3   黑中单价分析表2"};
// The leading numbers are not positions: four of the ten entries are numbered 0 or 1, with 1
// standing three times, and the last is 7. The variant ranges of table 43 run from 0 to 7
// accordingly, so a new entry needs its number checked against those ranges.
const std::vector<std::string_view> kAnalysis16 = {
    "0   默认单价分析表",     "1   江西单价分析表格式2", "1   江西单价分析表格式3", "1   江西单价分析表格式4",
    "2   湖北单价分析表",     "3   变体单价分析表",      "4   变体单价分析表市政1", "5   变体单价分析表市政2",
    "6   变体单价分析表市政3", "7   变体单价分析表市政4"};
// Here too a number repeats: six entries carry the numbers 0 to 4, with 3 used twice.
const std::vector<std::string_view> kAnalysis18 = {
    "0   默认单价分析表",          "1   变体单价分析表",          "2   变体单价分析表",
    "3   变体单价分析表（安徽1）", "3   变体单价分析表（安徽2）", "4   变体单价分析表(4-3)"};
const std::vector<std::string_view> kPrices26 = {"0   默认工料机单价表", "1   主要材料设备价格表"};
const std::vector<std::string_view> kAnalysis32 = {
    "0   默认单价分析表", "1   变体单价分析表", "2   变体单价分析表", "3   变体单价分析表"};

// Shared by tables 49 and 54, so a change of the wording shows in both.
constexpr std::string_view kPreTitle = "F、材料、机械台班价格分析表";

// One row of the table: the common case is a table of the P rule with the 16/22 title and one
// renderer; the rows below set what differs.
ReportTableRow Row(std::int16_t code, std::string_view table, std::vector<ChooserTitle> titles,
                   std::string_view builder, std::string_view renderer, std::string_view exporter) {
    // Paper, title size, options and the other members not set here keep the defaults of
    // ReportTableRow. The renderer and the exporter each become a list of one entry without a
    // range given, so the defaults of VariantRoutine decide which variants they serve.
    ReportTableRow row;
    row.code = code;
    row.table = table;
    row.titles = std::move(titles);
    row.builder = builder;
    row.renderers = {V{renderer}};
    row.exporters = {V{exporter}};
    return row;
}

ReportTableRow Annex(std::int16_t code, std::string_view table, std::vector<ChooserTitle> titles,
                     std::string_view builder, std::string_view renderer, std::string_view exporter) {
    // Starts from Row and changes only the paper rule and the title size. The label does not
    // decide which helper applies: several tables labelled 附, such as 24, 26 and 27, are made with
    // Row and keep its defaults.
    ReportTableRow row = Row(code, table, std::move(titles), builder, renderer, exporter);
    row.paper = R::A4p;
    row.titleSize = T::Size18;
    return row;
}

// Takes a finished row by value, lets the edit change it and hands it back, so a whole row can be
// written inside one push_back. The edit runs after Row or Annex and therefore wins over what they
// set; table 22 replaces the A4p of Annex with A4s in this way.
template <class Edit>
ReportTableRow With(ReportTableRow row, Edit&& edit) {
    edit(row);
    return row;
}

std::vector<ReportTableRow> BuildRows() {
    // The order of the rows counts: ChooserList returns titles in this order and MatchChooserTitle
    // stops at the first match. The codes are no guide to it.
    std::vector<ReportTableRow> rows;
    // The digits beside a title are the project kinds that list it. A project of kind 2 gets the
    // first title here and one of kind 5 the second, both leading to code 1. Titles are compared
    // character by character, so the two blanks after the table number belong to the text.
    rows.push_back(Row(1, "01", {{"01表  总概（预）算表", "123"}, {"01表  总估算表", "56"}}, "xd01bg", "ylb1", "dexcel20"));
    rows.push_back(Row(2, "02",
                       {{"02表  人工、主要材料、机械台班数量汇总表", "123"}, {"02表  人工、主要材料数量汇总表", "56"}},
                       "xd02bg", "ylb2", "dexcel20"));
    rows.push_back(With(Row(3, "03", {{"03表  建筑安装工程费计算表", "12356"}}, "xd03bg", "ylb3", "dexcel20"),
                        [](ReportTableRow& r) {
                            r.options = {O::Check5, O::Check27, O::Check7};
                            r.untickCurrentProject = true;
                            r.enableHideNormNumbers = true;
                        }));
    rows.push_back(With(Row(4, "04", {{"04表  其他直接费、现场经费及间接费综合费率计算表", "1235"}}, "xd04bg", "ylb4",
                            "dexcel20"),
                        [](ReportTableRow& r) { r.options = {O::Check18}; }));
    rows.push_back(Row(5, "05", {{"05表  设备、工具、器具购置费计算表", "125"}}, "xd05bg", "ylb5", "dexcel20"));
    rows.push_back(Row(6, "06", {{"06表  工程建设其他费用及回收金额计算表", "12"}, {"06表  工程建设其他费用计算表", "56"}},
                       "xd06bg", "ylb6", "dexcel20"));
    rows.push_back(With(Row(7, "07", {{"07表  人工、材料、机械单价汇总表", "12356"}}, "xd07bg", "ylb7", "dexcel20"),
                        [](ReportTableRow& r) { r.options = {O::Check18}; }));
    rows.push_back(With(Row(8, "08", {{"08表  分项工程概（预）算表", "123"}, {"08表  分项工程估算表", "56"}}, "xd08bg",
                            "ylb8", "dexcel08"),
                        [](ReportTableRow& r) {
                            r.options = {O::Check6};
                            r.renameInBillsOnly = true;
                            r.preset = PickerPreset::ItemPickerBeforeCode;
                            r.itemPageRenderers = {V{"ylb81"}};
                        }));
    rows.push_back(With(Row(9, "09", {{"09表  材料预算单价计算表", "12356"}}, "xd09bg", "ylb9", "dexcel20"),
                        [](ReportTableRow& r) { r.options = {O::Check18}; }));
    rows.push_back(Row(10, "10", {{"10表  自采材料料场价格计算表", "123"}}, "xd10bg", "ylb10", "dexcel20"));
    rows.push_back(With(Row(11, "11", {{"11表  机械台班单价计算表", "123"}}, "xd11bg", "ylb11", "dexcel20"),
                        [](ReportTableRow& r) { r.options = {O::Check18}; }));
    rows.push_back(Row(12, "12", {{"12表  辅助生产工、料、机械台班单位数量表", "123"}}, "xd12bg", "ylb12", "dexcel20"));
    // Each renderer serves one variant: 0 and 2 share ylbg21, while 1 takes ylbg211. A variant
    // added to kBillEditions needs an entry here as well, or RoutineFor finds no renderer name for
    // it.
    rows.push_back(With(Annex(21, "附01", {{"附01  工程量清单", "3"}}, "xd21bg", "ylbg21", "dexcel80"),
                        [](ReportTableRow& r) {
                            r.options = {O::Check12, O::Check8, O::Check18, O::Check20, O::Check23};
                            r.twoDecimalsBesideRates = true;
                            r.variants = kBillEditions;
                            r.renderers = {V{"ylbg21", 0, 0}, V{"ylbg211", 1, 1}, V{"ylbg21", 2, 2}};
                        }));
    rows.push_back(With(Annex(22, "附02", {{"附02  工程量清单汇总表", "3"}}, "xd22bg", "ylbg22", "dexcel80"),
                        [](ReportTableRow& r) {
                            r.options = {O::Check12, O::Check18};
                            r.twoDecimalsBesideRates = true;
                            r.variants = kBillEditions;
                            r.paper = R::A4s;
                        }));
    rows.push_back(With(Annex(23, "附03", {{"附03  分项工程预算表（分项）", "123"}}, "xd23bg", "ylbg23", "dexcel23"),
                        [](ReportTableRow& r) { r.itemPageRenderers = {V{"ylbg231"}}; }));
    rows.push_back(Row(24, "附04", {{"附04  原始数据核对表", "12356"}}, "xd24bg", "ylbg24", "dexcel80"));
    rows.push_back(With(Annex(25, "附05", {{"附05  工程量清单（01表格式）", "12356"}}, "xd25bg", "ylbg25", "dexcel80"),
                        [](ReportTableRow& r) { r.options = {O::Check5}; }));
    rows.push_back(With(Row(26, "附06", {{"附06  单价分析表（03表格式）", "3"}}, "xd26bg", "ylbg26", "dexcel80"),
                        [](ReportTableRow& r) {
                            r.options = {O::Check5};
                            r.variants = kAnalysis06;
                        }));
    // The item pages have a renderer for each of the two entries of kAnalysisTwo, beside the
    // single renderer in the row's ordinary list.
    rows.push_back(With(Row(27, "附07", {{"附07  单价分析表（03表分项）", "3"}}, "xd27bg", "ylbg27", "dexcel27"),
                        [](ReportTableRow& r) {
                            r.variants = kAnalysisTwo;
                            r.analysisTab = true;
                            r.itemPageRenderers = {V{"Ylbg270", 0, 0}, V{"Ylbg271", 1, 1}};
                        }));
    rows.push_back(With(Annex(28, "附08", {{"附08  单价分析表（08表合计）", "3"}}, "xd28bg", "ylbg28", "dexcel28"),
                        [](ReportTableRow& r) {
                            r.options = {O::Check11};
                            r.analysisTab = true;
                            r.itemPageRenderers = {V{"ylbg281"}};
                        }));
    rows.push_back(Annex(29, "附09", {{"附09  专项暂定金额汇总表", "3"}}, "xd29bg", "ylbg29", "dexcel80"));
    rows.push_back(Annex(30, "附10", {{"附10  计日工汇总表", "3"}}, "xd30bg", "ylbg30", "dexcel80"));
    // Codes 44 to 46 stand between 30 and 31 so that the chooser shows 附10-1 to 附10-3 directly
    // after 附10.
    rows.push_back(Annex(44, "附10-1", {{"附10-1  计日工劳务单价表", "3"}}, "xd301bg", "ylbg301", "dexcel80"));
    rows.push_back(Annex(45, "附10-2", {{"附10-2  计日工材料单价表", "3"}}, "xd302bg", "ylbg302", "dexcel80"));
    rows.push_back(Annex(46, "附10-3", {{"附10-3  计日工施工机械单价表", "3"}}, "xd303bg", "ylbg303", "dexcel80"));
    rows.push_back(With(Row(31, "附11", {{"附11  综合费率计算表", "1235"}}, "xd31bg", "ylbg31", "dexcel80"),
                        [](ReportTableRow& r) {
                            r.options = {O::Check5, O::Check7};
                            r.enableHideNormNumbers = true;
                        }));
    rows.push_back(With(Row(32, "附12", {{"附12  工程项目单价构成分析表", "3"}}, "xd32bg", "ylbg32", "dexcel80"),
                        [](ReportTableRow& r) { r.variants = kComposition12; }));
    rows.push_back(With(Row(35, "01-1",
                            {{"01-1表  总概（预）算汇总表", "12"},
                             {"01-1表  各合同段工程量清单汇总表", "3"},
                             {"01-1表  总估预算汇总表", "56"}},
                            "xd35bg", "ylbg35", "dexcel80"),
                        [](ReportTableRow& r) { r.summaryTab = true; }));
    rows.push_back(With(Row(36, "02-1",
                            {{"02-1表  总概（预）算人工、主要材料、机械台班数量汇总表", "12"},
                             {"02-1表  各合同段人工、主要材料、机械台班数量汇总表", "3"},
                             {"02-1表  总估算人工、主要材料数量汇总表", "56"}},
                            "xd36bg", "ylbg36", "dexcel80"),
                        [](ReportTableRow& r) { r.summaryTab = true; }));
    rows.push_back(Annex(40, "附13", {{"附13  机械台班单价分析表", "3"}}, "xd40bg", "ylbg40", "dexcel80"));
    rows.push_back(With(Annex(41, "附14", {{"附14  工程单价分析表（河北）", "3"}}, "xd41bg", "ylbg41", "dexcel41"),
                        [](ReportTableRow& r) {
                            r.options = {O::Check11};
                            r.analysisTab = true;
                            r.itemPageRenderers = {V{"ylbg411"}};
                        }));
    rows.push_back(With(Annex(42, "附15", {{"附15  单价分析表（江西）", "3"}}, "xd42bg", "ylbg42", "dexcel42"),
                        [](ReportTableRow& r) {
                            r.options = {O::Check11};
                            r.variants = kAnalysis15;
                            r.analysisTab = true;
                            r.itemPageRenderers = {V{"ylbg421"}};
                        }));
    // Renderer and exporter are cut by different ranges. Variant 1 takes ylbg431 and Dexcel431,
    // variant 2 takes ylbg431 and dexcel43, and variant 5 takes ylbg432 and dexcel432. The
    // exporter list assigned here replaces the entry that Row made from the last argument, so
    // dexcel43 has to be named again for variants 0 and 2.
    rows.push_back(With(Annex(43, "附16", {{"附16  项目单价分析表", "3"}}, "xd43bg", "ylbg43", "dexcel43"),
                        [](ReportTableRow& r) {
                            r.options = {O::Check11};
                            r.variants = kAnalysis16;
                            r.analysisTab = true;
                            r.itemPageRenderers = {V{"ylbg431", 0, 3}, V{"ylbg432", 4, 7}};
                            r.exporters = {V{"dexcel43", 0, 0}, V{"Dexcel431", 1, 1}, V{"dexcel43", 2, 2},
                                           V{"Dexcel431", 3, 3}, V{"dexcel432", 4, 7}};
                        }));
    rows.push_back(With(Annex(47, "附17", {{"附17  单价分析表（北京）", "3"}}, "xd47bg", "ylbg47", "dexcel47"),
                        [](ReportTableRow& r) {
                            r.analysisTab = true;
                            r.itemPageRenderers = {V{"ylbg471"}};
                        }));
    rows.push_back(With(Row(48, "附18", {{"附18  单价分析表（云南）", "3"}}, "xd48bg", "ylbg48", "dexcel48"),
                        [](ReportTableRow& r) {
                            r.variants = kAnalysis18;
                            r.preset = PickerPreset::CodeThenItemPicker;
                            r.itemPageRenderers = {V{"ylbg481"}};
                            r.keepsItemOnDataTab = true;
                        }));
    rows.push_back(With(Annex(49, "附19", {{"附19  机械台班价格分析表（内蒙）", "3"}}, "xd49bg", "ylbg49", "dexcel80"),
                        [](ReportTableRow& r) { r.preTitle = kPreTitle; }));
    rows.push_back(With(Annex(50, "附20", {{"附20  工程细目单价组成表（内蒙）", "3"}}, "xd50bg", "ylbg50", "dexcel50"),
                        [](ReportTableRow& r) { r.options = {O::Check13}; }));
    rows.push_back(Annex(51, "附21", {{"附21  主要材料需求数量及单价", "3"}}, "xd51bg", "ylbg51", "dexcel80"));
    rows.push_back(With(Annex(52, "附22", {{"附22  主要工料机用量分析表", "123"}}, "xd52bg", "ylbg52", "dexcel52"),
                        [](ReportTableRow& r) { r.itemPageRenderers = {V{"ylbg521"}}; }));
    rows.push_back(Annex(53, "附23", {{"附23  工料机用量费用汇总表", "123"}}, "xd53bg", "ylbg53", "dexcel80"));
    rows.push_back(With(Annex(54, "附24", {{"附24  材料价格分析表（内蒙）", "3"}}, "xd54bg", "ylbg54", "dexcel80"),
                        [](ReportTableRow& r) { r.preTitle = kPreTitle; }));
    // Made with Row for its default paper rule, then given the 18 point title that Annex would
    // have set along with A4p. It shares the exporter dexcel50 with table 50.
    rows.push_back(With(Row(55, "附25", {{"附25  工程细目单价组成表（内蒙2）", "3"}}, "xd55bg", "ylbg55", "dexcel50"),
                        [](ReportTableRow& r) {
                            r.variants = kAnalysisTwo;
                            r.titleSize = T::Size18;
                        }));
    rows.push_back(With(Annex(56, "附26", {{"附26  工料机单价表", "123"}}, "xd56bg", "ylbg56", "dexcel80"),
                        [](ReportTableRow& r) { r.variants = kPrices26; }));
    rows.push_back(Annex(57, "附27", {{"附27  各章项工料机汇总表", "123"}}, "xd57bg", "ylbg57", "dexcel80"));
    rows.push_back(With(Row(58, "附28", {{"附28  单价分析表（湖南）", "3"}}, "xd58bg", "ylbg58", "dexcel58"),
                        [](ReportTableRow& r) {
                            r.options = {O::Check18};
                            r.preset = PickerPreset::CodeThenSectionPicker;
                            r.itemPageRenderers = {V{"ylbg581"}};
                            r.keepsItemOnDataTab = true;
                        }));
    // The cover has neither a paper rule nor a title size, and TitlePoints gives 0 for it.
    rows.push_back(With(Row(59, "附29", {{"附29  封面", "12356"}}, "xd59bg", "ylbg59", "dexcel80"),
                        [](ReportTableRow& r) {
                            r.options = {O::Check26};
                            r.paper = R::None;
                            r.titleSize = T::None;
                        }));
    rows.push_back(With(Row(62, "附32", {{"附32  单价分析表（云南2）", "3"}}, "Xd62bg", "ylbg62", "dexcel62"),
                        [](ReportTableRow& r) {
                            r.variants = kAnalysis32;
                            r.preset = PickerPreset::CodeThenItemPicker;
                            r.itemPageRenderers = {V{"ylbg621"}};
                            r.keepsItemOnDataTab = true;
                        }));
    // The bars of the tab "数据", each with the tables that show it and the list of the per-item
    // tables among them.
    const struct {
        ReportBar bar;
        // Empty for a bar without a per-item list, as for table 21. The codes under the bars that
        // do have a picker are the same ones whose rows above set itemPageRenderers, so a new
        // per-item table has to be entered in both places.
        std::optional<ReportPicker> picker;
        std::vector<std::int16_t> codes;
    } bars[] = {
        {ReportBar::Frame2, ReportPicker::Combo2, {8, 48, 62}},
        {ReportBar::Frame3, std::nullopt, {21}},
        {ReportBar::Frame12, ReportPicker::Combo3, {23}},
        {ReportBar::Frame9, ReportPicker::Combo8, {27}},
        {ReportBar::Frame10, ReportPicker::Combo9, {28, 41, 42, 43, 47, 52}},
        {ReportBar::Frame17, ReportPicker::Combo13, {58}},
    };
    // Bars and clipboard columns are filled in after the rows exist, so a value set for them in a
    // With edit would be overwritten for the codes listed here.
    for (ReportTableRow& row : rows) {
        for (const auto& b : bars) {
            // A code on no bar keeps the row's defaults. The loop does not stop at a match, so a
            // code entered under two bars would end up with the later one; at present no code is
            // repeated.
            if (std::find(b.codes.begin(), b.codes.end(), row.code) == b.codes.end()) continue;
            row.bar = b.bar;
            row.itemPicker = b.picker;
        }
        switch (row.code) {
            case 3: case 26: case 31: case 35: case 51: case 52: case 53: row.clipboardColumnsLeftOut = 1; break;
            case 21: case 50: row.clipboardColumnsLeftOut = 2; break;
            default: break;
        }
    }
    return rows;
}

// The range test keeps '0' + kind a digit: kind 3 looks for '3' and is found in "12356", while 12
// would otherwise look for the character '<'.
bool ListsKind(const ChooserTitle& title, std::int16_t kind) {
    return kind >= 0 && kind <= 9 && title.kinds.find(static_cast<char>('0' + kind)) != std::string_view::npos;
}

}  // namespace

// The a3 flag matters only for Size16Or22, giving 22 on A3 and 16 otherwise; the 18 point title is
// the same on both. The last return covers a value outside the enumeration.
int TitlePoints(TitleSize size, bool a3) {
    switch (size) {
        case TitleSize::Size16Or22: return a3 ? 22 : 16;
        case TitleSize::Size18: return 18;
        case TitleSize::None: return 0;
    }
    return 0;
}

const std::vector<ReportTableRow>& ReportTableRows() {
    // Built on the first call and then kept unchanged to the end of the program, which is why the
    // lookups below can hand out pointers to rows. BuildRows reads the variant lists at the top of
    // the namespace, so the first call has to come after their initialization, not from a static
    // initializer in another source file.
    static const std::vector<ReportTableRow> rows = BuildRows();
    return rows;
}

// Codes have gaps: 12 is followed by 21, so 13 gives a null pointer and a caller has to test for
// it.
const ReportTableRow* ReportTableRowOf(std::int16_t code) {
    for (const ReportTableRow& row : ReportTableRows())
        if (row.code == code) return &row;
    return nullptr;
}

const ReportTableRow* MatchChooserTitle(std::string_view text, std::int16_t projectKind) {
    // Kinds 5 and 6 may match any title, and other kinds any title not restricted to estimates.
    // This is wider than ChooserList, since the digits of the title are not compared with the kind
    // here: in a project of kind 5 the text of the first 01 title still finds table 1, although
    // the list offers only the second.
    const bool estimates = projectKind == 5 || projectKind == 6;
    for (const ReportTableRow& row : ReportTableRows())
        for (const ChooserTitle& title : row.titles)
            if (title.text == text && (estimates || !title.RestrictedToEstimates())) return &row;
    return nullptr;
}

std::vector<std::string_view> ChooserList(std::int16_t projectKind) {
    std::vector<std::string_view> list;
    // Any other kind, 4 for example, gets an empty list. Adding a kind means extending this test
    // as well as the digits in the rows.
    if (projectKind != 1 && projectKind != 2 && projectKind != 3 && projectKind != 5 && projectKind != 6) return list;
    for (const ReportTableRow& row : ReportTableRows())
        for (const ChooserTitle& title : row.titles)
            if (ListsKind(title, projectKind)) list.push_back(title.text);
    return list;
}

// Both ends of a range count, and the first entry that covers the variant wins, so overlapping
// ranges depend on their order. With no match the name is empty, which ExporterOf uses as its sign
// to fall back.
std::string_view RoutineFor(const std::vector<VariantRoutine>& routines, int variant) {
    for (const VariantRoutine& routine : routines)
        if (variant >= routine.first && variant <= routine.last) return routine.name;
    return {};
}

std::string_view ExporterOf(std::int16_t code, int variant) {
    if (const ReportTableRow* row = ReportTableRowOf(code)) {
        const std::string_view name = RoutineFor(row->exporters, variant);
        if (!name.empty()) return name;
    }
    // Reached when the code has no row or none of its ranges covers the variant. Code 13 gives
    // dexcel20 and code 60 gives dexcel80; code 43 with variant 8 also ends here, with dexcel80.
    return code < 20 && code != 8 ? "dexcel20" : "dexcel80";
}

// The name is copied into the key, so the caller's text need not outlive the call. Setting a name
// again replaces its routine.
void ReportTableRegistry::SetRoutine(std::string_view name, WindowRoutine routine) {
    routines_[std::string(name)] = std::move(routine);
}

// An entry holding an empty routine counts as absent, so a pointer that is not null can be called.
// It points at the registry's own entry and not at a copy.
const ReportTableRegistry::WindowRoutine* ReportTableRegistry::Routine(std::string_view name) const {
    const auto found = routines_.find(name);
    return found != routines_.end() && found->second ? &found->second : nullptr;
}

// Renderers live in a map of their own because they have another signature, so a name set with
// SetRoutine is not found by Renderer.
void ReportTableRegistry::SetRenderer(std::string_view name, PreviewRoutine routine) {
    renderers_[std::string(name)] = std::move(routine);
}

const ReportTableRegistry::PreviewRoutine* ReportTableRegistry::Renderer(std::string_view name) const {
    const auto found = renderers_.find(name);
    return found != renderers_.end() && found->second ? &found->second : nullptr;
}

// The key is the number of the enumeration value, with one handler for each option; a second call
// replaces the first.
void ReportTableRegistry::SetOptionHandler(ReportOption option, WindowRoutine routine) {
    options_[static_cast<int>(option)] = std::move(routine);
}

const ReportTableRegistry::WindowRoutine* ReportTableRegistry::OptionHandler(ReportOption option) const {
    const auto found = options_.find(static_cast<int>(option));
    return found != options_.end() && found->second ? &found->second : nullptr;
}

void ReportTableRegistry::SetPickerHandler(ReportPicker picker, WindowRoutine routine) {
    pickers_[static_cast<int>(picker)] = std::move(routine);
}

// Follows the same rule as the other getters: a picker never set and one set to an empty routine
// both give a null pointer.
const ReportTableRegistry::WindowRoutine* ReportTableRegistry::PickerHandler(ReportPicker picker) const {
    const auto found = pickers_.find(static_cast<int>(picker));
    return found != pickers_.end() && found->second ? &found->second : nullptr;
}

}  // namespace reports
