#include "calc/resources_in_use.h"

#include <optional>
#include <string_view>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "calc/machine_shift_price.h"
#include "calc/norm_record_index.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/project_file_format.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/long_work.h"
#include "ui/ui_services.h"

namespace calc {

namespace {

using base::text::Trim;

constexpr std::string_view kCollectFailedMessage = "在筛选材料、机械代号及名称时出错\r\n\r\n请重新试试";
constexpr std::string_view kPriceQuestionEnd = "未输入预算单价，将按零值计算。\r\n\r\n按是继续计算、否则输入单价后计算。";
constexpr double kFirstNormNumber = 1000000;
constexpr int kLastRecordField = 200;
// The labour line of a shift composition and the machines whose crews have rates of their own.
constexpr int kCompositionLabourCode = 3;
constexpr int kFirstVessel = 951;
constexpr int kLastVessel = 974;
constexpr int kDivingEquipment = 985;

// A code or fee class that lies outside its table while the sheet is scanned: the user is told the
// row's norm number, since its record is what is wrong.
struct TableIndexFailure : base::Failure {
    TableIndexFailure() : base::Failure("index outside a table") {}
};

bool IsYuanUnit(const std::string& unit) {
    const std::string trimmed = Trim(unit);
    return trimmed == "元" || trimmed == "yuan" || trimmed == "Yuan";
}

int ResourceIndex(double value) {
    const std::int32_t code = base::ToInt32(value);
    if (code < 0 || code > core::kLastResourceCode) throw TableIndexFailure();
    return code;
}

void MarkUsed(core::ModPubVar& state, int code) {
    if (state.catalogue.ResourceUsed(code) == 0) state.catalogue.ResourceUsed(code) = static_cast<std::int16_t>(code);
}

// The composite rates of the row's fee class into columns 12 to 14; class 0 keeps its own.
void RefreshCompositeRates(core::ModPubVar& state, ui::Grid& sheet, int row) {
    const double classValue = base::LenientNumber(sheet.Text(row, core::FeeClassText));
    if (!(classValue > 0)) return;
    const int feeClass = base::ToInt16(classValue);
    if (feeClass < 0 || feeClass > core::CompositeRateTable::kLastClass) throw TableIndexFailure();
    const core::CompositeRateTable& rates = state.rates.CompositeRates;
    sheet.SetText(row, core::OtherDirectRate, base::LeadingZeroNumber(rates(feeClass, 1)));
    sheet.SetText(row, core::SiteRate, base::LeadingZeroNumber(rates(feeClass, 2)));
    sheet.SetText(row, core::IndirectRate, base::LeadingZeroNumber(rates(feeClass, 3)));
}

// Marks the resources of a record whose pairs start at field first; a pair with quantity 0 marks
// nothing, a negative code or the base-price pair 999 ends the walk.
void MarkRecordResources(core::ModPubVar& state, const std::string& record, int first) {
    core::SplitBuffers& split = state.split;
    split.SplitText[1] = record;
    core::SplitFields200(split);
    for (int k = first; k <= kLastRecordField; k += 2) {
        const double code = base::LenientNumber(split.SplitFields[k]);
        if (code < 0) return;
        // A record whose pairs run past its 200 fields is broken.
        if (k + 1 > kLastRecordField) throw TableIndexFailure();
        const int index = ResourceIndex(code);
        if (base::LenientNumber(split.SplitFields[k + 1]) != 0) MarkUsed(state, index);
        if (index == 999) return;
    }
}

void ScanRow(core::ModPubVar& state, ui::Grid& sheet, NormRecordIndex& index, int row) {
    if (base::LenientNumber(sheet.Text(row, core::NormNo)) < kFirstNormNumber) return;
    RefreshCompositeRates(state, sheet, row);
    const double adjust = base::LenientNumber(sheet.Text(row, core::AdjustState));
    if (adjust == 0 && sheet.Text(row, core::NormDataRecord).empty()) {
        const std::string& library = sheet.Text(row, core::NormLibrary);
        if (!NormRecordIndex::NormDataFile(library).empty()) {
            if (std::optional<std::string> line =
                    index.FindNormRecord(library, base::LenientNumber(sheet.Text(row, core::NormNo))))
                sheet.SetText(row, core::NormDataRecord, *line);
        }
    }
    const std::string& record = sheet.Text(row, core::NormDataRecord);
    if (adjust == 0 && !record.empty()) MarkRecordResources(state, record, 2);
    else if (adjust > 0) MarkRecordResources(state, std::string(record), 1);
}

// The resources from which the self-collected materials are made count as in use.
void MarkSelfMaterialResources(core::ModPubVar& state) {
    core::SplitBuffers& split = state.split;
    for (int i = 1; i <= 399; ++i) {
        const std::string& row = state.prices.SelfMaterialRow(i);
        if (row.empty()) return;
        split.SplitText[1] = row;
        core::SplitFields200(split);
        for (int k = 11; k <= kLastRecordField; k += 2) {
            const int code = ResourceIndex(base::LenientNumber(split.SplitFields[k]));
            MarkUsed(state, code);
            if (code == 0) break;
        }
    }
}

// The tax per machine shift from the chosen vehicle-fee file. Only a bare ".qfvt" name is opened:
// the name comes from the project file, and anything else counts as no file.
void LoadVehicleTax(core::QfroadApp& app) {
    core::ModPubVar& state = app.State();
    const std::string name = Trim(state.prices.VehicleFeeFile);
    if (name.empty() || !core::project_file::IsAcceptedVehicleFeeFile(name)) return;
    const std::vector<std::string> lines =
        base::ReadTextLines(app.ProgramFolder() / base::PathFromUtf8("sjwjb/车船养路费") / base::PathFromUtf8(name));
    core::SplitBuffers& split = state.split;
    for (const std::string& line : lines) {
        split.SplitText[1] = line;
        core::SplitFields20(split);
        const double code = base::LenientNumber(split.SplitFields[1]);
        if (!(code > core::kMachineCodeBase && code < 999)) continue;
        const int slot = base::ToInt16(code) - core::kMachineCodeBase;
        if (state.prices.VehicleTax(slot) == 0) state.prices.VehicleTax(slot) = base::LenientNumber(split.SplitFields[2]);
        if (Trim(state.prices.VehicleTaxRecord(slot)).empty()) state.prices.VehicleTaxRecord(slot) = line;
    }
}

// Every machine in use priced from its shift composition (calc/machine_shift_price.h); the
// resources of the shift count as in use.
void PriceMachines(core::ModPubVar& state, NormRecordIndex& index) {
    for (int c = core::kMachineCodeBase; c <= core::kLastResourceCode; ++c) {
        if (state.catalogue.ResourceUsed(c) == 0 || IsYuanUnit(state.catalogue.ResourceUnit(c))) continue;
        const int slot = c - core::kMachineCodeBase;
        const double machineId = state.catalogue.ResourceDefined(c);
        std::optional<std::string> line;
        if (!state.prices.MachineComposition(slot).empty()) line = state.prices.MachineComposition(slot);
        else line = index.FindMachineLine(machineId);
        if (!line || base::LenientNumber(*line) != machineId) {
            state.prices.BudgetPrice(c) = 0;
            continue;
        }
        if (state.prices.MachineComposition(slot).empty()) state.prices.MachineComposition(slot) = *line;
        state.prices.BudgetPrice(c) = MachineShiftPrice(state, c, *line, true);
    }
}

void PriceYuanResources(core::ModPubVar& state) {
    core::ResourceCatalogue& catalogue = state.catalogue;
    for (int c = 1; c <= core::kLastResourceCode; ++c) {
        if (catalogue.ResourceDefined(c) == 0 && Trim(catalogue.ResourceName(c)).empty()) catalogue.ResourceFlag(c) = -1;
        if (catalogue.ResourceUsed(c) != 0 && IsYuanUnit(catalogue.ResourceUnit(c)) && state.prices.BudgetPrice(c) == 0)
            state.prices.BudgetPrice(c) = 1;
    }
    for (const int c : {390, 391, 392, 393, 400, 998, 999})
        if (catalogue.ResourceUsed(c) != 0 && state.prices.BudgetPrice(c) == 0) state.prices.BudgetPrice(c) = 1;
}

void ShowScanProgress(ui::ProgressBar& bar, int last) {
    if (last > 1) bar.SetRange(1, last);
    bar.SetVisible(true);
}

}  // namespace

void Ysdjsx(core::QfroadApp& app) {
    NormRecordIndex index(app.ProgramFolder().Root());
    Ysdjsx(app, index);
}

void Ysdjsx(core::QfroadApp& app, NormRecordIndex& index) {
    core::ModPubVar& state = app.State();
    core::frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    int scanRow = 0;  // the row being scanned, 0 outside the scan
    try {
        const std::string activity = w.StatusBar1.Panel(2).Text();
        w.StatusBar1.Panel(2).SetText("工料机筛选");
        if (state.totals.ResourcesCollected == 0) {
            state.catalogue.ResourceUsed.Fill(1, core::kLastResourceCode, 0);
            w.StatusBar1.Panel(1).SetText("处理");
            const int last = sheet.Rows() - 1;
            ShowScanProgress(w.ProgressBar1, last);
            // A sheet of 200,000 rows takes the scan most of a second: it runs as long work, the
            // window greyed and painted meanwhile, and it has ended, the window given back, before
            // the caller asks its price question or a failure is told. The composite rates it
            // writes reach the sheet's view cell by cell: a batch's one change at the end would
            // have the view lay out every row again, a pause of its own after the scan.
            ui::LongWork work(app.Ui(), static_cast<ui::StatusPanel*>(nullptr), {&w});
            for (int r = 1; r <= last; ++r) {
                scanRow = r;
                if (r >= w.ProgressBar1.Min() && r <= w.ProgressBar1.Max()) w.ProgressBar1.SetValue(r);
                work.Step({});
                ScanRow(state, sheet, index, r);
            }
            scanRow = 0;
        }
        MarkSelfMaterialResources(state);
        LoadVehicleTax(app);
        PriceMachines(state, index);
        PriceYuanResources(state);
        w.StatusBar1.Panel(1).SetText(state.identity.ProjectModified == 1 ? "修改" : "状态");
        w.ProgressBar1.SetVisible(false);
        state.totals.ResourcesCollected = 1;
        w.StatusBar1.Panel(2).SetText(activity);
    } catch (const TableIndexFailure&) {
        w.ProgressBar1.SetVisible(false);
        if (scanRow > 0)
            app.Ui().Problem("定额数据出错,定额号为\r\n" + sheet.Text(scanRow, core::NormNo) + "\r\n第 " +
                             std::to_string(scanRow) + "行请重新试试");
        else
            app.Ui().Problem(kCollectFailedMessage);
    } catch (const std::exception& failure) {
        w.ProgressBar1.SetVisible(false);
        app.Ui().LogFailure("Ysdjsx", failure.what());
        app.Ui().Problem(kCollectFailedMessage);
    }
}

MissingPriceCounts CountMissingPrices(const core::ModPubVar& state) {
    MissingPriceCounts counts;
    for (int c = 1; c <= core::kLastResourceCode; ++c) {
        if (state.catalogue.ResourceUsed(c) == 0 || state.prices.BudgetPrice(c) != 0 || c == 394) continue;
        if (c < core::kMachineCodeBase) ++counts.materials;
        else ++counts.machines;
    }
    return counts;
}

std::string MissingPriceQuestion(const MissingPriceCounts& counts) {
    if (counts.materials != 0 && counts.machines != 0)
        return "共有" + std::to_string(counts.materials) + "种材料、" + std::to_string(counts.machines) + "种机械" +
               std::string(kPriceQuestionEnd);
    if (counts.materials != 0) return "共有" + std::to_string(counts.materials) + "种材料" + std::string(kPriceQuestionEnd);
    if (counts.machines != 0) return "共有" + std::to_string(counts.machines) + "种机械" + std::string(kPriceQuestionEnd);
    return {};
}

MissingPriceAnswer AskMissingPrices(core::QfroadApp& app) {
    const std::string question = MissingPriceQuestion(CountMissingPrices(app.State()));
    if (question.empty()) return MissingPriceAnswer::NoneMissing;
    const ui::MsgAnswer answer =
        app.Ui().MsgBox(question, ui::MsgIcon::Exclamation, ui::MsgButtons::YesNo, ui::kTitleProblem);
    return answer == ui::MsgAnswer::Yes ? MissingPriceAnswer::GoOn : MissingPriceAnswer::EnterPrices;
}

double CompositionLabourPrice(const core::ModPubVar& state, int machine) {
    if (machine >= kFirstVessel && machine <= kLastVessel) return static_cast<double>(state.prices.ShipLabourRate);
    if (machine == kDivingEquipment) return static_cast<double>(state.prices.DiverLabourRate);
    return state.prices.BudgetPrice(kCompositionLabourCode);
}

}  // namespace calc
