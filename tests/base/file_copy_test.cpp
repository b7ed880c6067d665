#include "base/file_copy.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <system_error>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The copy holds the source's bytes and nothing else, whatever the target held before: none, a
// longer file (its tail must go), a shorter one, one of the same length; and it takes the
// source's permission bits as a fresh copy would.
TEST(CopyFileOver, TheTargetHoldsExactlyTheSourcesBytesWhateverItHeldBefore) {
    const qftest::TempFolder folder;
    std::string source(70000, 'x');
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>('a' + i % 26);
    source += "\r\n末行";
    WriteBytes(folder / "opened.ggy", source);
    fs::permissions(folder / "opened.ggy", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    struct Case {
        const char* name;
        std::string before;  // "" with missing: no target
        bool missing;
    };
    const Case cases[] = {
        {"none", "", true},
        {"longer", std::string(200000, 'L'), false},
        {"shorter", "short", false},
        {"same length", std::string(source.size(), 'S'), false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path copy = folder / "temp.ggy";
        fs::remove(copy);
        if (!c.missing) WriteBytes(copy, c.before);
        std::error_code error = std::make_error_code(std::errc::io_error);
        base::CopyFileOver(folder / "opened.ggy", copy, error);
        EXPECT_FALSE(error) << error.message();
        EXPECT_EQ(ReadBytes(copy), source);
        EXPECT_EQ(fs::status(copy).permissions(), fs::status(folder / "opened.ggy").permissions());
    }
}

// What cannot be copied is an error and spoils nothing: a missing source, a folder in the
// target's place, the source itself named as target.
TEST(CopyFileOver, WhatCannotBeCopiedIsAnErrorAndSpoilsNothing) {
    const qftest::TempFolder folder;
    WriteBytes(folder / "opened.ggy", "原文");
    std::error_code error;
    base::CopyFileOver(folder / "missing.ggy", folder / "temp.ggy", error);
    EXPECT_TRUE(error);
    EXPECT_FALSE(fs::exists(folder / "temp.ggy"));

    fs::create_directory(folder / "temp.ggy");
    base::CopyFileOver(folder / "opened.ggy", folder / "temp.ggy", error);
    EXPECT_TRUE(error);
    EXPECT_TRUE(fs::is_directory(folder / "temp.ggy"));

    base::CopyFileOver(folder / "opened.ggy", folder / "." / "opened.ggy", error);
    EXPECT_TRUE(error);
    EXPECT_EQ(ReadBytes(folder / "opened.ggy"), "原文");
}

}  // namespace
