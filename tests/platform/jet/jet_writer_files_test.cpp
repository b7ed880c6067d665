// The reader on files of the tests' own Jet writer: Chinese texts in Jet 4 and in Jet 3 with code
// page 936 (or 0), "" apart from Null, numbers, records over several pages in their order, and a
// linked table refused without its target being opened.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "platform/jet/mdb_jet_engine.h"
#include "support/jet_samples/jet_writer.h"
#include "support/temp_folder.h"

namespace {

// Builds the layout the test's expectations are tied to: 400 records in "List", a small second
// table and one linked name. Changing a record here means changing the checks below. Only the
// format and code page vary, so each format must give back the same values.
qftest::JetFileLayout Sample(qftest::JetFormat format, unsigned codePage) {
    qftest::JetFileLayout layout;
    layout.format = format;
    layout.codePage = codePage;
    // Record values follow this field order and are written as text whatever the type;
    // std::nullopt stands for Null.
    qftest::JetTableLayout list{"List",
                              {{"Parent", qftest::JetType::Double},
                               {"lngSort", qftest::JetType::Long},
                               {"name", qftest::JetType::Text},
                               {"Unit", qftest::JetType::Text},
                               {"WBS", qftest::JetType::Text}},
                              {}};
    // An empty Unit beside a Null WBS in one record makes the reader keep the two apart.
    list.records.push_back({"1.5", "1", "第200章 路基", "", std::nullopt});
    list.records.push_back({std::nullopt, "-7", "钢桥", "1000m3", "W.2"});
    // From the third record on, lngSort equals the record's position counted from 1, which lets
    // the walk check the order.
    for (int i = 3; i <= 400; ++i) list.records.push_back({"1", std::to_string(i), "细目" + std::to_string(i), "m3", "W"});
    layout.tables.push_back(list);
    layout.tables.push_back({"Propertys", {{"PValue", qftest::JetType::Text}}, {{"1.5"}, {"4"}}});
    layout.linkedTables.push_back("Linked");
    return layout;
}

TEST(JetWriterFiles, TextsNumbersAndNullsInEveryFormat) {
    qftest::TempFolder folder;
    jet::MdbJetEngine engine;
    const struct {
        const char* name;
        qftest::JetFormat format;
        // Jet 4 stores its texts as UCS-2, so Chinese survives beside code page 1252. In Jet 3 the
        // code page decides, and 0 must read like 936.
        unsigned codePage;
    } cases[] = {{"Jet 4", qftest::JetFormat::Jet4, 1252}, {"Jet 3, 936", qftest::JetFormat::Jet3, 936},
                 {"Jet 3, 0", qftest::JetFormat::Jet3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round rewrites the same file; the database and tables of the round before are gone
        // by then, as they live inside the loop body.
        const std::filesystem::path file = folder / "p.lx";
        qftest::WriteJetFile(file, Sample(c.format, c.codePage));
        auto db = engine.Open(file);
        auto list = db->OpenTable("List");
        EXPECT_EQ(list->RecordCount(), 400);
        EXPECT_EQ(list->Field("Parent"), "1.5");
        EXPECT_EQ(list->Field("lngSort"), "1");
        EXPECT_EQ(list->Field("name"), "第200章 路基");
        EXPECT_EQ(list->Field("Unit"), "");
        EXPECT_EQ(list->Field("WBS"), std::nullopt);
        list->MoveNext();
        EXPECT_EQ(list->Field("Parent"), std::nullopt);
        EXPECT_EQ(list->Field("lngSort"), "-7");
        EXPECT_EQ(list->Field("name"), "钢桥");
        EXPECT_EQ(list->Field("Unit"), "1000m3");
        // The records over several pages, in the order written.
        long walked = 2;
        // The cursor still stands on record 2, so the first MoveNext reaches record 3 just as
        // walked becomes 3. The loop stops at the first mismatch to avoid hundreds of repeated
        // failures.
        for (list->MoveNext(); !list->AtEnd(); list->MoveNext()) {
            ++walked;
            if (list->Field("lngSort") != std::to_string(walked)) {
                ADD_FAILURE() << "record " << walked;
                break;
            }
        }
        // Catches a walk that ends early, which the loop itself would not notice.
        EXPECT_EQ(walked, 400);
        auto properties = db->OpenTable("Propertys");
        EXPECT_EQ(properties->Field("PValue"), "1.5");
        EXPECT_THROW(db->OpenTable("Linked"), base::Failure);
        EXPECT_THROW(db->OpenTable("MSysObjects"), base::Failure);
    }
}

}  // namespace
