#include "support/jet_samples/jet_writer.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include "base/failure.h"
#include "base/text_file.h"

namespace qftest {
namespace {

constexpr std::uint8_t kTypeInt = 0x03;
constexpr std::uint8_t kTypeLong = 0x04;
constexpr std::uint8_t kTypeDouble = 0x07;
constexpr std::uint8_t kTypeText = 0x0a;
constexpr std::uint8_t kTypeOle = 0x0b;
constexpr std::uint32_t kSystemFlags = 0x80000002u;
// The longest Jet 3 record this writer makes: its offsets stay single bytes without jump table.
constexpr std::size_t kLongestJet3Record = 250;

struct Format {
    bool jet3;
    int pageSize;
    int rowCountOffset;
    int numRows, tableType, maxCols, numVarCols, numCols, numIdx, numRealIdx, usageMap, freeMap, colsStart;
    int colEntry;
};

constexpr Format kJet3{true, 2048, 0x08, 12, 20, 21, 23, 25, 27, 31, 35, 39, 43, 18};
constexpr Format kJet4{false, 4096, 0x0c, 16, 40, 41, 43, 45, 47, 51, 55, 59, 63, 25};

using Page = std::string;

void Put8(Page& p, std::size_t at, unsigned v) { p[at] = static_cast<char>(v & 0xff); }
void Put16(Page& p, std::size_t at, unsigned v) {
    Put8(p, at, v);
    Put8(p, at + 1, v >> 8);
}
void Put32(Page& p, std::size_t at, std::uint32_t v) {
    Put16(p, at, v & 0xffff);
    Put16(p, at + 2, v >> 16);
}
unsigned Get16(const Page& p, std::size_t at) {
    return static_cast<unsigned char>(p[at]) | (static_cast<unsigned>(static_cast<unsigned char>(p[at + 1])) << 8);
}
void Append16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}

struct Column {
    std::string name;
    std::uint8_t type;
    bool fixed;
    int size;
};

Column ColumnOf(const JetColumnLayout& layout, const Format& f) {
    switch (layout.type) {
        case JetType::Long: return {layout.name, kTypeLong, true, 4};
        case JetType::Double: return {layout.name, kTypeDouble, true, 8};
        case JetType::Text: break;
    }
    return {layout.name, kTypeText, false, f.jet3 ? 255 : 510};
}

std::u16string Utf16(const std::string& utf8) {
    std::u16string units;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp = c;
        std::size_t n = 1;
        if (c >= 0xF0) cp = c & 0x07, n = 4;
        else if (c >= 0xE0) cp = c & 0x0F, n = 3;
        else if (c >= 0xC0) cp = c & 0x1F, n = 2;
        if (i + n > utf8.size()) throw base::Failure("malformed UTF-8");
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += n;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (cp >> 10));
            units += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            units += static_cast<char16_t>(cp);
        }
    }
    return units;
}

// A text as the file holds it.
std::string TextBytes(const std::string& utf8, const Format& f, unsigned codePage) {
    if (f.jet3) {
        if (codePage != 0 && codePage != 936) {
            for (const char c : utf8)
                if (static_cast<unsigned char>(c) >= 0x80) throw base::Failure("only code page 936 holds non-ASCII texts here");
            return utf8;
        }
        std::optional<std::string> bytes = base::TryEncodeCp936(utf8);
        if (!bytes) throw base::Failure("a text code page 936 cannot hold");
        return *bytes;
    }
    const std::u16string units = Utf16(utf8);
    bool oneByte = !units.empty();
    for (const char16_t u : units) oneByte = oneByte && u > 0 && u < 0x100;
    std::string bytes;
    if (oneByte) {
        // Jet's compressed form: FF FE, then one byte a character.
        bytes = "\xff\xfe";
        for (const char16_t u : units) bytes += static_cast<char>(u);
        return bytes;
    }
    for (const char16_t u : units) Append16(bytes, u);
    return bytes;
}

std::string FixedBytes(const Column& column, const std::string& value) {
    std::string bytes(static_cast<std::size_t>(column.size), '\0');
    char* end = nullptr;
    if (column.type == kTypeDouble) {
        const double v = std::strtod(value.c_str(), &end);
        std::memcpy(bytes.data(), &v, 8);
    } else {
        const long v = std::strtol(value.c_str(), &end, 10);
        const auto u = static_cast<std::uint32_t>(v);
        for (int k = 0; k < column.size; ++k) bytes[static_cast<std::size_t>(k)] = static_cast<char>((u >> (8 * k)) & 0xff);
    }
    if (end == value.c_str() || *end != '\0') throw base::Failure("not a number: " + value);
    return bytes;
}

std::string PackRecord(const std::vector<Column>& columns, const std::vector<std::optional<std::string>>& values,
                       const Format& f, unsigned codePage) {
    const std::size_t n = columns.size();
    std::string row;
    if (f.jet3) row += static_cast<char>(n);
    else Append16(row, static_cast<unsigned>(n));
    for (std::size_t i = 0; i < n; ++i) {
        if (!columns[i].fixed) continue;
        row += values[i] ? FixedBytes(columns[i], *values[i]) : std::string(static_cast<std::size_t>(columns[i].size), '\0');
    }
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < n; ++i) {
        if (columns[i].fixed) continue;
        offsets.push_back(row.size());
        if (values[i]) row += TextBytes(*values[i], f, codePage);
    }
    if (!offsets.empty()) {
        const std::size_t end = row.size();
        if (f.jet3) {
            row += static_cast<char>(end & 0xff);
            for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) row += static_cast<char>(*it & 0xff);
            row += static_cast<char>(offsets.size());
        } else {
            Append16(row, static_cast<unsigned>(end));
            for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) Append16(row, static_cast<unsigned>(*it));
            Append16(row, static_cast<unsigned>(offsets.size()));
        }
    }
    std::string mask((n + 7) / 8, '\0');
    for (std::size_t i = 0; i < n; ++i)
        if (values[i]) mask[i / 8] = static_cast<char>(mask[i / 8] | (1 << (i % 8)));
    row += mask;
    if (f.jet3 && row.size() > kLongestJet3Record) throw base::Failure("a Jet 3 record longer than this writer makes");
    return row;
}

// A page of rows (data pages and the usage-map page): rows from the page's end downwards.
Page RowPage(const Format& f, std::uint32_t owner) {
    Page p(static_cast<std::size_t>(f.pageSize), '\0');
    Put8(p, 0, 0x01);
    Put8(p, 1, 0x01);
    Put32(p, 4, owner);
    Put16(p, 2, static_cast<unsigned>(f.pageSize - f.rowCountOffset - 2));
    return p;
}

// False when the row does not fit.
bool AddRow(Page& p, const Format& f, const std::string& row) {
    const auto rco = static_cast<std::size_t>(f.rowCountOffset);
    const unsigned count = Get16(p, rco);
    const std::size_t lowest = count == 0 ? p.size() : Get16(p, rco + 2 + 2 * (count - 1));
    const std::size_t table = rco + 2 + 2 * (count + 1);
    if (row.size() + table > lowest) return false;
    const std::size_t start = lowest - row.size();
    std::memcpy(p.data() + start, row.data(), row.size());
    Put16(p, rco + 2 + 2 * count, static_cast<unsigned>(start));
    Put16(p, rco, count + 1);
    Put16(p, 2, static_cast<unsigned>(start - table));
    return true;
}

Page DefinitionPage(const Format& f, const std::vector<Column>& columns, std::size_t records, bool system,
                    std::uint32_t usageMap, unsigned codePage) {
    Page p(static_cast<std::size_t>(f.pageSize), '\0');
    Put8(p, 0, 0x02);
    Put8(p, 1, 0x01);
    Put32(p, static_cast<std::size_t>(f.numRows), static_cast<std::uint32_t>(records));
    Put8(p, static_cast<std::size_t>(f.tableType), system ? 0x53 : 0x4e);
    unsigned varCount = 0;
    for (const Column& c : columns) varCount += c.fixed ? 0 : 1;
    Put16(p, static_cast<std::size_t>(f.maxCols), static_cast<unsigned>(columns.size()));
    Put16(p, static_cast<std::size_t>(f.numVarCols), varCount);
    Put16(p, static_cast<std::size_t>(f.numCols), static_cast<unsigned>(columns.size()));
    Put32(p, static_cast<std::size_t>(f.usageMap), usageMap);
    Put32(p, static_cast<std::size_t>(f.freeMap), usageMap);
    auto at = static_cast<std::size_t>(f.colsStart);
    unsigned fixedOffset = 0;
    unsigned varNumber = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        Put8(p, at, c.type);
        const std::size_t colNum = f.jet3 ? 1 : 5, var = f.jet3 ? 3 : 7, rowCol = f.jet3 ? 5 : 9;
        const std::size_t flags = f.jet3 ? 13 : 15, fixedAt = f.jet3 ? 14 : 21, size = f.jet3 ? 16 : 23;
        Put16(p, at + colNum, static_cast<unsigned>(i));
        Put16(p, at + var, c.fixed ? 0 : varNumber);
        Put16(p, at + rowCol, static_cast<unsigned>(i));
        Put8(p, at + flags, c.fixed ? 0x03 : 0x02);
        Put16(p, at + fixedAt, c.fixed ? fixedOffset : 0);
        Put16(p, at + size, static_cast<unsigned>(c.size));
        if (c.fixed) fixedOffset += static_cast<unsigned>(c.size);
        else ++varNumber;
        at += static_cast<std::size_t>(f.colEntry);
    }
    for (const Column& c : columns) {
        const std::string name = TextBytes(c.name, f, codePage);
        // Jet 4 keeps column names uncompressed.
        const std::string bytes = !f.jet3 && name.rfind("\xff\xfe", 0) == 0
                                      ? [&] {
                                            std::string wide;
                                            for (std::size_t k = 2; k < name.size(); ++k) wide += std::string{name[k], '\0'};
                                            return wide;
                                        }()
                                      : name;
        if (f.jet3) {
            Put8(p, at, static_cast<unsigned>(bytes.size()));
            at += 1;
        } else {
            Put16(p, at, static_cast<unsigned>(bytes.size()));
            at += 2;
        }
        if (at + bytes.size() > p.size()) throw base::Failure("a table definition longer than one page");
        std::memcpy(p.data() + at, bytes.data(), bytes.size());
        at += bytes.size();
    }
    Put32(p, 8, static_cast<std::uint32_t>(at));
    return p;
}

void Rc4(unsigned char* data, std::size_t length, const std::array<unsigned char, 4>& key) {
    std::array<unsigned char, 256> s{};
    for (int i = 0; i < 256; ++i) s[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
    unsigned j = 0;
    for (unsigned i = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % 4]) & 0xff;
        std::swap(s[i], s[j]);
    }
    unsigned x = 0, y = 0;
    for (std::size_t k = 0; k < length; ++k) {
        x = (x + 1) & 0xff;
        y = (y + s[x]) & 0xff;
        std::swap(s[x], s[y]);
        data[k] ^= s[(s[x] + s[y]) & 0xff];
    }
}

Page HeaderPage(const Format& f, unsigned codePage) {
    Page p(static_cast<std::size_t>(f.pageSize), '\0');
    Put8(p, 1, 0x01);
    std::memcpy(p.data() + 4, "Standard Jet DB", 15);
    Put8(p, 0x14, f.jet3 ? 0 : 1);
    Put16(p, f.jet3 ? 0x3a : 0x6e, 2052);
    Put16(p, 0x3c, codePage);
    // The masked part of the header, as the engine masks it (the key 0x6b39dac7).
    Rc4(reinterpret_cast<unsigned char*>(p.data()) + 0x18, f.jet3 ? 126 : 128, {0xc7, 0xda, 0x39, 0x6b});
    return p;
}

struct TableData {
    std::vector<Column> columns;
    std::vector<std::string> rows;
    bool system = false;
};

}  // namespace

void WriteJetFile(const std::filesystem::path& file, const JetFileLayout& layout) {
    const Format& f = layout.format == JetFormat::Jet3 ? kJet3 : kJet4;
    const auto column = [&](const char* name, std::uint8_t type, bool fixed, int size) {
        return Column{name, type, fixed, size};
    };
    // The catalog first, then the tables in the order given.
    std::vector<TableData> tables(layout.tables.size() + 1);
    tables[0].system = true;
    tables[0].columns = {column("Id", kTypeLong, true, 4),   column("ParentId", kTypeLong, true, 4),
                         column("Name", kTypeText, false, f.jet3 ? 255 : 510), column("Type", kTypeInt, true, 2),
                         column("Flags", kTypeLong, true, 4), column("LvProp", kTypeOle, false, 0)};
    for (std::size_t t = 0; t < layout.tables.size(); ++t) {
        for (const JetColumnLayout& c : layout.tables[t].columns) tables[t + 1].columns.push_back(ColumnOf(c, f));
        for (auto values : layout.tables[t].records) {
            values.resize(layout.tables[t].columns.size());
            tables[t + 1].rows.push_back(PackRecord(tables[t + 1].columns, values, f, layout.codePage));
        }
    }
    // Pages of the user tables: a definition page, then as many data pages as their rows need.
    std::vector<std::vector<Page>> dataPages(tables.size());
    auto fill = [&](std::size_t t, std::uint32_t owner) {
        dataPages[t].clear();
        for (const std::string& row : tables[t].rows) {
            if (dataPages[t].empty() || !AddRow(dataPages[t].back(), f, row)) {
                dataPages[t].push_back(RowPage(f, owner));
                if (!AddRow(dataPages[t].back(), f, row)) throw base::Failure("a record longer than a page");
            }
        }
    };
    std::vector<std::uint32_t> definitionPage(tables.size());
    definitionPage[0] = 2;
    const auto catalogRow = [&](std::uint32_t id, const std::string& name, int type, std::uint32_t flags) {
        return PackRecord(tables[0].columns,
                          {std::to_string(static_cast<long>(id)), std::to_string(0x0F000001L), name, std::to_string(type),
                           std::to_string(static_cast<long>(static_cast<std::int32_t>(flags))), std::nullopt},
                          f, layout.codePage);
    };
    // The catalog's rows name the pages of the tables, which follow the catalog's own data pages:
    // laid out again until the catalog keeps its number of pages.
    for (std::size_t catalogPages = 1;;) {
        std::uint32_t next = 4 + static_cast<std::uint32_t>(catalogPages);
        for (std::size_t t = 1; t < tables.size(); ++t) {
            definitionPage[t] = next++;
            fill(t, definitionPage[t]);
            next += static_cast<std::uint32_t>(dataPages[t].size());
        }
        tables[0].rows.clear();
        tables[0].rows.push_back(catalogRow(2, "MSysObjects", 1, kSystemFlags));
        for (std::size_t t = 0; t < layout.tables.size(); ++t)
            tables[0].rows.push_back(catalogRow(definitionPage[t + 1], layout.tables[t].name, 1, 0));
        // A linked table names a page no file of it has; the reader must never go there.
        for (const std::string& name : layout.linkedTables) tables[0].rows.push_back(catalogRow(0x00fffff0u, name, 6, 0));
        fill(0, 2);
        if (dataPages[0].size() == catalogPages) break;
        catalogPages = dataPages[0].size();
    }

    // The usage maps, one row each on page 3: map type 0, the first page, a bit per page.
    Page maps = RowPage(f, 0);
    std::vector<Page> pages{HeaderPage(f, layout.codePage), Page(static_cast<std::size_t>(f.pageSize), '\0')};
    std::vector<std::uint32_t> usageMaps;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const std::uint32_t first = t == 0 ? 4 : definitionPage[t] + 1;
        std::string map(5, '\0');
        map[1] = static_cast<char>(first & 0xff);
        map[2] = static_cast<char>((first >> 8) & 0xff);
        map[3] = static_cast<char>((first >> 16) & 0xff);
        map[4] = static_cast<char>((first >> 24) & 0xff);
        std::string bits((dataPages[t].size() + 7) / 8 + 1, '\0');
        for (std::size_t k = 0; k < dataPages[t].size(); ++k) bits[k / 8] = static_cast<char>(bits[k / 8] | (1 << (k % 8)));
        map += bits;
        const unsigned rowNumber = Get16(maps, static_cast<std::size_t>(f.rowCountOffset));
        if (!AddRow(maps, f, map)) throw base::Failure("more tables than the usage-map page holds");
        usageMaps.push_back((3u << 8) | rowNumber);
    }
    pages.push_back(DefinitionPage(f, tables[0].columns, tables[0].rows.size(), true, usageMaps[0], layout.codePage));
    pages.push_back(maps);
    for (const Page& p : dataPages[0]) pages.push_back(p);
    for (std::size_t t = 1; t < tables.size(); ++t) {
        pages.push_back(DefinitionPage(f, tables[t].columns, tables[t].rows.size(), false, usageMaps[t], layout.codePage));
        for (const Page& p : dataPages[t]) pages.push_back(p);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const Page& p : pages) out.write(p.data(), static_cast<std::streamsize>(p.size()));
    if (!out) throw base::Failure("the Jet file cannot be written");
}

}  // namespace qftest
