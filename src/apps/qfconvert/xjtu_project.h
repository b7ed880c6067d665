// apps/qfconvert/xjtu_project.h — the conversion of a budget project that the XJTU budget program
// exported as text, from the lines the source choice put into List1, into the ConversionSheet,
// with the project's name, scope, route length and three rates; the norm rows are completed from
// the budget norm catalogue sjwjb/dhsjz/debhmc.dpp. The text's two layouts:
//
//   comma layout (from the first line):
//     <name>,<scope>,,,<route length>,...                       first line: properties
//     <目>,<name>,<unit>,<quantity>,,<fee class>,<norms follow>,<code>,<quantity>,0,<code>,...
//     <n>,<n>,<name>,<unit>,<quantity>,,<项>                   form B: a 项 heading
//     <code>,<quantity>,0,<code>,<quantity>,<fee class>...      norm line
//     ...,,,,,<equipment>,<profit>,<tax>                        last line: rates
//   blank layout (from the first non-empty line without a comma):
//     <目> <quantity> <x> <fee class>                           item, class for the norms after it
//     <code> <quantity> 0 <code> <quantity>                     norm line
//
// No Qt.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qfconvert {

// The second line of the conversion's refusal, naming its cause.
inline constexpr std::string_view kXjtuTextEmpty = "所选的XJTU文本是空的。";
inline constexpr std::string_view kXjtuTextCut = "文本的最后一行不完整，文件可能没有复制完整。";
inline constexpr std::string_view kNotXjtuText = "所选文件不是XJTU导出的项目文本。";

// Why the text file cannot be an XJTU export as a whole, or nullopt: it holds nothing but blanks
// (kXjtuTextEmpty); its last line has no line end, as the export ends every line it writes, so the
// file was cut inside a line (kXjtuTextCut); it holds bytes no text holds (kNotXjtuText). A file
// that cannot be read is a base::Failure.
std::optional<std::string> XjtuTextFault(const std::filesystem::path& file);

class ConvertApp;
class RecycledRows;

// Steps 2 on of "转换" for the source kind 交通部XJTU: the sheet has been emptied and "保存"
// enabled; its rows are made of the texts of the rows the sheet dropped (recycled), as far as they
// go. A failure shows its message, leaves the rows written so far and disables "保存" again. A text
// the source choice found at fault, or one that gives no item or norm row, is refused the same way
// before a row is made, its cause on the message's second line: the bare project it would give
// is not the one the user exported.
void ConvertXjtuProject(ConvertApp& app, RecycledRows& recycled);

// When a conversion completes its norm rows (names, units and quantities from the catalogue) and
// numbers its rows: as each is made (AsMade, the faster), or in a pass over all the rows made
// (AfterAllRows), which alone leaves the rows as made when a failure comes before the sheet has
// them. ConvertXjtuProject runs the first and, after such a failure, the second. On a text that
// converts, both give the same sheet, properties and shared slots.
enum class XjtuCompletion { AsMade, AfterAllRows };
// Steps 2 on of "转换" in the one mode, without the other after a failure and without the check
// of the source choice's fault.
void ConvertXjtuProjectCompleting(ConvertApp& app, RecycledRows& recycled, XjtuCompletion completion);

}  // namespace qfconvert
