#include "apps/qfconvert/wcost_project.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/first_row_of_key.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_views.h"
#include "ui/generic_order.h"
#include "ui/grid.h"
#include "ui/prefetch_row.h"
#include "ui/jet_database.h"
#include "ui/ui_services.h"

namespace qfconvert {
namespace {

namespace text = base::text;
// A sheet row's texts, all its columns: a vector of its own, handed to the sheet as it stands.
using Row = std::vector<std::string>;

// The trimming of a text with a blank at one end at least.
void TrimBlanksAtEnds(std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(' '));
}

// The text without its blanks (U+0020) at either end, trimmed where it stands. Most fields have
// no blank at either end: they are looked at only at their ends, where they are read.
inline void TrimBlanks(std::string& text) {
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) TrimBlanksAtEnds(text);
}

// A text field: trimmed; a Null one counts as absent, as an empty one.
std::string TextField(const ui::JetTable& table, std::string_view name) {
    std::optional<std::string> value = table.Field(name);
    if (!value) return std::string();
    TrimBlanks(*value);
    return std::move(*value);
}

// The same, read into a row's cell where it stands: the text is moved once, from the field into
// the cell.
void ReadTextField(const ui::JetTable& table, std::string_view name, std::string& cell) {
    std::optional<std::string> value = table.Field(name);
    if (!value) {
        cell.clear();
        return;
    }
    cell = std::move(*value);
    TrimBlanks(cell);
}

// The text of a number field: a Null one has no value to convert.
std::optional<std::string> NumberFieldText(const ui::JetTable& table, std::string_view name) {
    std::optional<std::string> value = table.Field(name);
    if (!value) throw base::Failure("field " + std::string(name) + " holds no value");
    return value;
}

double NumberField(const ui::JetTable& table, std::string_view name) {
    return base::LenientNumber(*NumberFieldText(table, name));
}

// A field that must hold a number as a whole: optional blanks, sign, digits with one point and
// an exponent.
double StrictNumberField(const ui::JetTable& table, std::string_view name) {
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
    if (digits == 0 || i != t.size()) throw base::Failure("field " + std::string(name) + " holds no number");
    return base::LenientNumber(t);
}

// The row's texts handed to the sheet, none copied.
void WriteRow(ui::Grid& sheet, int r, Row& row) { sheet.TakeRowTexts(r, std::move(row)); }

// The first column's cell of a row whose text was written from number (as ZeroPointNumber writes
// it). A whole number of fewer than 16 digits is written as its digits, which read back as the
// number itself: it needs no reading.
ui::GenericSortCell FirstSortCellOf(const std::string& text, double number) {
    if (std::floor(number) == number && std::fabs(number) < 1e15) return ui::GenericSortCell{&text, true, number};
    return ui::GenericSortCellOf(text);
}

// The order of the rows sorted by all columns from the left, ascending, equal rows in their
// order: the order the grid's generic sort puts them in. The first column's texts were written
// from firstNumbers. Each cell's number is read once: the first column's before the sort, since
// every comparison reads it, a further column's when a comparison first reaches it (most rows
// differ in their first).
std::vector<std::size_t> SortedOrder(const std::vector<const Row*>& rows, const std::vector<double>& firstNumbers) {
    std::vector<ui::GenericSortCell> firstKeys;
    firstKeys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) firstKeys.push_back(FirstSortCellOf((*rows[i])[0], firstNumbers[i]));
    // The further columns by column, each column's cells made when a comparison first reaches it.
    std::array<std::vector<ui::GenericSortCell>, kSheetColumns> keys;
    std::array<std::vector<char>, kSheetColumns> read;
    const auto key = [&](std::size_t row, std::size_t col) -> const ui::GenericSortCell& {
        if (read[col].empty()) {
            keys[col].resize(rows.size());
            read[col].resize(rows.size(), 0);
        }
        if (!read[col][row]) {
            keys[col][row] = ui::GenericSortCellOf((*rows[row])[col]);
            read[col][row] = 1;
        }
        return keys[col][row];
    };
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (const int cmp = ui::CompareGenericSortCells(firstKeys[a], firstKeys[b]); cmp != 0) return cmp < 0;
        for (std::size_t col = 1; col < kSheetColumns; ++col) {
            const int cmp = ui::CompareGenericSortCells(key(a, col), key(b, col));
            if (cmp != 0) return cmp < 0;
        }
        return false;
    });
    return order;
}

Row ItemRow(const ui::JetTable& list, double sort) {
    Row row(kSheetColumns);
    row[kColSortNo] = base::ZeroPointNumber(sort);
    const std::string number = TextField(list, "strMe");
    const double level = NumberField(list, "Class");
    if (!number.empty()) {
        if (level == 2) row[kColLevel1] = number;
        if (level == 3) row[kColLevel2] = number;
        if (level == 4) row[kColLevel3] = number;
    }
    ReadTextField(list, "name", row[kColName]);
    ReadTextField(list, "Unit", row[kColUnit]);
    const double quantity = NumberField(list, "SLValue1");
    const double second = NumberField(list, "SLValue2");
    if (quantity != 0 && second != 0) {
        row[kColQuantity] = base::SpacedNumber(quantity) + "/" + base::SpacedNumber(second);
    } else if (quantity != 0) {
        row[kColQuantity] = base::ZeroPointNumber(quantity);
    }
    ReadTextField(list, "WBS", row[kColWbs]);
    return row;
}

// What a norm row's unit field makes of its unit columns and the size its quantity is multiplied
// by. It follows from the field's text alone, and an export gives most of its norms one of a few
// units, mostly in runs: a norm with the unit of the one before takes its texts as they were made.
struct NormUnit {
    bool made = false;
    std::string field;  // the field's text, trimmed
    std::string unit;
    std::string unitSize;
    double size = 0;  // the unit size's text read back as a number
};

const NormUnit& NormUnitOf(std::string field, NormUnit& last) {
    if (last.made && field == last.field) return last;
    last = NormUnit{true, std::move(field), "", "", 0};
    const std::string& unit = last.field;
    // "1000m3": 1000 units of m3; "m3": a unit of its own size.
    if (!unit.empty()) {
        const double size = base::LenientNumber(unit);
        if (size == 0) {
            last.unit = unit;
            last.unitSize = "1";
        } else {
            last.unit = text::Trim(text::Mid(unit, static_cast<int>(base::ShortNumber(size).size()) + 1));
            last.unitSize = base::ZeroPointNumber(size);
        }
        last.size = base::LenientNumber(last.unitSize);
    }
    return last;
}

// A number written as the sheet writes numbers, remembered for the next one: the norms of a run
// mostly have the same quantity.
struct LastNumberText {
    bool made = false;
    double value = 0;
    std::string text;
    const std::string& Of(double v) {
        if (!made || v != value) {
            made = true;
            value = v;
            text = base::ZeroPointNumber(v);
        }
        return text;
    }
};

// The fee class text of a fee class field, remembered for the next norm: an item's norms mostly
// share their class, spelt alike.
struct LastFeeClassText {
    bool made = false;
    std::string field;
    std::string text;
    const std::string& Of(const std::string& fieldText) {
        if (!made || fieldText != field) {
            made = true;
            field = fieldText;
            text = FeeClassText(base::LenientNumber(field), FeeClassSpelling::Wcost);
        }
        return text;
    }
};

// The texts a norm row takes from the norms before it.
struct NormRowMemo {
    NormUnit unit;
    LastNumberText quantity;
    LastFeeClassText feeClass;
};

// 序号 of every norm row: two blanks, which keep it apart from the items' numbers.
const std::string kNormSortNo = "  ";

// The columns of a norm's row beside its name and key, which the row holds already.
void ReadNormColumns(const ui::JetTable& sub, Row& row, NormRowMemo& memo) {
    row[kColSortNo] = kNormSortNo;
    std::string& normNo = row[kColNormNo];
    ReadTextField(sub, "DECode", normNo);
    const double codeValue = base::LenientNumber(normNo);
    // A code above 1000000 stands as read.
    if (codeValue > 0 && codeValue < 1000000) {
        normNo = base::ZeroPointNumber(codeValue);
    } else if (!(codeValue > 1000000)) {
        normNo.clear();
    }
    const NormUnit& unit = NormUnitOf(TextField(sub, "Unit"), memo.unit);
    // A norm without a unit has no unit size to take its quantity from.
    if (unit.unitSize.empty()) throw base::Failure("a norm without its unit");
    row[kColUnit] = unit.unit;
    row[kColNormUnitSize] = unit.unitSize;
    row[kColQuantity] = memo.quantity.Of(NumberField(sub, "Value") * unit.size);
    row[kColFeeClass] = memo.feeClass.Of(*NumberFieldText(sub, "FLNo"));
}

class WcostConversion {
public:
    explicit WcostConversion(ConvertApp& app) : app_(app), sheet_(app.Main().ConversionSheet()) {}

    void Run();
    // Why the step running when a failure came stopped the conversion, as the refusal names it.
    std::string_view Cause() const { return cause_; }
    // What a failure leaves in the sheet: the rows made so far.
    void KeepRowsMade() {
        if (items_.empty() || written_) return;
        WriteItems();
    }

private:
    // A norm row and the item it goes under (an index into items_).
    struct Norm {
        std::size_t item;
        Row row;
    };
    ConvertApp& app_;
    ui::Grid& sheet_;
    std::vector<Row> items_;
    // Each item's sort number, which its first column was written from.
    std::vector<double> itemSorts_;
    // In the order of SubList; each goes after the norms its item already has.
    std::vector<Norm> norms_;
    bool written_ = false;
    std::string_view cause_;

    void ReadItems(ui::JetDatabase& db);
    void SortItems();
    void ReadNorms(ui::JetDatabase& db);
    void ReadProperties(ui::JetDatabase& db);
    void WriteItems(int numberedRows = 0);
    void FinishBill();
};

void WcostConversion::ReadItems(ui::JetDatabase& db) {
    const std::unique_ptr<ui::JetTable> list = db.OpenTable("List");
    if (list->RecordCount() <= 0) return;
    items_.reserve(static_cast<std::size_t>(std::min<long>(list->RecordCount(), kLastSheetRow)));
    itemSorts_.reserve(items_.capacity());
    for (list->MoveFirst(); !list->AtEnd(); list->MoveNext()) {
        const double parent = NumberField(*list, "Parent");
        const double sort = NumberField(*list, "lngSort");
        if (!((parent >= 1 && parent < 2) || sort == 1)) continue;
        if (static_cast<int>(items_.size()) >= kLastSheetRow) {
            cause_ = kTooManyRows;
            throw base::Failure("more rows than the sheet holds");
        }
        items_.push_back(ItemRow(*list, sort));
        itemSorts_.push_back(sort);
    }
}

// The items sorted by all their columns from the left, as the sheet's sort put them.
void WcostConversion::SortItems() {
    std::vector<const Row*> rows;
    rows.reserve(items_.size());
    for (const Row& item : items_) rows.push_back(&item);
    const std::vector<std::size_t> order = SortedOrder(rows, itemSorts_);
    std::vector<Row> sorted;
    sorted.reserve(items_.size());
    for (const std::size_t i : order) sorted.push_back(std::move(items_[i]));
    items_ = std::move(sorted);
}

// The items with their norms into the sheet, from row 1, each row's texts handed over once. The
// rows above numberedRows get the identifiers NumberConvertedRows would give them, on the way in.
void WcostConversion::WriteItems(int numberedRows) {
    // Where each item's norms start among the norms ordered by item (SubList's order kept).
    std::vector<std::size_t> start(items_.size() + 1, 0);
    for (const Norm& norm : norms_) ++start[norm.item + 1];
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    std::vector<Row*> byItem(norms_.size());
    {
        std::vector<std::size_t> next(start.begin(), start.end() - 1);
        for (Norm& norm : norms_) byItem[next[norm.item]++] = &norm.row;
    }
    // The rows in the sheet's order. The norms were made in SubList's order, so that each row is
    // far from the one before in memory: its texts are fetched a few rows ahead of their turn.
    std::vector<Row*> order;
    order.reserve(items_.size() + norms_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        order.push_back(&items_[i]);
        for (std::size_t n = start[i]; n < start[i + 1]; ++n) order.push_back(byItem[n]);
    }
    // One notice for the sheet at the end; the sheet then takes each row looking only at its first
    // cells, and the row's identifier is written: only those cells are fetched. The bench's
    // conversion takes 18.5 ms with the fetches ahead and 23.5 ms without (means of four medians
    // of five, run by turns).
    ui::GridBatch batch(sheet_);
    constexpr std::size_t kRowsAhead = ui::kRowsFetchedAhead;
    sheet_.SetRows(1 + static_cast<int>(order.size()));
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k + 2 * kRowsAhead < order.size()) __builtin_prefetch(order[k + 2 * kRowsAhead]);
        if (k + kRowsAhead < order.size()) {
            const Row& ahead = *order[k + kRowsAhead];
            ui::PrefetchRow(ahead.data(), ahead.size(), {0});
            ui::PrefetchRow(ahead.data(), ahead.size(), {kColRowId}, ui::PrefetchFor::Writing);
        }
        const int r = static_cast<int>(k) + 1;
        Row& row = *order[k];
        if (r < numberedRows) row[kColRowId] = ConvertedRowId(r);
        WriteRow(sheet_, r, row);
    }
    written_ = true;
}

void WcostConversion::ReadNorms(ui::JetDatabase& db) {
    // The first item row of each key, as a search of the sheet from the top finds it.
    FirstRowOfKey firstItem(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) firstItem.Add(text::TrimmedView(items_[i][kColWbs]), i);
    const std::unique_ptr<ui::JetTable> sub = db.OpenTable("SubList");
    if (sub->RecordCount() <= 0) return;
    norms_.reserve(static_cast<std::size_t>(std::min<long>(sub->RecordCount(), kLastSheetRow)));
    int rows = static_cast<int>(items_.size());
    NormRowMemo memo;
    // Where the next norm's item is looked for first: the item of the norm before, or the one
    // before it when the norms walk the items backwards (an export sorted the other way round
    // from its sort numbers), so that either way the item is mostly found at the first try.
    std::size_t lastItem = 0;
    std::size_t likelyItem = 0;
    // The row the next norm is read into, its key first: a record that makes no norm leaves it to
    // the next, whose key takes the place of its own.
    Row row;
    for (sub->MoveFirst(); !sub->AtEnd(); sub->MoveNext()) {
        if (row.empty()) row.resize(kSheetColumns);
        const std::string& wbs = row[kColWbs];
        ReadTextField(*sub, "WBS", row[kColWbs]);
        if (wbs.empty()) continue;
        const std::optional<std::size_t> found = firstItem.FindNear(wbs, likelyItem);
        if (!found) continue;
        likelyItem = *found + 1 == lastItem && *found > 0 ? *found - 1 : *found;
        lastItem = *found;
        std::optional<std::string> name = sub->Field("SubItemName");
        if (!name || name->empty()) continue;
        if (rows >= kLastSheetRow) {
            cause_ = kTooManyRows;
            throw base::Failure("more rows than the sheet holds");
        }
        row[kColName] = std::move(*name);
        TrimBlanks(row[kColName]);
        ReadNormColumns(*sub, row, memo);
        norms_.push_back({*found, std::move(row)});
        row.clear();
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
    const std::int16_t kind = app_.State().ConvertedKind;
    // The export's last three rows are its own closing rows.
    const int closingRows = kind == kBudgetKind ? 3 : 0;
    bool numbered = false;
    {
        std::error_code error;
        cause_ = std::filesystem::file_size(file, error) == 0 && !error ? kWcostFileEmpty : kNotWcostDatabase;
        const std::unique_ptr<ui::JetDatabase> db = app_.Jet().Open(file);
        cause_ = kWcostDataDamaged;
        ReadItems(*db);
        // A List without items leaves the sheet without rows, whatever fails after.
        if (items_.empty()) WriteItems();
        SortItems();
        ReadNorms(*db);
        // The properties are read before the rows go into the sheet, so that the rows can carry
        // their identifiers in: a failure of the properties still leaves the rows without them.
        ReadProperties(*db);
        // The rows the sheet keeps after the closing rows; a count NumberConvertedRows refuses is
        // left to it, to fail as it does.
        const int kept = std::max(1 + static_cast<int>(items_.size() + norms_.size()) - closingRows, 1);
        numbered = kept >= 2 && kept - 1 <= kLastSheetRow;
        WriteItems(numbered ? kept : 0);
    }
    for (int i = 0; i < closingRows && sheet_.Rows() > 1; ++i) sheet_.RemoveItem(sheet_.Rows() - 1);
    cause_ = sheet_.Rows() < 2 ? kWcostWithoutRows : kTooManyRows;
    if (!numbered) NumberConvertedRows(sheet_);
    cause_ = {};
    if (kind == kBillKind) FinishBill();
}

}  // namespace

void ConvertWcostProject(ConvertApp& app) {
    WcostConversion conversion(app);
    try {
        conversion.Run();
    } catch (const std::exception& failure) {
        conversion.KeepRowsMade();
        ShowConversionFailure(app, failure.what(), conversion.Cause());
        return;
    }
    app.Ui().Inform(kProjectConverted);
}

}  // namespace qfconvert
