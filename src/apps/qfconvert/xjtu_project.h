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

namespace qfconvert {

class ConvertApp;
class RecycledRows;

// Steps 2 on of "转换" for the source kind 交通部XJTU: the sheet has been emptied and "保存"
// enabled; its rows are made of the texts of the rows the sheet dropped (recycled), as far as they
// go. A failure shows its message, leaves the rows written so far and disables "保存" again.
void ConvertXjtuProject(ConvertApp& app, RecycledRows& recycled);

}  // namespace qfconvert
