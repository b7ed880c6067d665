// bench/bench_folders.h — the folders benchmarks write their files into: one of a benchmark's own
// under the system's temporary folder, removed at the end, and the editing tool's generated norm book.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "base/text_file.h"

namespace bench {

class TempFolder {
public:
    // A new folder whose name starts with prefix.
    explicit TempFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

// Under the program folder root, the smallest database the editing tool starts on and a budget norm
// book of `norms` norms (catalogue and data file), 50 to a section.
inline void WriteNormBook(const std::filesystem::path& root, int norms) {
    std::filesystem::create_directories(root / "sjwjb" / "dhsjz");
    std::filesystem::create_directories(root / "sjwjb" / "bchde");
    base::WriteTextLines(root / "sjwjb" / "dhsjz" / "dhmc.dpp", {"1,人工,工日,49.2", "3,机械工,工日,10"});
    base::WriteTextLines(root / "sjwjb" / "dhsjz" / "hntpb.dpp", {"1,M5水泥砂浆,242,218,-1"});
    base::WriteTextLines(root / "sjwjb" / "bchde" / "bcdecl.dpp", {"375,SBS卷材,m2,32.5,-1"});
    std::vector<std::string> names, data;
    for (int k = 0; k < norms; ++k) {
        const std::string code = std::to_string(1001001 + (k / 50) * 1000 + k % 50);
        names.push_back(code + ",挖掘机挖装普通土运距" + std::to_string(k % 50 + 1) + "km,1000,m3");
        data.push_back(code + ",1," + std::to_string(k % 30 + 1) + ".5,3,0." + std::to_string(k % 9 + 1) + ",375,1.25,999," +
                       std::to_string(1200 + k % 700) + ",-1");
    }
    base::WriteTextLines(root / "sjwjb" / "dhsjz" / "debhmc.dpp", names);
    base::WriteTextLines(root / "sjwjb" / "dhsjz" / "desjwj.dpp", data);
}

}  // namespace bench
