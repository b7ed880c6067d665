// The item adder's detail rows: a norm of the chosen book from List2, a norm of the other library
// with its own record from VSFlexGrid2, and a single resource of a category from VSFlexGrid3 as a
// row of the norm 9020008. All three go in through InsertDetailRow.
#include <cmath>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "project/detail_rows.h"
#include "project/frmxmtj.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;

// The resource categories of TreeView4 by node text, bounds included; 999 is in none.
struct ResourceCategory {
    std::string_view text;
    int first, last;
};
// The ranges join without gap or overlap from 1 to 998, so a code belongs to exactly one category;
// a change to one bound must move its neighbour's too. The texts are compared whole with the
// trimmed node text, so a renamed node finds no category.
constexpr ResourceCategory kResourceCategories[] = {
    {"人工", 1, 9},
    {"木材", 10, 14},
    {"钢材", 15, 169},
    {"其他材料", 170, 239},
    {"水泥", 240, 249},
    {"火工用品", 250, 257},
    {"燃油", 258, 270},
    {"地方材料", 271, 399},
    {"土、石方工程机械", 400, 499},
    {"路面工程机械", 500, 559},
    {"混凝土及灰浆机械", 560, 639},
    {"水平运输机械", 640, 684},
    {"起重及垂直运输机械", 685, 754},
    {"打桩、钻孔机械", 755, 809},
    {"泵类机械", 810, 839},
    {"金属、木、石料加工机械", 840, 904},
    {"动力机械", 905, 954},
    {"工程船舶", 955, 974},
    {"其他机械", 975, 998},
};

}  // namespace

void frmxmtj::List2_DblClick() {
    ui::trapSilently(app_.Ui(), [&] { Subsjdeh(); });
}
void frmxmtj::List2_KeyPress(int& keyAscii) {
    if (keyAscii == ui::key::Return) ui::trapSilently(app_.Ui(), [&] { Subsjdeh(); });
}
void frmxmtj::List2_MouseDown(int button, int shift, double x, double y) {
    (void)shift, (void)x, (void)y;
    // The entry that is selected, not the one under the pointer.
    if (button == ui::RightButton) ui::trapSilently(app_.Ui(), [&] { Subsjdeh(); });
}

// Turns the catalogue line selected in List2 into a norm row. The line is cut only inside the
// callback, once InsertDetailRow has supplied the row n to fill.
void frmxmtj::Subsjdeh() {
    ui::trap(app_.Ui(), kNormAddFailed, [&] {
        if (TreeFormShown(app_)) {
            app_.Ui().Inform(kAddInTreeForm);
            return;
        }
        const std::string chosen = List2.Text();
        // The leading number of the line decides: chapter 1 starts at 1000000, so a text with a
        // smaller number is no norm and is passed over without a message.
        if (base::LenientNumber(chosen) < 1000000) return;
        const std::string book = Combo3.Text();
        InsertDetailRow(app_, [&](ui::Grid& sheet, int n) {
            SplitBuffers& split = app_.State().split;
            // SplitResourceLine takes its input from SplitText[1] and leaves its result in the
            // shared fields: 1 the code, 2 the name, 3 the unit size, 4 the unit. The text must be
            // set before the call and the fields read before anything else splits a line.
            split.SplitText[1] = chosen;
            SplitResourceLine(split, app_.Ui());
            // The tag tells which library the norm comes from. It stays empty for the enterprise
            // book and for a book name that kNormBooks does not hold.
            std::string tag;
            for (const normdb::NormBook& b : normdb::kNormBooks)
                if (b.name == book && b.id != normdb::NormBookId::Enterprise) tag = std::string(b.tag);
            sheet.SetText(n, RowName, app_.State().identity.NormNameIndent + text::Trim(split.SplitField(2)));
            sheet.SetText(n, NormNo, base::LeadingZeroNumber(base::LenientNumber(split.SplitField(1))));
            sheet.SetText(n, RowUnit, split.SplitField(4));
            sheet.SetText(n, NormUnitSize, base::LeadingZeroNumber(base::LenientNumber(split.SplitField(3))));
            sheet.SetText(n, NormLibrary, tag);
            // The three record cells are emptied because this norm is found by its number and
            // library tag and brings no record of its own.
            sheet.SetText(n, CombinationRecord, "");
            sheet.SetText(n, NormDataRecord, "");
            sheet.SetText(n, PriceRecord, "");
        });
    });
}

// Columns 0 to 3 hold the code, name, unit size and unit that Command2_Click read, and column 4
// the data line that Command3_Click matched to the code.
void frmxmtj::VSFlexGrid2_DblClick() {
    ui::trap(app_.Ui(), kNormAddFailed, [&] {
        ui::Grid& grid = VSFlexGrid2;
        const int r = grid.Row();
        const double code = base::LenientNumber(grid.Text(r, 0));
        if (code < 1000000) return;
        if (code > 1000000) {
            const std::optional<std::string> record = NormalisedNormRecord(app_.State().split, grid.Text(r, 4));
            if (!record) {
                app_.Ui().Inform(kOutsideResourceCode);
                return;
            }
            // The normalised record goes back into the grid before the tree form is looked at, so
            // it stays there even when the insertion is then refused. The callback below reads it
            // from the same cell.
            grid.SetText(r, 4, *record);
        }
        if (TreeFormShown(app_)) {
            app_.Ui().Inform(kAddInTreeForm);
            return;
        }
        InsertDetailRow(app_, [&](ui::Grid& sheet, int n) {
            sheet.SetText(n, RowName, app_.State().identity.NormNameIndent + text::Trim(grid.Text(r, 1)));
            sheet.SetText(n, NormNo, base::LeadingZeroNumber(base::LenientNumber(grid.Text(r, 0))));
            sheet.SetText(n, RowUnit, text::Trim(grid.Text(r, 3)));
            sheet.SetText(n, NormUnitSize, base::LeadingZeroNumber(base::LenientNumber(grid.Text(r, 2))));
            // The tag is fixed here, not looked up from a book as in Subsjdeh, and the record
            // travels with the row in NormDataRecord.
            sheet.SetText(n, NormLibrary, "补充");
            sheet.SetText(n, NormDataRecord, text::Trim(grid.Text(r, 4)));
            sheet.SetText(n, CombinationRecord, "");
            sheet.SetText(n, PriceRecord, "");
        });
    });
}

void frmxmtj::TreeView4_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& grid = VSFlexGrid3;
        // Cutting the grid to its heading row drops the resources of the previous category; the
        // second call adds the one empty row that the first resource is written to.
        grid.SetRows(1);
        grid.SetRows(2);
        const ui::TreeNode* node = TreeView4.SelectedItem();
        if (node == nullptr) throw base::Failure("no resource category selected");
        const std::string chosen = text::Trim(node->Text());
        const ResourceCategory* category = nullptr;
        for (const ResourceCategory& c : kResourceCategories)
            if (c.text == chosen) category = &c;
        const ResourceCatalogue& catalogue = app_.State().catalogue;
        int n = 1;
        // Without a matching category the loop does not start and the grid keeps its one blank
        // row. The row counter n moves only for a listed code: with codes 1 and 3 named and 2
        // unnamed, they fill rows 1 and 2.
        for (int code = 1; category != nullptr && code <= 999; ++code) {
            if (text::Trim(catalogue.ResourceName(code)).empty()) continue;
            if (code < category->first || code > category->last) continue;
            grid.SetText(n, 0, std::to_string(code));
            grid.SetText(n, 1, catalogue.ResourceName(code));
            grid.SetText(n, 2, catalogue.ResourceUnit(code));
            grid.SetText(n, 3, base::LeadingZeroNumber(catalogue.BasePrice(code)));
            // The next row must exist before the next pass writes to it. After two resources the
            // grid has 4 rows, the last one spare.
            grid.SetRows(n + 2);
            ++n;
        }
        // Removes the spare row, so 4 rows become 3. A category without resources still has 2 rows
        // and keeps its blank one.
        if (grid.Rows() >= 3) grid.SetRows(grid.Rows() - 1);
    });
}

void frmxmtj::VSFlexGrid3_DblClick() {
    ui::trap(app_.Ui(), kResourceAddFailed, [&] {
        if (TreeFormShown(app_)) {
            app_.Ui().Inform(kAddInTreeForm);
            return;
        }
        const ui::Grid& grid = VSFlexGrid3;
        // The blank row of an empty category has no code of 1 or more, so a double click on it
        // adds nothing.
        if (base::LenientNumber(grid.Text(grid.Row(), 0)) < 1) return;
        InsertDetailRow(app_, [&](ui::Grid& sheet, int n) {
            const int code = static_cast<int>(std::nearbyint(base::LenientNumber(grid.Text(grid.Row(), 0))));
            WriteResourceRow(sheet, n, app_.State(), code);
        });
    });
}

}  // namespace project
