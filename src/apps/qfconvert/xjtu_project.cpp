#include "apps/qfconvert/xjtu_project.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "base/counted_number.h"
#include "base/failure.h"
#include "base/field_splitter.h"
#include "base/number.h"
#include "base/number_forms.h"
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

// The norm of the code, looked for first from the norm found before on, a few entries forward: a
// text lists an item's norms mostly in the catalogue's order, a heading or two apart, and a
// search through the whole catalogue mispredicts at each of its steps. last is where the norm
// found was.
const CatalogueNorm* FindNorm(const Catalogue& catalogue, double code, std::size_t& last) {
    constexpr std::size_t kEntriesAhead = 8;
    if (last < catalogue.size() && catalogue[last].code <= code) {
        const std::size_t end = std::min(catalogue.size(), last + kEntriesAhead);
        std::size_t k = last;
        while (k < end && catalogue[k].code < code) ++k;
        if (k == catalogue.size()) return nullptr;
        // Past a code below it, at one not below it: the code's own or none.
        if (k < end) {
            if (catalogue[k].code != code) return nullptr;
            last = k;
            return &catalogue[k];
        }
    }
    const auto found =
        std::lower_bound(catalogue.begin(), catalogue.end(), code, [](const CatalogueNorm& n, double c) { return n.code < c; });
    if (found == catalogue.end() || found->code != code) return nullptr;
    last = static_cast<std::size_t>(found - catalogue.begin());
    return &*found;
}

// The cells of a row made are written once each, into the emptied strings of a recycled row: each
// text is appended, which copies it straight into the string's storage, where an assign would
// first look whether the text lies inside the string itself.

// The quantity column's text of a number read from a field: the field itself when it is written
// as the sheet writes numbers.
void WriteQuantityText(std::string& emptied, std::string_view field) {
    if (base::WrittenDecimal quantity; base::ReadZeroPointDecimal(field, quantity))
        emptied.append(field);
    else
        emptied.append(base::ZeroPointNumber(base::LenientNumber(field)));
}

// A norm row's quantity in the catalogue's units, of its quantity field: the quantity column's
// text times the unit size, as the completion of a written row makes it.
void WriteScaledQuantity(std::string& emptied, std::string_view field, double unitSize) {
    base::WrittenDecimal quantity;
    if (base::ReadZeroPointDecimal(field, quantity)) {
        if (!AppendScaledZeroPointText(quantity, unitSize, emptied))
            emptied.append(base::ZeroPointNumber(base::LenientNumber(field) * unitSize));
        return;
    }
    const std::string text = base::ZeroPointNumber(base::LenientNumber(field));
    if (!base::ReadZeroPointDecimal(text, quantity) || !AppendScaledZeroPointText(quantity, unitSize, emptied))
        emptied.append(base::ZeroPointNumber(base::LenientNumber(text) * unitSize));
}

// SplitCommaFields200's rule, for the comma layout's lines cut into views of List1's own texts.
constexpr base::FieldSplitRule kCommaRule = base::FieldSplitRuleOf("qfconvert", "SplitCommaFields200");

// When a conversion completes its norm rows and numbers them (xjtu_project.h).
using Completion = XjtuCompletion;

// A line's fee class as its norm rows take it: as text, and as a completed row shows it.
struct FeeTexts {
    std::uint64_t bits = 0;  // of the fee class read, so that 0 and -0 never share their texts
    std::string text;
    std::string completed;
};

// Per code the first catalogue line, and what the catalogue's lines left in slots of their own: a
// conversion completing its rows as made reads the catalogue at its first norm, without the
// shared slots, and gives them at its end what the catalogue's lines would leave there.
struct CatalogueRead {
    Catalogue norms;
    bool anyLine = false;
    // Every line of at most 5 fields, each in its own slot of 1 to 5: the slots hold the last
    // line's fields alone, whatever the earlier lines or the text left.
    bool plain = true;
    std::string lastLine;
};

class XjtuConversion {
public:
    XjtuConversion(ConvertApp& app, RecycledRows& recycled, Completion completion)
        : app_(app), w_(app.Main()), sheet_(w_.ConversionSheet()), s_(app.Splitters()), recycled_(recycled),
          completion_(completion) {}

    void Run();
    // Whether the sheet holds the rows as they stay: from there on a failure leaves them so.
    bool RowsWritten() const { return written_; }
    // What a failure leaves: the rows made so far, as they stand.
    void KeepRowsWritten() { WriteRows(); }
    // The cause a failure's refusal names, when it is the text's own (more rows than a converted
    // file holds), or nothing.
    std::string_view Cause() const { return cause_; }

private:
    ConvertApp& app_;
    frmsjzhq& w_;
    ui::Grid& sheet_;
    FieldSplitters& s_;
    RecycledRows& recycled_;
    const Completion completion_;
    int next_ = 2;
    // The identifier of sheet row next_ (ConvertedRowId's, counted up rather than written each
    // time), and the sheet's rows, grown ahead of the rows made.
    base::CountedNumber nextId_{ConvertedRowNumber(2)};
    int sheetRows_ = 0;
    // Each row is made whole before the sheet gets it: a cell written one at a time through the
    // sheet costs more than the text it holds. Rows completed as made go to the sheet one by one,
    // each when the next is begun, while its texts are at hand; the others wait in rows_ for the
    // pass that completes them.
    Row made_;
    bool holdsMade_ = false;
    std::vector<Row> rows_;
    // Per row of rows_, the number its norm column reads as (0 for a row without a norm).
    std::vector<double> normCodes_;
    bool anyNorm_ = false;
    bool written_ = false;
    bool blankLayout_ = false;
    std::string_view cause_;
    double keptFeeClass_ = 0;
    std::optional<CatalogueRead> catalogue_;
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
    // The fee classes of the lines read so far, a text mostly having a few.
    std::vector<FeeTexts> feeTexts_;

    std::string_view F(int k) const {
        return blankLayout_ ? std::string_view(s_.SplitFields[static_cast<std::size_t>(k)]) : fields_[static_cast<std::size_t>(k)];
    }
    int FieldCount() const { return blankLayout_ ? s_.SplitFieldCount : fieldCount_; }
    double N(int k) const { return base::LenientNumber(F(k)); }
    Row& NewRow();
    void HandOverMade();
    void SplitComma(int index);
    void SyncSplitters();
    void ReadLine(int index, int last);
    void ItemFormA();
    void ItemFormB();
    void Norms(int from, double feeClass);
    const FeeTexts& FeeTextsOf(double feeClass);
    const Catalogue& Catalog();
    CatalogueRead ReadCatalogue(FieldSplitters& s) const;
    void LeaveSlotsAsTheCatalogueDoes();
    void CompleteNorm(Row& row, double code);
    void CompleteNormAsMade(Row& row, double code, std::string_view quantity, const FeeTexts& fee);
    const std::string& CompletedFee(const std::string& feeText);
    void FinishRows();
    void FinishRowsMadeBefore();
    void WriteRows();
};

// An empty row after the rows made (sheet row next_ - 1), numbered when rows are numbered as made.
Row& XjtuConversion::NewRow() {
    if (next_ > kLastXjtuRow) {
        cause_ = kTooManyRows;
        throw base::Failure("more rows than the sheet holds");
    }
    if (completion_ == Completion::AfterAllRows) {
        ++next_;
        normCodes_.push_back(0);
        return rows_.emplace_back(recycled_.Take());
    }
    HandOverMade();
    made_ = recycled_.Take();
    holdsMade_ = true;
    made_[kColRowId].append(nextId_.Text());
    nextId_.CountUp();
    ++next_;
    return made_;
}

// The row made last into the sheet (row next_ - 1), which grows some rows at a time ahead of the
// rows made and is cut to them at the end.
void XjtuConversion::HandOverMade() {
    if (!holdsMade_) return;
    holdsMade_ = false;
    constexpr int kRowsGrown = 1024;
    const int r = next_ - 1;
    if (r >= sheetRows_) {
        sheetRows_ = std::min(r + kRowsGrown, kLastXjtuRow + 1);
        sheet_.SetRows(sheetRows_);
    }
    sheet_.TakeRowTexts(r, std::move(made_));
}

void XjtuConversion::ItemFormA() {
    Row& row = NewRow();
    row[kColLevel2].append(text::TrimmedView(F(1)));
    row[kColName].append(text::TrimmedView(F(2)));
    row[kColUnit].append(text::TrimmedView(F(3)));
    WriteQuantityText(row[kColQuantity], F(4));
    if (N(7) > 0) Norms(8, N(6));
}

void XjtuConversion::ItemFormB() {
    Row& row = NewRow();
    row[kColLevel1].append(text::TrimmedView(F(7)));
    row[kColName].append(text::TrimmedView(F(3)));
    row[kColUnit].append(text::TrimmedView(F(4)));
    WriteQuantityText(row[kColQuantity], F(5));
}

// The norms of a line from field from on: a code and its quantity; a further norm only behind a
// field that is exactly "0".
void XjtuConversion::Norms(int from, double feeClass) {
    const FeeTexts& fee = FeeTextsOf(feeClass);
    for (int k = from; k <= FieldCount() && k < kSplitSlots; ++k) {
        if (k > from && F(k - 1) != "0") continue;
        const std::string_view codeField = F(k);
        double code = 0;
        const bool plainCode = base::ReadPlainWholeNumber(codeField, code);
        if (!plainCode) code = base::LenientNumber(codeField);
        if (!IsNormCode(code)) continue;
        Row& row = NewRow();
        // The number the norm column reads as.
        double normCode = code;
        if (plainCode) {
            row[kColNormNo].append(codeField);
        } else {
            row[kColNormNo].append(base::ZeroPointNumber(code));
            normCode = base::LenientNumber(row[kColNormNo]);
        }
        const bool norm = IsNormCode(normCode);
        anyNorm_ = anyNorm_ || norm;
        if (completion_ == Completion::AfterAllRows) normCodes_.back() = normCode;
        if (norm && completion_ == Completion::AsMade) {
            CompleteNormAsMade(row, normCode, F(k + 1), fee);
        } else {
            WriteQuantityText(row[kColQuantity], F(k + 1));
            row[kColFeeClass].append(fee.text);
        }
    }
}

// The fee class texts of a line's fee class, worked out once per class.
const FeeTexts& XjtuConversion::FeeTextsOf(double feeClass) {
    const auto bits = std::bit_cast<std::uint64_t>(feeClass);
    for (const FeeTexts& fee : feeTexts_)
        if (fee.bits == bits) return fee;
    // A text of ever new classes keeps the latest few.
    constexpr std::size_t kKept = 16;
    if (feeTexts_.size() == kKept) feeTexts_.erase(feeTexts_.begin());
    FeeTexts& fee = feeTexts_.emplace_back();
    fee.bits = bits;
    fee.text = base::ZeroPointNumber(feeClass);
    fee.completed = CompletedFee(fee.text);
    return fee;
}

// The comma layout's line cut as SplitCommaFields200 cuts it, into fields_: a line past the last
// slot keeps the count of the line before, as the trapped split does.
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
        row[kColLevel2].append(text::TrimmedView(F(1)));
        row[kColQuantity].append(base::ZeroPointNumber(N(2)));
        const double feeClass = N(4);
        keptFeeClass_ = feeClass > 0 && feeClass < 13 ? std::nearbyint(feeClass) : 0;
    } else if (first >= kFirstNorm) {
        Norms(1, keptFeeClass_);
    }
}

// The budget norm catalogue, read once: per code its first line, in the order of the codes. Read
// for rows completed as made at the first norm, in slots of its own; else when all rows are
// made, through the shared slots.
const Catalogue& XjtuConversion::Catalog() {
    if (catalogue_) return catalogue_->norms;
    if (completion_ == Completion::AsMade) {
        FieldSplitters own;
        catalogue_ = ReadCatalogue(own);
    } else {
        SyncSplitters();
        catalogue_ = ReadCatalogue(s_);
    }
    return catalogue_->norms;
}

CatalogueRead XjtuConversion::ReadCatalogue(FieldSplitters& s) const {
    // A split cut short at the last slot keeps the count it finds.
    constexpr std::int16_t kCutShort = -1;
    // SplitFields5 empties slots 1 to 5; a count past the slot after them is a field beyond.
    constexpr int kEmptiedSlots = 5;
    const std::filesystem::path file = app_.ProgramFolder().NormDatabase() / "dhsjz" / "debhmc.dpp";
    CatalogueRead read;
    base::TextReader reader(file);
    std::string line;
    const auto& slot = s.SplitFields;
    while (reader.ReadLine(line)) {
        s.SplitLine = line;
        const std::int16_t countBefore = s.SplitFieldCount;
        s.SplitFieldCount = kCutShort;
        s.SplitFields5();
        if (s.SplitFieldCount == kCutShort) {
            s.SplitFieldCount = countBefore;
            read.plain = false;
        } else if (s.SplitFieldCount > kEmptiedSlots + 1) {
            read.plain = false;
        }
        read.anyLine = true;
        read.norms.push_back(
            CatalogueNorm{base::LenientNumber(line), text::Trim(slot[2]), base::LenientNumber(slot[3]), text::Trim(slot[4])});
    }
    read.lastLine = s.SplitLine;
    Catalogue& norms = read.norms;
    std::stable_sort(norms.begin(), norms.end(), [](const CatalogueNorm& a, const CatalogueNorm& b) { return a.code < b.code; });
    norms.erase(std::unique(norms.begin(), norms.end(), [](const CatalogueNorm& a, const CatalogueNorm& b) { return a.code == b.code; }),
                norms.end());
    return read;
}

// The shared slots as the catalogue's lines, split there after the text's, would leave them: a
// plain catalogue's last line alone, any other's lines split there again.
void XjtuConversion::LeaveSlotsAsTheCatalogueDoes() {
    if (!catalogue_ || !catalogue_->anyLine) return;
    if (catalogue_->plain) {
        s_.SplitLine = catalogue_->lastLine;
        s_.SplitFields5();
    } else {
        ReadCatalogue(s_);
    }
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

// The same while the row is made, of its quantity field and its line's fee class.
void XjtuConversion::CompleteNormAsMade(Row& row, double code, std::string_view quantity, const FeeTexts& fee) {
    if (const CatalogueNorm* norm = FindNorm(Catalog(), code, lastNorm_)) {
        row[kColName].append(norm->name);
        row[kColUnit].append(norm->unit);
        WriteScaledQuantity(row[kColQuantity], quantity, norm->unitSize);
        row[kColNormUnitSize].append(norm->unitSizeText);
    } else {
        WriteQuantityText(row[kColQuantity], quantity);
    }
    row[kColFeeClass].append(fee.completed);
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

// The rows completed as made, all in the sheet, cut to those made, the shared slots left as the
// catalogue's lines after the text's leave them; their identifiers stay when NumberConvertedRows
// would give the same, else it is left to refuse the sheet as it does, with no row numbered.
void XjtuConversion::FinishRows() {
    if (completion_ == Completion::AfterAllRows) {
        FinishRowsMadeBefore();
        return;
    }
    if (anyNorm_) LeaveSlotsAsTheCatalogueDoes();
    written_ = true;
    sheet_.SetRows(next_);
    if (next_ - 1 <= kLastSheetRow) {
        sheet_.SetTextMatrix(1, kColRowId, ConvertedRowId(1));
        return;
    }
    for (int r = 2; r < next_; ++r) sheet_.SetTextMatrix(r, kColRowId, "");
    cause_ = kTooManyRows;
    NumberConvertedRows(sheet_);
}

// The rows made, their norms completed and their identifiers given (as NumberConvertedRows gives
// them), into the sheet in one pass. The catalogue is read before any row is touched, so that a
// catalogue that cannot be read leaves every row as it was made; a sheet NumberConvertedRows
// refuses is left to it, to fail as it does.
void XjtuConversion::FinishRowsMadeBefore() {
    if (anyNorm_) Catalog();
    const bool numbered = next_ - 1 <= kLastSheetRow;
    if (numbered) sheet_.SetTextMatrix(1, kColRowId, ConvertedRowId(1));
    written_ = true;
    {
        // One notice for the sheet at the end, each row taken whole.
        ui::GridBatch batch(sheet_);
        sheet_.SetRows(next_);
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            Row& row = rows_[i];
            const int r = static_cast<int>(i) + 2;
            if (IsNormCode(normCodes_[i])) CompleteNorm(row, normCodes_[i]);
            if (numbered) row[kColRowId] = ConvertedRowId(r);
            sheet_.TakeRowTexts(r, std::move(row));
        }
    }
    if (!numbered) {
        cause_ = kTooManyRows;
        NumberConvertedRows(sheet_);
    }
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
    // Rows completed as made go to the sheet as they are made, with one notice for all.
    std::optional<ui::GridBatch> batch;
    if (completion_ == Completion::AsMade) {
        batch.emplace(sheet_);
        sheetRows_ = sheet_.Rows();
    } else {
        // Most texts give a row or two per line.
        rows_.reserve(static_cast<std::size_t>(std::clamp(3 * (last + 1), 0, kLastXjtuRow)));
        normCodes_.reserve(rows_.capacity());
    }
    try {
        for (int i = 0; i <= last; ++i) ReadLine(i, last);
    } catch (...) {
        SyncSplitters();
        throw;
    }
    HandOverMade();
    SyncSplitters();
    // Without a row of the text, the part row goes too.
    if (next_ == 2) {
        sheet_.SetRows(1);
        return;
    }
    FinishRows();
}

void ShowFailure(ConvertApp& app, const std::exception& failure, const XjtuConversion& conversion) {
    ShowConversionFailure(app, failure.what(), conversion.Cause());
}

// A refused text: the sheet keeps its head row only, so that nothing of it looks converted.
void Refuse(ConvertApp& app, std::string_view cause) {
    app.Main().ConversionSheet().SetRows(1);
    ShowConversionFailure(app, "the XJTU text is refused: " + std::string(cause), cause);
}

// The end of a conversion that ran through: a text that gave no item or norm row is no project.
void ReportConverted(ConvertApp& app) {
    if (app.Main().ConversionSheet().Rows() < 2) {
        Refuse(app, kNotXjtuText);
        return;
    }
    app.Ui().Inform(kProjectConverted);
}

}  // namespace

// A conversion in one mode: on a failure, the rows made so far are written as they stand (rows
// completed as made are in the sheet already).
void ConvertXjtuProjectCompleting(ConvertApp& app, RecycledRows& recycled, XjtuCompletion completion) {
    XjtuConversion conversion(app, recycled, completion);
    try {
        conversion.Run();
    } catch (const std::exception& failure) {
        conversion.KeepRowsWritten();
        ShowFailure(app, failure, conversion);
        return;
    }
    ReportConverted(app);
}

// The rows are completed as they are made and go to the sheet so. A failure before all are in
// would leave rows completed and numbered where the rows as made are due: the sheet's rows are
// taken back and the text converted again, from the shared slots as they were, completing its
// rows after all are made, which fails as this did. Completing every text after all its rows
// would do without the second mode, but costs the conversion bench's 25,000 rows 69.2 million
// instructions where this takes 59.9 million (a sixth more), and about a third more of its time:
// the rows are walked twice, the second time out of the cache.
void ConvertXjtuProject(ConvertApp& app, RecycledRows& recycled) {
    if (const std::optional<std::string>& fault = app.State().XjtuTextFault) {
        Refuse(app, *fault);
        return;
    }
    const FieldSplitters slotsBefore = app.Splitters();
    XjtuConversion conversion(app, recycled, Completion::AsMade);
    try {
        conversion.Run();
    } catch (const std::exception& failure) {
        if (!conversion.RowsWritten()) {
            app.Splitters() = slotsBefore;
            RecycledRows rows(app.Main().ConversionSheet().SetRowsTakingTexts(2));
            ConvertXjtuProjectCompleting(app, rows, Completion::AfterAllRows);
            return;
        }
        ShowFailure(app, failure, conversion);
        return;
    }
    ReportConverted(app);
}

std::optional<std::string> XjtuTextFault(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw base::Failure("cannot open " + base::NativePath(file));
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw base::Failure("cannot read " + base::NativePath(file));
    if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) return std::string(kXjtuTextEmpty);
    if (bytes.find('\0') != std::string::npos) return std::string(kNotXjtuText);
    if (bytes.back() != '\n' && bytes.back() != '\r') return std::string(kXjtuTextCut);
    return std::nullopt;
}

}  // namespace qfconvert
