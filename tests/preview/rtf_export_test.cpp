// The preview's "导出到RTF": the save dialog's filter and proposed name, the sheet on show drawn
// again into the file (title, header lines, table and footer), a multi-page sheet exported from its
// first page, nothing exported after the command, a cancel, and a file that cannot be written.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "core/mod_pub_var.h"
#include "preview_fixture.h"
#include "support/rtf_reading.h"
#include "support/temp_folder.h"

namespace {

using qftest::ReadRtf;

// The standard output of a command; nullopt when it could not run or failed.
std::optional<std::string> Shell(const std::string& command) {
    // Standard error is discarded so that a missing command does not clutter the test output.
    // pclose as the deleter closes the pipe if an exception leaves the function early.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    // release() hands the pipe over so that it is closed once, here, where the exit status can be
    // read. A nonzero status drops the output already collected.
    if (pclose(pipe.release()) != 0) return std::nullopt;
    return out;
}

// HTML text with its character references ("&#26631;", "&amp;") put back as UTF-8.
std::string Unescaped(const std::string& html) {
    std::string out;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] != '&') {
            out += html[i];
            continue;
        }
        const std::size_t end = html.find(';', i);
        // An ampersand with no semicolon anywhere after it is not a reference and is kept as it
        // stands.
        if (end == std::string::npos) {
            out += html[i];
            continue;
        }
        const std::string name = html.substr(i + 1, end - i - 1);
        if (!name.empty() && name[0] == '#') {
            // The digits after "#" are read as a decimal code point and encoded as UTF-8 below.
            // For example, 26631 is 0x6807 and takes the three-byte branch, giving E6 A0 87.
            const auto cp = static_cast<char32_t>(std::stoul(name.substr(1)));
            if (cp < 0x80) {
                out += static_cast<char>(cp);
            } else if (cp < 0x800) {
                out += static_cast<char>(0xC0 | (cp >> 6));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (cp >> 12));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            }
        } else {
            // Names other than these four become "?", so an unexpected reference makes a text
            // comparison fail instead of vanishing.
            out += name == "amp" ? "&" : name == "lt" ? "<" : name == "gt" ? ">" : name == "nbsp" ? " " : "?";
        }
        // Leaves i on the semicolon, and the loop's own increment then steps past it.
        i = end;
    }
    return out;
}

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// Binary mode keeps the bytes as written, which the before and after comparison of an exported
// file needs. A file that cannot be opened reads as an empty string.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class RtfExportTest : public qftest::PreviewFixture {
protected:
    // The export to the file (a name in the test's folder), as the user types it.
    // The name typed into the dialog; the file written ends in ".rtf", added when the name lacks it.
    std::filesystem::path Export(preview::frmdyyl& w, const std::string& name) {
        // The answer is queued before the click because the dialog asks for it while the handler
        // runs.
        ui.QueueSaveFile(out.Path() / name);
        w.munrtf.Click.Fire();
        return out.Path() / (name.ends_with(".rtf") ? name : name + ".rtf");
    }
    qftest::TempFolder out;
};

TEST_F(RtfExportTest, TheDialogProposesTheCodeAndTheSheetOnShow) {
    // The proposed name joins the table code and the sheet on show: one step forward from sheet 1
    // of table 41 gives "41表 2".
    const struct {
        bool item;
        int steps;
        const char* name;
    } cases[] = {{false, 0, "3表 1"}, {true, 1, "41表 2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.item) BuildItemTable(app, window);
        else BuildSlicedTable(app, window);
        preview::frmdyyl& w = Open();
        for (int i = 0; i < c.steps; ++i) w.Command10.Click.Fire();
        // Cancelling is enough here: the dialog's options are recorded either way, and the folder
        // must still be empty at the end.
        ui.QueueSaveFile(std::nullopt);
        w.munrtf.Click.Fire();
        const ui::FileDialogOptions& asked = ui.FileDialogs().back();
        EXPECT_EQ(asked.fileName, c.name);
        EXPECT_EQ(asked.filter, "rtf files(*.rtf)|*.rtf|all files(*.*)|*.*");
        EXPECT_EQ(asked.defaultExtension, "rtf");
        EXPECT_TRUE(asked.overwritePrompt);
    }
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_TRUE(std::filesystem::is_empty(out.Path()));
}

TEST_F(RtfExportTest, TheFileHoldsTheSheetWithItsTitleHeaderTableAndFooter) {
    BuildSlicedTable(app, window);
    // Backslash and braces are control characters in RTF, so they must be escaped in the file to
    // come back as plain text.
    window.title = "建筑安装工程费计算表\\{}";
    preview::frmdyyl& w = Open();
    w.Command10.Click.Fire();
    const std::filesystem::path file = Export(w, "3表 2");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(ui.Messages().empty());
    const qftest::RtfRead rtf = ReadRtf(FileText(file));
    ASSERT_TRUE(rtf.wellFormed);
    // A4 is 11906 by 16838 twips; landscape swaps the two.
    EXPECT_EQ(rtf.First("paperw"), 16838) << "A4 landscape";
    EXPECT_EQ(rtf.First("paperh"), 11906);
    EXPECT_EQ(rtf.Count("landscape"), 1);
    EXPECT_EQ(rtf.First("margl"), doc().MarginLeft());
    EXPECT_EQ(rtf.First("margb"), 200);
    EXPECT_NE(std::find(rtf.fonts.begin(), rtf.fonts.end(), "宋体"), rtf.fonts.end());
    for (const char* text : {"建筑安装工程费计算表\\{}", "建设项目名称：青枫至白石公路", "编制范围：K0+000～K12+500",
                             "第一合同段", "编制：张三", "复核：李四", "日期：2025-3-7"}) {
        SCOPED_TRACE(text);
        EXPECT_NE(rtf.text.find(text), std::string::npos) << rtf.text;
    }
    for (const std::string& head : qftest::SlicedHeadTexts()) EXPECT_NE(rtf.text.find(head), std::string::npos) << head;
    // A sheet of this table holds 30 rows, so sheet 2 covers 31 to 60. Rows 30 and 61, checked
    // next, are the nearest ones that must stay out.
    for (int r = 31; r <= 60; ++r) EXPECT_NE(rtf.text.find(qftest::SlicedCell(r, 1)), std::string::npos) << r;
    EXPECT_EQ(rtf.text.find(qftest::SlicedCell(30, 1)), std::string::npos) << "sheet 1's rows";
    EXPECT_EQ(rtf.text.find(qftest::SlicedCell(61, 1)), std::string::npos) << "sheet 3's rows";
    // Two head rows and 30 body rows; trhdr marks the head rows, which a word processor repeats on
    // each page.
    EXPECT_EQ(rtf.Count("row"), 2 + 30);
    EXPECT_EQ(rtf.Count("trhdr"), 2);

    // The target is cleared: the next sheet is drawn into the preview only.
    EXPECT_EQ(doc().ExportFile(), "");
    // A snapshot taken before moving to sheet 3. If the export target were still set, drawing that
    // sheet would change the file.
    const std::string exported = FileText(file);
    w.Command10.Click.Fire();
    EXPECT_EQ(w.Text1.Text(), "3");
    EXPECT_EQ(FileText(file), exported);
    EXPECT_EQ(state.report.CurrentSheet, 3);
}

// Read by another program (unrtf, a converter of RTF to HTML): every text of the sheet, "\{}" as
// characters, the title centred and the table's rows.
TEST_F(RtfExportTest, AnotherReaderFindsTheWholeSheet) {
    if (!Shell("unrtf --version")) {
        // A failing version call alone does not skip the test; the program must also be absent
        // from the path.
        if (!Shell("which unrtf")) GTEST_SKIP() << "unrtf is not installed";
    }
    BuildSlicedTable(app, window);
    window.title = "建筑安装工程费计算表\\{}";
    preview::frmdyyl& w = Open();
    w.Command10.Click.Fire();
    const std::filesystem::path file = Export(w, "3表 2.rtf");
    // The quotes are needed because the file name contains a space.
    const std::optional<std::string> html = Shell("unrtf --html '" + file.string() + "'");
    ASSERT_TRUE(html.has_value());
    const std::string text = Unescaped(*html);
    EXPECT_NE(text.find("<center>"), std::string::npos);
    for (const char* expected : {"建筑安装工程费计算表\\{}", "建设项目名称：青枫至白石公路", "编制范围：K0+000～K12+500",
                                 "第一合同段", "编制：张三", "复核：李四", "日期：2025-3-7"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(text.find(expected), std::string::npos) << text;
    }
    for (const std::string& head : qftest::SlicedHeadTexts()) EXPECT_NE(text.find(head), std::string::npos) << head;
    for (int r = 31; r <= 60; ++r)
        for (int c = 0; c < 10; ++c) {
            const std::string cell = qftest::SlicedCell(r, c);
            // An empty cell would search for "><", which matches between any two tags and proves
            // nothing. For the others the brackets make the cell's whole text match, not a part of
            // a longer one.
            if (!cell.empty()) {
                EXPECT_NE(text.find(">" + cell + "<"), std::string::npos) << r << "," << c << " " << cell;
            }
        }
    EXPECT_EQ(Occurrences(text, "<tr>"), 2 + 30);
}

TEST_F(RtfExportTest, AMultiPageSheetIsExportedFromItsFirstPage) {
    BuildItemTable(app, window);
    preview::frmdyyl& w = Open();
    w.Command10.Click.Fire();
    w.Command10.Click.Fire();  // the item of 100 rows
    w.Command1.Click.Fire();
    w.Command1.Click.Fire();
    // Confirms that the preview really is on page 3 first; otherwise an export starting at page 1
    // would show nothing.
    ASSERT_EQ(w.Range.CurrentPage, 3);
    const std::filesystem::path file = Export(w, "41表 3.rtf");
    const qftest::RtfRead rtf = ReadRtf(FileText(file));
    // The tabs on both sides make the match cover a whole cell, so a longer text containing the
    // same characters does not count.
    EXPECT_NE(rtf.text.find("\t" + qftest::ItemCell(2, 2, 1) + "\t"), std::string::npos) << rtf.text;
    EXPECT_NE(rtf.text.find("\t" + qftest::ItemCell(2, 33, 1) + "\t"), std::string::npos);
    EXPECT_EQ(rtf.text.find("\t" + qftest::ItemCell(2, 70, 1) + "\t"), std::string::npos) << "page 3's rows";
    EXPECT_EQ(rtf.First("paperw"), 11906) << "the item page is portrait";
    // The export goes back to the first page and leaves the preview there, but the sheet stays 3.
    // Combo9 counts from 0, so its index for that sheet is 2.
    EXPECT_EQ(w.Range.CurrentPage, 1);
    EXPECT_EQ(w.Text1.Text(), "3");
    EXPECT_EQ(state.report.CurrentSheet, 3);
    EXPECT_EQ(window.Combo9.ListIndex(), 2);
}

TEST_F(RtfExportTest, ACancelWritesNothingAndAFailedWriteSaysSo) {
    BuildSlicedTable(app, window);
    preview::frmdyyl& w = Open();
    const std::string shown = qftest::LinesText(doc());
    ui.QueueSaveFile(std::nullopt);
    w.munrtf.Click.Fire();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(qftest::LinesText(doc()), shown);
    EXPECT_TRUE(std::filesystem::is_empty(out.Path()));

    // An existing file is replaced once the question is answered Yes, and kept at No.
    std::ofstream(out.Path() / "3表 1.rtf") << "旧文件";
    ui.ExpectExactMessage(std::string(ui::kOverwriteQuestion), ui::MsgAnswer::No);
    Export(w, "3表 1");
    EXPECT_EQ(FileText(out.Path() / "3表 1.rtf"), "旧文件");
    ui.ExpectExactMessage(std::string(ui::kOverwriteQuestion), ui::MsgAnswer::Yes);
    Export(w, "3表 1");
    // rfind with position 0 can match only at the start, so this tests that the new content begins
    // as RTF.
    EXPECT_EQ(FileText(out.Path() / "3表 1.rtf").rfind("{\\rtf1", 0), 0u);

    // Drops the boxes of the earlier steps, so that the count of one below concerns the failed
    // write alone.
    ui.ClearMessages();
    ui.ExpectExactMessage("在导出到rtf文件格式时出错，请再试试。");
    // The folder in this name does not exist, so the file cannot be created. Target and format
    // must be reset after a failure too, or the next drawing would still be an export.
    Export(w, "无此文件夹/3表 1");
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(doc().ExportFile(), "");
    EXPECT_EQ(doc().Export(), ui::ExportFormat::None);
}

}  // namespace
