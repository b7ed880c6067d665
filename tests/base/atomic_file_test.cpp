// The one writer that replaces files: links followed to their final target and kept, the mode and
// group of a replaced file kept, a given mode imposed, a file the user may not write refused.
#include "base/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/failure.h"
#include "base/text_file.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    return status.st_mode & 07777;
}

class AtomicFile : public testing::Test {
protected:
    qftest::TempFolder temp;
};

TEST_F(AtomicFile, LinksAreFollowedToTheirFinalTargetAndStayLinks) {
    fs::create_directory(temp / "data");
    WriteBytes(temp / "data" / "real.txt", "old");
    fs::create_symlink(fs::path("data") / "real.txt", temp / "relative");
    fs::create_symlink(temp / "data" / "real.txt", temp / "absolute");
    fs::create_symlink("relative", temp / "chain");
    fs::create_directory(temp / "elsewhere");
    fs::create_symlink(fs::path("..") / "data" / "real.txt", temp / "elsewhere" / "up");
    for (const char* name : {"relative", "absolute", "chain", "elsewhere/up"}) {
        SCOPED_TRACE(name);
        const fs::path link = temp / name;
        EXPECT_TRUE(fs::equivalent(base::ResolvedWriteTarget(link), temp / "data" / "real.txt"));
        base::WriteFileAtomically(link, std::string("new ") + name);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(Bytes(temp / "data" / "real.txt"), std::string("new ") + name);
        EXPECT_EQ(Entries(temp / "data"), std::vector<std::string>{"real.txt"});
    }
    // The lines of the text writer go the same way.
    base::WriteTextLinesAtomically(temp / "chain", {"a"});
    EXPECT_EQ(Bytes(temp / "data" / "real.txt"), "a\r\n");
    EXPECT_TRUE(fs::is_symlink(temp / "chain"));
    EXPECT_EQ(Entries(temp.Path()), (std::vector<std::string>{"absolute", "chain", "data", "elsewhere", "relative"}));

    // A link to a file not yet there makes the file where the link points.
    fs::create_symlink("new.txt", temp / "data" / "dangling");
    base::WriteFileAtomically(temp / "data" / "dangling", "made");
    EXPECT_TRUE(fs::is_symlink(temp / "data" / "dangling"));
    EXPECT_EQ(Bytes(temp / "data" / "new.txt"), "made");

    fs::create_symlink("loop-b", temp / "loop-a");
    fs::create_symlink("loop-a", temp / "loop-b");
    EXPECT_THROW(base::WriteFileAtomically(temp / "loop-a", "x"), base::Failure);
}

TEST_F(AtomicFile, ReplacedFileKeepsItsModeAndANewFileTakesTheUmask) {
    for (const mode_t mode : {0640u, 0600u, 0604u, 0755u, 0444u}) {
        SCOPED_TRACE(mode);
        const fs::path file = temp / "kept";
        WriteBytes(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        if (mode == 0444u && ::geteuid() != 0) continue;  // the case below as an ordinary user
        base::WriteFileAtomically(file, "new");
        EXPECT_EQ(Bytes(file), "new");
        EXPECT_EQ(ModeOf(file), mode);
        fs::remove(file);
    }
    const mode_t umask = ::umask(022);
    ::umask(umask);
    base::WriteFileAtomically(temp / "fresh", "x");
    EXPECT_EQ(ModeOf(temp / "fresh"), 0666u & ~umask);
    // A mode given is the file's mode whatever it had.
    ASSERT_EQ(::chmod((temp / "fresh").c_str(), 0644), 0);
    base::WriteFileAtomically(temp / "fresh", "y", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ModeOf(temp / "fresh"), 0600u);
}

TEST_F(AtomicFile, ReplacedFileKeepsItsGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the super-user may give a file another group";
    const fs::path file = temp / "grouped";
    WriteBytes(file, "old");
    ASSERT_EQ(::chown(file.c_str(), qftest::kOrdinaryUserId, qftest::kOrdinaryUserId), 0);
    base::WriteFileAtomically(file, "new");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_gid, qftest::kOrdinaryUserId);
    EXPECT_EQ(status.st_uid, qftest::kOrdinaryUserId);
}

TEST_F(AtomicFile, FileTheUserMayNotWriteIsRefusedAndLeftAsItIs) {
    fs::permissions(temp.Path(), fs::perms(0777));
    const fs::path file = temp / "readonly";
    WriteBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_TRUE(qftest::RunAsOrdinaryUser([&] {
        EXPECT_THROW(base::WriteFileAtomically(file, "new"), base::Failure);
        EXPECT_THROW(base::AtomicTextWriter{file}, base::Failure);
        // A file the user may write in the same folder is replaced as ever.
        base::WriteFileAtomically(temp / "mine", "mine");
    }));
    EXPECT_EQ(Bytes(file), "old");
    EXPECT_EQ(ModeOf(file), 0444u);
    EXPECT_EQ(Bytes(temp / "mine"), "mine");
    EXPECT_EQ(Entries(temp.Path()), (std::vector<std::string>{"mine", "readonly"}));
}

TEST_F(AtomicFile, LargeWritesArriveWhole) {
    std::string big(700 * 1024, 'x');
    for (std::size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>('a' + i % 26);
    base::AtomicFileWriter writer(temp / "big");
    writer.Write(big.substr(0, 10));
    writer.Write(big.substr(10, 300 * 1024));
    writer.Write(big.substr(10 + 300 * 1024));
    writer.Commit();
    EXPECT_THROW(writer.Write("late"), base::Failure);
    EXPECT_EQ(Bytes(temp / "big"), big);
}

// A writer that reads back what it wrote before the commit (a file whose end is made from its
// beginning) gets it all, the part still buffered too, and leaves the target alone until then.
TEST_F(AtomicFile, WhatWasWrittenReadsBackBeforeTheCommit) {
    WriteBytes(temp / "doc", "earlier");
    std::string written(300 * 1024, 'x');
    for (std::size_t i = 0; i < written.size(); i += 991) written[i] = static_cast<char>('a' + i % 26);
    base::AtomicFileWriter writer(temp / "doc");
    writer.Write(written.substr(0, 260 * 1024));  // past the buffer: on disk
    writer.Write(written.substr(260 * 1024));     // still in the buffer
    EXPECT_EQ(writer.Size(), written.size());
    struct Case {
        std::size_t offset, length;
    };
    for (const Case c : {Case{0, 10}, Case{250 * 1024, 20 * 1024}, Case{written.size() - 5, 100}, Case{written.size(), 1}}) {
        SCOPED_TRACE("from " + std::to_string(c.offset) + ", " + std::to_string(c.length) + " bytes");
        EXPECT_EQ(writer.ReadBack(c.offset, c.length), written.substr(std::min(c.offset, written.size()), c.length));
    }
    EXPECT_EQ(Bytes(temp / "doc"), "earlier");
    writer.Write("end");
    writer.Commit();
    EXPECT_EQ(Bytes(temp / "doc"), written + "end");
    EXPECT_THROW(writer.ReadBack(0, 1), base::Failure);
}

}  // namespace
