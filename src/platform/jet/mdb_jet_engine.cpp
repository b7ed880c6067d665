#include "platform/jet/mdb_jet_engine.h"

#include <fcntl.h>
#include <mdbtools.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "base/failure.h"
#include "base/paths.h"
#include "platform/jet/jet_values.h"

namespace jet {
namespace {

constexpr int kOffsetMask = 0x1fff;
constexpr int kDeletedRow = 0x4000;
// Catalog flags of the engine's own tables (MSysObjects and the like).
constexpr unsigned kSystemFlags = 0x80000002u;
constexpr std::size_t kMemoHeader = 12;
// A memo longer than this is no export of an estimating program but a damaged length.
constexpr std::uint32_t kLongestMemo = 16u * 1024u * 1024u;

std::uint32_t Int32At(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// libmdb writes its own warnings ("offset … is beyond EOF", "Unrecognized format.") to the
// process's standard error, which is the user's terminal. Every call into it runs while standard
// error points at /dev/null; this reader's checks and failures say what is wrong instead.
class QuietLibmdb {
public:
    QuietLibmdb() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietLibmdb() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietLibmdb(const QuietLibmdb&) = delete;
    QuietLibmdb& operator=(const QuietLibmdb&) = delete;

private:
    int saved_ = -1;
};

// The first bytes of the file: a Jet 3 or Jet 4 header, the file at least its first pages and
// made of whole pages (a file cut anywhere but at a page's end is damaged).
void CheckHeader(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) throw base::Failure("no database file " + base::NativePath(file));
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw base::Failure("the database file cannot be read");
    std::ifstream in(file, std::ios::binary);
    std::array<char, 0x18> head{};
    if (!in.read(head.data(), head.size())) throw base::Failure("not a Jet database: too short");
    if (head[0] != 0 || std::memcmp(head.data() + 4, "Standard Jet DB", 15) != 0)
        throw base::Failure("not a Jet database");
    const std::uint32_t version = Int32At(reinterpret_cast<const unsigned char*>(head.data()) + 0x14);
    if (version != MDB_VER_JET3 && version != MDB_VER_JET4) throw base::Failure("a Jet version this reader does not know");
    const std::uintmax_t page = version == MDB_VER_JET3 ? 2048 : 4096;
    if (size < 3 * page) throw base::Failure("a Jet database without its catalog pages");
    if (size % page != 0) throw base::Failure("a Jet database that is not made of whole pages");
}

// The definition of a table may go on over further pages, each named by the one before it.
void CheckDefinitionPages(MdbHandle* mdb, unsigned long definitionPage, std::uintmax_t pages) {
    const auto pageSize = static_cast<std::uintmax_t>(mdb->fmt->pg_size);
    std::unordered_set<unsigned long> visited;
    for (unsigned long page = definitionPage; page != 0; page = Int32At(mdb->pg_buf + 4)) {
        if (page >= pages || !visited.insert(page).second || mdb_read_pg(mdb, page) != static_cast<ssize_t>(pageSize) ||
            mdb->pg_buf[0] != 0x02)
            throw base::Failure("a table definition outside the file");
    }
}

// libmdb ends the whole process when a usage map of type 1 names a map page it cannot read, scans
// page by page on a map type it does not know, and reads a page past the end of a file cut short
// as a page without records: a table's definition and usage map are checked before libmdb reads
// the table, and every page the map names must lie in the file.
void CheckUsageMap(MdbHandle* mdb, unsigned long definitionPage, std::uintmax_t pages) {
    if (definitionPage == 0) throw base::Failure("a table definition outside the file");
    CheckDefinitionPages(mdb, definitionPage, pages);
    const auto pageSize = static_cast<std::uintmax_t>(mdb->fmt->pg_size);
    if (mdb_read_pg(mdb, definitionPage) != static_cast<ssize_t>(pageSize))
        throw base::Failure("a table definition outside the file");
    const int pageRow = static_cast<int>(Int32At(mdb->pg_buf + mdb->fmt->tab_usage_map_offset));
    void* buffer = nullptr;
    int start = 0;
    size_t length = 0;
    if (mdb_find_pg_row(mdb, pageRow, &buffer, &start, &length) != 0 || length < 5)
        throw base::Failure("a table without its usage map");
    const auto* map = static_cast<const unsigned char*>(buffer) + start;
    if (map[0] == 0) {
        // A bitmap in the map itself: bit n of the bytes after the first page's number is page first + n.
        const std::uint32_t first = Int32At(map + 1);
        for (std::size_t at = 5; at < length; ++at)
            for (int bit = 0; bit < 8; ++bit)
                if ((map[at] >> bit) & 1u) {
                    const std::uintmax_t page = first + (at - 5) * 8 + static_cast<std::uintmax_t>(bit);
                    if (page >= pages) throw base::Failure("a usage map naming pages outside the file");
                }
        return;
    }
    if (map[0] != 1) throw base::Failure("a usage map of unknown type");
    for (std::size_t at = 1; at + 4 <= length; at += 4) {
        const std::uint32_t page = Int32At(map + at);
        if (page != 0 && page >= pages) throw base::Failure("a usage map naming pages outside the file");
    }
}

class MdbDatabase;

class MdbTable final : public ui::JetTable {
public:
    MdbTable(MdbHandle* mdb, MdbTableDef* table, unsigned codePage, std::uintmax_t pages)
        : mdb_(mdb), table_(table), codePage_(codePage), pages_(pages), fields_(table->num_cols) {
        MoveFirst();
    }
    ~MdbTable() override { mdb_free_tabledef(table_); }
    MdbTable(const MdbTable&) = delete;
    MdbTable& operator=(const MdbTable&) = delete;

    long RecordCount() const override { return static_cast<long>(table_->num_rows); }
    void MoveFirst() override {
        const QuietLibmdb quiet;
        mdb_rewind_table(table_);
        Fetch();
    }
    void MoveNext() override {
        if (atEnd_) throw base::Failure("a move past the last record");
        const QuietLibmdb quiet;
        Fetch();
    }
    bool AtEnd() const override { return atEnd_; }
    std::optional<std::string> Field(std::string_view name) const override;

private:
    MdbHandle* mdb_;
    MdbTableDef* table_;
    unsigned codePage_;
    std::uintmax_t pages_;
    std::vector<MdbField> fields_;
    bool atEnd_ = true;
    // The current record's values by column number.
    std::vector<std::optional<std::string>> values_;
    std::vector<std::string> unreadable_;

    void Fetch();
    std::optional<std::string> Value(const MdbColumn& column, const MdbField& field, std::string& why) const;
    std::string Text(std::string_view bytes) const {
        return mdb_->f->jet_version == MDB_VER_JET3 ? DecodeCodePageText(bytes, codePage_) : DecodeJet4Text(bytes);
    }
    std::string Memo(const unsigned char* header, int size) const;
};

void MdbTable::Fetch() {
    values_.assign(table_->num_cols, std::nullopt);
    unreadable_.assign(table_->num_cols, std::string());
    // Another table of the same database may have read other pages meanwhile.
    if (table_->cur_pg_num != 0 && table_->cur_phys_pg != 0) mdb_read_pg(mdb_, table_->cur_phys_pg);
    if (mdb_fetch_row(table_) == 0) {
        atEnd_ = true;
        return;
    }
    atEnd_ = false;
    int start = 0;
    size_t length = 0;
    if (table_->cur_row == 0 || mdb_find_row(mdb_, static_cast<int>(table_->cur_row) - 1, &start, &length) != 0)
        throw base::Failure("a damaged record");
    if ((start & kDeletedRow) != 0) throw base::Failure("a damaged record");
    const int count = mdb_crack_row(table_, start & kOffsetMask, length, fields_.data());
    if (count < 0) throw base::Failure("a damaged record");
    const int pageSize = static_cast<int>(mdb_->fmt->pg_size);
    for (unsigned i = 0; i < table_->num_cols; ++i) {
        const MdbField& field = fields_[i];
        if (field.colnum < 0 || static_cast<unsigned>(field.colnum) >= table_->num_cols) continue;
        const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(table_->columns, field.colnum));
        const auto slot = static_cast<std::size_t>(field.colnum);
        if (column->col_type != MDB_BOOL && !field.is_null &&
            (field.start < 0 || field.siz < 0 || field.start + field.siz > pageSize)) {
            unreadable_[slot] = "a field reaching past its page";
            continue;
        }
        try {
            values_[slot] = Value(*column, field, unreadable_[slot]);
        } catch (const base::Failure& failure) {
            unreadable_[slot] = failure.what();
        }
    }
}

std::optional<std::string> MdbTable::Value(const MdbColumn& column, const MdbField& field, std::string& why) const {
    // A yes/no field keeps its value in the Null flag and is never Null itself.
    if (column.col_type == MDB_BOOL) return field.is_null ? "0" : "-1";
    if (field.is_null) return std::nullopt;
    const unsigned char* p = mdb_->pg_buf + field.start;
    const int size = field.siz;
    auto need = [&](int bytes) {
        if (size < bytes) throw base::Failure("a number field shorter than its type");
    };
    switch (column.col_type) {
        case MDB_BYTE:
            need(1);
            return std::to_string(p[0]);
        case MDB_INT:
            need(2);
            return std::to_string(static_cast<std::int16_t>(p[0] | (p[1] << 8)));
        case MDB_LONGINT:
            need(4);
            return std::to_string(static_cast<std::int32_t>(Int32At(p)));
        case MDB_FLOAT: {
            need(4);
            float v = 0;
            std::memcpy(&v, p, 4);
            return FloatText(v);
        }
        case MDB_DOUBLE: {
            need(8);
            double v = 0;
            std::memcpy(&v, p, 8);
            return DoubleText(v);
        }
        case MDB_DATETIME: {
            need(8);
            double v = 0;
            std::memcpy(&v, p, 8);
            return DateText(v);
        }
        case MDB_MONEY: {
            need(8);
            const std::uint64_t raw = static_cast<std::uint64_t>(Int32At(p)) | (static_cast<std::uint64_t>(Int32At(p + 4)) << 32);
            return MoneyText(static_cast<std::int64_t>(raw));
        }
        case MDB_TEXT:
            return Text(std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(size)));
        case MDB_MEMO:
            return Memo(p, size);
        default:
            why = "a field type this reader does not read";
            return std::nullopt;
    }
}

// A memo field: its 12-byte header in the record, the text in the record itself or on long-value
// pages (one row, or a chain of rows each led by the next row's page and number).
std::string MdbTable::Memo(const unsigned char* header, int size) const {
    if (size < static_cast<int>(kMemoHeader)) return "";
    const std::uint32_t lengthAndFlags = Int32At(header);
    const std::uint32_t length = lengthAndFlags & 0x00ffffffu;
    if (length > kLongestMemo) throw base::Failure("a memo of a damaged length");
    if ((lengthAndFlags & 0x80000000u) != 0)
        return Text(std::string_view(reinterpret_cast<const char*>(header) + kMemoHeader, static_cast<std::size_t>(size) - kMemoHeader));
    std::string bytes;
    std::uint32_t pageRow = Int32At(header + 4);
    const bool singlePage = (lengthAndFlags & 0x40000000u) != 0;
    if (!singlePage && (lengthAndFlags & 0xff000000u) != 0) throw base::Failure("a memo of unknown form");
    // A chain that comes back to a row it has passed is damaged.
    std::unordered_set<std::uint32_t> visited;
    while (visited.insert(pageRow).second) {
        if ((pageRow >> 8) == 0 || (pageRow >> 8) >= pages_) throw base::Failure("a memo on a page outside the file");
        void* buffer = nullptr;
        int start = 0;
        size_t rowLength = 0;
        if (mdb_find_pg_row(mdb_, static_cast<int>(pageRow), &buffer, &start, &rowLength) != 0)
            throw base::Failure("a memo on a damaged page");
        const auto* row = static_cast<const unsigned char*>(buffer) + start;
        if (singlePage) {
            bytes.assign(reinterpret_cast<const char*>(row), std::min<std::size_t>(rowLength, length));
            return Text(bytes);
        }
        if (rowLength < 4) throw base::Failure("a memo on a damaged page");
        const std::size_t take = std::min<std::size_t>(rowLength - 4, length - bytes.size());
        bytes.append(reinterpret_cast<const char*>(row) + 4, take);
        pageRow = Int32At(row);
        if (bytes.size() >= length || pageRow == 0) return Text(bytes);
    }
    throw base::Failure("a memo chain that runs in a circle");
}

std::optional<std::string> MdbTable::Field(std::string_view name) const {
    if (atEnd_) throw base::Failure("a field read past the last record");
    for (unsigned i = 0; i < table_->num_cols; ++i) {
        const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(table_->columns, i));
        if (!SameName(column->name, name)) continue;
        if (!unreadable_[i].empty()) throw base::Failure("field " + std::string(name) + ": " + unreadable_[i]);
        return values_[i];
    }
    throw base::Failure("no field " + std::string(name) + " in table " + table_->name);
}

class MdbDatabase final : public ui::JetDatabase {
public:
    MdbDatabase(MdbHandle* mdb, std::uintmax_t fileSize) : mdb_(mdb), fileSize_(fileSize) {}
    ~MdbDatabase() override { mdb_close(mdb_); }
    MdbDatabase(const MdbDatabase&) = delete;
    MdbDatabase& operator=(const MdbDatabase&) = delete;

    std::unique_ptr<ui::JetTable> OpenTable(std::string_view name) override {
        const QuietLibmdb quiet;
        const MdbCatalogEntry* found = nullptr;
        for (unsigned i = 0; i < mdb_->num_catalog; ++i) {
            const auto* entry = static_cast<const MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            if (SameName(entry->object_name, name) && (found == nullptr || entry->object_type == MDB_TABLE)) found = entry;
        }
        if (found == nullptr) throw base::Failure("no table " + std::string(name));
        // Linked and ODBC tables name another database, which the converter never opens; the
        // engine's own tables are no export.
        if (found->object_type != MDB_TABLE) throw base::Failure("table " + std::string(name) + " is not a local table");
        if ((static_cast<unsigned>(found->flags) & kSystemFlags) != 0 || std::string_view(found->object_name).starts_with("MSys"))
            throw base::Failure("table " + std::string(name) + " is a system table");
        const std::uintmax_t pages = fileSize_ / static_cast<std::uintmax_t>(mdb_->fmt->pg_size);
        CheckUsageMap(mdb_, found->table_pg, pages);
        MdbTableDef* table = mdb_read_table(const_cast<MdbCatalogEntry*>(found));
        if (table == nullptr) throw base::Failure("table " + std::string(name) + " cannot be read");
        if (mdb_read_columns(table) == nullptr || table->columns == nullptr || table->columns->len != table->num_cols ||
            table->num_cols == 0) {
            mdb_free_tabledef(table);
            throw base::Failure("table " + std::string(name) + " has damaged columns");
        }
        const unsigned codePage = mdb_->f->code_page == 0 ? 936 : mdb_->f->code_page;
        return std::make_unique<MdbTable>(mdb_, table, codePage, pages);
    }

private:
    MdbHandle* mdb_;
    std::uintmax_t fileSize_;
};

}  // namespace

std::unique_ptr<ui::JetDatabase> MdbJetEngine::Open(const std::filesystem::path& file) {
    CheckHeader(file);
    const std::uintmax_t size = std::filesystem::file_size(file);
    const QuietLibmdb quiet;
    // Read-only: libmdb opens the file for reading and takes no lock; nothing is written.
    MdbHandle* mdb = mdb_open(file.c_str(), MDB_NOFLAGS);
    if (mdb == nullptr) throw base::Failure("the database cannot be opened");
    const std::uintmax_t pages = size / static_cast<std::uintmax_t>(mdb->fmt->pg_size);
    try {
        CheckUsageMap(mdb, 2, pages);
    } catch (const base::Failure&) {
        mdb_close(mdb);
        throw;
    }
    if (mdb_read_catalog(mdb, MDB_ANY) == nullptr) {
        mdb_close(mdb);
        throw base::Failure("the database's catalog cannot be read");
    }
    // A file cut short loses the pages of its last tables: every table's pages are checked here,
    // so that such a file is refused before any of it is taken, not half read.
    try {
        for (unsigned i = 0; i < mdb->num_catalog; ++i) {
            const auto* entry = static_cast<const MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            if (entry->object_type == MDB_TABLE) CheckUsageMap(mdb, entry->table_pg, pages);
        }
    } catch (const base::Failure&) {
        mdb_close(mdb);
        throw;
    }
    return std::make_unique<MdbDatabase>(mdb, size);
}

}  // namespace jet
