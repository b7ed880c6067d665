// The desktop files of the five programs as the desktop's own tools read them: desktop-file-validate
// on every entry, the shared-mime-info database (update-mime-database, read by File::MimeInfo's
// mimetype) on every sample document, and the desktop cache (update-desktop-database) naming each
// document type's program.
#include "platform/settings/desktop_integration.h"
#include "platform/settings/xdg_folders.h"
#include "support/pdf_reading.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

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
             {"update-mime-database", "update-desktop-database", "desktop-file-validate", "mimetype"})
            if (!ToolInstalled(tool)) GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh --tests)";
        for (const char* program : kPrograms)
            settings::WriteDesktopIntegration(data_, settings::ExecutableSearchFolders(), program,
                                              fs::path("/opt/青枫 公路") / program);
    }

    // The command run on the database as a desktop searches it: the user's folder, then the
    // system's. (mimetype is told the folders in that order: through $XDG_DATA_HOME it would read
    // the system's file-name patterns first and let them win whatever their weights.)
    std::string Mimetype(const std::string& options, const fs::path& document) const {
        return Trimmed(Shell("mimetype --database=" + Quoted(data_ / "mime") + ":/usr/share/mime " + options + ' ' +
                             Quoted(document))
                           .value_or("(mimetype failed)"));
    }

    qftest::TempFolder temp_;
    fs::path data_ = temp_ / "local share";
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

// Each sample document of the program folder: the type the database gives it, and the entry the
// desktop cache lists for that type (the program that opens it from a file manager).
TEST_F(DesktopToolsTest, EverySampleDocumentHasOurTypeAndItsProgram) {
    std::ifstream cacheFile(data_ / "applications" / "mimeinfo.cache");
    std::stringstream cache;
    cache << cacheFile.rdbuf();
    struct Case {
        const char* document;
        const char* type;
        const char* entry;
        const char* description;  // in a Chinese desktop
    };
    const fs::path samples = qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹");
    for (const Case& c : {
             Case{"示例预算.ggy", "application/x-qfcost-ggy", "qingfeng-qfroad.desktop", "工程概预算文件"},
             Case{"示例独立大桥.ggy", "application/x-qfcost-ggy", "qingfeng-qfroad.desktop", "工程概预算文件"},
             Case{"示例清单.gqf", "application/x-qfcost-gqf", "qingfeng-qfroad.desktop", "工程量清单文件"},
             Case{"示例自由表.gqf", "application/x-qfcost-gqf", "qingfeng-qfroad.desktop", "工程量清单文件"},
             Case{"示例费用.qfe", "application/x-qfcost-qfe", "qingfeng-qffee.desktop", "计量支付文件"},
             Case{"示例服务费.dsf", "application/x-qfcost-dsf", "qingfeng-qfservice.desktop", "服务费计算文件"},
         }) {
        SCOPED_TRACE(c.document);
        const fs::path document = samples / base::PathFromUtf8(c.document);
        ASSERT_TRUE(fs::exists(document));
        EXPECT_EQ(Mimetype("-b", document), c.type);
        EXPECT_EQ(Mimetype("-b -d -l zh_CN", document), c.description);
        EXPECT_NE(cache.str().find(std::string(c.type) + "=" + c.entry + ";"), std::string::npos) << cache.str();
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
