// New projects: every kind (and the free table) starts with exactly its reserved rows, texts, ids,
// colours and alignments; the save question before it; the state, caption and cursor afterwards;
// the catalogue resources restored; the outline form left; "恢复项目名称"; and the surfaces that
// start a new project (the 新建 menu and the main toolbar's button menu).
#include "core/new_project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/project_sheet.h"
#include "core/save_question.h"
#include "core/sheet_columns.h"
#include "sheet_fixture.h"
#include "ui/menu.h"
#include "ui/toolbar.h"

namespace {

using core::Command;

// A row of a new sheet: columns 0, 1, 2, 3 and 5 joined by "|", and the RowId.
struct ExpectedRow {
    // For example "|1||需安装的设备|公路公里" means that column 0 is empty, column 1 holds 1, column 2 is
    // empty, and the name and unit follow. Empty columns keep their bar, so every string has four
    // bars.
    const char* texts;
    // Listed for each row because it can't be derived from the row number: the bill's first row
    // has id 31.
    int id;
};

// Serves both kind 1 and kind 2. The 32 ids run in row order. The level-1 numbers of the first
// part begin at 九; that gap is expected data and must not be renumbered.
const ExpectedRow kBudgetSheet[] = {
    {"|||第一部分  建筑安装工程费|公路公里", 1},
    {"九|||施工技术装备费|公路公里", 2},
    {"十|||计划利润|公路公里", 3},
    {"十一|||税金|公路公里", 4},
    {"|||第二部分  设备及工具、器具购置费|公路公里", 5},
    {"一|||设备购置|公路公里", 6},
    {"|1||需安装的设备|公路公里", 7},
    {"|2||不需安装的设备|公路公里", 8},
    {"二|||工具、器具购置|公路公里", 9},
    {"三|||办公及生活用家具购置|公路公里", 10},
    {"|||第三部分  工程建设其他费用|公路公里", 11},
    {"一|||土地、青苗等补偿费和安置补助费|公路公里", 12},
    {"二|||建设单位管理费|公路公里", 13},
    {"|1||建设单位管理费|公路公里", 14},
    {"|2||工程质量监督费|公路公里", 15},
    {"|3||工程监理费|公路公里", 16},
    {"|4||定额编制管理费|公路公里", 17},
    {"|5||设计文件审查费|公路公里", 18},
    {"三|||研究试验费|公路公里", 19},
    {"四|||勘察设计费|公路公里", 20},
    {"五|||施工机构迁移费|公路公里", 21},
    {"六|||供电贴费|公路公里", 22},
    {"七|||大型专用机械设备购置费|公路公里", 23},
    {"八|||固定资产投资方向调节税|公路公里", 24},
    {"九|||建设期贷款利息|公路公里", 25},
    {"|||第一、二、三部分  费用合计|公路公里", 26},
    {"|||预留费用|元", 27},
    {"|1||工程造价增涨预留费|元", 28},
    {"|2||预备费|元", 29},
    {"|||概（预）算总金额|元", 30},
    {"|||其中：回收金额|元", 31},
    {"|||公路基本造价|元", 32},
};
// 31 rows for kind 5. Unlike the budget sheet, the first part begins at 六, 设备购置 has no level-2
// rows, the land compensation item has two, and the sheet ends with the average cost per
// kilometre.
const ExpectedRow kFeasibilitySheet[] = {
    {"|||第一部分  建筑安装工程费|公路公里", 1},
    {"六|||施工技术装备费|公路公里", 2},
    {"七|||计划利润|公路公里", 3},
    {"八|||税金|公路公里", 4},
    {"|||第二部分  设备及工具、器具购置费|公路公里", 5},
    {"一|||设备购置|公路公里", 6},
    {"二|||工具、器具购置|公路公里", 7},
    {"三|||办公及生活用家具购置|公路公里", 8},
    {"|||第三部分  工程建设其他费用|公路公里", 9},
    {"一|||土地、青苗等补偿费和安置补助费|公路公里", 10},
    {"|1||土地、青苗等补偿|公路公里", 11},
    {"|2||安置补助费|公路公里", 12},
    {"二|||建设单位管理费|公路公里", 13},
    {"|1||建设单位管理费|公路公里", 14},
    {"|2||工程质量监督费|公路公里", 15},
    {"|3||工程监理费|公路公里", 16},
    {"|4||定额编制管理费|公路公里", 17},
    {"|5||设计文件审查费|公路公里", 18},
    {"三|||研究试验费|公路公里", 19},
    {"四|||勘察设计费|公路公里", 20},
    {"五|||施工机构迁移费|公路公里", 21},
    {"六|||供电贴费|公路公里", 22},
    {"七|||大型专用机械设备购置费|公路公里", 23},
    {"八|||固定资产投资方向调节税|公路公里", 24},
    {"九|||建设期贷款利息|公路公里", 25},
    {"|||第一、二、三部分  费用合计|公路公里", 26},
    {"|||预留费用|元", 27},
    {"|1||工程造价增涨预留费|元", 28},
    {"|2||预备费|元", 29},
    {"|||投资估算总金额|元", 30},
    {"|||平均每公路公里造价|元", 31},
};
// 27 rows for kind 6. The numbers jump from 九 to 十一 in the third part. The two 新增加费用 rows differ
// in wording, in place and in the space before the bracket, and the comparison is exact.
const ExpectedRow kProposalSheet[] = {
    {"|||第一部分  建筑安装工程费|公路公里", 1},
    {"五|||综合利税费|公路公里", 2},
    {"|||第二部分  设备及工具、器具购置费|公路公里", 3},
    {"一|||设备及工具、器具购置费|公路公里", 4},
    {"|||第三部分  工程建设其他费用|公路公里", 5},
    {"一|||征用土地费|公路公里", 6},
    {"二|||拆迁赔偿费|公路公里", 7},
    {"三|||建设单位管理费|公路公里", 8},
    {"|1||建设单位管理费|公路公里", 9},
    {"|2||工程质量监督费|公路公里", 10},
    {"|3||工程监理费|公路公里", 11},
    {"|4||定额编制管理费|公路公里", 12},
    {"|5||设计文件审查费|公路公里", 13},
    {"四|||研究试验费|公路公里", 14},
    {"五|||勘察设计费|公路公里", 15},
    {"六|||供电贴费|公路公里", 16},
    {"七|||大型专用机械设备购置费|公路公里", 17},
    {"八|||固定资产投资方向调节税|公路公里", 18},
    {"九|||建设期贷款利息|公路公里", 19},
    {"十一|||新增加费用项目(作预备费基数)|公路公里", 20},
    {"|||第一、二、三部分  费用合计|公路公里", 21},
    {"|||预留费用|元", 22},
    {"|1||工程造价增涨预留费|元", 23},
    {"|2||预备费|元", 24},
    {"|||新增加费用 (不作预备费基数)|元", 25},
    {"|||投资估算总金额|元", 26},
    {"|||平均每公路公里造价|元", 27},
};
// 16 rows for kind 3. The chapter rows have ids 31 to 37, then the ids continue at 8, which is
// also the row number from there on. The units are empty, so each string ends in a bar, and the
// day-work numbers keep their full stop.
const ExpectedRow kBillSheet[] = {
    {"第100章|||总则|", 31},
    {"第200章|||路基|", 32},
    {"第300章|||路面|", 33},
    {"第400章|||桥梁、涵洞|", 34},
    {"第500章|||隧道|", 35},
    {"第600章|||安全设施及预埋管线|", 36},
    {"第700章|||绿化及环境保护|", 37},
    {"|||第100章至700章清单合计|", 8},
    {"|||已包含在清单合计中的专项暂定金额小计|", 9},
    {"|||清单合计减去专项暂定金额|", 10},
    {"|||计日工合计|", 11},
    {"|1.||计日工劳务|", 12},
    {"|2.||计日工材料|", 13},
    {"|3.||计日工机械|", 14},
    {"|||不可预见费（暂定金额）|", 15},
    {"|||投标价|", 16},
};

// One pass of the test over the reserved rows: which menu item is clicked and which sheet must
// come out.
struct KindCase {
    // Used only to label a failure.
    const char* what;
    int menuItem;  // Menuxjwj index
    // Expected in both NewProjectKind and ProjectKind. The free table, where the two differ, has a
    // test of its own.
    std::int16_t kind;
    // Only a view of one of the static tables above. The sheet must have one row more than this,
    // for the heading row.
    std::span<const ExpectedRow> rows;
};

// Every test starts from the remains of an old project, so a routine that forgets to clear
// something fails here even if it would pass on a fresh sheet.
class NewProject : public sheettest::SheetApp {
protected:
    // Also called by hand inside the loops of two tests, so it must be able to run repeatedly and
    // put the old project back in full.
    void SetUp() override {
        // Levels 1 and 2 get different values so that a row aligned by the wrong level is noticed.
        state.display.Level1Align = 7;
        state.display.Level2Align = 4;
        state.display.Level3Align = 7;
        // What an earlier project may leave behind: more rows, cell formats, hidden rows, a file.
        sheet.SetCols(26);
        // More than any new sheet has (33 at most, heading included), so starting a project must
        // remove rows as well as fill them.
        sheet.SetRows(40);
        // Row 5 exists in every new sheet and must be overwritten or emptied; row 38, filled next,
        // lies beyond all of them.
        sheet.SetText(5, core::RowName, "旧项目的行");
        sheet.SetText(38, core::Level1No, "一");
        // Covers every cell below the heading, matching the full scan in ExpectEmptyProjectState.
        sheet.SetCellChecked({1, 0, 39, 25}, ui::CellCheck::Checked);
        sheet.SetCellBackColor({3, 0, 3, 25}, 0x00FF00);
        // A height of 0 hides the row. It must be 300 after a new project, and still 0 when the
        // user cancels.
        sheet.SetRowHeight(4, 0);
        // Row 30 lies past the end of the bill, proposal and free-table sheets, so the cursor has
        // to be moved to a valid cell.
        sheet.Select(30, 5);
        state.identity.ProjectFilePath = "/tmp/旧项目.ggy";
        // Kind 2 is the mark of the old project: the tests in which the new project is cancelled
        // expect to find it unchanged.
        state.identity.ProjectKind = 2;
        w.SetCaption("青枫公路造价    /tmp/旧项目.ggy");
    }

    // Converts a colour number from the display settings to the type that the sheet returns, so
    // that the two can be compared.
    ui::Colour Colour(std::int32_t value) const { return static_cast<ui::Colour>(value); }

    // The end state shared by every kind, to be called only after a new project that succeeded. It
    // looks at 26 columns, the width that SetUp gives the sheet.
    void ExpectEmptyProjectState() {
        EXPECT_EQ(w.Caption(), "青枫公路造价    [新文件]");
        EXPECT_EQ(state.identity.ProjectFilePath, "");
        EXPECT_EQ(state.identity.ProjectModified, 0);
        // A new project counts as loaded although it has no file.
        EXPECT_EQ(state.identity.ProjectLoaded, 1);
        EXPECT_EQ(state.identity.SheetBuilt, 1);
        EXPECT_EQ(sheet.Row(), 1);
        EXPECT_EQ(sheet.Col(), 1);
        EXPECT_EQ(sheet.TopRow(), 1);
        // Scrolled to the first column that is not fixed, so that 项号 or 章号 shows.
        EXPECT_EQ(sheet.LeftCol(), sheet.FixedCols());
        EXPECT_FALSE(w.Menu("cdchex").Enabled());
        // Starts at 1 because row 0 holds the headings.
        for (int r = 1; r < sheet.Rows(); ++r) {
            EXPECT_EQ(sheet.RowHeight(r), 300) << "row " << r;
            // The serial number follows the position and not the RowId: row 1 of the free table
            // shows 1 while its id is 51.
            EXPECT_EQ(sheet.Text(r, core::SerialNo), std::to_string(r)) << "row " << r;
            // ASSERT ends this helper at the first checked cell instead of reporting hundreds of
            // them. The calling test still goes on.
            for (int c = 0; c < 26; ++c) ASSERT_EQ(sheet.CellChecked(r, c), ui::CellCheck::None) << r << "," << c;
        }
    }
};

TEST_F(NewProject, EveryKindStartsWithExactlyItsReservedRows) {
    const KindCase cases[] = {
        {"budget", 1, 1, kBudgetSheet},
        {"estimate", 2, 2, kBudgetSheet},
        {"bill of quantities", 3, 3, kBillSheet},
        {"feasibility estimate", 5, 5, kFeasibilitySheet},
        {"project proposal", 6, 6, kProposalSheet},
    };
    // Alternates 0, 1, 0, 1, 0 over the five cases, so both settings are covered without doubling
    // the table.
    int fixedCols = 0;
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the old project's remains back before each kind; otherwise only the first case
        // would start from a used sheet.
        SetUp();
        // With and without the drag handle column fixed, as the user's setting has it.
        sheet.SetFixedCols(fixedCols);
        fixedCols = 1 - fixedCols;
        // Scrolls away from the start, so that the LeftCol check at the end proves the view was
        // moved back.
        sheet.SetLeftCol(3);
        core::Menuxjwj_Click(app, c.menuItem);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(state.identity.NewProjectKind, c.kind);
        EXPECT_EQ(state.identity.ProjectKind, c.kind);
        EXPECT_EQ(state.identity.SheetStyle, 0);
        // Must be an ASSERT: the loop below indexes the expected rows by sheet row, and a longer
        // sheet would read past the end of the span.
        ASSERT_EQ(sheet.Rows(), static_cast<int>(c.rows.size()) + 1);
        ASSERT_EQ(sheet.Cols(), 26);
        EXPECT_EQ(sheet.Text(0, 0), c.kind == 3 ? "章号" : "项号");
        for (int r = 1; r < sheet.Rows(); ++r) {
            // Sheet row 1 is entry 0, because the table has no heading row.
            const ExpectedRow& want = c.rows[static_cast<std::size_t>(r - 1)];
            SCOPED_TRACE("row " + std::to_string(r) + " " + want.texts);
            EXPECT_EQ(NumbersNameUnit(r), want.texts);
            EXPECT_EQ(sheet.Text(r, core::RowId), std::to_string(want.id));
            // Columns 0 to 3 and 5 were compared through the joined text above.
            for (int col : {4, 6, 7, 10, 11, 15, 16, 17, 20, 23, 25}) EXPECT_EQ(sheet.Text(r, col), "") << "column " << col;
            // Level 1 rows take the level-1 colour and alignment, level 2 rows the level-2 ones,
            // part rows no colour and a left-aligned name.
            const int level = core::HeadingLevel(sheet, r);
            // Level 0 means a row without a heading number, such as the part titles and totals.
            // Columns 0 and 25 are the two ends of the row, so a colour set on only part of it is
            // caught.
            if (level == 0) {
                EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::ForeColor, r, 0));
                EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::ForeColor, r, 25));
                EXPECT_EQ(sheet.CellAlignment(r, core::RowName), ui::AlignLeftCenter);
            } else {
                const ui::Colour colour = Colour(level == 1 ? state.display.Level1Color : state.display.Level2Color);
                EXPECT_EQ(sheet.CellForeColor(r, 0), colour);
                EXPECT_EQ(sheet.CellForeColor(r, 25), colour);
                EXPECT_EQ(sheet.CellAlignment(r, core::RowName), level == 1 ? ui::AlignRightCenter : ui::AlignCenterCenter);
            }
            // SetUp gave row 3 a background colour of its own, which must be gone.
            EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::BackColor, r, 0));
        }
        ExpectEmptyProjectState();
    }
}

TEST_F(NewProject, FreeTableHasNineteenEmptyRowsWithIds51To69) {
    core::Menuxjwj_Click(app, 4);
    EXPECT_TRUE(ui.Messages().empty());
    // The free table is asked for as 88 but stored as kind 3 with style 88, so code that looks at
    // ProjectKind alone can't tell it from a bill.
    EXPECT_EQ(state.identity.NewProjectKind, 88);
    EXPECT_EQ(state.identity.ProjectKind, 3);
    EXPECT_EQ(state.identity.SheetStyle, 88);
    ASSERT_EQ(sheet.Rows(), 20);
    EXPECT_EQ(sheet.Text(0, 0), "章号");
    EXPECT_EQ(sheet.Text(0, 2), "小节号");
    EXPECT_EQ(sheet.ColWidth(17), 0);
    for (int r = 1; r < 20; ++r) {
        SCOPED_TRACE(r);
        for (int c = 0; c < 26; ++c) {
            // Skipped because the serial number is filled in; ExpectEmptyProjectState checks it.
            if (c == core::SerialNo) continue;
            // The ids are 50 plus the row number: row 1 has 51 and row 19 has 69.
            EXPECT_EQ(sheet.Text(r, c), c == core::RowId ? std::to_string(50 + r) : "") << "column " << c;
            EXPECT_FALSE(sheet.CellHasFormat(r, c)) << "column " << c;
        }
        // Kind 3 and style 88 are the values stored above. No row of a free table counts as
        // reserved, although each one has an id.
        EXPECT_FALSE(core::IsReservedRow(sheet, r, 3, 88));
        // A name typed here is centred by the column until a routine aligns the cell itself.
        EXPECT_EQ(sheet.CellAlignment(r, core::RowName), ui::AlignCenterCenter);
    }
    EXPECT_FALSE(w.Menu("cdtjzxzdj").Enabled());
    EXPECT_EQ(w.Menu("cdtjx").Caption(), "添加清单");
    ExpectEmptyProjectState();
}

TEST_F(NewProject, MenuItemsChooseTheKind) {
    struct Case {
        // Items 0 and 7 lie outside the menu's range of 1 to 6 and must fall back to the bill,
        // kind 3.
        int index;
        std::int16_t newKind;
        std::int16_t kind;
        std::int16_t style;
        int rows;
    };
    const Case cases[] = {{1, 1, 1, 0, 33}, {2, 2, 2, 0, 33}, {3, 3, 3, 0, 17}, {4, 88, 3, 88, 20},
                          {5, 5, 5, 0, 32}, {6, 6, 6, 0, 28}, {0, 3, 3, 0, 17}, {7, 3, 3, 0, 17}};
    // SetUp is not repeated here, so each project replaces the one before. Item 5 after item 4
    // therefore also proves that style 88 is set back to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE("Menuxjwj(" + std::to_string(c.index) + ")");
        EXPECT_EQ(core::NewProjectKindOfItem(c.index), c.newKind);
        if (c.index >= 1 && c.index <= 6) {
            // Goes through the menu, so the binding of each item to its handler is tested too.
            // Items 0 and 7 call the handler directly.
            w.Menu("Menuxjwj", c.index).UserClicked();
        } else {
            core::Menuxjwj_Click(app, c.index);
        }
        EXPECT_EQ(state.identity.ProjectKind, c.kind);
        EXPECT_EQ(state.identity.SheetStyle, c.style);
        EXPECT_EQ(sheet.Rows(), c.rows);
    }
    // A new project leaves ProjectModified at 0, so none of the eight starts may ask about saving.
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(NewProject, TheMainToolbarsButtonMenuStartsTheChosenKind) {
    // The drop-down button itself waits for the save and outline commands; its menu does not.
    w.Toolbar1.Button("新建").SetEnabled(true);
    // The second argument is the key of the menu entry; this one must give the free table, and the
    // next one kind 6.
    w.Toolbar1.UserClickButtonMenu("新建", "zybxjgc");
    EXPECT_EQ(state.identity.SheetStyle, 88);
    EXPECT_EQ(sheet.Rows(), 20);
    w.Toolbar1.UserClickButtonMenu("新建", "gjlxjxmjys");
    EXPECT_EQ(state.identity.ProjectKind, 6);
    EXPECT_EQ(sheet.Rows(), 28);
    // A width of 0 hides the column for this kind.
    EXPECT_EQ(sheet.ColWidth(core::FeeClassText), 0);
}

TEST_F(NewProject, SaveQuestionFirstWhenTheProjectChanged) {
    struct Case {
        ui::MsgAnswer answer;
        bool goesOn;
    };
    const Case cases[] = {{ui::MsgAnswer::Cancel, false}, {ui::MsgAnswer::No, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        SetUp();
        // VerifyAndClear leaves the recorded messages in place, so the first pass would otherwise
        // spoil the count in the second.
        ui.ClearMessages();
        state.identity.ProjectModified = 1;
        // Xjzjxm takes the kind from here; the menu handler, which normally sets it, is bypassed.
        state.identity.NewProjectKind = 1;
        const std::string before = AllTexts();
        ui.ExpectExactMessage("本项目已改变，是否保存文件？", c.answer);
        core::Xjzjxm(app);
        ui.VerifyAndClear();
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::YesNoCancel);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        if (c.goesOn) {
            EXPECT_EQ(state.identity.ProjectKind, 1);
            EXPECT_EQ(sheet.Rows(), 33);
            ExpectEmptyProjectState();
        } else {
            EXPECT_EQ(state.identity.ProjectKind, 2);
            EXPECT_EQ(state.identity.ProjectModified, 1);
            EXPECT_EQ(state.identity.ProjectFilePath, "/tmp/旧项目.ggy");
            EXPECT_EQ(w.Caption(), "青枫公路造价    /tmp/旧项目.ggy");
            EXPECT_EQ(AllTexts(), before);
            // The row that SetUp hid is still hidden, so Cancel left the formats alone as well as
            // the texts.
            EXPECT_EQ(sheet.RowHeight(4), 0);
        }
    }
    // Unchanged: no question.
    ui.ClearMessages();
    state.identity.ProjectModified = 0;
    core::Xjzjxm(app);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(NewProject, YesGoesOnOnlyWhenTheSaveCompleted) {
    // Without a file the save asks where; cancelling that dialog cancels the new project.
    state.identity.ProjectModified = 1;
    // An empty path makes the save open a file dialog. The nullopt queued below is the user
    // cancelling it.
    state.identity.ProjectFilePath.clear();
    state.identity.NewProjectKind = 3;
    const std::string before = AllTexts();
    ui.ExpectExactMessage("本项目已改变，是否保存文件？", ui::MsgAnswer::Yes);
    ui.QueueSaveFile(std::nullopt);
    core::Xjzjxm(app);
    ui.VerifyAndClear();
    EXPECT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_EQ(state.identity.ProjectKind, 2);
    // The project is still marked as changed, which is why the second half is asked again without
    // setting the flag.
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(AllTexts(), before);

    // With its file the project is written there first, then replaced.
    const std::filesystem::path file = folder.Path() / "旧项目.ggy";
    // Now the save knows its file, so no further dialog is queued.
    state.identity.ProjectFilePath = file.string();
    ui.ExpectExactMessage("本项目已改变，是否保存文件？", ui::MsgAnswer::Yes);
    core::Xjzjxm(app);
    ui.VerifyAndClear();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(state.identity.ProjectKind, 3);
    EXPECT_EQ(sheet.Rows(), 17);
    ExpectEmptyProjectState();
}

TEST_F(NewProject, TheCatalogueResourcesGetTheirStartUpValuesBack) {
    auto& catalogue = state.catalogue;
    // Sets the start-up values that a new project must bring back; the assignments further down
    // play the user's changes.
    catalogue.DefineCatalogueResource(101, "钢筋", "t", 3500);
    catalogue.DefineCatalogueResource(102, "  ", "kg", 12);  // a blank catalogue name
    // The previous project changed them.
    catalogue.ResourceName(101) = "改过的钢筋";
    catalogue.ResourceUnit(101) = "kg";
    catalogue.BasePrice(101) = 1;
    catalogue.ResourceName(102) = "用户的名字";
    catalogue.ResourceUnit(102) = "m";
    catalogue.BasePrice(102) = 2;
    state.identity.NewProjectKind = 1;
    core::Xjzjxm(app);
    EXPECT_EQ(catalogue.ResourceName(101), "钢筋");
    EXPECT_EQ(catalogue.ResourceUnit(101), "t");
    EXPECT_EQ(catalogue.BasePrice(101), 3500);
    // The catalogue name of 102 is blank, so the user's name stays, while the unit and price still
    // go back to kg and 12.
    EXPECT_EQ(catalogue.ResourceName(102), "用户的名字");
    EXPECT_EQ(catalogue.ResourceUnit(102), "kg");
    EXPECT_EQ(catalogue.BasePrice(102), 12);
}

TEST_F(NewProject, TheOutlineFormIsLeftFirst) {
    int switched = 0;
    // Replaces the command with a counter that also unticks the menu item, so the test sees
    // whether Xjzjxm called it without needing the outline form.
    app.Commands().Bind(Command::menuxsjdxs_Click, [&] {
        ++switched;
        w.Menu("menuxsjdxs").SetChecked(false);
    });
    state.identity.NewProjectKind = 5;
    core::Xjzjxm(app);
    // The item was not ticked during the first start, so the command must not run; once ticked, it
    // runs exactly once.
    EXPECT_EQ(switched, 0);
    w.Menu("menuxsjdxs").SetChecked(true);
    core::Xjzjxm(app);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(sheet.Rows(), 32);
}

TEST_F(NewProject, AnUnknownKindFailsTheEmptySheetWithItsMessage) {
    // Kind 4 has no sheet. It is not the same as menu item 4, which stands for kind 88.
    state.identity.NewProjectKind = 4;
    ui.ExpectExactMessage("在新建文件时出错");
    core::Xjzjxm(app);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在新建文件时出错");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    // The new project went on past the failed sheet: no file, the layout ran.
    EXPECT_EQ(state.identity.ProjectFilePath, "");
    // The caption has neither a path nor the [新文件] mark that a successful start adds.
    EXPECT_EQ(w.Caption(), "青枫公路造价");
    EXPECT_EQ(sheet.Text(0, 0), "项号");
}

TEST_F(NewProject, RestoringTheNamesAsksFirst) {
    state.identity.NewProjectKind = 1;
    core::Xjzjxm(app);
    // Changes a name, a number and a quantity in one reserved row, to separate what restoring
    // resets from what it keeps.
    sheet.SetText(2, core::RowName, "改名");
    sheet.SetText(2, core::Level2No, "7");
    sheet.SetText(2, core::Quantity, "3");
    const std::string question = "本程序保留的项目名称，如经过修改现在将恢复，\r\n继续吗？";

    ui.ExpectExactMessage(question, ui::MsgAnswer::No);
    core::cdfhysmc_Click(app);
    ui.VerifyAndClear();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(sheet.Text(2, core::RowName), "改名");
    // The edits above were written straight to the sheet and did not set the flag, so 0 shows that
    // No changed nothing.
    EXPECT_EQ(state.identity.ProjectModified, 0);

    ui.ExpectExactMessage(question, ui::MsgAnswer::Yes);
    w.Menu("cdfhysmc").UserClicked();
    ui.VerifyAndClear();
    EXPECT_EQ(NumbersNameUnit(2), "九|||施工技术装备费|公路公里");
    // Only the reserved texts are restored; the 7 in the level-2 column is gone, but the quantity
    // belongs to the user.
    EXPECT_EQ(sheet.Text(2, core::Quantity), "3");
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(NewProject, RestoringTheNamesOfAFreeTableOnlyColoursItsHeadings) {
    core::Menuxjwj_Click(app, 4);
    // Row 3 gets a level-1 number and is a heading; row 4 gets only a name and is not.
    sheet.SetText(3, core::Level1No, "第1章");
    sheet.SetText(3, core::RowName, "土方");
    sheet.SetText(4, core::RowName, "挖土");
    const std::string before = AllTexts();
    // Answers whatever question comes; its exact wording is checked in the test before.
    ui.QueueAnswer(ui::MsgAnswer::Yes);
    core::cdfhysmc_Click(app);
    // A free table has no reserved names to put back, so every text must survive.
    EXPECT_EQ(AllTexts(), before);
    EXPECT_EQ(sheet.CellForeColor(3, 3), Colour(state.display.Level1Color));
    EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::ForeColor, 4, 3));
}

}  // namespace
