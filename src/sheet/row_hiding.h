// sheet/row_hiding.h — the 视图 menu's commands that thin out the project sheet: collapse and
// expand below the current heading ("隐藏显示行", "显示行"), the four level filters ("隐藏目",
// "隐藏节", "隐藏定额", "隐藏部分二") and "全部显示". A row is hidden by height 0; the row heights
// and the filters' check marks are the only record, so none of these commands changes a cell,
// marks the project changed or reaches the project file.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

// The height of a row shown again by every command here but "隐藏部分二", whatever the display
// options set.
inline constexpr int kShownRowHeight = 300;

// "隐藏显示行": below a heading at the current row, hides the rows up to the next heading of the
// same or a higher level (a reserved row ends the run), or, when the next row is hidden already,
// shows the run of hidden rows below. A failure ends it silently.
void cdych_Click(core::QfroadApp& app);
// "显示行": shows the run of hidden rows just below the current row. A failure ends it silently.
void cdxsh_Click(core::QfroadApp& app);
// "全部显示": the four filter items back to their "隐藏" captions and checked (a project proposal
// keeps them), then every hidden row at 300 twips.
void cdqbxs_Click(core::QfroadApp& app);
// The level filters: a checked item hides its rows and is unchecked, an unchecked one shows them
// and is checked again. Failures end them silently.
void cdycm_Click(core::QfroadApp& app);
void cdycj_Click(core::QfroadApp& app);
void cdycxm_Click(core::QfroadApp& app);
// "隐藏部分二": switches between the detail view (reserved rows after part one hidden, user rows
// shown) and the summary view (the reverse), at the display options' row height.
void cdycbfe_Click(core::QfroadApp& app);

void BindRowHiding(core::QfroadApp& app);

}  // namespace sheet
