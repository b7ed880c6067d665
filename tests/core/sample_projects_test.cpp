// The sample projects of 示例文件夹, as the build ships them: each opens as the file tree opens it,
// without a single message, as a project of its kind with its reserved rows; its norm rows still
// match the norm database they were made from (a change of the database that the samples did not
// follow shows here: re-run scripts/make_sample_projects); and saving it again gives the very bytes
// shipped, so the files are in the writer's own form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/norm_db/norm_catalogue.h"
#include "core/norm_db/norm_record.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/reserved_rows.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

namespace {

namespace fs = std::filesystem;
using namespace core;

struct ExpectedSample {
    const char* file;
    std::int16_t kind;
    std::int16_t sheetStyle;
    int rows;       // rows of the sheet after opening, head row included
    int normRows;   // rows whose NormNo holds a norm of the budget book
    int unitPriceRows;
    const char* projectName;
    bool priced;  // budget prices and a rate table, as a worked example needs
};

const ExpectedSample kSamples[] = {
    {"示例预算.ggy", Budget, 0, 71, 18, 0, "青枫至石岭公路改建工程", true},
    {"示例清单.gqf", BillOfQuantities, 0, 62, 15, 6, "青枫至石岭公路改建工程", true},
    {"示例自由表.gqf", BillOfQuantities, FreeTableStyle, 20, 0, 11, "青枫至石岭公路改建工程 主要材料采购清单", false},
    {"示例独立大桥.ggy", Budget, 0, 46, 7, 0, "青枫至石岭公路改建工程 石岭大桥", true},
};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Where two files part: the first line (from 1) that differs, with both texts; "" when equal.
std::string FirstDifference(const fs::path& a, const fs::path& b) {
    const std::vector<std::string> left = base::ReadTextLines(a);
    const std::vector<std::string> right = base::ReadTextLines(b);
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        const std::string l = i < left.size() ? left[i] : "<none>";
        const std::string r = i < right.size() ? right[i] : "<none>";
        if (l != r) return "line " + std::to_string(i + 1) + ":\n  " + l + "\n  " + r;
    }
    return ReadBytes(a) == ReadBytes(b) ? "" : "line ends";
}

class SampleProjects : public ::testing::Test {
protected:
    SampleProjects() {
        sheet.SetCols(SheetColumnCount);
        Drglj(app.State(), app.ProgramFolder(), ui);  // as the main window's load does
    }

    fs::path SampleFolder() const { return folder.Path() / base::PathFromUtf8("示例文件夹"); }

    // As a click on the file in the file tree: an empty sheet for the reader, the file read, the
    // layout for the kind read.
    ReadOutcome Open(const fs::path& file) {
        ModPubVar& state = app.State();
        state.identity.ProjectKind = BillOfQuantities;
        sheet.SetRows(35);
        sheet.Clear();
        state.identity.ProjectFilePath = base::NativePath(file);
        const ReadOutcome outcome = Qddkwj(app);
        Qdsbgsz(app);
        return outcome;
    }

    qftest::ProgramFolderCopy folder;
    qftest::TempFolder work;
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, ui, noCrypto, noWorkbooks};
    ui::Grid& sheet = app.Main().VSFlexGrid1;
};

TEST_F(SampleProjects, TheFolderHoldsExactlyTheSamples) {
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(SampleFolder())) {
        const std::u8string name = entry.path().filename().u8string();
        std::string ext = entry.path().extension().string();
        if (ext == ".ggy" || ext == ".gqf") found.insert(std::string(name.begin(), name.end()));
    }
    std::set<std::string> expected;
    for (const ExpectedSample& sample : kSamples) expected.insert(sample.file);
    EXPECT_EQ(found, expected);
}

TEST_F(SampleProjects, EachOpensSilentlyAsAProjectOfItsKind) {
    for (const ExpectedSample& sample : kSamples) {
        SCOPED_TRACE(sample.file);
        const ReadOutcome outcome = Open(SampleFolder() / base::PathFromUtf8(sample.file));
        ASSERT_EQ(outcome, ReadOutcome::Completed);
        for (const qftest::RecordedMessage& message : ui.Messages()) ADD_FAILURE() << "message: " << message.text;
        const ModPubVar& state = app.State();
        EXPECT_EQ(state.identity.ProjectKind, sample.kind);
        EXPECT_EQ(state.identity.SheetStyle, sample.sheetStyle);
        EXPECT_EQ(state.identity.ProjectModified, 0);
        EXPECT_EQ(state.properties.ProjectName, sample.projectName);
        EXPECT_FALSE(state.properties.ProjectDescription.empty());
        EXPECT_EQ(sheet.Rows(), sample.rows);
        EXPECT_EQ(state.prices.BudgetPrice(1) > 0, sample.priced) << state.prices.BudgetPrice(1);
        EXPECT_EQ(state.rates.CompositeRates(2, 1) > 0, sample.priced) << state.rates.CompositeRates(2, 1);

        // Every reserved row of the kind once, with its standard texts; every other row a user id.
        std::set<double> ids;
        int reserved = 0;
        for (int row = 1; row < sheet.Rows(); ++row) {
            SCOPED_TRACE(row);
            const double id = RowIdOf(sheet, row);
            EXPECT_TRUE(ids.insert(id).second) << "RowId " << id << " twice";
            if (const ReservedRowEntry* entry = FindReservedRow(sample.kind, sample.sheetStyle, id)) {
                ++reserved;
                // An independent bridge closes with its own total's name.
                const bool bridge = base::text::Trim(state.properties.WorksType) == "独立桥梁工程";
                EXPECT_EQ(sheet.TextMatrix(row, RowName),
                          bridge && entry->name == "公路基本造价" ? std::string("桥梁基本造价") : std::string(entry->name));
            } else {
                EXPECT_GE(id, kFirstUserRowId);
            }
        }
        EXPECT_EQ(reserved, static_cast<int>(ReservedRows(sample.kind, sample.sheetStyle).size()));

        int norms = 0;
        int unitPrices = 0;
        for (int row = 1; row < sheet.Rows(); ++row) {
            norms += IsNormRow(sheet, row) ? 1 : 0;
            unitPrices += IsUnitPriceRow(sheet, row) ? 1 : 0;
        }
        EXPECT_EQ(norms, sample.normRows);
        EXPECT_EQ(unitPrices, sample.unitPriceRows);
        ui.ClearMessages();
    }
}

// The norm rows hold what a norm entry and the calculation copy from the budget book today.
TEST_F(SampleProjects, NormRowsMatchTheNormDatabase) {
    const normdb::NormBook& book = normdb::Book(normdb::NormBookId::Budget);
    const normdb::NormCatalogue catalogue = normdb::ReadNormCatalogue(app.ProgramFolder(), book);
    const std::set<std::string> feeClasses(std::begin(kStandardFeeClassNames), std::end(kStandardFeeClassNames));
    for (const ExpectedSample& sample : kSamples) {
        ASSERT_EQ(Open(SampleFolder() / base::PathFromUtf8(sample.file)), ReadOutcome::Completed) << sample.file;
        for (int row = 1; row < sheet.Rows(); ++row) {
            if (!IsNormRow(sheet, row)) continue;
            const std::int32_t code = static_cast<std::int32_t>(base::LenientNumber(sheet.TextMatrix(row, NormNo)));
            SCOPED_TRACE(std::string(sample.file) + " row " + std::to_string(row) + " norm " + std::to_string(code));
            const normdb::CatalogueLine* line = catalogue.FindNorm(code);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(sheet.TextMatrix(row, NormLibrary), book.tag);
            EXPECT_EQ(sheet.TextMatrix(row, RowName), app.State().identity.NormNameIndent + line->name);
            EXPECT_EQ(sheet.TextMatrix(row, RowUnit), line->unit);
            EXPECT_EQ(base::LenientNumber(sheet.TextMatrix(row, NormUnitSize)), line->unitQuantity);
            EXPECT_GT(base::LenientNumber(sheet.TextMatrix(row, Quantity)), 0);
            EXPECT_TRUE(feeClasses.count(sheet.TextMatrix(row, FeeClassText))) << sheet.TextMatrix(row, FeeClassText);
            EXPECT_EQ(std::optional<std::string>(sheet.TextMatrix(row, NormDataRecord)),
                      normdb::FindNormRecordLine(app.ProgramFolder(), book, code));
        }
    }
}

// Opening and saving a sample changes none of its bytes.
TEST_F(SampleProjects, SavingAnOpenedSampleGivesTheSameFile) {
    for (const ExpectedSample& sample : kSamples) {
        SCOPED_TRACE(sample.file);
        const fs::path shipped = SampleFolder() / base::PathFromUtf8(sample.file);
        ASSERT_EQ(Open(shipped), ReadOutcome::Completed);
        const fs::path saved = work.Path() / base::PathFromUtf8(sample.file);
        app.State().identity.ProjectFilePath = base::NativePath(saved);
        ProjectFileHooks hooks;
        hooks.recentFiles = [](QfroadApp&) {};
        Subbcwjsj(app, saved, hooks);
        EXPECT_EQ(FirstDifference(saved, shipped), "");
    }
}

}  // namespace
