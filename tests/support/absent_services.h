// support/absent_services.h — what a test gives an app in place of the password cryptography and the
// workbook saver when the app is to have none: a protected project can be neither saved nor opened
// (a file of the older digit form needs no cryptography and still opens), and an export shows its
// failure message. No Qt.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "base/failure.h"
#include "password/project_password.h"
#include "ui/workbook.h"

namespace qftest {

class NoPasswordCrypto final : public core::PasswordCrypto {
public:
    Bytes Pbkdf2HmacSha256(std::string_view, const Bytes&, int, std::size_t) override { Fail(); }
    Bytes RandomBytes(std::size_t) override { Fail(); }

private:
    [[noreturn]] static void Fail() { throw base::Failure("no password cryptography set"); }
};

class NoWorkbookSaver final : public ui::WorkbookSaver {
public:
    std::filesystem::path SaveNew(const ui::Workbook&, std::string_view) override {
        throw base::Failure("no workbook saver is set");
    }
};

}  // namespace qftest
