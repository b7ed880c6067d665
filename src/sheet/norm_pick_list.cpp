#include "sheet/norm_pick_list.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "base/utf8.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/cell_entry.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace sheet {

using core::normdb::NormBookId;

namespace {

constexpr std::string_view kEditChangeFailed = "在输入等号或定额数据时出错,请再试试";
constexpr std::string_view kPickFailed = "在选定定额号时出错，请再试试。";
constexpr std::string_view kFullWidthDash = "－";

constexpr int kKeyLength = 7;
constexpr ui::Twips kListHeight = 2500;
constexpr ui::Twips kLeftGap = 20;
constexpr ui::Twips kBelowGap = 20;
constexpr ui::Twips kAboveOverlap = 30;
constexpr double kLastWholeNorm = 9999999;

bool WholeMultiple(double v, double of) { return std::fmod(v, of) == 0; }

// The key cut at its dashes: the parts between them, one more than the dashes.
std::vector<std::string> DashParts(std::string_view key) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < key.size();) {
        const std::size_t n = base::utf8::CharLengthAt(key, i);
        const std::string_view ch = key.substr(i, n);
        if (ch == "-" || ch == kFullWidthDash)
            parts.emplace_back();
        else
            parts.back() += ch;
        i += n;
    }
    return parts;
}

bool HasDash(std::string_view key) { return DashParts(key).size() > 1; }

// Whether the first characters of v, as many as code has digits, read as code.
bool BeginsWith(double v, double code, const std::string& digits) {
    return base::LenientNumber(base::text::Left(base::ShortNumber(v), base::text::Len(digits))) == code;
}

// The word search's containment test compares the line, at every place where the untrimmed key
// fits, with the trimmed key: a key with blanks at an end therefore never matches, and one without
// them matches wherever it stands (a UTF-8 text found inside another always starts on a character).
bool LineContains(const std::string& line, std::string_view key) {
    const std::string trimmed = base::text::Trim(key);
    if (trimmed.size() != key.size()) return false;
    return line.find(trimmed) != std::string::npos;
}

std::filesystem::path CatalogueOf(const core::QfroadApp& app, std::optional<NormBookId> book) {
    if (!book) return {};
    return core::normdb::CataloguePath(app.ProgramFolder(), core::normdb::Book(*book));
}

// Reads the catalogue from its first line, handing each line and its value to take until take
// returns false. A file that does not exist gives no lines.
template <class Take>
void ReadCatalogue(const std::filesystem::path& file, Take&& take) {
    std::error_code ignored;
    if (file.empty() || !std::filesystem::is_regular_file(file, ignored)) return;
    base::TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line))
        if (!take(line, base::LenientNumber(line))) return;
}

// Clears the highlight guard however the selection ends.
struct GuardFlag {
    bool& flag;
    explicit GuardFlag(bool& f) : flag(f) { flag = true; }
    ~GuardFlag() { flag = false; }
};

// Refills the list for a typed code (a word, a chapter, a section); any other code leaves it.
void Refill(ui::ListBox& list, double code, std::string_view key, const std::filesystem::path& file) {
    const std::string digits = base::ShortNumber(code);
    if (code == 0 && !base::text::Trim(key).empty()) {
        list.Clear();
        ReadCatalogue(file, [&](const std::string& line, double v) {
            if (v > 1000 && !WholeMultiple(v, 1000) && LineContains(line, key)) list.AddItem(line);
            return true;
        });
    } else if (code > 0 && code < 1000) {
        list.Clear();
        ReadCatalogue(file, [&](const std::string& line, double v) {
            if (WholeMultiple(v, 1000) && !WholeMultiple(v, 1000000) && BeginsWith(v, code, digits)) list.AddItem(line);
            return !(std::floor(v / 1000000) > code);
        });
    } else if (code >= 1000 && code < 1000000) {
        list.Clear();
        const double section = base::LenientNumber(base::text::Left(digits, 4));
        ReadCatalogue(file, [&](const std::string& line, double v) {
            if (!WholeMultiple(v, 1000) && BeginsWith(v, code, digits)) list.AddItem(line);
            return !(std::floor(v / 1000) > section);
        });
    }
}

}  // namespace

double PickListCode(std::string_view key) {
    const std::vector<std::string> parts = DashParts(key);
    double code = 0;
    switch (parts.size()) {
        case 1: return base::LenientNumber(key);
        case 2: code = base::LenientNumber(parts[0]) * 1000 + base::LenientNumber(parts[1]); break;
        case 3:
            code = base::LenientNumber(parts[0]) * 1000000 + base::LenientNumber(parts[1]) * 1000 +
                   base::LenientNumber(parts[2]);
            break;
        default: return 0;
    }
    if (WholeMultiple(code, 1000)) code /= 1000;
    return code;
}

std::optional<NormBookId> PickListBook(std::string_view tag, int projectKind, std::string_view numberKey) {
    // Each test that holds replaces the choice before it: the last one decides.
    std::optional<NormBookId> book;
    if (tag == "预算" || projectKind == core::Budget || projectKind == core::BillOfQuantities) book = NormBookId::Budget;
    if (tag == "概算" || projectKind == core::Estimate) book = NormBookId::Estimate;
    if (tag == "补充" || base::LenientNumber(base::text::Left(numberKey, 3)) == 902) book = NormBookId::Supplementary;
    if (tag == "分指" || projectKind == core::FeasibilityEstimate) book = NormBookId::ItemIndicators;
    if (tag == "综指" || projectKind == core::ProjectProposal) book = NormBookId::CompositeIndicators;
    if (tag == "各省") book = NormBookId::Provincial;
    if (tag == "企业") book = NormBookId::Enterprise;
    return book;
}

NormPickList::NormPickList(core::QfroadApp& app) : app_(app) {}

void NormPickList::VSFlexGrid1_ChangeEdit() {
    core::frmzhuct& w = app_.Main();
    if (w.VSFlexGrid1.Col() != core::NormNo) return;
    if (app_.State().display.HideNormLookup != 0) return;
    ui::trap(app_.Ui(), kEditChangeFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& grid = w.VSFlexGrid1;
        if (!w.List5.Visible()) Open();
        const std::string key = base::text::Left(grid.EditText(), kKeyLength);
        const std::string tag = base::text::Trim(grid.Text(grid.Row(), core::NormLibrary));
        const std::filesystem::path file = CatalogueOf(app_, PickListBook(tag, app_.State().identity.ProjectKind, key));
        const double code = PickListCode(key);
        Refill(w.List5, code, key, file);
        if (HasDash(key)) return;
        if (code >= core::kSmallestNormCode && code < kLastWholeNorm) Highlight(code);
    });
}

void NormPickList::Open() {
    core::frmzhuct& w = app_.Main();
    ui::Grid& grid = w.VSFlexGrid1;
    ui::ListBox& list = w.List5;
    // Column 15 is hidden in some layouts; the adjustment-note column then gives the extra width.
    const ui::Twips extra = grid.ColWidth(core::ConstructionCost) > 0 ? grid.ColWidth(core::ConstructionCost)
                                                                       : grid.ColWidth(core::AdjustNote);
    list.SetWidth(grid.ColWidth(core::NormNo) + grid.ColWidth(core::RowUnit) + grid.ColWidth(core::Quantity) +
                  grid.ColWidth(core::FeeClassText) + extra);
    list.SetHeight(kListHeight);
    const ui::Rect cell = grid.CellRect(grid.Row(), core::NormNo);
    list.SetLeft(grid.Left() + cell.left + kLeftGap);
    const ui::Twips h = list.Height();
    if (h + cell.top + cell.height > grid.Height())
        list.SetTop(grid.Top() + cell.top - h + kAboveOverlap);
    else
        list.SetTop(grid.Top() + cell.top + cell.height + kBelowGap);
    list.SetVisible(true);
    list.ZOrder(0);
    w.Editing.PickListRow = grid.Row();
    // The number of the row before this edit: the cell may hold the typed key by the time a norm
    // is picked, and the norm entry compares the picked number with the one the row had.
    const double before = base::LenientNumber(grid.Text(grid.Row(), core::NormNo));
    normAtOpen_ = before >= core::kSmallestNormCode ? before : 0;
}

void NormPickList::Highlight(double code) {
    ui::ListBox& list = app_.Main().List5;
    for (int i = 0; i < list.ListCount(); ++i) {
        if (base::LenientNumber(list.List(i)) != code) continue;
        // Selecting by code fires the list's click; the typed number is entered by Enter, not here.
        GuardFlag guard(highlighting_);
        list.SetListIndex(i);
        list.SetTopIndex(i);
        return;
    }
}

void NormPickList::List5_Click() {
    if (highlighting_) return;
    ui::trap(app_.Ui(), kPickFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::frmzhuct& w = app_.Main();
        ui::Grid& grid = w.VSFlexGrid1;
        ui::ListBox& list = w.List5;
        if (list.ListIndex() < 0) return;
        const std::string entry = list.List(list.ListIndex());
        const double v = base::LenientNumber(entry);
        if (!WholeMultiple(v, 1000)) {
            core::SplitBuffers& split = app_.State().split;
            split.SplitText[1] = entry;
            core::SplitResourceLine(split, app_.Ui());
            list.SetVisible(false);
            const int row = w.Editing.PickListRow;
            // The typed key is replaced by the pick; it is not entered on its own.
            if (grid.Editing()) grid.EndEdit(/*cancel=*/true);
            grid.SetText(row, core::NormNo, base::ShortNumber(base::LenientNumber(split.SplitFields[1])));
            w.Editing.NormBeforeEdit = normAtOpen_;
            grid.SetCol(core::NormNo);
            grid.SetRow(row);
            VSFlexGrid1_AfterEdit(app_);
            return;
        }
        // A heading: its section's norms, from the book the list was taken from.
        const std::string tag = base::text::Trim(grid.Text(grid.Row(), core::NormLibrary));
        const std::filesystem::path file =
            CatalogueOf(app_, PickListBook(tag, app_.State().identity.ProjectKind, base::text::Left(entry, 3)));
        const double section = base::LenientNumber(base::text::Left(entry, 4));
        list.Clear();
        ReadCatalogue(file, [&](const std::string& line, double value) {
            if (!WholeMultiple(value, 1000) && std::floor(value / 1000) == section) list.AddItem(line);
            return !(std::floor(value / 1000) > section);
        });
        // The cell's editor opens again holding a blank, which leaves the list as it is, so the
        // next click picks from the section.
        grid.SetFocus();
        if (grid.Editing()) grid.EndEdit();
        if (grid.EditCell()) grid.SetEditText(" ");
    });
}

void BindNormPickList(core::QfroadApp& app) {
    auto list = std::make_shared<NormPickList>(app);
    app.Main().VSFlexGrid1.ChangeEdit.Connect([list] { list->VSFlexGrid1_ChangeEdit(); });
    app.Main().List5.Click.Connect([list] { list->List5_Click(); });
}

}  // namespace sheet
