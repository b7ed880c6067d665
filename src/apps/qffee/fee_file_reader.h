// apps/qffee/fee_file_reader.h — the fee file's reader: the lines of a *.qfe (the format is in
// fee_file.h) read section by section into the fee program's new sheet and its state. No Qt.
#pragma once

namespace qffee {

class FeeApp;

// Reads the file FeeFilePath names into the sheet subxjwj has just made new, and the period names
// and the property slots into the state. False when the file holds no table head: it is no fee
// file, and what it held is not a sheet. A file that fails part way throws, leaving the rows read
// so far.
bool ReadFeeFile(FeeApp& app);

}  // namespace qffee
