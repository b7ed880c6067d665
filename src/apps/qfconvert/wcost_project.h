// apps/qfconvert/wcost_project.h — the conversion of a project database that the WCOST estimating
// program exported (*.lx, *.dq budgets, *.lxb, *.dqb bills of quantities) into the ConversionSheet,
// with the rates and the route length of its properties. The database is read through the Jet
// engine and only read:
//
//   List       Parent lngSort strMe Class name Unit SLValue1 SLValue2 WBS   one record per item
//   SubList    WBS SubItemName DECode Unit Value FLNo                    one record per norm
//   Propertys  PValue: equipment, planned profit, composite tax rate, route length
//
// No Qt.
#pragma once

#include <string_view>

namespace qfconvert {

class ConvertApp;

// The second line of the conversion's refusal, naming its cause.
inline constexpr std::string_view kWcostFileEmpty = "所选的WCOST文件是空的。";
inline constexpr std::string_view kNotWcostDatabase = "所选文件不是完整的项目数据库，可能已损坏或没有复制完整。";
inline constexpr std::string_view kWcostDataDamaged = "所选数据库中缺少同望项目的数据，或数据已损坏。";
inline constexpr std::string_view kWcostWithoutRows = "所选数据库中没有可以转换的项目行。";

// Steps 2 on of "转换" for the source kind 同望WCOST: the sheet has been emptied and "保存" enabled.
// A failure shows its message with its cause (an empty file, a file that is no readable database,
// an export whose tables are missing or damaged, one without rows or with too many), leaves the
// rows written so far and disables "保存" again.
void ConvertWcostProject(ConvertApp& app);

}  // namespace qfconvert
