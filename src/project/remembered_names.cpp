/*
 * Loads the remembered names into fixed slots and later merges the confirmed values with them into
 * a new text for the file. Both directions walk the lines with a small state machine that changes
 * at the list heads. A rewrite reads the file again for its other lines but takes the old names
 * from the loaded lists, so the lists must be loaded first or the old names are lost.
 */
#include "project/remembered_names.h"

#include <string_view>
#include <vector>

#include "base/text.h"
#include "base/text_file.h"
#include "core/qfroad_app.h"

namespace project {

namespace {

using base::text::Trim;

constexpr std::string_view kCompilerHead = "[编制人]";
constexpr std::string_view kReviewerHead = "[审核人]";
constexpr std::string_view kUnitHead = "[编制单位]";
constexpr std::string_view kLineEnd = "\r\n";

const std::vector<std::string>& Skeleton() {
    static const std::vector<std::string> lines = {"{工程属性}", "[编制人]", "[审核人]", "[编制单位]", "{999 结束}"};
    return lines;
}

bool StartsWithBrace(const std::string& t) { return !t.empty() && t.front() == '{'; }

}  // namespace

std::filesystem::path RememberedNamesPath(const core::QfroadApp& app) {
    return app.ProgramFolder().NormDatabase() / "dhsjz" / "dwmcwj.dpp";
}

// Fills slots without clearing them first, so names should come in empty; otherwise old entries
// stay behind a shorter list.
void ReadOrCreateRememberedNames(const std::filesystem::path& file, RememberedNames& names) {
    if (!std::filesystem::exists(file)) {
        base::WriteTextLinesAtomically(file, Skeleton());
        return;
    }
    enum class List { None, Compilers, Reviewers, Units } state = List::None;
    int counts[3] = {0, 0, 0};
    base::TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line)) {
        const std::string t = Trim(line);
        if (t == kCompilerHead) state = List::Compilers;
        else if (t == kReviewerHead) state = List::Reviewers;
        else if (t == kUnitHead) state = List::Units;
        // The first "{" line after the units head ends the reading, so the closing line is not
        // taken for a unit.
        if (state == List::Units && StartsWithBrace(t) && t != kUnitHead) return;
        auto store = [&](NameList& list, int& count, std::string_view head) {
            // The count goes up before it is used as the index, so the first name lands in slot 1.
            // The head line itself also comes through here and is skipped.
            if (t != head && count < kReadNameSlots) list[static_cast<std::size_t>(++count)] = t;
        };
        switch (state) {
            case List::Compilers: store(names.compilers, counts[0], kCompilerHead); break;
            case List::Reviewers: store(names.reviewers, counts[1], kReviewerHead); break;
            case List::Units: store(names.units, counts[2], kUnitHead); break;
            case List::None: break;
        }
    }
}

std::string RememberedNamesText(const std::vector<std::string>& fileLines, const RememberedNames& names,
                                const std::string& compiler, const std::string& reviewer, const std::string& unit) {
    enum class Build { Copying, Skipping, List } state = Build::Copying;
    std::string text;
    const NameList* list = nullptr;
    std::string current;
    for (const std::string& line : fileLines) {
        const std::string t = Trim(line);
        // Starts a list with its head and the confirmed value, and keeps that value in current so
        // that the slot loop can leave out its older copy. With B confirmed and A, B, C
        // remembered, the list becomes B, A, C.
        auto head = [&](std::string_view name, const std::string& value, const NameList& remembered) {
            text += kLineEnd;
            text += name;
            current = Trim(value);
            if (!current.empty()) {
                text += kLineEnd;
                text += current;
            }
            list = &remembered;
            state = Build::List;
        };
        if (t == kCompilerHead) head(kCompilerHead, compiler, names.compilers);
        else if (t == kReviewerHead) head(kReviewerHead, reviewer, names.reviewers);
        else if (t == kUnitHead) head(kUnitHead, unit, names.units);
        // Must stand before the copying step: the "{" line that ends the skipping is itself
        // copied.
        if (state == Build::Skipping && StartsWithBrace(t)) state = Build::Copying;
        if (state == Build::Copying) {
            // Line ends go in front of a line, not behind it, and not before the first text, so
            // the result has none at its end.
            if (!Trim(text).empty()) text += kLineEnd;
            text += line;
        }
        if (state == Build::List) {
            // Empty slots are passed over, not taken as the end. Nineteen loaded names and a new
            // one make 20 lines, of which the next load takes the first 19.
            for (int slot = 1; slot <= kRememberedNameSlots; ++slot) {
                const std::string& name = (*list)[static_cast<std::size_t>(slot)];
                if (name.empty() || name == current) continue;
                text += kLineEnd;
                text += name;
            }
            // The whole list has been written at its head line, so the old names that follow in
            // the file are dropped until a "{" line or the next head.
            state = Build::Skipping;
        }
    }
    return text;
}

void RewriteRememberedNames(const std::filesystem::path& file, const RememberedNames& names,
                            const std::string& compiler, const std::string& reviewer, const std::string& unit) {
    const std::string text = RememberedNamesText(base::ReadTextLines(file), names, compiler, reviewer, unit);
    // The text and one line end: its lines, each written with its end.
    base::AtomicTextWriter writer(file);
    std::size_t start = 0;
    // Writes the piece before each line end and then the rest, so even an empty text gives one
    // line.
    for (;;) {
        const std::size_t end = text.find(kLineEnd, start);
        writer.WriteLine(std::string_view(text).substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + kLineEnd.size();
    }
    // Comes after the last line, so an exception while writing skips it.
    writer.Commit();
}

std::string NameComboList(const NameList& names) {
    std::string list;
    for (int slot = 1; slot <= kRememberedNameSlots; ++slot) {
        const std::string& name = names[static_cast<std::size_t>(slot)];
        // Ends at the first gap, unlike the rewrite: slots A, "", C give "|A" here, while
        // RememberedNamesText keeps both names.
        if (name.empty()) break;
        list += '|';
        list += Trim(name);
    }
    return list;
}

}  // namespace project
