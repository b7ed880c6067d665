/*
 * Lets the user pick, for each of nine fee lines, which earlier lines form its base, and keeps the
 * picks as small numbers in the project state. One fixed table supplies captions and list items;
 * the constructor lays the controls out from it and Form_Load fills the boxes and shows the stored
 * set. The option buttons switch between the locked default set and free choice. The state changes
 * only when Command1_Click reads the boxes back.
 */
#include "fees/frmzdyjss.h"

#include <array>
#include <string_view>

#include "base/failure.h"
#include "base/number.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "ui/trap.h"

namespace fees {

namespace {

constexpr std::string_view kLoadFailed = "在启动自定义计算式时出错，请再试试。";
constexpr std::string_view kDefaultsFailed = "在设置为默认值时出错，请再试试。";
constexpr std::string_view kSaveFailed = "在保存自定义计算式时出错，请再试试。";
constexpr int kEscape = 27;

// One line 三..十一 of the dialog: its caption, the rate caption of a rated line ("" for a sum) and
// its list.
struct ChainLine {
    const char* caption;
    const char* rateCaption;
    std::vector<std::string> items;
};

// Built on the first call and kept for the rest of the run, so the references that LineOf,
// FeeChainItems and DefaultFeeChainItem return stay valid.
const std::array<ChainLine, core::kCustomFeeSelectorCount>& ChainLines() {
    // The item at position k must begin with the number k: Form_Load selects index k - 1 and
    // Command1_Click stores the leading number, so reordering a list would change what stored
    // selectors mean.
    static const std::array<ChainLine, core::kCustomFeeSelectorCount> lines = {{
        {"三、其他直接费", "×其他直接费率", {"1.不计", "2.(一)", "3.(二)"}},
        {"四、现场经费", "×现场经费费率", {"1.不计", "2.(一)", "3.(二)", "4.(一)+(三)", "5.(二)+(三)"}},
        {"五、定额直接工程费", "", {"1.不计", "2.(一)+(三)", "3.(一)+(四)", "4.(一)+(三)+(四)"}},
        {"六、直接工程费", "", {"1.不计", "2.(二)+(三)", "3.(二)+(四)", "4.(二)+(三)+(四)"}},
        {"七、间接费", "×间接费费率", {"1.不计", "2.(五)", "3.(六)"}},
        {"八、施工技术装备费", "×施技装费率", {"1.不计", "2.(五)+(七)", "3.(六)+(七)"}},
        {"九、计划利润", "×计划利润率", {"1.不计", "2.(五)+(七)", "3.(六)+(七)"}},
        {"十、税金", "×综合税率",
         {"1.不计", "2.(五)+(七)+(八)", "3.(六)+(七)+(八)", "4.(五)+(七)+(九)", "5.(六)+(七)+(九)",
          "6.(五)+(七)+(八)+(九)", "7.(六)+(七)+(八)+(九)"}},
        {"十一、建筑安装工程费", "",
         {"1.(五)+(七)+(九)+(十)", "2.(六)+(七)+(九)+(十)", "3.(五)+(七)+(八)+(九)+(十)",
          "4.(六)+(七)+(八)+(九)+(十)"}},
    }};
    return lines;
}

// Lookups by selector pass through here: 1 is line 三 and 9 is line 十一, and a number outside that
// range throws instead of reading past the table.
const ChainLine& LineOf(int s) {
    if (s < 1 || s > core::kCustomFeeSelectorCount)
        throw base::Failure("fee chain selector " + std::to_string(s) + " outside 1..9");
    return ChainLines()[static_cast<std::size_t>(s - 1)];
}

}  // namespace

const std::vector<std::string>& FeeChainItems(int s) { return LineOf(s).items; }

const std::string& DefaultFeeChainItem(int s) {
    // Fetched first because it checks s; only then is s - 1 a valid index into the default
    // selectors. A default of 2 picks the item at index 1.
    const std::vector<std::string>& items = FeeChainItems(s);
    return items.at(static_cast<std::size_t>(core::kDefaultCustomFeeSelectors[s - 1] - 1));
}

frmzdyjss::frmzdyjss(core::QfroadApp& app) : ui::Form("frmzdyjss"), app_(app) {
    SetCaption("自定义计算式");
    MakeDialog();
    Move(0, 0, 7005, 5730);

    Frame1.Move(120, 60, 6675, 735);
    Frame1.SetCaption("基本项");
    Label1.Move(240, 330, 3075, 255);
    Label1.SetCaption("一、定额直接费（即定额基价）");
    Label2.Move(3420, 330, 3135, 255);
    Label2.SetCaption("二、直接费（即工、料、机费）");

    Frame2.Move(120, 900, 6675, 3735);
    Frame2.SetCaption("定义项");
    ui::Label* captions[] = {&Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11};
    // The empty places are lines 五, 六 and 十一, which are sums without a rate; they must match the
    // lines whose rate caption is empty.
    ui::Label* rates[] = {&Label12, &Label13, nullptr, nullptr, &Label14, &Label15, &Label16, &Label17, nullptr};
    for (int s = 1; s <= core::kCustomFeeSelectorCount; ++s) {
        const ChainLine& line = LineOf(s);
        // Rows are 375 apart: selector 1 sits at 300 and selector 9 at 300 + 8 × 375 = 3300, which
        // still fits the frame's height of 3735.
        const int top = 300 + (s - 1) * 375;
        ui::Label& caption = *captions[s - 1];
        caption.Move(240, top + 30, 2055, 255);
        caption.SetCaption(line.caption);
        ui::ComboBox& box = Box(s);
        box.Move(2340, top, 2775, 300);
        if (ui::Label* rate = rates[s - 1]) {
            rate->Move(5175, top + 30, 1395, 255);
            rate->SetCaption(line.rateCaption);
        }
    }

    Option1.Move(240, 4800, 1095, 300);
    Option1.SetCaption("默认值");
    Option1.Click = [this] { Option1_Click(); };
    Option2.Move(1440, 4800, 1095, 300);
    Option2.SetCaption("自定义");
    Option2.Click = [this] { Option2_Click(); };
    Check1.Move(2760, 4800, 1335, 300);
    Check1.SetCaption("基价重算");
    Check1.SetToolTipText("根据工料机基价,重新计算基价");
    Command1.Move(5820, 4740, 975, 375);
    Command1.SetCaption("确定");
    Command1.Click = [this] { Command1_Click(); };

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& character) { Form_KeyPress(character); };
}

ui::ComboBox& frmzdyjss::Box(int s) {
    ui::ComboBox* boxes[] = {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7, &Combo8, &Combo9};
    // Called only for its range check, which must run before the array is indexed.
    LineOf(s);
    return *boxes[s - 1];
}

void frmzdyjss::Form_Load() {
    ui::trap(app_.Ui(), kLoadFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        for (int s = 1; s <= core::kCustomFeeSelectorCount; ++s) {
            ui::ComboBox& box = Box(s);
            box.Clear();
            for (const std::string& item : FeeChainItems(s)) box.AddItem(item);
        }
        const core::OtherCostSettings& chain = app_.State().otherCosts;
        if (chain.FeeChainMode == 0) {
            Option1.SetValue(true);
        } else if (chain.FeeChainMode == 8) {
            Option2.SetValue(true);
            // The stored choice k is the item at k - 1; a choice of 0 shows no item.
            for (int s = 1; s <= core::kCustomFeeSelectorCount; ++s)
                Box(s).SetListIndex(chain.CustomFeeSelector(s) - 1);
        }
        Check1.SetValue(chain.RecomputeBasePrice);
    });
}

// Shows the default items and locks the boxes. Because Command1_Click reads the boxes in either
// mode, confirming here also overwrites the nine stored selectors with the defaults.
void frmzdyjss::Option1_Click() {
    ui::trap(app_.Ui(), kDefaultsFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        for (int s = 1; s <= core::kCustomFeeSelectorCount; ++s) {
            ui::ComboBox& box = Box(s);
            box.SetText(DefaultFeeChainItem(s));
            box.SetEnabled(false);
        }
    });
}

void frmzdyjss::Option2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        for (int s = 1; s <= core::kCustomFeeSelectorCount; ++s) Box(s).SetEnabled(true);
    });
}

void frmzdyjss::Command1_Click() {
    // Stored step by step: what a failure leaves stored stays, and the dialog stays open.
    ui::trap(app_.Ui(), kSaveFailed, [&] {
        core::ModPubVar& state = app_.State();
        core::OtherCostSettings& chain = state.otherCosts;
        // The leading number of the text is the selector: "4.(一)+(三)" is stored as 4, which
        // Form_Load later shows again through index 3.
        for (int s = 1; s <= core::kCustomFeeSelectorCount; ++s)
            chain.CustomFeeSelector(s) = base::ToInt16(base::LenientNumber(Box(s).Text()));
        // With neither button chosen, as after loading a mode other than 0 and 8, the stored mode
        // is kept.
        if (Option1.Value()) chain.FeeChainMode = 0;
        else if (Option2.Value()) chain.FeeChainMode = 8;
        chain.RecomputeBasePrice = static_cast<std::int16_t>(Check1.Value());
        state.identity.ProjectModified = 1;
        UnloadForm();
    });
}

void frmzdyjss::Form_KeyPress(int& character) {
    ui::trapSilently(app_.Ui(), [&] {
        if (character == kEscape) UnloadForm();
    });
}

void BindCustomFeeBases(core::QfroadApp& app) {
    // The dialog lives only for this call, so each opening starts from the state; app is captured
    // by reference and must outlive the binding.
    app.Commands().Bind(core::Command::frmzdyjss, [&app] {
        frmzdyjss dialog(app);
        app.Ui().ShowModal(dialog, &app.Main());
    });
}

}  // namespace fees
