/*
 * Reads and writes the mix table, one Mix per line. ParseMixLine stores the pairs twice: as
 * materials for use in code and as data, the text MixLineText writes back. Since data wins while
 * it is not empty, code that changes materials must clear it. ReadMixTable is built on ForEachMix,
 * which passes on each mix as soon as it is parsed.
 */
#include "core/norm_db/mix_table.h"

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"

namespace core::normdb {

const Mix* MixTable::Find(std::int32_t code) const {
    for (const Mix& mix : mixes)
        if (mix.code == code) return &mix;
    return nullptr;
}

std::int32_t MixTable::MixCount() const {
    if (mixes.empty()) return 0;
    // Relies on ascending codes and does not search for the highest: a last code of 35 gives 35, a
    // last code of 0 gives -1.
    const std::int32_t last = mixes.back().code;
    return last > 0 ? last : last - 1;
}

Mix ParseMixLine(std::string_view line, SplitBuffers& buffers) {
    buffers.SplitText[1].assign(line);
    SplitFields20(buffers);
    std::array<FieldValue, kMixLayout.size()> head;
    ReadLayout(kMixLayout, buffers, head);

    Mix mix;
    mix.code = head[0].code;
    // Tests the rounded code, so 800.4 passes as 800.
    if (mix.code < 0 || mix.code > kLastMixTableCode)
        throw base::Failure("mix code " + std::to_string(mix.code) + " outside 0..800");
    mix.name = base::text::Trim(head[1].text);

    const int count = FieldCount(buffers, kLastMixField);
    for (int k = kFirstMixPairField; k <= count; k += 2) {
        const std::string& codeText = buffers.SplitField(k);
        // Only a code below 0 ends the pairs; 0 is kept as a material, whereas a shift composition
        // ends there.
        if (base::LenientNumber(codeText) < 0) break;
        const std::string quantity = k + 1 <= kLastMixField ? buffers.SplitField(k + 1) : std::string();
        mix.materials.push_back({ReadCode(codeText), base::LenientNumber(quantity)});
    }

    // The mix data as the editing tool keeps it: the fields from 3 on up to the one reading -1.
    for (int k = kFirstMixPairField; k <= kLastMixField; ++k) {
        const std::string& field = buffers.SplitField(k);
        if (mix.data.empty()) {
            mix.data = field;
        } else {
            mix.data += ',';
            mix.data += field;
        }
        // Only exactly -1 stops the copying: a code of -2 ends materials above but stays in data,
        // followed by the later fields.
        if (base::LenientNumber(field) == -1) break;
    }
    mix.data = base::text::Replace(mix.data, " ", "");
    return mix;
}

std::string MixLineText(const Mix& mix) {
    std::array<FieldValue, kMixLayout.size()> head;
    head[0].code = mix.code;
    head[1].text = mix.name;
    std::string line = WriteLayout(kMixLayout, head);
    // This comma precedes the data, the first material or the bare end mark: a mix 2 named M with
    // no materials becomes "2,M,-1".
    line += ',';
    if (!mix.data.empty()) {
        line += mix.data;
        return line;
    }
    for (const MixMaterial& material : mix.materials) {
        line += std::to_string(material.code);
        line += ',';
        line += base::ShortNumber(material.quantity);
        line += ',';
    }
    line += "-1";
    return line;
}

void ForEachMix(const std::filesystem::path& file, const std::function<void(const Mix&)>& take) {
    SplitBuffers buffers;
    // Parsing and take both run inside ForEachLine, so a Failure from either names the file and
    // line. The mix is a temporary; take must copy what it keeps.
    ForEachLine(file, [&](const std::string& line, int) { take(ParseMixLine(line, buffers)); });
}

MixTable ReadMixTable(const std::filesystem::path& file) {
    MixTable table;
    ForEachMix(file, [&](const Mix& mix) { table.mixes.push_back(mix); });
    return table;
}

void WriteMixTable(const std::filesystem::path& file, const MixTable& table) {
    std::vector<std::string> lines;
    lines.reserve(table.mixes.size());
    // Code 0 is accepted when reading but dropped here.
    for (const Mix& mix : table.mixes)
        if (mix.code > 0) lines.push_back(MixLineText(mix));
    WriteDataFile(file, lines);
}

}  // namespace core::normdb
