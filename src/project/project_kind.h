// project/project_kind.h — the change of project kind in the project properties: the names of the
// kind box, the check of a choice against the shape of the project sheet, and the apply step of OK
// with its correction of the free-table mark. No controls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class QfroadApp;
}
namespace ui {
class Grid;
}

namespace project {

// The kind box's entries in their order: kinds 6, 5, 2, 1, 3.
const std::vector<std::string>& KindBoxNames();
// The name of a kind ("预算项目" for 1); "" for any other number.
std::string KindName(std::int16_t kind);

// What the check of a choice decides.
struct KindCheck {
    bool refused = false;
    // The text the box is put to after a refusal; "" leaves the box as it is.
    std::string boxText;
};

// The check of choice against the sheet (its rows and names, head row included) and the kind of
// the open project; the first rule that applies decides.
KindCheck CheckKindChoice(const ui::Grid& sheet, std::int16_t projectKind, std::string_view choice);

// The refusal text: "本项目不能改为：" + choice + "。".
std::string KindRefusalText(std::string_view choice);

// OK's step: ProjectKind from the exact box text (any other text keeps it), then SheetStyle 0 for a
// bill whose row N - 2 carries a RowId of 16 or less (its reserved summary rows).
void ApplyKindChoice(core::QfroadApp& app, std::string_view boxText);

}  // namespace project
