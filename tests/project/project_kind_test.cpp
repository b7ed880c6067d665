// The kind box of the project properties: a choice checked against the shape of the sheet, the
// box put back after a refusal, and the kind and free-table mark applied by OK only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/project_kind.h"
#include "project_fixture.h"

namespace {

using projecttest::ProjectApp;

// Checks which kinds a project may change to in the properties dialog and when the change takes
// effect. Make builds a sheet of a given shape, Open loads the dialog over it and Choose picks
// from the kind box, which answers a refusal at once. The tests then end the dialog and compare
// the kind and sheet style held in the shared state.
constexpr const char* kProposal = "项目建议书投资估算";
constexpr const char* kFeasibility = "可行性研究报告投资估算";
constexpr const char* kEstimate = "概算项目";
constexpr const char* kBudget = "预算项目";
constexpr const char* kBill = "工程量清单";

class KindChange : public ProjectApp {
protected:
    // A new project of the kind; a bill gets extra item rows up to rows rows.
    void Make(std::int16_t kind, int rows = 0) {
        NewProject(kind);
        if (rows > sheet.Rows()) {
            const int extra = rows - sheet.Rows();
            // Going in at row 2, the extra rows leave row 1 and the bill's closing rows at their
            // ends. Rows() counts row 0 too, so rows = 41 means 40 rows below it; the default 0
            // adds none.
            sheet.InsertRows(2, extra);
            for (int k = 0; k < extra; ++k) sheet.SetText(2 + k, core::RowId, std::to_string(51 + k));
        }
    }
    void Choose(const std::string& name) { dialog->Combo1.UserSelected(dialog->Combo1.FindItem(name)); }
};

TEST_F(KindChange, ChoicesAgainstFiveSheetShapes) {
    EXPECT_EQ(project::KindBoxNames(), (std::vector<std::string>{kProposal, kFeasibility, kEstimate, kBudget, kBill}));
    struct Shape {
        const char* what;
        std::int16_t kind;
        int rows;
        // The box after each choice of KindBoxNames(); "" where the choice stands.
        std::vector<std::string> boxAfterRefusal;
    };
    // A budget, for example, may become an estimate or stay a budget and refuses the other three.
    // A project's own kind is accepted in each shape, and both bill sizes expect the same answers.
    const Shape shapes[] = {
        {"budget", core::Budget, 0, {kBudget, kBudget, "", "", kBudget}},
        {"feasibility estimate", core::FeasibilityEstimate, 0, {kFeasibility, "", kFeasibility, kFeasibility, kFeasibility}},
        {"project proposal", core::ProjectProposal, 0, {"", kProposal, kProposal, kProposal, kProposal}},
        {"bill of 16 rows", core::BillOfQuantities, 0, {kBill, kBill, kBill, kBill, ""}},
        {"bill of 40 rows", core::BillOfQuantities, 41, {kBill, kBill, kBill, kBill, ""}},
    };
    for (const Shape& shape : shapes) {
        for (std::size_t c = 0; c < project::KindBoxNames().size(); ++c) {
            const std::string& choice = project::KindBoxNames()[c];
            SCOPED_TRACE(std::string(shape.what) + " offered " + choice);
            // Each choice needs a new project, because OK below writes to the state and could
            // alter the next choice's starting point.
            Make(shape.kind, shape.rows);
            Open();
            EXPECT_EQ(dialog->Combo1.Text(), project::KindName(shape.kind));
            const std::string& back = shape.boxAfterRefusal[c];
            if (!back.empty()) ui.ExpectExactMessage("本项目不能改为：" + choice + "。");
            Choose(choice);
            if (back.empty()) {
                EXPECT_EQ(dialog->Combo1.Text(), choice);
                EXPECT_TRUE(ui.Messages().empty());
            } else {
                EXPECT_EQ(dialog->Combo1.Text(), back);
                ASSERT_EQ(ui.Messages().size(), 1u);
                EXPECT_EQ(ui.Messages()[0].text, "本项目不能改为：" + choice + "。");
                EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
                EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::OK);
                EXPECT_EQ(ui.Messages()[0].title, "问题提示");
            }
            ui.ClearMessages();
            dialog->Command1_Click();
            // After a refusal the box shows the old kind again, so OK keeps it. In this table the
            // kind really moves in one case, a budget turned into an estimate.
            std::int16_t applied = shape.kind;
            if (back.empty() && choice == kEstimate) applied = core::Estimate;
            if (back.empty() && choice == kBudget) applied = core::Budget;
            EXPECT_EQ(state.identity.ProjectKind, applied);
        }
    }
}

TEST_F(KindChange, OkCorrectsTheFreeTableMarkAndCancelChangesNothing) {
    Make(core::FreeTableStyle);
    ASSERT_EQ(sheet.Rows(), 20);
    Open();
    dialog->Command1_Click();
    EXPECT_EQ(state.identity.ProjectKind, core::BillOfQuantities);
    EXPECT_EQ(state.identity.SheetStyle, core::FreeTableStyle);

    // A bill that ends with its summary rows is no free table.
    Make(core::BillOfQuantities);
    // The mark is set wrong by hand, after Make and before Open, so that OK has something to
    // clear.
    state.identity.SheetStyle = core::FreeTableStyle;
    Open();
    dialog->Command1_Click();
    EXPECT_EQ(state.identity.SheetStyle, 0);

    Make(core::Budget);
    Open();
    Choose(kEstimate);
    dialog->Command2_Click();
    EXPECT_FALSE(dialog->Loaded());
    EXPECT_EQ(state.identity.ProjectKind, core::Budget);
    EXPECT_EQ(state.identity.ProjectModified, 0);
    // Cancel left the state alone, so the reopened dialog starts from a budget again, and the same
    // choice now goes through with Enter acting as OK.
    Open();
    Choose(kEstimate);
    int enter = ui::key::Return;
    dialog->Form_KeyPress(enter);
    EXPECT_EQ(state.identity.ProjectKind, core::Estimate);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
