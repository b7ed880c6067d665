// The desktop files of the five programs as the desktop's own tools read them: desktop-file-validate
// on every entry; the shared-mime-info database (update-mime-database) on every sample document as a
// desktop without its own opener reads it, through $XDG_DATA_HOME before the system's
// $XDG_DATA_DIRS (File::MimeInfo's mimetype, xdg-mime in its generic mode, GLib's gio); the desktop
// cache (update-desktop-database) naming each document type's program; and, on a display under a
// window manager (ctest's qf_platform_settings_window_manager_tests), the plain xdg-open starting
// that program with the document.
#include "platform/settings/desktop_integration.h"
#include "platform/settings/xdg_folders.h"
#include "support/pdf_reading.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "base/paths.h"

namespace fs = std::filesystem;
using pdfreading::Quoted;
using pdfreading::Shell;

namespace {

constexpr const char* kPrograms[] = {"qfroad", "qffee", "qfedit", "qfservice", "qfconvert"};

bool ToolInstalled(const char* name) {
    for (const fs::path& folder : settings::ExecutableSearchFolders()) {
        std::error_code unreadable;
        if (fs::exists(folder / name, unreadable)) return true;
    }
    return false;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

class DesktopToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool :
             {"update-mime-database", "update-desktop-database", "desktop-file-validate", "mimetype", "xdg-mime", "gio"})
            if (!ToolInstalled(tool)) GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh --tests)";
        fs::create_directories(config_);
        for (const char* program : kPrograms)
            settings::WriteDesktopIntegration(data_, settings::ExecutableSearchFolders(), program,
                                              fs::path("/opt/青枫 公路") / program);
    }

    // The command run with the environment of a desktop without a desktop environment of its own
    // (as under openbox): the user's data folder, then the system's, and configuration folders
    // that name no default program of their own.
    std::string AsDesktop(const std::string& command) const {
        return "env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID "
               "XDG_DATA_HOME=" + Quoted(data_) + " XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_HOME=" +
               Quoted(config_) + " XDG_CONFIG_DIRS=" + Quoted(config_) + ' ' + command;
    }
    std::string Read(const std::string& command) const {
        return Trimmed(Shell(AsDesktop(command)).value_or("(" + command.substr(0, command.find(' ')) + " failed)"));
    }
    std::string Mimetype(const std::string& options, const fs::path& document) const {
        return Read("mimetype " + options + ' ' + Quoted(document));
    }
    std::string GioType(const fs::path& document) const {
        const std::string line = Read("gio info -a standard::content-type " + Quoted(document) + " | grep content-type:");
        return line.substr(line.find_last_of(' ') + 1);
    }

    qftest::TempFolder temp_;
    // No blank in the folders: the desktop's own shell scripts (xdg-mime) split their lists of
    // folders at blanks.
    fs::path data_ = temp_ / "share";
    fs::path config_ = temp_ / "config";
};

TEST_F(DesktopToolsTest, EveryEntryPassesDesktopFileValidate) {
    for (const char* program : kPrograms) {
        SCOPED_TRACE(program);
        const fs::path entry = settings::DesktopEntryFile(data_, program);
        ASSERT_TRUE(fs::exists(entry));
        // Errors, warnings and hints alike are printed; a clean entry prints nothing.
        EXPECT_EQ(Shell("desktop-file-validate " + Quoted(entry) + " 2>&1 && echo valid"), "valid\n");
    }
}

struct SampleDocument {
    const char* document;
    const char* type;
    const char* program;
    const char* description;  // in a Chinese desktop
};

constexpr SampleDocument kSampleDocuments[] = {
    {"示例预算.ggy", "application/x-qfcost-ggy", "qfroad", "工程概预算文件"},
    {"示例独立大桥.ggy", "application/x-qfcost-ggy", "qfroad", "工程概预算文件"},
    {"示例清单.gqf", "application/x-qfcost-gqf", "qfroad", "工程量清单文件"},
    {"示例自由表.gqf", "application/x-qfcost-gqf", "qfroad", "工程量清单文件"},
    {"示例费用.qfe", "application/x-qfcost-qfe", "qffee", "计量支付文件"},
    {"示例服务费.dsf", "application/x-qfcost-dsf", "qfservice", "服务费计算文件"},
};

fs::path SampleFile(const char* name) {
    return qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8(name);
}

// Each sample document of the program folder: the type each reader of the database gives it (by
// its name and, where the system knows its name for another type, its content), and the program
// the desktop cache and the generic xdg-mime name for that type.
TEST_F(DesktopToolsTest, EverySampleDocumentHasOurTypeAndItsProgram) {
    std::ifstream cacheFile(data_ / "applications" / "mimeinfo.cache");
    std::stringstream cache;
    cache << cacheFile.rdbuf();
    for (const SampleDocument& c : kSampleDocuments) {
        SCOPED_TRACE(c.document);
        const fs::path document = SampleFile(c.document);
        ASSERT_TRUE(fs::exists(document));
        const std::string entry = std::string("qingfeng-") + c.program + ".desktop";
        const std::string mimetype = Mimetype("-b", document);
        const std::string xdgMime = Read("xdg-mime query filetype " + Quoted(document));
        const std::string gio = GioType(document);
        std::printf("%s: mimetype %s, xdg-mime %s, gio %s\n", c.document, mimetype.c_str(), xdgMime.c_str(), gio.c_str());
        EXPECT_EQ(mimetype, c.type);
        EXPECT_EQ(xdgMime, c.type);
        EXPECT_EQ(gio, c.type);
        EXPECT_EQ(Mimetype("-b -d -l zh_CN", document), c.description);
        EXPECT_EQ(Read(std::string("xdg-mime query default ") + c.type), entry);
        EXPECT_NE(cache.str().find(std::string(c.type) + "=" + entry + ";"), std::string::npos) << cache.str();
    }
}

// Each kind known by its content alone, whatever its name: the readers that weigh no file-name
// pattern, or meet a file without its extension, still find the program for it.
TEST_F(DesktopToolsTest, EverySampleDocumentIsKnownByItsContent) {
    for (const SampleDocument& c : kSampleDocuments) {
        SCOPED_TRACE(c.document);
        const fs::path copy = temp_ / "无名文件";
        fs::copy_file(SampleFile(c.document), copy, fs::copy_options::overwrite_existing);
        // The project files of both kinds are the same text: either of qfroad's types.
        const std::string type = Mimetype("-b", copy);
        if (std::string(c.program) == "qfroad") {
            EXPECT_TRUE(type == settings::kGgyMimeType || type == settings::kGqfMimeType) << type;
        } else {
            EXPECT_EQ(type, c.type);
        }
    }
}

TEST_F(DesktopToolsTest, TheDatabasesOwnTypesStayTheirs) {
    // A DSD audio file named .dsf stays audio.
    const fs::path audio = temp_ / "音乐.dsf";
    std::ofstream(audio, std::ios::binary) << std::string("DSD \x1c\0\0\0\0\0\0\0", 12) << std::string(40, '\0');
    EXPECT_EQ(Mimetype("-b", audio), "audio/x-dsf");
}

TEST_F(DesktopToolsTest, EveryDocumentOpensWithItsProgramThroughPlainXdgOpen) {
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "the plain xdg-open opens a file only on a display: ctest runs it under openbox";
    // Each program a stand-in that notes its name and arguments, in a folder named as a user names
    // one (no blank: the plain xdg-open splits its command line at blanks whatever the quotes).
    const fs::path programs = temp_ / base::PathFromUtf8("青枫程序");
    const fs::path log = temp_ / "started.txt";
    fs::create_directories(programs);
    for (const char* program : kPrograms) {
        const fs::path standIn = programs / program;
        std::ofstream(standIn) << "#!/bin/sh\nprintf '%s %s\\n' " << program << " \"$*\" >> " << Quoted(log) << "\n";
        fs::permissions(standIn, fs::perms::owner_all);
        settings::WriteDesktopIntegration(data_, settings::ExecutableSearchFolders(), program, standIn);
    }
    for (const SampleDocument& c : kSampleDocuments) {
        SCOPED_TRACE(c.document);
        fs::remove(log);
        const fs::path document = SampleFile(c.document);
        const std::optional<std::string> opened = Shell(AsDesktop("xdg-open " + Quoted(document) + " && echo opened"));
        EXPECT_EQ(opened, "opened\n");
        std::ifstream started(log);
        std::string line;
        std::getline(started, line);
        std::printf("xdg-open %s started: %s\n", c.document, line.c_str());
        EXPECT_EQ(line, std::string(c.program) + ' ' + document.string());
    }
}

// The desktops that weigh file-name patterns (GLib, Qt) read globs2: each of our patterns must weigh
// more than any of the system's own types with the same pattern ("*.dsf" is a music format too).
TEST_F(DesktopToolsTest, OurPatternsOutweighTheSystemsOwn) {
    auto weights = [](const fs::path& globs2, const std::string& glob) {
        std::vector<std::pair<int, std::string>> found;
        std::ifstream in(globs2);
        for (std::string line; std::getline(in, line);) {
            const std::size_t first = line.find(':');
            const std::size_t second = line.find(':', first + 1);
            if (line.empty() || line[0] == '#' || second == std::string::npos) continue;
            const std::size_t third = line.find(':', second + 1);  // flags may follow the pattern
            if (line.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1) == glob)
                found.emplace_back(std::stoi(line.substr(0, first)), line.substr(first + 1, second - first - 1));
        }
        return found;
    };
    for (const settings::DocumentType& type : settings::DocumentTypes()) {
        SCOPED_TRACE(type.glob);
        const auto ours = weights(data_ / "mime" / "globs2", type.glob);
        ASSERT_EQ(ours.size(), 1u);
        EXPECT_EQ(ours[0].second, type.mimeType);
        for (const auto& [weight, other] : weights("/usr/share/mime/globs2", type.glob)) {
            SCOPED_TRACE(other);
            EXPECT_GT(ours[0].first, weight);
        }
    }
}

}  // namespace
