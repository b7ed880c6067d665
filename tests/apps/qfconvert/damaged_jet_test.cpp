// Damaged Jet databases chosen as a WCOST export in the converter, read by the real reader on
// libmdb: each fails with the conversion's message and leaves nothing to save, and the same
// converter then converts the WCOST sample as if nothing had happened.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "apps/qfconvert/wcost_project.h"
#include "base/paths.h"
#include "platform/crypto/password_crypto.h"
#include "platform/jet/mdb_jet_engine.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace damaged_jet_test {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::uint32_t Int32At(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < 4; ++k) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
    return value;
}

// Northwind with the usage map of Customers (its definition on page 77, Jet 3 pages of 2048 bytes)
// made a map of map pages whose page number lies past the end of the file.
std::string WithPageNumberPastTheEnd(std::string bytes) {
    const std::size_t page = 2048;
    const std::uint32_t pageRow = Int32At(bytes, 77 * page + 35);
    const std::size_t mapPage = (pageRow >> 8) * page;
    const std::size_t rowAt = mapPage + 8 + 2 + 2 * (pageRow & 0xff);
    const std::size_t mapAt =
        mapPage + ((static_cast<unsigned char>(bytes[rowAt]) | (static_cast<unsigned char>(bytes[rowAt + 1]) << 8)) & 0x1fff);
    bytes[mapAt] = 1;
    for (std::size_t k = 1; k <= 4; ++k) bytes[mapAt + k] = '\x7f';
    return bytes;
}

TEST(DamagedJet, EachFailsWithTheMessageAndTheConverterGoesOn) {
    qftest::TempFolder folder;
    qftest::ScriptedUi ui;
    crypto::OpenSslPasswordCrypto crypto;
    jet::MdbJetEngine engine;
    qfconvert::ConvertApp app(base::ProgramFolder(folder.Path()), ui, crypto, engine);
    int endings = 0;
    app.EndProgram = [&] { ++endings; };
    qfconvert::frmsjzhq& w = app.Main();
    w.LoadForm();
    w.Option2.UserClicked();

    const std::string good = Bytes(qftest::SourceFolder() / "tests/platform/jet/data/nwind.mdb");
    // The damage below is written at Northwind's own offsets: without the file (QF_SOURCE_DIR
    // unset and run outside the source folder) there is nothing to damage.
    ASSERT_GT(good.size(), 80u * 2048) << "Northwind not found under " << qftest::SourceFolder();
    std::string zeroed = good;
    std::fill(zeroed.begin(), zeroed.begin() + 2048, '\0');
    // The WCOST sample, a Jet 4 file of 4096-byte pages.
    const std::string export_ = Bytes(qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹/示例WCOST.lx"));
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated to a third", good.substr(0, good.size() / 3)},
        {"a page number past the end", WithPageNumberPastTheEnd(good)},
        {"header zeroed", zeroed},
        {"one page short", good.substr(0, good.size() - 2048)},
        {"not whole pages", good.substr(0, good.size() - 100)},
        {"the WCOST sample one page short", export_.substr(0, export_.size() - 4096)},
        {"the WCOST sample two pages short", export_.substr(0, export_.size() - 2 * 4096)},
        {"the WCOST sample cut in a page", export_.substr(0, export_.size() - 1000)},
    };
    // libmdb's own warnings about such files must not reach the user's terminal.
    testing::internal::CaptureStderr();
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const fs::path file = folder / "损坏.lx";
        WriteBytes(file, bytes);
        ui.QueueOpenFile(file);
        w.Command1.UserClicked();
        ASSERT_TRUE(w.Command5.Enabled());
        // Its cause on the second line: a file the reader cannot open as a database, or one whose
        // tables it cannot read.
        ui.ExpectMessage(std::string(qfconvert::kProjectConvertFailed) + "\r\n");
        w.Command5.UserClicked();
        ui.VerifyAndClear();
        ASSERT_FALSE(ui.Messages().empty());
        const std::string said = ui.Messages().back().text;
        EXPECT_TRUE(said == std::string(qfconvert::kProjectConvertFailed) + "\r\n" + std::string(qfconvert::kNotWcostDatabase) ||
                    said == std::string(qfconvert::kProjectConvertFailed) + "\r\n" + std::string(qfconvert::kWcostDataDamaged))
            << said;
        ui.ClearMessages();
        EXPECT_FALSE(w.Command7.Enabled());
        EXPECT_EQ(w.VSFlexGrid1.Rows(), 2);  // no row converted
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const fs::path sample = folder / "示例WCOST.lx";
    fs::copy_file(qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹/示例WCOST.lx"), sample);
    ui.QueueOpenFile(sample);
    w.Command1.UserClicked();
    ui.ExpectExactMessage(std::string(qfconvert::kProjectConverted));
    w.Command5.UserClicked();
    ui.VerifyAndClear();
    EXPECT_TRUE(w.Command7.Enabled());
    EXPECT_GT(w.VSFlexGrid1.Rows(), 2);
    EXPECT_EQ(endings, 0);
}

}  // namespace damaged_jet_test
