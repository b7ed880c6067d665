// apps/qfedit/data_set_open.h — opening one data set of the norm database into the data grid: the
// norm books by a one-pass merge of catalogue and data file, the record lists from their files or,
// for the two resource sets, from the resource table in memory. No Qt.
#pragma once

#include <string>
#include <string_view>

namespace qfedit {

class EditApp;

// Plain form of a field read as a number ("0.50" gives 0.5, a text that is no number 0).
std::string PlainNumberText(std::string_view field);

// The open command of the data set: caption, PrintTitle and OpenDataSet first, then the grid laid
// out and filled. A failure shows the set's message and leaves what was filled, marked incomplete;
// data lines of a norm book that found no row are kept for the save and counted in a notice.
void OpenNormDataSet(EditApp& app, int code);

// The notice after an open that could not place every data line.
std::string UnplacedLinesNotice(std::size_t count);

}  // namespace qfedit
