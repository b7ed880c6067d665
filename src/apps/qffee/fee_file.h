// apps/qffee/fee_file.h — the fee file *.qfe: the sheet, its period names and its properties as
// "|"-separated lines in code page 936 with CR LF; the writer, the reader by extension with the
// completion every read sheet gets, and the program's two line splitters. No Qt.
//
//   [AA99000]|文件头|␠␠
//   [AA99010]|表格数据|R|C          R = rows - 1, C = columns - 1
//   序号|章号|…|数量|金额           sheet rows 1 to R, columns 0 to C
//   …
//   [AA99020]|文件属性|PeriodNames
//   slot1|slot2|…|slot20
//   [AA99030]|单元格设置
//   [AA99040]|单元格其他
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qffee {

class FeeApp;

inline constexpr int kFeeLineSlots = 100;
inline constexpr int kPeriodNameSlots = 50;
// Slots the fields of a line are looked up in; those past a splitter's own are always empty.
inline constexpr int kSplitBufferSlots = 200;

inline constexpr std::string_view kSaveFailed = "在保存文件时出错，请再试试。";
inline constexpr std::string_view kOpenFailed = "在打开文件时出错，请再试试。";
inline constexpr std::string_view kTooManyColumns = "表格的期数超过软件的设定（最多44期），请删除部分期数后再保存。";

// The fields of a split line, slots 1 to 200 as the program numbers them (slot 0 unused).
class SplitFields {
public:
    SplitFields() : slots_(kSplitBufferSlots + 1) {}
    // Slot n (1 to 200); a Failure outside.
    const std::string& operator[](int n) const;
    int Filled() const { return filled_; }

private:
    friend SplitFields SplitLine(std::string_view line, bool periodNames);
    std::vector<std::string> slots_;
    int filled_ = 0;
};

// Cuts a fee file line at "|" into slots 1 to 100. At a separator that is not the last character
// the next slot gets the text since the previous separator; at the last character, whatever it
// is, the next slot gets the rest with that character, so "a|b|" gives "a", "b|" and "a|b||" gives
// "a", "b", "|". No trimming; an empty line gives no fields. More than 100 fields are outside the
// format: a Failure.
SplitFields SplitFeeFileLine(std::string_view line);
// The same at "," and "，" into slots 1 to 50.
SplitFields SplitPeriodNames(std::string_view line);

// "|" inside a cell would end its field in the file: at the edit it becomes "｜".
std::string WithoutFieldSeparator(std::string_view text);

// The lines the writer puts into the file for the sheet and state as they stand.
std::vector<std::string> FeeFileLines(const FeeApp& app);

// Saves the sheet to FeeFilePath, asking for a name first when it is empty. True when the file was
// written; a cancelled dialog, a sheet of more than 100 columns or a failed write give false, with
// the path, the changed mark and the file on disk as they were.
bool subbcwj(FeeApp& app);

// Reads the file FeeFilePath names into a new sheet: a fee file by ".qfe"/".QFE"; ".gqf"/".GQF" is
// the import of bill-of-quantities projects (importBoqProject); any other name reads nothing
// and leaves an unnamed new sheet. A missing file leaves a new sheet under its name; a file that
// fails part way leaves what was read under no name, with a message.
void subdkwj(FeeApp& app);

// The completion of every sheet read: contract amounts, numbering, the grand total of the contract
// amounts, the period titles, the centred period columns and AmountDecimals from the properties.
void CompleteReadSheet(FeeApp& app);

}  // namespace qffee
