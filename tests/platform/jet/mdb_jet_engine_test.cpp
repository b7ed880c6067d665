// The Jet reader on a real Jet 3 database (Northwind, code page 1252) copied into a temporary
// folder: tables by name, stored order, Null against text, numbers, currency, dates and memos,
// refusals, the file untouched, and damaged copies that fail without bringing the program down.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ui/jet_database.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/text_file.h"
#include "platform/jet/jet_values.h"
#include "platform/jet/mdb_jet_engine.h"
#include "support/temp_folder.h"

namespace {

// Binary mode keeps line-end translation from changing bytes on Windows, which would spoil both
// the comparison and the damaged copies.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the bytes are written out before the engine opens the file.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// GoogleTest builds a new fixture for each test, so each one works on its own copy and cannot
// disturb the source database or another test.
class NorthwindTest : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    // Initialised from folder, so folder must stay declared above it.
    std::filesystem::path file = folder / "nwind.mdb";
    jet::MdbJetEngine engine;

    void SetUp() override {
        std::filesystem::copy_file(qftest::SourceFolder() / "tests/platform/jet/data/nwind.mdb", file);
    }

    // Every value of one field, walking the whole table.
    static std::vector<std::optional<std::string>> Column(ui::JetTable& table, const char* field) {
        std::vector<std::optional<std::string>> values;
        // Starts from the first record wherever the table stood and leaves it past the last one;
        // call MoveFirst before reading a field again.
        for (table.MoveFirst(); !table.AtEnd(); table.MoveNext()) values.push_back(table.Field(field));
        return values;
    }
};

TEST_F(NorthwindTest, UserTablesByNameWithTheirRecordCounts) {
    auto db = engine.Open(file);
    const struct {
        const char* table;
        long records;
    } cases[] = {{"Categories", 8}, {"Customers", 91}, {"Employees", 9}, {"Order Details", 2155},
                 {"Orders", 830}, {"Products", 77}, {"Shippers", 3}, {"Suppliers", 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        auto table = db->OpenTable(c.table);
        EXPECT_EQ(table->RecordCount(), c.records);
        long walked = 0;
        for (table->MoveFirst(); !table->AtEnd(); table->MoveNext()) ++walked;
        // Counted by walking as well, since the stored count alone would not show records skipped
        // or read twice.
        EXPECT_EQ(walked, c.records);
    }
}

TEST_F(NorthwindTest, TextsInTheHeadersCodePageAndNullApartFromText) {
    auto db = engine.Open(file);
    auto customers = db->OpenTable("Customers");
    ASSERT_FALSE(customers->AtEnd());
    EXPECT_EQ(customers->Field("CustomerID"), "ALFKI");
    EXPECT_EQ(customers->Field("CompanyName"), "Alfreds Futterkiste");
    EXPECT_EQ(customers->Field("Region"), std::nullopt);
    EXPECT_EQ(customers->Field("Fax"), "030-0076545");
    // Field names as the engine finds them: without regard to case.
    EXPECT_EQ(customers->Field("companyname"), "Alfreds Futterkiste");
    customers->MoveNext();
    customers->MoveNext();
    // Code page 1252 from the header, not 936.
    EXPECT_EQ(customers->Field("CompanyName"), "Antonio Moreno Taquería");
    // An unknown field throws, while a Null one gives std::nullopt, so a misspelt name cannot pass
    // for an empty value.
    EXPECT_THROW(customers->Field("Nope"), base::Failure);
}

TEST_F(NorthwindTest, NumbersCurrencyAndDatesReadBackAsTheirValues) {
    auto db = engine.Open(file);
    auto orders = db->OpenTable("Orders");
    EXPECT_EQ(orders->Field("OrderID"), "10330");
    EXPECT_EQ(orders->Field("Freight"), "12.75");
    EXPECT_EQ(orders->Field("OrderDate"), "1994-11-16");
    orders->MoveNext();
    EXPECT_EQ(orders->Field("OrderID"), "10331");
    // Compared as a number, so this check does not depend on how the text is written.
    EXPECT_DOUBLE_EQ(base::LenientNumber(*orders->Field("Freight")), 10.19);
    auto products = db->OpenTable("Products");
    EXPECT_EQ(products->Field("ProductName"), "Chai");
    EXPECT_EQ(base::LenientNumber(*products->Field("UnitPrice")), 18);
}

TEST_F(NorthwindTest, MemoFromItsLongValuePages) {
    auto db = engine.Open(file);
    auto employees = db->OpenTable("Employees");
    EXPECT_EQ(employees->Field("LastName"), "Davolio");
    const std::optional<std::string> notes = employees->Field("Notes");
    ASSERT_TRUE(notes.has_value());
    // The size is in bytes of the returned string; rfind from position 0 below tests that the text
    // starts with the phrase.
    EXPECT_EQ(notes->size(), 175u);
    EXPECT_EQ(notes->rfind("Education includes a BA in psychology", 0), 0u);
}

TEST_F(NorthwindTest, TwoTablesWalkedInTurnKeepTheirOwnPlace) {
    auto db = engine.Open(file);
    auto orders = db->OpenTable("Orders");
    auto customers = db->OpenTable("Customers");
    // Walks customers to its end between opening orders and stepping it. With a shared position,
    // orders would not arrive at its second record, 10331.
    const auto ids = Column(*customers, "CustomerID");
    orders->MoveNext();
    EXPECT_EQ(orders->Field("OrderID"), "10331");
    ASSERT_EQ(ids.size(), 91u);
    EXPECT_EQ(ids.front(), "ALFKI");
}

TEST_F(NorthwindTest, MissingSystemAndForeignTablesAreRefused) {
    auto db = engine.Open(file);
    for (const char* name : {"Nope", "MSysObjects", "MSysModules", "Invoice", "Catalog"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(db->OpenTable(name), base::Failure);
    }
}

TEST_F(NorthwindTest, ReadingLeavesTheFileAndItsFolderAsTheyWere) {
    const std::string before = Bytes(file);
    {
        // The inner scope closes the table and the database before the checks, so anything written
        // on closing is seen too.
        auto db = engine.Open(file);
        auto table = db->OpenTable("Order Details");
        Column(*table, "UnitPrice");
    }
    EXPECT_EQ(Bytes(file), before);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.push_back(entry.path());
    // A lock or temporary file left beside the database would appear as a second entry.
    EXPECT_EQ(files, std::vector<std::filesystem::path>{file});
}

// Copies of the database with their bytes changed: each either opens and reads to the end of a
// table with values or failures, or fails to open; none may fault.
TEST_F(NorthwindTest, DamagedDatabasesFailWithoutFaulting) {
    const std::string good = Bytes(file);
    // Jet 3 pages are 2048 bytes, and the offsets below are page numbers times this; page 2 starts
    // at byte 4096.
    const std::size_t page = 2048;
    std::vector<std::pair<const char*, std::string>> cases;
    cases.emplace_back("empty", "");
    cases.emplace_back("text", "这不是数据库\r\n");
    cases.emplace_back("header only", good.substr(0, page));
    // Keeps pages 0 to 2, so the catalog's definition on page 2 is present while the pages after
    // it are gone.
    cases.emplace_back("three pages", good.substr(0, 3 * page));
    cases.emplace_back("first half", good.substr(0, good.size() / 2));
    std::string version = good;
    version[0x14] = 7;
    cases.emplace_back("unknown version", version);
    std::string catalog = good;
    std::fill(catalog.begin() + static_cast<long>(2 * page), catalog.begin() + static_cast<long>(3 * page), '\xff');
    cases.emplace_back("catalog definition overwritten", catalog);
    std::string customers = good;
    // The first 8 bytes of page 77 stay, so the page still looks like a table definition and the
    // reader gets as far as its damaged contents.
    std::fill(customers.begin() + static_cast<long>(77 * page) + 8, customers.begin() + static_cast<long>(78 * page), '\x7f');
    cases.emplace_back("Customers definition overwritten", customers);
    // The usage map of Customers made a map of map pages that lie beyond the file.
    std::string usage = good;
    // Reads four bytes, lowest first. The cast to unsigned char comes before widening, as a
    // negative char would otherwise fill the upper bits with ones. The caller must keep at + 3
    // inside the file.
    const auto int32At = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(good[at])) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(good[at + 1])) << 8) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(good[at + 2])) << 16) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(good[at + 3])) << 24);
    };
    // The low byte is a row and the upper three a page: 0x4d02 would mean row 2 on page 77.
    const std::uint32_t pageRow = int32At(77 * page + 35);
    const std::size_t mapPage = (pageRow >> 8) * page;
    // Row offsets of two bytes each follow the 8 header bytes and the two-byte row count, so row 2
    // has its entry at 14.
    const std::size_t rowAt = 8 + 2 + 2 * (pageRow & 0xff);
    // The mask keeps the low 13 bits as the offset, since the upper three are flags: 0x47f0
    // becomes 0x07f0.
    const std::size_t mapAt = mapPage + ((static_cast<unsigned char>(good[mapPage + rowAt]) |
                                          (static_cast<unsigned char>(good[mapPage + rowAt + 1]) << 8)) & 0x1fff);
    usage[mapAt] = 1;
    // Makes the first map page number 0x7f7f7f7f; times 2048 that is beyond 32 bits, so a narrow
    // product would wrap instead of landing past the end.
    for (std::size_t k = 1; k <= 4; ++k) usage[mapAt + k] = '\x7f';
    cases.emplace_back("usage map beyond the file", usage);
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::filesystem::path damaged = folder / "damaged.mdb";
        WriteBytes(damaged, bytes);
        // The nested handlers let a failed open end the case, a failed table pass to the next
        // table and a failed field to the next record. They catch just base::Failure, so another
        // exception type still fails the test.
        try {
            auto db = engine.Open(damaged);
            for (const char* table : {"Customers", "Employees", "Orders"}) {
                try {
                    auto t = db->OpenTable(table);
                    // The limit ends the walk if damaged pages lead in a circle; it is well above
                    // the 830 records of Orders.
                    for (int i = 0; !t->AtEnd() && i < 5000; ++i) {
                        try {
                            (void)t->Field("Notes");
                        } catch (const base::Failure&) {
                        }
                        t->MoveNext();
                    }
                } catch (const base::Failure&) {
                }
            }
        } catch (const base::Failure&) {
        }
        // These two cases may still open Customers, so either outcome is accepted. Elsewhere the
        // failure may come from Open or OpenTable. The name becomes a std::string because
        // comparing char pointers would compare addresses.
        if (std::string(name) != "first half" && std::string(name) != "Customers definition overwritten") {
            EXPECT_THROW(engine.Open(damaged)->OpenTable("Customers"), base::Failure);
        }
    }
}

TEST(JetValuesTest, CodePageTextsChineseByDefault) {
    const std::string gbk = base::EncodeCp936("人工挖运普通土");
    EXPECT_EQ(jet::DecodeCodePageText(gbk, 936), "人工挖运普通土");
    EXPECT_EQ(jet::DecodeCodePageText(gbk, 0), "人工挖运普通土");
    // The literal is split because "a" is a hex digit and would otherwise join the \xed escape.
    EXPECT_EQ(jet::DecodeCodePageText("Taquer\xed" "a", 1252), "Taquería");
    EXPECT_EQ(jet::DecodeCodePageText("m3", 936), "m3");
    EXPECT_EQ(jet::DecodeCodePageText("", 936), "");
}

TEST(JetValuesTest, Jet4TextsPlainAndCompressed) {
    // "钢桥" as UCS-2 little-endian.
    EXPECT_EQ(jet::DecodeJet4Text(std::string("\xa2\x94\x65\x68", 4)), "钢桥");
    // Compressed: "m3", then two-byte characters after a 0 byte, then one-byte ones again.
    EXPECT_EQ(jet::DecodeJet4Text(std::string("\xff\xfem3\x00\xa2\x94\x65\x68\x00x", 11)), "m3钢桥x");
    EXPECT_EQ(jet::DecodeJet4Text(std::string("\xff\xfe", 2)), "");
    // An odd byte at the end is no character.
    EXPECT_EQ(jet::DecodeJet4Text(std::string("A\x00" "B", 3)), "A");
}

TEST(JetValuesTest, DatesCurrencyAndNumbers) {
    EXPECT_EQ(jet::DateText(34654), "1994-11-16");
    EXPECT_EQ(jet::DateText(0), "1899-12-30");
    // 0.4375 of a day is 10.5 hours, hence 10:30; whole days are written without a time.
    EXPECT_EQ(jet::DateText(36526.4375), "2000-01-01 10:30:00");
    // The whole part counts days back, but the fraction still runs forward: one day before
    // 1899-12-30, then a quarter day. Rounding down to -2 would give the wrong day and 18:00.
    EXPECT_EQ(jet::DateText(-1.25), "1899-12-29 06:00:00");
    EXPECT_THROW(jet::DateText(1e12), base::Failure);
    // Currency is an integer count of ten-thousandths, so 127500 is 12.75, with trailing zeros
    // dropped.
    EXPECT_EQ(jet::MoneyText(127500), "12.75");
    EXPECT_EQ(jet::MoneyText(180000), "18");
    // The whole part is 0 and carries no sign, so the minus must be kept separately and the
    // fraction padded to four digits.
    EXPECT_EQ(jet::MoneyText(-5), "-0.0005");
    // The smallest value has no positive counterpart in 64 bits, so simply negating it would
    // overflow.
    EXPECT_EQ(jet::MoneyText(INT64_MIN), "-922337203685477.5808");
    EXPECT_EQ(jet::DoubleText(0.1), "0.1");
    EXPECT_EQ(base::LenientNumber(jet::DoubleText(1e20)), 1e20);
    EXPECT_EQ(jet::FloatText(2.5f), "2.5");
}

}  // namespace
