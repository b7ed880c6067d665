// Every file of the corpora and every kept finding, run through its fuzz target as the ordinary
// tests: no exception but base::Failure, no file opened outside the program and temporary folders,
// and no input of up to 64 KiB taking a second.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/fuzz_target.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    constexpr std::size_t kTimedSize = 64 * 1024;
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
    }
}

}  // namespace
