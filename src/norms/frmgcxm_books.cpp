// The book box, the chapter box, the catalogue readers and the chapter notes of the norm picker.
#include <string>

#include "base/text.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "norms/frmgcxm.h"
#include "norms/norm_picker_books.h"
#include "ui/trap.h"

namespace norms {

namespace {

namespace text = base::text;
namespace normdb = core::normdb;

// A chapter-note heading: "第" and one digit; the digit's value, or -1 for any other line.
int NoteHeadingDigit(std::string_view line) {
    // Text positions count characters from 1, so "第3章" gives "3" at position 2. The size test
    // turns away a line that ends after "第" and also a multi-byte numeral such as "一", before
    // digit[0] is read as one char.
    if (text::Left(line, 1) != "第") return -1;
    const std::string digit = text::Mid(line, 2, 1);
    if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9') return -1;
    return digit[0] - '0';
}

// The supplementary norms the book lists at once: every chapter's, up to the unchaptered ones.
constexpr double kSupplementaryListedAbove = 1000000;
// Both bounds are exclusive: a line reading exactly 1000000 or 9021000 is not listed.
constexpr double kSupplementaryListedBelow = 9021000;
// A line of the provincial catalogue that reads this or less names a province.
constexpr double kProvinceNameAtMost = 10;

}  // namespace

// The catalogue reader must run first: it sets CurrentChapter, which the note reader then uses to
// find its heading. In the other order, Text1 would show the note of the chapter chosen before.
bool frmgcxm::ReadStandardChapter(const std::string& book) {
    if (book == kBudgetBook) {
        ysqde();
        subyszsm();
    } else if (book == kEstimateBook) {
        gsqde();
        subgszsm();
    } else if (book == kItemIndicatorBook) {
        fzqde();
        subfzzsm();
    } else if (book == kCompositeIndicatorBook) {
        zzqde();
        subzzzsm();
    } else {
        return false;
    }
    return true;
}

// Everything that depends on the book is emptied before any file is read, so a failure leaves
// blank lists rather than lines of the previous book. A book text that matches no branch ends with
// the same blank lists.
void frmgcxm::Combo1_Click() {
    ui::trap(app_.Ui(), kBookChoiceFailed, [&] {
        List1.Clear();
        Text1.SetText("");
        List2.Clear();
        Combo2.Clear();
        Combo2.SetText("");
        Text2.SetVisible(false);
        const std::string book = Combo1.Text();
        const base::ProgramFolder& folder = app_.ProgramFolder();
        const std::span<const std::string_view> chapters = ChapterListOf(book);
        if (!chapters.empty()) {
            for (std::string_view chapter : chapters) Combo2.AddItem(std::string(chapter));
            // The items must be in Combo2 and its text set before the readers run, because
            // SetCurrentChapter finds the number by looking the text up in the list.
            Combo2.SetText(std::string(chapters.front()));
            ReadStandardChapter(book);
        } else if (book == kSupplementaryBook) {
            for (std::string_view chapter : NineChapters()) Combo2.AddItem(std::string(chapter));
            Combo2.SetText(std::string(NineChapters().front()));
            // The list spans all chapters here although Combo2 shows the first; choosing a chapter
            // narrows it through bcqde.
            ForEachLine(normdb::CataloguePath(folder, normdb::Book(normdb::NormBookId::Supplementary)),
                        [&](const std::string& line) {
                            const double v = SevenDigitNumber(line);
                            if (v > kSupplementaryListedAbove && v < kSupplementaryListedBelow) List2.AddItem(line);
                            return true;
                        });
        } else if (book == kProvincialBook) {
            // Only the province box is filled. Its text stays blank, and List1 and List2 stay
            // empty until a province is chosen.
            ForEachLine(normdb::CataloguePath(folder, normdb::Book(normdb::NormBookId::Provincial)),
                        [&](const std::string& line) {
                            if (LineNumber(line) <= kProvinceNameAtMost) Combo2.AddItem(line);
                            return true;
                        });
        }
        ShowNoteFrame();
    });
}

void frmgcxm::Combo2_Click() {
    ui::trap(app_.Ui(), kChapterChoiceFailed, [&] {
        List1.Clear();
        List2.Clear();
        // Done before the book is examined, because the return for the four standard books leaves
        // the lambda early.
        ShowNoteFrame();
        Text2.SetVisible(false);
        const std::string book = Combo1.Text();
        if (ReadStandardChapter(book)) return;
        if (book == kSupplementaryBook) {
            bcqde();
            // The hint has to follow bcqde, which empties Text1 when it finishes.
            Text1.SetText(std::string(kSupplementaryHint));
        } else if (book == kProvincialBook) {
            // The same chapters are offered whichever province is chosen; List2 stays empty at
            // this point.
            for (std::string_view chapter : ProvincialChapters()) List1.AddItem(std::string(chapter));
            List2.Clear();
            Text1.SetText(std::string(kProvincialHint));
        }
    });
}

// The first matching item wins. Without a match the old number stays, so the readers that follow
// work on the earlier chapter.
void frmgcxm::SetCurrentChapter() {
    for (int i = 0; i < Combo2.ListCount(); ++i) {
        if (Combo2.Text() == Combo2.List(i)) {
            CurrentChapter = static_cast<std::int16_t>(i + 1);
            return;
        }
    }
}

void frmgcxm::ReadChapterCatalogue(std::string_view folder, std::string_view catalogue) {
    ui::trapSilently([&] {
        SetCurrentChapter();
        const double chapter = CurrentChapter;
        // Section 1 of the chapter: chapter 3 gives 3001. List1 receives all section headings of
        // the chapter, List2 only the norms of this first section.
        const double firstSection = chapter * 1000 + 1;
        ForEachLine(app_.ProgramFolder().NormDatabase() / std::string(folder) / std::string(catalogue),
                    [&](const std::string& line) {
                        const double v = LineNumber(line);
                        const double first = FirstDigit(line);
                        if (IsSectionHeadingNumber(v) && first == chapter) List1.AddItem(line);
                        else if (IsNormNumber(v) && SectionKeyValue(line) == firstSection) List2.AddItem(line);
                        // With chapter 3 the first line starting with 4 ends the read, so a
                        // chapter 3 line placed after it would never be listed.
                        return first <= chapter;  // the catalogue is sorted by code
                    });
    });
}

void frmgcxm::ysqde() { ReadChapterCatalogue("dhsjz", "debhmc.dpp"); }
void frmgcxm::gsqde() { ReadChapterCatalogue("gsdesj", "gsdemc.dpp"); }
void frmgcxm::fzqde() { ReadChapterCatalogue("fzdesj", "fzdemc.dpp"); }
void frmgcxm::zzqde() { ReadChapterCatalogue("zzdesj", "zzdemc.dpp"); }

void frmgcxm::bcqde() {
    ui::trapSilently([&] {
        SetCurrentChapter();
        // A half-open range: chapter 3 takes section keys from 3000 up to but not including 4000.
        // The file is read to its end, so its order does not matter.
        const double low = CurrentChapter * 1000.0;
        const double high = (CurrentChapter + 1) * 1000.0;
        ForEachLine(app_.ProgramFolder().NormDatabase() / "bchde" / "bcdemc.dpp", [&](const std::string& line) {
            const double key = SectionKeyValue(line);
            if (key >= low && key < high) List2.AddItem(line);
            return true;
        });
        Text1.SetText("");
    });
}

void frmgcxm::ReadChapterNote(std::string_view folder, std::string_view file, bool headingTrimmed) {
    Text1.SetText("");
    std::string note;
    bool begun = false;
    ui::trapSilently([&] {
        ForEachLine(app_.ProgramFolder().NormDatabase() / std::string(folder) / std::string(file),
                    [&](const std::string& line) {
                        // Trimming serves only to recognise an indented heading; the note keeps
                        // the line as read.
                        const int n = NoteHeadingDigit(headingTrimmed ? text::Trim(line) : line);
                        // Ordinary lines give -1 and never stop the read. For chapter 2, the
                        // heading "第3章" does.
                        if (n > CurrentChapter) return false;
                        // Once begun, a further line starting with the same chapter number is
                        // appended as text instead of restarting the note.
                        if (n == CurrentChapter && !begun) {
                            note = line;
                            begun = true;
                        } else if (begun) {
                            note += "\r\n";
                            note += line;
                        }
                        return true;
                    });
    });
    // What was read stays, also when the file failed part-way.
    Text1.SetText(note);
}

void frmgcxm::subyszsm() { ReadChapterNote("dhsjz", "zsm.dpp", false); }
void frmgcxm::subgszsm() { ReadChapterNote("gsdesj", "gszsm.dpp", false); }
// This note file and the next are read with headings trimmed; in the two above, "第" must be the
// very first character of the line.
void frmgcxm::subfzzsm() { ReadChapterNote("fzdesj", "fzzsm.dpp", true); }
void frmgcxm::subzzzsm() { ReadChapterNote("zzdesj", "zzzsm.dpp", true); }

}  // namespace norms
