// sheet/boq_text_import.h — 文件 > 导入文件 > 清单格式1 and 清单格式2: a bill of quantities built
// from a text list (*.txt, *.csv; code page 936, CR LF), each line cut by SplitNormLine into fields
// separated by "," or "，". Both formats ask for the file first and make a new bill of quantities
// when the open project is not one (or is a free table).
//
//   format 1 (added below the chapter rows of the open bill, its summary rows kept)
//     第200章                  a chapter line: the items that follow go below that chapter row
//     203-1,挖土方,m3,1200     an item: number (100 or more: Level2No, else Level3No), name, unit,
//                              quantity
//   format 2 (the whole sheet rebuilt, one row per non-blank line, RowId 51, 52, ...)
//     第200章,路基工程          a chapter row (Level1No), with name, unit and quantity
//     203-1,挖土方,m3,1200     an item row (Level2No or Level3No)
//     1001001,1200             a norm row: norm number and quantity; name, unit, unit size and
//                              library from the budget catalogue sjwjb/dhsjz/debhmc.dpp
//   then the nine summary rows of a bill (RowId 8 to 16).
//
// Every text taken from a file has its "|" taken out before it reaches a cell, so no line of the
// list can shift the fields of the saved project.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

void menuqdgs1_Click(core::QfroadApp& app);
void menuqdgs2_Click(core::QfroadApp& app);

// Binds the two import commands of the file menu.
void BindBoqTextImports(core::QfroadApp& app);

}  // namespace sheet
