// tests/support/jet_samples/jet_writer.h — a minimal writer of Jet database files, for fixtures of the
// converter's Jet reader: no Jet writer exists on this system (mdbtools only reads), so the small
// WCOST-shaped exports of the tests and the samples are written here, page by page:
//
//   page 0   header ("Standard Jet DB", version, the code page in its RC4-masked part)
//   page 1   unused
//   page 2   definition of the catalog MSysObjects (Id, ParentId, Name, Type, Flags, LvProp)
//   page 3   the usage maps of all tables, one row each
//   then     the catalog's data page(s), and per table its definition page and data pages
//
// Column types long, double and text only; no indexes, no memos, no deleted rows. Jet 3 texts in
// the file's code page (936, or 0, which the reader takes as 936), Jet 4 texts as UCS-2 (Jet's
// compressed form for texts of one-byte characters). A linked table is a catalog entry of type 6
// without a definition. These files show conformance to the page layouts the reader expects, not
// to files that the WCOST program wrote. No Qt.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qftest {

enum class JetFormat { Jet3, Jet4 };
enum class JetType { Long, Double, Text };

struct JetColumnLayout {
    std::string name;
    JetType type = JetType::Text;
};

struct JetTableLayout {
    std::string name;
    std::vector<JetColumnLayout> columns;
    // Per record one value per column, as text (numbers in C notation); nullopt is Null.
    std::vector<std::vector<std::optional<std::string>>> records;
};

struct JetFileLayout {
    JetFormat format = JetFormat::Jet4;
    unsigned codePage = 936;
    std::vector<JetTableLayout> tables;
    // Names of linked tables: catalog entries only.
    std::vector<std::string> linkedTables;
};

// Writes the file; a value that does not fit its column or a Jet 3 record longer than 250 bytes
// is a base::Failure.
void WriteJetFile(const std::filesystem::path& file, const JetFileLayout& layout);

}  // namespace qftest
