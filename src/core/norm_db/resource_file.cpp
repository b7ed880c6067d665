/*
 * Converts resource lines to entries and back for two kinds of file that differ only in a fifth
 * field, the flag. ResourceLayout picks the fields for both directions, so reading and writing
 * stay in step. ReadResourceFile is built on ForEachResource, which does the parsing line by line.
 */
#include "core/norm_db/resource_file.h"

#include "base/failure.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"

namespace core::normdb {

std::span<const LayoutField> ResourceLayout(ResourceFileKind kind) {
    // The span views a constant with static lifetime, so callers may keep it.
    const std::size_t count = kind == ResourceFileKind::Supplementary ? 5 : 4;
    return std::span<const LayoutField>(kResourceLayout).first(count);
}

ResourceEntry ParseResourceLine(std::string_view line, ResourceFileKind kind, SplitBuffers& buffers) {
    buffers.SplitText[1].assign(line);
    SplitNormLine(buffers);
    std::array<FieldValue, kResourceLayout.size()> values;
    ReadLayout(ResourceLayout(kind), buffers, values);

    ResourceEntry entry;
    entry.code = values[0].code;
    // Both ends are allowed: 0 and 1100 pass, -1 and 1101 throw. The throw comes before the entry
    // is handed on, so take never sees a code out of range.
    if (entry.code < 0 || entry.code > kLastResourceFileCode)
        throw base::Failure("resource code " + std::to_string(entry.code) + " outside 0..1100");
    entry.name = std::move(values[1].text);
    entry.unit = std::move(values[2].text);
    entry.basePrice = values[3].number;
    entry.flag = kind == ResourceFileKind::Supplementary ? values[4].code : 0;
    return entry;
}

std::string ResourceLineText(const ResourceEntry& entry, ResourceFileKind kind) {
    std::array<FieldValue, kResourceLayout.size()> values;
    values[0].code = entry.code;
    values[1].text = entry.name;
    values[2].text = entry.unit;
    values[3].number = entry.basePrice;
    // Set for both kinds, but the catalogue's four-field layout does not include it.
    values[4].code = kSupplementaryResourceFlag;
    return WriteLayout(ResourceLayout(kind), values);
}

void ForEachResource(const std::filesystem::path& file, ResourceFileKind kind,
                     const std::function<void(const ResourceEntry&)>& take) {
    SplitBuffers buffers;
    // The entry is a temporary that lives only for the call, so take must copy what it wants to
    // keep.
    ForEachLine(file, [&](const std::string& line, int) { take(ParseResourceLine(line, kind, buffers)); });
}

std::vector<ResourceEntry> ReadResourceFile(const std::filesystem::path& file, ResourceFileKind kind) {
    std::vector<ResourceEntry> entries;
    ForEachResource(file, kind, [&](const ResourceEntry& entry) { entries.push_back(entry); });
    return entries;
}

void WriteResourceFile(const std::filesystem::path& file, const std::vector<ResourceEntry>& entries,
                       ResourceFileKind kind) {
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    // No entry is filtered out here; codes must lie in 0..1100, or reading the file back throws.
    for (const ResourceEntry& entry : entries) lines.push_back(ResourceLineText(entry, kind));
    WriteDataFile(file, lines);
}

}  // namespace core::normdb
