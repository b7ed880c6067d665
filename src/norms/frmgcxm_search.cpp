// The keyword search of the norm picker: the first keyword over the whole catalogue of the book,
// the second and third narrowing the result; norms into List2, section headings into List1.
#include <array>
#include <filesystem>
#include <string>

#include "base/text.h"
#include "calc/keywords/fjwjkg.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/split_buffers.h"
#include "norms/frmgcxm.h"
#include "norms/norm_picker_books.h"
#include "ui/trap.h"

namespace norms {

namespace {

namespace fs = std::filesystem;
namespace text = base::text;
namespace normdb = core::normdb;

// List2 keeps only the entries in which the keyword occurs, unless none does.
void Narrow(ui::ListBox& list, ui::ListBox& work, const std::string& keyword) {
    if (keyword.empty()) return;
    work.Clear();
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i).find(keyword) != std::string::npos) work.AddItem(list.List(i));
    if (work.ListCount() == 0) return;
    list.Clear();
    for (int i = 0; i < work.ListCount(); ++i) list.AddItem(work.List(i));
}

}  // namespace

void frmgcxm::Command4_Click() {
    ui::trap(app_.Ui(), kSearchFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // 1. The keywords.
        core::SplitBuffers& split = app_.State().split;
        const std::string typed = text::Trim(Text3.Text());
        split.SplitText[1] = typed;
        for (int n = 1; n <= 4; ++n) split.SplitField(n).clear();
        ui::trap(app_.Ui(), calc::kKeywordSplitFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
            const std::array<std::string, 3> fields = calc::fjwjkg(split.SplitText[1]);
            for (int n = 1; n <= 3; ++n) split.SplitField(n) = fields[static_cast<std::size_t>(n - 1)];
        });
        std::string keyword1 = text::Trim(split.SplitField(1));
        const std::string keyword2 = text::Trim(split.SplitField(2));
        const std::string keyword3 = text::Trim(split.SplitField(3));
        if (keyword1.empty()) keyword1 = typed;
        // 2. Nothing to seek.
        if (keyword1.empty()) return;
        // 3. The first keyword over the whole catalogue.
        const std::string book = text::Trim(Combo1.Text());
        const normdb::NormBook* picked = PickerBookNamed(book);
        if (picked != nullptr) {
            const fs::path catalogue = normdb::CataloguePath(app_.ProgramFolder(), *picked);
            std::error_code ignored;
            if (fs::exists(catalogue, ignored)) {
                const int keywordLength = text::Len(keyword1);
                bool matched = false;
                ForEachLine(catalogue, [&](const std::string& line) {
                    const std::string s = text::Trim(line);
                    if (s.empty() || text::Len(s) < keywordLength) return true;
                    if (s.find(keyword1) == std::string::npos) return true;
                    if (!matched) List2.Clear();
                    matched = true;
                    List2.AddItem(line);
                    return true;
                });
            } else {
                app_.Ui().Warn(normdb::MissingDataFileMessage(catalogue), normdb::kMissingDataFileTitle);
            }
        }
        // 4-5. The second and third keywords narrow the result.
        Narrow(List2, List4, keyword2);
        Narrow(List2, List4, keyword3);
        // 6. Norms back into List2, section headings into List1 for the books with sections.
        List4.Clear();
        for (int i = 0; i < List2.ListCount(); ++i) List4.AddItem(List2.List(i));
        List2.Clear();
        const bool sections = book == kBudgetBook || book == kEstimateBook || book == kItemIndicatorBook ||
                              book == kCompositeIndicatorBook;
        bool firstHeading = true;
        for (int i = 0; i < List4.ListCount(); ++i) {
            const std::string& line = List4.List(i);
            const double v = LineNumber(line);
            if (IsNormNumber(v)) {
                List2.AddItem(line);
            } else if (sections && IsSectionHeadingNumber(v)) {
                if (firstHeading) List1.Clear();
                firstHeading = false;
                List1.AddItem(line);
            }
        }
        // 7. Nothing at all.
        if (List2.ListCount() == 0 && List1.ListCount() == 0) app_.Ui().Inform(kNothingFound);
    });
}

void frmgcxm::Text3_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode == ui::key::Return) Command4_Click();
}

}  // namespace norms
