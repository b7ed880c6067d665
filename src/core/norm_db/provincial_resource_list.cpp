/*
 * Reads and writes the resource lists of the provinces, grouping the lines under the province name
 * above them. A resource line is cut in two steps that share the same buffers: first the fields
 * before the separator, then the machine composition after it. The composition is held both as
 * text and as parsed fields, and the text wins whenever it is not empty, so code that changes the
 * fields must clear the text for the change to be written.
 */
#include "core/norm_db/provincial_resource_list.h"

#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/norm_db/resource_file.h"
#include "core/split_buffers.h"

namespace core::normdb {

namespace {

// The composition as the writers write it: as read, or composed from the fields.
std::string CompositionAsWritten(const ProvincialResource& resource) {
    // Returns an empty string when there is neither text nor any fixed cost or pair, which keeps
    // an ordinary material from getting a composed composition.
    if (!resource.compositionText.empty()) return resource.compositionText;
    if (resource.composition.fixedCost == 0 && resource.composition.resources.empty()) return {};
    return ShiftCompositionText(resource.composition);
}

}  // namespace

bool ProvincialResource::HasComposition() const {
    return !compositionText.empty() || composition.fixedCost != 0 || !composition.resources.empty();
}

std::string ProvincialResource::MachineCompositionLine() const {
    return std::to_string(code) + ',' + CompositionAsWritten(*this);
}

const ProvinceResources* ProvincialResourceList::Find(std::string_view name) const {
    for (const ProvinceResources& province : provinces)
        if (province.name == name) return &province;
    return nullptr;
}

ProvincialResource ParseProvincialResourceLine(std::string_view line, SplitBuffers& buffers) {
    const std::size_t bar = line.find(kCompositionSeparator);
    // Without a separator bar is npos, and substr then takes the whole line.
    const std::string_view resourcePart = line.substr(0, bar);

    buffers.SplitText[1].assign(resourcePart);
    SplitNormLine(buffers);
    const std::span<const LayoutField> layout = ResourceLayout(ResourceFileKind::Supplementary);
    std::array<FieldValue, kResourceLayout.size()> values;
    ReadLayout(layout, buffers, values);

    ProvincialResource resource;
    resource.code = values[0].code;
    resource.name = std::move(values[1].text);
    resource.unit = std::move(values[2].text);
    resource.basePrice = values[3].number;
    resource.flag = values[4].code;
    if (bar != std::string_view::npos) {
        resource.compositionText =
            base::text::Replace(line.substr(bar + kCompositionSeparator.size()), " ", "");
        // Overwrites the input of the first split, so the resource fields must already have been
        // read into values by now.
        buffers.SplitText[1] = resource.compositionText;
        SplitFields50(buffers);
        resource.composition = ParseShiftComposition(buffers, 1, kLastShiftField);
    }
    return resource;
}

std::string ProvincialResourceLineText(const ProvincialResource& resource) {
    std::array<FieldValue, kResourceLayout.size()> values;
    values[0].code = resource.code;
    values[1].text = resource.name;
    values[2].text = resource.unit;
    values[3].number = resource.basePrice;
    // The flag is written as -1 whatever resource.flag holds.
    values[4].code = kSupplementaryResourceFlag;
    std::string line = WriteLayout(ResourceLayout(ResourceFileKind::Supplementary), values);
    const std::string composition = CompositionAsWritten(resource);
    // The number at the start of the text is the fixed cost: 61.6,3,.5 reads 61.6 and is appended,
    // while 0,3,.5 reads 0 and is left out along with its pairs.
    if (base::LenientNumber(composition) != 0) {
        line += kCompositionSeparator;
        line += composition;
    }
    return line;
}

ProvincialResourceList ReadProvincialResourceList(const std::filesystem::path& file) {
    ProvincialResourceList list;
    SplitBuffers buffers;
    ForEachLine(file, [&](const std::string& line, int) {
        // A resource line starts with its code and so reads other than 0, as 381 does; a line that
        // reads 0 is taken as a name and opens a new block.
        if (base::LenientNumber(line) == 0) {
            list.provinces.push_back({line, {}});
            return;
        }
        // Resources ahead of the first name need a block to go into. It gets an empty name, which
        // the writer skips, so these lines return to the top of the file without a heading.
        if (list.provinces.empty()) list.provinces.push_back({});
        list.provinces.back().resources.push_back(ParseProvincialResourceLine(line, buffers));
    });
    return list;
}

void WriteProvincialResourceList(const std::filesystem::path& file, const ProvincialResourceList& list) {
    std::vector<std::string> lines;
    for (const ProvinceResources& province : list.provinces) {
        if (!province.name.empty()) lines.push_back(province.name);
        for (const ProvincialResource& resource : province.resources)
            if (resource.code > 0) lines.push_back(ProvincialResourceLineText(resource));
    }
    WriteDataFile(file, lines);
}

}  // namespace core::normdb
