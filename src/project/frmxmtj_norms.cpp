// The item adder's norm browser: the book, chapter and section boxes and lists of 添细目 with the
// search of a whole book, and the other library of 定额库 with its catalogue and data file. The
// lists hold the catalogue lines exactly as read (the search alone trims them): the insertion cuts
// the chosen line itself.
//
// The code of a line is its leading number to the nearest whole number; chapter n holds the codes
// from n × 1000000 below (n + 1) × 1000000; a code divisible by 1000 heads a section, any other is
// a norm of the section with the same whole part of code / 1000.
#include <cmath>
#include <span>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/split_buffers.h"
#include "project/frmxmtj.h"
#include "ui/toolbar.h"
#include "ui/trap.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;
using normdb::NormBookId;

// The position of an entry is its chapter number: ChosenChapter counts from 1 and the fills
// multiply by 1000000, so the entries must not be reordered. List1 also shows these captions for a
// provincial book, where List1_Click finds the code range by them.
constexpr std::string_view kNineChapters[] = {
    "第一章  路基工程", "第二章  路面工程",           "第三章  隧道工程", "第四章  桥涵工程",
    "第五章  防护工程", "第六章  其他工程及沿线设施", "第七章  临时工程", "第八章  材料采集及加工",
    "第九章  材料运输",
};
// The fourth and fifth chapters differ from those of kNineChapters, so codes from 4000000 belong
// to culverts in this book and codes from 5000000 to bridges.
constexpr std::string_view kEstimateChapters[] = {
    "第一章  路基工程", "第二章  路面工程", "第三章  隧道工程",          "第四章  涵洞工程",
    "第五章  桥梁工程", "第六章  其他工程及沿线设施", "第七章  临时工程",
};
constexpr std::string_view kIndicatorChapters[] = {
    "第1章  路基工程", "第2章  路面工程", "第3章  隧道工程", "第4章  涵洞工程", "第5章  小桥及跨径小于20m的中桥",
    "第6章  跨径大于20m的中桥及大桥", "第7章  交叉工程及沿线设施",
};
// This book is divided by road class, and the position of the class serves as the chapter number:
// the third entry covers the codes from 3000000 below 4000000.
constexpr std::string_view kRoadClasses[] = {"高速公路", "一级公路", "二级汽车专用公路",
                                             "一般二级公路", "三级公路", "四级公路"};

// The books of Combo3, in its order, with the entries Combo4 gets (none: the provinces).
struct AdderBook {
    std::string_view name;
    NormBookId id;
    std::span<const std::string_view> chapters;
};
// The first entry is the book shown when the tab is filled. Tjxmjd loads the budget catalogue and
// kNineChapters by name beside it, so a change of the first entry needs a change there too.
constexpr AdderBook kAdderBooks[] = {
    {"预算定额", NormBookId::Budget, kNineChapters},
    {"概算定额", NormBookId::Estimate, kEstimateChapters},
    {"分项指标", NormBookId::ItemIndicators, kIndicatorChapters},
    {"综合指标", NormBookId::CompositeIndicators, kRoadClasses},
    {"补充定额", NormBookId::Supplementary, kNineChapters},
    {"各省补充定额", NormBookId::Provincial, {}},
};

// A text that names no book gives null, on which the click handlers end without touching the
// lists.
const AdderBook* AdderBookNamed(std::string_view name) {
    for (const AdderBook& book : kAdderBooks)
        if (book.name == name) return &book;
    return nullptr;
}

// The numbered books are those browsed by chapter and section. The supplementary book is listed
// without sections, and the provincial one by province and then chapter.
bool IsNumberedBook(const AdderBook* book) {
    return book != nullptr && book->id != NormBookId::Supplementary && book->id != NormBookId::Provincial;
}

std::filesystem::path CatalogueOf(const QfroadApp& app, NormBookId id) {
    const normdb::NormBook& book = normdb::Book(id);
    return app.ProgramFolder().NormDatabase() / std::string(book.folder) / std::string(book.catalogue);
}

// Code 1002005 is no heading and has section part 1002, the same as its heading 1002000.
double CodeOf(std::string_view line) { return std::nearbyint(base::LenientNumber(line)); }
// 0 passes this test as well, so a line whose number reads as 0 is never listed as a norm.
bool IsHeadingCode(double code) { return std::fmod(code, 1000) == 0; }
double SectionPart(double code) { return std::floor(code / 1000); }

// The position from 1 of the last entry of the box equal to its text; 0 for none.
int ChosenChapter(const ui::ComboBox& box) {
    // The text of the box is compared, not its list index, so a text that matches no entry gives
    // 0. Callers multiply the result by 1000000 to get the first code of the chapter.
    int n = 0;
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == box.Text()) n = i + 1;
    return n;
}

// The first entry becomes the text, which is why the callers that fill a chapter box go on to list
// the first chapter. An empty span clears the text as well.
void FillBox(ui::ComboBox& box, std::span<const std::string_view> entries) {
    box.Clear();
    for (std::string_view entry : entries) box.AddItem(std::string(entry));
    box.SetText(entries.empty() ? std::string() : std::string(entries.front()));
}

}  // namespace

// Connects the controls to the methods of this form. The handlers hold the form's address, so the
// form must stay in place for as long as the controls can raise events.
void frmxmtj::BindNormHandlers() {
    Combo3.Click = [this] { Combo3_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
    List1.Click = [this] { List1_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    List2.DblClick = [this] { List2_DblClick(); };
    List2.KeyPress = [this](int& keyAscii) { List2_KeyPress(keyAscii); };
    List2.MouseDown = [this](int b, int s, double x, double y) { List2_MouseDown(b, s, x, y); };
    VSFlexGrid2.DblClick = [this] { VSFlexGrid2_DblClick(); };
    TreeView4.Click = [this] { TreeView4_Click(); };
    VSFlexGrid3.DblClick = [this] { VSFlexGrid3_DblClick(); };
    TreeView1.NodeClick = [this](ui::TreeNode& node) { TreeView1_NodeClick(node); };
    TreeView1.KeyPress = [this](int& keyAscii) { TreeView1_KeyPress(keyAscii); };
    TreeView1.MouseDown = [this](int b, int s, double x, double y) { TreeView1_MouseDown(b, s, x, y); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid1.MouseDown = [this](int b, int s, double x, double y) { VSFlexGrid1_MouseDown(b, s, x, y); };
    VSFlexGrid1.BeforeEdit = [this](int row, int col, bool& cancel) { VSFlexGrid1_BeforeEdit(row, col, cancel); };
    Command1.Click = [this] { Command1_Click(); };
}

// ---- The boxes and lists of 添细目 ----

void frmxmtj::FirstChapterFill(const std::filesystem::path& catalogue) {
    // Lists all sections of chapter 1 in List1 and the norms of its first section in List2. The
    // lists are emptied before the file is opened, so a catalogue that cannot be opened leaves
    // them empty instead of showing the previous book.
    List1.Clear();
    List2.Clear();
    base::TextReader file(catalogue);
    double firstSection = 0;
    std::string line;
    while (file.ReadLine(line)) {
        const double code = CodeOf(line);
        // Reading stops at the first code of chapter 2, which relies on the catalogue being in
        // ascending order.
        if (code >= 2000000) break;
        if (IsHeadingCode(code)) {
            // 1000000 is the heading of the chapter itself and not a section.
            if (code == 1000000) continue;
            // The section is noted while List1 is still empty, so later headings do not change it.
            // The codes 1000000, 1001000, 1001001, 1002000 and 1002001 put 1001000 and 1002000
            // into List1 and only 1001001 into List2.
            if (List1.ListCount() == 0) firstSection = SectionPart(code);
            List1.AddItem(line);
        } else if (List1.ListCount() > 0 && SectionPart(code) == firstSection) {
            List2.AddItem(line);
        }
    }
}

// Does for the chapter chosen in Combo4 what FirstChapterFill does for chapter 1. A text that is
// no entry of the box leaves both lists empty and the file unopened.
void frmxmtj::ChapterFill(const std::filesystem::path& catalogue) {
    const int n = ChosenChapter(Combo4);
    List1.Clear();
    List2.Clear();
    if (n == 0) return;
    // Chapter 3 gives the bounds 3000000 and 4000000.
    const double lower = n * 1000000.0;
    const double upper = (n + 1) * 1000000.0;
    base::TextReader file(catalogue);
    double firstSection = 0;
    std::string line;
    while (file.ReadLine(line)) {
        const double code = CodeOf(line);
        if (code >= upper) break;
        if (IsHeadingCode(code)) {
            // Passes over the headings of the earlier chapters and that of the chapter itself. The
            // norms of earlier chapters drop out too, because List1 is still empty when they are
            // read.
            if (code <= lower) continue;
            if (List1.ListCount() == 0) firstSection = SectionPart(code);
            List1.AddItem(line);
        } else if (List1.ListCount() > 0 && SectionPart(code) == firstSection) {
            List2.AddItem(line);
        }
    }
}

// Sets up the tab with the budget book and its first chapter. The catalogue is read last, so that
// a failure there finds the boxes already filled.
void frmxmtj::Tjxmjd() {
    // A missing catalogue leaves both lists empty and the two boxes filled, without a word.
    ui::trapSilently(app_.Ui(), [&] {
        Combo3.Clear();
        Combo4.Clear();
        for (const AdderBook& book : kAdderBooks) Combo3.AddItem(std::string(book.name));
        Combo3.SetText(std::string(kAdderBooks[0].name));
        FillBox(Combo4, kNineChapters);
        List1.Clear();
        List2.Clear();
        FirstChapterFill(CatalogueOf(app_, NormBookId::Budget));
    });
}

// A new book refills the boxes and lists in one of three ways: chapters with the first chapter's
// sections and norms, chapters with all lines of the supplementary book, or provinces with both
// lists empty until one is chosen.
void frmxmtj::Combo3_Click() {
    ui::trap(app_.Ui(), kBookChoiceFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const AdderBook* book = AdderBookNamed(Combo3.Text());
        if (book == nullptr) return;
        if (IsNumberedBook(book)) {
            // FillBox shows the first chapter in Combo4 and FirstChapterFill lists that same
            // chapter, so box and lists agree.
            FillBox(Combo4, book->chapters);
            FirstChapterFill(CatalogueOf(app_, book->id));
        } else if (book->id == NormBookId::Supplementary) {
            // The supplementary lines go into List2 unfiltered, headings included. Choosing a
            // chapter afterwards narrows them to its norms.
            FillBox(Combo4, book->chapters);
            List1.Clear();
            List2.Clear();
            base::TextReader file(CatalogueOf(app_, book->id));
            std::string line;
            while (file.ReadLine(line)) List2.AddItem(line);
        } else {
            List1.Clear();
            List2.Clear();
            Combo4.Clear();
            Combo4.SetText("");
            // The province lines carry no leading number.
            base::TextReader file(CatalogueOf(app_, book->id));
            std::string line;
            // A norm or heading code is far above 10, so this test keeps the province lines and
            // drops the rest. The line is stored unchanged because List1_Click looks for the
            // province by comparing whole lines.
            while (file.ReadLine(line))
                if (base::LenientNumber(line) <= 10) Combo4.AddItem(line);
        }
    });
}

// Combo4 holds chapters, road classes or provinces depending on the book, so the book is looked up
// first to decide what the choice means.
void frmxmtj::Combo4_Click() {
    ui::trap(app_.Ui(), kChapterChoiceFailed, [&] {
        const AdderBook* book = AdderBookNamed(Combo3.Text());
        if (book == nullptr) return;
        if (IsNumberedBook(book)) {
            ChapterFill(CatalogueOf(app_, book->id));
        } else if (book->id == NormBookId::Supplementary) {
            const int n = ChosenChapter(Combo4);
            const double lower = n * 1000000.0;
            const double upper = (n + 1) * 1000000.0;
            List1.Clear();
            List2.Clear();
            base::TextReader file(CatalogueOf(app_, book->id));
            std::string line;
            while (file.ReadLine(line)) {
                const double code = CodeOf(line);
                // There is no early stop here: the whole file is read, and the norms of the
                // chapter are found even if the supplementary lines are not in order of code.
                if (!IsHeadingCode(code) && code > lower && code < upper) List2.AddItem(line);
            }
        } else {
            List1.Clear();
            List2.Clear();
            // Every province gets the same nine chapters without a look into its data; the file is
            // read only when one of them is clicked.
            for (std::string_view chapter : kNineChapters) List1.AddItem(std::string(chapter));
        }
    });
}

// Refills List2 for the entry clicked in List1: a section for a numbered book, a chapter within
// the chosen province for the provincial one. The supplementary book has no sections, so a click
// does nothing.
void frmxmtj::List1_Click() {
    // The provincial chapters: the codes strictly between the bounds.
    struct ProvincialChapter {
        std::string_view caption;
        double lower, upper;
    };
    // The captions are taken from kNineChapters, which also fills List1, so the comparison below
    // cannot drift from the list. The last range ends at 9100000, not at 10000000 as the pattern
    // of the others would give.
    static constexpr ProvincialChapter kProvincialChapters[] = {
        {kNineChapters[0], 1000000, 2000000}, {kNineChapters[1], 2000000, 3000000},
        {kNineChapters[2], 3000000, 4000000}, {kNineChapters[3], 4000000, 5000000},
        {kNineChapters[4], 5000000, 6000000}, {kNineChapters[5], 6000000, 7000000},
        {kNineChapters[6], 7000000, 8000000}, {kNineChapters[7], 8000000, 9000000},
        {kNineChapters[8], 9000000, 9100000},
    };
    ui::trap(app_.Ui(), kSectionChoiceFailed, [&] {
        const AdderBook* book = AdderBookNamed(Combo3.Text());
        if (book == nullptr || book->id == NormBookId::Supplementary) return;
        if (IsNumberedBook(book)) {
            // The first code of the next chapter; 0 lists nothing.
            const int n = ChosenChapter(Combo4);
            const double upper = n == 0 ? 0 : (n + 1) * 1000000.0;
            // The file is opened before the list is emptied, so if the opening fails the norms
            // already shown stay.
            base::TextReader file(CatalogueOf(app_, book->id));
            List2.Clear();
            // A clicked heading 1002000 gives section 1002, which takes in the norms 1002001 to
            // 1002999.
            const double section = SectionPart(base::LenientNumber(List1.Text()));
            std::string line;
            while (file.ReadLine(line)) {
                const double code = CodeOf(line);
                if (code >= upper) break;
                if (List1.ListCount() > 0 && !IsHeadingCode(code) && SectionPart(code) == section) List2.AddItem(line);
            }
            return;
        }
        // A caption that is not in the table leaves both bounds at 0. The upper test then ends the
        // reading at the province's own line, and nothing is listed.
        double lower = 0;
        double upper = 0;
        for (const ProvincialChapter& chapter : kProvincialChapters)
            if (chapter.caption == List1.Text()) lower = chapter.lower, upper = chapter.upper;
        base::TextReader file(CatalogueOf(app_, book->id));
        List2.Clear();
        bool found = false;
        std::string line;
        while (file.ReadLine(line)) {
            // A province's block ends at the next name line.
            if (found && base::LenientNumber(line) < 10) break;
            // The end-of-block test comes before this line on purpose: found is still false when
            // the province's own name is read, so that line opens the block and does not close it.
            // Only the next name line ends it.
            if (line == Combo4.Text()) found = true;
            if (!found) continue;
            const double code = CodeOf(line);
            // Within a province the codes must ascend, since the first one at or above the upper
            // bound ends the reading.
            if (code >= upper) break;
            if (!IsHeadingCode(code) && code > lower) List2.AddItem(line);
        }
    });
}

// Searches the whole catalogue of the book in Combo3, whatever chapter or section is chosen, and
// shows the hits in List2 in place of the section's norms.
void frmxmtj::Command4_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const std::string wanted = text::Trim(Text3.Text());
        if (wanted.empty()) return;
        if (const AdderBook* book = AdderBookNamed(text::Trim(Combo3.Text())); book != nullptr) {
            const std::filesystem::path catalogue = CatalogueOf(app_, book->id);
            List2.Clear();
            std::error_code error;
            // The error-code form does not throw when the path cannot be examined, so such a file
            // is reported by the warning below and not swallowed by the silent trap.
            if (std::filesystem::is_regular_file(catalogue, error)) {
                base::TextReader file(catalogue);
                std::string line;
                while (file.ReadLine(line)) {
                    const std::string trimmed = text::Trim(line);
                    if (trimmed.empty()) continue;
                    // Headings, chapters and the province lines are no norms to find.
                    const double number = base::LenientNumber(trimmed);
                    if (number <= 1000 || std::fmod(number, 1000) == 0) continue;
                    // A plain substring search over the whole line, so a part of the code or the
                    // unit is found as well as a part of the name.
                    if (trimmed.find(wanted) != std::string::npos) List2.AddItem(trimmed);
                }
            } else {
                app_.Ui().Warn(core::normdb::MissingDataFileMessage(catalogue), ui::kTitleProblem);
            }
        }
        ui::StatusPanel& panel = app_.Main().StatusBar1.Panel("xinxi");
        // A hit writes an empty text, which removes the message left by an earlier search without
        // result.
        panel.SetText(List2.ListCount() > 0 ? std::string() : std::string(kNotFoundInBook) + wanted);
    });
}

// ---- The other library of 定额库 ----

void frmxmtj::Command2_Click() {
    // The buffers are bound outside the try block because the handler below reports SplitText[1],
    // the line that was being processed when the failure came.
    SplitBuffers& split = app_.State().split;
    try {
        ui::FileDialogOptions options;
        options.filter = "定额名称(*.dpp)|*.dpp|all files(*.*)|*.*";
        const std::optional<std::filesystem::path> chosen = app_.Ui().OpenFileDialog(options);
        if (!chosen) return;  // cancelled: the command ends without a word
        Text1.SetText(text::Trim(base::NativePath(*chosen)));
        if (Text1.Text().empty()) return;
        // A second library starts from an empty grid: no row keeps a data line of the first.
        VSFlexGrid2.SetRows(1);
        VSFlexGrid2.SetRows(2);
        base::TextReader file(base::PathFromUtf8(Text1.Text()));
        // r is the row the next norm goes to, and that row exists already. After each norm the
        // grid grows by one, so it ends with a blank row, which VSFlexGrid2_DblClick ignores for
        // want of a code.
        int r = 1;
        std::string line;
        while (file.ReadLine(line)) {
            split.SplitText[1] = line;
            SplitResourceLine(split, app_.Ui());
            // Section and chapter headings are left out, as is a line whose code reads as 0. r
            // does not move for them, so they leave no gap in the grid.
            if (std::fmod(base::LenientNumber(split.SplitField(1)), 1000) == 0) continue;
            VSFlexGrid2.SetText(r, 0, base::ShortNumber(base::LenientNumber(split.SplitField(1))));
            VSFlexGrid2.SetText(r, 1, text::Trim(split.SplitField(2)));
            VSFlexGrid2.SetText(r, 2, base::ShortNumber(base::LenientNumber(split.SplitField(3))));
            // Column 4 stays empty until Command3_Click brings the data lines.
            VSFlexGrid2.SetText(r, 3, text::Trim(split.SplitField(4)));
            ++r;
            VSFlexGrid2.SetRows(r + 1);
        }
    } catch (const std::exception& failure) {
        ui::ShowTrappedFailure(app_.Ui(), kOtherLibraryFailed, ui::MsgIcon::Information, split.SplitText[1], failure);
    }
}

void frmxmtj::Command3_Click() {
    // Adds to the norms that Command2_Click has listed their data lines, matched by code. The
    // catalogue must be loaded first, as this method creates no rows.
    SplitBuffers& split = app_.State().split;
    try {
        ui::FileDialogOptions options;
        options.filter = "定额数据(*.dpp)|*.dpp|all files(*.*)|*.*";
        const std::optional<std::filesystem::path> chosen = app_.Ui().OpenFileDialog(options);
        if (!chosen) return;
        Text2.SetText(text::Trim(base::NativePath(*chosen)));
        if (Text2.Text().empty()) return;
        // The data lines of an earlier file go first, so that a norm without a line of its own has none.
        for (int r = 1; r < VSFlexGrid2.Rows(); ++r) VSFlexGrid2.SetText(r, 4, "");
        base::TextReader file(base::PathFromUtf8(Text2.Text()));
        // s is the row where the search for the next data line starts. With the codes 1001001,
        // 1001002 and 1001003 in rows 1 to 3 and data for the first and third, it goes from 1 to 3
        // and row 2 stays without data.
        int s = 1;
        std::string line;
        while (file.ReadLine(line)) {
            split.SplitText[1] = line;
            const double code = base::LenientNumber(line);
            // Forward only: the data file follows the catalogue's order.
            for (int r = s; r < VSFlexGrid2.Rows(); ++r) {
                if (base::LenientNumber(VSFlexGrid2.Text(r, 0)) == code) {
                    // The line is kept whole, code included; VSFlexGrid2_DblClick normalises it
                    // when the norm is added.
                    VSFlexGrid2.SetText(r, 4, line);
                    // The search resumes at the matched row and not after it, so a second data
                    // line with the same code replaces the first. A line that matches no row
                    // leaves s where it was.
                    s = r;
                    break;
                }
            }
        }
    } catch (const std::exception& failure) {
        ui::ShowTrappedFailure(app_.Ui(), kOtherLibraryFailed, ui::MsgIcon::Information, split.SplitText[1], failure);
    }
}

}  // namespace project
