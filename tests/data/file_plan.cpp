/*
 * Holds the table of planned files, one row per path with its text form and presence, and hands it
 * out as a read-only view. The form checks walk the table to see what must or must not exist, and
 * look up files found on disk here by exact path to learn how their lines are made. A second,
 * shorter list names folders whose files are accepted without a row. Both views point at constants
 * with static storage, so they stay valid for the whole run and callers may keep pointers into
 * them.
 */
#include "file_plan.h"

#include <array>

namespace qfdata {

namespace {

constexpr LineForm C = LineForm::CommaFields;
constexpr LineForm T = LineForm::FreeText;
constexpr LineForm B = LineForm::BlankFields;
constexpr Presence S = Presence::Shipped;
constexpr Presence L = Presence::Later;

// Lookups compare the whole path byte for byte, so the capital in "Enydesj/" matters. Row order
// does not affect the checks, but if a path stood here twice the first row would decide its form.
constexpr PlannedFile kPlannedFiles[] = {
    // 预算定额 and the shared files
    {"dhsjz/dhmc.dpp", C, S},
    {"dhsjz/hntpb.dpp", C, S},
    {"dhsjz/jxtb.dpp", C, S},
    {"dhsjz/debhmc.dpp", C, S},
    {"dhsjz/desjwj.dpp", C, S},
    {"dhsjz/zsm.dpp", T, S},
    {"dhsjz/defxsm.dpp", T, S},
    {"dhsjz/ysdezh.dpp", C, S},
    {"dhsjz/gnbfb3.dpp", B, S},
    {"dhsjz/gnbfb.dpp", B, S},
    {"dhsjz/gjbfb.dpp", B, S},
    {"dhsjz/zjsgclqd.dpp", B, S},
    {"dhsjz/gdsgclqd.dpp", B, S},
    {"dhsjz/luxan.dpp", C, S},
    {"dhsjz/qiaolang.dpp", C, S},
    {"dhsjz/gdsgysxm.dpp", C, S},
    {"dhsjz/dwmcwj.dpp", T, S},
    {"dhsjz/wjlb.dtp", T, Presence::Never},
    {"dhsjz/ysclbzsh.dpp", C, S},
    {"dhsjz/ysylccf.dpp", C, S},
    {"dhsjz/jrgmc.dpp", C, S},
    // 概算定额
    {"gsdesj/gsdemc.dpp", C, S},
    {"gsdesj/gsdesj.dpp", C, S},
    {"gsdesj/gszsm.dpp", T, S},
    {"gsdesj/gsjsm.dpp", T, S},
    {"gsdesj/gsdezh.dpp", C, S},
    // 分项指标
    {"fzdesj/fzdemc.dpp", C, S},
    {"fzdesj/fzdesj.dpp", C, S},
    {"fzdesj/fzzsm.dpp", T, S},
    {"fzdesj/fzjsm.dpp", T, S},
    {"fzdesj/fzdezh.dpp", C, S},
    {"fzdesj/fzlxgc.dpp", C, S},
    {"fzdesj/fzdldq.dpp", C, S},
    {"fzdesj/gsgcfsj.dpp", C, S},
    // 综合指标
    {"zzdesj/zzdemc.dpp", C, S},
    {"zzdesj/zzdesj.dpp", C, S},
    {"zzdesj/zzzsm.dpp", T, S},
    {"zzdesj/zzlxgc.dpp", C, S},
    {"zzdesj/zzqlgc.dpp", C, S},
    {"zzdesj/zzmjfl.dpp", C, S},
    // 补充定额
    {"bchde/bcdecl.dpp", C, S},
    {"bchde/bcdejx.dpp", C, S},
    {"bchde/bcdemc.dpp", C, S},
    {"bchde/bcdesj.dpp", C, S},
    {"bchde/bcdesm.dpp", T, S},
    // 各省补充定额
    {"gsbcdesj/gsbcdemc.dpp", C, S},
    {"gsbcdesj/gsbcdesj.dpp", C, S},
    {"gsbcdesj/gsbcdesm.dpp", T, S},
    {"gsbcdesj/gsbcdezh.dpp", C, S},
    {"gsbcdesj/gsbcglj.dpp", C, S},
    // the enterprise book
    {"qydesj/qydemc.dpp", C, S},
    // bilingual tables
    {"Enydesj/englj.dpp", C, S},
    {"Enydesj/endemc.dpp", C, S},
    {"Enydesj/cnflmc.dpp", T, S},
    {"Enydesj/enflmc.dpp", T, S},
    {"Enydesj/engclqd.dpp", LineForm::NameFields, S},
    // fee rates
    {"feilvbz/dongji.dpp", C, S},
    {"feilvbz/yuji.dpp", C, S},
    {"feilvbz/gaoyu.dpp", C, S},
    {"feilvbz/xingch.dpp", C, S},
    {"feilvbz/linsss.dpp", C, S},
    {"feilvbz/xcglf.dpp", C, S},
    {"feilvbz/zfsbt.dpp", C, S},
    {"feilvbz/zgtqlf.dpp", C, S},
    {"feilvbz/zgqnbt.dpp", C, S},
    {"feilvbz/gdzyf.dpp", C, S},
    {"feilvbz/qyglf.dpp", C, S},
    {"feilvbz/cwfy.dpp", C, S},
    {"feilvbz/bzfl.dpp", LineForm::PaddedFields, S},
    {"feilvbz/qgdyq.dpp", T, S},
    // schemes kept with the vehicle fees
    {"车船养路费/运输费用方案.txt", C, S},
    {"车船养路费/原价计算方案.txt", C, S},
};

// A folder here only permits extra files. The two scheme files under 车船养路费 also have rows above,
// because a row is what makes a file's absence fail.
constexpr std::array<std::string_view, 2> kOpenFolders = {"定额模块", "车船养路费"};

}  // namespace

// The span takes its length from the array, so a new row reaches the checks without a count to
// update.
std::span<const PlannedFile> PlannedFiles() { return kPlannedFiles; }

std::span<const std::string_view> OpenFolders() { return kOpenFolders; }

}  // namespace qfdata
