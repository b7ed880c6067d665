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

namespace qfconvert {

class ConvertApp;

// Steps 2 on of "转换" for the source kind 同望WCOST: the sheet has been emptied and "保存" enabled.
// A failure shows its message, leaves the rows written so far and disables "保存" again.
void ConvertWcostProject(ConvertApp& app);

}  // namespace qfconvert
