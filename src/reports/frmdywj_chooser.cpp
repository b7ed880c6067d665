// The chooser's switch, the paper rules and pre-title of a switch, and the variant picker.
#include <cmath>
#include <optional>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/bill_tables.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "ui/trap.h"

namespace reports {

namespace {

constexpr const char* kSwitchFailed = "在选择需打印的表格时出错，请再试试。";
constexpr const char* kDecimalsTitle = "小数位数（选[计算直接间接费费率]为合价）";
constexpr const char* kDecimalsPrompt = "请输入数量列小数保留位数（1位、2位或3位）\r\n\r\n小数位数（1、2或3）＝";

// The option boxes every switch hides first.
constexpr ReportOption kHiddenBySwitch[] = {
    ReportOption::Check5,  ReportOption::Check6,  ReportOption::Check7,  ReportOption::Check8,
    ReportOption::Check10, ReportOption::Check11, ReportOption::Check12, ReportOption::Check13,
    ReportOption::Check17, ReportOption::Check18, ReportOption::Check20, ReportOption::Check23,
    ReportOption::Check26, ReportOption::Check27};

// Tables whose variant change re-applies the header texts (附12 does not).
bool VariantChangeSetsHeaders(std::int16_t code) {
    switch (code) {
        case 21: case 22: case 26: case 27: case 42: case 43: case 48: case 55: case 56: case 62: return true;
        default: return false;
    }
}

// Setting the top or left box runs its Change handler, which derives the margin opposite, so each
// is written before its partner; the other way round the derived value would replace the fixed
// one. The figures are twips, 567 to the centimetre: "1200" is about 2.1 cm.
void WriteMargins(frmdywj& w, const char* top, const char* bottom, const char* left, const char* right) {
    w.Text3.SetText(top);
    w.Text4.SetText(bottom);
    w.Text5.SetText(left);
    w.Text6.SetText(right);
}

}  // namespace

// List2_Click also calls this directly after setting the chooser's text, because setting the text
// runs Change and not Click.
void frmdywj::Combo11_Click() { SwitchTable(true); }

// The record is stored when the list opens, while CurrentReportTable still names the table on
// show; SwitchTable resets that code as its first step.
void frmdywj::Combo11_DropDown() { Subbbsz(); }

// The order matters: controls are reset with no current table, the title is matched to a registry
// row, options, variant and picker are set for the builder to read, and the builder runs. Paper,
// pre-title and header texts follow, then the stored record. A title without a row leaves
// CurrentReportTable at kNoReportTable. An exception in one step leaves the later ones undone.
void frmdywj::SwitchTable(bool usersChoice) {
    ui::trap(app_.Ui(), kSwitchFailed, [&] {
        core::ReportState& report = State().report;
        // 1. The option and variant handlers find no table while the boxes are reset.
        report.CurrentReportTable = kNoReportTable;
        // 2.
        Check5.SetVisible(false);
        // Check5 alone loses its tick here. The boxes in the loop below are only hidden, so a tick
        // on them can carry over to the next table that shows the same box.
        Check5.SetValue(ui::CheckBox::Unchecked);
        for (ReportOption option : kHiddenBySwitch) OptionBox(option).SetVisible(false);
        Combo15.SetVisible(false);
        // 3. The linked files of 01-1 and 02-1 are forgotten.
        SSTab1.SetTabVisible(TabSummary, false);
        Text1.SetText("");
        Combo12.Clear();
        VSFlexGrid2.Clear();
        VSFlexGrid2.SetFixedRows(0);
        VSFlexGrid2.SetRows(3);
        // The section read for the table before is gone: nothing is left to add.
        Command8.SetEnabled(false);
        Label26.SetCaption("");
        // 4.
        SetCaption("打印报表      " + Combo11.Text());
        // 5. The table of the title.
        const ReportTableRow* row = MatchChooserTitle(Combo11.Text(), State().identity.ProjectKind);
        if (row != nullptr) {
            ShowOptionsOf(*row);
            if (row->summaryTab) SSTab1.SetTabVisible(TabSummary, true);
            if (!row->variants.empty()) {
                Combo15.SetVisible(true);
                // TableVariant reads the number from this text, so the text has to stand before
                // the builder runs. The list behind it is filled at the end of the switch.
                Combo15.SetText(std::string(row->variants.front()));
            }
            PresetPicker(*row);
            report.CurrentReportTable = row->code;
            RunBuilder(*row, usersChoice);
        }
        // 6 to 9.
        ApplyPaperRule(row);
        ApplyPreTitle(row);
        Subbtmcsz();
        Label35.SetCaption("");
        SSTab1.SetTabVisible(TabAnalysis, row != nullptr && row->analysisTab);
        // 10 and 11.
        RestoreSettingsRecord();
        // The code is set by now, so writing the first entry reaches Combo15_Change with a real
        // table and, for those in VariantChangeSetsHeaders, runs Subbtmcsz once more after the
        // stored record has been restored.
        FillVariantList(row);
    });
}

void frmdywj::ShowOptionsOf(const ReportTableRow& row) {
    for (ReportOption option : row.options) {
        ui::CheckBox& box = OptionBox(option);
        // Skipping the box is enough to keep it off the window, since SwitchTable has already
        // hidden it.
        if (option == ReportOption::Check6 && row.renameInBillsOnly &&
            State().identity.ProjectKind != core::BillOfQuantities)
            continue;
        if (option == ReportOption::Check27 && row.untickCurrentProject && box.Value() == ui::CheckBox::Checked)
            box.SetValue(ui::CheckBox::Unchecked);
        if (option == ReportOption::Check7 && row.enableHideNormNumbers) box.SetEnabled(true);
        if (option == ReportOption::Check12 && row.twoDecimalsBesideRates)
            Check12.Move(Check11.Left() + Check11.Width(), Check11.Top());
        box.SetVisible(true);
    }
}

// The pickers chosen before the builder: their handlers run once for the first entry.
void frmdywj::PresetPicker(const ReportTableRow& row) {
    // Brings a picker to its first entry with its handler run in either case. A change of index
    // sets the handler off by itself; a picker already at entry 0 would not change, so its handler
    // is called directly. An empty picker runs nothing.
    const auto chooseFirst = [this](ui::ComboBox& picker, ReportPicker which) {
        if (picker.ListCount() == 0) return;
        if (picker.ListIndex() != 0) {
            picker.SetListIndex(0);
        } else {
            RunPicker(which);
        }
    };
    switch (row.preset) {
        case PickerPreset::None: break;
        // The handler runs here while CurrentReportTable is still kNoReportTable. The two cases
        // below set the code first, so that their handlers see the new table.
        case PickerPreset::ItemPickerBeforeCode: chooseFirst(Combo2, ReportPicker::Combo2); break;
        case PickerPreset::CodeThenItemPicker:
            State().report.CurrentReportTable = row.code;
            chooseFirst(Combo2, ReportPicker::Combo2);
            break;
        case PickerPreset::CodeThenSectionPicker:
            State().report.CurrentReportTable = row.code;
            chooseFirst(Combo13, ReportPicker::Combo13);
            break;
    }
}

// A table whose builder is not there yet still gets a consistent hand-over: an empty grid, the
// title caption saying so, one sheet.
void frmdywj::RunBuilder(const ReportTableRow& row, bool usersChoice) {
    if (const auto* builder = registry_.BuilderOf(row)) {
        (*builder)(*this);
        return;
    }
    PrepareReportGrid(*this, 1, 1, 0, 0);
    SetTitleCaption(*this, Combo11.Text() + "（尚未提供）");
    FinishTable(*this, 1);
    // Batch printing passes false and lists such tables itself at its end, so the run is not held
    // up by a message for each one.
    if (usersChoice) app_.Ui().Inform("报表“" + Combo11.Text() + "”尚未提供。");
}

// P leaves the paper to the user, while both A4 rules select Option14 and lock the pair. None,
// which also stands for an unmatched title, keeps the paper and margins of the table before.
void frmdywj::ApplyPaperRule(const ReportTableRow* row) {
    const PaperRule rule = row != nullptr ? row->paper : PaperRule::None;
    switch (rule) {
        case PaperRule::P:
            Option14.SetEnabled(true);
            Option15.SetEnabled(true);
            ApplySelectedPaper();
            break;
        case PaperRule::A4p:
        case PaperRule::A4s:
            // Selecting the option runs Option14_Click, so it comes before the fixed margins are
            // written.
            Option14.SetValue(true);
            Option14.SetEnabled(false);
            Option15.SetEnabled(false);
            // The explicit writes replace what the top and left boxes derive.
            if (rule == PaperRule::A4p) {
                WriteMargins(*this, "1200", "200", "1000", "740");
            } else {
                WriteMargins(*this, "1400", "0", "1440", "200");
            }
            break;
        case PaperRule::None: break;
    }
}

// The pre-title can be edited only for tables that bring one; for others the box is emptied and
// locked, so no text of the table before remains.
void frmdywj::ApplyPreTitle(const ReportTableRow* row) {
    if (row != nullptr && !row->preTitle.empty()) {
        Text11.SetText(std::string(row->preTitle));
        Text11.SetLocked(false);
    } else {
        Text11.SetText("");
        Text11.SetLocked(true);
    }
}

void frmdywj::FillVariantList(const ReportTableRow* row) {
    if (row == nullptr || row->variants.empty()) return;
    // Emptying the list empties its text too, so writing the first entry again is a change of text
    // and re-applies the header texts, as after any change of the picker.
    Combo15.Clear();
    emptyingVariants_ = true;
    Combo15.SetText("");
    emptyingVariants_ = false;
    for (std::string_view entry : row->variants) Combo15.AddItem(std::string(entry));
    // Written after the flag is cleared, because this change of text is the one Combo15_Change
    // must act on.
    Combo15.SetText(std::string(row->variants.front()));
}

void frmdywj::Combo15_Change() {
    if (emptyingVariants_) return;
    ui::trapSilently(app_.Ui(), [&] {
        if (VariantChangeSetsHeaders(State().report.CurrentReportTable)) Subbtmcsz();
    });
}

void frmdywj::Combo15_Click() {
    ui::trapSilently(app_.Ui(), [&] { ApplyVariant(); });
}

// Tables 21 and 22 are restyled in the grid as it stands, while the others run their builder or a
// named routine again. Cases that break go on to Subbtmcsz; a table without a case returns before
// it.
void frmdywj::ApplyVariant() {
    const std::int16_t code = State().report.CurrentReportTable;
    const int variant = TableVariant();
    const bool english = Check18.Value() == ui::CheckBox::Checked;
    ui::Grid& grid = VSFlexGrid1;
    const int lastRow = grid.Rows() - 1;
    // Alignment starts at row 1, leaving the heading row alone. A grid with only that row gives
    // lastRow 0, and the call does nothing.
    const auto align = [&](int firstCol, int lastCol, ui::Alignment alignment, int toRow) {
        if (toRow >= 1) grid.SetCellAlignment(ui::CellRange(1, firstCol, toRow, lastCol), alignment);
    };
    const auto heads = [&](std::initializer_list<const char*> texts) {
        int col = 0;
        for (const char* text : texts) grid.SetTextMatrix(0, col++, text);
    };
    // A name the registry does not hold is passed over without a message, and the steps after it
    // still run.
    const auto runRoutine = [this](std::string_view name) {
        if (const auto* routine = registry_.Routine(name)) (*routine)(*this);
    };
    const auto runBuilder = [&] {
        if (const ReportTableRow* row = CurrentRow()) runRoutine(row->builder);
    };
    switch (code) {
        case 21:
            if (variant == 0) {
                align(0, 2, ui::AlignCenterCenter, lastRow);
                heads({"细目号", "细  目  名  称", "单位", "数量", "单价", "合价"});
                Text7.SetText(english ? "Bill of Quantities" : "工  程  量  清  单");
            } else if (variant == 1) {
                align(0, 0, ui::AlignCenterCenter, lastRow);
                align(1, 2, ui::AlignLeftCenter, lastRow);
                heads({"细目\r\n编号", "项  目  名  称", "单  位", "数  量", "单  价", "合价或金额"});
                Text7.SetText(english ? "Bill of Quantities" : "工  程  量  清  单");
            } else if (variant == 2) {
                align(0, 0, ui::AlignRightCenter, lastRow);
                align(1, 1, ui::AlignLeftCenter, lastRow);
                align(2, 2, ui::AlignCenterCenter, lastRow);
                heads({"细目号", "细目名称", "计量单位", "工程数量", "单价", "合价"});
                Text7.SetText(english ? "Bill of Quantities" : "工程细目工程量清单");
            }
            break;
        case 22:
            AlignBillSummaryEdition(*this);
            break;
        case 26: case 27: case 48: case 55: case 56: case 62:
            runBuilder();
            break;
        case 32:
            // Variant 0 gives the paper choice back to the user. Higher variants write the same
            // margins as the A4p rule but leave the option buttons as they are.
            if (variant == 0) {
                Option14.SetEnabled(true);
                Option15.SetEnabled(true);
                ApplySelectedPaper();
            } else if (variant > 0) {
                WriteMargins(*this, "1200", "200", "1000", "740");
            }
            runRoutine("xd32bg");
            break;
        case 42:
            SetReportTitle(*this, variant == 2 ? "Unit Price Analysis" : "单 价 分 析 表");
            runRoutine("xd42bg1");
            break;
        case 43: {
            const std::string whole = base::text::Trim(Combo15.Text());
            // The whole text is compared because the leading number is not enough: both of these
            // entries give variant 1, and any other entry starting with 1 takes the next branch.
            if (whole == "1   江西单价分析表格式3" || whole == "1   江西单价分析表格式4" || variant == 3) {
                SetReportTitle(*this, "单 价 分 析 表");
            } else if (variant < 4 || variant > 7) {
                SetTitleCaption(*this, "项 目 单 价 分 析 表");
                Text7.SetText("工 程 项 目 单 价 分 析 表");
            } else {
                const std::optional<std::string> answer = app_.Ui().InputBox(kDecimalsPrompt, kDecimalsTitle, "3");
                const double decimals = answer ? base::LenientNumber(*answer) : 0;
                // Rounds toward zero, so "2.7" gives 2 and "-1.5" gives -1; a cancelled prompt
                // gives 0. The value is set before xd43bg1 runs below.
                QuantityDecimals = base::ToInt16(decimals < 0 ? -std::floor(-decimals) : std::floor(decimals));
                SetReportTitle(*this, Check11.Value() == ui::CheckBox::Checked ? "综 合 合 价 分 析 表"
                                                                               : "综 合 单 价 分 析 表");
            }
            runRoutine("xd43bg1");
            break;
        }
        default:
            return;  // no variants of its own
    }
    Subbtmcsz();
}

}  // namespace reports
