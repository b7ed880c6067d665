/*
 * Moves the user's options between the settings store, the application state and the main window.
 * One key table drives both directions: the Read functions fetch texts through StoredSetting and
 * convert them, and WriteUserSettings walks the table and saves what CurrentSetting reports.
 * Numbers and switches go through the Strict conversions, which throw on bad text, while the
 * window position uses a lenient one. The caller's SettingsReadState links the two halves, as a
 * group that was not read is not written back.
 */
#include "core/user_settings.h"

#include <cctype>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/menu.h"
#include "ui/settings_store.h"

namespace core {

namespace {

using S = UserSetting;
using G = SettingGroup;

constexpr std::string_view kWindowSection = "Settings";
constexpr std::string_view kEnvironmentSection = "Environment";
constexpr std::string_view kColourSection = "ColorSet";
constexpr std::string_view kSheetSection = "SheetSet";

// The main toolbar's check button that switches the input method at the start of an edit.
constexpr std::string_view kInputMethodButton = "输入法";
// Upper bound for the stored Filegdxs value, checked before it is cast to ui::GridLineStyle.
constexpr int kLastFixedCellLineStyle = 13;

// Goes through the unsigned type so that the bit pattern survives: the default bgystp of
// -2147483643 becomes 0x80000005.
ui::Colour AsColour(std::int32_t value) { return static_cast<ui::Colour>(static_cast<std::uint32_t>(value)); }

// Digits with at most one decimal point and an optional exponent, after an optional sign: the
// whole text, blanks around it aside, must be a number.
bool IsWholeNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // At least one digit must stand before an exponent, on either side of the point: "5." and ".5"
    // pass, while "." and "-" do not.
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            // A second point ends the scan like any other foreign character. "1.2.3" stops at
            // index 3 and then fails the final length test.
            break;
        }
    }
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        bool exponent = false;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) exponent = true;
        // An exponent mark needs digits of its own, so "1e" and "1e+" are refused where "1e3"
        // passes.
        if (!exponent) return false;
    }
    return i == text.size();
}

// Tests the whole shape first, so LenientNumber only ever gets a complete number here. The failure
// quotes the text as it was stored, blanks included.
double StrictNumber(std::string_view text) {
    const std::string trimmed = base::text::Trim(text);
    if (!IsWholeNumber(trimmed)) throw base::Failure("not a number: \"" + std::string(text) + "\"");
    return base::LenientNumber(trimmed);
}

// The display options of the colour group and the settings they are read from, in reading order.
template <class Value>
struct DisplayField {
    // A pointer to member lets one loop serve several fields. The value type is a parameter
    // because colours are 32-bit and alignments 16-bit, each with its own conversion.
    Value DisplayOptions::*field;
    UserSetting setting;
};
constexpr DisplayField<std::int32_t> kColourFields[] = {
    {&DisplayOptions::Level1Color, S::xystp},     {&DisplayOptions::Level2Color, S::mystp},
    {&DisplayOptions::Level3Color, S::jystp},     {&DisplayOptions::Level4Color, S::xmystp},
    {&DisplayOptions::GridBackColor, S::bgystp},  {&DisplayOptions::GridBaseColor, S::bgdystp},
    {&DisplayOptions::GridLineColor, S::bgwxystp},
};
// FeeRateDisplay travels with the alignments because it is also a 16-bit value of the Colours
// group, though its key is stored under SheetSet.
constexpr DisplayField<std::int16_t> kAlignFields[] = {
    {&DisplayOptions::Level1Align, S::xdqsdp}, {&DisplayOptions::Level2Align, S::mdqsdp},
    {&DisplayOptions::Level3Align, S::jdqsdp}, {&DisplayOptions::Level4Align, S::xmdqsdp},
    {&DisplayOptions::FeeRateDisplay, S::lflpd},
};

}  // namespace

// KeyOf indexes this table by enum value, so a new setting needs its row at the same position as
// its enumerator. The defaults pass through the same conversions as stored texts and must be
// readable by them; the four window zeros lead to a maximised first start.
const UserSettingKey kUserSettingKeys[kUserSettingCount] = {
    {S::MainTop, G::Window, kWindowSection, "MainTop", "0"},
    {S::MainHeight, G::Window, kWindowSection, "MainHeight", "0"},
    {S::MainLeft, G::Window, kWindowSection, "MainLeft", "0"},
    {S::MainWidth, G::Window, kWindowSection, "MainWidth", "0"},
    {S::Filesstyle1, G::Environment, kEnvironmentSection, "Filesstyle1", "3"},
    {S::Filesstyle2, G::Environment, kEnvironmentSection, "Filesstyle2", "88"},
    {S::Filestitle, G::Environment, kEnvironmentSection, "Filestitle", ""},
    {S::Filetzym, G::Environment, kEnvironmentSection, "Filetzym", "0"},
    {S::Filechym, G::Environment, kEnvironmentSection, "Filechym", "0"},
    {S::Filegdls, G::Environment, kEnvironmentSection, "Filegdls", "0"},
    {S::Filegdxs, G::Environment, kEnvironmentSection, "Filegdxs", "1"},
    {S::Filesxbh, G::Environment, kEnvironmentSection, "Filesxbh", "False"},
    {S::Filesrf, G::Environment, kEnvironmentSection, "Filesrf", "1"},
    {S::Pddexs, G::Environment, kEnvironmentSection, "Pddexs", "0"},
    {S::Pdde22, G::Environment, kEnvironmentSection, "Pdde22", "0"},
    {S::xystp, G::Colours, kColourSection, "xystp", "12582912"},
    {S::mystp, G::Colours, kColourSection, "mystp", "32768"},
    {S::jystp, G::Colours, kColourSection, "jystp", "16512"},
    {S::xmystp, G::Colours, kColourSection, "xmystp", "8421376"},
    {S::bgystp, G::Colours, kColourSection, "bgystp", "-2147483643"},
    {S::bgdystp, G::Colours, kColourSection, "bgdystp", "14737632"},
    {S::bgwxystp, G::Colours, kColourSection, "bgwxystp", "14737632"},
    {S::xdqsdp, G::Colours, kColourSection, "xdqsdp", "1"},
    {S::mdqsdp, G::Colours, kColourSection, "mdqsdp", "1"},
    {S::jdqsdp, G::Colours, kColourSection, "jdqsdp", "1"},
    {S::xmdqsdp, G::Colours, kColourSection, "xmdqsdp", "1"},
    {S::lflpd, G::Colours, kSheetSection, "lflpd", "0"},
};

const UserSettingKey& KeyOf(UserSetting setting) {
    const int slot = static_cast<int>(setting);
    // Count equals the table size and is refused too, since it would index one past the last row.
    if (slot < 0 || slot >= kUserSettingCount) throw base::Failure("no such setting: " + std::to_string(slot));
    return kUserSettingKeys[slot];
}

bool SettingsReadState::Read(SettingGroup group) const {
    switch (group) {
        case G::Window: return window;
        case G::Environment: return environment;
        case G::Colours: return colours;
    }
    // Reached only by a value outside the enum; it counts as not read, so nothing would be written
    // for it.
    return false;
}

std::int32_t StrictInteger(std::string_view text) { return base::ToInt32(StrictNumber(text)); }
std::int16_t StrictInteger16(std::string_view text) { return base::ToInt16(StrictNumber(text)); }

// The two words are tried first and everything else must be a number: "-1" gives true, "0" false,
// and "yes" or an empty text ends in the Failure of StrictNumber.
bool StrictBoolean(std::string_view text) {
    const std::string word = base::text::UCase(base::text::Trim(text));
    if (word == "TRUE") return true;
    if (word == "FALSE") return false;
    return StrictInteger(text) != 0;
}

std::string StoredSetting(const QfroadApp& app, UserSetting setting) {
    const UserSettingKey& key = KeyOf(setting);
    return app.Settings().GetSetting(std::string(kSettingsApplication), std::string(key.section), std::string(key.key),
                                     std::string(key.defaultValue));
}

std::string CurrentSetting(const QfroadApp& app, UserSetting setting) {
    const ModPubVar& state = app.State();
    const DisplayOptions& display = state.display;
    frmzhuct& main = app.Main();
    // A maximised window has no place of its own; a minimised one none worth keeping. Both give
    // "0", which starts the next run maximised.
    const bool placed = main.State() == ui::WindowState::Normal;
    switch (setting) {
        // A normal window partly off the screen is saved as it stands: a top of -120 is stored as
        // "-120", and ReadWindowPosition then starts the next run maximised.
        case S::MainTop: return placed ? base::ShortNumber(main.Top()) : "0";
        case S::MainHeight: return placed ? base::ShortNumber(main.Height()) : "0";
        case S::MainLeft: return placed ? base::ShortNumber(main.Left()) : "0";
        case S::MainWidth: return placed ? base::ShortNumber(main.Width()) : "0";
        case S::Filesstyle1: return base::ShortNumber(state.identity.ProjectKind);
        case S::Filesstyle2: return base::ShortNumber(state.identity.SheetStyle);
        case S::Filestitle: return state.identity.ProjectFilePath;
        case S::Filetzym: return base::ShortNumber(display.AdjustDialogTab);
        case S::Filechym: return base::ShortNumber(display.SubstitutionDialogTab);
        // This and the next three options have no copy in DisplayOptions; the controls themselves
        // hold the value, so they must still exist when the exit writes.
        case S::Filegdls: return base::ShortNumber(main.VSFlexGrid1.FixedCols());
        case S::Filegdxs: return base::ShortNumber(static_cast<int>(main.VSFlexGrid1.GridLinesFixed()));
        case S::Filesxbh: return main.Menu("asxbh").Checked() ? "True" : "False";
        case S::Filesrf: return base::ShortNumber(main.Toolbar1.Button(kInputMethodButton).Value());
        case S::Pddexs: return base::ShortNumber(display.NormNumberStyle);
        case S::Pdde22: return base::ShortNumber(display.HideNormLookup);
        case S::xystp: return base::ShortNumber(display.Level1Color);
        case S::mystp: return base::ShortNumber(display.Level2Color);
        case S::jystp: return base::ShortNumber(display.Level3Color);
        case S::xmystp: return base::ShortNumber(display.Level4Color);
        case S::bgystp: return base::ShortNumber(display.GridBackColor);
        case S::bgdystp: return base::ShortNumber(display.GridBaseColor);
        case S::bgwxystp: return base::ShortNumber(display.GridLineColor);
        case S::xdqsdp: return base::ShortNumber(display.Level1Align);
        case S::mdqsdp: return base::ShortNumber(display.Level2Align);
        case S::jdqsdp: return base::ShortNumber(display.Level3Align);
        case S::xmdqsdp: return base::ShortNumber(display.Level4Align);
        case S::lflpd: return base::ShortNumber(display.FeeRateDisplay);
        // Count is no setting and falls through to the Failure below, as does a value outside the
        // enum.
        case S::Count: break;
    }
    throw base::Failure("no such setting: " + std::to_string(static_cast<int>(setting)));
}

// With an unreadable jystp, for example, levels 1 and 2 have their stored colours and all later
// fields their built-in ones. The Failure also skips the grid calls at the end, so the sheet keeps
// the colours it had.
void ReadColourSettings(QfroadApp& app) {
    DisplayOptions& display = app.State().display;
    // Every value goes back to its built-in one first: a stored value that cannot be read stops the
    // reading and leaves the built-in values in the fields not yet reached.
    const DisplayOptions builtIn;
    for (const auto& [field, setting] : kColourFields) display.*field = builtIn.*field;
    for (const auto& [field, setting] : kAlignFields) display.*field = builtIn.*field;
    for (const auto& [field, setting] : kColourFields) display.*field = StrictInteger(StoredSetting(app, setting));
    for (const auto& [field, setting] : kAlignFields) display.*field = StrictInteger16(StoredSetting(app, setting));

    ui::Grid& sheet = app.Main().VSFlexGrid1;
    sheet.SetBackColor(AsColour(display.GridBackColor));
    sheet.SetBackColorBkg(AsColour(display.GridBaseColor));
    sheet.SetGridColor(AsColour(display.GridLineColor));
}

void ReadWindowPosition(QfroadApp& app) {
    frmzhuct& main = app.Main();
    const double top = base::LenientNumber(StoredSetting(app, S::MainTop));
    const double height = base::LenientNumber(StoredSetting(app, S::MainHeight));
    const double left = base::LenientNumber(StoredSetting(app, S::MainLeft));
    const double width = base::LenientNumber(StoredSetting(app, S::MainWidth));
    // One zero size alone does not maximise; both must be 0. Top and left may be 0, so a window in
    // the screen's corner keeps its place.
    if (top < 0 || left < 0 || (height == 0 && width == 0)) {
        main.SetState(ui::WindowState::Maximized);
        return;
    }
    main.SetState(ui::WindowState::Normal);
    // MoveFrame takes left, top, width, height, which differs from the order in which the keys are
    // stored and read above.
    main.MoveFrame(base::ToInt32(left), base::ToInt32(top), base::ToInt32(width), base::ToInt32(height));
}

// Each option is applied as soon as it is read, so a Failure leaves the earlier ones in force and
// the later ones untouched.
void ReadEnvironmentOptions(QfroadApp& app) {
    DisplayOptions& display = app.State().display;
    frmzhuct& main = app.Main();
    auto integer16 = [&](UserSetting s) { return StrictInteger16(StoredSetting(app, s)); };
    display.AdjustDialogTab = integer16(S::Filetzym);
    display.SubstitutionDialogTab = integer16(S::Filechym);
    main.VSFlexGrid1.SetFixedCols(integer16(S::Filegdls));
    const std::int16_t lineStyle = integer16(S::Filegdxs);
    // The range is tested before the cast, as the cast itself would accept any number. A stored 14
    // throws here, after the fixed columns were already set.
    if (lineStyle < 0 || lineStyle > kLastFixedCellLineStyle)
        throw base::Failure("fixed-cell line style " + std::to_string(lineStyle) + " outside 0..13");
    main.VSFlexGrid1.SetGridLinesFixed(static_cast<ui::GridLineStyle>(lineStyle));
    main.Menu("asxbh").SetChecked(StrictBoolean(StoredSetting(app, S::Filesxbh)));
    main.Toolbar1.Button(kInputMethodButton).SetValue(integer16(S::Filesrf));
    display.NormNumberStyle = integer16(S::Pddexs);
    display.HideNormLookup = integer16(S::Pdde22);
}

void ReadNextProjectKind(QfroadApp& app) {
    ProjectIdentity& identity = app.State().identity;
    // Both texts are converted before identity is touched, so an unreadable one leaves the project
    // identity unchanged.
    std::int16_t kind = StrictInteger16(StoredSetting(app, S::Filesstyle1));
    std::int16_t style = StrictInteger16(StoredSetting(app, S::Filesstyle2));
    if (kind != Budget && kind != Estimate && kind != BillOfQuantities && kind != FeasibilityEstimate &&
        kind != ProjectProposal) {
        // The style is replaced together with the kind, because a style stored for an unknown kind
        // has no meaning for the substitute. With a known kind the stored style is taken
        // unchecked.
        kind = BillOfQuantities;
        style = FreeTableStyle;
    }
    identity.ProjectKind = kind;
    identity.SheetStyle = style;
    // A bill of quantities in free-table style is told apart by the style number; every other
    // combination uses the kind itself. An unknown kind therefore also ends as FreeTableStyle
    // here.
    identity.NewProjectKind = kind == BillOfQuantities && style == FreeTableStyle ? std::int16_t{FreeTableStyle} : kind;
}

void WriteUserSettings(QfroadApp& app, const SettingsReadState& read) {
    for (const UserSettingKey& key : kUserSettingKeys) {
        // The test goes by group, not by section: when only the colours were read, the eleven
        // ColorSet keys and lflpd are saved and the window and environment keys keep their stored
        // texts.
        if (!read.Read(key.group)) continue;
        // Each value is fetched just before it is saved, so a Failure from either call leaves the
        // keys before it already written.
        app.Settings().SaveSetting(std::string(kSettingsApplication), std::string(key.section), std::string(key.key),
                                   CurrentSetting(app, key.id));
    }
}

}  // namespace core
