// ui/jet_database.h — the Jet database reader the data converter needs to read the
// exports of the WCOST program: open a database file by path, open one of its local tables by
// name, walk its records in stored order and read a field by name as text. Nothing is ever written.
// platform/jet implements it on libmdb; tests use the in-memory fake of tests/support. No Qt.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// One open table. A freshly opened table stands on its first record (at its end when empty).
// Closing is the end of the object's life.
class JetTable {
public:
    virtual ~JetTable() = default;
    virtual long RecordCount() const = 0;
    virtual void MoveFirst() = 0;
    virtual void MoveNext() = 0;
    // True past the last record.
    virtual bool AtEnd() const = 0;
    // The current record's field by name, as text: texts decoded to UTF-8, numbers as a text that
    // base::LenientNumber reads as the same value, dates as "YYYY-MM-DD" (with " hh:mm:ss" when
    // they carry a time of day). A Null field is nullopt, never "". A name the table does not
    // have, a read at the end, or a value the reader cannot decode is a base::Failure.
    virtual std::optional<std::string> Field(std::string_view name) const = 0;
};

// One open database, read-only and shared. Closing is the end of the object's life.
class JetDatabase {
public:
    virtual ~JetDatabase() = default;
    // A local user table; a missing, system, linked or ODBC table is a base::Failure (a linked
    // table's target is never opened).
    virtual std::unique_ptr<JetTable> OpenTable(std::string_view name) = 0;
};

class JetEngine {
public:
    virtual ~JetEngine() = default;
    // A file that is not a Jet database the engine can read is a base::Failure.
    virtual std::unique_ptr<JetDatabase> Open(const std::filesystem::path& file) = 0;
};

}  // namespace ui
