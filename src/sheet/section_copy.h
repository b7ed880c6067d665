// sheet/section_copy.h — 项目节复制 and 项目节插入: the heading row at the current row with every row
// under it, down to the next heading of its level or above, kept in the section store (List1 of
// the main window) and inserted below the current row as often as the user likes, by the insertion
// of stored rows of the block commands (row_block_copy.h).
//
//   the current row          the section runs up to, not including, the first row with
//   a norm row               (only the current row)
//   Level3No not empty       Level3No, Level2No or Level1No not empty
//   Level2No not empty       Level2No or Level1No not empty
//   Level1No not empty       Level1No not empty
//   no level number          (only the current row)
//
// The scan stops above the reserved closing rows: 31 in budgets and estimates, 30 in feasibility
// estimates, 9 in bills of quantities; a free table has none, and there a blank row (columns 0 to
// 4 empty) ends the section.
#pragma once

#include <string_view>

namespace core {
class QfroadApp;
}

namespace sheet {

inline constexpr std::string_view kSectionInsertFailed = "在粘贴项目节节点时出错，请再试试。";

// 项目节复制: refills the section store from the current row (a refused row keeps the store).
void cdxmjfuz(core::QfroadApp& app);
// 项目节插入: the stored section below the current row.
void cdxmjnt(core::QfroadApp& app);

void BindSectionCommands(core::QfroadApp& app);

}  // namespace sheet
