// sheet/outline_form.h — the outline form of the project sheet: the grid stays, and its own outline
// facility folds it under the heading rows and the rows without a number. Only the check mark of
// "表格形式转换" records the state; the node flags belong to the grid and are never saved.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

// Column 0 (项号 / 章号) in the outline form, where the outline tree is drawn, and in the plain grid.
inline constexpr int kOutlineLevel1Width = 1300;
inline constexpr int kPlainLevel1Width = 720;

// "表格形式转换": switches the outline form on or off. Creating or opening a project runs it first
// while its mark is set.
void menuxsjdxs_Click(core::QfroadApp& app);

void BindOutlineForm(core::QfroadApp& app);

}  // namespace sheet
