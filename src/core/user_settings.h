// core/user_settings.h — the user's settings in the per-user settings store (application "qfroad"):
// every key with its section, default and target, read by the main window's load and written by
// both exit paths. One table serves the reader and the writer, so the two cannot drift apart.
//
//   Settings     MainTop MainHeight MainLeft MainWidth              the window (twips; "0" maximised)
//   Environment  Filesstyle1 Filesstyle2 Filestitle Filetzym ...     options, the next empty project
//   ColorSet     xystp mystp jystp xmystp bgystp bgdystp bgwxystp    colours and alignments of the
//                xdqsdp mdqsdp jdqsdp xmdqsdp                        sheet
//   SheetSet     lflpd                                               the rate columns switch
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

class QfroadApp;

inline constexpr std::string_view kSettingsApplication = "qfroad";

// The keys, in the order the exit writes them.
enum class UserSetting : int {
    MainTop, MainHeight, MainLeft, MainWidth,
    Filesstyle1, Filesstyle2, Filestitle, Filetzym, Filechym, Filegdls, Filegdxs, Filesxbh, Filesrf, Pddexs, Pdde22,
    xystp, mystp, jystp, xmystp, bgystp, bgdystp, bgwxystp, xdqsdp, mdqsdp, jdqsdp, xmdqsdp,
    lflpd,
    Count
};
inline constexpr int kUserSettingCount = static_cast<int>(UserSetting::Count);

// Which stage of the load reads a key: the window position and the options (stage 10), the
// colours (stage 2).
enum class SettingGroup : int { Window, Environment, Colours };

struct UserSettingKey {
    UserSetting id;
    SettingGroup group;
    std::string_view section;
    std::string_view key;
    std::string_view defaultValue;  // what a missing value reads as
};
// In enum order (kUserSettingKeys[i].id == UserSetting(i)).
extern const UserSettingKey kUserSettingKeys[kUserSettingCount];

const UserSettingKey& KeyOf(UserSetting setting);

// What the load got as far as reading. The exit writes a group only when the load read it, so a
// load that ended early (a damaged file named on the command line, say) does not put defaults over
// the user's stored values; likewise the settings file is rewritten only when it was read whole.
struct SettingsReadState {
    bool window = false;
    bool environment = false;
    bool colours = false;
    bool settingsFile = false;
    bool Read(SettingGroup group) const;
};

// The strict conversions of the stored texts: an integer, blanks around it allowed (a fraction
// rounds to the nearest, a half to even); anything else, an empty text included, is a Failure.
std::int32_t StrictInteger(std::string_view text);
std::int16_t StrictInteger16(std::string_view text);
// "True"/"False" in any letter case, or an integer (not 0 is true); anything else is a Failure.
bool StrictBoolean(std::string_view text);

// The stored text of a key, or its default.
std::string StoredSetting(const QfroadApp& app, UserSetting setting);
// The text the exit writes for a key: the value as it stands now.
std::string CurrentSetting(const QfroadApp& app, UserSetting setting);

// Stage 2: the colours and alignments take their built-in values, then the stored ones; the sheet
// grid takes its back colour, the colour beside its cells and its line colour from them.
void ReadColourSettings(QfroadApp& app);
// Stage 10, first part: the window maximised (a negative top or left, or height and width both 0)
// or in its normal state at the stored place and size.
void ReadWindowPosition(QfroadApp& app);
// Stage 10, second part: the options to their targets (dialog tabs, the sheet's fixed columns and
// fixed-cell lines, the check of "目节顺序编号", the "输入法" button, NormNumberStyle, HideNormLookup).
void ReadEnvironmentOptions(QfroadApp& app);
// Stage 10 without a command-line file: ProjectKind and SheetStyle of the next empty project, and
// NewProjectKind from them (88 for a free table). An unknown kind gives a free table.
void ReadNextProjectKind(QfroadApp& app);

// The exit: every key of the groups read, in table order. A value the store refuses stops the
// writing there (the Failure passes on).
void WriteUserSettings(QfroadApp& app, const SettingsReadState& read);

}  // namespace core
