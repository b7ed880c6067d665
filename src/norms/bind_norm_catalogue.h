// norms/bind_norm_catalogue.h — connects the norm catalogue's windows to the command table: the
// norm picker frmgcxm that the sheet's double-click, 定额浏览 and 改变定额号 open, the norm-module
// insertion frmdkdemk (定额模块), the norm-module editor frmbjdemk (编辑模块) and the norm-number
// picker frmdehm that the norm-combination and norm-adjustment dialogs open.
#pragma once

namespace core {
class QfroadApp;
}

namespace norms {

class NormNumberSlots;

// Returns the slot table of the norm-number picker, which lives as long as the app: the dialogs
// that open the picker register their auxiliary-norm boxes there.
NormNumberSlots& BindNormCatalogue(core::QfroadApp& app);

}  // namespace norms
