// core/commands.h — the command table of the main window: every handler, routine and window that
// a menu item, a toolbar key or a task-pane node reaches, under the name the code gives it, with the
// part of the program that owns it and whether that part is built. The three surfaces call the
// same entry of this table, so a command cannot do one thing from the menu and another from a
// button.
//
// A command of a part that is not built yet has no handler; its menu items and buttons stay
// disabled. When a part lands it flips its commands to available in kCommands (commands.cpp) and
// binds their handlers when the program starts (its own code binds them; nothing is faked here).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace ui {
class Form;
}

namespace core {

// Legacy names kept as they are: the menu handlers (`cdgjl_Click`), the sheet routines (`Chrh`)
// and the windows that a command shows (`frmgczy`). Order and values match kCommands.
enum class Command : int {
    None = 0,
    // File menu
    Menuxjwj_Click, dak_Click, menuqdgs1_Click, menuqdgs2_Click, cdxdglq_Click, baoc_Click, lcw_Click,
    szmma_Click, dyin_Click, yulan_Click, cddyjsz_Click, wjlbm_Click, tchu_Click,
    // Edit menu
    cdchex_Click, cdhuif_Click, chrdh_Click, fzhih_Click, crx_Click, scx_Click, jianq_Click, fuzhi_Click,
    niant_Click, shch_Click, yjcdbjwb_Click, cdcrtsfh_Click, menudygzt_Click,
    // Project menu
    cdgczy_Click, cdtjx_Click, cdtjxm_Click, ysdjh_Click, gcjs_Click, gcbb_Click, menutjxmj_Click,
    gcslql_Click, menuqcjss_Click, qcxmfl_Click, qcxmtz_Click, jshldyx_Click,
    // Norm menu
    pcde_Click, demk_Click, bjdemk_Click, dell_Click, cddech_Click, cddezh_Click, cddetz_Click,
    cdqtfysz_Click,
    // Fee menu
    fljs_Click, fxqf_Click, zdfxqf_Click, cdtjzxzdj_Click, cdxmslqfjc_Click, cdhsrcwjc_Click,
    // Tools menu
    cdjsq_Click, menusxjss_Click, fzyssj_Click, dyyssj_Click, cdfhysmc_Click, xswjlj_Click,
    menubgldj_Click, cdlsx_Click, cdjsxx_Click, menuzdyjss_Click, menuzjtz_Click, zjbzx_Click,
    cdxjqjjh_Click, asxbh_Click, cdszbghh_Click, bgyssz_Click,
    // View menu
    cdych_Click, cdxsh_Click, cdxsqbl_Click, menuxsjdxs_Click, cdqbxs_Click, cdycm_Click, cdycj_Click,
    cdycxm_Click, cdycbfe_Click, cdgjl_Click, cdztl_Click, czxdao_Click,
    // Help menu
    bzzt_Click, rjzy_Click, yjhcw_Click, about_Click,
    // Fee-class pop-up
    fl_Click, fl13_Click, fl14_Click,
    // Sheet pop-up
    yjjqie_Click, yjfuzh_Click, yjntie_Click, menuxxdctc_Click, cddesy_Click, cddexy_Click,
    yjcdtjx_Click, yjcdtjxm_Click, cdcrpzh_Click, cddygsx_Click, yjbjwb_Click, yjchrh_Click,
    yjshch_Click, cdqxtd_Click, cdtddh_Click, cdtddoh_Click, yjcdtzde_Click, yjqtfysz_Click,
    yjgchjs_Click, yjfxqi_Click, yjzxzdje_Click,
    // Tree-form pop-up
    cdsbjjd_Click, cdsxssj_Click, cdsxsxs_Click, cdsjdzk_Click, cdsdetzh_Click, cdsfysz_Click,
    // Favourites pop-up
    menutjscj_Click, menusxscj_Click, menuscscj_Click,
    // Routines the toolbars call
    Subdkwj,   // open a project file
    Bcdhk,     // save the project
    Chrh,      // insert a row after the current one
    Shchh,     // delete the current row into the undo ring
    Subchex,   // undo
    Subhuif,   // redo
    gljslcdj,  // unit price times quantity on the current row
    gjlswlsmk, // save the norm rows below the current row as a norm module
    Xjzjxm,    // new project of NewProjectKind
    Qdxjwj,    // empty project of the current ProjectKind
    Qdsbgsz,   // sheet layout
    // Windows the toolbars show
    frmgczy,   // project properties, modal, owned by the main window
    frmfxqf,   // fee-class list, modeless without owner
    frmjsq,    // formula calculator, modeless without owner, focus in its formula box
    frmfenxq,  // row analyser, modal, owned by the main window
    frmbxf,    // insurance settings, modal, owned by the main window
    frmqtfy,   // other costs, modeless without owner; run with kOpenModally, modal over the main window
    // Routines only the task pane reaches
    gljcrqh,           // insert a row before the current one
    cdshdh,            // delete a number of rows
    cdxmjfuz,          // copy the project section of the current row
    cdxmjnt,           // insert the copied project section
    Subhkfuz,          // copy the selected block of rows
    Subhknt,           // insert the copied block of rows
    Subqdhcr,          // insert bill-of-quantities rows from the clipboard
    frmdkxmmk,         // project modules, modeless without owner
    ChangeNormNumber,  // the norm picker replacing the norm of the current row
    AddUnitPriceRow,   // a resource row with a price of the user's under the current row
    RepairRowIds,      // identifiers for the rows that lack one
    CutRowBlock,       // the selected block of rows copied, then deleted
    ConvertToBill,     // the open project turned into a bill of quantities
    // Windows and routines the sheet's own events reach
    frmxmjm,    // standard project-section picker, modal, owned by the main window
    frmgclqd,   // bill-of-quantities item picker, modal, owned by the main window
    frmgcxm,    // norm picker in NormPickerMode with the caption NormPickerCaption, modal, owned
    frmdetz,    // norm adjustment of CurrentRow, modal, owned by the main window
    frmdechh,   // norm substitution of CurrentRow, modal, owned by the main window
    frmdezh,    // norm combination of CurrentRow, modal, owned by the main window
    frmdjcsl,   // unit price times quantity row dialog, modeless without owner
    frmFlexNote,               // the note of the sheet cell under the mouse, beside that cell
    // Windows and routines that only the menu commands' handlers reach
    frmxdglq,    // wizard manager, modal, owned by the main window
    frmbjjd,     // node editor of CurrentRow, modal, owned by the main window
    frmysdj,     // unit-price window, modal, owned by the main window
    frmdywj,     // report window of the project kind, modal, owned by the main window
    Subasxbh,    // the 目 and 节 numbers of the sheet renumbered in order
    frmbcde,     // supplementary resources and norms, modal, owned by the main window
    frmdkdemk,   // norm-module insertion, modal, owned by the main window
    frmbjdemk,   // norm-module editor, modal, owned by the main window
    frmdesbffy,  // other costs of CurrentRow, modal, owned by the main window
    frmfljs,     // fee-rate window, modal, owned by the main window
    frmbglsx,    // visible columns of the sheet, modal, owned by the main window
    frmcdjsxx,   // data information, modeless without owner, its Text1 then showing CalcLog
    frmzdyjss,   // custom fee bases, modal, owned by the main window
    frmzjtz,     // total-price adjustment of a computed bill, modal, owned by the main window
    frmzjbzx,    // standard items under 第一部分 or a chapter, modal, owned by the main window
    frmcolor,    // display options, modal, owned by the main window
    frmxmtj,     // item adder, shown modeless and topmost without owner or hidden, the menu's mark following
    // Windows that only other windows open
    frmfcxm,     // where-used rows of CurrentResource, modal, owned by the window that opens it
    frmdehm,     // norm-number picker of NormNumberTarget, modal, owned by the dialog that opens it
    frmphbzc,    // mix or machine-shift composition of CurrentResource, modal, owned by its opener
    frmcldjjs,   // material unit price window, modal, owned by the unit-price window
    frmzczl,     // self-collected material price table, modal, owned by the unit-price window
    Count
};

// Who owns a command: the window itself, or the part of the program whose handler it is.
enum class CommandOwner : int {
    None,
    MainWindow,    // layout and panel toggles of the main window
    NewProject,    // new projects of each kind, restoring item names
    SheetLayout,   // the sheet's layout by project kind
    ProjectFiles,  // open, save, save as
    Password,      // the project password
    Shutdown,      // leaving the program
    Help,          // help file, home page, feedback, about box
    Calculation,   // the calculation engine
    SheetEditing,  // cell entry, rows, clipboard, undo
    SheetViews,    // row data, hiding, tree form, find, file tree, favourites, task pane
    FeeRates,      // fee-rate windows
    ProjectSetup,  // project properties and standard item lists
    RowTools,      // row tools and row dialogs
    OtherCosts,    // other costs and total-price adjustment
    Options,       // wizard, statistics, display options, calculator
    UnitPrices,    // the unit-price window of labour, materials and machines
    Reports,       // the report window
    Norms,         // norm catalogue, norm modules, supplementary norms
    MaterialPrices, // material price calculation and the where-used rows of a resource
};

struct CommandInfo {
    Command id;
    std::string_view name;
    CommandOwner owner;
    bool available;  // the owning part is built and binds a handler at start
};

// The commands in enum order (kCommands[i].id == Command(i)).
extern const CommandInfo kCommands[static_cast<int>(Command::Count)];
// The commands that only the project sheet's own events reach (its double-click, keys and mouse),
// no menu, toolbar or task-pane node.
extern const Command kSheetEventCommands[8];
// The windows and routines that only the handlers of menu commands reach.
extern const Command kMenuCommandWindows[17];
// The windows that only other windows open (the unit-price window's double-click and row menu,
// the norm-number picker of the adjustment and combination dialogs).
extern const Command kWindowOpenedWindows[5];

const CommandInfo& InfoOf(Command command);
// The command of a name ("cdgjl_Click"), or Command::None.
Command CommandNamed(std::string_view name);

// The index with which a window command is run to open its window modally where it is modeless
// from the menus and keys (the sheet's tree form opens frmqtfy so).
inline constexpr int kOpenModally = 1;

// The handlers bound to the commands. A handler receives the index of the menu-array item that
// was clicked (Menuxjwj(3) passes 3), or -1.
class CommandTable {
public:
    using Handler = std::function<void(int index)>;

    CommandTable();
    CommandTable(const CommandTable&) = delete;
    CommandTable& operator=(const CommandTable&) = delete;

    // Binds (or replaces) the handler of a command. The surfaces enable a command by the
    // availability list, not by its binding, so a part that binds its handlers must also mark its
    // commands available in kCommands.
    void Bind(Command command, Handler handler);
    void Bind(Command command, std::function<void()> handler);
    bool Bound(Command command) const;
    static bool Available(Command command);
    // Available commands that have no handler yet (the program's wiring must leave none).
    std::vector<Command> UnboundAvailable() const;

    // Runs the command's handler. A command without a handler is a Failure naming it; the
    // surfaces never get there, as they disable what is not available.
    void Run(Command command, int index = -1) const;

    // How the window a command opens is shown. By default it is modal over the main window; a
    // caller that runs commands from a modal window of its own (the wizard) owns the windows they
    // open, and may fill a window in after its load and before it shows.
    struct Opening {
        ui::Form* owner = nullptr;
        std::function<void(ui::Form&)> beforeShow;
    };
    // Runs the command with the opening for the first window its handler shows.
    void RunFrom(Command command, Opening opening, int index = -1);
    // The opening of the window about to be shown. It is taken once: the windows that window
    // opens in turn are shown as usual.
    Opening TakeOpening();

private:
    std::vector<Handler> handlers_;
    Opening opening_;
};

}  // namespace core
