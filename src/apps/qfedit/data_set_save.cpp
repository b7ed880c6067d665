#include "apps/qfedit/data_set_save.h"

#include <algorithm>
#include <cstdint>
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
std::string AsNumber(const ui::Grid& grid, int row, int col) {
    const std::string& cell = grid.TextMatrix(row, col);
    // A whole number written as its digits is written as it stands: most codes are.
    if (base::IsPlainWholeNumber(cell)) return cell;
    return base::ShortNumber(base::LenientNumber(cell));
}
// A name shown without its blanks is written as it was read while the user left it alone.
std::string NameAsWritten(const ui::Grid& grid, int row, int col) {
    const std::string shown = AsText(grid, row, col);
    const std::string& read = grid.CellData(row, col);
    if (!read.empty() && base::text::Replace(read, " ", "") == shown) return read;
    return shown;
}
double CodeOf(const ui::Grid& grid, int row) {
    const std::string& cell = grid.TextMatrix(row, 0);
    // Digits alone (at most 15) are the whole number they spell, exactly.
    if (base::IsPlainWholeNumber(cell)) {
        std::uint64_t code = 0;
        for (const char c : cell) code = code * 10 + static_cast<std::uint64_t>(c - '0');
        return static_cast<double>(code);
    }
    return base::LenientNumber(cell);
}

void CheckRows(const ui::Grid& grid, int dataSet) {
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::span<const std::string> texts = grid.RowTexts(row);
        for (int col = 0; col < grid.Cols(); ++col) {
            const auto c = static_cast<std::size_t>(col);
            const std::string_view text = c < texts.size() ? std::string_view(texts[c]) : std::string_view();
            if (auto refusal = CellRefusal(dataSet, row, col, text)) throw SaveRefused(*refusal);
        }
    }
}

// A province's name line as it was read: the name, and the second field only when there is one.
std::string ProvinceNameLine(const ui::Grid& grid, int row) {
    const std::string second = NameAsWritten(grid, row, 1);
    return NameAsWritten(grid, row, 0) + (second.empty() ? "" : "," + second);
}

std::vector<std::string> ResourceLines(const EditApp& app, const ui::Grid& grid, bool supplementary) {
    std::vector<std::string> lines;
    std::vector<ShadowedResourceLine> shadowed;
    if (!supplementary) shadowed = app.State().ShadowedResources;
    std::stable_sort(shadowed.begin(), shadowed.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    auto next = shadowed.begin();
    for (int row = 1; row < grid.Rows(); ++row) {
        const double code = CodeOf(grid, row);
        if (!(code > 0)) continue;
        // The standard lines the supplementary file took over stay in their code's place.
        for (; next != shadowed.end() && next->code < code; ++next) lines.push_back(next->line);
        const std::string edited = AsText(grid, row, kListEditedCol);
        if (!edited.empty()) {
            lines.push_back(edited);
            continue;
        }
        lines.push_back(AsNumber(grid, row, 0) + "," + AsText(grid, row, 1) + "," + AsText(grid, row, 2) + "," +
                        AsNumber(grid, row, 3) + (supplementary ? ",-1" : ""));
    }
    for (; next != shadowed.end(); ++next) lines.push_back(next->line);
    return lines;
}

std::vector<std::string> MachineLines(const ui::Grid& grid) {
    std::vector<std::string> lines;
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::string edited = AsText(grid, row, kListEditedCol);
        const std::string line = edited.empty() ? AsText(grid, row, 3) : edited;
        // A machine the resource table does not define shows code 0; its line is still written.
        if (CodeOf(grid, row) > 0 || base::LenientNumber(line) > 0)
            if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> ProvincialResourceLines(const ui::Grid& grid) {
    std::vector<std::string> lines;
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
            lines.push_back(line);
        } else if (code == 0 && !AsText(grid, row, 0).empty()) {
            lines.push_back(ProvinceNameLine(grid, row));
        }
    }
    return lines;
}

std::vector<std::string> MixLines(const ui::Grid& grid) {
    std::vector<std::string> lines;
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!(CodeOf(grid, row) > 0)) continue;
        const std::string edited = AsText(grid, row, kListEditedCol);
        lines.push_back(edited.empty() ? AsNumber(grid, row, 0) + "," + NameAsWritten(grid, row, 1) + "," + AsText(grid, row, 3)
                                       : edited);
    }
    return lines;
}

std::vector<std::string> CatalogueLines(const ui::Grid& grid, int dataSet) {
    const bool provincial = dataSet == ProvincialBookSet;
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(grid.Rows()));
    for (int row = 1; row < grid.Rows(); ++row) {
        const double code = CodeOf(grid, row);
        if (provincial ? AsText(grid, row, kBookCodeCol).empty() : !(code > 0)) continue;
        if (provincial && code == 0) {
            lines.push_back(ProvinceNameLine(grid, row));
            continue;
        }
        const std::string codeText = provincial ? AsText(grid, row, kBookCodeCol) : AsNumber(grid, row, kBookCodeCol);
        std::string line = codeText;
        line += ',';
        line += TrimmedView(grid.TextMatrix(row, kBookNameCol));
        const std::string& quantity = grid.TextMatrix(row, kBookQuantityCol);
        if (base::IsPlainWholeNumber(quantity) || base::LenientNumber(quantity) != 0) {
            line += ',';
            line += AsNumber(grid, row, kBookQuantityCol);
            line += ',';
            line += TrimmedView(grid.TextMatrix(row, kBookUnitCol));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> BookDataLines(const EditApp& app, const ui::Grid& grid) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(grid.Rows()));
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::string_view data = TrimmedView(grid.TextMatrix(row, kBookDataCol));
        if (data.empty() || !(CodeOf(grid, row) > 0)) continue;
        const std::string_view edited = TrimmedView(grid.TextMatrix(row, kBookEditedCol));
        const std::string_view record = edited.empty() ? data : edited;
        std::string line = AsNumber(grid, row, kBookCodeCol);
        line.reserve(line.size() + 1 + record.size());
        line += ',';
        line += record;
        lines.push_back(std::move(line));
    }
    // The lines the open could not place on a row go back after the placed ones.
    const auto& unplaced = app.State().UnplacedDataLines;
    lines.insert(lines.end(), unplaced.begin(), unplaced.end());
    return lines;
}

// The table after a save of a resource set: the entries of the set's kind are the lines written.
void RefreshResourceTable(EditApp& app, int dataSet, const std::vector<std::string>& written) {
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
        for (const std::string& line : written) {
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
    for (const std::string& line : written) {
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
    CheckRows(grid, dataSet);
    std::vector<ComposedFile> files;
    const auto path = [&](std::size_t i) { return DataSetFile(app.ProgramFolder(), info.files[i]); };
    if (IsNormBook(dataSet)) {
        files.push_back({path(0), CatalogueLines(grid, dataSet)});
        files.push_back({path(1), BookDataLines(app, grid)});
    } else if (IsResourceList(dataSet)) {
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
            for (const std::string& line : file.lines) writers.back()->WriteLine(line);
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
