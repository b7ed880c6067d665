// Tables 01-1 and 02-1 with linked project files: the frame 关联文件, the reader of a linked file by
// the open project's kind (rows taken, marks, the section name, the password, the refusals and
// failures), the 01-1 add (matching, lengths, appended rows, order, shares, 格式化数据) and the 02-1
// add (norm totals, machine shifts broken down, loss, appended rows), each add complete or nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "core/norm_db/norm_books.h"
#include "core/frmsrkl.h"
#include "password/project_password.h"
#include "reports/bind_reports.h"
#include "reports/linked_sections.h"
#include "reports/summary_table_frame.h"
#include "report_fixture.h"
#include "support/program_services.h"

namespace rtest {
namespace {

using Cells = std::map<int, std::string>;   // sheet column -> text
using Fields = std::map<int, std::string>;  // field number of a file line (from 1) -> text
using Texts = std::vector<std::string>;

// These texts are passed to Choose or compared whole, so they have to match character for
// character, full-width brackets and double blanks included. Table 01-1 has two titles: kTitle011
// is chosen with a budget open, kTitle011Estimates with a feasibility estimate.
constexpr const char* kTitle011 = "01-1表  总概（预）算汇总表";
constexpr const char* kTitle011Estimates = "01-1表  总估预算汇总表";
constexpr const char* kTitle021 = "02-1表  总概（预）算人工、主要材料、机械台班数量汇总表";
constexpr const char* kReadFailed = "在读入其他文件数据时出错，请再试试。";
constexpr const char* kAddFailed = "在将关联文件的数据添加到汇总表时出错，请再试试。";

// A sheet-row line of a project file: field n holds sheet column n - 1, the remark "备份" last.
std::string RowLine(const Fields& fields) {
    // The line has 26 fields and therefore 25 bars. A field missing from the map is written empty,
    // so the positions of the others hold. Field 26 falls back to the remark unless the map gives
    // its own text.
    std::string line;
    for (int n = 1; n <= 26; ++n) {
        if (n > 1) line += "|";
        const auto found = fields.find(n);
        line += found != fields.end() ? found->second : (n == 26 ? "备份" : "");
    }
    return line;
}

// Shared fixture for both tables. Bases are constructed in the order listed, so WithProgramCrypto
// has to stay first: ReportFixture's constructor is handed the address of programCrypto. A test
// opens a project, chooses a table, then opens a linked file (Command7 fills VSFlexGrid2) and adds
// it (Command8 moves that section into VSFlexGrid1).
class LinkedSections : protected qftest::WithProgramCrypto, public ReportFixture {
protected:
    // The window's routines are registered here, before a test body can open the report window or
    // press its buttons.
    LinkedSections() : ReportFixture(&programCrypto) { reports::RegisterReportWindowRoutines(registry); }

    // The open project: its kind and its sheet rows as given.
    void Project(std::int16_t kind, const std::vector<Cells>& rows) {
        OpenWithRows(kind, rows);
    }

    // A project file of the rows, its properties line giving scope as 编制范围.
    std::filesystem::path LinkedFile(const std::string& name, const std::vector<Fields>& rows,
                                     const std::string& scope = "K3+200～K4+000", const std::string& password = "  ") {
        // Writing the same name again in a test puts a new file at the old path. Several tests
        // reuse 桥.ggy this way, so a path returned earlier then leads to the newer content.
        const std::filesystem::path path = work.Path() / base::PathFromUtf8(name);
        base::TextWriter file(path);
        // The second field is the password verifier. The default of two blanks stands for a file
        // without a password, which is read with no prompt.
        file.WriteLine("设置密码|" + password + "|新版本1.5|0|0|0|0|0|0|0|0|0|0");
        for (const Fields& row : rows) file.WriteLine(RowLine(row));
        // This line ends the sheet rows. The line after it carries the scope as its second field,
        // with a blank on either side, so an empty scope leaves blanks only and the reader falls
        // back to the file's name.
        file.WriteLine("属性文件|  1 | 0 | 0");
        file.WriteLine("独立大桥 | " + scope + " | 第A2合同段 |  800");
        // A line of the row form after the properties is never a row of the section.
        file.WriteLine(RowLine({{1, "五"}, {4, "属性之后"}, {10, "99"}, {16, "10"}, {18, "10"}}));
        file.WriteLine("工料机单价| 1| 20.05");
        // Closed before the path is handed out, so the window does not read a file whose last
        // lines are still buffered.
        file.Close();
        return path;
    }
    // "打开" answered with the path.
    void OpenLinked(const std::filesystem::path& path) {
        // The answer has to be queued first, because the dialog is asked for and answered inside
        // Command7_Click.
        ui.QueueOpenFile(path);
        window->Command7_Click();
    }
    void OpenAndAdd(const std::filesystem::path& path) {
        // Nothing is asserted here. When the file is refused, the click that follows meets
        // whatever section and button state the refusal left, so tests of refusals call OpenLinked
        // and check before they press Command8.
        OpenLinked(path);
        window->Command8_Click();
    }

    Texts SectionRow(int row) const {
        Texts texts;
        for (int col = 0; col < reports::LinkedColumnCount; ++col) texts.push_back(window->VSFlexGrid2.TextMatrix(row, col));
        return texts;
    }
    // Both ends are included: Row(2, 0, 12) gives 13 texts.
    Texts Row(int row, int from, int to) const {
        Texts texts;
        for (int col = from; col <= to; ++col) texts.push_back(window->VSFlexGrid1.TextMatrix(row, col));
        return texts;
    }
    // A snapshot of the whole summary grid, header rows and the hidden mark column included, so a
    // before-and-after comparison also catches a changed section name or an extra row.
    std::vector<Texts> AllRows() const {
        std::vector<Texts> rows;
        for (int row = 0; row < window->VSFlexGrid1.Rows(); ++row) rows.push_back(Row(row, 0, window->VSFlexGrid1.Cols() - 1));
        return rows;
    }
    // The grid row whose column 0 (01-1: with column 1) reads text, -1 when none.
    int RowNamed(const std::string& name) const {
        // The search starts at 2 because rows 0 and 1 are the header. The first match wins, and an
        // index found this way holds only until an add inserts or sorts rows.
        for (int row = 2; row < window->VSFlexGrid1.Rows(); ++row)
            if (window->VSFlexGrid1.TextMatrix(row, 1) == name) return row;
        return -1;
    }
    int RowOfCode(int code) const {
        for (int row = 2; row < window->VSFlexGrid1.Rows(); ++row)
            if (window->VSFlexGrid1.TextMatrix(row, 0) == std::to_string(code)) return row;
        return -1;
    }
    std::string LastMessage() const { return ui.Messages().empty() ? std::string() : ui.Messages().back().text; }

    qftest::TempFolder work;
};

// ---- Reading a linked file ----

TEST_F(LinkedSections, TheFrameAndItsUsageNote) {
    // A window just opened has no section yet: the section grid is hidden and the add button is
    // off until a file has been read.
    Open(core::Budget);
    reports::frmdywj& w = *window;
    EXPECT_EQ(w.Frame14.Caption(), "关联文件");
    EXPECT_EQ(w.Frame14.ToolTipText(), "关联的文件必须经过计算后并保存的。");
    EXPECT_EQ((std::vector<int>{w.Frame14.Left(), w.Frame14.Top(), w.Frame14.Width(), w.Frame14.Height()}),
              (std::vector<int>{720, 720, 5175, 2655}));
    EXPECT_EQ(w.Label24.Caption(), "文件路径");
    EXPECT_EQ(w.Label25.Caption(), "关联文件");
    EXPECT_EQ(w.Command7.Caption(), "打开");
    EXPECT_EQ(w.Command8.Caption(), "添加到汇总表");
    EXPECT_FALSE(w.Command8.Enabled());
    EXPECT_TRUE(w.Text2.Locked());
    EXPECT_FALSE(w.VSFlexGrid2.Visible());
    const std::string note = w.Text2.Text();
    // rfind with start position 0 can match only at the beginning, so this checks how the note
    // starts; the two checks after it look for the eighth point and for the final line break.
    EXPECT_EQ(note.rfind("使用方法：如项目由路线和独立大桥组成。\r\n    1、分别建立路线和独立大桥建立两个项目文件；\r\n", 0), 0u);
    EXPECT_NE(note.find("\r\n    8、01-1或02-1表都需分别添加；\r\n"), std::string::npos);
    EXPECT_EQ(note.substr(note.size() - 2), "\r\n");
}

// Each case is one file line and the section row expected from it. Amounts are rounded to whole
// yuan (1000.6 gives 1001), numbers lose their leading blanks and empty ones read 0. Closing rows
// get 10000 added to their row id in the mark column, so 5 becomes 10005 and sorts behind the
// ordinary rows, while 57 stays 57. Which ids are closing rows depends on the kind: 31 is an
// ordinary row in a bill, and 32 is a closing row in an estimate but not in a feasibility
// estimate.
TEST_F(LinkedSections, TheReaderTakesRowsByTheOpenProjectsKind) {
    struct Case {
        std::int16_t kind;
        Fields line;
        Texts want;  // the body row, empty when the line is dropped
    };
    // Three rules show in these cases: a closing row with a zero amount is dropped, a row marked
    // only at the second level (便道, 保险费) is dropped even with an amount, and a norm row, known by
    // its number in field 5, is kept although its amounts are 0.
    const std::vector<Case> cases = {
        {core::Budget, {{4, "零金额的保留行"}, {10, "5"}, {18, "0"}}, {}},
        {core::Budget,
         {{4, "设备购置"}, {6, "公路公里"}, {7, " 12.5"}, {10, "5"}, {11, " 8"}, {16, "1000.6"}, {18, "1200.4"}},
         {"", "", "", "设备购置", "", "公路公里", "12.5", "", "1001", "1200", "0", "", "10005", "8"}},
        {core::Budget,
         {{4, "  挖土方"}, {5, "1001001"}, {7, "300"}, {8, "2  机械土方"}, {10, "60"}, {18, "0"}, {19, "1000"},
          {24, "1001001,1,2.5,999,1200,-1"}},
         {"", "", "", "  挖土方", "1001001", "", "300", "2  机械土方", "0", "0", "1000", "1001001,1,2.5,999,1200,-1",
          "60", "0"}},
        {core::Budget, {{2, "1"}, {4, "便道"}, {10, "57"}, {18, "500"}}, {}},
        {core::Budget,
         {{1, "二"}, {4, "路基工程"}, {10, "57"}, {18, "500"}},
         {"二", "", "", "路基工程", "", "", "0", "", "0", "500", "0", "", "57", "0"}},
        // The same line judged by the open project's kind, whatever kind the file is of.
        {core::FeasibilityEstimate, {{4, "第三十二行"}, {10, "32"}, {18, "70"}}, {}},
        {core::Estimate,
         {{4, "第三十二行"}, {10, "32"}, {18, "70"}},
         {"", "", "", "第三十二行", "", "", "0", "", "0", "70", "0", "", "10032", "0"}},
        {core::ProjectProposal,
         {{4, "平均每公路公里造价"}, {10, "27"}, {18, "70"}},
         {"", "", "", "平均每公路公里造价", "", "", "0", "", "0", "70", "0", "", "10027", "0"}},
        {core::BillOfQuantities,
         {{1, "第100章"}, {4, "总则"}, {10, "31"}, {16, "3000"}, {18, "0"}},
         {"第100章", "", "", "总则", "", "", "0", "", "3000", "0", "0", "", "31", "0"}},
        {core::BillOfQuantities,
         {{4, "投标价"}, {10, "16"}, {16, "9000"}},
         {"", "", "", "投标价", "", "", "0", "", "9000", "0", "0", "", "10016", "0"}},
        {core::BillOfQuantities, {{2, "101-1"}, {4, "保险费"}, {10, "51"}, {16, "300"}}, {}},
    };
    for (const Case& c : cases) {
        // The trace reads field 4, and at() throws when it is absent, so a new case has to give a
        // name.
        SCOPED_TRACE(c.line.at(4));
        Open(c.kind);
        const std::string ext = c.kind == core::BillOfQuantities ? ".gqf" : ".ggy";
        OpenLinked(LinkedFile("独立大桥" + ext, {c.line}, ""));
        EXPECT_TRUE(ui.Messages().empty()) << LastMessage();
        const ui::Grid& section = window->VSFlexGrid2;
        // One row means the header alone: the line was dropped.
        ASSERT_EQ(section.Rows(), c.want.empty() ? 1 : 2);
        EXPECT_EQ(section.TextMatrix(0, 3), "项目节或细目名称");
        // The properties line gives no scope: the file's name is the section's.
        EXPECT_EQ(section.TextMatrix(0, reports::LinkMark), "独立大桥");
        if (!c.want.empty()) {
            EXPECT_EQ(SectionRow(1), c.want);
        }
        // The add is offered even when no row was taken, because the file itself was read without
        // failure.
        EXPECT_TRUE(window->Command8.Enabled());
        EXPECT_EQ(base::NativePath(base::PathFromUtf8(window->Text1.Text()).filename()), "独立大桥" + ext);
    }
}

// The file holds one proper row before the properties line and one of the same form after it, so
// two grid rows, header included, prove that reading stopped at the properties.
TEST_F(LinkedSections, TheScopeNamesTheSectionAndTheRowsEndAtTheProperties) {
    Open(core::Budget);
    // Left over from an earlier add, as it were; opening a file has to clear it, which is checked
    // below.
    window->Label26.SetCaption("添加成功");
    // The dot in the folder's name must not be mistaken for the start of the file's extension.
    const std::filesystem::path folder = work.Path() / base::PathFromUtf8("项目1.2");
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / base::PathFromUtf8("桥.ggy");
    // LinkedFile writes straight into the work folder, so the file is moved into the dotted folder
    // afterwards. This has to happen before the content and the write time are noted.
    std::filesystem::rename(LinkedFile("x.ggy", {{{1, "一"}, {4, "临时工程"}, {10, "51"}, {18, "10"}}}, "K3+200～K4+000"), file);
    const auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = bytes();
    const auto written = std::filesystem::last_write_time(file);
    OpenLinked(file);
    EXPECT_TRUE(ui.Messages().empty()) << LastMessage();
    // Someone else's file: only read.
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    EXPECT_EQ(window->Text1.Text(), base::NativePath(file));
    EXPECT_EQ(window->VSFlexGrid2.Rows(), 2);
    // The section keeps the scope with its surrounding blanks, as it stands in the file; they are
    // gone only once an add writes it into the header of the summary table.
    EXPECT_EQ(window->VSFlexGrid2.TextMatrix(0, reports::LinkMark), " K3+200～K4+000 ");
    EXPECT_EQ(window->Label26.Caption(), "");
    // The dialog: filters of an estimate, the open project's folder.
    ASSERT_FALSE(ui.FileDialogs().empty());
    EXPECT_EQ(ui.FileDialogs().back().filter, "公路造价估概预(*.ggy)|*.ggy|公路造价清单(*.gqf)|*.gqf|all files(*.*)|*.*");
    EXPECT_EQ(ui.FileDialogs().back().initialFolder, app.ProgramFolder().ProjectFolder());
    // Until a project path is known the dialog starts in the program's project folder; with this
    // path set it starts in the folder of the open project instead.
    state.identity.ProjectFilePath = base::NativePath(folder / base::PathFromUtf8("路线.ggy"));
    OpenLinked(file);
    EXPECT_EQ(ui.FileDialogs().back().initialFolder, folder);
}

// Two kinds of failure are told apart. A file of the wrong kind is turned away by its extension
// before reading, so the section read earlier survives. A file that cannot be read, or has an
// unknown extension, empties the section and turns the add button off. In both cases the path box
// is cleared.
TEST_F(LinkedSections, RefusalsAndFailuresLeaveNothingToAdd) {
    struct Case {
        const char* name;
        std::int16_t kind;
        const char* file;  // "" for a folder named x.ggy, nullptr for a missing file
        const char* message;
        bool keepsSection;  // a kind refusal keeps the section read before
    };
    const std::vector<Case> cases = {
        {"an estimate in a bill", core::BillOfQuantities, "桥.ggy", "打开的是工程量清单文件，不能与概预算的相关联。", true},
        {"a bill in an estimate", core::Budget, "桥.gqf", "打开的是估概预算文件，不能与工程量清单的相关联。", true},
        {"another extension", core::Budget, "桥.txt", kReadFailed, false},
        {"a missing file", core::Budget, nullptr, kReadFailed, false},
        {"an unreadable file", core::Budget, "", kReadFailed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.kind);
        const std::string ext = c.kind == core::BillOfQuantities ? ".gqf" : ".ggy";
        // Both amount fields are set, 16 as a bill's and 18 as an estimate's, so the same line is
        // taken under either kind.
        const Fields row = {{1, "一"}, {4, "临时工程"}, {10, "51"}, {16, "10"}, {18, "10"}};
        OpenLinked(LinkedFile("前" + ext, {row}));
        // A section must be there first, or the check that it is kept or emptied would show
        // nothing.
        ASSERT_EQ(window->VSFlexGrid2.Rows(), 2);
        ui.ClearMessages();
        std::filesystem::path chosen;
        if (c.file == nullptr) {
            chosen = work.Path() / "missing.ggy";
        } else if (std::string(c.file).empty()) {
            // A folder passes the check of the extension and exists, but cannot be read as a file.
            chosen = work.Path() / "folder.ggy";
            std::filesystem::create_directories(chosen);
        } else {
            chosen = LinkedFile(c.file, {row});
        }
        ui.ExpectExactMessage(c.message);
        OpenLinked(chosen);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, c.message);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        EXPECT_EQ(window->Text1.Text(), "");
        EXPECT_EQ(window->VSFlexGrid2.Rows(), c.keepsSection ? 2 : 1);
        if (!c.keepsSection) {
            EXPECT_FALSE(window->Command8.Enabled());
        }
    }
    // A cancelled dialog changes nothing.
    Open(core::Budget);
    OpenLinked(LinkedFile("前.ggy", {{{1, "一"}, {4, "临时工程"}, {10, "51"}, {18, "10"}}}));
    // No path stands for the cancelled dialog. Unlike a refusal, it leaves even the path box as it
    // was.
    ui.QueueOpenFile(std::nullopt);
    window->Command7_Click();
    EXPECT_EQ(window->VSFlexGrid2.Rows(), 2);
    EXPECT_TRUE(window->Command8.Enabled());
    EXPECT_FALSE(window->Text1.Text().empty());
}

// The failing answers come before the right one, so they meet an empty section and cannot profit
// from one already read. After each attempt the prompt's buffer has to be empty and the open
// project's own password unchanged, since saving with the linked file's password would lock the
// project under it.
TEST_F(LinkedSections, AProtectedFileIsReadOnlyWithItsPasswordWhichGoesNowhere) {
    Open(core::Budget);
    state.identity.ProjectPassword = "own";
    const std::string verifier = core::MakePasswordVerifier("qiao", programCrypto);
    const std::filesystem::path file = LinkedFile("桥.ggy", {{{1, "一"}, {4, "临时工程"}, {10, "51"}, {18, "10"}}},
                                                  "K3+200～K4+000", verifier);
    for (const char* typed : {"wrong", "", "qiao"}) {
        SCOPED_TRACE(typed);
        ui.ClearMessages();
        // The handler plays the user while Command7_Click is waiting on the modal prompt, so it
        // has to be set before the file is opened. An empty text means the prompt is closed
        // without an answer.
        ui.OnModal("frmsrkl", [typed](ui::Form& form) {
            auto& prompt = static_cast<core::frmsrkl&>(form);
            if (std::string(typed).empty()) {
                prompt.UnloadForm();
                return;
            }
            prompt.Text1.SetText(typed);
            prompt.Command1_Click();
        });
        const bool right = std::string(typed) == "qiao";
        // An expected message is announced only for the failing answers; the right password has to
        // pass without any.
        if (!right) ui.ExpectExactMessage("未输入正确的密码，未读入关联文件。");
        OpenLinked(file);
        if (right) {
            EXPECT_TRUE(ui.Messages().empty()) << LastMessage();
        } else {
            ASSERT_EQ(ui.Messages().size(), 1u);
            EXPECT_EQ(ui.Messages()[0].text, "未输入正确的密码，未读入关联文件。");
            EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
            EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        }
        EXPECT_EQ(window->VSFlexGrid2.Rows(), right ? 2 : 1);
        EXPECT_EQ(window->Command8.Enabled(), right);
        EXPECT_EQ(window->Text1.Text().empty(), !right);
        EXPECT_EQ(state.buffers.PromptAnswer, "");
        EXPECT_EQ(state.identity.ProjectPassword, "own");
    }
}

// ---- Table 01-1 ----

// A route of kind 1 (or 5) in 公路公里: part 1 and its item 一, the closing rows.
std::vector<Cells> Route(std::int16_t kind, const char* unit = "公路公里", const char* length = "12.5") {
    // Four levels, each of 1000: the part, its item 一, a second-level item and a norm row. Only
    // the part and the first-level item become rows of table 01-1, together with the closing rows.
    std::vector<Cells> rows = {
        {{core::RowName, "第一部分  建筑安装工程费"}, {core::RowUnit, unit}, {core::Quantity, length},
         {core::RowId, "1"}, {core::EstimateAmount, "1000"}},
        {{core::Level1No, "一"}, {core::RowName, "临时工程"}, {core::RowUnit, unit}, {core::Quantity, length},
         {core::RowId, "51"}, {core::EstimateAmount, "1000"}},
        {{core::Level2No, "1"}, {core::RowName, "便道"}, {core::RowId, "52"}, {core::EstimateAmount, "1000"}},
        {{core::NormNo, "7001001"}, {core::RowName, "汽车便道"}, {core::RowId, "53"}, {core::EstimateAmount, "1000"}},
    };
    // A feasibility estimate closes with its total at id 30 and the average per kilometre at 31, a
    // budget with its total at 32. The shares in table 01-1 are taken against that total.
    if (kind == core::FeasibilityEstimate) {
        rows.push_back({{core::RowName, "投资估算总金额"}, {core::RowId, "30"}, {core::EstimateAmount, "1000"}});
        rows.push_back({{core::RowName, "平均每公路公里造价"}, {core::RowId, "31"}, {core::EstimateAmount, "80"}});
    } else {
        rows.push_back({{core::RowName, "公路基本造价"}, {core::RowId, "32"}, {core::EstimateAmount, "1000"}});
    }
    return rows;
}

// The linked bridge in 桥长米: part 1, the route's item 一, its own item 四, a norm row, the totals.
std::vector<Fields> Bridge(std::int16_t kind, const char* unit = "桥长米", const char* length = "800") {
    // Part 1 and 一 have partners in Route, 四 has none and is appended. The amounts agree: 1000 +
    // 2000 = 3000 in the part and in the total. The norm row belongs to the section but must not
    // turn up in table 01-1.
    std::vector<Fields> rows = {
        {{4, "第一部分  建筑安装工程费"}, {6, unit}, {7, length}, {10, "1"}, {18, "3000"}},
        {{1, "一"}, {4, "临时工程"}, {6, unit}, {7, length}, {10, "51"}, {18, "1000"}},
        {{1, "四"}, {4, "桥梁涵洞工程"}, {6, unit}, {7, length}, {10, "60"}, {18, "2000"}},
        {{4, "  钻孔"}, {5, "4037001"}, {7, "100"}, {10, "61"}, {18, "2000"}},
    };
    if (kind == core::FeasibilityEstimate) {
        rows.push_back({{4, "投资估算总金额"}, {10, "30"}, {18, "3000"}});
        rows.push_back({{4, "平均每公路公里造价"}, {10, "31"}, {18, "200"}});
    } else {
        rows.push_back({{4, "公路基本造价"}, {10, "32"}, {18, "3000"}});
    }
    return rows;
}

// The table before any link: the project's own amounts in column 4, columns 5 to 7 free for linked
// files, the sum in column 8. The indicator is the amount over the length, 1000 / 12.5 = 80, and
// stays empty on the total row, which has no length.
TEST_F(LinkedSections, Table011OfTheOpenProject) {
    Project(core::Budget, Route(core::Budget));
    state.properties.CompileScope = "K0+000～K12+500";
    Choose(kTitle011);
    EXPECT_TRUE(ui.Messages().empty()) << LastMessage();
    const ui::Grid& grid = window->VSFlexGrid1;
    EXPECT_EQ(window->Text7.Text(), "总  预  算  汇  总  表");
    EXPECT_TRUE(window->SSTab1.TabVisible(reports::TabSummary));
    ASSERT_EQ(grid.Rows(), 5);
    ASSERT_EQ(grid.Cols(), 13);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.FixedCols(), 1);
    // The amount caption is repeated over columns 4 to 8 because the grid joins neighbouring cells
    // that read the same.
    EXPECT_EQ(Row(0, 0, 12), (Texts{"项次", "工程或费用名称", "单位", "总数量", "预算金额（元）", "预算金额（元）",
                                    "预算金额（元）", "预算金额（元）", "预算金额（元）", "技 术 经\r\n济 指 标",
                                    "各项费用\r\n比例 (%)", "备注", "标记"}));
    EXPECT_EQ(Row(1, 3, 8), (Texts{"总数量", "K0+000～K12+500", "", "", "", "合计"}));
    // The mark column is hidden by its width but stays in the grid: later adds place new rows by
    // it.
    EXPECT_EQ(grid.ColWidth(12), 0);
    EXPECT_EQ(Row(2, 0, 12), (Texts{"", "第一部分  建筑安装工程费", "公路公里", "12.5", "1000", "", "", "", "1000", "80",
                                    "100", "", "1"}));
    EXPECT_EQ(Row(3, 0, 12), (Texts{"一", "临时工程", "公路公里", "12.5", "1000", "", "", "", "1000", "80", "100", "", "51"}));
    EXPECT_EQ(Row(4, 1, 12), (Texts{"公路基本造价", "", "", "1000", "", "", "", "1000", "", "100", "", "10032"}));
    EXPECT_TRUE(grid.MergeRow(0));
    EXPECT_TRUE(grid.MergeCol(0));
    EXPECT_TRUE(grid.MergeCol(12));
    // Amount columns must not merge: the three rows here all read 1000 in column 4 and would run
    // together into one cell.
    EXPECT_FALSE(grid.MergeCol(4));
    EXPECT_EQ(state.report.SheetCount, 1);
}

// One window goes through the whole life of the links: first add, a second press, the columns
// filling up, the refusal of a fourth file and the reset by a new table choice. Each stage starts
// from the state the one before it left, so the order matters.
TEST_F(LinkedSections, Table011AddsTheBridgeAsItsNextSection) {
    Project(core::Budget, Route(core::Budget));
    Choose(kTitle011);
    const std::filesystem::path bridge = LinkedFile("独立大桥.ggy", Bridge(core::Budget));
    OpenAndAdd(bridge);
    EXPECT_TRUE(ui.Messages().empty()) << LastMessage();
    const ui::Grid& grid = window->VSFlexGrid1;
    EXPECT_EQ(grid.TextMatrix(1, 5), "K3+200～K4+000");
    ASSERT_EQ(grid.Rows(), 6);
    // 12.5 km and 800 m make 13.3 on every matched row; 四 comes in with its own length, sorted by
    // its mark between 一 (51) and the total (10032); shares against the total row.
    EXPECT_EQ(Row(2, 1, 12), (Texts{"第一部分  建筑安装工程费", "公路公里", "13.3", "1000", "3000", "", "", "4000",
                                    "300.75", "100", "", "1"}));
    EXPECT_EQ(Row(3, 0, 12), (Texts{"一", "临时工程", "公路公里", "13.3", "1000", "1000", "", "", "2000", "150.38", "50", "",
                                    "51"}));
    EXPECT_EQ(Row(4, 0, 12), (Texts{"四", "桥梁涵洞工程", "桥长米", "800", "", "2000", "", "", "2000", "2.5", "50", "", "60"}));
    EXPECT_EQ(Row(5, 1, 12), (Texts{"公路基本造价", "", "", "1000", "3000", "", "", "4000", "", "100", "", "10032"}));
    ASSERT_EQ(window->Combo12.ListCount(), 1);
    // Combo12 is the list of files added so far; the path box is emptied once its file has moved
    // there.
    EXPECT_EQ(window->Combo12.List(0), base::NativePath(bridge));
    EXPECT_EQ(window->Text1.Text(), "");
    EXPECT_EQ(window->Label26.Caption(), "添加成功");
    EXPECT_FALSE(window->Command8.Enabled());

    // Pressing again adds nothing: the button waits for the next "打开".
    window->Command8_Click();
    // Calling the handler directly bypasses the disabled button, so the handler itself has to
    // ignore a press when no section is waiting.
    EXPECT_EQ(window->VSFlexGrid1.Rows(), 6);
    EXPECT_EQ(window->Combo12.ListCount(), 1);

    // Two more sections fill columns 6 and 7; the fourth is refused and changes nothing.
    OpenAndAdd(bridge);
    OpenAndAdd(bridge);
    // The same file may be added again and counts as a section of its own each time: the project's
    // 1000 and three linked amounts of 1000 give 4000.
    EXPECT_EQ(Row(3, 4, 8), (Texts{"1000", "1000", "1000", "1000", "4000"}));
    const std::vector<Texts> before = AllRows();
    OpenLinked(bridge);
    ui.ClearMessages();
    ui.ExpectExactMessage("添加的文件已超过3个，不能再添加。");
    window->Command8_Click();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(AllRows(), before);
    EXPECT_EQ(window->Combo12.ListCount(), 3);

    // A table choice forgets the links, and the section read last cannot be added to the new table.
    OpenLinked(bridge);
    // Makes sure the button was on before the choice, so that finding it off afterwards is the
    // work of the choice.
    ASSERT_TRUE(window->Command8.Enabled());
    Choose(kTitle011);
    EXPECT_EQ(window->Combo12.ListCount(), 0);
    EXPECT_EQ(window->VSFlexGrid1.Rows(), 5);
    EXPECT_FALSE(window->Command8.Enabled());
    EXPECT_EQ(window->Label26.Caption(), "");
    window->Command8_Click();
    EXPECT_EQ(window->VSFlexGrid1.Rows(), 5);
}

// The open project's unit decides the unit of the sum, and a linked length in the other unit is
// converted: 12.5 km + 800 m gives 13.3, while 800 m + 12.5 km gives 13300. Equal units are simply
// added. A unit that is neither of the two, such as km, adds nothing, and the length stays 12.5.
TEST_F(LinkedSections, Table011SumsLengthsByTheUnitsOfTheFirstRows) {
    struct Case {
        const char* own;
        const char* ownLength;
        const char* linked;
        const char* linkedLength;
        const char* want;
    };
    for (const Case& c : {Case{"公路公里", "12.5", "桥长米", "800", "13.3"}, Case{"桥长米", "800", "公路公里", "12.5", "13300"},
                          Case{"桥长米", "800", "桥长米", "320", "1120"}, Case{"公路公里", "12.5", "公路公里", "3.2", "15.7"},
                          Case{"公路公里", "12.5", "km", "3.2", "12.5"}}) {
        SCOPED_TRACE(std::string(c.own) + " + " + c.linked);
        Project(core::Budget, Route(core::Budget, c.own, c.ownLength));
        Choose(kTitle011);
        OpenAndAdd(LinkedFile("桥.ggy", Bridge(core::Budget, c.linked, c.linkedLength)));
        EXPECT_EQ(window->VSFlexGrid1.TextMatrix(2, 3), c.want);
        EXPECT_EQ(window->VSFlexGrid1.TextMatrix(3, 3), c.want);
    }
}

// A feasibility estimate has a row below its total, so the total is not the last row and has to be
// found as such: taking the last row, 280, as the base would spoil the shares. Here the base is
// 1000 + 3000 = 4000, which gives 2000 / 4000 = 50 % for 临时工程.
TEST_F(LinkedSections, Table011OfAnEstimateSharesAgainstItsTotalRow) {
    Project(core::FeasibilityEstimate, Route(core::FeasibilityEstimate));
    Choose(kTitle011Estimates);
    EXPECT_EQ(window->Text7.Text(), "可行性研究报告总估算汇总表");
    EXPECT_EQ(window->VSFlexGrid1.TextMatrix(0, 4), "估算金额（元）");
    OpenAndAdd(LinkedFile("桥.ggy", Bridge(core::FeasibilityEstimate)));
    EXPECT_TRUE(ui.Messages().empty()) << LastMessage();
    const int total = RowNamed("投资估算总金额");
    const int average = RowNamed("平均每公路公里造价");
    ASSERT_EQ(average, window->VSFlexGrid1.Rows() - 1);
    ASSERT_EQ(total, average - 1);
    EXPECT_EQ(Row(total, 8, 10), (Texts{"4000", "", "100"}));
    // 280 is 80 + 200, and its share is 280 / 4000 = 7 %. The mark 10031 keeps the row behind the
    // total's 10030.
    EXPECT_EQ(Row(average, 8, 12), (Texts{"280", "", "7", "", "10031"}));
    EXPECT_EQ(window->VSFlexGrid1.TextMatrix(RowNamed("临时工程"), 10), "50");
}

TEST_F(LinkedSections, Table011FormattedDataBringsEditedAmountsToWholeYuanAtTheNextAdd) {
    for (bool formatted : {false, true}) {
        SCOPED_TRACE(formatted);
        Project(core::Budget, Route(core::Budget));
        Choose(kTitle011);
        const std::filesystem::path bridge = LinkedFile("桥.ggy", Bridge(core::Budget));
        OpenAndAdd(bridge);
        const int row = RowNamed("临时工程");
        // Stands for an amount typed into the grid by hand. The row index remains good through the
        // second add, since the bridge's rows are all in the table by then.
        window->VSFlexGrid1.SetTextMatrix(row, 5, "1234.5");
        // The box takes effect at the next add, where 1234.5 becomes 1235 and the sum 3235. The
        // indicator shows that it is worked out before the rounding: 3234.5 / 14.1 gives 229.4,
        // whereas 3235 / 14.1 would give 229.43.
        window->Check19.SetValue(formatted ? ui::CheckBox::Checked : ui::CheckBox::Unchecked);
        OpenAndAdd(bridge);
        // 3234.5 over 14.1 (12.5 + 0.8 + 0.8) and of 7000: the indicator and the share keep decimals.
        EXPECT_EQ(Row(row, 4, 10), formatted ? (Texts{"1000", "1235", "1000", "", "3235", "229.4", "46.21"})
                                             : (Texts{"1000", "1234.5", "1000", "", "3234.5", "229.4", "46.21"}));
    }
}

// ---- Table 02-1 ----

class LinkedResources : public LinkedSections {
protected:
    // A budget: row 1, the given part rows, the 31 closing rows; only the given resources priced.
    void Budget(const std::vector<Cells>& partRows, const std::vector<int>& priced) {
        std::vector<Cells> rows{{{core::RowId, "1"}, {core::RowName, "第一部分  建筑安装工程费"}}};
        rows.insert(rows.end(), partRows.begin(), partRows.end());
        for (int id = 2; id <= 32; ++id) rows.push_back({{core::RowId, std::to_string(id)}, {core::RowName, "保留行"}});
        Project(core::Budget, rows);
        // The catalogue and the prices are emptied first, because a priced resource is listed even
        // without a quantity; whatever was left in them would add rows to the table.
        for (int code = 0; code <= 1100; ++code) {
            state.catalogue.ResourceDefined(code) = 0;
            state.prices.BudgetPrice(code) = 0;
        }
        // Without compositions in the project, machine shifts are broken down by the shared table
        // that a test writes with WriteMachines.
        for (int code = 0; code <= 700; ++code) state.prices.MachineComposition(code) = "";
        for (int code : priced) Resource(code, "资源" + std::to_string(code));
        state.properties.CompileScope = "K0+000～K12+500";
    }
    void Resource(int code, const std::string& name, double price = 1) {
        // A defined resource holds its own code here, and 0 means undefined.
        state.catalogue.ResourceDefined(code) = static_cast<std::int16_t>(code);
        state.catalogue.ResourceName(code) = name;
        // Every code from 400 on gets the machine-shift unit, so the base price 999 reads 台班 in
        // the expected rows too.
        state.catalogue.ResourceUnit(code) = code >= 400 ? "台班" : "t";
        state.prices.BudgetPrice(code) = price;
    }
    static Cells NormRow(const std::string& quantity, const std::string& record, const std::string& adjust = "0") {
        // The record's amounts are per unit size, so with 100 a quantity of 200 counts them twice.
        return {{core::NormNo, "1001001"}, {core::RowName, "定额"}, {core::Quantity, quantity},
                {core::NormUnitSize, "100"}, {core::AdjustState, adjust}, {core::RowId, "60"},
                {core::NormDataRecord, record}};
    }
    static Fields LinkedNorm(const std::string& quantity, const std::string& record, const std::string& unit = "100") {
        // The amount is 0; the line is taken into the section only because field 5 holds a norm
        // number.
        return {{4, "定额"}, {5, "1001001"}, {7, quantity}, {10, "70"}, {11, "0"}, {18, "0"}, {19, unit}, {24, record}};
    }
    void WriteMachines(core::normdb::SharedFile file, const std::vector<std::string>& lines) {
        // Writes the shared table in the program folder that the breakdown reads. A line begins
        // with the machine's code and one more number; after them come pairs of a resource code
        // and its amount per shift.
        const std::filesystem::path path = core::normdb::SharedFilePath(app.ProgramFolder(), file);
        base::TextWriter writer(path);
        for (const std::string& line : lines) writer.WriteLine(line);
        writer.Close();
    }
};

// A record is a list of code and amount pairs that ends with -1 in a code's place, so a negative
// amount such as -1.75 does not end it. Code 1 comes from both norms: 2.5 x 2 + 0.5 = 5.5. The
// base price 999 stands in the record but is not priced here and gets no row.
TEST_F(LinkedResources, Table021OfTheOpenProject) {
    Budget({NormRow("200", "1001001,1,2.5,241,50,240,50,264,1,401,1.25,402,-1.75,999,1200,-1"),
            NormRow("100", "1,0.5,-1", "2")},
           {1, 3, 240, 241, 264, 265, 394, 401, 402});
    // The name is blanked and the price removed after Budget has set both: 394 must still be
    // listed, under a made-up name and in its own colour.
    state.catalogue.ResourceName(394) = " ";
    state.prices.BudgetPrice(394) = 0;
    // The composition of 401 is put in slot 1, so it has to be found by the code its text begins
    // with, not by the slot number. Per shift it brings 2 of code 3 and 11.6 of 265, hence 5 and
    // 29 for 2.5 shifts.
    state.prices.MachineComposition(1) = " 401,100,3,2,265,11.6";
    // If the negative shifts of 402 were broken down, 264 would drop by 3.5 x 30 = 105 instead of
    // staying at 2.
    WriteMachines(core::normdb::SharedFile::SupplementaryMachines, {"402,100,3,1,264,30"});
    Choose(kTitle021);
    EXPECT_TRUE(ui.Messages().empty()) << LastMessage();
    const ui::Grid& grid = window->VSFlexGrid1;
    EXPECT_EQ(window->Text7.Text(), "总预算人工、主要材料、机械台班数量汇总表");
    ASSERT_EQ(grid.Cols(), 14);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(Row(0, 0, 5), (Texts{"序号", "规格名称", "单位", "总数量", "编    制    范    围", "编    制    范    围"}));
    EXPECT_EQ(Row(1, 0, 5), (Texts{"序号", "规格名称", "单位", "总数量", "K0+000～K12+500", ""}));
    // 200 / 100 of each pair; 2.5 shifts of 401 bring 29 kg of 265 (the project's composition);
    // -3.5 shifts of 402 bring nothing and show as they are; 241 loses 1 %, 240 (outside the range)
    // none; the adjusted record is read from its field 1; 394 is listed unpriced and unnamed.
    const std::map<int, Texts> want = {
        {1, {"1", "资源1", "t", "5.5", "5.5"}},           {3, {"3", "资源3", "t", "5", "5"}},
        {240, {"240", "资源240", "t", "100", "100"}}, {241, {"241", "资源241", "t", "101", "101"}},
        {264, {"264", "资源264", "t", "2", "2"}},     {265, {"265", "资源265", "t", "29", "29"}},
        {394, {"394", "补充材料394", "t", "", ""}},   {401, {"401", "资源401", "台班", "2.5", "2.5"}},
        {402, {"402", "资源402", "台班", "-3.5", "-3.5"}},
    };
    for (const auto& [code, texts] : want) {
        SCOPED_TRACE(code);
        ASSERT_GT(RowOfCode(code), 0);
        EXPECT_EQ(Row(RowOfCode(code), 0, 4), texts);
    }
    EXPECT_EQ(grid.CellForeColor(RowOfCode(394), 1), 0x00C00000u);
    EXPECT_EQ(grid.Rows(), 11);
    EXPECT_EQ(state.report.SheetCount, 1);
}

// The page break lies between 29 and 30 resources. With nothing to list, the table still has its
// two header rows and one more row, and counts as one page.
TEST_F(LinkedResources, Table021PagesByTwentyNineResources) {
    for (int count : {29, 30}) {
        SCOPED_TRACE(count);
        std::vector<int> codes;
        for (int code = 1; code <= count; ++code) codes.push_back(code);
        Budget({}, codes);
        Choose(kTitle021);
        EXPECT_EQ(window->VSFlexGrid1.Rows(), count + 2);
        EXPECT_EQ(state.report.SheetCount, count == 29 ? 1 : 2);
        EXPECT_EQ(window->Label3.Caption(), count == 29 ? "共 1 页" : "共 2 页");
    }
    Budget({}, {});
    Choose(kTitle021);
    EXPECT_EQ(window->VSFlexGrid1.Rows(), 3);
    EXPECT_EQ(state.report.SheetCount, 1);
}

// The linked quantities are gathered over all three norms, the machine shifts are broken down into
// them, and only then are the rows written. Codes without a row, here 290, 402 and 999, are
// appended and the rows put in the order of their codes.
TEST_F(LinkedResources, Table021AddsALinkedSectionsQuantities) {
    Budget({NormRow("100", "1001001,1,1,264,2,-1")}, {1, 101, 264, 401});
    Resource(999, "基价");
    Resource(264, "汽油");
    state.prices.BudgetPrice(999) = 0;  // named, not listed: the add appends it
    Resource(290, "中(粗)砂");
    state.prices.BudgetPrice(290) = 0;
    Resource(402, "资源402");
    state.prices.BudgetPrice(402) = 0;
    // Three shifts of 401 bring 3 x 2 = 6 of code 1 and 3 x 30 = 90 of 264. Code 1 then has 5 + 6
    // = 11. The 264 that stood at -4 ends at 86, so a negative sum must not be discarded before
    // the breakdown.
    WriteMachines(core::normdb::SharedFile::SupplementaryMachines, {"401,150,1,2,264,30"});
    Choose(kTitle021);
    // 290 has a name but no price, so it is missing before the add; otherwise its row would not
    // prove the appending.
    ASSERT_EQ(RowOfCode(290), -1);
    // 200 of a norm in 100s: 5 of code 1, 0.6 of 101, 2400 of the base price; 3 shifts of 401,
    // whose crew and fuel join codes 1 and 264 before they are written; 290 appended with its
    // catalogue name and its loss; a negative total shows empty.
    OpenAndAdd(LinkedFile("桥.ggy", {LinkedNorm("200", "1001001,1,2.5,101,.3,999,1200,-1"),
                                     LinkedNorm("100", "1001001,401,3,290,10,402,-2", ""),
                                     LinkedNorm("100", "1001001,264,-4", "")},
                          "K3+200～K4+000"));
    EXPECT_TRUE(ui.Messages().empty()) << LastMessage();
    const ui::Grid& grid = window->VSFlexGrid1;
    EXPECT_EQ(grid.TextMatrix(1, 5), "K3+200～K4+000");
    // Columns 3 to 5 are the total, the project's own quantity and the linked one: 1 + 11 = 12 for
    // code 1. The loss on 290 is 3 %, 10 x 1.03 = 10.3. The negative 402 still gets a row, with
    // its quantities left blank.
    const std::map<int, Texts> want = {
        {1, {"1", "资源1", "t", "12", "1", "11"}},        {101, {"101", "资源101", "t", "0.6", "", "0.6"}},
        {264, {"264", "汽油", "t", "88", "2", "86"}},     {290, {"290", "中(粗)砂", "t", "10.3", "", "10.3"}},
        {401, {"401", "资源401", "台班", "3", "", "3"}}, {999, {"999", "基价", "台班", "2400", "", "2400"}},
        {402, {"402", "资源402", "台班", "", "", ""}},
    };
    for (const auto& [code, texts] : want) {
        SCOPED_TRACE(code);
        ASSERT_GT(RowOfCode(code), 0);
        EXPECT_EQ(Row(RowOfCode(code), 0, 5), texts);
    }
    // The rows by code.
    std::vector<double> codes;
    for (int row = 2; row < grid.Rows(); ++row) codes.push_back(base::LenientNumber(grid.TextMatrix(row, 0)));
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    EXPECT_EQ(window->Label26.Caption(), "添加成功");

    // The tenth file is refused.
    for (int i = 1; i < 9; ++i) window->Combo12.AddItem("file" + std::to_string(i));
    // The add above left one entry in Combo12 and the invented names bring it to nine, so the
    // limit is judged by the length of that list.
    OpenLinked(LinkedFile("桥.ggy", {LinkedNorm("100", "1001001,1,1,-1")}));
    ui.ClearMessages();
    ui.ExpectExactMessage("添加的文件已超过9个，不能再添加。");
    window->Command8_Click();
    ASSERT_EQ(ui.Messages().size(), 1u);
}

// Codes 1 and 401 are good and come before 1101, which lies beyond the last resource code, 1100.
// An add that wrote as it went would already have changed the row of code 1 when it failed; the
// comparison of the whole grid rules that out.
TEST_F(LinkedResources, AFailingAddLeavesTheTableAsItWas) {
    Budget({NormRow("100", "1001001,1,1,-1")}, {1, 401});
    Choose(kTitle021);
    const std::vector<Texts> before = AllRows();
    OpenLinked(LinkedFile("桥.ggy", {LinkedNorm("100", "1001001,1,1,401,2,1101,1,-1")}));
    ASSERT_TRUE(window->Command8.Enabled());
    ui.ClearMessages();
    ui.ExpectExactMessage(kAddFailed);
    window->Command8_Click();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(AllRows(), before);
    EXPECT_EQ(window->Combo12.ListCount(), 0);
    // After a failure the section, its path and the button all stay, so the add can be tried again
    // without opening the file anew.
    EXPECT_TRUE(window->Command8.Enabled());
    EXPECT_FALSE(window->Text1.Text().empty());

    // A missing machine-shift table fails the same way, before any cell changes.
    std::filesystem::remove(core::normdb::SharedFilePath(app.ProgramFolder(), core::normdb::SharedFile::SupplementaryMachines));
    // This record has only valid codes, but the shifts of 401 need the table just removed, so that
    // alone makes the add fail.
    OpenLinked(LinkedFile("桥.ggy", {LinkedNorm("100", "1001001,1,1,401,2,-1")}));
    ui.ClearMessages();
    ui.ExpectExactMessage(kAddFailed);
    window->Command8_Click();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(AllRows(), before);
}

}  // namespace
}  // namespace rtest
