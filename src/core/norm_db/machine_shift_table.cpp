/*
 * Reads, searches and writes the tables of machine shift compositions. Reading cuts each line
 * through shared SplitBuffers into a MachineShift that holds both the parsed fields and the source
 * text. While source is not empty it takes precedence over the fields in searching, in lookups and
 * in the text written. Code that changes the fields must therefore clear source, or the change is
 * not written. The lookups try the project's text, then the supplementary lines, then the standard
 * ones, either in tables already read or straight from the files.
 */
#include "core/norm_db/machine_shift_table.h"

#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/norm_db/norm_books.h"
#include "core/split_buffers.h"

namespace core::normdb {

namespace {

// The first line of the file whose leading number is the machine code.
std::optional<std::string> FindShiftLine(const std::filesystem::path& file, std::int32_t machine) {
    // Compares raw lines without parsing them and stops at the first match, so later lines are not
    // read.
    base::TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line))
        if (LeadsWith(line, machine)) return line;
    return std::nullopt;
}

void AppendResources(std::string& text, const std::vector<ShiftResource>& resources) {
    for (const ShiftResource& resource : resources) {
        // The comma goes before each value, so the text passed in must already end with a complete
        // field and no separator is left at the end.
        text += ',';
        text += std::to_string(resource.code);
        text += ',';
        text += base::ShortNumber(resource.quantity);
    }
}

// The line of the table as it stands (as read, or composed).
std::string LineAsFound(const MachineShift& line) {
    // Unlike MachineShiftLineText, this keeps the blanks around a line that was read.
    if (!line.source.empty()) return line.source;
    return MachineShiftLineText(line);
}

}  // namespace

const MachineShift* MachineShiftTable::Find(std::int32_t machine) const {
    for (const MachineShift& line : lines) {
        // A line that was read is matched by its unrounded leading number, a composed one by its
        // machine field.
        const bool match = line.source.empty() ? line.machine == machine : LeadsWith(line.source, machine);
        if (match) return &line;
    }
    return nullptr;
}

// Steps through the pairs two fields at a time. For "401,263.15,3,2,265,60.48" with the fixed cost
// in field 2, the count is 6: k = 3 gives {3, 2}, k = 5 gives {265, 60.48}, and k = 7 ends the
// loop.
ShiftComposition ParseShiftComposition(const SplitBuffers& buffers, int fixedCostField, int last) {
    ShiftComposition composition;
    composition.fixedCost = base::LenientNumber(buffers.SplitField(fixedCostField));
    const int count = FieldCount(buffers, last);
    for (int k = fixedCostField + 1; k <= count; k += 2) {
        const std::string& codeText = buffers.SplitField(k);
        if (base::LenientNumber(codeText) <= 0) break;
        // A code in field last has no quantity field left and gets 0. With the cost in field 1 and
        // last 50, codes sit in even fields, so one in field 50 would need field 51.
        const double quantity = k + 1 <= last ? base::LenientNumber(buffers.SplitField(k + 1)) : 0.0;
        composition.resources.push_back({ReadCode(codeText), quantity});
    }
    return composition;
}

MachineShift ParseMachineShiftLine(std::string_view line, SplitBuffers& buffers) {
    // The line must be in SplitText[1] before the split, and the slots hold it only until the next
    // split, so everything kept is copied into shift.
    buffers.SplitText[1].assign(line);
    SplitFields50(buffers);
    std::array<FieldValue, kMachineShiftLayout.size()> head;
    ReadLayout(kMachineShiftLayout, buffers, head);
    MachineShift shift;
    shift.machine = head[0].code;
    // The cost field's number also places the pairs: 2 + 1 = 3.
    shift.composition = ParseShiftComposition(buffers, kMachineShiftLayout[1].number, kLastShiftField);
    shift.source = std::string(line);
    return shift;
}

std::string ShiftCompositionText(const ShiftComposition& composition) {
    std::string text = base::ShortNumber(composition.fixedCost);
    AppendResources(text, composition.resources);
    return text;
}

std::string MachineShiftLineText(const MachineShift& line) {
    if (!line.source.empty()) return base::text::Trim(line.source);
    std::array<FieldValue, kMachineShiftLayout.size()> head;
    head[0].code = line.machine;
    head[1].number = line.composition.fixedCost;
    std::string text = WriteLayout(kMachineShiftLayout, head);
    AppendResources(text, line.composition.resources);
    return text;
}

MachineShiftTable ReadMachineShiftTable(const std::filesystem::path& file) {
    MachineShiftTable table;
    SplitBuffers buffers;
    // One set of buffers serves all lines. A Failure on one line ends the whole read, and no table
    // is returned.
    ForEachLine(file, [&](const std::string& line, int) { table.lines.push_back(ParseMachineShiftLine(line, buffers)); });
    return table;
}

void WriteMachineShiftTable(const std::filesystem::path& file, const MachineShiftTable& table) {
    std::vector<std::string> lines;
    lines.reserve(table.lines.size());
    for (const MachineShift& line : table.lines)
        if (line.machine > 0) lines.push_back(MachineShiftLineText(line));
    WriteDataFile(file, lines);
}

CompositionLookup LookupMachineComposition(std::int32_t machine, std::string_view projectComposition,
                                           const MachineShiftTable& supplementary,
                                           const MachineShiftTable& standard) {
    // The project's text is returned as given, without checking it against machine.
    if (!projectComposition.empty()) return {CompositionSource::Project, std::string(projectComposition)};
    if (const MachineShift* line = supplementary.Find(machine))
        return {CompositionSource::SupplementaryMachines, LineAsFound(*line)};
    if (const MachineShift* line = standard.Find(machine))
        return {CompositionSource::StandardMachines, LineAsFound(*line)};
    return {};
}

CompositionLookup LookupMachineComposition(std::int32_t machine, std::string_view projectComposition,
                                           const base::ProgramFolder& programFolder) {
    if (!projectComposition.empty()) return {CompositionSource::Project, std::string(projectComposition)};
    // Each file is opened only once the step before it has found nothing; with a project
    // composition neither is opened.
    if (auto line = FindShiftLine(SharedFilePath(programFolder, SharedFile::SupplementaryMachines), machine))
        return {CompositionSource::SupplementaryMachines, std::move(*line)};
    if (auto line = FindShiftLine(SharedFilePath(programFolder, SharedFile::MachineShifts), machine))
        return {CompositionSource::StandardMachines, std::move(*line)};
    return {};
}

}  // namespace core::normdb
