/*
 * Checks the desktop integration: the entry text for each program, and the MIME package, entries
 * and icons written below a data folder. Entry tests pull single lines out with LineValue and run
 * the Exec value through ParseExec, an independent reader, so that quoting is judged by what a
 * desktop would get back. Tests of the cache tools put shell scripts in place of the real ones;
 * these append to a shared log, whose full text shows which tools ran, in what order and with what
 * argument. Refused writes must pass without an exception, and an unchanged second run must leave
 * files and caches alone.
 */
#include "platform/settings/xdg_file_association.h"

#include "platform/settings/xdg_folders.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A missing file reads as "", so the content checks below fail with an empty text shown.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the first line that starts with the key and "=". The match is tied to the start of the
// line, so "Name" finds neither "GenericName=" nor "Name[zh_CN]=". A missing key gives nullopt,
// while a key with nothing after the "=" gives "".
std::optional<std::string> LineValue(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return std::nullopt;
}

// Reads an Exec value as a desktop does, by the Desktop Entry rules: first the escapes of string
// values, then the quoting of arguments, then "%%". Nothing on failure (an invalid line).
std::optional<std::vector<std::string>> ParseExec(const std::string& value) {
    // The two levels of escaping are undone in separate passes, in this order. For a path with "$"
    // the file holds "/tmp/a\\$b/qfroad" in quotes: this pass turns the two backslashes into one,
    // and the quoting pass then reads the remaining backslash and "$" as a plain "$".
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            unescaped += value[i];
            continue;
        }
        // A backslash at the very end has nothing to escape, which makes the line invalid.
        if (++i == value.size()) return std::nullopt;
        switch (value[i]) {
        case 's': unescaped += ' '; break;
        case 'n': unescaped += '\n'; break;
        case 't': unescaped += '\t'; break;
        case 'r': unescaped += '\r'; break;
        case '\\': unescaped += '\\'; break;
        default: return std::nullopt;
        }
    }
    // Characters that may stand only inside quotes. "%" is not among them, so a path with "%"
    // needs doubling but no quotes.
    const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (i < unescaped.size()) {
        if (unescaped[i] == ' ') {
            ++i;
            continue;
        }
        std::string argument;
        if (unescaped[i] == '"') {
            // The loop has no end condition of its own: it leaves at the closing quote, and
            // running out of text first means the quote was never closed.
            for (++i;; ++i) {
                if (i == unescaped.size()) return std::nullopt;
                const char c = unescaped[i];
                if (c == '"') break;
                if (c == '\\') {
                    if (++i == unescaped.size()) return std::nullopt;
                    // Inside quotes a backslash may stand only before these four characters;
                    // before any other it makes the line invalid.
                    if (std::string("\"`$\\").find(unescaped[i]) == std::string::npos) return std::nullopt;
                    argument += unescaped[i];
                } else if (c == '%') {
                    if (++i == unescaped.size() || unescaped[i] != '%') return std::nullopt;  // no codes in quotes
                    argument += '%';
                } else {
                    argument += c;
                }
            }
            // Steps past the closing quote, on which the loop stopped; left there, it would be
            // taken as the opening of another argument.
            ++i;
        } else {
            for (; i < unescaped.size() && unescaped[i] != ' '; ++i) {
                if (reserved.find(unescaped[i]) != std::string::npos) return std::nullopt;
                // The character is added before the "%%" check, which then only skips the second
                // one: "/tmp/100%%/qfroad" becomes "/tmp/100%/qfroad".
                argument += unescaped[i];
                // "%%" is one "%"; a field code ("%f") stays as it is for the caller.
                if (unescaped[i] == '%' && i + 1 < unescaped.size() && unescaped[i + 1] == '%') ++i;
            }
        }
        arguments.push_back(argument);
    }
    // An empty value gives an empty list and not a failure. Callers that pass value_or("") for a
    // missing Exec line therefore get a list that does not match the expected one.
    return arguments;
}

// A stand-in for a cache tool: logs its arguments, touches the cache, then fails.
void WriteFakeTool(const fs::path& folder, const std::string& name, const std::string& cache, const fs::path& log) {
    fs::create_directories(folder);
    const fs::path tool = folder / name;
    // The script logs the number of arguments before the first argument, so a folder split at its
    // blank would show as 2 and not 1. The log path sits in single quotes in the script and must
    // not contain one itself. The stream closes with this statement, before the script can be run.
    std::ofstream(tool) << "#!/bin/sh\n"
                        << "printf '%s %s|%s\\n' '" << name << "' \"$#\" \"$1\" >> '" << log.string() << "'\n"
                        << "touch \"$1/" << cache << "\"\n"
                        << "exit 3\n";
    // A file made through a stream has no execute bit, and without it the script could not be
    // started.
    fs::permissions(tool, fs::perms::owner_all);
}

TEST(DesktopEntry, ExecKeepsAnyProgramPathOneArgument) {
    const settings::DesktopProgram& qfroad = settings::DesktopProgramNamed("qfroad");
    for (const std::string path : {
             "/opt/qingfeng/qfroad",
             "/opt/青枫 公路造价/qfroad",
             "/home/u/my \"quoted\" folder/qfroad",
             "/tmp/it's here/qfroad",
             "/tmp/$HOME`id`/qfroad",
             "/tmp/back\\slash\\n/qfroad",
             "/tmp/100% sure %f/qfroad",
             "/tmp/tab\there\nnew line;&|<>~*?#()/qfroad",
         }) {
        SCOPED_TRACE(path);
        const std::string text = settings::DesktopEntryText(qfroad, path);
        const std::optional<std::string> exec = LineValue(text, "Exec");
        // An assertion and not an expectation, because the next check dereferences the value.
        ASSERT_TRUE(exec.has_value()) << text;
        // The path must come back byte for byte as one argument, with the field code as a second
        // one outside the quotes. For the path that itself contains "%f" this works only if its
        // "%" signs are doubled, as ParseExec rejects a single one within quotes.
        EXPECT_EQ(ParseExec(*exec), (std::vector<std::string>{path, "%f"})) << *exec;
        // Every line break of the path is escaped: the entry keeps one line per key.
        EXPECT_EQ(exec->find('\n'), std::string::npos);
    }
}

// The Exec line as the plain xdg-open of a desktop without its own opener reads it: split at blanks,
// quotes kept. A path is quoted only when it holds a character the Desktop Entry rules reserve.
TEST(DesktopEntry, ExecQuotesAProgramPathOnlyWhereTheRulesAskForIt) {
    const settings::DesktopProgram& qfroad = settings::DesktopProgramNamed("qfroad");
    struct Case {
        const char* path;
        const char* exec;
    };
    // The expected texts are what stands in the file, after both levels of escaping. In the "$"
    // case the C++ literal has four backslashes, the file has two, and one is left for the quoting
    // rules. Letters outside ASCII are not reserved, so the second path stays unquoted.
    for (const Case& c : {
             Case{"/opt/qingfeng/qfroad", "/opt/qingfeng/qfroad %f"},
             Case{"/home/用户/青枫公路造价/qfroad", "/home/用户/青枫公路造价/qfroad %f"},
             Case{"/opt/qf-1.5_x86+64/qfroad", "/opt/qf-1.5_x86+64/qfroad %f"},
             Case{"/tmp/100%/qfroad", "/tmp/100%%/qfroad %f"},
             Case{"/opt/青枫 公路/qfroad", "\"/opt/青枫 公路/qfroad\" %f"},
             Case{"/tmp/it's/qfroad", "\"/tmp/it's/qfroad\" %f"},
             Case{"/tmp/a$b/qfroad", "\"/tmp/a\\\\$b/qfroad\" %f"},
             Case{"~/qfroad", "\"~/qfroad\" %f"},
             Case{"/tmp/(x)/qfroad", "\"/tmp/(x)/qfroad\" %f"},
         }) {
        SCOPED_TRACE(c.path);
        // The value is compared as an optional, so a missing Exec line fails the check as well.
        EXPECT_EQ(LineValue(settings::DesktopEntryText(qfroad, c.path), "Exec"), c.exec);
    }
}

// Each program's entry: the window's title and class, its icon, a menu place, and the documents it
// opens with the chosen file as its one argument (none for the two programs that open no file).
TEST(DesktopEntry, NamesEachProgramItsWindowIconAndTypes) {
    struct Case {
        const char* program;
        const char* name;
        const char* mimeTypes;  // nullptr: no MimeType key
    };
    for (const Case& c : {
             Case{"qfroad", "青枫公路造价", "application/x-qfcost-ggy;application/x-qfcost-gqf;"},
             Case{"qffee", "青枫公路费用", "application/x-qfcost-qfe;"},
             Case{"qfedit", "修改数据", nullptr},
             Case{"qfservice", "代理、设计及监理费", "application/x-qfcost-dsf;"},
             Case{"qfconvert", "数据转换器", nullptr},
         }) {
        SCOPED_TRACE(c.program);
        const fs::path program = fs::path("/opt/青枫") / c.program;
        const std::string text = settings::DesktopEntryText(settings::DesktopProgramNamed(c.program), program);
        EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u) << text;
        EXPECT_EQ(LineValue(text, "Type"), "Application");
        EXPECT_EQ(LineValue(text, "Name"), c.name);
        EXPECT_EQ(LineValue(text, "Icon"), std::string("qingfeng-") + c.program);
        EXPECT_EQ(LineValue(text, "StartupWMClass"), c.program);
        EXPECT_EQ(LineValue(text, "Categories"), "Office;Finance;");
        for (const char* key : {"GenericName", "GenericName[zh_CN]", "Comment", "Comment[zh_CN]"}) {
            SCOPED_TRACE(key);
            // A missing key and an empty one fail alike; the wording of these texts is left open.
            EXPECT_FALSE(LineValue(text, key).value_or("").empty()) << text;
        }
        const std::optional<std::string> types = LineValue(text, "MimeType");
        // For a program without types the key must be absent: an empty "MimeType=" line would give
        // "" and not match nullopt.
        EXPECT_EQ(types, c.mimeTypes ? std::optional<std::string>(c.mimeTypes) : std::nullopt);
        std::vector<std::string> exec{program.string()};
        // The field code goes with the document types; a program without them is started with no
        // argument.
        if (c.mimeTypes) exec.push_back("%f");
        EXPECT_EQ(ParseExec(LineValue(text, "Exec").value_or("")), exec);
    }
}

class XdgFileAssociationTest : public ::testing::Test {
protected:
    qftest::TempFolder temp_;
    // A blank in the data folder checks that the tools get it as one argument.
    fs::path data_ = temp_ / "local share";
    // These are only paths. Nothing exists below temp_ until a test or the code under test creates
    // it, which the tests for refused writes use to put a plain file in the way first.
    fs::path tools_ = temp_ / "bin";
    fs::path log_ = temp_ / "tools.log";

    // Both tools write to one log, so the order in which they ran can be checked too.
    void WriteBothFakeTools() {
        WriteFakeTool(tools_, "update-mime-database", "mime.cache", log_);
        WriteFakeTool(tools_, "update-desktop-database", "mimeinfo.cache", log_);
    }
    std::string Log() const { return fs::exists(log_) ? ReadText(log_) : ""; }
};

TEST_F(XdgFileAssociationTest, WritesTheMimePackageTheDesktopEntryAndTheIcons) {
    // With no folders to search, no cache tool is run, and the test covers the written files
    // alone.
    settings::XdgFileAssociation association(data_, {});
    // The argument is the folder of the program; "qfroad" is appended to it, as the Exec check
    // below shows.
    association.WriteFileAssociation(temp_ / "program folder");

    EXPECT_EQ(association.MimePackageFile(), data_ / "mime" / "packages" / "qingfeng-qfcost.xml");
    EXPECT_EQ(association.DesktopEntryFile(), data_ / "applications" / "qingfeng-qfroad.desktop");
    const std::string package = ReadText(association.MimePackageFile());
    for (const char* part : {
             "<mime-type type=\"application/x-qfcost-ggy\">\n"
             "    <comment>Highway cost estimate project</comment>\n"
             "    <comment xml:lang=\"zh_CN\">工程概预算文件</comment>\n"
             "    <icon name=\"application-x-qfcost-ggy\"/>\n"
             "    <generic-icon name=\"x-office-document\"/>\n"
             "    <glob pattern=\"*.ggy\" weight=\"80\"/>\n"
             // "设置密码|", the header's first field, in code page 936
             "    <magic priority=\"50\">\n"
             "      <match type=\"string\" offset=\"0\" value=\"\\311\\350\\326\\303\\303\\334\\302\\353|\"/>\n"
             "    </magic>\n"
             "  </mime-type>",
             "<comment xml:lang=\"zh_CN\">工程量清单文件</comment>",
             "<comment xml:lang=\"zh_CN\">计量支付文件</comment>",
             "<comment xml:lang=\"zh_CN\">服务费计算文件</comment>",
             "<glob pattern=\"*.gqf\" weight=\"80\"/>",
             "<glob pattern=\"*.qfe\" weight=\"80\"/>",
             "<glob pattern=\"*.dsf\" weight=\"80\"/>",
         }) {
        SCOPED_TRACE(part);
        // The parts are searched for one by one, so the order of the types in the package is not
        // fixed by this test.
        EXPECT_NE(package.find(part), std::string::npos) << package;
    }
    const std::string entry = ReadText(association.DesktopEntryFile());
    EXPECT_EQ(ParseExec(LineValue(entry, "Exec").value_or("")),
              (std::vector<std::string>{(temp_ / "program folder" / "qfroad").string(), "%f"}));
    // The program's icon and one icon for every document type, all drawn as SVG.
    for (const char* icon : {"apps/qingfeng-qfroad.svg", "mimetypes/application-x-qfcost-ggy.svg",
                             "mimetypes/application-x-qfcost-gqf.svg", "mimetypes/application-x-qfcost-qfe.svg",
                             "mimetypes/application-x-qfcost-dsf.svg"}) {
        SCOPED_TRACE(icon);
        const std::string svg = ReadText(data_ / "icons" / "hicolor" / "scalable" / icon);
        EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\""), std::string::npos)
            << svg;
        EXPECT_NE(svg.find("</svg>"), std::string::npos);
    }
    // This class writes the icon of qfroad alone; the other programs add theirs through
    // WriteDesktopIntegration.
    EXPECT_FALSE(fs::exists(data_ / "icons" / "hicolor" / "scalable" / "apps" / "qingfeng-qffee.svg"));
}

TEST_F(XdgFileAssociationTest, RunsTheCacheToolsOnlyWhenSomethingChanged) {
    WriteBothFakeTools();
    // The first folder does not exist, so the search has to pass over it and find the tools in the
    // second.
    settings::XdgFileAssociation association(data_, {temp_ / "missing", tools_});
    // The "1" is the argument count, which holds only if the blank in "local share" did not split
    // the path.
    const std::string mimeRun = "update-mime-database 1|" + (data_ / "mime").string() + "\n";
    const std::string desktopRun = "update-desktop-database 1|" + (data_ / "applications").string() + "\n";

    association.WriteFileAssociation("/opt/qingfeng");  // the tools fail: nothing shows
    // The log is never cleared, so each check lists all earlier runs followed by the new ones.
    EXPECT_EQ(Log(), mimeRun + desktopRun);
    // Both tools ended with status 3 but had touched their cache files before that, so this call
    // finds the caches present and has no reason to run them again.
    association.WriteFileAssociation("/opt/qingfeng");  // the next start: all in place
    EXPECT_EQ(Log(), mimeRun + desktopRun);
    association.WriteFileAssociation("/opt/qingfeng-2");  // the program moved: only its entry changes
    EXPECT_EQ(Log(), mimeRun + desktopRun + desktopRun);
    fs::remove(data_ / "mime" / "mime.cache");  // a cache lost or never built is built again
    association.WriteFileAssociation("/opt/qingfeng-2");
    // Only the MIME tool runs: its package was unchanged, so the missing cache alone was the
    // reason, and the desktop cache was still there.
    EXPECT_EQ(Log(), mimeRun + desktopRun + desktopRun + mimeRun);
}

TEST_F(XdgFileAssociationTest, ARefusedWriteReportsNothing) {
    WriteBothFakeTools();
    {
        SCOPED_TRACE("data folder under a plain file");
        std::ofstream(temp_ / "blocker") << "x";
        settings::XdgFileAssociation association(temp_ / "blocker" / "share", {tools_});
        EXPECT_NO_THROW(association.WriteFileAssociation("/opt/qingfeng"));
        EXPECT_EQ(ReadText(temp_ / "blocker"), "x");
        EXPECT_EQ(Log(), "");  // nothing written, no cache to refresh
    }
    {
        SCOPED_TRACE("applications folder refused, mime folder allowed");
        fs::create_directories(data_);
        // A plain file with the name of the needed folder blocks the entry while the MIME package
        // beside it can still be written, so one half failing must not stop the other.
        std::ofstream(data_ / "applications") << "x";
        settings::XdgFileAssociation association(data_, {tools_});
        EXPECT_NO_THROW(association.WriteFileAssociation("/opt/qingfeng"));
        EXPECT_TRUE(fs::exists(association.MimePackageFile()));
        EXPECT_EQ(ReadText(data_ / "applications"), "x");
        // The whole log is compared, which relies on the first block having left it empty.
        EXPECT_EQ(Log(), "update-mime-database 1|" + (data_ / "mime").string() + "\n");
    }
}

TEST_F(XdgFileAssociationTest, AReadOnlyDataFolderReportsNothing) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    fs::create_directories(data_);
    fs::permissions(data_, fs::perms::owner_read | fs::perms::owner_exec);
    settings::XdgFileAssociation association(data_, {});
    EXPECT_NO_THROW(association.WriteFileAssociation("/opt/qingfeng"));
    // Write access comes back so that entries can be created and removed in the folder again.
    fs::permissions(data_, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(data_ / "mime"));
}

// With the machine's own update-mime-database, the package must be one the desktop accepts.
TEST_F(XdgFileAssociationTest, TheRealMimeDatabaseAcceptsThePackage) {
    bool found = false;
    for (const fs::path& folder : settings::ExecutableSearchFolders()) {
        // With an error code, a search folder that cannot be examined counts as not holding the
        // tool, where the other overload would throw.
        std::error_code unreadable;
        found = found || fs::exists(folder / "update-mime-database", unreadable);
    }
    if (!found) GTEST_SKIP() << "update-mime-database is not installed";

    settings::XdgFileAssociation association(data_, settings::ExecutableSearchFolders());
    association.WriteFileAssociation("/opt/qingfeng");
    // Here the cache comes from the real tool, so its presence shows that the tool was found and
    // ran on the written package.
    EXPECT_TRUE(fs::exists(data_ / "mime" / "mime.cache"));
    const std::string globs = ReadText(data_ / "mime" / "globs2");
    // A line of globs2 has the form weight:type:pattern, such as
    // "80:application/x-qfcost-ggy:*.ggy". The search starts at the first colon, so the weight is
    // not checked here.
    EXPECT_NE(globs.find(":application/x-qfcost-ggy:*.ggy"), std::string::npos) << globs;
    EXPECT_NE(globs.find(":application/x-qfcost-gqf:*.gqf"), std::string::npos) << globs;
}

}  // namespace

// Each of the other programs writes its own entry and icon beside qfroad's, and the same shared
// package; a second start with the same program rewrites nothing.
TEST(DesktopIntegration, EachProgramAddsItsOwnEntryAndIconOnlyWhenChanged) {
    qftest::TempFolder temp;
    const fs::path data = temp.Path() / "data";
    // qfroad comes first, so that the four programs after it write into a data folder already in
    // use.
    settings::WriteDesktopIntegration(data, {}, "qfroad", "/opt/q/qfroad");
    for (const char* program : {"qffee", "qfedit", "qfservice", "qfconvert"}) {
        SCOPED_TRACE(program);
        const fs::path file = settings::DesktopEntryFile(data, program);
        settings::WriteDesktopIntegration(data, {}, program, fs::path("/opt/q") / program);
        // An assertion, because reading the time of a missing file further down would throw.
        ASSERT_EQ(ReadText(file),
                  settings::DesktopEntryText(settings::DesktopProgramNamed(program), fs::path("/opt/q") / program));
        EXPECT_TRUE(fs::exists(settings::IconFile(data, std::string("qingfeng-") + program)));
        // Both times are taken after this program's first run, so they judge its second run alone.
        // The content would be the same either way; only a changed time can give a needless
        // rewrite away.
        const auto firstWrite = fs::last_write_time(file);
        const auto packageWrite = fs::last_write_time(settings::MimePackageFile(data));
        settings::WriteDesktopIntegration(data, {}, program, fs::path("/opt/q") / program);
        EXPECT_EQ(fs::last_write_time(file), firstWrite);
        EXPECT_EQ(fs::last_write_time(settings::MimePackageFile(data)), packageWrite);
    }
    // The entry of qfroad must still be there after the other four have written to the same
    // folders.
    EXPECT_TRUE(fs::exists(settings::DesktopEntryFile(data, "qfroad")));
}
