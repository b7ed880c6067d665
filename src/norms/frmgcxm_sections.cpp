// The section list of the norm picker: the norms of a section (or of a provincial chapter) and the
// section's work content.
#include <array>
#include <string>
#include <utility>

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

// The codes a provincial chapter selects: above lower (headings left out), below upper.
std::pair<double, double> ProvincialChapterRange(std::string_view chapter) {
    const std::span<const std::string_view> chapters = ProvincialChapters();
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        if (chapters[i] != chapter) continue;
        const double lower = (static_cast<double>(i) + 1) * 1000000;
        // The last chapter ends with the chaptered transport norms, before the unchaptered ones.
        const double upper = i + 1 == chapters.size() ? 9100000 : lower + 1000000;
        return {lower, upper};
    }
    return {0, 0};
}

// A province's catalogue block ends at the next name line, or at an empty line.
constexpr double kBlockEndsBelow = 10;

}  // namespace

void frmgcxm::List1_Click() {
    ui::trap(app_.Ui(), kSectionChoiceFailed, [&] {
        ShowNoteFrame();
        List2.Clear();
        Text2.SetVisible(false);
        const std::string book = Combo1.Text();
        const std::string item = List1.Text();
        const base::ProgramFolder& folder = app_.ProgramFolder();
        const normdb::NormBook* picked = PickerBookNamed(book);
        if (picked != nullptr && picked->id != normdb::NormBookId::Provincial) {
            const double s = SectionKeyValue(item);
            ForEachLine(normdb::CataloguePath(folder, *picked), [&](const std::string& line) {
                const double key = SectionKeyValue(line);
                if (IsNormNumber(LineNumber(line)) && key == s) List2.AddItem(line);
                return key <= s;
            });
        } else if (picked != nullptr) {
            // Named copies: a lambda may not capture structured bindings in every compiler we build with.
            const std::pair<double, double> range = ProvincialChapterRange(item);
            const double lower = range.first;
            const double upper = range.second;
            const std::string province = Combo2.Text();
            List2.Clear();
            bool begun = false;
            ForEachLine(normdb::CataloguePath(folder, *picked), [&](const std::string& line) {
                const double v = LineNumber(line);
                if (begun && v < kBlockEndsBelow) return false;
                if (line == province) begun = true;
                if (!begun) return true;
                if (v >= upper) return false;
                if (v > lower && IsNormNumber(v)) List2.AddItem(line);
                return true;
            });
        }
        Text1.SetText("");
        // The work content, in the three books that keep section notes; the whole file is searched.
        if (book == kBudgetBook || book == kEstimateBook || book == kItemIndicatorBook) {
            const std::string key = text::Left(item, 4);
            std::string note;
            ForEachLine(normdb::SectionNotesPath(folder, *picked), [&](const std::string& line) {
                if (text::Left(line, 4) != key) return true;
                if (note.empty()) note = "工作内容为：\r\n" + text::Mid(line, 5);
                else note += "\r\n" + line;
                Text1.SetText(note);
                return true;
            });
        }
    });
}

}  // namespace norms
