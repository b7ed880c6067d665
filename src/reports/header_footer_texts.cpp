// Subbtmcsz: the header corner texts Text12(0) to Text12(5), the sign-offs Text9 and Text10 and
// "有页脚" of the table on show, by table group.
//
//   Text12(0) Text12(1)                                    (左上 label and value)
//   Text12(2) Text12(3)                  Text12(4)Text12(5) (左下 pair; 右下 page text, table number)
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/frmzhuct.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/norm_sections.h"
#include "ui/trap.h"

namespace reports {

namespace {

constexpr const char* kHeaderFailed = "在设置表头名称时出错，请再试试。";

std::string Decimal(int n) { return std::to_string(n); }

// 第1页  共3页 followed by the tail (two blanks; four for 附28).
std::string HeaderPageText(int sheet, int sheets, const char* tail = "页  ") {
    return "第" + Decimal(sheet) + "页  共" + Decimal(sheets) + tail;
}

std::string EnglishPageText(int sheet, int sheets) { return Decimal(sheet) + "  Page of  " + Decimal(sheets) + "  "; }

std::string TableNumber(int code) { return (code < 10 ? "0" : "") + Decimal(code); }

enum class Group { A, B, C, D, E, F, G, H, None };

Group GroupOf(std::int16_t code) {
    if ((code >= 1 && code <= 7) || (code >= 9 && code <= 12)) return Group::A;
    switch (code) {
        case 8: return Group::B;
        case 23: case 24: case 25: case 31: case 53: case 56: case 57: return Group::C;
        case 35: case 36: return Group::D;
        case 48: case 62: return Group::E;
        case 52: return Group::F;
        case 58: return Group::G;
        case 21: case 22: case 26: case 27: case 28: case 29: case 30: case 32: case 40: case 41: case 42:
        case 43: case 44: case 45: case 46: case 47: case 49: case 50: case 51: case 54: case 55:
            return Group::H;
        default: return Group::None;  // the cover 附29 and 1000
    }
}

}  // namespace

void frmdywj::ShowAnnex18ItemCorners() {
    if (State().report.CurrentReportTable != 48 || TableVariant() != 4) return;
    // A row outside the sheet is a failure of the caller's step (its trap says so).
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    Text12(1).SetText(base::text::Trim(sheet.Text(Annex18ItemRow, core::Level3No)));
    Text12(3).SetText(base::text::Trim(sheet.Text(Annex18ItemRow, core::RowName)));
}

void frmdywj::Subbtmcsz() {
    ui::trap(app_.Ui(), kHeaderFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = State();
        core::ReportState& report = state.report;
        const core::ProjectProperties& project = state.properties;
        const std::int16_t code = report.CurrentReportTable;
        const int variant = TableVariant();
        const bool english = Check18.Value() == ui::CheckBox::Checked;
        const auto set = [this](int i, std::string text) { Text12(i).SetText(std::move(text)); };
        const auto firstSheet = [&] {
            if (report.CurrentSheet == 0) report.CurrentSheet = 1;
        };
        const auto sectionPair = [&] {
            set(2, english ? "Contract Section No.：" : "合同段：");
            set(3, project.ContractSection);
        };
        const auto projectPair = [&] {
            set(2, english ? "Construction Project：" : "项目名称：");
            set(4, english ? "Contract NO.：" : "合同段：");
            set(3, base::text::Trim(project.ProjectName));
            set(5, base::text::Trim(project.ContractSection) + "          ");
        };

        // 1 to 3.
        VSFlexGrid1.SetFrozenRows(0);
        VSFlexGrid1.SetFrozenCols(0);
        Check15.SetValue(ui::CheckBox::Checked);
        if ((variant == 2 && code == 42) || english) {
            Text9.SetText("Author：" + project.Compiler);
            Text10.SetText("Checker：" + project.Reviewer);
        } else {
            Text9.SetText("编制：" + project.Compiler);
            Text10.SetText("复核：" + project.Reviewer);
        }

        // 4. The header texts of the table's group.
        switch (GroupOf(code)) {
            case Group::A:
                firstSheet();
                set(0, "建设项目名称：");
                set(1, project.ProjectName);
                set(2, "编 制  范 围：");
                set(3, project.CompileScope);
                set(4, HeaderPageText(report.CurrentSheet, report.SheetCount));
                set(5, TableNumber(code) + "表    ");
                if (english) {
                    set(0, "Construction Project：");
                    set(2, "Contract NO.：");
                    set(4, EnglishPageText(report.CurrentSheet, report.SheetCount));
                    set(5, "List " + TableNumber(code) + "    ");
                }
                break;
            case Group::B:
                firstSheet();
                set(0, "编制范围：");
                set(1, project.CompileScope);
                set(2, "工程名称：");
                set(3, PickerEntryName(Combo2.Text()));
                set(4, HeaderPageText(report.CurrentSheet, report.ItemSheetNo));
                set(5, TableNumber(code) + "表    ");
                break;
            case Group::C:
                firstSheet();
                if (code == 56 && variant == 1) {
                    set(0, "");
                    set(1, "");
                    set(2, "项目名称：");
                    set(3, project.ProjectName);
                    set(4, "合同段：" + project.ContractSection + "    ");
                    set(5, "");
                } else if (code == 56 && variant != 0) {
                    // the other forms of 附26 keep their texts
                } else {
                    set(0, "建设项目名称：");
                    set(1, project.ProjectName);
                    set(2, "编 制  范 围：");
                    set(3, project.CompileScope);
                    set(4, HeaderPageText(report.CurrentSheet, report.SheetCount));
                    set(5, "");
                }
                break;
            case Group::D:
                firstSheet();
                set(0, "");
                set(1, "");
                set(2, "建设项目名称：");
                set(3, project.ProjectName);
                set(4, HeaderPageText(report.CurrentSheet, report.SheetCount));
                set(5, code == 35 ? "01-1表    " : "02-1表    ");
                break;
            case Group::E: {
                firstSheet();
                const std::int16_t sheets = code == 48 ? report.ItemSheetNo : report.Annex32SheetNo;
                set(0, "编制范围：");
                set(1, project.CompileScope);
                set(2, "分项编号：");
                set(3, PickerEntryName(Combo2.Text()));
                set(4, HeaderPageText(report.CurrentSheet, sheets));
                set(5, "");
                if (variant == 3) {
                    set(0, "投标单位：");
                    set(1, project.CompilingUnit);
                    set(2, "工程名称：");
                    set(3, project.ProjectName);
                    Text9.SetText("法定代表人或授权人");
                    Text10.SetText("");
                } else if (code == 48 && variant == 4) {
                    set(0, "分项编号：");
                    set(2, "项目名称：");
                    ShowAnnex18ItemCorners();
                }
                break;
            }
            case Group::F:
                set(0, "合同段：");
                set(1, project.ContractSection);
                set(2, "工料机名称：");
                set(3, "");
                set(4, "单位：");
                set(5, "");
                break;
            case Group::G:
                set(0, english ? "Contract NO.：" : "合同段编号：");
                set(1, project.ContractSection);
                set(2, "");
                set(3, "");
                set(4, english ? EnglishPageText(report.CurrentSheet, report.Annex28SheetNo)
                               : HeaderPageText(report.CurrentSheet, report.Annex28SheetNo, "页    "));
                set(5, "");
                break;
            case Group::H:
                for (int i : {0, 1, 4, 5}) set(i, "");
                if (code == 21) {
                    const std::string section = base::text::Trim(project.ContractSection);
                    if (variant == 0) {
                        set(2, "");
                        set(3, "");
                    } else if (variant == 1) {
                        set(2, english ? "Contract NO.：" : "合同段编号：");
                        set(3, section);
                        set(4, english ? "Currency：" : "货币单位：");
                        set(5, english ? "RMB    " : "人民币元    ");
                    } else if (variant == 2) {
                        set(2, (english ? "Construction Project：" : "项目名称：") + base::text::Trim(project.ProjectName));
                        set(3, (english ? "          Contract Section No.：" : "          合同段：") + section);
                    }
                }
                if (code == 29) {
                    set(2, "");
                    set(3, "");
                }
                if (code == 22) {
                    if (variant <= 1) {
                        sectionPair();
                    } else if (variant == 2) {
                        projectPair();
                    }
                }
                if (code == 26) {
                    if (variant == 0) {
                        sectionPair();
                    } else if (variant == 1) {
                        projectPair();
                    }
                }
                if (code > 22 && code != 26 && code != 29) sectionPair();
                if (code == 43) {
                    if (variant == 1 || variant == 3) {
                        set(2, english ? "Contract Section No.：" : "项目编号：");
                        set(3, "");
                        set(4, "计量单位:");
                    }
                    const std::string whole = base::text::Trim(Combo15.Text());
                    if (whole == "1   江西单价分析表格式3") {
                        Text9.SetText("投标人 (公章):");
                        Text10.SetText("投标人授权代表 (签字):");
                    } else if (whole == "1   江西单价分析表格式4") {
                        set(2, "项目名称：");
                        set(3, base::text::Trim(project.ProjectName));
                    }
                }
                if (code == 32) {
                    if (variant == 2) {
                        set(2, english ? "Contract Section No.：" : "合同段编号：");
                        set(3, project.ContractSection);
                        set(4, "");
                        set(5, "");
                    } else {
                        set(4, "货币单位：");
                        set(5, "人民币元  ");
                    }
                }
                switch (code) {
                    case 21: case 22: case 29: case 30: case 44: case 45: case 46: case 50:
                        Check15.SetValue(ui::CheckBox::Unchecked);
                        break;
                    case 26:
                        if (variant == 1) Check15.SetValue(ui::CheckBox::Unchecked);
                        break;
                    default: break;
                }
                break;
            case Group::None: break;
        }
    });
}

}  // namespace reports
