// apps/qffee/fee_period_titles.h — how the comma-separated PeriodNames list maps to the title of
// period n: the one reading of the list that the sheet's heads after a read, the name table of
// the file-properties dialog and 增加期数 share, so that they cannot show a period under two
// titles. No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "apps/qffee/fee_file_lines.h"

namespace qffee {

class PeriodTitles {
public:
    // The list as the state keeps it (PeriodNames), trimmed, cut at "," and "，". A list of more than
    // kPeriodNameSlots names is a Failure (the format allows no such list).
    explicit PeriodTitles(std::string_view periodNames);

    // The title of period n (1 on). An empty list gives every period its default title, 第n期;
    // else it is the list's nth name, trimmed, and a period past the list's last name has an empty
    // title (however many periods the sheet has: a file may give it more than the list can name).
    std::string Of(int period) const;

    // How many names the list holds, an empty one between two commas too; 0 for an empty list.
    int Named() const { return names_ ? names_->Filled() : 0; }

private:
    std::optional<SplitFields> names_;
};

}  // namespace qffee
