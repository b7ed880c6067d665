// qf_make_jet_samples — writes the WCOST samples of the program folder's 示例文件夹 with the tests'
// Jet writer: 示例WCOST.lx (a budget export, Jet 4), 示例单价.dj (unit prices, Jet 3 in code page
// 936) and 示例费率.fl (fee rates, Jet 3). They follow the table layouts the converter reads; they
// are not files that the WCOST program wrote. Run by the build: qf_make_jet_samples <folder>.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "support/jet_samples/jet_writer.h"

namespace {

using qftest::JetType;

// Builds the layout in memory only; main hands it to WriteJetFile. Each record holds its values in
// the order of the table's columns, numbers written as text too, so a column added or moved here
// means the same change in every record.
qftest::JetFileLayout Project() {
    qftest::JetFileLayout layout;
    layout.format = qftest::JetFormat::Jet4;
    // Does not restrict the Chinese texts below: Jet 4 stores texts as UCS-2, not in the code
    // page.
    layout.codePage = 1252;
    qftest::JetTableLayout list{"List",
                              {{"ID", JetType::Long},
                               {"Parent", JetType::Double},
                               {"lngSort", JetType::Long},
                               {"strMe", JetType::Text},
                               {"Class", JetType::Long},
                               {"name", JetType::Text},
                               {"Unit", JetType::Text},
                               {"SLValue1", JetType::Double},
                               {"SLValue2", JetType::Double},
                               {"WBS", JetType::Text}},
                              {}};
    // An empty string and std::nullopt differ here: the three total rows carry an empty strMe but
    // a Null WBS. Their lngSort of 97 to 99 puts them after the items, numbered 1 to 6.
    const std::vector<std::vector<std::optional<std::string>>> items = {
        {"1", "1", "1", "", "1", "第一部分 建筑安装工程费", "公路公里", "3", "0", "0"},
        {"2", "1", "2", "一", "2", "路基工程", "km", "3", "0", "1"},
        {"3", "1", "3", "1", "3", "挖方", "m3", "12000", "0", "1.1"},
        {"4", "1", "4", "2", "3", "填方", "m3", "9000", "0", "1.2"},
        {"5", "1", "5", "二", "2", "路面工程", "km", "3", "0", "2"},
        {"6", "1", "6", "1", "3", "碎石垫层", "m2", "21000", "0", "2.1"},
        {"7", "1", "97", "", "2", "第一部分合计", "", "0", "0", std::nullopt},
        {"8", "1", "98", "", "2", "第二部分合计", "", "0", "0", std::nullopt},
        {"9", "1", "99", "", "2", "总计", "", "0", "0", std::nullopt},
    };
    list.records = items;
    // push_back copies the table, so list has to have its records by now; a later change to it
    // would not reach the layout.
    layout.tables.push_back(list);
    qftest::JetTableLayout sub{"SubList",
                             {{"ID", JetType::Long},
                              {"WBS", JetType::Text},
                              {"SubItemName", JetType::Text},
                              {"DECode", JetType::Text},
                              {"Unit", JetType::Text},
                              {"Value", JetType::Double},
                              {"FLNo", JetType::Long}},
                             {}};
    // The WBS texts repeat those of List: 1.1 has two entries here, 1.2 and 2.1 one each.
    // Renumbering an item there leaves its entries here without a match.
    sub.records = {
        {"1", "1.1", "挖掘机挖装普通土", "1002001", "1000m3", "8", "2"},
        {"2", "1.1", "推土机推运普通土 第一个20m", "1002005", "1000m3", "4", "2"},
        {"3", "1.2", "填方路基 机械碾压土方", "1003001", "1000m3", "9", "2"},
        {"4", "2.1", "碎石垫层 压实厚度20cm", "2001001", "1000m2", "21", "7"},
    };
    layout.tables.push_back(sub);
    layout.tables.push_back({"Propertys", {{"PName", JetType::Text}, {"PValue", JetType::Text}},
                           {{"设备购置费率", "1"}, {"计划利润率", "4"}, {"综合税率", "3.41"}, {"路线长度", "3"}}});
    return layout;
}

// As a Jet 3 file its texts are stored in code page 936, so a new name must be expressible in that
// page. The codes are deliberately left as listed, 264 before 1, and are not in ascending order.
qftest::JetFileLayout Prices() {
    qftest::JetFileLayout layout;
    layout.format = qftest::JetFormat::Jet3;
    layout.codePage = 936;
    layout.tables.push_back({"List_DJ",
                           {{"Code", JetType::Long}, {"Name", JetType::Text}, {"Value", JetType::Double}},
                           {{"264", "汽油", "7.8"},
                            {"1", "人工", "106.28"},
                            {"3", "机械工", "106.28"},
                            {"265", "柴油", "7.2"},
                            {"268", "水", "2.8"},
                            {"322", "碎石(6cm)", "85"}}});
    return layout;
}

qftest::JetFileLayout Rates() {
    qftest::JetFileLayout layout;
    layout.format = qftest::JetFormat::Jet3;
    layout.codePage = 936;
    qftest::JetTableLayout table{"List_FL", {}, {}};
    // These 18 names pair by position with the 18 numbers of v below; both lists must keep the
    // same length and order.
    for (const char* name : {"Value11", "Value12", "Value13", "Value14", "Value15", "Value16", "Value17", "ZJFL", "Value21",
                             "Value22", "Value23", "Value24", "Value25", "Value26", "XCFL", "Value31", "Value32", "JJFL"})
        table.columns.push_back({name, JetType::Double});
    for (int c = 1; c <= 12; ++c) {
        // The divisor is a double because c / 10 in integers would give 0 up to c = 9.
        const double step = c / 10.0;
        // ZJFL is the sum of the seven values before it, and XCFL of the six between the two. For
        // c = 2, step is 0.2: 0.5 + 0.2 + 0.8 + 0.5 = 2.0 = 1.8 + step, and 1.7 + 2.5 + 0.3 + 0.2
        // + 0.1 + 0.2 = 5.0 = 4.8 + step.
        const std::vector<double> v = {0.3 + step, 0.2, 0, 0, 0, 0.8, 0.5, 1.8 + step, 1.5 + step, 2.5, 0.3,
                                       0.2, 0.1, 0.2, 4.8 + step, 3.0 + step, 0.4, 3.4 + 2 * step};
        std::vector<std::optional<std::string>> values;
        // std::to_string gives six decimals, so 0.4 is passed on as 0.400000.
        for (const double x : v) values.push_back(std::to_string(x));
        table.records.push_back(values);
    }
    layout.tables.push_back(table);
    return layout;
}

}  // namespace

// Exit status 2 means a wrong call, 1 a failure while writing, 0 that all three files were
// written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // A folder that already exists is no error, so the program can run again on the same one.
        std::filesystem::create_directories(folder);
        qftest::WriteJetFile(folder / base::PathFromUtf8("示例WCOST.lx"), Project());
        // The files are written in turn: an exception skips the rest, and those already written
        // stay in the folder.
        qftest::WriteJetFile(folder / base::PathFromUtf8("示例单价.dj"), Prices());
        qftest::WriteJetFile(folder / base::PathFromUtf8("示例费率.fl"), Rates());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qf_make_jet_samples: %s\n", failure.what());
        return 1;
    }
    return 0;
}
