// export/item_walk.cpp — the 项 × 细目 walk over Combo2 and Combo1.
#include "export/item_walk.h"

#include "base/failure.h"
#include "preview/report_window_link.h"

namespace exports {

int EntryOf(const preview::ReportWindowLink& window, std::string_view picker, const std::string& text) {
    const int count = window.PickerCount(picker);
    for (int i = 0; i < count; ++i)
        if (window.PickerEntry(picker, i) == text) return i;
    throw base::Failure(std::string(picker) + " holds no entry \"" + text + "\"");
}

void ItemWalk::Start(preview::ReportWindowLink& window) {
    window.PickEntry("Combo2", 0);
    window.PickEntry("Combo1", 0);
    item_ = window.PickerText("Combo2");
    detail_ = window.PickerText("Combo1");
    marker_ = Marker::None;
}

void ItemWalk::Step(preview::ReportWindowLink& window) {
    const int itemEntry = EntryOf(window, "Combo2", item_);
    window.PickEntry("Combo2", itemEntry);
    // When the previous step finished an item, detail_ still holds a text of that old item. It is
    // replaced by entry 0 of the list that choosing Combo2 has just refilled, so this line must
    // stay after that choice and before the lookup below.
    if (marker_ == Marker::NextItem) detail_ = window.PickerEntry("Combo1", 0);
    const int m = EntryOf(window, "Combo1", detail_);
    window.PickEntry("Combo1", m);
    marker_ = Marker::None;
    // With group_ 3 and seven entries in Combo1, successive steps choose entries 0, 3 and 6; at 6
    // the sum 9 reaches the count, so the walk moves on to the next entry of Combo2.
    if (m + group_ >= window.PickerCount("Combo1")) {
        item_ = window.PickerEntry("Combo2", itemEntry + 1);
        marker_ = Marker::NextItem;
    } else {
        detail_ = window.PickerEntry("Combo1", m + group_);
        marker_ = Marker::NextGroup;
    }
}

}  // namespace exports
