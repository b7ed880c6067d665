// apps/qfconvert/old_project_file.h — reading a project file of the earlier version (*.gqd) straight
// into the converter's three grids and its properties, so that it can be saved at once. No Qt.
//
//   [设置密码|<digit form of the password>]     optional
//   <row lines, fields at "|" (or "/")>          项号 目号 节号 name norm unit quantity fee-class ...
//   属性文件|<kind>
//   <properties line: 11 fields>
//   工料机单价 ... / <code>|<budget price>
//   费率文件 / twelve lines of 18 comma-separated rates
#pragma once

#include <string_view>

namespace qfconvert {

class ConvertApp;

inline constexpr std::string_view kOldProjectFilter = "项目文件(*.gqd)|*.gqd|所有文件(*.*)|*.*";
inline constexpr std::string_view kOldProjectRead = "转换完成，对定额组合、抽换、保险费等请重新设置！";
inline constexpr std::string_view kOldProjectReadFailed = "在读取项目文件时出错，请再试试。";
inline constexpr std::string_view kWrongPassword = "密码错误";
inline constexpr std::string_view kPasswordNotCarried = "原项目文件设有密码，转换后的项目文件不带密码。";
// The first identifier the rows of an old file get; old identifiers are not kept, but for the
// part row's, which the main program reserves.
inline constexpr int kFirstOldRowId = 50;
inline constexpr int kPartRowId = 1;

// readOldProject: the open dialog, then the file into the grids. Cancelling the dialog or the
// password prompt, or a wrong password, takes nothing of the file; a file without the layout of an
// old project file is refused with the conversion's message before anything of it is taken. True
// when a file was chosen in the dialog (Text1 then names it), whatever became of it.
bool ReadOldProject(ConvertApp& app);

}  // namespace qfconvert
