// The rate files of the fee-rate window: the grid, the names of fee classes 13 and 14 and the four
// project rates written into a free-standing rate file (*.flv), and read back from one, or taken
// out of another project's file (*.ggy, *.gqf) without opening that project.
#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/password_prompt.h"
#include "core/project_file_format.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/fee_columns.h"
#include "fees/frmfljs.h"
#include "fees/rate_model.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace fees {

namespace {

namespace pf = core::project_file;

constexpr int kFirstNamedClass = 13;
constexpr int kLastNamedClass = 14;

// Fields count from 1, as the lines are written: in "1,name13,name14" field 2 is the name of class
// 13. The index is used as it stands, with no shift.
std::string Field(const core::SplitBuffers& split, int n) { return split.SplitFields[static_cast<std::size_t>(n)]; }
double FieldValue(const core::SplitBuffers& split, int n) { return base::LenientNumber(Field(split, n)); }

// Changes only A to Z, so the bytes of Chinese characters in UTF-8 pass through untouched; "FLV"
// becomes "flv".
std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A Failure naming the file and the line at which the read stopped, for the failure log.
[[noreturn]] void FailAt(const std::filesystem::path& file, int line, const std::string& what) {
    throw base::Failure(base::NativePath(file) + " line " + std::to_string(line) + ": " + what);
}

}  // namespace

// The folder of the open project's file, or the program's project folder while the project has no
// file path yet. The path is held as UTF-8 text, so it goes through PathFromUtf8 before its parent
// is taken.
std::filesystem::path frmfljs::RateFileFolder() const {
    const std::string& project = app_.State().identity.ProjectFilePath;
    if (!project.empty()) return base::PathFromUtf8(project).parent_path();
    return app_.ProgramFolder().ProjectFolder();
}

// Writes one line of rates per fee class, then "1,name13,name14", then the four project rates.
// ReadRateFile takes the lines by position and knows no tags, so a change of order or count here
// has to be made there too.
void frmfljs::Command12_Click() {
    ui::trap(app_.Ui(), kRateFileSaveFailed, [&] {
        ui::FileDialogOptions options;
        options.filter = "费率文件(*.flv)|*.flv";
        options.defaultExtension = "flv";
        options.initialFolder = RateFileFolder();
        options.overwritePrompt = false;
        // Emptied before the dialog opens: after a cancel the next open dialog of Command5_Click
        // is offered no file name.
        dialogFileName_.clear();
        const std::optional<std::filesystem::path> chosen = app_.Ui().SaveFileDialog(options);
        if (!chosen) return;
        dialogFileName_ = base::NativePath(chosen->filename());

        std::vector<std::string> lines;
        for (int r = 1; r <= kFeeClassCount; ++r) {
            std::string line;
            for (int c = 1; c <= kFeeColumnCount; ++c) {
                if (c > 1) line += ",";
                line += base::ShortNumber(CellRate(VSFlexGrid1, r, c));
            }
            lines.push_back(std::move(line));
        }
        // Saving also updates the rate model. A label that does not read as its own number gets it
        // in front, so "X" in row 13 becomes "13]  X", while "13] X" stays. An empty label leaves
        // the model's name alone, and that older name is then the one written.
        core::FeeRates& rates = app_.State().rates;
        for (int k = kFirstNamedClass; k <= kLastNamedClass; ++k) {
            const std::string name = base::text::Trim(VSFlexGrid1.Text(k, 0));
            if (name.empty()) continue;
            rates.FeeClassNames(k) = base::LenientNumber(name) == k ? name : std::to_string(k) + "]  " + name;
        }
        // A comma in a name would shift the fields of the line: it is written as "、".
        lines.push_back("1," + pf::ListItemText(base::text::Trim(rates.FeeClassNames(13))) + "," +
                        pf::ListItemText(base::text::Trim(rates.FeeClassNames(14))));
        std::string boxes;
        // The order of the boxes is the order of fields 1 to 4 that ReadRateFile puts back:
        // equipment, planned profit, composite tax and other works.
        for (ui::TextBox* box : {&Text2, &Text3, &Text4, &Text7}) {
            if (!boxes.empty()) boxes += ",";
            boxes += base::ShortNumber(base::LenientNumber(box->Text()));
        }
        lines.push_back(std::move(boxes));
        // The file is touched only now that every line is built, so a failure while reading the
        // grid or the boxes leaves an existing file as it was.
        base::WriteTextLinesAtomically(*chosen, lines);
    });
}

// Chooses the reader by the file's extension and fills the window from it. The rates themselves
// stay in the grid until Commit takes them into the rate model.
void frmfljs::Command5_Click() {
    core::ModPubVar& state = app_.State();
    // Set once a read has begun, so that a read stopped by a failure still marks the project (the
    // names line may have changed the rate model already); a cancel or a refused password does not.
    bool reading = false;
    ui::trap(app_.Ui(), kRateFileReadFailed, [&] {
        ui::FileDialogOptions options;
        options.filter =
            "费率文件(*.flv;*.ggy;*.gqf)|*.flv;*.ggy;*.gqf|青枫费率文件(*.flv)|*.flv|青枫公路造价(*.ggy;*.gqf)|*.ggy;*.gqf|"
            "all files(*.*)|*.*";
        options.initialFolder = RateFileFolder();
        options.fileName = dialogFileName_;
        const std::optional<std::filesystem::path> chosen = app_.Ui().OpenFileDialog(options);
        if (!chosen) return;
        dialogFileName_ = base::NativePath(chosen->filename());

        const std::string full = base::NativePath(*chosen);
        // The last dot of the whole path is taken. For a file without extension in a folder "a.b"
        // this gives "b" plus the rest of the path, which is not "flv", so such a file is read as
        // a project.
        const std::size_t dot = full.rfind('.');
        const std::string extension = dot == std::string::npos ? std::string() : full.substr(dot + 1);
        const bool rateFile = LowerAscii(extension) == "flv";
        if (rateFile) {
            reading = true;
            ReadRateFile(*chosen);
        } else if (!ReadProjectRates(*chosen, reading)) {
            return;  // the password was not given or is wrong: nothing changes
        }
        // Both readers fill Text7, so it is emptied after them for these three kinds of project. A
        // read that fails does not get this far and leaves Text7 as the reader left it.
        const std::int16_t kind = state.identity.ProjectKind;
        if (kind == core::Budget || kind == core::Estimate || kind == core::BillOfQuantities) Text7.SetText({});
    });
    if (reading) state.identity.ProjectModified = 1;
}

// Fills the window line by line, so rows read before a failure stay in the grid. An entirely empty
// file is no failure: the function returns and changes nothing.
void frmfljs::ReadRateFile(const std::filesystem::path& file) {
    core::SplitBuffers& split = app_.State().split;
    base::TextReader reader(file);
    std::string line;
    if (reader.AtEnd()) return;
    int number = 0;
    auto next = [&] {
        if (!reader.ReadLine(line)) FailAt(file, number + 1, "the rate file ends early");
        ++number;
        split.SplitText[1] = line;
        core::SplitFields20(split);
    };
    ui::GridBatch batch(VSFlexGrid1);
    for (int r = 1; r <= kFeeClassCount; ++r) {
        next();
        for (int c = 1; c <= kFeeColumnCount; ++c) VSFlexGrid1.SetText(r, c, RateText(FieldValue(split, c)));
    }
    // Field 1 of the names line is passed over. The names go into the grid alone here, unlike in
    // ReadProjectRates, and reach the rate model and the menu with Commit.
    next();
    VSFlexGrid1.SetText(13, 0, base::text::Trim(Field(split, 2)));
    VSFlexGrid1.SetText(14, 0, base::text::Trim(Field(split, 3)));
    next();
    Text2.SetText(base::ShortNumber(FieldValue(split, 1)));
    Text3.SetText(base::ShortNumber(FieldValue(split, 2)));
    Text4.SetText(base::ShortNumber(FieldValue(split, 3)));
    Text7.SetText(base::ShortNumber(FieldValue(split, 4)));
}

// Reads the file twice: its first line for the password, then all of it from the top for the
// rates. False means the password was refused and nothing was changed. A file without a rates
// section still returns true, with the grid as it was.
bool frmfljs::ReadProjectRates(const std::filesystem::path& file, bool& reading) {
    core::ModPubVar& state = app_.State();
    core::SplitBuffers& split = state.split;
    auto splitLine = [&](const std::string& text) {
        split.SplitText[1] = text;
        core::SplitFileLine(split);
    };
    std::string line;
    {
        base::TextReader first(file);
        if (first.ReadLine(line)) {
            pf::SplitProjectLine(split, line);
            const pf::LineFields fields(split);
            if (fields.Tag() == pf::kHeaderTag &&
                !core::OtherProjectPasswordPasses(app_, fields.Field(2), kRatesPasswordWrong))
                return false;
        }
    }

    // Set through the reference after the password and before the first change, so the caller can
    // mark the project even when the loop below throws.
    reading = true;
    bool inRates = false;
    bool propertiesNext = false;
    int row = 0;
    int number = 0;
    base::TextReader reader(file);
    ui::GridBatch batch(VSFlexGrid1);
    while (reader.ReadLine(line)) {
        ++number;
        splitLine(line);
        const std::string tag = base::text::Trim(Field(split, 1));
        // Tested before any tag: the line after the properties marker is data whatever its first
        // field says. Its fields 5 to 7 are the equipment, planned profit and composite tax rates.
        if (propertiesNext) {
            propertiesNext = false;
            Text2.SetText(base::ShortNumber(FieldValue(split, 5)));
            Text3.SetText(base::ShortNumber(FieldValue(split, 6)));
            Text4.SetText(base::ShortNumber(FieldValue(split, 7)));
            continue;
        }
        // The marker line itself carries the other works rate in field 3. The marker counts only
        // if it comes before the rates are complete, since the loop ends there.
        if (tag == project_format::kPropertiesMarker) {
            Text7.SetText(base::ShortNumber(FieldValue(split, 3)));
            propertiesNext = true;
            continue;
        }
        // Lines ahead of the rates marker are skipped, and the marker line too, so that it is not
        // counted as the first rate row.
        if (!inRates) {
            inRates = tag == project_format::kRatesMarker;
            continue;
        }
        if (tag == project_format::kRatesMarker) continue;
        // The line was split as a file line to find its tag; as a rate line it is split again with
        // SplitFields20, the splitter ReadRateFile uses.
        split.SplitText[1] = line;
        core::SplitFields20(split);
        ++row;
        for (int c = 1; c <= kFeeColumnCount; ++c) {
            const double v = FieldValue(split, c);
            VSFlexGrid1.SetText(row, c, v == 0 ? std::string() : base::SpacedNumber(v));
        }
        if (row < kFeeClassCount) continue;

        // The names line follows the 14th rate line, unless the writer left it out (a project whose
        // rates were never set): the next section's marker then stands there.
        if (!reader.ReadLine(line)) FailAt(file, number + 1, "the project file ends after its rate lines");
        ++number;
        splitLine(line);
        // With a marker here there are no names to take: RatesSet, the names, their menu items and
        // Check1 keep their present state.
        if (pf::FindMarker(base::text::Trim(Field(split, 1))) != nullptr) break;
        split.SplitText[1] = line;
        core::SplitFields20(split);
        core::FeeRates& rates = state.rates;
        rates.RatesSet = base::ToInt16(FieldValue(split, 1));
        core::frmzhuct& main = app_.Main();
        // k - 11 gives fields 2 and 3, k - 13 the menu indexes 0 and 1. The names go into the rate
        // model and the main window's menu at once, without waiting for Commit, and an empty name
        // clears the old one and hides its item, where Commit would leave it.
        for (int k = kFirstNamedClass; k <= kLastNamedClass; ++k) {
            const std::string name = base::text::Trim(Field(split, k - 11));
            rates.FeeClassNames(k) = name;
            ui::MenuItem& item = main.Menu(k == 13 ? "fl13" : "fl14", k - 13);
            item.SetCaption(name);
            item.SetVisible(!name.empty());
            VSFlexGrid1.SetText(k, 0, name);
        }
        rates.ChargeUnclassedNorms = base::ToInt16(FieldValue(split, 4));
        Check1.SetValue(rates.ChargeUnclassedNorms == 0 ? ui::CheckBox::Unchecked : ui::CheckBox::Checked);
        // Nothing after the names line is read.
        break;
    }
    return true;
}

}  // namespace fees
