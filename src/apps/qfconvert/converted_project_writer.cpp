#include "apps/qfconvert/converted_project_writer.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace qfconvert {
namespace {

namespace text = base::text;

constexpr std::string_view kBlank2 = "  ";

struct ReservedRow {
    int id;
    std::string_view level1;
    std::string_view level2;
    std::string_view name;
    std::string_view unit;
};

// The reserved rows after the user's rows of a budget (ids 2 to 32) ...
constexpr std::array<ReservedRow, 31> kBudgetReservedRows{{
    {2, "九", "", "施工技术装备费", "公路公里"},
    {3, "十", "", "计划利润", "公路公里"},
    {4, "十一", "", "税金", "公路公里"},
    {5, "", "", "第二部分  设备及工具、器具购置费", "公路公里"},
    {6, "一", "", "设备购置", "公路公里"},
    {7, "", "1", "需安装的设备", "公路公里"},
    {8, "", "2", "不需安装的设备", "公路公里"},
    {9, "二", "", "工具、器具购置", "公路公里"},
    {10, "三", "", "办公及生活用家具购置", "公路公里"},
    {11, "", "", "第三部分  工程建设其他费用", "公路公里"},
    {12, "一", "", "土地、青苗等补偿费和安置补助费", "公路公里"},
    {13, "二", "", "建设单位管理费", "公路公里"},
    {14, "", "1", "建设单位管理费", "公路公里"},
    {15, "", "2", "工程质量监督费", "公路公里"},
    {16, "", "3", "工程监理费", "公路公里"},
    {17, "", "4", "定额编制管理费", "公路公里"},
    {18, "", "5", "设计文件审查费", "公路公里"},
    {19, "三", "", "研究试验费", "公路公里"},
    {20, "四", "", "勘察设计费", "公路公里"},
    {21, "五", "", "施工机构迁移费", "公路公里"},
    {22, "六", "", "供电贴费", "公路公里"},
    {23, "七", "", "大型专用机械设备购置费", "公路公里"},
    {24, "八", "", "固定资产投资方向调节税", "公路公里"},
    {25, "九", "", "建设期贷款利息", "公路公里"},
    {26, "", "", "第一、二、三部分  费用合计", "公路公里"},
    {27, "", "", "预留费用", "元"},
    {28, "", "1", "工程造价增涨预留费", "元"},
    {29, "", "2", "预备费", "元"},
    {30, "", "", "概（预）算总金额", "元"},
    {31, "", "", "其中：回收金额", "元"},
    {32, "", "", "公路基本造价", "公路公里"},
}};

// ... and of a bill of quantities (ids 8 to 16).
constexpr std::array<ReservedRow, 9> kBillReservedRows{{
    {8, "", "", "第100章至700章清单合计", ""},
    {9, "", "", "已包含在清单合计中的专项暂定金额小计", ""},
    {10, "", "", "清单合计减去专项暂定金额", ""},
    {11, "", "", "计日工合计", ""},
    {12, "", "1.", "计日工劳务", ""},
    {13, "", "2.", "计日工材料", ""},
    {14, "", "3.", "计日工机械", ""},
    {15, "", "", "不可预见费（暂定金额）", ""},
    {16, "", "", "投标价", ""},
}};

// Numbers joined into the file: no blank in front, no zero before the point (.5).
std::string NumberText(double v) { return base::NumberText(v); }

std::string Join(const std::vector<std::string>& fields, std::string_view separator) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += separator;
        line += fields[i];
    }
    return line;
}

// The file's fields are joined at "|" and its lines end at CR LF: a text from a foreign file that
// holds either (or another control character) would add fields, lines or even a forged section.
class FieldCleaner {
public:
    std::string operator()(std::string_view text) {
        std::string clean;
        clean.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                            static_cast<unsigned char>(text[i + 1]) <= 0x9F;
            if (c == '|' || c < 0x20 || c == 0x7F || c1) {
                clean += ' ';
                ++replaced;
                if (c1) ++i;
            } else {
                clean += static_cast<char>(c);
            }
        }
        return clean;
    }
    int replaced = 0;
};

// The words that make a line a header or section marker when its first field, trimmed, is one of
// them: the main program's project file sections.
constexpr std::array<std::string_view, 17> kMarkerWords{
    "设置密码", "[1000 文件头]", "属性文件", "工料机单价", "费率文件", "自采材料", "运输费用", "原价计算", "单元格批注",
    "单元格设置", "总价调整数据tz", "补充数据", "主要材料", "主要机械", "增加数据1", "建管费", "报表设置",
};

// The first field of a line: a text that would read as a marker gets a full-width blank in front,
// which no reader trims away, so the line stays a row or the properties line.
std::string LeadField(const std::string& field, int& guarded) {
    const std::string trimmed = text::Trim(field);
    for (std::string_view word : kMarkerWords)
        if (trimmed == word) {
            ++guarded;
            return "\u3000" + field;
        }
    return field;
}

std::string Cell(const ui::Grid& grid, int row, int col) {
    return row < grid.Rows() && col < grid.Cols() ? grid.TextMatrix(row, col) : std::string();
}

std::string ReservedRowLine(const ReservedRow& row) {
    const std::string id = std::to_string(row.id);
    return Join({std::string(row.level1), std::string(row.level2), "", std::string(row.name), "",
                 std::string(row.unit), "", "", id, id, "", "", "", "", "", " 0", " 0", " 0", "", "", "",
                 " ", " ", " ", "", "备份"},
                "|");
}

std::string PropertiesLine(SourceKind source, const ConvertedProperties& p, FieldCleaner& clean, int& guarded) {
    const bool old = source == SourceKind::OldVersion;
    auto trimmed = [&](const std::string& value) { return clean(text::Trim(value)); };
    return Join({LeadField(trimmed(p.ProjectName), guarded), trimmed(p.CompileScope), old ? trimmed(p.ContractSection) : " ",
                 NumberText(p.RouteLength), NumberText(p.EquipmentRate), NumberText(p.PlannedProfitRate),
                 NumberText(p.CompositeTaxRate), old ? trimmed(p.Compiler) : "", old ? trimmed(p.Reviewer) : "",
                 old ? trimmed(p.CompileDate) : "", old ? trimmed(p.Description) : "", "", "", "", "", " 0", " 0",
                 " 0", " 0", " 0", "", " 0"},
                "|");
}

// The norm number and library tag a sheet row is written with; false for a row no form takes.
bool NormFields(SourceKind source, const ui::Grid& sheet, int r, std::string& normNo, std::string& tag) {
    const std::string& cell = sheet.TextMatrix(r, kColNormNo);
    const double n = base::LenientNumber(cell);
    const bool old = source == SourceKind::OldVersion;
    if (!old && n > 1000000) {
        normNo = cell;
        tag = "预算";
    } else if (!old && n > 10000 && n < 1000000) {
        // An estimate norm's number has lost its book's leading digits: 101001 is 1-001-001.
        const std::string digits = base::GeneralNumberText(n);
        const double book = base::LenientNumber(digits.substr(0, 1));
        const double rest = base::LenientNumber(digits.substr(1));
        normNo = NumberText(book * 1000000 + rest);
        tag = "概算";
    } else if (old && n > 1000000) {
        normNo = cell;
        tag = sheet.TextMatrix(r, kColOther);
    } else if (n < 100) {
        normNo = cell;
        tag = std::string(kBlank2);
    } else {
        return false;
    }
    return true;
}

}  // namespace

ConvertedProjectText ConvertedProjectLines(const ConversionGrids& grids, SourceKind source,
                                           const ConverterState& state) {
    ConvertedProjectText out;
    FieldCleaner clean;
    std::vector<std::string>& lines = out.lines;

    const ui::Grid& sheet = grids.sheet;
    for (int r = 1; r < sheet.Rows(); ++r) {
        std::string normNo, tag;
        if (!NormFields(source, sheet, r, normNo, tag)) {
            ++out.rowsLeftOut;
            continue;
        }
        const std::string blank(kBlank2);
        lines.push_back(Join({LeadField(clean(Cell(sheet, r, kColLevel1)), out.markerTexts), clean(Cell(sheet, r, kColLevel2)),
                              clean(Cell(sheet, r, kColLevel3)), clean(Cell(sheet, r, kColName)), clean(normNo),
                              clean(Cell(sheet, r, kColUnit)), clean(Cell(sheet, r, kColQuantity)),
                              clean(Cell(sheet, r, kColFeeClass)), blank, clean(Cell(sheet, r, kColRowId)), blank,
                              clean(tag), blank, blank, blank, blank, blank, blank,
                              clean(Cell(sheet, r, kColNormUnitSize))},
                             "|"));
    }

    const std::int16_t kind = state.ConvertedKind;
    if (kind == kBudgetKind || kind == kBillKind) {
        if (kind == kBudgetKind)
            for (const ReservedRow& row : kBudgetReservedRows) lines.push_back(ReservedRowLine(row));
        else
            for (const ReservedRow& row : kBillReservedRows) lines.push_back(ReservedRowLine(row));
        lines.push_back("属性文件|" + NumberText(kind));
        lines.push_back(PropertiesLine(source, state.Properties, clean, out.markerTexts));
    }

    lines.push_back("工料机单价| 1");
    const ui::Grid& prices = grids.prices;
    for (int j = 1; j < prices.Rows(); ++j) {
        const double code = base::LenientNumber(Cell(prices, j, 1));
        if (code < 1 || code > 999) continue;
        lines.push_back(NumberText(code) + "|" + NumberText(base::LenientNumber(Cell(prices, j, 2))));
    }

    lines.push_back("费率文件");
    const ui::Grid& rates = grids.rates;
    for (int k = 1; k <= kFeeClasses; ++k) {
        std::vector<std::string> cells;
        for (int col = 0; col < std::max(rates.Cols(), 1); ++col) cells.push_back(clean(Cell(rates, k, col)));
        lines.push_back(Join(cells, ","));
    }
    lines.push_back(" 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
    lines.push_back("0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
    lines.push_back("1,,, 1");
    lines.push_back("自采材料| 0");
    out.replacedCharacters = clean.replaced;
    return out;
}

void WriteConvertedProject(ConvertApp& app) {
    frmsjzhq& w = app.Main();
    ui::UiServices& ui = app.Ui();
    if (w.Text4.Text().empty()) {
        ui.MsgBox(kNoTargetMessage, ui::MsgIcon::Exclamation, ui::MsgButtons::OK, ui::kTitleProblem);
        return;
    }
    // The project as it was converted: a click on another option since then changes neither its
    // kind nor the rules its rows are written by.
    ConverterState converted = app.State();
    SourceKind source = w.Source();
    if (converted.Result) {
        source = converted.Result->Source;
        converted.ConvertedKind = converted.Result->Kind;
    }
    // Without its reserved rows and properties the main program would open a project of no kind.
    const std::int16_t kind = converted.ConvertedKind;
    if (kind != kBudgetKind && kind != kBillKind) {
        ui.Problem(kKindRefused);
        return;
    }
    const ConvertedProjectText written = ConvertedProjectLines(
        {w.ConversionSheet(), w.ConversionPrices(), w.ConversionRates()}, source, converted);
    const std::string target = text::Trim(w.Text4.Text());
    try {
        if (target.empty()) throw base::Failure("the target path is blank");
        base::AtomicTextWriter file(base::PathFromUtf8(target));
        for (const std::string& line : written.lines) file.WriteLine(line);
        file.Commit();
    } catch (const std::exception& failure) {
        ui.LogFailure(kSaveFailed, failure.what());
        ui.Problem(kSaveFailed);
        return;
    }
    std::string message(kSaved);
    if (written.replacedCharacters > 0)
        message += "\r\n有" + std::to_string(written.replacedCharacters) + "个分隔符或控制字符已写成空格。";
    if (written.markerTexts > 0)
        message += "\r\n有" + std::to_string(written.markerTexts) + "个字段与项目文件的段名相同，已在前面加全角空格。";
    if (written.rowsLeftOut > 0)
        message += "\r\n有" + std::to_string(written.rowsLeftOut) + "行的定额号不能写入，这些行未保存。";
    ui.Inform(message);
}

}  // namespace qfconvert
