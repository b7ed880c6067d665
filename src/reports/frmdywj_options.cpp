// The option switches that act at once: "税率为定值" rebuilds 附20, "英文报表" turns the header
// texts and the titles of its tables, "封面格式2" rebuilds the cover on A4, "表头阴影" asks the
// colour of the shaded head rows, "预算表格名称改决算" retitles the budget tables of a budget.
#include <string>

#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "ui/trap.h"

namespace reports {

namespace {

bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::CheckBox::Checked; }

}  // namespace

void frmdywj::Check13_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        if (const auto* builder = registry_.Routine("xd50bg")) (*builder)(*this);
    });
}

void frmdywj::Check18_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Subbtmcsz();
        const bool english = Ticked(Check18);
        switch (State().report.CurrentReportTable) {
            case 7: {
                static const char* const kEnglish[] = {"NO.", "Desscription", "Unit", "Code", "Budget UnitPrice (Yuan)",
                                                       "Remark"};
                static const char* const kChinese[] = {"序 号", "名          称", "单 位", "代 号", "预算金额(元)",
                                                       "备 注"};
                const char* const* heads = english ? kEnglish : kChinese;
                for (int col = 0; col < 12; ++col) VSFlexGrid1.SetTextMatrix(0, col, heads[col % 6]);
                Text7.SetText(english ? "Summary Sheet of Labor, Material,Machinery Unit Price"
                                      : "人工、材料、机械单价汇总表");
                break;
            }
            case 4:
                Text7.SetText(english ? "Computation List of Other Direct Cost,Site Cost and Fee"
                                      : "其他直接费、现场经费及间接费综合费率计算表");
                break;
            case 9:
                Text7.SetText(english ? "Unit Price Computation Sheet of Material Budgetary" : "材 料 预 算 单 价 计 算 表");
                break;
            case 11:
                Text7.SetText(english ? "Computation Sheet of Machinery Output Unit Price" : "机械台班单价计算表");
                break;
            case 21:
                Text7.SetText(english ? "Bill of Quantities" : "工  程  量  清  单");
                break;
            case 22:
                if (english) {
                    Text7.SetText(TableVariant() == 1 ? "C.Summary of Bill of Quantity" : "Summary Sheet of Bill of Quantities");
                } else {
                    Text7.SetText("工 程 量 清 单 汇 总 表");
                }
                break;
            case 58:
                Text7.SetText(english ? "Analytic Sheet of Sub Item Unit Price" : "分 项 工 程 单 价 分 析 表");
                // The item on show, again in the new language.
                RunPicker(ReportPicker::Combo13);
                break;
            default:
                break;
        }
    });
}

void frmdywj::Check26_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Option14.SetValue(true);  // a change from A3 applies A4
        const bool second = Ticked(Check26);
        Option14.SetEnabled(!second);
        Option15.SetEnabled(!second);
        xd59bg();
    });
}

// The colour is asked when the box is ticked by the user; the start-up ticks it from its flag and so
// keeps the colour chosen before. Cancelling the colour unticks the box again: a shaded head of the
// colour nobody chose would print black on black.
void frmdywj::Check3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        core::ReportState& report = State().report;
        if (!Ticked(Check3)) {
            report.HeaderShade = 0;
            report.HeaderShadeColor = 0;
            return;
        }
        if (report.HeaderShade != 0) return;
        const std::optional<ui::Colour> colour = app_.Ui().PickColour(static_cast<ui::Colour>(report.HeaderShadeColor));
        if (!colour) {
            Check3.SetValue(ui::CheckBox::Unchecked);
            return;
        }
        report.HeaderShadeColor = static_cast<std::int32_t>(*colour);
    });
}

void frmdywj::Check9_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        if (State().identity.ProjectKind != core::Budget) return;
        const bool final = Ticked(Check9);
        const auto titles = [&](const char* budgetCaption, const char* budgetTitle, const char* finalCaption,
                                const char* finalTitle) {
            SetTitleCaption(*this, final ? finalCaption : budgetCaption);
            Text7.SetText(final ? finalTitle : budgetTitle);
        };
        switch (State().report.CurrentReportTable) {
            case 1:
                titles("01表  总  预  算  表", "总    预    算    表", "01表  总  决  算  表", "总    决    算    表");
                VSFlexGrid1.SetTextMatrix(0, 6, final ? "决算金额（元）" : "预算金额（元）");
                break;
            case 8:
                titles("08表  分 项 工 程 预 算 表", "分 项 工 程 预 算 表", "08表  分 项 工 程 决 算 表",
                       "分 项 工 程 决 算 表");
                break;
            case 9:
                titles("09表  材料预算单价计算表", "材 料 预 算 单 价 计 算 表", "09表  材料决算单价计算表",
                       "材 料 决 算 单 价 计 算 表");
                break;
            case 35:
                titles("01-1表  总  预  算  汇  总  表", "总  预  算  汇  总  表", "01-1表  总  决  算  汇  总  表",
                       "总  决  算  汇  总  表");
                break;
            case 36:
                titles("02-1表  总预算人工、主要材料、机械台班数量汇总表", "总预算人工、主要材料、机械台班数量汇总表",
                       "02-1表  总决算人工、主要材料、机械台班数量汇总表", "总决算人工、主要材料、机械台班数量汇总表");
                break;
            default:
                break;
        }
    });
}

}  // namespace reports
