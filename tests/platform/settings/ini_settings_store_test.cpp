/*
 * Checks the INI settings store against real files, and the folder and search-path lookups against
 * a changed process environment. The store tests save through one object and read back through
 * GetSetting, through a second store on the same folder, or as the raw text of the file, so that
 * both the calls and the file format are pinned. The failure tests break a save by means of the
 * file system or a process limit and expect base::Failure. Limits, signal handlers, permissions
 * and environment variables outlive a test, so the tests that change them put them back.
 */
#include "platform/settings/ini_settings_store.h"

#include "base/failure.h"
#include "platform/settings/xdg_folders.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives "", the same as an empty one, so a missing file shows up as a
// failed text comparison and not as an exception.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of its statement, so the text is in the file
// before the store reads it. The parent is made first because the fixture does not create folder_.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The iterator gives names in no fixed order; comparing the result without sorting works because
// the callers expect a single entry. Hidden files are listed too, so a leftover temporary file
// would be seen.
std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// Members are built in the order they are written: folder_ needs temp_, and store_ needs folder_.
class IniSettingsStoreTest : public ::testing::Test {
protected:
    qftest::TempFolder temp_;
    fs::path folder_ = temp_ / "qingfeng";
    settings::IniSettingsStore store_{folder_};
};

TEST_F(IniSettingsStoreTest, AnyTextSurvivesAReload) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"Settings", "MainTop", "1200"},
        {"Settings", "MainLeft", ""},
        {"Settings", "MainWidth", " 9600 "},
        {"Environment", "Filestitle", "/home/用户/项目文件夹/桥梁 工程.ggy"},
        {"Environment", "Formula", "a=b==c"},
        {"Environment", "Lines", "第一行\n第二行\r\n第三行\n"},
        {"Environment", "Windows", "C:\\路径\\new\\file.ggy"},
        {"Environment", "Backslash", "trailing\\"},
        {"Environment", "LooksLikeASection", "[Settings]"},
        {"Environment", "Tab", "a\tb"},
        {"Odd keys", "key=with=equals", "1"},
        {"Odd keys", "[bracket]", "2"},
        {"Odd keys", "back\\slash\nkey", "3"},
        {"Odd keys", "中文键", "中文值"},
        {"[Odd] section\\", "k", "4"},
        {"", "", "empty names"},
    };
    for (const Case& c : cases) store_.SaveSetting("qfroad", c.section, c.key, c.value);

    // A second store on the same folder has to get the values from the file; asking store_ again
    // would not prove that they were written.
    const settings::IniSettingsStore reloaded(folder_);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        // No case has "<default>" as its value, so a lost key is noticed even where the stored
        // value is empty.
        EXPECT_EQ(reloaded.GetSetting("qfroad", c.section, c.key, "<default>"), c.value);
    }
    // The file stays readable UTF-8 text, one line per value.
    const std::string text = ReadText(folder_ / "qfroad.ini");
    EXPECT_NE(text.find("[Settings]\nMainTop=1200\n"), std::string::npos) << text;
    EXPECT_NE(text.find("中文键=中文值\n"), std::string::npos) << text;
}

TEST_F(IniSettingsStoreTest, NamesIgnoreCaseAndKeepOneValue) {
    store_.SaveSetting("qfroad", "Settings", "MainTop", "100");
    EXPECT_EQ(store_.GetSetting("QFROAD", "SETTINGS", "maintop", "0"), "100");
    // On a file system that tells case apart, using the name as given would create a second file,
    // QfRoad.ini, beside the first.
    store_.SaveSetting("QfRoad", "settings", "MAINTOP", "200");
    EXPECT_EQ(store_.GetSetting("qfroad", "Settings", "MainTop", "0"), "200");
    // One file, one section, one key: the first spelling stays.
    EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"qfroad.ini"});
    EXPECT_EQ(ReadText(folder_ / "qfroad.ini"), "[Settings]\nMainTop=200\n");
}

TEST_F(IniSettingsStoreTest, AbsentValuesGiveTheDefault) {
    EXPECT_EQ(store_.GetSetting("qfroad", "Settings", "MainTop", "0"), "0");  // no file, no folder yet
    EXPECT_EQ(store_.GetSetting("qfroad", "Settings", "MainTop"), "");
    store_.SaveSetting("qfroad", "Environment", "Filesstyle1", "3");
    EXPECT_EQ(store_.GetSetting("qfroad", "Settings", "Filesstyle1", "x"), "x");   // other section
    EXPECT_EQ(store_.GetSetting("qfroad", "Environment", "Filesstyle2", "88"), "88");
    store_.SaveSetting("qfroad", "Environment", "Filesrf", "");
    EXPECT_EQ(store_.GetSetting("qfroad", "Environment", "Filesrf", "1"), "");  // stored empty is not absent
}

TEST_F(IniSettingsStoreTest, ApplicationsAreKeptApart) {
    store_.SaveSetting("qfroad", "Settings", "MainLeft", "10");
    store_.SaveSetting("qffee", "Settings", "MainLeft", "1000");
    EXPECT_EQ(store_.GetSetting("qfroad", "Settings", "MainLeft"), "10");
    EXPECT_EQ(store_.GetSetting("qffee", "Settings", "MainLeft"), "1000");
    EXPECT_EQ(store_.GetSetting("qfedit", "Settings", "MainLeft", "none"), "none");
    EXPECT_TRUE(fs::exists(folder_ / "qfroad.ini"));
    EXPECT_TRUE(fs::exists(folder_ / "qffee.ini"));
}

TEST_F(IniSettingsStoreTest, ApplicationNamesCannotLeaveTheFolder) {
    // The last name needs its explicit length of 3: built from the plain literal it would stop at
    // the zero byte and become the valid name "a".
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "../qfroad", "a/b", std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(store_.SaveSetting(name, "Settings", "MainTop", "1"), base::Failure);
        EXPECT_THROW(store_.GetSetting(name, "Settings", "MainTop"), base::Failure);
    }
    // Joined to folder_ unchecked, "../qfroad" would land one level up, which is exactly this
    // path.
    EXPECT_FALSE(fs::exists(temp_ / "qfroad.ini"));
}

TEST_F(IniSettingsStoreTest, ReadsAHandEditedFileAndKeepsItsOtherValues) {
    WriteText(folder_ / "qfroad.ini",
              "\xEF\xBB\xBF"
              "stray=before any section\r\n"
              "[Settings]\r\n"
              "MainTop=5\r\n"
              "\r\n"
              "not an entry\r\n"
              "[ColorSet]\r\n"
              "xystp=255\r\n"
              "[settings]\r\n"
              "MainTop=6\r\n"
              "MainHeight=7\r\n");
    EXPECT_EQ(store_.GetSetting("qfroad", "Settings", "MainTop"), "6");  // the later line wins
    // MainHeight stands only under the second header, "[settings]", so finding it shows that the
    // two blocks are read as one section.
    EXPECT_EQ(store_.GetSetting("qfroad", "Settings", "MainHeight"), "7");
    EXPECT_EQ(store_.GetSetting("qfroad", "ColorSet", "xystp"), "255");
    EXPECT_EQ(store_.GetSetting("qfroad", "Settings", "stray", "none"), "none");

    store_.SaveSetting("qfroad", "ColorSet", "mystp", "32768");
    // One save rewrites the whole file. The repeated section is folded into the place of the
    // first, MainTop keeps its position with the later value 6, and the byte order mark, the stray
    // line, the blank line, the line that is no entry and the carriage returns are gone.
    EXPECT_EQ(ReadText(folder_ / "qfroad.ini"),
              "[Settings]\nMainTop=6\nMainHeight=7\n[ColorSet]\nxystp=255\nmystp=32768\n");
}

TEST_F(IniSettingsStoreTest, AnUnreadableFileReadsAsDefaultsAndIsNeverOverwritten) {
    // A folder where the file should be: it cannot be read, and writing over it would lose it.
    fs::create_directories(folder_ / "qfroad.ini" / "keep");
    EXPECT_EQ(store_.GetSetting("qfroad", "Settings", "MainTop", "0"), "0");
    EXPECT_THROW(store_.SaveSetting("qfroad", "Settings", "MainTop", "1"), base::Failure);
    EXPECT_TRUE(fs::is_directory(folder_ / "qfroad.ini" / "keep"));
}

TEST_F(IniSettingsStoreTest, AFolderThatCannotBeMadeFailsTheSave) {
    WriteText(temp_ / "blocker", "a file, not a folder");
    // A plain file as parent stops the folder from being made even for root. Constructing the
    // store must still succeed, as only the save is expected to throw.
    settings::IniSettingsStore blocked(temp_ / "blocker" / "qingfeng");
    EXPECT_THROW(blocked.SaveSetting("qfroad", "Settings", "MainTop", "1"), base::Failure);
    EXPECT_EQ(blocked.GetSetting("qfroad", "Settings", "MainTop", "0"), "0");
}

// A write that fails half-way (here: the file-size limit, as a full disk would) leaves the old
// file whole and no temporary file beside it. Unlike a read-only folder this also holds for root.
TEST_F(IniSettingsStoreTest, AFailedWriteLeavesTheOldFile) {
    store_.SaveSetting("qfroad", "Settings", "MainTop", "1200");
    const std::string before = ReadText(folder_ / "qfroad.ini");

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write fails with an error the store can report.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges. The old file
    // takes 24 bytes and fits; the new text, with a value of 500 characters, runs past 64.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(store_.SaveSetting("qfroad", "Environment", "Filestitle", std::string(500, 'x')), base::Failure);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The handler comes back after the limit is lifted; the other way round, a large write in
    // between could end the process.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(ReadText(folder_ / "qfroad.ini"), before);
    EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"qfroad.ini"});
    // The same store object is asked, so the failed value must not linger in memory either.
    EXPECT_EQ(store_.GetSetting("qfroad", "Environment", "Filestitle", "none"), "none");
}

TEST_F(IniSettingsStoreTest, AReadOnlyFolderLeavesTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    store_.SaveSetting("qfroad", "Settings", "MainTop", "1200");
    const std::string before = ReadText(folder_ / "qfroad.ini");
    // Read and execute still let the old file be opened, but no new entry can be made in the
    // folder. The file itself stays writable, so the expected failure relies on the save needing
    // such an entry.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(store_.SaveSetting("qfroad", "Settings", "MainTop", "1"), base::Failure);
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_EQ(ReadText(folder_ / "qfroad.ini"), before);
}

// The environment of the process, restored after each test.
class EnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv may invalidate the pointer from getenv.
            // An unset variable is kept as nullopt, apart from one that is set but empty.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) ::setenv(name, value->c_str(), 1);
            else ::unsetenv(name);
        }
    }
    // A null value removes the variable, which lets a table of cases cover "unset" as well as
    // "empty".
    static void Set(const char* name, const char* value) {
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }

    // A test that changes a further variable must add it here, or the change leaks into the tests
    // after it.
    static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "PATH"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
    qftest::TempFolder temp_;
};

TEST_F(EnvironmentTest, XdgFoldersFollowTheBaseDirectoryRules) {
    struct Case {
        const char* xdg;
        const char* config;
        const char* data;
    };
    // A relative value is invalid by the rules and falls back to the home folder.
    const Case cases[] = {
        {nullptr, "/home/u/.config", "/home/u/.local/share"},
        {"", "/home/u/.config", "/home/u/.local/share"},
        {"relative/folder", "/home/u/.config", "/home/u/.local/share"},
        {"/srv/xdg", "/srv/xdg", "/srv/xdg"},
    };
    Set("HOME", "/home/u");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        Set("XDG_CONFIG_HOME", c.xdg);
        Set("XDG_DATA_HOME", c.xdg);
        // Both functions must read the environment on every call, since the loop changes it
        // between calls within one process.
        EXPECT_EQ(settings::UserConfigFolder(), fs::path(c.config));
        EXPECT_EQ(settings::UserDataFolder(), fs::path(c.data));
    }
}

TEST_F(EnvironmentTest, SearchPathKeepsOnlyAbsoluteFolders) {
    // Of the six entries, the empty one, "relative/bin" and "." depend on the current folder and
    // are dropped; the other three keep their order.
    Set("PATH", "/usr/local/bin::relative/bin:/usr/bin:.:/bin");
    EXPECT_EQ(settings::ExecutableSearchFolders(),
              (std::vector<fs::path>{"/usr/local/bin", "/usr/bin", "/bin"}));
}

TEST_F(EnvironmentTest, TheProgramsStoreLivesUnderTheConfigFolder) {
    // Set before the store is made, so that the test writes into its own folder and not into the
    // user's real settings.
    Set("XDG_CONFIG_HOME", temp_.Path().c_str());
    auto store = settings::MakeUserSettingsStore();
    store->SaveSetting("qfroad", "Environment", "Filesstyle1", "3");
    EXPECT_EQ(ReadText(temp_ / "qingfeng" / "qfroad.ini"), "[Environment]\nFilesstyle1=3\n");
    EXPECT_EQ(store->GetSetting("qfroad", "Environment", "Filesstyle1"), "3");
}

}  // namespace
