// The user's settings in the store: the strict reading of stored numbers and switches, the kind of
// the next empty project, and what a missing value reads as.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/failure.h"
#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/user_settings.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace {

// Blanks around a number, a leading plus and an exponent are accepted. Halves go to the even
// neighbour: 1.5 and 2.5 both give 2, where rounding half up would give 3 for the second. Empty
// text, trailing letters, a thousands comma and a full-width digit are refused.
TEST(SettingsStoreValues, IntegersAreReadStrictly) {
    struct Case {
        const char* text;
        std::optional<int> value;  // nullopt: a Failure
    };
    const Case cases[] = {
        {"12", 12},      {" 12 ", 12},   {"-2147483643", -2147483643}, {"+7", 7}, {"1.5", 2}, {"2.5", 2},
        {"1e2", 100},    {"0", 0},       {"", std::nullopt},           {"  ", std::nullopt},
        {"12abc", std::nullopt},         {"abc", std::nullopt},        {"1e", std::nullopt},
        {"1,000", std::nullopt},         {"--1", std::nullopt},        {"３", std::nullopt},
    };
    for (const Case& c : cases) {
        // The quotes make blanks visible in a failure trace, so "" and "  " can be told apart.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        if (c.value) {
            EXPECT_EQ(core::StrictInteger(c.text), *c.value);
        } else {
            EXPECT_THROW(core::StrictInteger(c.text), base::Failure);
        }
    }
    // 32768 is one above the 16-bit maximum and must throw instead of wrapping to -32768, which is
    // itself still a legal value.
    EXPECT_THROW(core::StrictInteger16("32768"), base::Failure);
    EXPECT_EQ(core::StrictInteger16("-32768"), -32768);
}

TEST(SettingsStoreValues, SwitchesAreTrueFalseOrNumbers) {
    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    // Letter case and outer blanks don't matter, and a nonzero number such as -1 is true. Another
    // word, or no text, is a Failure and not a silent false.
    const Case cases[] = {{"True", true},   {"false", false},        {" TRUE ", true},      {"0", false},
                          {"-1", true},     {"yes", std::nullopt},   {"", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        if (c.value) {
            EXPECT_EQ(core::StrictBoolean(c.text), *c.value);
        } else {
            EXPECT_THROW(core::StrictBoolean(c.text), base::Failure);
        }
    }
}

class SettingsStoreApp : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    // Declared last because it is built from the folder and services above; members are
    // constructed in declaration order and destroyed in reverse, so those outlive it.
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, ui, noCrypto, noWorkbooks};
};

TEST_F(SettingsStoreApp, TheNextEmptyProjectComesFromTheStoredKind) {
    struct Case {
        const char* name;
        const char *kind, *style;  // nullptr: not stored
        int projectKind, sheetStyle, newProjectKind;
    };
    // A bill and a free table share ProjectKind 3, and only SheetStyle 88 separates them.
    // NewProjectKind folds both into one number: 3 with style 0 gives 3, 3 with style 88 gives 88.
    // An unknown kind falls back to the free table, even when style 0 is stored.
    const Case cases[] = {
        {"nothing stored: a free table", nullptr, nullptr, 3, 88, 88},
        {"a budget", "1", "0", 1, 0, 1},
        {"a bill of quantities", "3", "0", 3, 0, 3},
        {"a free table", "3", "88", 3, 88, 88},
        {"a proposal", "6", "0", 6, 0, 6},
        {"kind 4 is no kind", "4", "0", 3, 88, 88},
        {"kind 88 is no kind either", "88", "88", 3, 88, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a case that stores nothing would read the values of the case before it.
        settings.Clear();
        if (c.kind) settings.SaveSetting("qfroad", "Environment", "Filesstyle1", c.kind);
        if (c.style) settings.SaveSetting("qfroad", "Environment", "Filesstyle2", c.style);
        core::ReadNextProjectKind(app);
        EXPECT_EQ(app.State().identity.ProjectKind, c.projectKind);
        EXPECT_EQ(app.State().identity.SheetStyle, c.sheetStyle);
        EXPECT_EQ(app.State().identity.NewProjectKind, c.newProjectKind);
    }
}

TEST_F(SettingsStoreApp, KeysAreFoundWithoutRegardToLetterCaseAndDefaultWhenAbsent) {
    // Saved with other letter case than the program uses, then read back through the enum. The
    // other settings below are not stored, so they return their own default texts.
    settings.SaveSetting("QFROAD", "colorset", "XYSTP", "255");
    EXPECT_EQ(core::StoredSetting(app, core::UserSetting::xystp), "255");
    EXPECT_EQ(core::StoredSetting(app, core::UserSetting::bgystp), "-2147483643");
    EXPECT_EQ(core::StoredSetting(app, core::UserSetting::Filesxbh), "False");
    EXPECT_EQ(core::StoredSetting(app, core::UserSetting::Filesrf), "1");
    EXPECT_EQ(core::StoredSetting(app, core::UserSetting::Filestitle), "");
}

}  // namespace
