// The start-up load of the mix table and the resource catalogue: on the sample database, and on
// small files in a temporary program folder for the failures that must stop a stage while keeping
// what was read before.
#include "core/norm_tables_load.h"

#include "base/paths.h"
#include "base/text_file.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/mix_table.h"
#include "core/norm_db/resource_file.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace nd = core::normdb;
using core::ModPubVar;

// Each text belongs to one stage of the load, so the text in the recorded box tells which of the
// two files stopped it.
constexpr const char* kMixFailed = "在读取混凝土及砂浆配合比数据时出错，请再试试。";
constexpr const char* kCatalogueFailed = "在读取工料机代号、名称、单价及基价等数据时出错，请再试试。";

using Lines = std::vector<std::string>;

// The codes run 1, 2, 3, so a complete read leaves MixCount at 3, the code on the last line. Tests
// pick single lines from here to put a bad one between two good ones.
const Lines kGoodMixes = {"1,M5水泥砂浆,242,218,268,.27,285,1.12,-1", "2,M7.5水泥砂浆,242,266,268,.27,285,1.09,-1",
                          "3,M10水泥砂浆,242,311,268,.27,285,1.07,-1"};
// The codes have gaps (1, 3, 5), and none of them is defined in a new state, so a non-zero
// ResourceDefined shows that the line was read.
const Lines kGoodCatalogue = {"1,人工,工日,49.2", "3,机械工,工日,49.2", "5,中(粗)砂,m3,0.5"};

// Works on a temporary program folder that starts without either table. A test writes the files it
// wants, calls Load, then reads the result through cat() and the boxes through ui_.
class NormTablesLoadTest : public ::testing::Test {
protected:
    // The mix table's folder has to exist before Write puts a file in it; the temporary folder
    // starts without it.
    NormTablesLoadTest() : folder_(tmp_.Path()) { fs::create_directories(core::MixTableFile(folder_).parent_path()); }

    // nullopt leaves the file out.
    void Write(const std::optional<Lines>& mixes, const std::optional<Lines>& catalogue) {
        // An absent value writes nothing but also deletes nothing: a file from an earlier call
        // stays, so a test that loops over cases must remove it first.
        if (mixes) base::WriteTextLines(core::MixTableFile(folder_), *mixes);
        if (catalogue) base::WriteTextLines(core::ResourceCatalogueFile(folder_), *catalogue);
    }
    void Load() { core::Drglj(*state_, folder_, ui_); }
    // Exactly one box: the stage's message with the information icon and the title "问题提示".
    void ExpectOneProblem(const std::string& text) {
        // The ASSERT keeps front() from being called on an empty list. It leaves only this helper,
        // and the calling test goes on with its own checks.
        ASSERT_EQ(ui_.Messages().size(), 1u);
        const qftest::RecordedMessage& box = ui_.Messages().front();
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.icon, ui::MsgIcon::Information);
        EXPECT_EQ(box.title, "问题提示");
    }

    // Looks through state_ on each call, so it follows a test that replaces the state; a reference
    // kept across such a replacement would dangle.
    core::ResourceCatalogue& cat() { return state_->catalogue; }

    // Declared before folder_, which the constructor builds from its path; members are initialised
    // in this order.
    qftest::TempFolder tmp_;
    base::ProgramFolder folder_;
    std::unique_ptr<ModPubVar> state_ = std::make_unique<ModPubVar>();
    qftest::ScriptedUi ui_;
};

// Expected values come from reading the same two files with the plain readers, so the comparison
// covers each entry they return. A few fixed values pin the contents as well.
TEST(NormTablesLoadOnSampleDatabase, LoadsEveryMixAndCatalogueLineAndNoSupplementaryOne) {
    qftest::ProgramFolderCopy copy;
    const base::ProgramFolder folder(copy.Path());
    auto state = std::make_unique<ModPubVar>();
    qftest::ScriptedUi ui;
    const core::ResourceCatalogue& cat = state->catalogue;

    core::Drglj(*state, folder, ui);

    EXPECT_TRUE(ui.Messages().empty());
    const nd::MixTable mixes = nd::ReadMixTable(core::MixTableFile(folder));
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(mixes.mixes.empty());
    for (const nd::Mix& mix : mixes.mixes) {
        SCOPED_TRACE("mix " + std::to_string(mix.code));
        EXPECT_EQ(cat.MixDefined(mix.code), mix.code);
        EXPECT_EQ(cat.MixName(mix.code), mix.name);
    }
    // MixCount is the code on the last line, not a number of lines counted.
    EXPECT_EQ(cat.MixCount, 139);
    EXPECT_EQ(cat.MixName(2), "M7.5水泥砂浆");

    const auto resources = nd::ReadResourceFile(core::ResourceCatalogueFile(folder), nd::ResourceFileKind::Catalogue);
    ASSERT_FALSE(resources.empty());
    for (const nd::ResourceEntry& entry : resources) {
        SCOPED_TRACE("resource " + std::to_string(entry.code));
        EXPECT_EQ(cat.ResourceDefined(entry.code), entry.code);
        EXPECT_EQ(cat.ResourceName(entry.code), entry.name);
        EXPECT_EQ(cat.ResourceUnit(entry.code), entry.unit);
        EXPECT_EQ(cat.BasePrice(entry.code), entry.basePrice);
        EXPECT_EQ(cat.ResourceFlag(entry.code), 0);
        // The load fills two sets of fields, the resource values and the catalogue values, and
        // after start-up both must hold the same name, unit and price.
        EXPECT_TRUE(cat.CatalogueDefined(entry.code));
        EXPECT_EQ(cat.CatalogueNames(entry.code), entry.name);
        EXPECT_EQ(cat.CatalogueUnits(entry.code), entry.unit);
        EXPECT_EQ(cat.CataloguePrices(entry.code), entry.basePrice);
    }
    EXPECT_EQ(cat.ResourceName(1), "人工");
    EXPECT_EQ(cat.BasePrice(1), 49.2);
    // The supplementary resources come with the first project's reset, not with the start-up.
    for (int code : {375, 376, 980}) EXPECT_EQ(cat.ResourceDefined(code), 0) << code;
}

TEST_F(NormTablesLoadTest, FieldsAreReadAsTheyStandExceptTheTrimmedMixName) {
    Write(Lines{"7,  C20 混凝土  ,243,300,-1", "8，M15水泥砂浆，242，350，-1"},
          Lines{"5，中(粗)砂，m3，0.5", "6, 钢 筋 ,t ,4200元", "7,碎石,m3,55", "7,碎石(4cm),m3,58.5", "10,原木"});

    Load();

    EXPECT_TRUE(ui_.Messages().empty());
    EXPECT_EQ(cat().MixName(7), "C20 混凝土");
    EXPECT_EQ(cat().MixDefined(8), 8);
    EXPECT_EQ(cat().MixName(8), "M15水泥砂浆");

    struct Want {
        int code;
        const char* name;
        const char* unit;
        double price;
    };
    for (const Want& w : {Want{5, "中(粗)砂", "m3", 0.5}, Want{6, " 钢 筋 ", "t ", 4200},
                          Want{7, "碎石(4cm)", "m3", 58.5}, Want{10, "原木", "", 0}}) {
        SCOPED_TRACE("resource " + std::to_string(w.code));
        EXPECT_EQ(cat().ResourceDefined(w.code), w.code);
        EXPECT_EQ(cat().ResourceName(w.code), w.name);
        EXPECT_EQ(cat().ResourceUnit(w.code), w.unit);
        EXPECT_EQ(cat().BasePrice(w.code), w.price);
        EXPECT_EQ(cat().ResourceFlag(w.code), 0);
        EXPECT_EQ(cat().CatalogueNames(w.code), w.name);
        EXPECT_EQ(cat().CatalogueUnits(w.code), w.unit);
        EXPECT_EQ(cat().CataloguePrices(w.code), w.price);
    }
}

TEST_F(NormTablesLoadTest, MixCodeAbove800StopsTheLoadBeforeTheCatalogue) {
    // The bad line stands between two good ones: mix 1 must be kept and mix 3 must not be reached.
    Write(Lines{kGoodMixes[0], "801,C80混凝土,243,600,-1", kGoodMixes[2]}, kGoodCatalogue);
    // No line carries code 77, so finding it afterwards proves that the count was not touched.
    cat().MixCount = 77;
    ui_.ExpectExactMessage(kMixFailed);

    Load();

    ExpectOneProblem(kMixFailed);
    EXPECT_EQ(cat().MixDefined(1), 1);
    EXPECT_EQ(cat().MixName(1), "M5水泥砂浆");
    EXPECT_EQ(cat().MixDefined(3), 0) << "lines after the bad one are not read";
    EXPECT_EQ(cat().MixCount, 77) << "MixCount is set only once the whole table is read";
    // These are the codes of kGoodCatalogue; a single one defined would mean the second stage had
    // run.
    for (int code : {1, 3, 5}) {
        EXPECT_EQ(cat().ResourceDefined(code), 0) << code;
        EXPECT_FALSE(cat().CatalogueDefined(code)) << code;
    }
}

TEST_F(NormTablesLoadTest, CatalogueCodeAbove1100StopsTheCatalogueWithTheEntriesBeforeItLoaded) {
    Write(kGoodMixes, Lines{kGoodCatalogue[0], "1101,超界材料,t,1", kGoodCatalogue[1]});
    ui_.ExpectExactMessage(kCatalogueFailed);

    Load();

    ExpectOneProblem(kCatalogueFailed);
    EXPECT_EQ(cat().ResourceDefined(1), 1);
    EXPECT_EQ(cat().ResourceName(1), "人工");
    EXPECT_EQ(cat().CatalogueNames(1), "人工");
    EXPECT_EQ(cat().ResourceDefined(3), 0) << "lines after the bad one are not read";
    // The mix stage had finished before the catalogue was opened, so its names and its count
    // stand.
    EXPECT_EQ(cat().MixName(3), "M10水泥砂浆");
    EXPECT_EQ(cat().MixCount, 3);
}

TEST_F(NormTablesLoadTest, MissingFileStopsItsStage) {
    struct Case {
        const char* name;
        std::optional<Lines> mixes;
        std::optional<Lines> catalogue;
        const char* message;
        bool mixesLoaded;
    };
    const Case cases[] = {
        {"no mix table", std::nullopt, kGoodCatalogue, kMixFailed, false},
        {"no catalogue", kGoodMixes, std::nullopt, kCatalogueFailed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Write skips an absent file, so whatever the previous case wrote has to go first.
        // Removing a file that is not there is no error, which covers the first pass.
        fs::remove(core::MixTableFile(folder_));
        fs::remove(core::ResourceCatalogueFile(folder_));
        state_ = std::make_unique<ModPubVar>();
        ui_.ClearMessages();
        Write(c.mixes, c.catalogue);
        ui_.ExpectExactMessage(c.message);

        Load();

        ExpectOneProblem(c.message);
        // Code 2 is in kGoodMixes: with the catalogue missing the mixes are loaded already, with
        // the mix table missing none are.
        EXPECT_EQ(cat().MixDefined(2), c.mixesLoaded ? 2 : 0);
        // Holds in both cases: without the mix table the load stops before it reaches the
        // catalogue, though that file is there.
        EXPECT_EQ(cat().ResourceDefined(1), 0);
    }
}

TEST_F(NormTablesLoadTest, MixCountComesFromTheLastLine) {
    // A good catalogue serves all the cases, so the second stage raises no box; each case writes
    // its own mix table below.
    Write(std::nullopt, kGoodCatalogue);
    struct Case {
        const char* name;
        Lines mixes;
        int mixCount;
    };
    // The count is neither the highest code nor the number of lines: codes 12 then 5 give 5. A
    // last line that is empty or has code 0 gives -1, while a table without lines gives 0.
    const Case cases[] = {
        {"ascending table", {"1,M5水泥砂浆,-1", "12,C20混凝土,-1"}, 12},
        {"last line not the highest", {"12,C20混凝土,-1", "5,M20水泥砂浆,-1"}, 5},
        {"closing empty line", {"1,M5水泥砂浆,-1", "12,C20混凝土,-1", ""}, -1},
        {"last line of code 0", {"1,M5水泥砂浆,-1", "0,无,-1"}, -1},
        {"empty table", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state_ = std::make_unique<ModPubVar>();
        base::WriteTextLines(core::MixTableFile(folder_), c.mixes);

        Load();

        EXPECT_TRUE(ui_.Messages().empty());
        EXPECT_EQ(cat().MixCount, c.mixCount);
    }
}

}  // namespace
