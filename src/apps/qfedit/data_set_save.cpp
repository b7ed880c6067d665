#include "apps/qfedit/data_set_save.h"

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "apps/qfedit/cell_checks.h"
#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/start_up.h"
#include "base/number.h"
#include "base/number_forms.h"
#include "base/text.h"
#include "base/text_file.h"
#include "base/text_views.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qfedit {

namespace {

using base::text::TrimmedView;

std::string AsText(const ui::Grid& grid, int row, int col) { return std::string(TrimmedView(grid.TextMatrix(row, col))); }
// The number a cell shows as the files write it, appended to line; a plain whole number, as most
// codes and quantities are, is the cell's own text.
void AppendNumber(std::string& line, const std::string& cell) {
    if (base::IsPlainWholeNumber(cell)) line += cell;
    else line += base::ShortNumber(base::LenientNumber(cell));
}
std::string AsNumber(const ui::Grid& grid, int row, int col) {
    std::string number;
    AppendNumber(number, grid.TextMatrix(row, col));
    return number;
}
// A name shown without its blanks is written as it was read while the user left it alone.
std::string NameAsWritten(const ui::Grid& grid, int row, int col) {
    const std::string shown = AsText(grid, row, col);
    const std::string& read = grid.CellData(row, col);
    if (!read.empty() && base::text::Replace(read, " ", "") == shown) return read;
    return shown;
}
// A row's code, read at once where it is its digits, as most are.
double CodeIn(const std::string& cell) {
    double code = 0;
    return base::ReadPlainWholeNumber(cell, code) ? code : base::LenientNumber(cell);
}
double CodeOf(const ui::Grid& grid, int row) { return CodeIn(grid.TextMatrix(row, 0)); }

// The cells of a row, cols of them (those past its texts empty), as the save takes them.
void CheckCells(int dataSet, int row, std::span<const std::string> texts, std::size_t cols) {
    for (std::size_t c = 0; c < cols; ++c) {
        const std::string_view text = c < texts.size() ? std::string_view(texts[c]) : std::string_view();
        if (auto refusal = CellRefusal(dataSet, row, static_cast<int>(c), text)) throw SaveRefused(*refusal);
    }
}
void CheckEditedRecord(int dataSet, int row, const std::string& edited) {
    if (auto refusal = EditedRecordRefusal(dataSet, row, edited)) throw SaveRefused(*refusal);
}

// A cell the save copies into the row's line, against the line's layout.
void CheckCopiedCell(const ui::Grid& grid, int dataSet, int row, int col, const std::string& text) {
    if (auto refusal = CopiedCellRefusal(dataSet, row, col, grid.TextMatrix(0, col), text)) throw SaveRefused(*refusal);
}

void CheckRows(const ui::Grid& grid, int dataSet) {
    std::map<double, int> firstRowOfCode;  // the resource sets only
    for (int row = 1; row < grid.Rows(); ++row) {
        CheckCells(dataSet, row, grid.RowTexts(row), static_cast<std::size_t>(grid.Cols()));
        const bool written = IsMachineTable(dataSet) || CodeOf(grid, row) > 0;
        if (!written) continue;
        if (IsResourceList(dataSet)) {
            const auto [first, inserted] = firstRowOfCode.try_emplace(CodeOf(grid, row), row);
            if (!inserted) throw SaveRefused(RepeatedCodeRefusal(row, first->second, AsNumber(grid, row, 0)));
        }
        // The edited record of a row the save writes goes into the file in place of the row's
        // other columns; without one, those columns are copied into the line.
        const std::string& edited = grid.TextMatrix(row, kListEditedCol);
        CheckEditedRecord(dataSet, row, edited);
        if (TrimmedView(edited).empty()) {
            CheckCopiedCell(grid, dataSet, row, 3, grid.TextMatrix(row, 3));
            if (CodeOf(grid, row) > 0)
                if (auto refusal = EmptiedLineRefusal(dataSet, row, grid.TextMatrix(0, 3), grid.TextMatrix(row, 3)))
                    throw SaveRefused(*refusal);
        }
        if (dataSet == ProvincialResourceSet)
            CheckCopiedCell(grid, dataSet, row, kProvincialMachineCol, grid.TextMatrix(row, kProvincialMachineCol));
    }
}

// A province's name line as it was read: the name, and the second field only when there is one.
std::string ProvinceNameLine(const ui::Grid& grid, int row) {
    const std::string second = NameAsWritten(grid, row, 1);
    return NameAsWritten(grid, row, 0) + (second.empty() ? "" : "," + second);
}

ComposedLines ResourceLines(const EditApp& app, const ui::Grid& grid, bool supplementary) {
    ComposedLines lines;
    std::vector<ShadowedResourceLine> shadowed;
    if (!supplementary) shadowed = app.State().ShadowedResources;
    std::stable_sort(shadowed.begin(), shadowed.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    auto next = shadowed.begin();
    for (int row = 1; row < grid.Rows(); ++row) {
        const double code = CodeOf(grid, row);
        if (!(code > 0)) continue;
        // The standard lines the supplementary file took over stay in their code's place.
        for (; next != shadowed.end() && next->code < code; ++next) lines.Add(next->line);
        const std::string edited = AsText(grid, row, kListEditedCol);
        if (!edited.empty()) {
            lines.Add(edited);
            continue;
        }
        lines.Add(AsNumber(grid, row, 0) + "," + AsText(grid, row, 1) + "," + AsText(grid, row, 2) + "," +
                        AsNumber(grid, row, 3) + (supplementary ? ",-1" : ""));
    }
    for (; next != shadowed.end(); ++next) lines.Add(next->line);
    return lines;
}

ComposedLines MachineLines(const ui::Grid& grid) {
    ComposedLines lines;
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::string edited = AsText(grid, row, kListEditedCol);
        const std::string line = edited.empty() ? AsText(grid, row, 3) : edited;
        // A machine the resource table does not define shows code 0; its line is still written.
        if (CodeOf(grid, row) > 0 || base::LenientNumber(line) > 0)
            if (!line.empty()) lines.Add(line);
    }
    return lines;
}

ComposedLines ProvincialResourceLines(const ui::Grid& grid) {
    ComposedLines lines;
    for (int row = 1; row < grid.Rows(); ++row) {
        const double code = CodeOf(grid, row);
        if (code > 0) {
            const std::string edited = AsText(grid, row, kListEditedCol);
            std::string line = edited.empty() ? AsNumber(grid, row, 0) + "," + NameAsWritten(grid, row, 1) + "," +
                                                    NameAsWritten(grid, row, 2) + "," + AsNumber(grid, row, 3) + ",-1"
                                              : edited;
            // A composition is kept whatever its fixed cost, 0 included.
            const std::string machine = AsText(grid, row, kProvincialMachineCol);
            if (!machine.empty()) line += "┊" + machine;
            lines.Add(line);
        } else if (code == 0 && !AsText(grid, row, 0).empty()) {
            lines.Add(ProvinceNameLine(grid, row));
        }
    }
    return lines;
}

ComposedLines MixLines(const ui::Grid& grid) {
    ComposedLines lines;
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!(CodeOf(grid, row) > 0)) continue;
        const std::string edited = AsText(grid, row, kListEditedCol);
        lines.Add(edited.empty() ? AsNumber(grid, row, 0) + "," + NameAsWritten(grid, row, 1) + "," + AsText(grid, row, 3)
                                       : edited);
    }
    return lines;
}

const std::string kNoText;

// One row of a book: its cells checked as CheckRows checks them, then its catalogue line and its
// data line, as a pass over the rows for each file would write them. A book of 20,000 norms is one
// walk over the grid and two growing texts, not 40,000 strings.
class BookComposer {
public:
    BookComposer(const ui::Grid& grid, int dataSet, ComposedLines& catalogue, ComposedLines& data)
        : grid_(grid), dataSet_(dataSet), provincial_(dataSet == ProvincialBookSet), catalogue_(catalogue), data_(data) {
        const auto rows = static_cast<std::size_t>(grid.Rows());
        catalogue_.Reserve(rows, rows * 64);
        data_.Reserve(rows, rows * 48);
    }

    void Row(int row) {
        texts_ = grid_.RowTexts(row);
        CheckCells(dataSet_, row, texts_, texts_.size());
        const std::string& codeCell = Cell(kBookCodeCol);
        // Most codes are their digits: the number and its written form are the cell.
        double code = 0;
        const bool plainCode = base::ReadPlainWholeNumber(codeCell, code);
        if (!plainCode) code = base::LenientNumber(codeCell);
        codeWritten_ = plainCode ? std::string_view(codeCell) : std::string_view(codeSpelled_ = base::ShortNumber(code));
        if (code > 0) {
            // The quantity goes into the catalogue line, the record into the data line: the edited
            // one, else the one the row shows.
            CheckCopiedCell(grid_, dataSet_, row, kBookQuantityCol, Cell(kBookQuantityCol));
            if (!TrimmedView(Cell(kBookDataCol)).empty()) {
                const std::string& edited = Cell(kBookEditedCol);
                CheckEditedRecord(dataSet_, row, edited);
                if (TrimmedView(edited).empty()) CheckCopiedCell(grid_, dataSet_, row, kBookDataCol, Cell(kBookDataCol));
            }
        }
        Catalogue(row, codeCell, code);
        if (code > 0) Data();
    }

private:
    const std::string& Cell(int col) const {
        const auto c = static_cast<std::size_t>(col);
        return c < texts_.size() ? texts_[c] : kNoText;
    }

    void Catalogue(int row, const std::string& codeCell, double code) {
        if (provincial_ ? TrimmedView(codeCell).empty() : !(code > 0)) return;
        if (provincial_ && code == 0) {
            catalogue_.Add(ProvinceNameLine(grid_, row));
            return;
        }
        std::string& line = catalogue_.Tail();
        if (provincial_) line += TrimmedView(codeCell);
        else line += codeWritten_;
        line += ',';
        line += TrimmedView(Cell(kBookNameCol));
        const std::string& quantity = Cell(kBookQuantityCol);
        if (base::IsPlainWholeNumber(quantity) || base::LenientNumber(quantity) != 0) {
            line += ',';
            AppendNumber(line, quantity);
            line += ',';
            line += TrimmedView(Cell(kBookUnitCol));
        }
        catalogue_.End();
    }

    void Data() {
        const std::string_view data = TrimmedView(Cell(kBookDataCol));
        if (data.empty()) return;
        const std::string_view edited = TrimmedView(Cell(kBookEditedCol));
        std::string& line = data_.Tail();
        line += codeWritten_;
        line += ',';
        line += edited.empty() ? data : edited;
        data_.End();
    }

    const ui::Grid& grid_;
    const int dataSet_;
    const bool provincial_;
    ComposedLines& catalogue_;
    ComposedLines& data_;
    std::span<const std::string> texts_;
    // The row's code as AsNumber writes it.
    std::string_view codeWritten_;
    std::string codeSpelled_;
};

// Both files of a book. A row the checks refuse stops it before anything is written, whichever
// row's lines were already made.
void ComposeBook(const EditApp& app, const ui::Grid& grid, int dataSet, ComposedLines& catalogue, ComposedLines& data) {
    BookComposer composer(grid, dataSet, catalogue, data);
    for (int row = 1; row < grid.Rows(); ++row) composer.Row(row);
    // The lines the open could not place on a row go back after the placed ones.
    for (const std::string& line : app.State().UnplacedDataLines) data.Add(line);
}

// The table after a save of a resource set: the entries of the set's kind are the lines written.
void RefreshResourceTable(EditApp& app, int dataSet, const ComposedLines& written) {
    EditModuleState& state = app.State();
    const bool supplementary = dataSet == SupplementaryResourceSet;
    std::vector<std::string> standardOfShadowed;
    for (int i = 1; i <= kLastResourceCode; ++i) {
        if (state.ResCode[i] == 0 || (state.ResKind[i] < 0) != supplementary) continue;
        state.ResCode[i] = 0;
        state.ResName[i].clear();
        state.ResUnit[i].clear();
        state.ResBasePrice[i] = 0;
        state.ResKind[i] = 0;
    }
    // Only the code of a written line is taken from the probe.
    auto probe = std::make_unique<EditModuleState>();
    if (!supplementary) {
        for (std::size_t i = 0; i < written.size(); ++i) {
            const std::string line(written[i]);
            const int code = LoadResourceLine(*probe, line);
            // A code the supplementary file holds keeps its values; its standard line is set aside.
            if (state.ResCode[code] != 0 && state.ResKind[code] < 0) {
                auto kept = std::find_if(state.ShadowedResources.begin(), state.ShadowedResources.end(),
                                         [&](const auto& s) { return s.code == code; });
                if (kept == state.ShadowedResources.end()) state.ShadowedResources.push_back({code, line});
                else kept->line = line;
                continue;
            }
            LoadResourceLine(state, line);
        }
        return;
    }
    // The standard lines set aside come back first; a supplementary line takes its code over again.
    std::vector<ShadowedResourceLine> previous = std::move(state.ShadowedResources);
    state.ShadowedResources.clear();
    for (const ShadowedResourceLine& standard : previous) LoadResourceLine(state, standard.line);
    for (std::size_t i = 0; i < written.size(); ++i) {
        const std::string line(written[i]);
        const int code = LoadResourceLine(*probe, line);
        if (state.ResCode[code] != 0 && state.ResKind[code] >= 0) {
            std::string standard;
            for (const ShadowedResourceLine& s : previous)
                if (s.code == code) standard = s.line;
            if (standard.empty())
                standard = std::to_string(code) + "," + state.ResName[code] + "," + state.ResUnit[code] + "," +
                           base::ShortNumber(state.ResBasePrice[code]);
            state.ShadowedResources.push_back({code, standard});
        }
        LoadResourceLine(state, line);
        state.ResKind[code] = -1;  // listed in the supplementary set, whatever its line ends with
    }
}

}  // namespace

std::vector<ComposedFile> ComposeOpenDataSet(const EditApp& app) {
    const int dataSet = app.State().OpenDataSet;
    const DataSetInfo& info = DataSetOf(dataSet);
    const ui::Grid& grid = app.DataGrid();
    std::vector<ComposedFile> files;
    const auto path = [&](std::size_t i) { return DataSetFile(app.ProgramFolder(), info.files[i]); };
    if (IsNormBook(dataSet)) {
        files.resize(2);
        ComposeBook(app, grid, dataSet, files[0].lines, files[1].lines);
        files[0].path = path(0);
        files[1].path = path(1);
        return files;
    }
    CheckRows(grid, dataSet);
    if (IsResourceList(dataSet)) {
        files.push_back({path(0), ResourceLines(app, grid, dataSet == SupplementaryResourceSet)});
    } else if (IsMachineTable(dataSet)) {
        files.push_back({path(0), MachineLines(grid)});
    } else if (dataSet == ProvincialResourceSet) {
        files.push_back({path(0), ProvincialResourceLines(grid)});
    } else {
        files.push_back({path(0), MixLines(grid)});
    }
    return files;
}

bool SaveOpenDataSet(EditApp& app, bool ask) {
    EditModuleState& state = app.State();
    ui::UiServices& ui = app.Ui();
    if (state.OpenDataSet == 0) return false;
    if (!state.DataSetComplete) {
        ui.Problem(kSaveIncomplete);
        return false;
    }
    if (ask && !ui.AskYesNo(kSaveQuestion, ui::MsgIcon::Exclamation, ui::kTitleProblem)) return false;
    std::vector<ComposedFile> files;
    try {
        files = ComposeOpenDataSet(app);
    } catch (const SaveRefused& refusal) {
        ui.Problem(refusal.what());
        return false;
    } catch (const std::exception& failure) {
        ui.LogFailure(std::string(kSaveFailed), failure.what());
        ui.Problem(kSaveFailed);
        return false;
    }
    const bool written = ui::trap(ui, kSaveFailed, [&] {
        // Every file complete beside its target before any target is replaced.
        std::vector<std::unique_ptr<base::AtomicTextWriter>> writers;
        for (const ComposedFile& file : files) {
            writers.push_back(std::make_unique<base::AtomicTextWriter>(file.path));
            for (std::size_t i = 0; i < file.lines.size(); ++i) writers.back()->WriteLine(file.lines[i]);
        }
        for (auto& writer : writers) writer->Commit();
    });
    if (!written) return false;
    if (IsResourceList(state.OpenDataSet)) RefreshResourceTable(app, state.OpenDataSet, files[0].lines);
    state.DataSetModified = false;
    ui.Inform(kSaveDone);
    return true;
}

}  // namespace qfedit
