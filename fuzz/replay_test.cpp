// Every file of the corpora and every kept finding, run through its fuzz target as the ordinary
// tests: no exception but base::Failure, no file opened outside the program and temporary folders,
// no input of up to 384 KiB taking a second, and the program folder as it was after a target's whole
// corpus (a file one input writes there would change what the next one reads).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/fuzz_files.h"
#include "support/fuzz_session.h"
#include "support/fuzz_target.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Every file and folder under root by its relative path, with a file's bytes.
std::map<std::string, std::string> FolderContents(const fs::path& root) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = entry.path().lexically_relative(root).string();
        if (entry.is_directory())
            contents[relative + "/"];
        else
            contents[relative] = ReadBytes(entry.path());
    }
    return contents;
}

// The paths that differ between two listings: changed, removed or added.
std::vector<std::string> ChangedPaths(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [path, bytes] : before) {
        const auto now = after.find(path);
        if (now == after.end())
            changed.push_back(path + " (removed)");
        else if (now->second != bytes)
            changed.push_back(path + " (changed)");
    }
    for (const auto& entry : after)
        if (!before.contains(entry.first)) changed.push_back(entry.first + " (added)");
    return changed;
}

std::vector<fs::path> InputsOf(const std::string& target) {
    std::vector<fs::path> inputs;
    for (const char* kept : {"corpus", "findings"}) {
        const fs::path folder = qftest::SourceFolder() / "fuzz" / kept / target;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

TEST(FuzzReplay, EveryTargetHasSeeds) {
    ASSERT_FALSE(qffuzz::Targets().empty());
    for (const qffuzz::Target& target : qffuzz::Targets()) {
        SCOPED_TRACE(target.name);
        EXPECT_FALSE(InputsOf(target.name).empty());
    }
}

TEST(FuzzReplay, TargetNamesAreUnique) {
    std::set<std::string> names;
    for (const qffuzz::Target& target : qffuzz::Targets()) EXPECT_TRUE(names.insert(target.name).second) << target.name;
}

TEST(FuzzReplay, CorporaAndFindingsRunClean) {
    constexpr std::size_t kTimedSize = 384 * 1024;
    auto programFiles = FolderContents(qffuzz::ProgramFolder());
    for (const qffuzz::Target& target : qffuzz::Targets()) {
        for (const fs::path& input : InputsOf(target.name)) {
            SCOPED_TRACE(std::string(target.name) + ": " + input.filename().string());
            const std::string bytes = ReadBytes(input);
            const qffuzz::Bytes data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            const auto start = std::chrono::steady_clock::now();
            std::vector<std::string> stray;
            try {
                stray = qffuzz::RunInput(target, data);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "exception left the reader: " << e.what();
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            EXPECT_TRUE(stray.empty()) << "opened outside the allowed folders: " << stray.front();
            if (bytes.size() <= kTimedSize) {
                EXPECT_LT(took.count(), 1.0);
            }
        }
        auto after = FolderContents(qffuzz::ProgramFolder());
        for (const std::string& path : ChangedPaths(programFiles, after))
            ADD_FAILURE() << target.name << " left the program folder changed: " << path;
        programFiles = std::move(after);
    }
}

// The fuzz programs keep one qfroad for all inputs; a finding must not depend on the inputs before
// it. Every input of every target runs once on the kept qfroad, after all the inputs before it, and
// once on a new one (QF_FUZZ_FRESH_APP): the sheet, the caption and the project's identity after
// it must be the same.
TEST(FuzzReplay, AnInputDoesTheSameAfterOthersAsAlone) {
    struct Run {
        const qffuzz::Target* target;
        std::string name;
        std::string bytes;
        std::optional<std::string> afterOthers;
    };
    std::vector<Run> runs;
    for (const qffuzz::Target& target : qffuzz::Targets())
        for (const fs::path& input : InputsOf(target.name))
            runs.push_back({&target, std::string(target.name) + ": " + input.filename().string(), ReadBytes(input), {}});
    struct KeptAfterwards {
        ~KeptAfterwards() { qffuzz::SetFreshSessions(false); }
    } restore;
    auto runAll = [&](bool fresh, auto record) {
        qffuzz::SetFreshSessions(fresh);
        for (Run& run : runs) {
            qffuzz::RunInput(*run.target, {reinterpret_cast<const std::uint8_t*>(run.bytes.data()), run.bytes.size()});
            record(run, qffuzz::TakeSessionResult());
        }
    };
    runAll(false, [](Run& run, std::optional<std::string> result) { run.afterOthers = std::move(result); });
    std::set<std::string> compared;
    runAll(true, [&](Run& run, const std::optional<std::string>& alone) {
        SCOPED_TRACE(run.name);
        ASSERT_EQ(alone.has_value(), run.afterOthers.has_value());
        if (!alone) return;
        compared.insert(run.target->name);
        EXPECT_TRUE(*alone == *run.afterOthers) << "the input leaves qfroad otherwise after the inputs before it";
    });
    // Every target of qfroad but the formulas' (which keeps two sheets of its own) runs on a session.
    EXPECT_GE(compared.size(), 17u);
}

}  // namespace
