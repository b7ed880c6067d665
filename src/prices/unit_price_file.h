// prices/unit_price_file.h — the unit-price file (*.gdj) and the other price sources of the
// unit-price window's "单价文件" tab: the lines a save writes, the kind of a chosen source, and the
// one reading of unit-price, project and price-information files into a staging copy of the state
// they change. No Qt, no widgets.
//
//   .gdj   序号,名称,代号,单位,基价,预算价[|材料价记录]   one per priced labour or material row
//          自采材料|site rate                            then the self-collected rows
//          运输费用                                      then the transport rows
//          原价计算                                      then the source-price rows
//
// A read works on copies of the catalogue and the prices; the caller puts them into the module
// state only when the read ended normally, so a failed read changes nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/mod_pub_var.h"

namespace prices {

enum class PriceSourceKind { UnitPriceFile, ProjectFile, PriceInformationFile };

// By the text after the path's last ".", in any case: "txt" and "gdj"; anything else, and a path
// without ".", is a project file.
PriceSourceKind KindOfPriceSource(std::string_view path);

// One row of the price-file grid as a source gives it.
struct SourcePriceRow {
    double serial = 0;
    int code = 0;
    double budgetPrice = 0;
};

// The state a read may change, copied before it starts.
struct PriceSourceStage {
    core::ResourceCatalogue catalogue;
    core::ProjectPrices prices;
    std::vector<SourcePriceRow> rows;
    bool changed = false;  // a value of the copies differs from what it was
};

// The two tick boxes of the tab.
struct PriceSourceOptions {
    bool materialPrices = false;  // 材料价
    bool selfCollected = false;   // 自采价
};

// Reads lines of the given kind into stage. A failure (an index beyond its array) is a
// base::Failure thrown with the stage half written; the caller drops the stage.
void ReadPriceSourceLines(PriceSourceKind kind, const std::vector<std::string>& lines,
                          const PriceSourceOptions& options, PriceSourceStage& stage);

// The leading fields of one price line as the grid shows them, columns 0 to 5.
struct PriceLineCells {
    std::string serial, name, code, unit, basePrice, budgetPrice;
};

// Every line of a unit-price file: the price lines of rows whose code reads above 0, each with
// "|" and MaterialPriceRow when that is not blank, then the site rate and the three blocks from
// prices. A "," or "，" in a name or unit is written as "、", since the format has no quoting.
std::vector<std::string> UnitPriceFileLines(const std::vector<PriceLineCells>& rows,
                                            const core::ProjectPrices& prices);

}  // namespace prices
