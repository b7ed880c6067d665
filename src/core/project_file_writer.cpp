// The writer Subbcwjsj: the password field, the header, the sheet rows and the sections, each as
// a numbered stage whose failure the save commands report with the stage's own text.
//
//   stage 0   password field          stage 20  header line, the temporary file
//   stage 1   header and sheet rows   stages 2..14  the sections in file order
//   stage 20  the file complete: renamed over the target
//   stage 15  caption, ProjectModified 0, the recent-file list
#include <exception>
#include <memory>
#include <string>
#include <system_error>

#include "base/failure.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_file.h"
#include "core/project_file_commands.h"
#include "core/project_file_format.h"
#include "password/project_password.h"
#include "core/qfroad_app.h"
#include "core/recent_files.h"
#include "core/saved_file_leaf.h"
#include "ui/grid.h"

namespace core {

using namespace project_file;

namespace {

constexpr std::string_view kNoPassword = "  ";

// Runs one stage; any failure in it becomes the stage's failure.
template <class Body>
void RunStage(int stage, const int& sheetRow, Body body) {
    try {
        body();
    } catch (const ProjectFileWriteFailure&) {
        throw;
    } catch (const std::exception& failure) {
        throw ProjectFileWriteFailure(stage, sheetRow, failure.what());
    }
}

class FileSink final : public LineSink {
public:
    explicit FileSink(base::AtomicTextWriter& writer) : writer_(writer) {}
    void WriteLine(std::string_view line) override { writer_.WriteLine(line); }

private:
    base::AtomicTextWriter& writer_;
};

}  // namespace

void project_file::WriteProjectLines(const ModPubVar& state, const ui::Grid& sheet, const std::string& headerLine,
                                     LineSink& sink) {
    int row = 0;
    RunStage(1, row, [&] {
        sink.WriteLine(headerLine);
        std::string line;
        for (row = 1; row < sheet.Rows(); ++row) {
            SheetRowLine(sheet, row, line);
            sink.WriteLine(line);
        }
    });
    RunStage(2, row, [&] { WritePropertiesSection(state, sink); });
    RunStage(3, row, [&] { WriteResourcePriceSection(state, sink); });
    RunStage(4, row, [&] { WriteRateSection(state, sink); });
    RunStage(5, row, [&] { WriteSelfCollectedSection(state, sink); });
    RunStage(6, row, [&] { WriteTransportSection(state, sink); });
    RunStage(7, row, [&] { WriteSourcePriceSection(state, sink); });
    CellMarks marks;
    RunStage(8, row, [&] {
        marks = CollectCellMarks(sheet);
        WriteCellNoteSection(marks, sink);
    });
    RunStage(9, row, [&] { WriteCellFormatSection(state, sheet.Rows() - 1, marks, sink); });
    RunStage(10, row, [&] { WritePriceAdjustmentSection(state, sink); });
    RunStage(11, row, [&] { WriteSupplementSection(state, sink); });
    RunStage(12, row, [&] { WriteCheckedCellSection(marks, sink); });
    RunStage(13, row, [&] { WriteManagementFeeSection(state, sink); });
    RunStage(14, row, [&] { WriteReportSettingsSection(state, sink); });
}

void Subbcwjsj(QfroadApp& app, const std::filesystem::path& file, const ProjectFileHooks& hooks) {
    ModPubVar& state = app.State();
    const int noRow = 0;
    // Only a new file gets a leaf in the file tree; saving a listed file again must not list it twice.
    std::error_code existsError;
    const bool newFile = !std::filesystem::exists(file, existsError);

    std::string passwordField(kNoPassword);
    RunStage(0, noRow, [&] {
        const std::string password = base::text::Trim(state.identity.ProjectPassword);
        if (password.empty()) return;
        passwordField = MakePasswordVerifier(password, hooks.crypto != nullptr ? *hooks.crypto : app.Crypto());
    });

    // The lines go to a temporary file beside the target, which replaces the target only once it
    // is complete: a failed save leaves the earlier file as it was.
    std::string header;
    std::unique_ptr<base::AtomicTextWriter> writer;
    RunStage(20, noRow, [&] {
        header = HeaderLine(state, passwordField);
        writer = std::make_unique<base::AtomicTextWriter>(file);
    });
    FileSink sink(*writer);
    WriteProjectLines(state, app.Main().VSFlexGrid1, header, sink);
    RunStage(20, noRow, [&] { writer->Commit(); });
    app.SeenProject().Remember(file);

    RunStage(15, noRow, [&] {
        SetProjectCaption(app);
        state.identity.ProjectModified = 0;
        if (hooks.recentFiles) {
            hooks.recentFiles(app);
        } else {
            Xrwjlb(app);
        }
    });
    // The tree reports its own failure; the file is written either way.
    if (newFile) Sxwjjnr(app);
}

void Subbcwjsj(QfroadApp& app, const std::filesystem::path& file) { Subbcwjsj(app, file, ProjectFileHooks{}); }

}  // namespace core
