#include "apps/qfedit/data_set_open.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "apps/qfedit/split_fields.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/number_forms.h"
#include "base/text.h"
#include "base/text_file.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace qfedit {

namespace {

struct ColumnDesign {
    const char* head;
    ui::Twips width;
};

const std::vector<ColumnDesign>& ColumnsOf(int code) {
    static const std::vector<ColumnDesign> resources = {
        {"代号", 500}, {"工料机名称", 3000}, {"单位", 800}, {"基价", 800}, {"修改后数据", 3000}};
    static const std::vector<ColumnDesign> machines = {
        {"代号", 500}, {"机械台班名称", 3000}, {"单位", 800}, {"数据", 3800}, {"修改后数据", 3800}};
    static const std::vector<ColumnDesign> books = {{"代号", 800},     {"定额名称", 4000}, {"定额单位", 800},
                                                    {"定额数量", 800}, {"定额数据", 3800}, {"修改后数据", 3800}};
    static const std::vector<ColumnDesign> provincial = {{"代号", 500}, {"工料机名称", 3000}, {"单位", 800},
                                                         {"基价", 800}, {"修改后数据", 3000}, {"机械数据", 1000}};
    static const std::vector<ColumnDesign> mixes = {
        {"代号", 500}, {"混凝土砂浆名称", 3000}, {"单位", 800}, {"配合比数据", 3000}, {"修改后数据", 3000}};
    if (IsNormBook(code)) return books;
    if (IsMachineTable(code)) return machines;
    if (code == ProvincialResourceSet) return provincial;
    if (code == MixSet) return mixes;
    return resources;
}

std::string WithoutBlanks(std::string_view text) { return base::text::Replace(text, " ", ""); }

// The record lists count their rows in 16 bits: the grid may not grow past 32,767 rows.
void GrowTo(ui::Grid& grid, int rows) {
    if (rows > 32767) throw base::Failure("record list of more than 32,765 lines");
    grid.SetRowsKeepingTexts(rows);
}

// The field shown without its blanks; the field as read stays in the cell's data, so that a save
// of a name left as it was writes it with its blanks (the main program matches some mix names with
// their inner blanks).
void ShowWithoutBlanks(ui::Grid& grid, int row, int col, const std::string& field) {
    grid.SetTextMatrix(row, col, WithoutBlanks(field));
    if (field.find(' ') != std::string::npos) grid.SetCellData(ui::CellRange(row, col), field);
}

void LeftAlignFilled(ui::Grid& grid, int row) { grid.SetCellAlignment(ui::CellRange(row, 0, row, 3), ui::AlignLeftCenter); }

void LayOut(ui::Grid& grid, int code) {
    const std::vector<ColumnDesign>& columns = ColumnsOf(code);
    // The rows below the ones the layout keeps go with their texts' storage kept for the rows the
    // fill writes, and the clear then meets the kept rows alone: a set opened after another writes
    // into its strings.
    grid.SetCols(static_cast<int>(columns.size()));
    grid.SetRowsKeepingTexts(IsNormBook(code) ? 2 : 3);
    grid.Clear();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        grid.SetTextMatrix(0, c, columns[c].head);
        grid.SetColWidth(c, columns[c].width);
        grid.SetColAlignment(c, ui::AlignGeneral);
    }
    grid.SetCellAlignment(ui::CellRange(0, 0, 0, grid.Cols() - 1), ui::AlignCenterCenter);
    grid.SetRowHeightMin(250);
    if (IsNormBook(code)) {
        for (int c : {1, 4, 5}) grid.SetColAlignment(c, ui::AlignLeftCenter);
        for (int c : {0, 2, 3}) grid.SetColAlignment(c, ui::AlignCenterCenter);
    }
}

void FillFromResourceTable(EditApp& app, ui::Grid& grid, bool supplementary) {
    const EditModuleState& state = app.State();
    int a = 0;
    for (int i = 1; i <= kLastResourceCode; ++i) {
        if (state.ResCode[i] == 0) continue;
        if ((state.ResKind[i] < 0) != supplementary) continue;
        ++a;
        GrowTo(grid, a + 2);
        grid.SetTextMatrix(a, 0, std::to_string(state.ResCode[i]));
        grid.SetTextMatrix(a, 1, state.ResName[i]);
        grid.SetTextMatrix(a, 2, state.ResUnit[i]);
        grid.SetTextMatrix(a, 3, base::ZeroPointNumber(state.ResBasePrice[i]));
        LeftAlignFilled(grid, a);
    }
}

void FillMachineTable(EditApp& app, ui::Grid& grid, const std::filesystem::path& file) {
    const EditModuleState& state = app.State();
    base::TextReader reader(file);
    std::string line;
    int a = 0;
    while (reader.ReadLine(line)) {
        const int c = base::ToInt16(base::LenientNumber(line));
        if (c < 0 || c > kLastResourceCode) throw base::Failure("machine code " + std::to_string(c));
        ++a;
        GrowTo(grid, a + 2);
        grid.SetTextMatrix(a, 0, std::to_string(state.ResCode[c]));
        grid.SetTextMatrix(a, 1, state.ResName[c]);
        grid.SetTextMatrix(a, 2, state.ResUnit[c]);
        grid.SetTextMatrix(a, 3, line);
        LeftAlignFilled(grid, a);
    }
}

void FillProvincialResources(EditApp& app, ui::Grid& grid, const std::filesystem::path& file) {
    EditModuleState& state = app.State();
    base::TextReader reader(file);
    std::string line;
    int i = 0;
    while (reader.ReadLine(line)) {
        ++i;
        GrowTo(grid, i + 2);
        state.SplitText = line;
        SplitLineByBar(state);
        const std::string resourcePart = state.SplitFields[1];
        const std::string machinePart = WithoutBlanks(state.SplitFields[2]);
        if (base::LenientNumber(resourcePart) != 0 && machinePart != "┊")
            grid.SetTextMatrix(i, kProvincialMachineCol, machinePart);
        // Split before the blanks go, so that each name keeps its own as read.
        state.SplitText = resourcePart;
        SplitFields5(state);
        const bool nameLine = base::LenientNumber(state.SplitFields[1]) == 0;
        if (nameLine) ShowWithoutBlanks(grid, i, 0, state.SplitFields[1]);
        else grid.SetTextMatrix(i, 0, PlainNumberText(state.SplitFields[1]));
        ShowWithoutBlanks(grid, i, 1, state.SplitFields[2]);
        ShowWithoutBlanks(grid, i, 2, state.SplitFields[3]);
        if (!nameLine) grid.SetTextMatrix(i, 3, PlainNumberText(state.SplitFields[4]));
        LeftAlignFilled(grid, i);
    }
}

void FillMixTable(EditApp& app, ui::Grid& grid, const std::filesystem::path& file) {
    EditModuleState& state = app.State();
    base::TextReader reader(file);
    std::string line;
    int t = 0;
    while (reader.ReadLine(line)) {
        ++t;
        GrowTo(grid, t + 2);
        state.SplitText = line;
        SplitFieldsClear20(state);
        std::string data;
        bool ended = false;
        for (int f = 3; f <= 20 && !ended; ++f) {
            if (data.empty()) data = state.SplitFields[f];
            else data += "," + state.SplitFields[f];
            ended = base::LenientNumber(state.SplitFields[f]) == -1;
        }
        grid.SetTextMatrix(t, 0, PlainNumberText(state.SplitFields[1]));
        ShowWithoutBlanks(grid, t, 1, state.SplitFields[2]);
        grid.SetTextMatrix(t, 2, "m3");
        grid.SetTextMatrix(t, 3, WithoutBlanks(data));
        LeftAlignFilled(grid, t);
    }
}

// PlainNumberText as a view: the field itself when it is already that text (most codes and
// quantities), else the text made in spelled.
std::string_view PlainNumberView(std::string_view field, std::string& spelled) {
    if (base::IsPlainWholeNumber(field)) return field;
    spelled = PlainNumberText(field);
    return spelled;
}

// The catalogue is cut into views of each line; the split fields of the state end as a split of
// every line into them would leave them: the last line's, and above slot 5 whatever a line of
// more fields put there (such a line is split into them as it comes).
class CatalogueSplit {
public:
    explicit CatalogueSplit(EditModuleState& state) : state_(state) {}

    void Cut(const std::string& line) {
        if (SplitFields5Views(line, fields_.data()) > 6) {
            state_.SplitText = line;
            SplitFields5(state_);
        }
        any_ = true;
    }
    std::string_view operator[](int slot) const { return fields_[static_cast<std::size_t>(slot)]; }
    // The state's split of the last line cut, which is lastLine.
    void Finish(const std::string& lastLine) {
        if (!any_) return;
        state_.SplitText = lastLine;
        SplitFields5(state_);
    }

private:
    EditModuleState& state_;
    std::array<std::string_view, kFieldSlots + 1> fields_{};
    bool any_ = false;
};

// A row that holds no texts yet takes them as a vector with room for every column, so that the
// data pass's write of the row's data cell does not move them; a row with the texts' storage of
// an earlier open writes them into its strings.
void SetCatalogueRow(ui::Grid& grid, int row, const std::string_view (&texts)[kBookUnitCol + 1]) {
    if (!grid.RowTexts(row).empty()) {
        grid.SetRowTexts(row, texts, kBookUnitCol + 1);
        return;
    }
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(grid.Cols()));
    cells.assign(std::begin(texts), std::end(texts));
    grid.SetRowTexts(row, std::move(cells));
}

// A row's code as one word for the data pass's look at the row it expects: the code's bytes and
// its length when it has no more than a data line's seven, else a length no data code has. Two
// codes are equal exactly when their words are.
using CodeKey = std::uint64_t;
constexpr std::size_t kDataCodeBytes = 7;

CodeKey KeyOfCode(std::string_view code) {
    unsigned char bytes[sizeof(CodeKey)] = {};
    if (code.size() <= kDataCodeBytes) {
        // An empty code's view may point nowhere, which memcpy may not be given even for no bytes.
        if (!code.empty()) std::memcpy(bytes, code.data(), code.size());
        bytes[kDataCodeBytes] = static_cast<unsigned char>(code.size());
    } else {
        bytes[kDataCodeBytes] = 0xFF;
    }
    CodeKey key;
    std::memcpy(&key, bytes, sizeof key);
    return key;
}

// The catalogue rows' codes by row (row 0, the head, has none), as their code cells hold them:
// the data pass finds a line's row without reading each row's cells back.
using CatalogueCodes = std::vector<CodeKey>;

void FillCatalogue(EditModuleState& state, ui::Grid& grid, int code, const std::filesystem::path& catalogue,
                   CatalogueCodes& codes) {
    base::TextReader reader(catalogue);
    std::string line;
    CatalogueSplit fields(state);
    std::string codeSpelled, quantitySpelled;
    int r = 1;
    // The grid grows by an eighth of its rows at a time (1,024 at least) and is cut to the rows
    // read (one empty row after them) at the end, or where a failure stops the reading: a book of
    // 20,000 norms makes no more than a thousand rows it does not keep.
    try {
        while (reader.ReadLine(line)) {
            fields.Cut(line);
            const std::string_view field1 = fields[1];
            const bool provinceName = code == ProvincialBookSet && base::LenientNumber(field1) == 0;
            std::string_view texts[kBookUnitCol + 1];
            texts[kBookCodeCol] = provinceName ? field1 : PlainNumberView(field1, codeSpelled);
            texts[kBookNameCol] = fields[2];
            // A quantity of digits alone is at least 1, and its own text.
            const std::string_view quantity = fields[3];
            if (base::IsPlainWholeNumber(quantity)) texts[kBookQuantityCol] = quantity;
            else if (base::LenientNumber(quantity) != 0) texts[kBookQuantityCol] = PlainNumberView(quantity, quantitySpelled);
            texts[kBookUnitCol] = fields[4];
            SetCatalogueRow(grid, r, texts);
            codes.push_back(KeyOfCode(texts[kBookCodeCol]));
            ++r;
            if (grid.Rows() < r + 1) grid.SetRowsKeepingTexts(std::max(r + 1, grid.Rows() + std::max(1024, grid.Rows() / 8)));
        }
    } catch (...) {
        // A failed read leaves line as the last line read.
        fields.Finish(line);
        grid.SetRowsKeepingTexts(r + 1);
        throw;
    }
    fields.Finish(line);
    grid.SetRowsKeepingTexts(r + 1);
}

// The first row from cursor whose code is code (a data line's first seven bytes at most, never
// empty), as FindRow finds it; in a book read in code order the row is nearly always the cursor's
// or the next, looked at by the codes the catalogue pass wrote.
int RowOfCode(const ui::Grid& grid, const CatalogueCodes& codes, std::string_view code, int cursor) {
    const CodeKey key = KeyOfCode(code);
    const int last = std::min(cursor + 2, static_cast<int>(codes.size()));
    for (int row = cursor; row < last; ++row)
        if (codes[static_cast<std::size_t>(row)] == key) return row;
    return grid.FindRow(code, cursor, kBookCodeCol);
}

// A data line placed on a row is its row's code, the byte after the code's seven when it has one,
// and the row's data: what a row keeps to give the line back when another takes its place.
constexpr std::int16_t kNotPlaced = -1;
constexpr std::int16_t kNoEighthByte = 256;

std::string PlacedLine(const ui::Grid& grid, int row, std::int16_t eighth) {
    std::string line = grid.TextMatrix(row, kBookCodeCol);
    if (eighth != kNoEighthByte) line += static_cast<char>(eighth);
    line += grid.TextMatrix(row, kBookDataCol);
    return line;
}

// Catalogue pass, then the data pass: a merge in code order whose cursor stays on its last hit.
void FillNormBook(EditApp& app, ui::Grid& grid, int code, const std::filesystem::path& catalogue,
                  const std::filesystem::path& dataFile) {
    EditModuleState& state = app.State();
    CatalogueCodes codes(1, KeyOfCode({}));
    FillCatalogue(state, grid, code, catalogue, codes);
    base::TextReader reader(dataFile);
    std::string line;
    int cursor = 1;
    // Which rows hold a line's data, so that a second line of the same code keeps the first.
    std::vector<std::int16_t> placed(static_cast<std::size_t>(grid.Rows()), kNotPlaced);
    while (reader.ReadLine(line)) {
        if (line.empty()) continue;
        const int hit = RowOfCode(grid, codes, std::string_view(line).substr(0, kDataCodeBytes), cursor);
        if (hit < 0) {
            state.UnplacedDataLines.push_back(line);
            continue;
        }
        std::int16_t& before = placed[static_cast<std::size_t>(hit)];
        if (before != kNotPlaced) state.UnplacedDataLines.push_back(PlacedLine(grid, hit, before));
        grid.SetTextMatrix(hit, kBookDataCol, line.size() > 8 ? std::string_view(line).substr(8) : std::string_view());
        before = line.size() > 7 ? static_cast<std::int16_t>(static_cast<unsigned char>(line[7])) : kNoEighthByte;
        cursor = hit;
    }
}

}  // namespace

std::string PlainNumberText(std::string_view field) {
    // A whole number written as its digits is its own text: most codes and quantities are.
    if (base::IsPlainWholeNumber(field)) return std::string(field);
    return base::ZeroPointNumber(base::LenientNumber(field));
}

std::string UnplacedLinesNotice(std::size_t count) {
    return "数据文件中有" + std::to_string(count) + "行数据没有对应的定额名称，保存时原样保留在数据文件的最后。";
}

void OpenNormDataSet(EditApp& app, int code) {
    const DataSetInfo& info = DataSetOf(code);
    EditModuleState& state = app.State();
    ui::Grid& grid = app.DataGrid();
    app.Main().SetCaption(std::string(info.caption));
    state.PrintTitle = std::string(info.printTitle);
    state.OpenDataSet = static_cast<std::int16_t>(code);
    state.DataSetComplete = false;
    state.DataSetModified = false;
    state.UnplacedDataLines.clear();
    const bool loaded = ui::trap(app.Ui(), info.openFailed, [&] {
        ui::GridBatch batch(grid);
        LayOut(grid, code);
        const base::ProgramFolder& folder = app.ProgramFolder();
        if (IsNormBook(code)) {
            FillNormBook(app, grid, code, DataSetFile(folder, info.files[0]), DataSetFile(folder, info.files[1]));
        } else if (IsResourceList(code)) {
            FillFromResourceTable(app, grid, code == SupplementaryResourceSet);
        } else if (IsMachineTable(code)) {
            FillMachineTable(app, grid, DataSetFile(folder, info.files[0]));
        } else if (code == ProvincialResourceSet) {
            FillProvincialResources(app, grid, DataSetFile(folder, info.files[0]));
        } else {
            FillMixTable(app, grid, DataSetFile(folder, info.files[0]));
        }
    });
    // The two resource sets are the table in memory: whole only when start-up read it whole.
    state.DataSetComplete = loaded && (!IsResourceList(code) || state.StartupComplete);
    if (loaded && !state.UnplacedDataLines.empty()) app.Ui().Inform(UnplacedLinesNotice(state.UnplacedDataLines.size()));
}

}  // namespace qfedit
