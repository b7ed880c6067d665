// export/item_walk.h — the 项 × 细目 walk of the tables whose sheets are groups of 细目 within
// each 项 (08 and 附18 four a sheet, 附32 three): the 项 picker Combo2 refills the 细目 picker
// Combo1 and shows its first entry; the 细目 picker builds the group that holds its entry. The
// walk remembers the next sheet by the two texts, since choosing a 项 refills the 细目 list. No Qt.
#pragma once

#include <string>
#include <string_view>

namespace preview {
class ReportWindowLink;
}

namespace exports {

// The first entry of the picker whose text is text, from entry 0; a text the list does not hold is
// a base::Failure, since no sheet of the walk could be written for it.
int EntryOf(const preview::ReportWindowLink& window, std::string_view picker, const std::string& text);

class ItemWalk {
public:
    // group: the 细目 of one sheet.
    explicit ItemWalk(int group) : group_(group) {}

    // Entry 0 of both pickers; their texts remembered.
    void Start(preview::ReportWindowLink& window);

    // Chooses the remembered group, so that the grid holds it, and remembers the next one: the 细目
    // group places below in the same 项, else the first 细目 of the next 项.
    void Step(preview::ReportWindowLink& window);

private:
    enum class Marker { None, NextItem, NextGroup };
    int group_;
    std::string item_, detail_;
    Marker marker_ = Marker::None;
};

}  // namespace exports
