// sheet/bind_cell_looks.h — connects the commands of a cell's note and looks: "插入批注", "单元格属性"
// and "插入特殊符号" with its symbol palette, which lives as long as the program.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

void BindCellLooks(core::QfroadApp& app);

}  // namespace sheet
