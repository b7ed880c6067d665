#include "apps/qfconvert/wcost_project.h"

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "ui/grid.h"
#include "ui/jet_database.h"
#include "ui/ui_services.h"

namespace qfconvert {
namespace {

namespace text = base::text;
using Row = std::array<std::string, kSheetColumns>;

// A text field: trimmed; a Null one counts as absent, as an empty one.
std::string TextField(const ui::JetTable& table, const char* name) {
    const std::optional<std::string> value = table.Field(name);
    return value ? text::Trim(*value) : std::string();
}

// A number field: a Null one has no value to convert.
double NumberField(const ui::JetTable& table, const char* name) {
    const std::optional<std::string> value = table.Field(name);
    if (!value) throw base::Failure(std::string("field ") + name + " holds no value");
    return base::LenientNumber(*value);
}

// A field that must hold a number as a whole: optional blanks, sign, digits with one point and
// an exponent.
double StrictNumberField(const ui::JetTable& table, const char* name) {
    const std::optional<std::string> value = table.Field(name);
    const std::string t = value ? text::Trim(*value) : std::string();
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (i < t.size() && t[i] == '.') ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (digits > 0 && i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        std::size_t exponent = 0;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j, ++exponent;
        if (exponent > 0) i = j;
    }
    if (digits == 0 || i != t.size()) throw base::Failure(std::string("field ") + name + " holds no number");
    return base::LenientNumber(t);
}

void WriteRow(ui::Grid& sheet, int r, const Row& row) {
    for (int col = 0; col < kSheetColumns; ++col) sheet.SetTextMatrix(r, col, row[static_cast<std::size_t>(col)]);
}

Row ReadRow(const ui::Grid& sheet, int r) {
    Row row;
    for (int col = 0; col < kSheetColumns; ++col) row[static_cast<std::size_t>(col)] = sheet.TextMatrix(r, col);
    return row;
}

Row ItemRow(const ui::JetTable& list, double sort) {
    Row row;
    row[kColSortNo] = base::ZeroPointNumber(sort);
    const std::string number = TextField(list, "strMe");
    const double level = NumberField(list, "Class");
    if (!number.empty()) {
        if (level == 2) row[kColLevel1] = number;
        if (level == 3) row[kColLevel2] = number;
        if (level == 4) row[kColLevel3] = number;
    }
    row[kColName] = TextField(list, "name");
    row[kColUnit] = TextField(list, "Unit");
    const double quantity = NumberField(list, "SLValue1");
    const double second = NumberField(list, "SLValue2");
    if (quantity != 0 && second != 0) {
        row[kColQuantity] = base::SpacedNumber(quantity) + "/" + base::SpacedNumber(second);
    } else if (quantity != 0) {
        row[kColQuantity] = base::ZeroPointNumber(quantity);
    }
    row[kColWbs] = TextField(list, "WBS");
    return row;
}

Row NormRow(const ui::JetTable& sub, const std::string& name, const std::string& wbs) {
    Row row;
    row[kColSortNo] = "  ";
    row[kColName] = name;
    const std::string code = TextField(sub, "DECode");
    const double codeValue = base::LenientNumber(code);
    if (codeValue > 1000000) {
        row[kColNormNo] = code;
    } else if (codeValue > 0 && codeValue < 1000000) {
        row[kColNormNo] = base::ZeroPointNumber(codeValue);
    }
    // "1000m3": 1000 units of m3; "m3": a unit of its own size.
    const std::string unit = TextField(sub, "Unit");
    if (!unit.empty()) {
        const double size = base::LenientNumber(unit);
        if (size == 0) {
            row[kColUnit] = unit;
            row[kColNormUnitSize] = "1";
        } else {
            row[kColUnit] = text::Trim(text::Mid(unit, static_cast<int>(base::ShortNumber(size).size()) + 1));
            row[kColNormUnitSize] = base::ZeroPointNumber(size);
        }
    }
    // A norm without a unit has no unit size to take its quantity from.
    if (row[kColNormUnitSize].empty()) throw base::Failure("a norm without its unit");
    row[kColQuantity] = base::ZeroPointNumber(NumberField(sub, "Value") * base::LenientNumber(row[kColNormUnitSize]));
    row[kColFeeClass] = FeeClassText(NumberField(sub, "FLNo"), FeeClassSpelling::Wcost);
    row[kColWbs] = wbs;
    return row;
}

class WcostConversion {
public:
    explicit WcostConversion(ConvertApp& app) : app_(app), sheet_(app.Main().ConversionSheet()) {}

    void Run();
    // What a failure leaves in the sheet: the rows made so far.
    void KeepRowsMade() {
        if (items_.empty() || written_) return;
        WriteItems();
    }

private:
    struct Item {
        Row row;
        std::vector<Row> norms;
    };
    ConvertApp& app_;
    ui::Grid& sheet_;
    std::vector<Item> items_;
    bool written_ = false;

    void ReadItems(ui::JetDatabase& db);
    void ReadNorms(ui::JetDatabase& db);
    void ReadProperties(ui::JetDatabase& db);
    void WriteItems();
    void FinishBill();
};

void WcostConversion::ReadItems(ui::JetDatabase& db) {
    const std::unique_ptr<ui::JetTable> list = db.OpenTable("List");
    if (list->RecordCount() <= 0) return;
    for (list->MoveFirst(); !list->AtEnd(); list->MoveNext()) {
        const double parent = NumberField(*list, "Parent");
        const double sort = NumberField(*list, "lngSort");
        if (!((parent >= 1 && parent < 2) || sort == 1)) continue;
        if (static_cast<int>(items_.size()) >= kLastSheetRow) throw base::Failure("more rows than the sheet holds");
        items_.push_back({ItemRow(*list, sort), {}});
    }
}

// The items with their norms into the sheet, from row 1.
void WcostConversion::WriteItems() {
    int rows = 1;
    for (const Item& item : items_) rows += 1 + static_cast<int>(item.norms.size());
    sheet_.SetRows(rows);
    int r = 1;
    for (const Item& item : items_) {
        WriteRow(sheet_, r++, item.row);
        for (const Row& norm : item.norms) WriteRow(sheet_, r++, norm);
    }
    written_ = true;
}

void WcostConversion::ReadNorms(ui::JetDatabase& db) {
    // The first item row of each key, as a search of the sheet from the top finds it.
    std::unordered_map<std::string, std::size_t> firstItem;
    for (std::size_t i = 0; i < items_.size(); ++i) firstItem.emplace(text::Trim(items_[i].row[kColWbs]), i);
    const std::unique_ptr<ui::JetTable> sub = db.OpenTable("SubList");
    if (sub->RecordCount() <= 0) return;
    int rows = static_cast<int>(items_.size());
    for (sub->MoveFirst(); !sub->AtEnd(); sub->MoveNext()) {
        const std::string wbs = TextField(*sub, "WBS");
        if (wbs.empty()) continue;
        const auto found = firstItem.find(wbs);
        if (found == firstItem.end()) continue;
        const std::optional<std::string> name = sub->Field("SubItemName");
        if (!name || name->empty()) continue;
        if (rows >= kLastSheetRow) throw base::Failure("more rows than the sheet holds");
        // Each norm after the norms its item already has, in the order of SubList.
        Item& item = items_[found->second];
        item.norms.push_back(NormRow(*sub, text::Trim(*name), wbs));
        ++rows;
    }
}

void WcostConversion::ReadProperties(ui::JetDatabase& db) {
    const std::unique_ptr<ui::JetTable> properties = db.OpenTable("Propertys");
    ConvertedProperties& p = app_.State().Properties;
    double* const targets[] = {&p.EquipmentRate, &p.PlannedProfitRate, &p.CompositeTaxRate, &p.RouteLength};
    int k = 0;
    for (properties->MoveFirst(); !properties->AtEnd() && k < 4; properties->MoveNext())
        *targets[k++] = StrictNumberField(*properties, "PValue");
}

void WcostConversion::FinishBill() {
    sheet_.RemoveItem(1);
    for (int r = 1; r < sheet_.Rows(); ++r) {
        const std::string name = text::Trim(sheet_.TextMatrix(r, kColName));
        const int chapterEnd = text::InStr(name, "章");
        if (text::Left(name, 1) == "第" && chapterEnd > 0) {
            sheet_.SetTextMatrix(r, kColLevel1, text::Trim(text::Left(name, chapterEnd)));
            sheet_.SetTextMatrix(r, kColName, text::Trim(text::Mid(name, chapterEnd + 1)));
        }
        // Numbers below 100 and three-part numbers (203-1-a) are sub-item numbers; an empty
        // column 2 has none to move and leaves a sub-item number of column 3 standing.
        const std::string number = text::Trim(sheet_.TextMatrix(r, kColLevel2));
        if (number.empty()) continue;
        int dashes = 0;
        for (const char c : number) dashes += c == '-' ? 1 : 0;
        if (base::LenientNumber(number) < 100 || dashes == 2) {
            sheet_.SetTextMatrix(r, kColLevel3, number);
            sheet_.SetTextMatrix(r, kColLevel2, "");
        }
    }
}

void WcostConversion::Run() {
    const std::filesystem::path file = base::PathFromUtf8(app_.Main().Text1.Text());
    {
        const std::unique_ptr<ui::JetDatabase> db = app_.Jet().Open(file);
        ReadItems(*db);
        WriteItems();
        if (!items_.empty()) {
            // Sorted by all columns from the left, as the grid compares them.
            sheet_.SortRows(1, sheet_.Rows() - 1, [] {
                std::vector<ui::SortKey> keys;
                for (int col = 0; col < kSheetColumns; ++col) keys.push_back({col, ui::SortOrder::GenericAscending});
                return keys;
            }());
            for (std::size_t i = 0; i < items_.size(); ++i) items_[i].row = ReadRow(sheet_, static_cast<int>(i) + 1);
            written_ = false;
        }
        ReadNorms(*db);
        WriteItems();
        ReadProperties(*db);
    }
    const std::int16_t kind = app_.State().ConvertedKind;
    if (kind == kBudgetKind) {
        // The export's last three rows are its own closing rows.
        for (int i = 0; i < 3 && sheet_.Rows() > 1; ++i) sheet_.RemoveItem(sheet_.Rows() - 1);
    }
    NumberConvertedRows(sheet_);
    if (kind == kBillKind) FinishBill();
}

}  // namespace

void ConvertWcostProject(ConvertApp& app) {
    WcostConversion conversion(app);
    try {
        conversion.Run();
    } catch (const std::exception& failure) {
        conversion.KeepRowsMade();
        app.Ui().LogFailure(kProjectConvertFailed, failure.what());
        app.Ui().Warn(kProjectConvertFailed, ui::kTitleProblem);
        app.Main().Command7.SetEnabled(false);
        app.State().Result.reset();
        return;
    }
    app.Ui().Inform(kProjectConverted);
}

}  // namespace qfconvert
