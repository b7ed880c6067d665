// The translations that need no window: legacy file filters, font families, SendKeys notation,
// key codes and twips.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/failure.h"
#include "platform/qt/file_filter.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/send_keys.h"
#include "ui/types.h"

namespace {

// Descriptions and patterns alternate between the bars, and each pair gives one Qt filter. The
// pattern is added in parentheses unless the description already carries it in ASCII ones;
// full-width parentheses do not count, so that case ends up with both. Semicolons turn into
// spaces, *.* into a plain *, and an empty string gives an empty list.
TEST(QtFileFilters, LegacyPairsBecomeQtFilters) {
    struct Case {
        const char* legacy;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"描述|*.ggy|描述2|*.gqf", {"描述 (*.ggy)", "描述2 (*.gqf)"}},
        {"造价文件(*.ggy)|*.ggy|清单文件(*.gqf)|*.gqf", {"造价文件(*.ggy)", "清单文件(*.gqf)"}},
        {"文本文件|*.txt;*.csv", {"文本文件 (*.txt *.csv)"}},
        {"文本文件(*.txt;*.csv)|*.txt;*.csv", {"文本文件(*.txt *.csv)"}},
        {"所有文件(*.*)|*.*", {"所有文件(*)"}},
        {"所有文件|*.*", {"所有文件 (*)"}},
        {"项目文件（*.ggy）|*.ggy", {"项目文件（*.ggy） (*.ggy)"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.legacy);
        EXPECT_EQ(qtui::QtFileFilters(c.legacy), c.want);
    }
    EXPECT_EQ(qtui::QtFileFilterString("描述|*.ggy|描述2|*.gqf"), "描述 (*.ggy);;描述2 (*.gqf)");
}

TEST(FontMapping, LegacyFamiliesResolveToInstalledFaces) {
    // A fixed set stands in for the machine's fonts, so the expected faces do not depend on what
    // is installed where the test runs.
    const std::set<std::string> installed = {"Noto Serif CJK SC", "Noto Sans CJK SC", "Noto Sans Mono CJK SC",
                                             "DejaVu Sans"};
    const auto isInstalled = [&](const std::string& family) { return installed.count(family) != 0; };
    struct Case {
        const char* family;
        const char* want;
    };
    // Lower case (simhei) and surrounding spaces ( Arial ) do not stop a match. An unmapped family
    // that is installed is kept as it is, while an unknown or empty one falls back to the sans
    // face.
    const Case cases[] = {
        {"宋体", "Noto Serif CJK SC"},     {"新宋体", "Noto Serif CJK SC"},    {"仿宋", "Noto Serif CJK SC"},
        {"仿宋_GB2312", "Noto Serif CJK SC"}, {"楷体", "Noto Serif CJK SC"},  {"楷体_GB2312", "Noto Serif CJK SC"},
        {"黑体", "Noto Sans CJK SC"},       {"微软雅黑", "Noto Sans CJK SC"},  {"SimSun", "Noto Serif CJK SC"},
        {"simhei", "Noto Sans CJK SC"},     {"KaiTi", "Noto Serif CJK SC"},    {"FangSong", "Noto Serif CJK SC"},
        {"MS Sans Serif", "Noto Sans CJK SC"}, {" Arial ", "Noto Sans CJK SC"}, {"Courier New", "Noto Sans Mono CJK SC"},
        {"DejaVu Sans", "DejaVu Sans"},     {"未知字体", "Noto Sans CJK SC"},  {"", "Noto Sans CJK SC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(qtui::ResolveFontFamily(c.family, isInstalled), c.want);
    }
}

TEST(FontMapping, AnInstalledWindowsFaceIsPreferred) {
    // Both faces count as installed here, so the result shows that the Kai face is tried before
    // the serif one.
    const auto withKai = [](const std::string& family) { return family == "AR PL UKai CN" || family == "Noto Serif CJK SC"; };
    EXPECT_EQ(qtui::ResolveFontFamily("楷体_GB2312", withKai), "AR PL UKai CN");
    const auto withSimSun = [](const std::string& family) { return family == "SimSun"; };
    EXPECT_EQ(qtui::ResolveFontFamily("宋体", withSimSun), "SimSun");
    // Nothing installed at all: the last candidate, which the dependencies install.
    EXPECT_EQ(qtui::ResolveFontFamily("黑体", [](const std::string&) { return false; }), "Noto Sans CJK SC");
}

TEST(SendKeys, LegacyNotationGivesKeystrokes) {
    using qtui::KeyStroke;
    struct Case {
        const char* keys;
        std::vector<KeyStroke> want;
    };
    // Ctrl and Alt leave the text empty, while Shift keeps it, so +{TAB} still carries a tab. A
    // modifier before a group reaches each key in it, a number after a name repeats the key, and a
    // character without a key code travels as text with key 0.
    const Case cases[] = {
        {"^ ", {{ui::key::Space, ui::CtrlMask, ""}}},
        {"a", {{'A', 0, "a"}}},
        {"A", {{'A', ui::ShiftMask, "A"}}},
        {"{ENTER}", {{ui::key::Return, 0, "\r"}}},
        {"~", {{ui::key::Return, 0, "\r"}}},
        {"+{TAB}", {{ui::key::Tab, ui::ShiftMask, "\t"}}},
        {"%f", {{'F', ui::AltMask, ""}}},
        {"{F5}", {{ui::key::F5, 0, ""}}},
        {"{LEFT 2}", {{ui::key::Left, 0, ""}, {ui::key::Left, 0, ""}}},
        {"{+}", {{187, ui::ShiftMask, "+"}}},
        {"^(ac)", {{'A', ui::CtrlMask, ""}, {'C', ui::CtrlMask, ""}}},
        {"定额", {{0, 0, "定"}, {0, 0, "额"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(qtui::ParseSendKeys(c.keys), c.want);
    }
}

TEST(SendKeys, MalformedNotationIsAFailure) {
    // In order: an unclosed brace, an unknown name, an unclosed group, a closing parenthesis
    // without its opening one, and a repeat count that is not a number.
    for (const char* keys : {"{ENTER", "{NOSUCHKEY}", "(ab", "ab)", "{LEFT x}"}) {
        SCOPED_TRACE(keys);
        EXPECT_THROW(qtui::ParseSendKeys(keys), base::Failure);
    }
}

TEST(KeyCodes, QtKeysMapToLegacyNumbersAndBack) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int want;
    };
    // The modifiers matter for the keypad: Key_5 gives 53 on the main row but 101 with
    // KeypadModifier. Shift leaves a letter's number alone.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},         {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_5, Qt::NoModifier, 53},         {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_F1, Qt::NoModifier, 112},       {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Return, Qt::NoModifier, 13},    {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},    {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Insert, Qt::NoModifier, 45},    {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Down, Qt::NoModifier, 40},      {Qt::Key_PageDown, Qt::NoModifier, 34},
        {Qt::Key_Plus, Qt::KeypadModifier, 107}, {Qt::Key_Comma, Qt::NoModifier, 188},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(qtui::VbKeyCode(c.qtKey, c.modifiers), c.want);
    }
    // The way back is checked through the way forward with no modifier, so a number that needs
    // KeypadModifier has no place in this list.
    for (int vb : {65, 90, 48, 57, 112, 123, 13, 27, 46, 37, 40, 33}) {
        SCOPED_TRACE(vb);
        EXPECT_EQ(qtui::VbKeyCode(qtui::QtKeyOf(vb), Qt::NoModifier), vb);
    }
    EXPECT_EQ(qtui::VbShift(Qt::ShiftModifier | Qt::ControlModifier), ui::ShiftMask | ui::CtrlMask);
}

TEST(TwipsAndPixels, FifteenTwipsAPixelAt96Dpi) {
    // The resolution is set first because the conversions below depend on it. An inch is 1440
    // twips, so 96 dots an inch make 15 twips a pixel: 285 / 15 = 19 and 64 * 15 = 960.
    qtui::SetScreenDpi(96, 96);
    EXPECT_EQ(qtui::PxX(1440), 96);
    EXPECT_EQ(qtui::PxY(285), 19);
    EXPECT_EQ(qtui::TwipsX(64), 960);
    // Edges are rounded, so that controls that touch in twips touch on the screen.
    const QRect a = qtui::PxRect({0, 0, 1007, 300});
    // The shared edge is 1007 / 15 = 67.13, which rounds to pixel 67 for both rectangles.
    const QRect b = qtui::PxRect({1007, 0, 1007, 300});
    // QRect::right() is the last column inside the rectangle, hence the + 1.
    EXPECT_EQ(a.right() + 1, b.left());
}

TEST(Captions, AccessMarksAreNotShownOnLabels) {
    // A single ampersand is dropped, and a doubled one stands for one literal ampersand.
    EXPECT_EQ(qtui::WithoutAccessMarks("文件(&F)"), QStringLiteral("文件(F)"));
    EXPECT_EQ(qtui::WithoutAccessMarks("甲&&乙"), QStringLiteral("甲&乙"));
}

}  // namespace
