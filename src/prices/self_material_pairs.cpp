#include "prices/self_material_pairs.h"

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "prices/frmcldjjs.h"
#include "ui/grid.h"

namespace prices {

std::string SelfMaterialPairHead(const core::ResourceCatalogue& catalogue, int code) {
    return base::text::Trim(std::to_string(code) + "," + catalogue.ResourceName(code));
}

int SelfMaterialPairColumn(ui::Grid& g, const std::string& head, bool append) {
    for (int col = SmFirstPair; col < g.Cols(); ++col) {
        if (g.Text(0, col) == head) return col;
    }
    if (!append) return -1;
    const int col = g.Cols();
    g.SetCols(col + 2);
    g.SetText(0, col, head);
    g.SetText(0, col + 1, head);
    g.SetText(1, col, "定额");
    g.SetText(1, col + 1, "金额");
    return col;
}

void SortSelfMaterialPairs(ui::Grid& g) {
    if (g.Cols() < 14) return;
    const int lastRow = g.Rows() - 2;
    for (int last = g.Cols() - 1; last >= SmFirstPair + 1; last -= 2) {
        double largest = 0;
        int found = SmFirstPair + 1;
        for (int col = SmFirstPair + 1; col <= last; col += 2) {
            const double code = base::LenientNumber(g.Text(0, col));
            if (code > largest) {
                largest = code;
                found = col;
            }
        }
        if (found == last) continue;
        for (int r = 0; r <= lastRow; ++r) {
            for (int offset : {-1, 0}) {
                const std::string moved = g.Text(r, found + offset);
                g.SetText(r, found + offset, g.Text(r, last + offset));
                g.SetText(r, last + offset, moved);
            }
        }
    }
}

}  // namespace prices
