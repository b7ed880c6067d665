/*
 * Leads the user through a project page by page, from creating or opening the file to its reports,
 * with one page enabled at a time. The page number is the shared WizardStep and not a member, so a
 * wizard that was closed resumes at its page, while Command3 sets it back to 0. Form_Load derives
 * buttons and texts from that step and from ProjectKind. Command2 moves on and then disables
 * itself until a handler of the new page enables it again. Most of the work happens in other
 * windows, which OpenOwned shows with the wizard as their owner and which find their row or mode
 * in the shared state.
 */
#include "project/frmxdglq.h"

#include "base/number.h"
#include "base/text.h"
#include "calc/project_calculation.h"
#include "calc/resources_in_use.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/frmfljs.h"
#include "fees/rate_model.h"
#include "sheet/auto_fee_classes.h"
#include "sheet/frmdjcsl.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;

// The break goes in only once something has been joined, so the text neither starts nor ends with
// one.
std::string Joined(std::initializer_list<std::string_view> items) {
    std::string joined;
    for (std::string_view item : items) {
        if (!joined.empty()) joined += kItemBreak;
        joined += item;
    }
    return joined;
}

// The windows of other parts open only once their part is there.
void RunIfAvailable(QfroadApp& app, Command command) {
    // Passes no owner, unlike OpenOwned; Command9 needs this because it has already unloaded the
    // wizard by then.
    if (CommandTable::Available(command)) app.Commands().Run(command);
}

// The project's rates written into the rate window after its load, before it shows: RateTable
// from entry 1, cell after cell of the rate grid row by row (fee class by fee column, through the
// rate model's one mapping), and the three rates into their boxes in the spaced form.
void HandOverRates(const FeeRates& rates, ui::Form& window) {
    auto* rateWindow = dynamic_cast<fees::frmfljs*>(&window);
    // A window of another type is left as it is.
    if (rateWindow == nullptr) return;
    ui::Grid& grid = rateWindow->VSFlexGrid1;
    ui::GridBatch batch(grid);
    // Row 0 and column 0 are skipped, and the grid's own size sets the limits, so RateOf is asked
    // only for cells the grid has.
    for (int r = 1; r < grid.Rows(); ++r) {
        for (int c = 1; c < grid.Cols(); ++c) {
            const double rate = fees::RateOf(rates, r, c);
            // A rate of zero leaves its cell empty instead of showing "0".
            grid.SetText(r, c, rate == 0 ? std::string() : base::ShortNumber(rate));
        }
    }
    rateWindow->Text2.SetText(base::SpacedNumber(rates.EquipmentRate));
    rateWindow->Text3.SetText(base::SpacedNumber(rates.PlannedProfitRate));
    rateWindow->Text4.SetText(base::SpacedNumber(rates.CompositeTaxRate));
}

// These two kinds share their texts and the item window; bills of quantities have their own, and a
// free table has neither.
bool BudgetKind(std::int16_t kind) { return kind == Budget || kind == Estimate; }

// The insurance rows of a bill: their AdjustState reads as one of these.
constexpr double kInsuranceStates[] = {8001, 8002};

constexpr std::string_view kLabel3[] = {"1、请点击设置按钮，打开工程属性的设置；",
                                        "2、填写项目名称、编制范围、编制人、公路等级等；",
                                        "3、施工技术装备费等三项费率可在费率设置中再填写。"};

}  // namespace

// Lays out the controls, sets the default choices and only then connects the handlers, so the
// presetting of options cannot run Option12_Click or its neighbours. What depends on the project
// or the step is left to Form_Load.
frmxdglq::frmxdglq(QfroadApp& app) : ui::Form("frmxdglq"), app_(app) {
    SetCaption(std::string(kWizardCaption));
    SetBorder(ui::BorderStyle::FixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    Move(0, 0, 6495, 4695);

    SSTab1.Move(120, 120, 6135, 3375);
    SSTab1.SetTabs(kWizardPages);
    SSTab1.SetTabsPerRow(kWizardPages);
    const char* captions[kWizardPages] = {"文件", "属性", "项目", "细目", "费率", "单价", "计算", "报表"};
    for (int t = 0; t < kWizardPages; ++t) SSTab1.SetTabCaption(t, captions[t]);

    Frame1.Move(240, 480, 3735, 2655);
    Frame1.SetCaption("新建、打开");
    Frame1.SetToolTipText("请先新建或打开一个项目文件");
    // The options stand 450 apart, at 360, 810, 1260, 1710 and 2160; the last one ends at 2460,
    // inside the frame's height of 2655.
    int top = 360;
    for (auto [option, caption] : {std::pair{&Option1, "新建预算项目"}, std::pair{&Option2, "新建概算项目"},
                                   std::pair{&Option3, "新建工程量清单"}, std::pair{&Option4, "新建自由表"},
                                   std::pair{&Option5, "打开造价文件"}}) {
        option->Move(360, top, 2535, 300);
        option->SetCaption(caption);
        top += 450;
    }
    Command5.Move(4440, 2760, 1095, 375);
    Command5.SetCaption("确定");

    for (ui::Label* label : {&Label3, &Label2, &Label1, &Label4, &Label6, &Label7}) {
        label->Move(240, 480, 4335, 2655);
        label->SetWordWrap(true);
    }
    // Narrower than the box set in the loop: it ends at 240 + 3495 = 3735, just left of Frame2,
    // which begins at 3840.
    Label4.Move(240, 480, 3495, 1455);
    Label5.Move(240, 480, 5655, 735);
    Label5.SetWordWrap(true);
    Command8.Move(4800, 2760, 1095, 375);
    Command8.SetCaption("设置");
    Command6.Move(4800, 1800, 1095, 375);
    Command6.SetCaption("找项号");
    Command12.Move(4800, 2280, 1095, 375);
    Command12.SetCaption("添项目");
    Command7.Move(4800, 1320, 1095, 375);
    Command7.SetCaption("找项目");
    // This is also the place of Command6, and Command11 takes that of Command12, so the two
    // buttons of such a pair must sit on different pages of SSTab1.
    Command10.Move(4800, 1800, 1095, 375);
    Command10.SetCaption("添细目");
    Command10.SetToolTipText("定额号");
    Command11.Move(4800, 2280, 1095, 375);
    Command11.SetCaption("单价数量");

    Frame2.Move(3840, 480, 2055, 1695);
    Frame2.SetCaption("取费");
    top = 360;
    for (auto [option, caption] : {std::pair{&Option10, "费率计算"}, std::pair{&Option8, "自动取费"},
                                   std::pair{&Option9, "手动取费"}}) {
        option->Move(240, top, 1575, 300);
        option->SetCaption(caption);
        top += 420;
    }
    Command9.Move(4800, 2760, 1095, 375);
    Command9.SetCaption("设置");

    Frame3.Move(240, 1320, 2535, 1215);
    Frame3.SetCaption("定额抽换、组合");
    Option12.Move(240, 360, 1935, 300);
    Option12.SetCaption("定额组合");
    Option11.Move(240, 720, 1935, 300);
    Option11.SetCaption("定额抽换");
    Frame4.Move(2880, 1320, 3015, 1215);
    Frame4.SetCaption("操作方法");
    Option13.Move(240, 360, 2535, 300);
    Option13.SetCaption("自动查找抽换、组合");
    Option14.Move(240, 720, 2535, 300);
    Option14.SetCaption("手动抽换、组合");
    int left = 240;
    for (auto [button, caption] : {std::pair{&Command13, "下一个"}, std::pair{&Command16, "组合"},
                                   std::pair{&Command17, "抽换"}, std::pair{&Command18, "填单价"}}) {
        button->Move(left, 2760, 1095, 375);
        button->SetCaption(caption);
        left += 1200;
    }
    Command14.Move(4800, 2760, 1095, 375);
    Command14.SetCaption("计算");
    Command15.Move(4800, 2760, 1095, 375);
    Command15.SetCaption("设置");

    left = 1560;
    for (auto [button, caption] : {std::pair{&Command1, "上一步"}, std::pair{&Command2, "下一步"},
                                   std::pair{&Command3, "完成"}, std::pair{&Command4, "关闭"}}) {
        button->Move(left, 3720, 1095, 375);
        button->SetCaption(caption);
        left += 1200;
    }
    // The disabled start matters most for Command3, since Form_Load only switches it on, at the
    // last page, and does not switch it off at the others.
    Command1.SetEnabled(false);
    Command2.SetEnabled(false);
    Command3.SetEnabled(false);

    Option4.SetValue(true);
    Option10.SetValue(true);
    Option12.SetValue(true);
    Option13.SetValue(true);

    Load = [this] { Form_Load(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command12.Click = [this] { Command12_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command11.Click = [this] { Command11_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Option12.Click = [this] { Option12_Click(); };
    Option11.Click = [this] { Option11_Click(); };
    Option14.Click = [this] { Option14_Click(); };
    Command16.Click = [this] { Command16_Click(); };
    Command17.Click = [this] { Command17_Click(); };
    Command18.Click = [this] { Command18_Click(); };
    Command14.Click = [this] { Command14_Click(); };
    Command15.Click = [this] { Command15_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command13.Click = [this] { Command13_Click(); };
}

// Has to follow every change of WizardStep. The pages other than the current one are disabled, so
// a click on a tab cannot skip a step, and the current page is enabled before it is selected.
void frmxdglq::ShowStepTabs() {
    const int step = app_.State().handOver.WizardStep;
    for (int t = 0; t < kWizardPages; ++t) SSTab1.SetTabEnabled(t, t == step);
    SSTab1.SetTab(step);
}

// The captions and texts of the items and details pages by the open kind; withDetailCaptions also
// sets 找项目 / 找节号, 添项目 / 添清单 and the two instruction labels, as 确定 does.
void frmxdglq::SetKindTexts(bool withDetailCaptions) {
    const std::int16_t kind = app_.State().identity.ProjectKind;
    const bool bill = kind == BillOfQuantities;
    // A free table or an unknown kind returns here and keeps the captions it had.
    if (!BudgetKind(kind) && !bill) return;
    SSTab1.SetTabCaption(2, bill ? "清单" : "项目");
    Command6.SetCaption(bill ? "找章号" : "找项号");
    // Form_Load stops here; only Command5 goes on to the button captions and the instructions.
    if (!withDetailCaptions) return;
    Command7.SetCaption(bill ? "找节号" : "找项目");
    Command12.SetCaption(bill ? "添清单" : "添项目");
    if (bill) {
        Label2.SetCaption(Joined({"1、请点击找章号按钮，查找需添加清单的章号；", "2、需添加的章号如果正确显示，请点击添清单按钮；",
                                  "3、在[国内招标文件分项项目范本]中选择节号，双击鼠标即可选定；",
                                  "4、请按节、小节的顺序选择，在选择小节时，相应的节也需选取。"}));
        Label1.SetCaption(Joined({"1、请点击找节号按钮，查找需添加细目的项号；", "2、需添加的项号如果正确显示，请点击添细目按钮；",
                                  "3、在[定额编号名称]中选择定额号，双击鼠标即可选定。",
                                  "4、如果不选择细目，也可以将项目设置为单价×数量。"}));
    } else {
        Label2.SetCaption(Joined({"1、请点击找项号按钮，查找需添加项目的项号；", "2、需添加的项号如果正确显示，请点击添项目按钮；",
                                  "3、在[工程概、预算项目表]中选择项目，双击鼠标即可选定；",
                                  "4、请按项、目、节的顺序选择，在选择节或目时，相应的目或项也需选取。"}));
        Label1.SetCaption(Joined({"1、请点击找项目按钮，查找需添加细目的项号；", "2、需添加的项号如果正确显示，请点击添细目按钮；",
                                  "3、在[定额编号名称]中选择定额号，双击鼠标即可选定。",
                                  "4、如果不选择细目，也可以将项目设置为单价×数量。"}));
    }
}

// The handlers that open a window for a row, such as Command10, take it from the sheet's current
// row, so this sets their starting point until the user picks another.
void frmxdglq::MakeCurrent(int row) {
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    sheet.SetRow(row);
}

// Runs at each showing of the wizard, which may begin at any step, so nothing here may assume the
// first page. The order counts for the labels: Label1 and Label2 are emptied after SetKindTexts
// and stay empty until Command5 fills them.
void frmxdglq::Form_Load() {
    ui::trap(app_.Ui(), kWizardLoadFailed, [&] {
        const ModPubVar& state = app_.State();
        const std::int16_t step = state.handOver.WizardStep;
        const std::int16_t kind = state.identity.ProjectKind;
        // 1
        Command2.SetEnabled(step >= 1 && step <= 6);
        // The last page offers 完成 in place of 下一步, which the range above has switched off. Step 0
        // is outside that range too, because there a file must first be chosen with Command5.
        if (step == kWizardPages - 1) Command3.SetEnabled(true);
        // 2
        ShowStepTabs();
        // 3
        if (kind == Budget) Option1.SetValue(true);
        else if (kind == Estimate) Option2.SetValue(true);
        else if (kind == BillOfQuantities) (state.identity.SheetStyle == FreeTableStyle ? Option4 : Option3).SetValue(true);
        else Option4.SetValue(true);
        // 4
        Label3.SetCaption(Joined({kLabel3[0], kLabel3[1], kLabel3[2]}));
        Label4.SetCaption(Joined({"1、选定费率计算，点击设置按钮进行费率方案的设置；",
                                  "2、选定自动取费，点击设置按钮，可对细目进行自动取费；",
                                  "3、选定手动取费，点击设置按钮，可手工进行细目的取费。"}));
        // 5
        SetKindTexts(false);
        // 6
        for (ui::CommandButton* button : {&Command16, &Command17, &Command10, &Command11}) button->SetEnabled(false);
        Label5.SetCaption("");
        Label1.SetCaption("");
        Label2.SetCaption("");
        // 7
        if (BudgetKind(kind)) {
            Label6.SetCaption(Joined({"1、请关闭本向导以便填写项目节和细目的数量；", "2、在填入数量时请以1为单位进行输入；",
                                      "3、对第二部分费用，请选定相应的费用双击后设置；",
                                      "4、输入完数量和设置完其他费用后，请打开本向导点击计算按钮和进行下一步。"}));
        } else if (kind == BillOfQuantities) {
            Label6.SetCaption(Joined({"1、请关闭本向导以便填写项目节和细目的数量；", "2、在填入数量时请以1为单位进行输入；",
                                      "3、对计日工和专项暂定金等，请选定、双击后设置；",
                                      "4、输入完数量和其他项目后，请打开本向导点击计算按钮和进行下一步。"}));
        }
        Label7.SetCaption(Joined({"1、点击打印按钮即可打开打印报表窗体；", "2、在打印报表中设置页面即可进行打印或预览；"}));
        // 8
        HeadingSearchRow = 1;
        DetailSearchRow = 1;
        CandidateSearchRow = 1;
    });
}

void frmxdglq::Command2_Click() {
    ui::trap(app_.Ui(), kWizardNextFailed, [&] {
        // A reference into the shared state, so the increment below is what ShowStepTabs reads.
        std::int16_t& step = app_.State().handOver.WizardStep;
        if (step >= kWizardPages - 1) return;
        ++step;
        ShowStepTabs();
        // The new page must be dealt with first: handlers such as those of Command8 and Command14
        // switch the button on again.
        Command2.SetEnabled(false);
        // The items page starts from the first row below the heading row, wherever the sheet stood
        // before.
        if (step == 2) MakeCurrent(1);
        if (step == kWizardPages - 1) Command3.SetEnabled(true);
        Command1.SetEnabled(true);
    });
}

void frmxdglq::Command1_Click() {
    ui::trap(app_.Ui(), kWizardBackFailed, [&] {
        std::int16_t& step = app_.State().handOver.WizardStep;
        if (step > 0) --step;
        ShowStepTabs();
        if (step == 0) Command1.SetEnabled(false);
        // Going back resets the searches of the page reached and of those after it. A step from 4
        // to 3 keeps HeadingSearchRow but restarts the detail and candidate searches at row 1; a
        // step from 3 to 2 restarts all three.
        if (step <= 2) HeadingSearchRow = 1;
        if (step <= 3) DetailSearchRow = 1;
        if (step <= 5) CandidateSearchRow = 1;
    });
}

void frmxdglq::Command3_Click() {
    ui::trap(app_.Ui(), kWizardFinishFailed, [&] {
        // Only finishing resets the step; Command4 leaves it, so the next showing continues at the
        // same page.
        app_.State().handOver.WizardStep = 0;
        UnloadForm();
    });
}

void frmxdglq::Command4_Click() {
    ui::trap(app_.Ui(), kWizardCloseFailed, [&] { UnloadForm(); });
}

void frmxdglq::Command5_Click() {
    ui::trap(app_.Ui(), kWizardFileFailed, [&] {
        ModPubVar& state = app_.State();
        if (Option5.Value()) {
            app_.Commands().Run(Command::Subdkwj);
        } else {
            // Stands for Option4, which therefore needs no test below.
            std::int16_t kind = FreeTableStyle;
            if (Option1.Value()) kind = Budget;
            else if (Option2.Value()) kind = Estimate;
            else if (Option3.Value()) kind = BillOfQuantities;
            // The command takes no argument, so the kind must be in the shared state before it
            // runs.
            state.identity.NewProjectKind = kind;
            app_.Commands().Run(Command::Xjzjxm);
        }
        // Reads ProjectKind, so it comes after the command that opens or creates the project. If
        // that command throws, the texts stay and 下一步 is not switched on here.
        SetKindTexts(true);
        Command2.SetEnabled(true);
    });
}

void frmxdglq::Command8_Click() {
    ui::trap(app_.Ui(), kWizardPropertiesFailed, [&] {
        // Switched on before the window opens, unlike in Command9, Command18 and Command14:
        // looking at the properties is optional, and a failure to open them does not hold the user
        // on this page.
        Command2.SetEnabled(true);
        OpenOwned(Command::frmgczy);
    });
}

// The kind decides both the window and the message for a failure; with a free table the button
// does nothing.
void frmxdglq::Command12_Click() {
    const std::int16_t kind = app_.State().identity.ProjectKind;
    if (BudgetKind(kind)) {
        ui::trap(app_.Ui(), kWizardItemsFailed, [&] { OpenOwned(Command::frmxmjm); });
    } else if (kind == BillOfQuantities) {
        ui::trap(app_.Ui(), kWizardBillItemsFailed, [&] { OpenOwned(Command::frmgclqd); });
    }
}

void frmxdglq::Command10_Click() {
    ui::trap(app_.Ui(), kWizardDetailsFailed, [&] {
        ModPubVar& state = app_.State();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int row = sheet.Row();
        // Mode, row and caption travel through the shared state, so they are set before the window
        // opens.
        state.handOver.NormPickerMode = 0;
        state.identity.CurrentRow = row;
        // The deepest filled level names the picker; with all three filled the caption is bare.
        std::string caption;
        bool any = false;
        // Each filled level overwrites the caption of the one before. With "1" and "2" in the
        // first two levels and the third empty, the caption carries "2" and the row's name.
        for (int col : {Level1No, Level2No, Level3No}) {
            if (sheet.Text(row, col).empty()) continue;
            caption = "定额编号名称  " + sheet.Text(row, col) + " " + sheet.Text(row, RowName);
            any = true;
        }
        if (!sheet.Text(row, Level1No).empty() && !sheet.Text(row, Level2No).empty() &&
            !sheet.Text(row, Level3No).empty())
            caption = "定额编号名称  ";
        // With no level filled, the caption already in the shared state stays.
        if (any) state.handOver.NormPickerCaption = caption;
        OpenOwned(Command::frmgcxm);
    });
}

void frmxdglq::Command11_Click() {
    ui::trap(app_.Ui(), kWizardUnitPriceRowFailed, [&] {
        // Uses the row last handed over in CurrentRow, which need not be the row now selected in
        // the sheet.
        const int row = app_.State().identity.CurrentRow;
        const double adjust = base::LenientNumber(app_.Main().VSFlexGrid1.Text(row, AdjustState));
        // Comparing doubles with == is sound here, as whole numbers of this size are held exactly.
        if (adjust == kInsuranceStates[0] || adjust == kInsuranceStates[1]) {
            OpenOwned(Command::frmbxf);
            return;
        }
        // From the wizard the row dialog is modal over it, not the tool window the sheet opens.
        sheet::frmdjcsl dialog(app_);
        // The dialog is a local object, so the call must not return before it is closed; a
        // modeless showing would leave a destroyed window behind.
        app_.Ui().ShowModal(dialog, this);
    });
}

void frmxdglq::Command9_Click() {
    ui::trap(app_.Ui(), kWizardFeesFailed, [&] {
        if (Option8.Value()) {
            sheet::Subzdqf(app_);
        } else if (Option10.Value()) {
            const FeeRates& rates = app_.State().rates;
            // Rates already set are written into the window by the callback, before it shows;
            // otherwise it opens with whatever its own load gives it. The captured reference
            // points into the shared state, not to a local copy.
            if (rates.RatesSet == 1) OpenOwned(Command::frmfljs, [&rates](ui::Form& w) { HandOverRates(rates, w); });
            else OpenOwned(Command::frmfljs);
        } else if (Option9.Value()) {
            // Manual work needs the sheet, which the modal wizard blocks, so the wizard goes
            // first. The object itself lives on in ShowWizard until ShowModal returns, so app_ and
            // Command2 can still be used below.
            UnloadForm();
            app_.Ui().Problem(kWizardManualFees);
            RunIfAvailable(app_, Command::frmfxqf);
        }
        // Reached only when the chosen branch ended without an exception, so a failed fee step
        // does not open the way on.
        Command2.SetEnabled(true);
    });
}

// Combination and substitution look for different candidates, so switching between them starts the
// search again at row 1.
void frmxdglq::Option12_Click() { CandidateSearchRow = 1; }

void frmxdglq::Option11_Click() { CandidateSearchRow = 1; }

void frmxdglq::Option14_Click() {
    ui::trap(app_.Ui(), kWizardManualFailed, [&] { app_.Ui().Problem(kWizardManualChanges); });
}

// Does nothing, without a message, when the command is not available. beforeShow may be empty; it
// is moved on to the command, which gets this wizard as the owner of the new window.
void frmxdglq::OpenOwned(Command command, std::function<void(ui::Form&)> beforeShow) {
    if (CommandTable::Available(command)) app_.Commands().RunFrom(command, {this, std::move(beforeShow)});
}

void frmxdglq::OpenNormChange(Command command) {
    ModPubVar& state = app_.State();
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    // The row is handed over before the check, so CurrentRow changes even when no window opens.
    state.identity.CurrentRow = sheet.Row();
    // A number below 1000000 opens nothing: 999999 returns here, as does a cell that reads as 0,
    // while 1000000 goes on.
    if (base::LenientNumber(sheet.Text(sheet.Row(), NormNo)) < 1000000) return;
    OpenOwned(command);
}

void frmxdglq::Command16_Click() {
    ui::trap(app_.Ui(), kWizardCombineFailed, [&] { OpenNormChange(Command::frmdezh); });
}

void frmxdglq::Command17_Click() {
    ui::trap(app_.Ui(), kWizardSubstituteFailed, [&] { OpenNormChange(Command::frmdechh); });
}

void frmxdglq::Command18_Click() {
    ui::trap(app_.Ui(), kWizardPricesFailed, [&] {
        // Runs to its end before the window opens; if it throws, the trap reports it, no window
        // appears and 下一步 is not switched on.
        calc::Ysdjsx(app_);
        OpenOwned(Command::frmysdj);
        Command2.SetEnabled(true);
    });
}

void frmxdglq::Command14_Click() {
    ui::trap(app_.Ui(), kWizardCalculateFailed, [&] {
        calc::Gcxmjs(app_);
        // Comes after the calculation, so only a completed run lets the user go on to the reports.
        Command2.SetEnabled(true);
    });
}

void frmxdglq::Command15_Click() {
    ui::trap(app_.Ui(), kWizardReportsFailed, [&] { OpenOwned(Command::frmdywj); });
}

// Each call builds a new wizard, so option choices and search rows start afresh while the step
// carries over in the shared state. Being modal over the main window, it returns only once the
// wizard is closed, which keeps the local object alive long enough.
void ShowWizard(QfroadApp& app) {
    frmxdglq wizard(app);
    app.Ui().ShowModal(wizard, &app.Main());
}

}  // namespace project
