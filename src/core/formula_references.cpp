#include "core/formula_references.h"

#include <cmath>
#include <exception>
#include <string>
#include <string_view>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace core {
namespace {

// The slots emptied before a formula is scanned, and the references the markers' own list holds.
constexpr int kClearedReferenceSlots = 35;
constexpr int kMarkerReferenceLimit = 100;

// ---- Finding ----

// Calls found(m, reference) for each reference of f, m counting from 1, in the order they stand.
template <class Found>
void FindReferences(std::string_view f, Found&& found) {
    // "[" and "]" are ASCII, and no byte of a multi-byte UTF-8 character is, so bytes serve here.
    const std::size_t n = f.size();
    int m = 1;
    std::size_t i = 0;
    while (i < n) {
        if (f[i] == '[' && i + 1 < n) {
            const std::size_t j = f.find(']', i + 1);
            if (j == std::string_view::npos) return;
            found(m++, f.substr(i, j - i + 1));
            i = j + 1;
        } else {
            ++i;
        }
    }
}

// ---- Cell references ----

struct CellReference {
    std::int16_t rowId = 0;
    int column = 0;
};

// "[52,6]": the number up to the first comma is the RowId, the number after it the column (the "]"
// ends that number). Without a comma both are 0.
CellReference ReadCellReference(std::string_view reference) {
    CellReference cell;
    const std::size_t comma = reference.find(',');
    if (comma == std::string_view::npos) return cell;
    cell.rowId = base::ToInt16(base::LenientNumber(reference.substr(1, comma - 1)));
    cell.column = base::ToInt16(base::LenientNumber(reference.substr(comma + 1)));
    return cell;
}

bool RowHoldsId(const ui::Grid& sheet, int row, std::int16_t rowId) {
    return base::LenientNumber(sheet.TextMatrix(row, RowId)) == rowId;
}

int ScanForRow(const ui::Grid& sheet, std::int16_t rowId) {
    const int rows = sheet.Rows();
    for (int r = 1; r < rows; ++r)
        if (RowHoldsId(sheet, r, rowId)) return r;
    return 0;
}

// Finds rows by scanning, or through the caller's index.
class RowFinder {
public:
    RowFinder(const ui::Grid& sheet, const SheetRowIndex* index) : sheet_(sheet), index_(index) {}
    int Find(std::int16_t rowId) const { return index_ != nullptr ? index_->Find(rowId) : ScanForRow(sheet_, rowId); }

private:
    const ui::Grid& sheet_;
    const SheetRowIndex* index_;
};

// The value a cell reference names, or nothing when no row carries its RowId. The row is looked up
// before the column is checked, so a bad column in a reference to no row is no failure.
std::optional<double> CellValue(const ui::Grid& sheet, const RowFinder& rows, std::string_view reference) {
    const CellReference cell = ReadCellReference(reference);
    const int row = rows.Find(cell.rowId);
    if (row == 0) return std::nullopt;
    return base::LenientNumber(sheet.TextMatrix(row, cell.column));
}

// ---- Writing values ----

// The evaluator's literal of v, from the general number form with its exponent written out:
// 1.5E-05 -> 0.000015, -.25 -> (-0.25), 1E+15 -> 1000000000000000.
std::string EvaluatorLiteral(double v) {
    std::string text = base::ShortNumber(v);
    if (!std::isfinite(v)) return text;  // "Inf" and "NaN" stay visible; the evaluator refuses them
    const bool negative = text.front() == '-';
    if (negative) text.erase(0, 1);

    const std::size_t e = text.find('E');
    if (e != std::string::npos) {
        std::string digits;
        for (std::size_t i = 0; i < e; ++i)
            if (text[i] != '.') digits += text[i];
        const int exponent = std::stoi(text.substr(e + 1));  // "+15", "-05"
        if (exponent >= 0) {
            const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                digits.append(integerDigits - digits.size(), '0');
                text = digits;
            } else {
                text = digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
            }
        } else {
            text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    } else if (text.front() == '.') {
        text.insert(text.begin(), '0');
    }
    return negative ? "(-" + text + ")" : text;
}

// ---- Code references ----

// Rounding of the code values per InstallDecimals, each count with its own constant.
double RoundInstallValue(double v, int decimals) {
    static constexpr double kConstants[] = {0.501, 0.5001, 0.50001, 0.500001, 0.5000001, 0.50000001};
    if (decimals < 0 || decimals > 5) return v;
    return base::RoundHalfUp(v, decimals, kConstants[decimals]);
}

// The value of a code reference "[nn]". Codes outside the table, and the labour days while the
// labour price is 0, give 0: the formula still needs a number in their place.
double CodeValue(const ModPubVar& state, std::string_view reference) {
    const double code = base::LenientNumber(base::text::Mid(reference, 2, 2));
    const ProjectTotals& t = state.totals;
    double v = 0;
    if (code == 20) return state.properties.RouteLength;
    if (code == 1) v = t.TotalNormBase;
    else if (code == 2) v = t.TotalResources;
    else if (code == 3) v = t.TotalNormDirectWorks;
    else if (code == 4) v = t.TotalDirectWorks;
    else if (code == 5) v = t.TotalIndirect;
    else if (code == 6) v = t.TotalNormInstallation;
    else if (code == 7) v = t.TotalInstallation;
    else if (code == 8) v = t.TotalPartOne;
    else if (code == 9) {
        const double labourPrice = state.prices.BudgetPrice(1);
        if (labourPrice != 0) v = t.TotalLabourCost / labourPrice;
    } else if (code == 10) v = t.TotalEquipment;
    else if (code == 11) v = t.TotalProfit;
    else if (code == 12) v = t.TotalTax;
    return RoundInstallValue(v, state.options.InstallDecimals);
}

// ---- Replacing ----

// Finds the references of the formula in SplitText[1] into SplitFields and returns how many of the
// first 30 are there (SplitFields 1..count).
int StoreReferences(SplitBuffers& split, std::string_view formula) {
    for (int m = 1; m <= kClearedReferenceSlots; ++m) split.SplitFields[static_cast<std::size_t>(m)].clear();
    int count = 0;
    FindReferences(formula, [&](int m, std::string_view reference) {
        split.SplitField(m) = reference;  // a Failure past the last slot
        if (m <= kResolvedReferenceLimit) count = m;
    });
    return count;
}

// Each reference k in turn: its first occurrence in the formula as it now stands gives way to value
// text k (an empty text removes it), so a reference written twice is replaced twice.
std::string ReplaceReferences(std::string formula, const SplitBuffers& split, const std::vector<std::string>& values) {
    for (std::size_t k = 0; k < values.size(); ++k) {
        const std::string& reference = split.SplitFields[k + 1];
        const std::size_t at = formula.find(reference);
        if (at == std::string::npos) continue;
        formula.replace(at, reference.size(), base::text::Trim(values[k]));
    }
    return formula;
}

void ResolveCells(const ui::Grid& sheet, ModPubVar& state, const RowFinder& rows) {
    SplitBuffers& split = state.split;
    const std::string formula = split.SplitText[1];
    const int count = StoreReferences(split, formula);
    state.buffers.ReferenceMissing = 0;
    std::vector<std::string> values(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        const std::optional<double> v = CellValue(sheet, rows, split.SplitFields[static_cast<std::size_t>(k)]);
        if (v) values[static_cast<std::size_t>(k - 1)] = EvaluatorLiteral(*v);
        else state.buffers.ReferenceMissing = 1;
    }
    split.SplitText[1] = ReplaceReferences(formula, split, values);
}

void ResolveCodes(const ui::Grid& sheet, ModPubVar& state, const RowFinder& rows) {
    SplitBuffers& split = state.split;
    const std::string formula = split.SplitText[1];
    const int count = StoreReferences(split, formula);
    std::vector<std::string> values(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        const std::string& reference = split.SplitFields[static_cast<std::size_t>(k)];
        std::string& value = values[static_cast<std::size_t>(k - 1)];
        const int length = base::text::Len(reference);
        if (length == 4) {
            value = EvaluatorLiteral(CodeValue(state, reference));
        } else if (length > 4) {
            if (const std::optional<double> v = CellValue(sheet, rows, reference)) value = EvaluatorLiteral(*v);
        }
    }
    split.SplitText[1] = ReplaceReferences(formula, split, values);
}

void ResolveCodesTrapped(const ui::Grid& sheet, ModPubVar& state, ui::UiServices& ui, const RowFinder& rows) {
    try {
        ResolveCodes(sheet, state, rows);
    } catch (const std::exception& failure) {
        // The message names the row by its name; a FormulaRow outside the sheet must not turn the
        // report of one failure into another.
        const int row = state.buffers.FormulaRow;
        const std::string name = row >= 0 && row < sheet.Rows() && RowName < sheet.Cols()
                                     ? base::text::Trim(sheet.TextMatrix(row, RowName))
                                     : std::string();
        const std::string message = "在分解  [" + name + "]  编码时出错，请检查公式后再试试。";
        ui.LogFailure(message, failure.what());
        ui.MsgBox(message, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
    }
}

// ---- Marking ----

// Calls mark(rowId, row, column) for the cell each of the first 30 references of the formula names,
// reference by reference, so that a failure on one leaves the cells before it done. References that
// name no row are passed over.
template <class Mark>
void ForEachReferencedCell(const ui::Grid& sheet, std::string_view formula, Mark&& mark) {
    std::vector<std::string_view> references;
    FindReferences(formula, [&](int m, std::string_view reference) {
        if (m > kMarkerReferenceLimit) throw base::Failure("more than 100 references in a formula");
        references.push_back(reference);
    });
    if (references.size() > static_cast<std::size_t>(kResolvedReferenceLimit))
        references.resize(static_cast<std::size_t>(kResolvedReferenceLimit));
    for (std::string_view reference : references) {
        const CellReference cell = ReadCellReference(reference);
        if (const int row = ScanForRow(sheet, cell.rowId); row != 0) mark(cell.rowId, row, cell.column);
    }
}

}  // namespace

// ---- SheetRowIndex ----

SheetRowIndex::SheetRowIndex(const ui::Grid& sheet) : sheet_(&sheet), rows_(sheet.Rows()), first_(65536, 0) {
    for (int r = rows_ - 1; r >= 1; --r) {  // bottom up, so the topmost holder is the one kept
        const double v = base::LenientNumber(sheet.TextMatrix(r, RowId));
        if (v >= -32768 && v <= 32767 && v == std::floor(v))
            first_[static_cast<std::size_t>(static_cast<int>(v) + 32768)] = r;
    }
}

int SheetRowIndex::Find(std::int16_t rowId) const {
    const int row = first_[static_cast<std::size_t>(rowId + 32768)];
    if (row != 0 ? row < sheet_->Rows() && RowHoldsId(*sheet_, row, rowId) : sheet_->Rows() == rows_) return row;
    return ScanForRow(*sheet_, rowId);
}

// ---- The routines ----

void ResolveCellReferences(const ui::Grid& sheet, ModPubVar& state) {
    ui::trapSilently([&] { ResolveCells(sheet, state, RowFinder(sheet, nullptr)); });
}

void ResolveCellReferences(const ui::Grid& sheet, ModPubVar& state, const SheetRowIndex& rows) {
    ui::trapSilently([&] { ResolveCells(sheet, state, RowFinder(sheet, &rows)); });
}

void ResolveFormulaCodes(const ui::Grid& sheet, ModPubVar& state, ui::UiServices& ui) {
    ResolveCodesTrapped(sheet, state, ui, RowFinder(sheet, nullptr));
}

void ResolveFormulaCodes(const ui::Grid& sheet, ModPubVar& state, ui::UiServices& ui, const SheetRowIndex& rows) {
    ResolveCodesTrapped(sheet, state, ui, RowFinder(sheet, &rows));
}

void MarkReferencedCells(ui::Grid& sheet, const ModPubVar& state) {
    ui::trapSilently([&] {
        ForEachReferencedCell(sheet, state.buffers.CalcFormulaText, [&](std::int16_t, int row, int col) {
            sheet.SetCellMark({row, col}, kReferenceMarkColour);
        });
    });
}

void UnmarkReferencedCells(ui::Grid& sheet, const ModPubVar& state) {
    ui::trapSilently([&] {
        ForEachReferencedCell(sheet, state.buffers.CalcFormulaText, [&](std::int16_t, int row, int col) {
            sheet.ClearCellMark({row, col});
            // A mark that an earlier save wrote into the file as the cell's own colour goes too.
            if (sheet.CellHasOwn(ui::CellProperty::BackColor, row, col) &&
                sheet.CellOwnBackColor(row, col) == kReferenceMarkColour)
                sheet.ClearCellOwn({row, col}, ui::CellProperty::BackColor);
        });
    });
}

}  // namespace core
