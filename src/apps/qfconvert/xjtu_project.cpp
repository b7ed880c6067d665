#include "apps/qfconvert/xjtu_project.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/decimal_text.h"
#include "apps/qfconvert/field_splitters.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "apps/qfconvert/recycled_rows.h"
#include "base/failure.h"
#include "base/field_splitter.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "base/text_views.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace qfconvert {
namespace {

namespace text = base::text;

constexpr double kFirstNorm = 1000000;
// Codes from here on are supplementary norms, which the catalogue does not hold.
constexpr double kFirstSupplementaryNorm = 9020000;
// The last row a text may fill.
constexpr int kLastXjtuRow = 32764;

bool IsNormCode(double v) { return v >= kFirstNorm && v < kFirstSupplementaryNorm; }

// A sheet row's texts, all its columns, made here and handed to the sheet once.
using Row = SheetRowTexts;

struct CatalogueNorm {
    double code = 0;
    std::string name;
    double unitSize = 0;
    std::string unit;
    // The unit size as a norm row shows it.
    std::string unitSizeText = base::ZeroPointNumber(unitSize);
};

// The catalogue's norms by code, the first line of each code only.
using Catalogue = std::vector<CatalogueNorm>;

// The norm of the code, looked for first at the norm found before and the one after it: a text
// lists an item's norms mostly in the catalogue's order, and a search through the whole catalogue
// waits for memory at each of its steps. last is where the norm found was.
const CatalogueNorm* FindNorm(const Catalogue& catalogue, double code, std::size_t& last) {
    for (std::size_t k = last; k < catalogue.size() && k <= last + 1; ++k)
        if (catalogue[k].code == code) {
            last = k;
            return &catalogue[k];
        }
    const auto found =
        std::lower_bound(catalogue.begin(), catalogue.end(), code, [](const CatalogueNorm& n, double c) { return n.code < c; });
    if (found == catalogue.end() || found->code != code) return nullptr;
    last = static_cast<std::size_t>(found - catalogue.begin());
    return &*found;
}

// The quantity column's text of a number read from a field: the field itself when it is written
// as the sheet writes numbers.
std::string QuantityText(std::string_view field) {
    if (ReadZeroPointText(field)) return std::string(field);
    return base::ZeroPointNumber(base::LenientNumber(field));
}

// SplitCommaFields200's rule, for the comma layout's lines cut into views of List1's own texts.
constexpr base::FieldSplitRule kCommaRule = base::FieldSplitRuleOf("qfconvert", "SplitCommaFields200");

// A text of digits alone, without a leading zero, short enough to be read exactly: its number
// written as the sheet writes numbers is the text itself.
bool IsPlainWholeNumber(std::string_view text) {
    if (text.empty() || text.size() > 15 || text[0] == '0') return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

class XjtuConversion {
public:
    XjtuConversion(ConvertApp& app, RecycledRows& recycled)
        : app_(app), w_(app.Main()), sheet_(w_.ConversionSheet()), s_(app.Splitters()), recycled_(recycled) {}

    void Run();
    // What a failure leaves: the rows made so far, as they stand.
    void KeepRowsWritten() { WriteRows(); }

private:
    ConvertApp& app_;
    frmsjzhq& w_;
    ui::Grid& sheet_;
    FieldSplitters& s_;
    RecycledRows& recycled_;
    int next_ = 2;
    // The rows from sheet row 2 on, made whole before the sheet gets them: a cell written one at a
    // time through the sheet costs more than the text it holds.
    std::vector<Row> rows_;
    // Per row of rows_, the number its norm column reads as (0 for a row without a norm).
    std::vector<double> normCodes_;
    bool anyNorm_ = false;
    bool written_ = false;
    bool blankLayout_ = false;
    double keptFeeClass_ = 0;
    std::optional<Catalogue> catalogue_;
    // Where in the catalogue the latest norm completed was found.
    std::size_t lastNorm_ = 0;
    // The comma layout's fields, views into the line of List1 they come from: the shared slots get
    // a line only when the conversion leaves the comma layout (SyncSplitters), as each comma split
    // empties every slot and so leaves nothing of the lines before.
    std::array<std::string_view, kSplitSlots + 1> fields_{};
    int fieldCount_ = 0;
    // The line of List1 whose comma split the shared slots do not hold yet (-1: none).
    int unsyncedLine_ = -1;
    // The fee class text of the latest norm row completed and what it became.
    std::string lastFeeText_, lastCompletedFee_;

    std::string_view F(int k) const {
        return blankLayout_ ? std::string_view(s_.SplitFields[static_cast<std::size_t>(k)]) : fields_[static_cast<std::size_t>(k)];
    }
    int FieldCount() const { return blankLayout_ ? s_.SplitFieldCount : fieldCount_; }
    double N(int k) const { return base::LenientNumber(F(k)); }
    Row& NewRow();
    void SplitComma(int index);
    void SyncSplitters();
    void ReadLine(int index, int last);
    void ItemFormA();
    void ItemFormB();
    void Norms(int from, double feeClass);
    const Catalogue& Catalog();
    void CompleteNorm(Row& row, double code);
    const std::string& CompletedFee(const std::string& feeText);
    void FinishRows();
    void WriteRows();
};

// An empty row after the rows made (sheet row next_ - 1).
Row& XjtuConversion::NewRow() {
    if (next_ > kLastXjtuRow) throw base::Failure("more rows than the sheet holds");
    ++next_;
    normCodes_.push_back(0);
    return rows_.emplace_back(recycled_.Take());
}

void XjtuConversion::ItemFormA() {
    Row& row = NewRow();
    row[kColLevel2] = text::TrimmedView(F(1));
    row[kColName] = text::TrimmedView(F(2));
    row[kColUnit] = text::TrimmedView(F(3));
    row[kColQuantity] = QuantityText(F(4));
    if (N(7) > 0) Norms(8, N(6));
}

void XjtuConversion::ItemFormB() {
    Row& row = NewRow();
    row[kColLevel1] = text::TrimmedView(F(7));
    row[kColName] = text::TrimmedView(F(3));
    row[kColUnit] = text::TrimmedView(F(4));
    row[kColQuantity] = QuantityText(F(5));
}

// The norms of a line from field from on: a code and its quantity; a further norm only behind a
// field that is exactly "0".
void XjtuConversion::Norms(int from, double feeClass) {
    const std::string feeText = base::ZeroPointNumber(feeClass);
    for (int k = from; k <= FieldCount() && k < kSplitSlots; ++k) {
        if (k > from && F(k - 1) != "0") continue;
        const double code = N(k);
        if (!IsNormCode(code)) continue;
        Row& row = NewRow();
        if (IsPlainWholeNumber(F(k))) {
            row[kColNormNo] = F(k);
            normCodes_.back() = code;
        } else {
            row[kColNormNo] = base::ZeroPointNumber(code);
            normCodes_.back() = base::LenientNumber(row[kColNormNo]);
        }
        anyNorm_ = anyNorm_ || IsNormCode(normCodes_.back());
        row[kColQuantity] = QuantityText(F(k + 1));
        row[kColFeeClass] = feeText;
    }
}

// The line cut as SplitCommaFields200 cuts it, into fields_: a line past the last slot keeps the
// count of the line before, as the trapped split does.
void XjtuConversion::SplitComma(int index) {
    try {
        unsyncedLine_ = index;
        fieldCount_ = base::SplitFieldViewsInto(w_.List1.List(index), kCommaRule, fields_.data());
    } catch (const base::Failure&) {
    }
}

// The shared slots, line and count as SplitCommaFields200 leaves them after the latest comma line.
void XjtuConversion::SyncSplitters() {
    if (unsyncedLine_ < 0) return;
    s_.SplitLine = w_.List1.List(unsyncedLine_);
    s_.SplitCommaFields200();
    s_.SplitFieldCount = static_cast<std::int16_t>(fieldCount_);
    unsyncedLine_ = -1;
}

void XjtuConversion::ReadLine(int index, int last) {
    if (blankLayout_) {
        s_.SplitLine = w_.List1.List(index);
        s_.SplitFieldsByBlank();
    } else {
        SplitComma(index);
        // The first line without a separator switches to the blank layout for good; an empty
        // line is no such line.
        if (fieldCount_ <= 2 && !w_.List1.List(index).empty()) {
            SyncSplitters();
            blankLayout_ = true;
            s_.SplitFieldsByBlank();
        }
    }
    if (!blankLayout_) {
        ConvertedProperties& p = app_.State().Properties;
        if (index == 0) {
            p.ProjectName = std::string(F(1));
            p.CompileScope = std::string(F(2));
            p.RouteLength = N(5);
        }
        if (index == last) {
            p.EquipmentRate = N(6);
            p.PlannedProfitRate = N(7);
            p.CompositeTaxRate = N(8);
        }
    }
    if (index == 0 || index == last) return;
    const double first = N(1);
    if (!blankLayout_) {
        if (first > 0 && first < kFirstNorm) {
            const std::string spaced = base::SpacedNumber(N(2));
            if (text::TrimmedView(F(2)) == text::TrimmedView(spaced)) {
                ItemFormB();
            } else {
                ItemFormA();
            }
        } else if (first >= kFirstNorm) {
            Norms(1, N(6));
        }
        return;
    }
    if (first > 0 && first < kFirstNorm && !F(2).empty()) {
        Row& row = NewRow();
        row[kColLevel2] = text::TrimmedView(F(1));
        row[kColQuantity] = base::ZeroPointNumber(N(2));
        const double feeClass = N(4);
        keptFeeClass_ = feeClass > 0 && feeClass < 13 ? std::nearbyint(feeClass) : 0;
    } else if (first >= kFirstNorm) {
        Norms(1, keptFeeClass_);
    }
}

// The budget norm catalogue, read once: per code its first line, in the order of the codes.
const Catalogue& XjtuConversion::Catalog() {
    if (catalogue_) return *catalogue_;
    SyncSplitters();
    const std::filesystem::path file = app_.ProgramFolder().NormDatabase() / "dhsjz" / "debhmc.dpp";
    Catalogue norms;
    base::TextReader reader(file);
    std::string line;
    const auto& slot = s_.SplitFields;
    while (reader.ReadLine(line)) {
        s_.SplitLine = line;
        s_.SplitFields5();
        norms.push_back(CatalogueNorm{base::LenientNumber(line), text::Trim(slot[2]), base::LenientNumber(slot[3]), text::Trim(slot[4])});
    }
    std::stable_sort(norms.begin(), norms.end(), [](const CatalogueNorm& a, const CatalogueNorm& b) { return a.code < b.code; });
    norms.erase(std::unique(norms.begin(), norms.end(), [](const CatalogueNorm& a, const CatalogueNorm& b) { return a.code == b.code; }),
                norms.end());
    catalogue_ = std::move(norms);
    return *catalogue_;
}

// A norm row completed from the catalogue: its name, unit and unit size, its quantity in units,
// its fee class as text.
void XjtuConversion::CompleteNorm(Row& row, double code) {
    if (const CatalogueNorm* norm = FindNorm(Catalog(), code, lastNorm_)) {
        row[kColName] = norm->name;
        row[kColUnit] = norm->unit;
        std::optional<std::string> quantity = ScaledZeroPointText(row[kColQuantity], norm->unitSize);
        row[kColQuantity] =
            quantity ? std::move(*quantity) : base::ZeroPointNumber(base::LenientNumber(row[kColQuantity]) * norm->unitSize);
        row[kColNormUnitSize] = norm->unitSizeText;
    }
    row[kColFeeClass] = CompletedFee(row[kColFeeClass]);
}

// A norm row's fee class text as completed: a class of 1 to 12 by its name, a number above 12
// dropped, any other text kept. The rows of one line share their text, so the latest is kept.
const std::string& XjtuConversion::CompletedFee(const std::string& feeText) {
    if (feeText == lastFeeText_ && !lastCompletedFee_.empty()) return lastCompletedFee_;
    lastFeeText_ = feeText;
    lastCompletedFee_ = feeText;
    const double feeClass = base::LenientNumber(feeText);
    if (feeClass > 12) {
        lastCompletedFee_.clear();
    } else if (feeClass > 0) {
        std::string named = FeeClassText(feeClass, FeeClassSpelling::Xjtu);
        if (!named.empty()) lastCompletedFee_ = std::move(named);
    }
    return lastCompletedFee_;
}

// The rows made, their norms completed and their identifiers given (as NumberConvertedRows gives
// them), into the sheet in one pass. The catalogue is read before any row is touched, so that a
// catalogue that cannot be read leaves every row as it was made; a sheet NumberConvertedRows
// refuses is left to it, to fail as it does.
void XjtuConversion::FinishRows() {
    if (anyNorm_) Catalog();
    const bool numbered = next_ - 1 <= kLastSheetRow;
    if (numbered) sheet_.SetTextMatrix(1, kColRowId, "1");
    written_ = true;
    {
        // One notice for the sheet at the end, each row taken whole.
        ui::GridBatch batch(sheet_);
        sheet_.SetRows(next_);
        // The rows were made a whole text before and have left the cache: the cells completed of a
        // row some rows ahead are asked for first (the name's storage once its cell is at hand),
        // so that the waits overlap the work on the rows between.
        constexpr std::size_t kRowsAhead = 8;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (i + 2 * kRowsAhead < rows_.size()) {
                const std::string* cells = rows_[i + 2 * kRowsAhead].data();
                for (const int col : {int{kColName}, kColName + 2, kColName + 4, kColName + 6, int{kColRowId}})
                    __builtin_prefetch(cells + col, 1);
            }
            if (i + kRowsAhead < rows_.size()) __builtin_prefetch(rows_[i + kRowsAhead][kColName].data(), 1);
            Row& row = rows_[i];
            const int r = static_cast<int>(i) + 2;
            if (IsNormCode(normCodes_[i])) CompleteNorm(row, normCodes_[i]);
            if (numbered) row[kColRowId] = std::to_string(r + 50);
            sheet_.TakeRowTexts(r, std::move(row));
        }
    }
    if (!numbered) NumberConvertedRows(sheet_);
}

// The rows made into the sheet after its row 1, each row's texts handed over once.
void XjtuConversion::WriteRows() {
    if (written_) return;
    written_ = true;
    ui::GridBatch batch(sheet_);
    sheet_.SetRows(next_);
    int r = 2;
    for (Row& row : rows_) sheet_.TakeRowTexts(r++, std::move(row));
}

void XjtuConversion::Run() {
    sheet_.SetTextMatrix(1, kColName, "第一部分  建筑安装工程费");
    sheet_.SetTextMatrix(1, kColUnit, "公路公里");
    const int last = w_.List1.ListCount() - 1;
    // Most texts give a row or two per line.
    rows_.reserve(static_cast<std::size_t>(std::clamp(3 * (last + 1), 0, kLastXjtuRow)));
    normCodes_.reserve(rows_.capacity());
    try {
        for (int i = 0; i <= last; ++i) ReadLine(i, last);
    } catch (...) {
        SyncSplitters();
        throw;
    }
    SyncSplitters();
    // Without a row of the text, the part row goes too.
    if (next_ == 2) {
        sheet_.SetRows(1);
        return;
    }
    FinishRows();
}

}  // namespace

void ConvertXjtuProject(ConvertApp& app, RecycledRows& recycled) {
    XjtuConversion conversion(app, recycled);
    try {
        conversion.Run();
    } catch (const std::exception& failure) {
        conversion.KeepRowsWritten();
        app.Ui().LogFailure(kProjectConvertFailed, failure.what());
        app.Ui().Warn(kProjectConvertFailed, ui::kTitleProblem);
        app.Main().Command7.SetEnabled(false);
        app.State().Result.reset();
        return;
    }
    app.Ui().Inform(kProjectConverted);
}

}  // namespace qfconvert
