// ui/dialog_keys.h — the keys of a dialog whose window sees them first: Enter does what 确定 does and
// Esc what 取消 does, each key swallowed; every other key passes on. No Qt.
#pragma once

#include "ui/types.h"

namespace ui {

template <class Ok, class Cancel>
void OkCancelKeys(int& keyAscii, Ok&& ok, Cancel&& cancel) {
    if (keyAscii == key::Return) {
        keyAscii = 0;
        ok();
    } else if (keyAscii == key::Escape) {
        keyAscii = 0;
        cancel();
    }
}

}  // namespace ui
