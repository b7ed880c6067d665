// norms/bind_norm_catalogue.h — connects the norm catalogue's windows to the command table: the
// norm picker frmgcxm that the sheet's double-click, 定额浏览 and 改变定额号 open.
#pragma once

namespace core {
class QfroadApp;
}

namespace norms {

void BindNormCatalogue(core::QfroadApp& app);

}  // namespace norms
