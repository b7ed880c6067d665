#include <filesystem>
#include <string>
#include <vector>

#include "core/norm_db/norm_books.h"
#include "rows_fixture.h"
#include "sheet/cell_entry.h"
#include "sheet/norm_pick_list.h"
#include "sheet/row_insert_delete.h"
#include "ui/controls.h"

namespace rowstest {
namespace {

using core::NormLibrary;
using core::NormNo;
using core::normdb::NormBookId;
using Lines = std::vector<std::string>;

// The sample budget book's chapter 1 and section 1002, as debhmc.dpp holds them.
const Lines kChapter1Sections = {"1001000,人工挖运土方", "1002000,机械挖运土方", "1003000,填方路基",
                                 "1004000,路基排水"};
const Lines kSection902 = {"9020001,旧沥青路面铣刨,1000,m2", "9020002,路面标线清除,100,m2", "9020008,单价乘数量,1,元"};
const Lines kSection1002 = {"1002001,挖掘机挖装普通土,1000,m3", "1002005,推土机推运普通土 第一个20m,1000,m3",
                            "1002010,8t以内自卸汽车运土 第一个1km,1000,m3",
                            "1002011,8t以内自卸汽车运土 每增运0.5km,1000,m3"};

TEST(PickListKey, CodesOfTypedKeys) {
    const std::pair<const char*, double> cases[] = {
        {"1", 1},           {"1-", 1},           {"1-12", 1012},     {"1-12-", 1012},  {"1-12-3", 1012003},
        {"1－12－3", 1012003}, {"1-12－3", 1012003}, {"1012003", 1012003}, {"1-2-3-4", 0},   {"路面", 0},
        {"902", 902},       {"-", 0},            {"4-37-5", 4037005}, {"1012", 1012},   {"", 0},
    };
    for (const auto& [key, want] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(sheet::PickListCode(key), want);
    }
}

TEST(PickListKey, BookOfTagKindAndKey) {
    struct Case {
        const char* tag;
        int kind;
        const char* key;
        NormBookId want;
    };
    const Case cases[] = {
        {"", core::Budget, "1", NormBookId::Budget},
        {"", core::BillOfQuantities, "1", NormBookId::Budget},
        {"", core::Estimate, "1", NormBookId::Estimate},
        {"预算", core::Estimate, "1", NormBookId::Estimate},  // the kind's test comes after the tag's
        {"", core::Budget, "9020008", NormBookId::Supplementary},
        {"", core::FeasibilityEstimate, "9020008", NormBookId::ItemIndicators},
        {"补充", core::ProjectProposal, "1", NormBookId::CompositeIndicators},
        {"补充", core::Budget, "1", NormBookId::Supplementary},
        {"", core::ProjectProposal, "1", NormBookId::CompositeIndicators},
        {"各省", core::FeasibilityEstimate, "1", NormBookId::Provincial},
        {"企业", core::Estimate, "9020008", NormBookId::Enterprise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " kind " + std::to_string(c.kind) + " " + c.key);
        const auto book = sheet::PickListBook(c.tag, c.kind, c.key);
        ASSERT_TRUE(book.has_value());
        EXPECT_EQ(static_cast<int>(*book), static_cast<int>(c.want));
    }
}

class PickList : public RowsApp {
protected:
    ui::ListBox& list = w.List5;
    int row = 0;

    // A project of the kind with one user row below the first, whose NormNo cell is being edited.
    void Project(std::int16_t kind) {
        NewProject(kind);
        sheet.SetRow(1);
        ASSERT_TRUE(sheet::Chrh(app));
        row = 2;
    }
    void SetUp() override {
        sheet::BindNormPickList(app);
        Project(core::Budget);
    }
    // The editor of (row, NormNo) holds text, as if typed.
    void Type(const std::string& text) {
        if (!sheet.Editing()) {
            sheet.Select(row, NormNo);
            ASSERT_TRUE(sheet.EditCell());
        }
        sheet.UserChangeEdit(text);
    }
    Lines Entries() const {
        Lines entries;
        for (int i = 0; i < list.ListCount(); ++i) entries.push_back(list.List(i));
        return entries;
    }
    int Index(const std::string& entry) const { return list.FindItem(entry); }
};

TEST_F(PickList, ChaptersSectionsAndWholeNumbers) {
    EXPECT_FALSE(list.Visible());
    Type("1");
    EXPECT_TRUE(list.Visible());
    EXPECT_EQ(w.Editing.PickListRow, row);
    EXPECT_EQ(Entries(), kChapter1Sections);
    Type("1-");
    EXPECT_EQ(Entries(), kChapter1Sections);
    Type("1002");
    EXPECT_EQ(Entries(), kSection1002);
    Type("1-2");
    EXPECT_EQ(Entries(), kSection1002);
    Type("100200");
    EXPECT_EQ(Entries(), (Lines{kSection1002[0], kSection1002[1]}));
    Type("1-2-");
    EXPECT_EQ(Entries(), kSection1002);
    EXPECT_EQ(list.ListIndex(), -1);
    // A dashed whole number changes nothing and highlights nothing.
    Type("1-2-5");
    EXPECT_EQ(Entries(), kSection1002);
    EXPECT_EQ(list.ListIndex(), -1);
    // Typed whole, the norm is highlighted only: the row keeps its number until Enter or a click.
    Type("1002005");
    EXPECT_EQ(Entries(), kSection1002);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_TRUE(list.Visible());
    EXPECT_TRUE(sheet.Editing());
    EXPECT_EQ(sheet.Text(row, NormNo), "");
    // Only seven characters count.
    Type("10020051");
    EXPECT_EQ(Entries(), kSection1002);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickList, WordSearchOffersNormLinesOnly) {
    Type("路面");
    EXPECT_EQ(Entries(), (Lines{"2014001,沥青贯入式路面 厚度8cm,1000,m2", "2014002,沥青贯入式路面 每增减1cm,1000,m2",
                                "2028001,人工铺筑水泥混凝土路面 厚度20cm,1000,m2",
                                "2028002,人工铺筑水泥混凝土路面 每增减1cm,1000,m2",
                                "2028003,滑模摊铺水泥混凝土路面 厚度20cm 集中拌和,1000,m2",
                                "2028004,滑模摊铺水泥混凝土路面 每增减1cm,1000,m2",
                                "7001002,汽车便道 砂砾路面宽6m,1,km"}));
    // A blank at either end of the key matches nowhere.
    Type("路面 ");
    EXPECT_TRUE(Entries().empty());
    Type("1");
    ASSERT_FALSE(Entries().empty());
    // Three dashes are a word, found in no line.
    Type("1-2-3-4");
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(list.Visible());
}

TEST_F(PickList, TheRowsBookDecidesTheCatalogue) {
    struct Case {
        std::int16_t kind;
        const char* tag;
        const char* typed;
        Lines want;
    };
    const Case cases[] = {
        {core::Budget, "", "902", {"9020000,补充定额"}},
        // The project kind's book comes after the supplementary test: no such sections there.
        {core::FeasibilityEstimate, "", "902", {}},
        {core::Estimate, "预算", "1", {"1001000,土方工程", "1019000,路基防护工程"}},
        {core::Budget, "各省", "1001", {"1001001,软土地基 塑料排水板,1000,m", "1001002,软土地基 河砂垫层,1000,m3"}},
        {core::ProjectProposal, "", "2001", {"2001001,平原微丘区 路基工程,1,公路公里", "2001002,平原微丘区 路面工程,1,公路公里"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.tag + " " + c.typed);
        if (sheet.Editing()) sheet.EndEdit(true);
        list.SetVisible(false);
        Project(c.kind);
        sheet.SetText(row, NormLibrary, c.tag);
        Type(c.typed);
        EXPECT_EQ(Entries(), c.want);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickList, AMissingCatalogueOpensAnEmptyList) {
    std::filesystem::remove(app.ProgramFolder() / "sjwjb" / "qydesj" / "qydemc.dpp");
    sheet.SetText(row, NormLibrary, " 企业 ");
    Type("1");
    EXPECT_TRUE(list.Visible());
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickList, HiddenWhenTheLookupIsSwitchedOff) {
    state.display.HideNormLookup = 1;
    Type("1");
    EXPECT_FALSE(list.Visible());
    EXPECT_EQ(list.ListCount(), 0);
}

TEST_F(PickList, OtherColumnsDoNotDriveIt) {
    sheet.Select(row, core::Quantity);
    ASSERT_TRUE(sheet.EditCell());
    sheet.UserChangeEdit("1");
    EXPECT_FALSE(list.Visible());
}

TEST_F(PickList, OpensBelowTheCellOrAboveWhenTheGridEndsTooSoon) {
    sheet.Move(300, 900, 15000, 6000);
    for (int col : {4, 5, 6, 7}) sheet.SetColWidth(col, 1000 + col);
    sheet.SetColWidth(core::ConstructionCost, 0);
    sheet.SetColWidth(core::AdjustNote, 700);
    sheet.SetTopRow(1);
    Type("1");
    const ui::Rect cell = sheet.CellRect(row, NormNo);
    ASSERT_LT(cell.top + cell.height + 2500, 6000);
    EXPECT_EQ(list.Width(), 1004 + 1005 + 1006 + 1007 + 700);
    EXPECT_EQ(list.Height(), 2500);
    EXPECT_EQ(list.Left(), 300 + cell.left + 20);
    EXPECT_EQ(list.Top(), 900 + cell.top + cell.height + 20);
    // While it stays open it is not moved.
    sheet.SetColWidth(core::ConstructionCost, 900);
    Type("10");
    EXPECT_EQ(list.Width(), 1004 + 1005 + 1006 + 1007 + 700);

    sheet.EndEdit(true);
    list.SetVisible(false);
    // A row whose cell ends less than the list's height above the grid's bottom.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(sheet::Chrh(app));
    row = sheet.Rows() - 1;
    sheet.ShowCell(row, NormNo);
    Type("1");
    const ui::Rect low = sheet.CellRect(row, NormNo);
    ASSERT_GT(low.top + low.height + 2500, 6000);
    EXPECT_EQ(list.Width(), 1004 + 1005 + 1006 + 1007 + 900);
    EXPECT_EQ(list.Top(), 900 + low.top - 2500 + 30);
    EXPECT_EQ(w.Editing.PickListRow, row);
}

TEST_F(PickList, ClickingASectionListsItsNormsAndKeepsTheListOpen) {
    Type("902");
    ASSERT_EQ(Entries(), (Lines{"9020000,补充定额"}));
    list.UserClickItem(0);
    EXPECT_EQ(Entries(), kSection902);
    EXPECT_TRUE(list.Visible());
    // The cell's editor is open again, holding a blank, and the grid has the focus.
    EXPECT_TRUE(sheet.Editing());
    EXPECT_EQ(sheet.EditText(), " ");
    EXPECT_TRUE(sheet.HasFocus());
    EXPECT_EQ(sheet.Row(), row);
    // The blank's edit change leaves the section's norms.
    sheet.UserChangeEdit("  ");
    EXPECT_EQ(Entries(), kSection902);

    sheet.EndEdit(true);
    Type("1");
    list.UserClickItem(Index("1002000,机械挖运土方"));
    EXPECT_EQ(Entries(), kSection1002);
}

TEST_F(PickList, PickingANormWritesItsNumberAndEntersIt) {
    sheet.SetText(row, NormNo, "1001001");
    Type("1-2");
    ASSERT_EQ(Entries(), kSection1002);
    w.Editing.NormBeforeEdit = 0;
    // Another cell is current when the list is clicked (the pick makes its own cell current).
    sheet.EndEdit(true);
    sheet.Select(1, core::RowName);
    list.UserClickItem(Index("1002010,8t以内自卸汽车运土 第一个1km,1000,m3"));
    EXPECT_FALSE(list.Visible());
    EXPECT_EQ(sheet.Text(row, NormNo), "1002010");
    EXPECT_EQ(sheet.Row(), row);
    EXPECT_EQ(sheet.Col(), NormNo);
    EXPECT_FALSE(sheet.Editing());
    // The number the row held before this edit, for the norm entry's comparison.
    EXPECT_EQ(w.Editing.NormBeforeEdit, 1001001);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickList, APickReplacesTheOpenEditorsKey) {
    Type("1002");
    list.UserClickItem(Index(kSection1002[3]));
    EXPECT_FALSE(sheet.Editing());
    EXPECT_EQ(sheet.Text(row, NormNo), "1002011");
    EXPECT_EQ(w.Editing.NormBeforeEdit, 0);
}

TEST_F(PickList, AFailedPickShowsItsMessage) {
    // The row the list serves is gone by the time of the click.
    const int last = sheet.Rows() - 1;
    row = last;
    Type("1002");
    sheet.EndEdit(true);
    sheet.SetRow(1);
    sheet.SetRows(last);
    ui.ExpectExactMessage("在选定定额号时出错，请再试试。");
    list.UserClickItem(0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在选定定额号时出错，请再试试。");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
}

TEST_F(PickList, PickingGivesTheRowTypingWouldGive) {
    sheet::BindCellEntry(app);
    // Under an item, with the status bar on "相关": both rows take its quantity and fee class.
    state.rates.CompositeRates(1, 3) = 6.5;
    w.StatusBar1.Panel(6).SetText("相关");
    const int item = row;
    sheet.SetText(item, core::Level2No, "1");
    sheet.SetText(item, core::RowUnit, "m3");
    sheet.SetText(item, core::Quantity, "800");
    sheet.SetText(item, core::FeeClassText, "1  人工土方");
    sheet.SetRow(item);
    ASSERT_TRUE(sheet::Chrh(app));
    ASSERT_TRUE(sheet::Chrh(app));
    row = item + 1;
    const int typedRow = item + 2;
    sheet.Select(typedRow, NormNo);
    ASSERT_TRUE(sheet.EditCell());
    sheet.UserChangeEdit("1-2-10");
    // The list opened while typing serves the cell until it closes; typing the number whole and
    // closing the list first enters it as typed.
    list.SetVisible(false);
    ASSERT_TRUE(sheet.UserCommitEdit());

    Type("1002");
    list.UserClickItem(Index("1002010,8t以内自卸汽车运土 第一个1km,1000,m3"));
    for (int col = 0; col < core::SheetColumnCount; ++col) {
        if (col == core::SerialNo || col == core::RowId) continue;
        SCOPED_TRACE(col);
        EXPECT_EQ(sheet.Text(row, col), sheet.Text(typedRow, col));
        EXPECT_EQ(sheet.CellForeColor(row, col), sheet.CellForeColor(typedRow, col));
        EXPECT_EQ(sheet.CellAlignment(row, col), sheet.CellAlignment(typedRow, col));
    }
    // The row the catalogue line and the item give.
    EXPECT_EQ(sheet.Text(row, NormNo), "1002010");
    EXPECT_EQ(sheet.Text(row, core::RowName), "  8t以内自卸汽车运土 第一个1km");
    EXPECT_EQ(sheet.Text(row, core::RowUnit), "m3");
    EXPECT_EQ(sheet.Text(row, core::NormUnitSize), "1000");
    EXPECT_EQ(sheet.Text(row, NormLibrary), "预算");
    EXPECT_EQ(sheet.Text(row, core::Quantity), "800");
    EXPECT_EQ(sheet.Text(row, core::FeeClassText), "1  人工土方");
    EXPECT_EQ(sheet.Text(row, core::IndirectRate), "6.5");
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace rowstest
