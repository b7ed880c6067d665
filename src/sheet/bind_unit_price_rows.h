// sheet/bind_unit_price_rows.h — binds the unit-price rows (乘单价, the dialog frmdjcsl), the row
// analyser (分析器 on the toolbar, the task pane and the sheet's pop-up) and the side pane's
// resource query (查询).
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

void BindUnitPriceRows(core::QfroadApp& app);

}  // namespace sheet
