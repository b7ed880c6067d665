// apps/qfconvert/price_rate_sources.h — the unit prices and fee rates of the converted project from
// the other programs' exports, by the chosen source kind:
//
//   WCOST unit prices (*.dj)  Jet table List_DJ: Code, Value
//   WCOST fee rates (*.fl)    Jet table List_FL: twelve records, one per fee class, Value11 ...
//                             Value17, ZJFL, Value21 ... Value26, XCFL, Value31, Value32, JJFL
//   XJTU unit prices          text lines <code>,<budget price>,...
//   XJTU fee rates            text lines 14 to 25, the fifteen rates of fee classes 1 to 12
//                             separated by two blanks; the sums are computed
//
// A source that fails to read leaves its grid as it was and says so. A source read is for the
// conversion to come and the conversions of its source project; the next source project's finds
// the grid empty. No Qt.
#pragma once

#include <string_view>

namespace ui {
class Grid;
}

namespace qfconvert {

class ConvertApp;

inline constexpr std::string_view kPriceFilter = "单价文件(*.dj)|*.dj|所有文件(*.*)|*.*";
inline constexpr std::string_view kRateFilter = "费率文件(*.fl)|*.fl|所有文件(*.*)|*.*";
inline constexpr std::string_view kAllFilesFilter = "所有文件(*.*)|*.*";
inline constexpr std::string_view kPriceReadFailed = "在读取单价文件时出错，请再试试。";
inline constexpr std::string_view kRateReadFailed = "在读取费率文件时出错，请再试试。";

// The "…" beside 单价文件 and beside 费率文件.
void ReadPriceSource(ConvertApp& app);
void ReadRateSource(ConvertApp& app);

// The prices and the rates a conversion starts from: those the user chose for it, whether before
// or after its source project, and kept through its conversions again; any other grid is emptied
// and its path box with it, so that nothing of an earlier conversion or old file is carried into
// this project.
void KeepPricesAndRatesChosenForConversion(ConvertApp& app);
// Both grids emptied, their path boxes too, for a source that brings its own (an old file).
void DropPricesAndRates(ConvertApp& app);

}  // namespace qfconvert
