/*
 * Describes each data set in one fixed table and turns its file entries into full paths. A caller
 * gets the entry for a code from DataSetOf, then passes one of its files to DataSetFile.
 */
#include "apps/qfedit/data_sets.h"

#include <string>

#include "base/failure.h"
#include "base/paths.h"

namespace qfedit {

namespace {

const std::vector<DataSetInfo>& Table() {
    // Built on the first call and kept until exit, so the references DataSetOf hands out stay
    // valid. In a book's entry the order of files matters: the save puts catalogue lines in the
    // first and data lines in the second.
    static const std::vector<DataSetInfo> table = {
        {ResourceSet, "修改工料机数据", "工  料  机  数  据", "在打开工料机数据时出错，请再试试。",
         {"sjwjb/dhsjz/dhmc.dpp"}},
        {MachineSet, "修改定额机械台班数据", "机  械  定  额  台  班  数  据", "在打开机械台班数据时出错，请再试试。",
         {"sjwjb/dhsjz/jxtb.dpp"}},
        {SupplementaryResourceSet, "修改补充工料机数据", "补  充  工  料  机  数  据",
         "在打开补充材料数据时出错，请再试试。", {"sjwjb/bchde/bcdecl.dpp"}},
        {SupplementaryMachineSet, "修改补充机械台班数据", "补  充  机  械  台  班  数  据",
         "在打开补充机械台班数据时出错，请再试试。", {"sjwjb/bchde/bcdejx.dpp"}},
        {BudgetBookSet, "修改预算定额名称", "预  算  定  额  名  称", "在打开预算定额名称和数据时出错，请再试试。",
         {"sjwjb/dhsjz/debhmc.dpp", "sjwjb/dhsjz/desjwj.dpp"}},
        {EstimateBookSet, "修改概算定额名称", "概  算  定  额  名  称", "在打开概算定额名称和数据时出错，请再试试。",
         {"sjwjb/gsdesj/gsdemc.dpp", "sjwjb/gsdesj/gsdesj.dpp"}},
        {SupplementaryBookSet, "修改补充定额名称", "补  充  定  额  名  称",
         "在打开补充定额名称和数据时出错，请再试试。", {"sjwjb/bchde/bcdemc.dpp", "sjwjb/bchde/bcdesj.dpp"}},
        {ProvincialBookSet, "修改补充定额名称", "补  充  定  额  名  称",
         "在打开各省补充定额名称和数据时出错，请再试试。",
         {"sjwjb/gsbcdesj/gsbcdemc.dpp", "sjwjb/gsbcdesj/gsbcdesj.dpp"}},
        {ProvincialResourceSet, "修改各省工料机数据", "各  省  工  料  机  数  据", "在打开工料机数据时出错，请再试试。",
         {"sjwjb/gsbcdesj/gsbcglj.dpp"}},
        {MixSet, "修改混凝土砂浆数据", "混 凝 土 砂 浆 数 据", "在打开混凝土砂浆数据时出错，请再试试。",
         {"sjwjb/dhsjz/hntpb.dpp"}},
    };
    return table;
}

}  // namespace

const DataSetInfo& DataSetOf(int code) {
    // The codes have gaps, so a code is no index: 20 is the tenth entry.
    for (const DataSetInfo& info : Table())
        if (info.code == code) return info;
    // NoDataSet (0) ends here too.
    throw base::Failure("no data set " + std::to_string(code));
}

std::filesystem::path DataSetFile(const base::ProgramFolder& folder, std::string_view file) {
    // The entry must stay relative, as an absolute right-hand path would replace the root.
    return folder.Root() / base::PathFromUtf8(std::string(file));
}

}  // namespace qfedit
