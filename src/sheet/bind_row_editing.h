// sheet/bind_row_editing.h — connects the norm-number pick list to the sheet's edit change and
// List5's click, and binds the row commands (插入多行, 复制行, 定额上移, 定额下移) and fill down
// (向下等差填充) to the command table.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

void BindRowEditing(core::QfroadApp& app);

}  // namespace sheet
