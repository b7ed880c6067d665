// The four toolbar dispatchers and the actions they carry out themselves. A dispatcher reports no
// failure and does not stop at one: each step runs with its failures ignored, and the routines
// and windows it calls show their own messages.
#include <string>

#include "base/number.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/other_cost_rows.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/save_question.h"
#include "core/sheet_columns.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace core {

namespace {

constexpr int kToolbar1Count = static_cast<int>(sizeof kToolbar1Buttons / sizeof kToolbar1Buttons[0]);
constexpr int kToolbar2Count = static_cast<int>(sizeof kToolbar2Buttons / sizeof kToolbar2Buttons[0]);
constexpr int kToolbar1MenuCount = static_cast<int>(sizeof kToolbar1Menus / sizeof kToolbar1Menus[0]);
constexpr int kToolbar2MenuCount = static_cast<int>(sizeof kToolbar2Menus / sizeof kToolbar2Menus[0]);

constexpr ui::Twips kShownRowHeight = 300;

}  // namespace

void frmzhuct::Toolbar1_ButtonClick(ui::ToolbarButton& button) {
    if (!button.Enabled()) return;
    if (const ToolbarButtonEntry* entry = FindButtonEntry(kToolbar1Buttons, kToolbar1Count, button.Key()))
        RunToolAction(entry->action, 0, entry->commands);
}

void frmzhuct::Toolbar2_ButtonClick(ui::ToolbarButton& button) {
    if (!button.Enabled()) return;
    if (const ToolbarButtonEntry* entry = FindButtonEntry(kToolbar2Buttons, kToolbar2Count, button.Key()))
        RunToolAction(entry->action, 0, entry->commands);
}

void frmzhuct::Toolbar1_ButtonMenuClick(ui::ToolbarButton& button, ui::ButtonMenu& item) {
    (void)button;
    if (!item.Enabled()) return;
    if (const ButtonMenuEntry* entry = FindMenuEntry(kToolbar1Menus, kToolbar1MenuCount, item.Key()))
        RunToolAction(entry->action, entry->value, entry->commands);
}

void frmzhuct::Toolbar2_ButtonMenuClick(ui::ToolbarButton& button, ui::ButtonMenu& item) {
    (void)button;
    if (!item.Enabled()) return;
    if (const ButtonMenuEntry* entry = FindMenuEntry(kToolbar2Menus, kToolbar2MenuCount, item.Key()))
        RunToolAction(entry->action, entry->value, entry->commands);
}

void frmzhuct::RunToolAction(ToolAction action, int value, const CommandList& commands) {
    ModPubVar& state = app_.State();
    const CommandTable& table = app_.Commands();
    auto step = [&](auto&& body) { ui::trapSilently(ui(), body); };
    switch (action) {
        case ToolAction::None:
        case ToolAction::InputMethod:  // the check button keeps the state by itself
            return;
        case ToolAction::RunCommand:
            step([&] { table.Run(commands[0]); });
            return;
        case ToolAction::NewProjectOfCurrentKind:
            NewProjectOfCurrentKind();
            return;
        case ToolAction::NewProjectOfKind:
            NewProjectOfKind(value);
            return;
        case ToolAction::MarkModifiedAndInsert:
            state.identity.ProjectModified = 1;
            step([&] { table.Run(Command::Chrh); });
            return;
        case ToolAction::DeleteSelectedRows:
            DeleteSelectedRows();
            return;
        case ToolAction::Calculator:
            OpenCalculator();
            return;
        case ToolAction::OtherCost:
            step([&] { OpenOtherCostWindow(); });
            return;
        case ToolAction::ShowAllRows:
            ShowAllRows();
            return;
        case ToolAction::TaskPane:
            step([&] { table.Run(Command::czxdao_Click); });
            step([&] { Toolbar1.Button("扩展").SetValue(Menu("czxdao").Checked() ? 0 : 1); });
            return;
    }
}

void frmzhuct::NewProjectOfCurrentKind() {
    ModPubVar& state = app_.State();
    const CommandTable& table = app_.Commands();
    auto step = [&](auto&& body) { ui::trapSilently(ui(), body); };

    // A cancelled or failed save ends the action with the project kept; so does a failure of the
    // question itself, so that nothing is risked.
    bool goOn = false;
    step([&] { goOn = AskToSaveModifiedProject(app_); });
    if (!goOn) return;
    step([&] {
        state.identity.ProjectLoaded = 1;
        state.identity.ProjectFilePath.clear();
        SetCaption("青枫公路造价");
    });
    step([&] {
        if (Menu("menuxsjdxs").Checked()) table.Run(Command::menuxsjdxs_Click);
    });
    step([&] {
        ui::GridBatch batch(VSFlexGrid1);
        VSFlexGrid1.SetRows(35);
        for (int row = 1; row <= 34; ++row) VSFlexGrid1.SetRowHeight(row, state.identity.DataRowHeight);
        VSFlexGrid1.Clear();
    });
    step([&] { table.Run(Command::Qdxjwj); });
    step([&] { table.Run(Command::Qdsbgsz); });
}

void frmzhuct::NewProjectOfKind(int kind) {
    app_.State().identity.NewProjectKind = static_cast<std::int16_t>(kind);
    ui::trapSilently(ui(), [&] { app_.Commands().Run(Command::Xjzjxm); });
}

void frmzhuct::DeleteSelectedRows() {
    // The rows selected now, whichever way the selection was dragged: the deletion starts at the
    // top row of the selection and takes as many rows as it spans.
    int count = 0;
    ui::trapSilently(ui(), [&] {
        const ui::CellRange selection = VSFlexGrid1.Selection();
        count = selection.row2 - selection.row1 + 1;
        if (count >= 1 && VSFlexGrid1.Row() != selection.row1) {
            VSFlexGrid1.SetRow(selection.row1);
            app_.State().identity.CurrentRow = selection.row1;
        }
    });
    for (int i = 0; i < count; ++i) ui::trapSilently(ui(), [&] { app_.Commands().Run(Command::Shchh); });
}

void frmzhuct::OpenCalculator() {
    ui::trapSilently(ui(), [&] { app_.State().identity.CurrentRow = VSFlexGrid1.Row(); });
    ui::trapSilently(ui(), [&] { app_.Commands().Run(Command::frmjsq); });
}

void frmzhuct::OpenOtherCostWindow() {
    const ProjectIdentity& identity = app_.State().identity;
    const int row = identity.CurrentRow;
    const double id = base::LenientNumber(VSFlexGrid1.Text(row, RowId));
    const double adjust = base::LenientNumber(VSFlexGrid1.Text(row, AdjustState));
    const CommandTable& table = app_.Commands();

    if (identity.ProjectKind == 3 && (adjust == 8001 || adjust == 8002 || id == 15)) {
        table.Run(Command::frmbxf);
        return;
    }
    if (IsSettableFeeRow(VSFlexGrid1, row, identity.ProjectKind, identity.SheetStyle)) table.Run(Command::frmqtfy);
}

void frmzhuct::ShowAllRows() {
    const std::int16_t kind = app_.State().identity.ProjectKind;
    ui::trapSilently(ui(), [&] {
        struct HideCaptions {
            const char* cdycm;
            const char* cdycj;
            const char* cdycxm;
            const char* cdycbfe;
        };
        HideCaptions captions{};
        if (kind == 1 || kind == 2 || kind == 5) {
            captions = {"隐藏目", "隐藏节", "隐藏细目", "隐藏部分二"};
        } else if (kind == 3) {
            captions = {"隐藏节", "隐藏小节", "隐藏细目", "隐藏部分二"};
        } else {
            return;  // a project proposal keeps its captions and checks
        }
        const std::pair<const char*, const char*> items[] = {
            {"cdycm", captions.cdycm}, {"cdycj", captions.cdycj}, {"cdycxm", captions.cdycxm}, {"cdycbfe", captions.cdycbfe}};
        for (const auto& [name, caption] : items) {
            Menu(name).SetCaption(caption);
            Menu(name).SetChecked(true);
        }
    });
    ui::trapSilently(ui(), [&] {
        ui::GridBatch batch(VSFlexGrid1);
        for (int row = 1; row < VSFlexGrid1.Rows(); ++row)
            if (VSFlexGrid1.RowHeight(row) == 0) VSFlexGrid1.SetRowHeight(row, kShownRowHeight);
    });
}

bool frmzhuct::InputMethodOn() const { return Toolbar1.Button("输入法").Value() == 1; }

}  // namespace core
