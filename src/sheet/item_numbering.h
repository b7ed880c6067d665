// sheet/item_numbering.h — the numbering tools of the tools menu:
//
//   目节顺序编号  asxbh_Click / Subasxbh  while ticked, the report command first renumbers the 目
//                                         and 节 numbers of part one in running order
//   小节前加节号  cdxjqjjh_Click          bills of quantities: the section number put in front of
//                                         the sub-section numbers, or taken off again; the caption
//                                         names the next run
#pragma once

#include <string>

namespace core {
class QfroadApp;
}

namespace sheet {

// Toggles the check mark of `asxbh` (kept across runs by the settings store).
void asxbh_Click(core::QfroadApp& app);

// Rows 2 up to the first reserved row of parts two and three: 目 numbers 1, 2, … restarting after
// every 项, 节 numbers 1, 2, … restarting after every 目 or 项. Nothing else changes, ProjectModified
// neither. A bill of quantities is left alone. Fails with "在对目节号进行编号时出错，请再试试。".
void Subasxbh(core::QfroadApp& app);

// The sub-section number with the section number in front (adding: for a number reading 0 or less)
// and the part from the last "-" or "－" on (removing: for a number reading 100 or more). Texts that
// the rule leaves come back unchanged.
std::string WithSectionPrefix(const std::string& subSection, const std::string& section);
std::string WithoutSectionPrefix(const std::string& subSection);

// 小节前加节号 / 小节前去节号 by the item's caption; only for kind 3.
void cdxjqjjh_Click(core::QfroadApp& app);

}  // namespace sheet
