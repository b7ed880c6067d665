// tests/core/project_file_test_fixture.h — a program with an open project for the project-file
// tests: a temporary program folder, a scripted desktop, a cheap stand-in for the password
// cryptography, hooks that record the empty project and the recent-file update, and helpers that
// write file bytes in code page 936 exactly as a test spells them.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_file.h"
#include "password/project_password.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

namespace pftest {

namespace fs = std::filesystem;

// Deterministic and fast: a key that depends on every byte of password, salt and count, and a
// salt that differs at every call, so the tests see what the real cryptography would do.
class FakeCrypto final : public core::PasswordCrypto {
public:
    Bytes Pbkdf2HmacSha256(std::string_view password, const Bytes& salt, int iterations, std::size_t keyLength) override {
        std::uint64_t h = 1469598103934665603ull ^ static_cast<std::uint64_t>(iterations);
        auto mix = [&h](unsigned char b) { h = (h ^ b) * 1099511628211ull; };
        for (char c : password) mix(static_cast<unsigned char>(c));
        for (unsigned char b : salt) mix(b);
        Bytes key(keyLength);
        for (std::size_t i = 0; i < keyLength; ++i) {
            mix(static_cast<unsigned char>(i));
            key[i] = static_cast<unsigned char>(h >> 24);
        }
        return key;
    }
    Bytes RandomBytes(std::size_t count) override {
        Bytes bytes(count);
        for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(++counter_ * 37 + i);
        return bytes;
    }

private:
    unsigned counter_ = 0;
};

// The bytes of a file: each UTF-8 line in code page 936 followed by end.
inline std::string FileBytes(const std::vector<std::string>& lines, std::string_view end = "\r\n") {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += base::EncodeCp936(line);
        bytes += end;
    }
    return bytes;
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A line of 26 fields from the cells given (the rest empty) and a remark.
inline std::string RowLine(const std::vector<std::pair<int, std::string>>& cells, std::string remark = "备份") {
    std::vector<std::string> fields(core::SheetColumnCount);
    for (const auto& [col, text] : cells) fields[static_cast<std::size_t>(col)] = text;
    fields[core::Remark] = remark;
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += '|';
        line += fields[i];
    }
    return line;
}

inline std::string Header(std::string_view mark = "新版本1.5", std::string_view password = "  ") {
    return "设置密码|" + std::string(password) + "|" + std::string(mark) + "|0|0|0|0|0|0|0|0|0|0";
}

class ProjectFileTest : public ::testing::Test {
protected:
    ProjectFileTest()
        : app_(base::ProgramFolder(folder_.Path()), settings_, association_, ui_, noCrypto_, noWorkbooks_) {
        fs::create_directories(folder_ / "sjwjb" / "bchde");
        fs::create_directories(folder_ / "sjwjb" / "dhsjz");
        fs::create_directories(folder_ / "项目文件夹");
        WriteBytes(folder_ / "sjwjb" / "bchde" / "bcdecl.dpp", "");
        hooks_.crypto = &crypto_;
        hooks_.newProject = [this](core::QfroadApp&) { ++newProjects_; };
        hooks_.recentFiles = [this](core::QfroadApp&) { ++recentUpdates_; };
        hooks_.askPassword = [this](core::QfroadApp&) -> std::optional<std::string> {
            ++passwordPrompts_;
            return typedPassword_;
        };
        State().identity.ProjectKind = core::Budget;
        State().identity.SheetBuilt = 1;
        PrepareSheet();
    }

    core::ModPubVar& State() { return app_.State(); }
    ui::Grid& Sheet() { return app_.Main().VSFlexGrid1; }
    fs::path ProjectFolder() const { return folder_ / "项目文件夹"; }

    // As the open command leaves the sheet for the reader: 35 rows of 26 cleared cells.
    void PrepareSheet() {
        Sheet().SetCols(core::SheetColumnCount);
        Sheet().SetRows(35);
        Sheet().Clear();
    }

    // Writes the lines as a file in the project folder and reads it in path mode.
    core::ReadOutcome ReadLines(const std::vector<std::string>& lines, const std::string& name = "t.ggy") {
        const fs::path file = ProjectFolder() / name;
        WriteBytes(file, FileBytes(lines));
        return ReadFile(file);
    }
    core::ReadOutcome ReadFile(const fs::path& file) {
        PrepareSheet();
        State().identity.ProjectFilePath = base::NativePath(file);
        return core::Qddkwj(app_, hooks_);
    }
    void Save(const fs::path& file) {
        State().identity.ProjectFilePath = base::NativePath(file);
        core::Subbcwjsj(app_, file, hooks_);
    }

    qftest::TempFolder folder_;
    qftest::ScriptedUi ui_;
    qftest::MemorySettingsStore settings_;
    qftest::RecordingFileAssociation association_;
    qftest::NoPasswordCrypto noCrypto_;
    qftest::NoWorkbookSaver noWorkbooks_;
    core::QfroadApp app_;
    FakeCrypto crypto_;
    core::ProjectFileHooks hooks_;
    std::optional<std::string> typedPassword_;
    int newProjects_ = 0;
    int recentUpdates_ = 0;
    int passwordPrompts_ = 0;
};

}  // namespace pftest
