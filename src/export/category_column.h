// export/category_column.h — the category column of the matrix analyses that show one (附18's
// second 安徽 entry, 附32 in form 3): column A of the resource rows joined per category, and the
// category's name written in the row of its code. No Qt.
#pragma once

namespace exports {

struct Frame;

// Column A joined per category: each block ends at its category's last row and starts below the
// block before it, the first at row 10.
void CategoryMerges(Frame& f);

// The name of the category whose code grid row r holds in column 0 into column A of worksheet row
// row; nothing for head, fee and closing lines.
void CategoryName(Frame& f, int r, int row);

}  // namespace exports
