/*
 * Numbers the level columns of the project sheet in two separate ways. For every project kind but
 * a bill of quantities, one pass writes running numbers into Level2No and Level3No; for a bill of
 * quantities, another puts the section number in front of Level3No or takes it off again. The menu
 * items hold the state between runs: a check mark that is only toggled here, and a caption that
 * decides the direction of the next prefix run.
 */
#include "sheet/item_numbering.h"

#include <cstdint>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

constexpr std::string_view kAddCaption = "小节前加节号";
constexpr std::string_view kRemoveCaption = "小节前去节号";
constexpr std::string_view kFullWidthDash = "－";

}  // namespace

void asxbh_Click(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        ui::MenuItem& item = app.Main().Menu("asxbh");
        item.SetChecked(!item.Checked());
    });
}

void Subasxbh(core::QfroadApp& app) {
    ui::trap(app.Ui(), "在对目节号进行编号时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        if (app.State().identity.ProjectKind == core::BillOfQuantities) return;
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        // Both counters hold the next number to write. Rows holding 项, 目, 节, 节, 目, 节 in turn get
        // none, 1, 1, 2, 2, 1.
        std::int16_t item = 1;
        std::int16_t section = 1;
        const int last = sheet.Rows() - 1;
        for (int row = 2; row <= last; ++row) {
            const double id = base::LenientNumber(sheet.Text(row, core::RowId));
            if (id >= 2 && id <= 32) break;  // the first reserved row after part one
            const bool hasPart = !sheet.Text(row, core::Level1No).empty();
            const bool hasItem = !sheet.Text(row, core::Level2No).empty();
            if (hasItem) {
                sheet.SetText(row, core::Level2No, std::to_string(item));
                item = base::ToInt16(item + 1.0);
            }
            if (hasPart) item = 1;
            if (!sheet.Text(row, core::Level3No).empty()) {
                sheet.SetText(row, core::Level3No, std::to_string(section));
                section = base::ToInt16(section + 1.0);
            }
            if (hasItem || hasPart) section = 1;
        }
    });
}

std::string WithSectionPrefix(const std::string& subSection, const std::string& section) {
    // A plain "-1" reads -1 and gets the prefix: with section "203" it becomes "203-1". That reads
    // 203, so a second pass leaves it alone.
    if (subSection.empty() || base::LenientNumber(subSection) > 0) return subSection;
    return section + base::text::Trim(subSection);
}

std::string WithoutSectionPrefix(const std::string& subSection) {
    if (subSection.empty() || base::LenientNumber(subSection) < 100) return subSection;
    const std::size_t ascii = subSection.rfind('-');
    const std::size_t wide = subSection.rfind(kFullWidthDash);
    std::size_t dash = std::string::npos;
    // Both offsets mark the first byte of a dash, so the cut below keeps the dash whole: "203-1"
    // gives back "-1".
    if (ascii != std::string::npos && wide != std::string::npos) dash = std::max(ascii, wide);
    else dash = ascii != std::string::npos ? ascii : wide;
    if (dash == std::string::npos) return subSection;
    return base::text::Trim(subSection.substr(dash));
}

void cdxjqjjh_Click(core::QfroadApp& app) {
    ui::trap(app.Ui(), "在小节前加节号时出错，请再试试。", [&] {
        if (app.State().identity.ProjectKind != core::BillOfQuantities) {
            app.Ui().Problem("小节前加节号的功能只能用在工程量清单中。");
            return;
        }
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        ui::MenuItem& item = app.Main().Menu("cdxjqjjh");
        const bool adding = item.Caption() == kAddCaption;
        std::string section;
        const int last = sheet.Rows() - 1;
        // The section number is carried down from the last row with a Level2No, so sub-sections
        // above the first one meet an empty section.
        for (int row = 1; row <= last; ++row) {
            if (adding && !sheet.Text(row, core::Level2No).empty())
                section = base::text::Trim(sheet.Text(row, core::Level2No));
            const std::string& number = sheet.Text(row, core::Level3No);
            const std::string changed = adding ? WithSectionPrefix(number, section) : WithoutSectionPrefix(number);
            if (changed != number) sheet.SetText(row, core::Level3No, changed);
        }
        // The caption changes only after the whole loop has run; an exception on the way leaves it
        // naming the same direction.
        item.SetCaption(std::string(adding ? kRemoveCaption : kAddCaption));
        app.State().identity.ProjectModified = 1;
    });
}

}  // namespace sheet
