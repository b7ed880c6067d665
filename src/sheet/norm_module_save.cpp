/*
 * Saves the run of norms directly below the current heading row as a text module, one
 * comma-separated line per norm. The user picks the file first; the rows are checked after that,
 * and writing starts only when they pass.
 */
#include "sheet/norm_module_save.h"

#include "base/file_names.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace sheet {

namespace {

namespace text = base::text;
using namespace core;

constexpr double kFirstNormCode = 1000000;

bool IsNorm(const ui::Grid& sheet, int row) { return base::LenientNumber(sheet.Text(row, NormNo)) >= kFirstNormCode; }

// A field of a comma-separated line: the commas inside it become "、".
std::string CommaFree(std::string_view s) { return text::Replace(text::Replace(s, ",", "、"), "，", "、"); }

}  // namespace

// The order is number, name, unit size, unit, book tag. Only name and unit have their commas
// replaced; a comma left in either would shift the fields behind it.
std::string NormModuleLineOfRow(const ui::Grid& sheet, int row) {
    return sheet.Text(row, NormNo) + "," + CommaFree(text::Trim(sheet.Text(row, RowName))) + "," +
           sheet.Text(row, NormUnitSize) + "," + CommaFree(sheet.Text(row, RowUnit)) + "," + sheet.Text(row, NormLibrary);
}

void gjlswlsmk(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        const int h = sheet.Row();
        ui::FileDialogOptions options;
        options.filter = "定额模块(*.txt)|*.txt|all files(*.*)|*.*";
        options.initialFolder = app.ProgramFolder().NormDatabase() / base::PathFromUtf8("定额模块");
        // The heading's name made a file name: "K0/K1 路基" would name a folder K0.
        options.fileName = base::FileNameFromText(sheet.Text(h, RowName), "");
        options.defaultExtension = "txt";
        // Another module of the same name is replaced only when the estimator says so.
        options.overwritePrompt = true;
        const std::optional<std::filesystem::path> chosen = app.Ui().SaveFileDialog(options);
        // Cancelling the dialog ends the command without a message.
        if (!chosen) return;
        if (text::Trim(sheet.Text(h, Level1No)).empty() && text::Trim(sheet.Text(h, Level2No)).empty() &&
            text::Trim(sheet.Text(h, Level3No)).empty())
            return;
        // The last row has nothing below it; this keeps h + 1 inside the grid.
        if (h >= sheet.Rows() - 1) return;
        if (!IsNorm(sheet, h + 1)) {
            app.Ui().Problem(kNoNormBelow);
            return;
        }
        base::AtomicTextWriter writer(*chosen);
        // The first row that is no norm ends the module, so norms under the next heading stay out.
        for (int j = h + 1; j < sheet.Rows() && IsNorm(sheet, j); ++j) writer.WriteLine(NormModuleLineOfRow(sheet, j));
        writer.Commit();
        app.Ui().Inform(kNormModuleSaved);
    });
}

}  // namespace sheet
