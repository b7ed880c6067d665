/*
 * Keeps one row of fixed data per command and, in a CommandTable, one handler slot per command,
 * both indexed by the enum value. Handlers are bound first; UnboundAvailable then compares the
 * bindings with the availability column, and Run finds the slot and calls what is in it. RunFrom
 * also parks an Opening in the table while the handler runs, and ShowCommandWindow takes it from
 * there, so the handler itself need not pass it along. Command values outside the enum and runs
 * without a handler end in a base::Failure. Because rows and slots are found by position, a new
 * command needs its enum entry and its row at the same place.
 */
#include "core/commands.h"

#include <string>
#include <utility>

#include "base/failure.h"

namespace core {

// The availability list: a part that lands sets `true` on its own commands.
const CommandInfo kCommands[static_cast<int>(Command::Count)] = {
    {Command::None, "", CommandOwner::None, false},
    {Command::Menuxjwj_Click, "Menuxjwj_Click", CommandOwner::NewProject, true},
    {Command::dak_Click, "dak_Click", CommandOwner::ProjectFiles, true},
    {Command::menuqdgs1_Click, "menuqdgs1_Click", CommandOwner::SheetEditing, true},
    {Command::menuqdgs2_Click, "menuqdgs2_Click", CommandOwner::SheetEditing, true},
    {Command::cdxdglq_Click, "cdxdglq_Click", CommandOwner::SheetViews, true},
    {Command::baoc_Click, "baoc_Click", CommandOwner::ProjectFiles, true},
    {Command::lcw_Click, "lcw_Click", CommandOwner::ProjectFiles, true},
    {Command::szmma_Click, "szmma_Click", CommandOwner::Password, true},
    {Command::dyin_Click, "dyin_Click", CommandOwner::SheetViews, true},
    {Command::yulan_Click, "yulan_Click", CommandOwner::SheetViews, true},
    {Command::cddyjsz_Click, "cddyjsz_Click", CommandOwner::SheetViews, true},
    {Command::wjlbm_Click, "wjlbm_Click", CommandOwner::SheetViews, true},
    {Command::tchu_Click, "tchu_Click", CommandOwner::Shutdown, true},
    {Command::cdchex_Click, "cdchex_Click", CommandOwner::SheetEditing, true},
    {Command::cdhuif_Click, "cdhuif_Click", CommandOwner::SheetEditing, true},
    {Command::chrdh_Click, "chrdh_Click", CommandOwner::SheetEditing, true},
    {Command::fzhih_Click, "fzhih_Click", CommandOwner::SheetEditing, true},
    {Command::crx_Click, "crx_Click", CommandOwner::SheetEditing, true},
    {Command::scx_Click, "scx_Click", CommandOwner::SheetEditing, true},
    {Command::jianq_Click, "jianq_Click", CommandOwner::SheetEditing, true},
    {Command::fuzhi_Click, "fuzhi_Click", CommandOwner::SheetEditing, true},
    {Command::niant_Click, "niant_Click", CommandOwner::SheetEditing, true},
    {Command::shch_Click, "shch_Click", CommandOwner::SheetEditing, true},
    {Command::yjcdbjwb_Click, "yjcdbjwb_Click", CommandOwner::SheetViews, true},
    {Command::cdcrtsfh_Click, "cdcrtsfh_Click", CommandOwner::SheetViews, true},
    {Command::menudygzt_Click, "menudygzt_Click", CommandOwner::SheetViews, true},
    {Command::cdgczy_Click, "cdgczy_Click", CommandOwner::SheetViews, true},
    {Command::cdtjx_Click, "cdtjx_Click", CommandOwner::RowTools, true},
    {Command::cdtjxm_Click, "cdtjxm_Click", CommandOwner::RowTools, true},
    {Command::ysdjh_Click, "ysdjh_Click", CommandOwner::SheetViews, true},
    {Command::gcjs_Click, "gcjs_Click", CommandOwner::SheetViews, true},
    {Command::gcbb_Click, "gcbb_Click", CommandOwner::SheetViews, true},
    {Command::menutjxmj_Click, "menutjxmj_Click", CommandOwner::RowTools, true},
    {Command::gcslql_Click, "gcslql_Click", CommandOwner::RowTools, true},
    {Command::menuqcjss_Click, "menuqcjss_Click", CommandOwner::RowTools, true},
    {Command::qcxmfl_Click, "qcxmfl_Click", CommandOwner::RowTools, true},
    {Command::qcxmtz_Click, "qcxmtz_Click", CommandOwner::RowTools, true},
    {Command::jshldyx_Click, "jshldyx_Click", CommandOwner::RowTools, true},
    {Command::pcde_Click, "pcde_Click", CommandOwner::SheetViews, true},
    {Command::demk_Click, "demk_Click", CommandOwner::SheetViews, true},
    {Command::bjdemk_Click, "bjdemk_Click", CommandOwner::SheetViews, true},
    {Command::dell_Click, "dell_Click", CommandOwner::SheetViews, true},
    {Command::cddech_Click, "cddech_Click", CommandOwner::SheetViews, true},
    {Command::cddezh_Click, "cddezh_Click", CommandOwner::SheetViews, true},
    {Command::cddetz_Click, "cddetz_Click", CommandOwner::SheetViews, true},
    {Command::cdqtfysz_Click, "cdqtfysz_Click", CommandOwner::SheetViews, true},
    {Command::fljs_Click, "fljs_Click", CommandOwner::SheetViews, true},
    {Command::fxqf_Click, "fxqf_Click", CommandOwner::SheetViews, true},
    {Command::zdfxqf_Click, "zdfxqf_Click", CommandOwner::RowTools, true},
    {Command::cdtjzxzdj_Click, "cdtjzxzdj_Click", CommandOwner::RowTools, true},
    {Command::cdxmslqfjc_Click, "cdxmslqfjc_Click", CommandOwner::RowTools, true},
    {Command::cdhsrcwjc_Click, "cdhsrcwjc_Click", CommandOwner::RowTools, true},
    {Command::cdjsq_Click, "cdjsq_Click", CommandOwner::SheetViews, true},
    {Command::menusxjss_Click, "menusxjss_Click", CommandOwner::Calculation, true},
    {Command::fzyssj_Click, "fzyssj_Click", CommandOwner::RowTools, true},
    {Command::dyyssj_Click, "dyyssj_Click", CommandOwner::RowTools, true},
    {Command::cdfhysmc_Click, "cdfhysmc_Click", CommandOwner::NewProject, true},
    {Command::xswjlj_Click, "xswjlj_Click", CommandOwner::SheetViews, true},
    {Command::menubgldj_Click, "menubgldj_Click", CommandOwner::SheetViews, true},
    {Command::cdlsx_Click, "cdlsx_Click", CommandOwner::SheetViews, true},
    {Command::cdjsxx_Click, "cdjsxx_Click", CommandOwner::SheetViews, true},
    {Command::menuzdyjss_Click, "menuzdyjss_Click", CommandOwner::SheetViews, true},
    {Command::menuzjtz_Click, "menuzjtz_Click", CommandOwner::SheetViews, true},
    {Command::zjbzx_Click, "zjbzx_Click", CommandOwner::SheetViews, true},
    {Command::cdxjqjjh_Click, "cdxjqjjh_Click", CommandOwner::RowTools, true},
    {Command::asxbh_Click, "asxbh_Click", CommandOwner::RowTools, true},
    {Command::cdszbghh_Click, "cdszbghh_Click", CommandOwner::SheetViews, true},
    {Command::bgyssz_Click, "bgyssz_Click", CommandOwner::SheetViews, true},
    {Command::cdych_Click, "cdych_Click", CommandOwner::SheetViews, true},
    {Command::cdxsh_Click, "cdxsh_Click", CommandOwner::SheetViews, true},
    {Command::cdxsqbl_Click, "cdxsqbl_Click", CommandOwner::SheetViews, false},
    {Command::menuxsjdxs_Click, "menuxsjdxs_Click", CommandOwner::SheetViews, true},
    {Command::cdqbxs_Click, "cdqbxs_Click", CommandOwner::SheetViews, true},
    {Command::cdycm_Click, "cdycm_Click", CommandOwner::SheetViews, true},
    {Command::cdycj_Click, "cdycj_Click", CommandOwner::SheetViews, true},
    {Command::cdycxm_Click, "cdycxm_Click", CommandOwner::SheetViews, true},
    {Command::cdycbfe_Click, "cdycbfe_Click", CommandOwner::SheetViews, true},
    {Command::cdgjl_Click, "cdgjl_Click", CommandOwner::MainWindow, true},
    {Command::cdztl_Click, "cdztl_Click", CommandOwner::MainWindow, true},
    {Command::czxdao_Click, "czxdao_Click", CommandOwner::MainWindow, true},
    {Command::bzzt_Click, "bzzt_Click", CommandOwner::Help, true},
    {Command::rjzy_Click, "rjzy_Click", CommandOwner::Help, true},
    {Command::yjhcw_Click, "yjhcw_Click", CommandOwner::Help, true},
    {Command::about_Click, "about_Click", CommandOwner::Help, true},
    {Command::fl_Click, "fl_Click", CommandOwner::RowTools, true},
    {Command::fl13_Click, "fl13_Click", CommandOwner::RowTools, true},
    {Command::fl14_Click, "fl14_Click", CommandOwner::RowTools, true},
    {Command::yjjqie_Click, "yjjqie_Click", CommandOwner::SheetEditing, true},
    {Command::yjfuzh_Click, "yjfuzh_Click", CommandOwner::SheetEditing, true},
    {Command::yjntie_Click, "yjntie_Click", CommandOwner::SheetEditing, true},
    {Command::menuxxdctc_Click, "menuxxdctc_Click", CommandOwner::SheetEditing, true},
    {Command::cddesy_Click, "cddesy_Click", CommandOwner::SheetEditing, true},
    {Command::cddexy_Click, "cddexy_Click", CommandOwner::SheetEditing, true},
    {Command::yjcdtjx_Click, "yjcdtjx_Click", CommandOwner::RowTools, true},
    {Command::yjcdtjxm_Click, "yjcdtjxm_Click", CommandOwner::RowTools, true},
    {Command::cdcrpzh_Click, "cdcrpzh_Click", CommandOwner::SheetViews, true},
    {Command::cddygsx_Click, "cddygsx_Click", CommandOwner::SheetViews, true},
    {Command::yjbjwb_Click, "yjbjwb_Click", CommandOwner::SheetViews, true},
    {Command::yjchrh_Click, "yjchrh_Click", CommandOwner::SheetEditing, true},
    {Command::yjshch_Click, "yjshch_Click", CommandOwner::SheetEditing, true},
    {Command::cdqxtd_Click, "cdqxtd_Click", CommandOwner::SheetEditing, true},
    {Command::cdtddh_Click, "cdtddh_Click", CommandOwner::SheetEditing, true},
    {Command::cdtddoh_Click, "cdtddoh_Click", CommandOwner::SheetEditing, true},
    {Command::yjcdtzde_Click, "yjcdtzde_Click", CommandOwner::SheetViews, true},
    {Command::yjqtfysz_Click, "yjqtfysz_Click", CommandOwner::SheetViews, true},
    {Command::yjgchjs_Click, "yjgchjs_Click", CommandOwner::SheetViews, true},
    {Command::yjfxqi_Click, "yjfxqi_Click", CommandOwner::SheetViews, true},
    {Command::yjzxzdje_Click, "yjzxzdje_Click", CommandOwner::RowTools, true},
    {Command::cdsbjjd_Click, "cdsbjjd_Click", CommandOwner::SheetViews, true},
    {Command::cdsxssj_Click, "cdsxssj_Click", CommandOwner::SheetViews, true},
    {Command::cdsxsxs_Click, "cdsxsxs_Click", CommandOwner::SheetViews, true},
    {Command::cdsjdzk_Click, "cdsjdzk_Click", CommandOwner::SheetViews, true},
    {Command::cdsdetzh_Click, "cdsdetzh_Click", CommandOwner::SheetViews, true},
    {Command::cdsfysz_Click, "cdsfysz_Click", CommandOwner::SheetViews, true},
    {Command::menutjscj_Click, "menutjscj_Click", CommandOwner::SheetViews, true},
    {Command::menusxscj_Click, "menusxscj_Click", CommandOwner::SheetViews, true},
    {Command::menuscscj_Click, "menuscscj_Click", CommandOwner::SheetViews, true},
    {Command::Subdkwj, "Subdkwj", CommandOwner::ProjectFiles, true},
    {Command::Bcdhk, "Bcdhk", CommandOwner::ProjectFiles, true},
    {Command::Chrh, "Chrh", CommandOwner::SheetEditing, true},
    {Command::Shchh, "Shchh", CommandOwner::SheetEditing, true},
    {Command::Subchex, "Subchex", CommandOwner::SheetEditing, true},
    {Command::Subhuif, "Subhuif", CommandOwner::SheetEditing, true},
    {Command::gljslcdj, "gljslcdj", CommandOwner::RowTools, true},
    {Command::gjlswlsmk, "gjlswlsmk", CommandOwner::RowTools, true},
    {Command::Xjzjxm, "Xjzjxm", CommandOwner::NewProject, true},
    {Command::Qdxjwj, "Qdxjwj", CommandOwner::NewProject, true},
    {Command::Qdsbgsz, "Qdsbgsz", CommandOwner::SheetLayout, true},
    {Command::frmgczy, "frmgczy", CommandOwner::ProjectSetup, true},
    {Command::frmfxqf, "frmfxqf", CommandOwner::FeeRates, true},
    {Command::frmjsq, "frmjsq", CommandOwner::Options, true},
    {Command::frmfenxq, "frmfenxq", CommandOwner::RowTools, true},
    {Command::frmbxf, "frmbxf", CommandOwner::RowTools, true},
    {Command::frmqtfy, "frmqtfy", CommandOwner::OtherCosts, true},
    {Command::gljcrqh, "gljcrqh", CommandOwner::SheetEditing, true},
    {Command::cdshdh, "cdshdh", CommandOwner::SheetEditing, true},
    {Command::cdxmjfuz, "cdxmjfuz", CommandOwner::SheetEditing, true},
    {Command::cdxmjnt, "cdxmjnt", CommandOwner::SheetEditing, true},
    {Command::Subhkfuz, "Subhkfuz", CommandOwner::SheetEditing, true},
    {Command::Subhknt, "Subhknt", CommandOwner::SheetEditing, true},
    {Command::Subqdhcr, "Subqdhcr", CommandOwner::SheetEditing, true},
    {Command::frmdkxmmk, "frmdkxmmk", CommandOwner::RowTools, true},
    {Command::ChangeNormNumber, "ChangeNormNumber", CommandOwner::SheetViews, true},
    {Command::AddUnitPriceRow, "AddUnitPriceRow", CommandOwner::SheetViews, true},
    {Command::RepairRowIds, "RepairRowIds", CommandOwner::SheetViews, true},
    {Command::CutRowBlock, "CutRowBlock", CommandOwner::SheetViews, true},
    {Command::ConvertToBill, "ConvertToBill", CommandOwner::SheetViews, true},
    {Command::frmxmjm, "frmxmjm", CommandOwner::ProjectSetup, true},
    {Command::frmgclqd, "frmgclqd", CommandOwner::ProjectSetup, true},
    {Command::frmgcxm, "frmgcxm", CommandOwner::SheetViews, true},
    {Command::frmdetz, "frmdetz", CommandOwner::Norms, true},
    {Command::frmdechh, "frmdechh", CommandOwner::Norms, true},
    {Command::frmdezh, "frmdezh", CommandOwner::Norms, true},
    {Command::frmdjcsl, "frmdjcsl", CommandOwner::RowTools, true},
    {Command::frmFlexNote, "frmFlexNote", CommandOwner::SheetEditing, true},
    {Command::frmxdglq, "frmxdglq", CommandOwner::Options, true},
    {Command::frmbjjd, "frmbjjd", CommandOwner::RowTools, true},
    {Command::frmysdj, "frmysdj", CommandOwner::UnitPrices, true},
    {Command::frmdywj, "frmdywj", CommandOwner::Reports, true},
    {Command::Subasxbh, "Subasxbh", CommandOwner::RowTools, true},
    {Command::frmbcde, "frmbcde", CommandOwner::Norms, true},
    {Command::frmdkdemk, "frmdkdemk", CommandOwner::Norms, true},
    {Command::frmbjdemk, "frmbjdemk", CommandOwner::Norms, true},
    {Command::frmdesbffy, "frmdesbffy", CommandOwner::OtherCosts, true},
    {Command::frmfljs, "frmfljs", CommandOwner::FeeRates, true},
    {Command::frmbglsx, "frmbglsx", CommandOwner::Options, true},
    {Command::frmcdjsxx, "frmcdjsxx", CommandOwner::Options, true},
    {Command::frmzdyjss, "frmzdyjss", CommandOwner::OtherCosts, true},
    {Command::frmzjtz, "frmzjtz", CommandOwner::OtherCosts, true},
    {Command::frmzjbzx, "frmzjbzx", CommandOwner::RowTools, true},
    {Command::frmcolor, "frmcolor", CommandOwner::Options, true},
    {Command::frmxmtj, "frmxmtj", CommandOwner::ProjectSetup, true},
    {Command::frmfcxm, "frmfcxm", CommandOwner::MaterialPrices, true},
    {Command::frmdehm, "frmdehm", CommandOwner::Norms, true},
    {Command::frmphbzc, "frmphbzc", CommandOwner::Norms, true},
    {Command::frmcldjjs, "frmcldjjs", CommandOwner::MaterialPrices, true},
    {Command::frmzczl, "frmzczl", CommandOwner::MaterialPrices, true},
};

// These eight, the seventeen of kMenuCommandWindows and the five of kWindowOpenedWindows follow
// one another in the enum without a gap, from frmxmjm up to Count. A command added to that stretch
// belongs in one of the three lists.
const Command kSheetEventCommands[8] = {
    Command::frmxmjm, Command::frmgclqd, Command::frmgcxm, Command::frmdetz,
    Command::frmdechh, Command::frmdezh, Command::frmdjcsl, Command::frmFlexNote,
};

// The length is written both here and in the header and the two must agree. Raising it without
// adding an entry still compiles: the last element is then zero, which is Command::None, and Bind,
// Bound and Run throw on that value.
const Command kMenuCommandWindows[17] = {
    Command::frmxdglq, Command::frmbjjd, Command::frmysdj, Command::frmdywj, Command::Subasxbh,
    Command::frmbcde, Command::frmdkdemk, Command::frmbjdemk, Command::frmdesbffy, Command::frmfljs,
    Command::frmbglsx, Command::frmcdjsxx, Command::frmzdyjss, Command::frmzjtz, Command::frmzjbzx,
    Command::frmcolor, Command::frmxmtj,
};

// Being last in the enum, these commands sit just before Count, so one added after frmzczl must
// still come before Count to get a row and a handler slot.
const Command kWindowOpenedWindows[5] = {Command::frmfcxm, Command::frmdehm, Command::frmphbzc,
                                         Command::frmcldjjs, Command::frmzczl};

namespace {
// Count is the last enumerator and the values run on from 0 without gaps, so this is the number of
// rows including None, and the highest valid slot is kCount - 1.
constexpr int kCount = static_cast<int>(Command::Count);

// The checked index for handlers_. Bind, Bound and Run go through it, so slot 0 never receives a
// handler and asking for None throws instead of touching it.
int Slot(Command command) {
    const int slot = static_cast<int>(command);
    // An enum class with an int base can hold any int through a cast, so both ends are tested.
    // Command::None gives "no such command: 0", and a value equal to kCount is already out of
    // range.
    if (slot <= 0 || slot >= kCount) throw base::Failure("no such command: " + std::to_string(slot));
    return slot;
}
}  // namespace

// Accepts None, unlike Slot, and returns its row, which is marked unavailable. The reference
// points into the static table, so it stays valid after the call. The row is picked by position,
// not by comparing id: a row out of order would give a command another one's name and availability
// while its handler was still found under the right value.
const CommandInfo& InfoOf(Command command) {
    const int slot = static_cast<int>(command);
    if (slot < 0 || slot >= kCount) throw base::Failure("no such command: " + std::to_string(slot));
    return kCommands[slot];
}

// Searches the rows in order for an exact match, case included: "Chrh" is found, "chrh" is not. An
// unknown name is not an error here, but the None it yields makes Bind, Bound and Run throw, so a
// caller has to test the result first.
Command CommandNamed(std::string_view name) {
    for (const CommandInfo& info : kCommands)
        if (info.id != Command::None && info.name == name) return info.id;
    return Command::None;
}

// Creates kCount empty handlers at once. The vector is never resized afterwards, which is why the
// range check in Slot is enough for every access made through it.
CommandTable::CommandTable() : handlers_(kCount) {}

// The later binding wins, and an empty handler stored here leaves the command unbound again. The
// argument type picks the overload: a lambda taking an int lands here, one without parameters in
// the other. A bare nullptr fits both and does not compile.
void CommandTable::Bind(Command command, Handler handler) { handlers_[Slot(command)] = std::move(handler); }

void CommandTable::Bind(Command command, std::function<void()> handler) {
    // An empty function must not be wrapped. The lambda around it would count as a handler, so
    // Bound would say true, UnboundAvailable would not list the command, and Run would fail with
    // std::bad_function_call instead of the Failure that names the command.
    if (!handler) {
        handlers_[Slot(command)] = nullptr;
        return;
    }
    // Adapts a handler without parameters to the stored signature by dropping the index:
    // Run(command, 3) and Run(command) call the same body, which cannot tell them apart.
    handlers_[Slot(command)] = [body = std::move(handler)](int) { body(); };
}

// Looks only at the binding, so it can be true for a command that Available reports as false.
bool CommandTable::Bound(Command command) const { return static_cast<bool>(handlers_[Slot(command)]); }

// Reads only the table, so it needs no CommandTable object and binding a handler does not change
// it. Command::cdxsqbl_Click, for instance, is marked false and stays unavailable even when bound.
// None gives false, but a value outside the enum throws in InfoOf.
bool CommandTable::Available(Command command) { return command != Command::None && InfoOf(command).available; }

std::vector<Command> CommandTable::UnboundAvailable() const {
    std::vector<Command> missing;
    // Starts at 1 to pass over None and pairs row and handler by the same slot, so the result is
    // in enum order. On a fresh table it returns kCount - 2 commands: all but None and
    // cdxsqbl_Click, the two rows marked false.
    for (int slot = 1; slot < kCount; ++slot)
        if (kCommands[slot].available && !handlers_[slot]) missing.push_back(kCommands[slot].id);
    return missing;
}

// Does not consult the availability column, so a bound command runs even if it is marked
// unavailable. It leaves opening_ alone: a handler started by RunFrom that runs another command
// through Run passes the opening on to it. What the handler throws goes through to the caller.
void CommandTable::Run(Command command, int index) const {
    // A reference, so the stored handler is called in place and not copied; a handler therefore
    // has to leave its own binding alone while it runs.
    const Handler& handler = handlers_[Slot(command)];
    if (!handler) throw base::Failure("command " + std::string(InfoOf(command).name) + " has no handler");
    handler(index);
}

// Calls may nest. If a handler run with opening A calls RunFrom with B, the inner handler sees B,
// and afterwards opening_ is again what it was before the inner call: A, or the default if A had
// already been taken.
void CommandTable::RunFrom(Command command, Opening opening, int index) {
    struct Restore {
        // A reference to opening_ itself, since the destructor has to write the saved value back
        // into the table.
        Opening& slot;
        Opening saved;
        // Restoring in a destructor covers a handler that throws as well as one that returns. It
        // also discards an opening that no window took, which would otherwise go to the first
        // window of a later, unrelated command.
        ~Restore() { slot = std::move(saved); }
    } restore{opening_, std::exchange(opening_, std::move(opening))};
    // The opening is in place only during this call. A handler that put off showing its window
    // until after returning would no longer find it.
    Run(command, index);
}

// Moves the opening out and leaves a default one, with no owner and no beforeShow, so a second
// call gives ShowCommandWindow the main window as owner. ShowCommandWindow calls it before loading
// the window, so windows opened during that load do not receive the opening either.
CommandTable::Opening CommandTable::TakeOpening() { return std::exchange(opening_, Opening{}); }

}  // namespace core
