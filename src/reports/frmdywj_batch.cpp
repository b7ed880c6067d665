// reports/frmdywj_batch.cpp — batch printing on the tab "连打": a click on an entry of the list shows
// that table, "全选" and "清除" tick and untick the entries, and "连打" prints every ticked table
// with all its sheets through the hidden preview, the whole set once per copy.
#include <algorithm>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "reports/frmdywj.h"
#include "reports/preview_opener.h"
#include "reports/report_table_registry.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace reports {

namespace {

constexpr const char* kCoverTitle = "附29  封面";

// The chooser's first title equal to the text, -1 when none is.
int ChooserEntryOf(const ui::ComboBox& chooser, const std::string& text) {
    for (int i = 0; i < chooser.ListCount(); ++i)
        if (chooser.List(i) == text) return i;
    return -1;
}

}  // namespace

void frmdywj::List2_Click() {
    if (tickingBatch_) return;
    ui::trap(app_.Ui(), "在选择报表时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const std::string entry = List2.Text();
        if (ChooserEntryOf(Combo11, entry) < 0) return;
        Combo11.SetText(base::text::Trim(entry));
        Combo11_Click();
    });
}

void frmdywj::Command14_Click() {
    ui::trap(app_.Ui(), "在选择全部报表时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        tickingBatch_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{tickingBatch_};
        for (int i = 0; i < List2.ListCount(); ++i) List2.SetSelected(i, true);
    });
}

void frmdywj::Command13_Click() {
    ui::trap(app_.Ui(), "在清除选择的报表时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        {
            tickingBatch_ = true;
            struct Done {
                bool& flag;
                ~Done() { flag = false; }
            } done{tickingBatch_};
            for (int i = 0; i < List2.ListCount(); ++i) List2.SetSelected(i, false);
        }
        Text13.SetText("1");
    });
}

// A table whose builder or renderer is not provided yet is not printed; the batch names such tables
// at its end rather than ending as if every one had been printed.
void frmdywj::Command12_Click() {
    ui::trap(app_.Ui(), "在连续打印报表时出错，请再试试。", [&] {
        // The copies as a 16-bit whole number: a count outside its range fails before any print.
        const std::int16_t copies = base::ToInt16(base::LenientNumber(Text13.Text()));
        std::vector<std::string> skipped;
        for (int copy = 1; copy <= copies; ++copy) {
            for (int i = 0; i < List2.ListCount(); ++i) {
                if (!List2.Selected(i)) continue;
                const int title = ChooserEntryOf(Combo11, List2.List(i));
                if (title < 0) continue;
                Combo11.SetText(Combo11.List(title));
                SwitchTable(false);
                if (base::text::Trim(Combo11.Text()) == kCoverTitle) Check26.SetValue(ui::CheckBox::Checked);
                const PreviewOpener* opener = registry_.Opener();
                if (opener == nullptr) throw base::Failure("the print preview is not bound");
                const ReportTableRow* row = CurrentRow();
                if (row == nullptr || registry_.BuilderOf(*row) == nullptr || !opener->CanPrint(*this)) {
                    const std::string name = base::text::Trim(Combo11.Text());
                    if (std::find(skipped.begin(), skipped.end(), name) == skipped.end()) skipped.push_back(name);
                    continue;
                }
                // A print the printer refused has been reported by the print walk; the batch ends
                // there, the tables and copies after it unprinted.
                if (!opener->PrintAll(*this)) return;
            }
        }
        if (skipped.empty()) return;
        std::string names;
        for (const std::string& name : skipped) names += (names.empty() ? "" : "、") + name;
        app_.Ui().Inform("以下报表尚未提供，未打印：" + names);
    });
}

}  // namespace reports
