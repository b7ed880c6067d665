/*
 * Corrects which character a viewer reads for a glyph that several characters share, by building
 * text to append to a finished PDF. DrawnCharacters collects the characters drawn with each face,
 * and Renamed compares them with the names the glyphs get, giving a map from wrong name to right
 * one. GlyphRenamingUpdate then follows the PDF's trailer and cross-reference table to the fonts'
 * character maps, rewrites those that hold a wrong name, and returns them with a new table and
 * trailer. Add must therefore have seen the texts before Renamed is asked. Where the PDF does not
 * have the expected form, the helpers return nothing and that part stays as it was.
 */
#include "platform/qt/pdf_text_layer.h"

#include <QList>
#include <QRawFont>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace qtui {

namespace {

bool Surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The face's glyph of every character of the Basic Multilingual Plane (0: none).
std::vector<quint32> GlyphsOf(const QFont& font) {
    // The result always has 0x10000 entries, all 0 when the face cannot be read, so callers may
    // index it with any char16_t without a range check.
    const QRawFont raw = QRawFont::fromFont(font);
    std::vector<QChar> all;
    all.reserve(0x10000);
    // Each surrogate is replaced by a blank: U+DBFF followed by U+DC00 would be read as one
    // character beyond the plane, and each glyph after it would stand one index too low.
    for (char32_t c = 0; c < 0x10000; ++c) all.push_back(Surrogate(c) ? QChar(u' ') : QChar(static_cast<char16_t>(c)));
    std::vector<quint32> glyphs(all.size(), 0);
    int count = static_cast<int>(glyphs.size());
    if (!raw.isValid() || !raw.glyphIndexesForChars(all.data(), static_cast<int>(all.size()), glyphs.data(), &count))
        return std::vector<quint32>(0x10000, 0);
    // The blanks put in for surrogates brought back the space's glyph; it is taken out again so
    // that no surrogate seems to have a glyph.
    for (char32_t c = 0xD800; c <= 0xDFFF; ++c) glyphs[c] = 0;
    return glyphs;
}

// What Qt's PDF output names each glyph of the face by: the lowest character mapped to it. Kept per
// face, as every file of a session draws with the same few.
struct FaceNames {
    std::vector<quint32> glyphs;
    // Glyph to character. Glyph 0, the missing glyph, is never a key, since unrelated characters
    // would share it.
    std::map<quint32, char16_t> lowest;
};

const FaceNames& NamesOf(const QString& key, const QFont& font) {
    static std::map<QString, FaceNames> known;
    auto found = known.find(key);
    // The reference stays valid for later callers: a std::map does not move its nodes, and nothing
    // is erased from this one.
    if (found != known.end()) return found->second;
    FaceNames names;
    names.glyphs = GlyphsOf(font);
    // Characters are taken in ascending order and emplace leaves an existing key alone, so the
    // first one to reach a glyph is the lowest. With U+2F2F and U+5DE5 on one glyph, U+2F2F is
    // kept.
    for (char32_t c = 1; c < 0x10000; ++c)
        if (names.glyphs[c] != 0) names.lowest.emplace(names.glyphs[c], static_cast<char16_t>(c));
    return known.emplace(key, std::move(names)).first->second;
}

QString FaceKey(const QFont& font) {
    // Size, underline and strike-through are left out, as they do not change which glyph a
    // character maps to; texts of different sizes share one entry.
    return font.family() + u'|' + QString::number(font.weight()) + u'|' + QString::number(static_cast<int>(font.style()));
}

// ---- the file ----

std::optional<long> NumberAfter(std::string_view text, std::string_view key, std::size_t from = 0) {
    // Reads the first occurrence of key at or after from: "/Size 42" gives 42. A missing key, a
    // word in place of the number, or a number too large for long gives nullopt.
    const std::size_t at = text.find(key, from);
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t start = at + key.size();
    while (start < text.size() && (text[start] == ' ' || text[start] == '\n' || text[start] == '\r')) ++start;
    long value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() + start) return std::nullopt;
    return value;
}

// The blanks of a PDF's syntax between the words of an object reference.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Reads at least one blank, then at least one digit, from at; the position after them, or npos.
std::size_t AfterBlanksAndDigits(std::string_view text, std::size_t at) {
    // For " 12 0 R" from 0 the result is 3, just past "12"; called again from 3 it gives 5, just
    // past the 0.
    const std::size_t blanks = at;
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == blanks) return std::string_view::npos;
    const std::size_t digits = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at == digits ? std::string_view::npos : at;
}

// The references "<key> <object> <generation> R" of the text, in order: each as the object
// number, its generation's text and the reference's own text from the object number to R.
struct Reference {
    long object = 0;
    // Both views point into the searched text, which must outlive the Reference.
    std::string_view generation;
    std::string_view text;
};

// In "/Root 12 0 R" the object is 12, the generation "0" and the text "12 0 R". A key followed by
// anything else, such as a direct value or a longer name, is passed over and the search goes on
// behind it.
std::vector<Reference> ReferencesAfter(std::string_view text, std::string_view key) {
    std::vector<Reference> found;
    for (std::size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
        const std::size_t objectEnd = AfterBlanksAndDigits(text, at + key.size());
        if (objectEnd == std::string_view::npos) continue;
        const std::size_t generationEnd = AfterBlanksAndDigits(text, objectEnd);
        if (generationEnd == std::string_view::npos) continue;
        std::size_t r = generationEnd;
        while (r < text.size() && IsBlank(text[r])) ++r;
        if (r == generationEnd || r == text.size() || text[r] != 'R') continue;
        // Needs no bounds check: AfterBlanksAndDigits has already found a digit behind these
        // blanks, and the same holds for the generation below.
        std::size_t objectStart = at + key.size();
        while (IsBlank(text[objectStart])) ++objectStart;
        std::size_t generationStart = objectEnd;
        while (IsBlank(text[generationStart])) ++generationStart;
        Reference reference;
        std::from_chars(text.data() + objectStart, text.data() + objectEnd, reference.object);
        reference.generation = text.substr(generationStart, generationEnd - generationStart);
        reference.text = text.substr(objectStart, r + 1 - objectStart);
        found.push_back(reference);
        // The search resumes behind the R, so the reference just read is not scanned again.
        at = r;
    }
    return found;
}

// The offsets of the objects in the file's cross-reference table (the one classic table Qt
// writes), by object number.
std::map<long, long> ObjectOffsets(std::string_view file, long xref) {
    std::map<long, long> offsets;
    // An offset outside the file gives an empty map, as does a place that does not begin with the
    // word xref; the caller then finds no object to rewrite.
    if (xref < 0 || static_cast<std::size_t>(xref) > file.size()) return offsets;
    std::istringstream table(std::string(file.substr(static_cast<std::size_t>(xref))));
    std::string word;
    if (!(table >> word) || word != "xref") return offsets;
    long first = 0, count = 0;
    // Each subsection starts with its first object number and its count. The loop ends at the word
    // trailer, which cannot be read as a number.
    while (table >> first >> count) {
        for (long i = 0; i < count; ++i) {
            long offset = 0, generation = 0;
            std::string kind;
            if (!(table >> offset >> generation >> kind)) return offsets;
            // Free entries ("f") are left out, and so are later generations, because PlainStreamAt
            // looks for a "0 obj" header.
            if (kind == "n" && generation == 0) offsets[first + i] = offset;
        }
    }
    return offsets;
}

// A character map as code → the UTF-16 units of its text.
using CharacterMap = std::map<unsigned, std::u16string>;

std::optional<unsigned> HexNumber(const std::string& hex) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // The whole string must be hexadecimal digits: an empty one, one with blanks inside or one too
    // large for unsigned gives nullopt, not a partial value.
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    return value;
}

std::optional<std::u16string> HexText(const std::string& hex) {
    // Four digits make one UTF-16 unit: "5DE5" is one unit, "D83DDE00" two, a surrogate pair.
    // Empty text is refused, which lets ParseCharacterMap use back() on the result.
    if (hex.empty() || hex.size() % 4 != 0) return std::nullopt;
    std::u16string text;
    for (std::size_t i = 0; i < hex.size(); i += 4) {
        const std::optional<unsigned> unit = HexNumber(hex.substr(i, 4));
        if (!unit) return std::nullopt;
        text.push_back(static_cast<char16_t>(*unit));
    }
    return text;
}

// The bfchar and bfrange entries of the map's program; nullopt for a form not read here.
std::optional<CharacterMap> ParseCharacterMap(const std::string& program) {
    // First cuts the program into words, with a string such as <0003> as one token including its
    // brackets, then reads the blocks from the tokens. Words outside a block, such as the count
    // before beginbfchar, are skipped.
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < program.size();) {
        const char c = program[i];
        if (c == '<' || c == '>' || c == '[' || c == ']') {
            if (c == '<') {
                const std::size_t end = program.find('>', i);
                if (end == std::string::npos) return std::nullopt;
                tokens.push_back(program.substr(i, end + 1 - i));
                i = end + 1;
            } else {
                tokens.emplace_back(1, c);
                ++i;
            }
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            std::size_t end = i;
            while (end < program.size() && !std::isspace(static_cast<unsigned char>(program[end])) &&
                   std::string("<>[]").find(program[end]) == std::string::npos)
                ++end;
            tokens.push_back(program.substr(i, end - i));
            i = end;
        }
    }
    // Gives the digits between the brackets. An index past the last token gives nullopt, so a
    // block that breaks off in the middle of an entry rejects the whole map.
    const auto hex = [&](std::size_t i) -> std::optional<std::string> {
        if (i >= tokens.size() || tokens[i].size() < 2 || tokens[i].front() != '<') return std::nullopt;
        return tokens[i].substr(1, tokens[i].size() - 2);
    };
    CharacterMap map;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == "beginbfchar") {
            for (++i; i < tokens.size() && tokens[i] != "endbfchar"; i += 2) {
                const auto code = hex(i), text = hex(i + 1);
                if (!code || !text) return std::nullopt;
                const auto number = HexNumber(*code);
                const auto units = HexText(*text);
                if (!number || !units) return std::nullopt;
                map[*number] = *units;
            }
        } else if (tokens[i] == "beginbfrange") {
            for (++i; i < tokens.size() && tokens[i] != "endbfrange";) {
                const auto low = hex(i), high = hex(i + 1);
                if (!low || !high) return std::nullopt;
                const auto from = HexNumber(*low), to = HexNumber(*high);
                if (!from || !to || *to < *from) return std::nullopt;
                i += 2;
                // The array form lists one text for each code, counted up from the low end; i is
                // left behind the closing bracket, at the next range or endbfrange.
                if (i < tokens.size() && tokens[i] == "[") {
                    unsigned code = *from;
                    for (++i; i < tokens.size() && tokens[i] != "]"; ++i, ++code) {
                        const auto text = hex(i);
                        const auto units = text ? HexText(*text) : std::nullopt;
                        if (!units) return std::nullopt;
                        map[code] = *units;
                    }
                    ++i;
                } else {
                    const auto text = hex(i);
                    auto units = text ? HexText(*text) : std::nullopt;
                    if (!units) return std::nullopt;
                    // With a single text only its last unit counts up: <0001> <0003> <0041> maps 1
                    // to A, 2 to B and 3 to C.
                    for (unsigned code = *from; code <= *to; ++code) {
                        map[code] = *units;
                        ++units->back();
                    }
                    ++i;
                }
            }
        }
    }
    return map;
}

std::string Hex(unsigned value) {
    char buffer[8];
    // The mask holds the result to four digits, so with its final zero it fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%04X", value & 0xFFFF);
    return buffer;
}

// The map's entries as bfchar blocks (at most 100 entries a block, as the format allows).
std::string EntriesOf(const CharacterMap& map) {
    std::string out;
    auto at = map.begin();
    while (at != map.end()) {
        // The count must stand before its block, so it is worked out first: 250 entries give
        // blocks of 100, 100 and 50. An empty map gives no block at all.
        const std::size_t block = std::min<std::size_t>(100, static_cast<std::size_t>(std::distance(at, map.end())));
        out += std::to_string(block) + " beginbfchar\n";
        for (std::size_t i = 0; i < block; ++i, ++at) {
            out += "<" + Hex(at->first) + "> <";
            for (char16_t unit : at->second) out += Hex(unit);
            out += ">\n";
        }
        out += "endbfchar\n";
    }
    return out;
}

// The map's program with each single character renamed; nullopt when none is.
std::optional<std::string> RenamedProgram(const std::string& program, const std::map<char16_t, char16_t>& renamed) {
    // Everything up to and including endcodespacerange, and everything from endcmap on, is copied
    // unchanged. The entries between are parsed and written anew, so ranges come out as single
    // entries.
    const std::size_t begin = program.find("endcodespacerange");
    const std::size_t end = program.find("endcmap");
    if (begin == std::string::npos || end == std::string::npos || end < begin) return std::nullopt;
    const std::size_t entries = begin + std::string("endcodespacerange").size();
    std::optional<CharacterMap> map = ParseCharacterMap(program.substr(entries, end - entries));
    if (!map) return std::nullopt;
    bool changed = false;
    for (auto& [code, text] : *map) {
        // Texts of several units, such as a ligature's letters or a surrogate pair, keep their
        // names, since renamed speaks of single units only.
        if (text.size() != 1) continue;
        const auto found = renamed.find(text[0]);
        if (found == renamed.end()) continue;
        // Each entry is looked up once, so a new name is not itself renamed again.
        text[0] = found->second;
        changed = true;
    }
    if (!changed) return std::nullopt;
    return program.substr(0, entries) + "\n" + EntriesOf(*map) + program.substr(end);
}

// The program of the stream object at the offset: only a plain stream (a direct /Length, no filter)
// as Qt writes its character maps.
std::optional<std::string> PlainStreamAt(std::string_view file, long object, long offset) {
    const std::string head = std::to_string(object) + " 0 obj";
    if (offset < 0 || static_cast<std::size_t>(offset) > file.size()) return std::nullopt;
    // The object's own header must stand at the offset, which guards against a table entry that
    // points elsewhere.
    if (file.compare(static_cast<std::size_t>(offset), head.size(), head) != 0) return std::nullopt;
    const std::size_t dictEnd = file.find(">>", static_cast<std::size_t>(offset));
    const std::size_t stream = file.find("stream", static_cast<std::size_t>(offset));
    if (dictEnd == std::string_view::npos || stream == std::string_view::npos || stream < dictEnd) return std::nullopt;
    const std::string_view dict = file.substr(static_cast<std::size_t>(offset), dictEnd - static_cast<std::size_t>(offset));
    if (dict.find("/Filter") != std::string_view::npos) return std::nullopt;
    const std::optional<long> length = NumberAfter(dict, "/Length");
    // In "/Length 14 0 R" the number read would be an object number, not a length, so a reference
    // behind /Length rejects the stream.
    if (!length || dict.find(" R", dict.find("/Length")) != std::string_view::npos) return std::nullopt;
    // The data starts after the six letters of "stream" and its line end, either CR LF or LF
    // alone; counting the line end as data would shift the whole program.
    std::size_t data = stream + 6;
    if (data < file.size() && file[data] == '\r') ++data;
    if (data < file.size() && file[data] == '\n') ++data;
    if (data + static_cast<std::size_t>(*length) > file.size()) return std::nullopt;
    return std::string(file.substr(data, static_cast<std::size_t>(*length)));
}

}  // namespace

void DrawnCharacters::Add(const QFont& font, const QString& text) {
    // The first font of a key is kept for the face; later ones with the same key differ only in
    // what FaceKey leaves out.
    Face& face = faces_.try_emplace(FaceKey(font), Face{font, {}}).first->second;
    for (QChar c : text)
        if (!c.isSurrogate()) face.characters.insert(c.unicode());
}

std::map<char16_t, char16_t> DrawnCharacters::Renamed() const {
    // Characters of all faces together: the renaming is later applied to every character map
    // alike, without knowing which face a map belongs to.
    std::set<char16_t> drawn;
    for (const auto& [key, face] : faces_) drawn.insert(face.characters.begin(), face.characters.end());
    // For each glyph name, the characters that were really drawn with the glyph but are called
    // something else.
    std::map<char16_t, std::set<char16_t>> meant;
    for (const auto& [key, face] : faces_) {
        const FaceNames& names = NamesOf(key, face.font);
        for (char16_t c : face.characters) {
            const auto named = names.lowest.find(names.glyphs[c]);
            // The second test is needed too: NamesOf starts at U+0001, so a glyph reached from
            // U+0000 alone has no name.
            if (names.glyphs[c] == 0 || named == names.lowest.end()) continue;
            if (named->second != c) meant[named->second].insert(c);
        }
    }
    std::map<char16_t, char16_t> renamed;
    for (const auto& [name, characters] : meant)
        if (characters.size() == 1 && !drawn.contains(name)) renamed.emplace(name, *characters.begin());
    return renamed;
}

// Returns an incremental update, to be appended directly behind the given bytes, since its offsets
// count from their end. An empty string means that there is nothing to append.
std::string GlyphRenamingUpdate(std::string_view pdf, const std::map<char16_t, char16_t>& renamed) {
    if (renamed.empty()) return {};
    // Searched from the end, because the last trailer and startxref are the ones in force. The
    // order is checked so that the length of the trailer's text below cannot wrap round.
    const std::size_t startxref = pdf.rfind("startxref");
    const std::size_t trailerAt = pdf.rfind("trailer");
    if (startxref == std::string_view::npos || trailerAt == std::string_view::npos || trailerAt > startxref) return {};
    const std::optional<long> xref = NumberAfter(pdf, "startxref", startxref);
    const std::string_view trailer = pdf.substr(trailerAt, startxref - trailerAt);
    const std::optional<long> size = NumberAfter(trailer, "/Size");
    const std::vector<Reference> roots = ReferencesAfter(trailer, "/Root");
    if (!xref || !size || roots.empty()) return {};
    const std::vector<Reference> infos = ReferencesAfter(trailer, "/Info");
    const std::map<long, long> offsets = ObjectOffsets(pdf, *xref);

    // A set, so that a map shared by several fonts is rewritten once. Chance matches inside binary
    // data may get in too; they still have to pass the table, the object header and the parser.
    std::set<long> maps;
    for (const Reference& map : ReferencesAfter(pdf, "/ToUnicode"))
        if (map.generation == "0") maps.insert(map.object);

    std::string update;
    std::map<long, long> written;
    // One more than the size, for the line break put before the update at the end: behind a PDF of
    // 1000 bytes the first object starts at offset 1001.
    const long base = static_cast<long>(pdf.size()) + 1;
    for (long object : maps) {
        const auto at = offsets.find(object);
        if (at == offsets.end()) continue;
        const std::optional<std::string> program = PlainStreamAt(pdf, object, at->second);
        const std::optional<std::string> again = program ? RenamedProgram(*program, renamed) : std::nullopt;
        if (!again) continue;
        // Noted before the object is added, while the update's size still marks where the object
        // starts.
        written[object] = base + static_cast<long>(update.size());
        // The object keeps its number, so the fonts' references to it now lead to the new program.
        // /Length counts the program alone, not the line breaks around it.
        update += std::to_string(object) + " 0 obj\n<< /Length " + std::to_string(again->size()) + " >>\nstream\n" + *again +
                  "\nendstream\nendobj\n";
    }
    if (written.empty()) return {};
    const long table = base + static_cast<long>(update.size());
    update += "xref\n";
    for (const auto& [object, offset] : written) {
        char entry[32];
        // The format fixes a table entry at 20 bytes, including the blank and line break at its
        // end; readers may reach entries by multiplying, so the padding must stay.
        std::snprintf(entry, sizeof entry, "%010ld 00000 n \n", offset);
        update += std::to_string(object) + " 1\n" + entry;
    }
    // No object number is new, so /Size is carried over. /Prev leads to the old table, through
    // which readers find all objects not rewritten here; without it they would be lost.
    update += "trailer\n<<\n/Size " + std::to_string(*size) + "\n/Root " + std::string(roots.front().text) + "\n" +
              (!infos.empty() ? "/Info " + std::string(infos.front().text) + "\n" : std::string()) + "/Prev " + std::to_string(*xref) + "\n>>\nstartxref\n" +
              std::to_string(table) + "\n%%EOF\n";
    return '\n' + update;
}

}  // namespace qtui
