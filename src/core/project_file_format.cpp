/*
 * Cuts project file lines into fields, makes texts fit to stand in such lines, and ties fixed
 * field numbers to places in ModPubVar. A line being read goes through SplitProjectLine, which
 * fills the caller's SplitBuffers. LineFields then looks into those same buffers, so its views
 * belong to the line split last and must be used or copied before the next split. On the way out,
 * AppendFieldText and the two functions built on it replace the characters that would break a line
 * or a list. WriterStageMessage turns the stage number of a failed save into the text for the
 * user.
 */
#include "core/project_file_format.h"

#include <array>

#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/project_file.h"
#include "core/split_buffers.h"

namespace core {

namespace project_file {

namespace {

// Compared as whole strings, so the accepted "新版本2" does not match through its likeness to
// "新版本2.1".
constexpr std::string_view kNewerMarks[] = {"新版本2.1", "新版本3", "新版本4", "新版本5"};

// The initialisers follow the member order of StateField: field, kind, text, number, integer. The
// two accessors of the other kinds stay null, so kind must be looked at before one is called.
StateField Text(int field, std::string& (*ref)(ModPubVar&)) { return {field, FieldKind::Text, ref, nullptr, nullptr}; }
StateField Number(int field, double& (*ref)(ModPubVar&)) { return {field, FieldKind::Number, nullptr, ref, nullptr}; }
StateField Integer(int field, std::int16_t& (*ref)(ModPubVar&)) {
    return {field, FieldKind::Integer, nullptr, nullptr, ref};
}

// The array size must follow the list: with a larger size the spare entries would have field 0 and
// null accessors. Values need not live in properties: fields 5 to 7 go to rates and field 22 to
// identity.
const std::array<StateField, 25> kPropertiesLine = {
    Text(1, [](ModPubVar& s) -> std::string& { return s.properties.ProjectName; }),
    Text(2, [](ModPubVar& s) -> std::string& { return s.properties.CompileScope; }),
    Text(3, [](ModPubVar& s) -> std::string& { return s.properties.ContractSection; }),
    Number(4, [](ModPubVar& s) -> double& { return s.properties.RouteLength; }),
    Number(5, [](ModPubVar& s) -> double& { return s.rates.EquipmentRate; }),
    Number(6, [](ModPubVar& s) -> double& { return s.rates.PlannedProfitRate; }),
    Number(7, [](ModPubVar& s) -> double& { return s.rates.CompositeTaxRate; }),
    Text(8, [](ModPubVar& s) -> std::string& { return s.properties.Compiler; }),
    Text(9, [](ModPubVar& s) -> std::string& { return s.properties.Reviewer; }),
    Text(10, [](ModPubVar& s) -> std::string& { return s.properties.CompileDate; }),
    Text(11, [](ModPubVar& s) -> std::string& { return s.properties.ProjectDescription; }),
    Text(12, [](ModPubVar& s) -> std::string& { return s.properties.RoadClass; }),
    Text(13, [](ModPubVar& s) -> std::string& { return s.properties.Terrain; }),
    Text(14, [](ModPubVar& s) -> std::string& { return s.properties.NewOrRebuild; }),
    Text(15, [](ModPubVar& s) -> std::string& { return s.properties.WorksType; }),
    Number(16, [](ModPubVar& s) -> double& { return s.properties.MaintenanceMonths; }),
    Number(17, [](ModPubVar& s) -> double& { return s.properties.WinterLabourRate; }),
    Number(18, [](ModPubVar& s) -> double& { return s.properties.RainLabourRate; }),
    Number(19, [](ModPubVar& s) -> double& { return s.properties.NightLabourRate; }),
    Number(20, [](ModPubVar& s) -> double& { return s.properties.TemporaryLabour; }),
    Text(21, [](ModPubVar& s) -> std::string& { return s.properties.SummaryToTable02; }),
    Integer(22, [](ModPubVar& s) -> std::int16_t& { return s.identity.SheetStyle; }),
    Text(23, [](ModPubVar& s) -> std::string& { return s.properties.CompilingUnit; }),
    Text(24, [](ModPubVar& s) -> std::string& { return s.properties.ProvisionalSumInBill; }),
    Text(25, [](ModPubVar& s) -> std::string& { return s.properties.OtherProperties; }),
};

// Starts at field 3 because field 1 is the line's tag and field 2 the saved current row, which
// ReadContext keeps.
const std::array<StateField, 8> kCellSettings = {
    Integer(3, [](ModPubVar& s) -> std::int16_t& { return s.options.PriceDecimals; }),
    Integer(4, [](ModPubVar& s) -> std::int16_t& { return s.options.TotalDecimals; }),
    Integer(5, [](ModPubVar& s) -> std::int16_t& { return s.options.InstallDecimals; }),
    Integer(6, [](ModPubVar& s) -> std::int16_t& { return s.otherCosts.RecomputeBasePrice; }),
    Integer(7, [](ModPubVar& s) -> std::int16_t& { return s.options.LockedRows; }),
    Integer(8, [](ModPubVar& s) -> std::int16_t& { return s.options.NormAmountByUnitPrice; }),
    Integer(9, [](ModPubVar& s) -> std::int16_t& { return s.options.SpareSetting1; }),
    Integer(10, [](ModPubVar& s) -> std::int16_t& { return s.options.SpareSetting2; }),
};

// Used as a direct index into SplitFields, so it must not exceed kSplitFieldsLast.
constexpr int kLineFields = 30;

bool NeedsCleaning(std::string_view text) {
    for (char c : text) {
        if (c == '|' || c == '\r' || c == '\n') return true;
    }
    return false;
}

}  // namespace

bool IsNewerFormatMark(std::string_view mark) {
    for (std::string_view newer : kNewerMarks) {
        if (mark == newer) return true;
    }
    return false;
}

// Any mark not matched exactly counts as Legacy, including an empty one and the newer marks.
// "新版本2.1" would come out as Legacy too, so IsNewerFormatMark has to be asked separately.
RowLayout LayoutOfMark(std::string_view mark) {
    if (mark == kCurrentFormatMark) return RowLayout::Current;
    if (mark == kVersion2Mark) return RowLayout::Version2;
    return RowLayout::Legacy;
}

// The span refers to a table with static storage, so it may be kept for as long as the program
// runs.
std::span<const StateField> PropertiesLineFields() { return kPropertiesLine; }
std::span<const StateField> CellSettingsFields() { return kCellSettings; }

void SplitProjectLine(SplitBuffers& split, const std::string& line) {
    split.SplitText[1] = line;
    SplitFileLine(split);
    // Both repairs concern a final bar only; an empty line has no last character to test and
    // leaves here.
    if (line.empty() || line.back() != '|') return;
    std::array<std::string, SplitBuffers::kSplitFieldsLast + 1>& fields = split.SplitFields;
    if (line.find('|') == line.size() - 1) {
        // Cut at "/" by the splitter (no "|" stands before the last character): the text before
        // the bar is field 1, whatever it holds.
        for (int n = 1; n <= kLineFields; ++n) fields[n].clear();
        // For "12/5|" the only bar is at index 4 of 5 characters, so field 1 becomes "12/5". A
        // line that is just "|" leaves every field empty.
        fields[1].assign(line, 0, line.size() - 1);
        return;
    }
    // The last field delivered carries the line's final bar.
    for (int n = kLineFields; n >= 1; --n) {
        // Searched from the back, since the last non-empty field is the one that can hold the bar;
        // earlier fields are not touched.
        std::string& field = fields[n];
        if (field.empty()) continue;
        // "a|b|" leaves "b|" here and it becomes "b". A field that is only "|" is kept, because
        // Raw must still show it and IsBar recognises it.
        if (field.size() > 1 && field.back() == '|') field.pop_back();
        return;
    }
}

const std::string& LineFields::Raw(int n) const { return split_.SplitField(n); }

std::string_view LineFields::Field(int n) const {
    const std::string& raw = Raw(n);
    if (IsBar(raw)) return {};
    return raw;
}

std::string LineFields::Trimmed(int n) const { return base::text::Trim(Field(n)); }

namespace {

// Strips blanks only, not tabs. "  ab " gives first 2 and end 4, so "ab"; a field of blanks ends
// with first equal to end and gives an empty view.
std::string_view TrimmedSpaces(std::string_view field) {
    std::size_t first = 0;
    std::size_t end = field.size();
    while (first < end && field[first] == ' ') ++first;
    while (end > first && field[end - 1] == ' ') --end;
    return field.substr(first, end - first);
}

}  // namespace

std::string_view LineFields::TrimmedView(int n) const { return TrimmedSpaces(Field(n)); }

void LineFields::TrimmedViews(int first, int count, std::string_view* out) const {
    // Without this a count of 0 would check the slot before first.
    if (count <= 0) return;
    Raw(first);  // the checks of the first and the last slot cover the ones between
    Raw(first + count - 1);
    for (int i = 0; i < count; ++i) {
        const std::string& raw = split_.SplitFields[static_cast<std::size_t>(first + i)];
        out[i] = IsBar(raw) ? std::string_view() : TrimmedSpaces(raw);
    }
}

// Text after the number is tolerated: "10m3" gives 10, which ReadLegacyRow relies on to part the
// unit size from the unit.
double LineFields::Value(int n) const { return base::LenientNumber(Field(n)); }

std::string FieldText(std::string_view text) {
    std::string out;
    AppendFieldText(out, text);
    return out;
}

void AppendFieldText(std::string& line, std::string_view text) {
    // Text without such characters is appended in one piece; only the rest is copied character by
    // character.
    if (!NeedsCleaning(text)) {
        line.append(text);
        return;
    }
    // One blank for each replaced character, so the length stays the same: "a|b" becomes "a b",
    // and a CR LF pair becomes two blanks.
    for (char c : text) line.push_back(c == '|' || c == '\r' || c == '\n' ? ' ' : c);
}

// "a,b，c" becomes "a、b、c". This cannot be undone on reading, as a replaced comma looks like a "、"
// that was typed.
std::string ListItemText(std::string_view text) {
    std::string out = FieldText(text);
    if (out.find(',') == std::string::npos && out.find("，") == std::string::npos) return out;
    out = base::text::Replace(out, ",", "、");
    return base::text::Replace(out, "，", "、");
}

}  // namespace project_file

ProjectFileWriteFailure::ProjectFileWriteFailure(int stage, int sheetRow, const std::string& what)
    : base::Failure(what), stage_(stage), sheetRow_(sheetRow) {}

// The case numbers must stay in step with the stages WriteProjectLines reports, or the user is
// sent to the wrong data. sheetRow matters in stage 1 only; stage 0 gives an empty text.
std::string WriterStageMessage(int stage, int sheetRow) {
    switch (stage) {
    case 0: return {};
    case 20: return "在保存文件时出错，请再保存试试。";
    case 1: return "在保存表格数据第" + std::to_string(sheetRow) + "行时出错，请再试试。";
    case 2: return "在保存工程属性数据时出错，请检查工程属性后再试试。";
    case 3: return "在保存单价数据时出错，请点击单价后再试试。";
    case 4: return "在保存费率数据时出错，请点击费率后再试试。";
    case 5: return "在保存自采材料数据时出错，请打开自采材料后再试试。";
    case 6: return "在保存运输费用数据时出错，请打开运输费用后再试试。";
    case 7: return "在保存原价计算数据时出错，请删除数据后再试试。";
    case 8: return "在保存单元格批注时出错，请删除批注后再试试。";
    case 9: return "在保存单元格设置时出错，请删除设置内容后再试试。";
    case 10: return "在保存总价调整数据时出错，请恢复后再试试。";
    case 11: return "在写入补充数据时出错，请再试试。";
    case 12: return "在写入增加数据1时出错，请再试试。";
    case 13: return "在写入建设单位管理费时出错，请再试试。";
    case 14: return "在写入报表设置值时出错，请再试试。";
    case 15: return "在写入文件列表时出错，请再试试。";
    // An unknown stage gets the same general text as stage 20, so a stage added without a case
    // still yields a message.
    default: return "在保存文件时出错，请再保存试试。";
    }
}

}  // namespace core
