// tests/support/fake_jet.h — an in-memory Jet engine for the converter's logic tests: databases
// made of named tables whose records are rows of optional texts (nullopt is Null), registered
// by path. It behaves as the real reader does where the converter relies on it: tables and fields
// found by name without regard to ASCII case, records in the order given, a missing database,
// table or field, a linked table and a read past the end fail with base::Failure. It counts the
// databases open, so that tests see each one closed.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/jet_database.h"
#include "base/failure.h"

namespace qftest {

using JetValue = std::optional<std::string>;
inline const JetValue kJetNull = std::nullopt;

struct FakeJetTable {
    std::vector<std::string> fields;
    std::vector<std::vector<JetValue>> records;
    bool linked = false;

    FakeJetTable& Record(std::vector<JetValue> values) {
        values.resize(fields.size());
        records.push_back(std::move(values));
        return *this;
    }
};

struct FakeJetDatabase {
    std::map<std::string, FakeJetTable> tables;

    FakeJetTable& Table(const std::string& name, std::vector<std::string> fields) {
        FakeJetTable& table = tables[name];
        table.fields = std::move(fields);
        table.records.clear();
        return table;
    }
};

inline bool JetSameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

class FakeJetEngine final : public ui::JetEngine {
public:
    FakeJetDatabase& Database(const std::filesystem::path& file) { return databases_[file.lexically_normal().string()]; }
    int OpenDatabases() const { return *open_; }
    int Opened() const { return *opened_; }

    std::unique_ptr<ui::JetDatabase> Open(const std::filesystem::path& file) override {
        const auto found = databases_.find(file.lexically_normal().string());
        if (found == databases_.end()) throw base::Failure("not a Jet database: " + file.string());
        ++*opened_;
        return std::make_unique<Db>(found->second, open_);
    }

private:
    class Table final : public ui::JetTable {
    public:
        explicit Table(const FakeJetTable& data) : data_(data) {}
        long RecordCount() const override { return static_cast<long>(data_.records.size()); }
        void MoveFirst() override { at_ = 0; }
        void MoveNext() override {
            if (AtEnd()) throw base::Failure("a move past the last record");
            ++at_;
        }
        bool AtEnd() const override { return at_ >= data_.records.size(); }
        JetValue Field(std::string_view name) const override {
            if (AtEnd()) throw base::Failure("a field read past the last record");
            for (std::size_t i = 0; i < data_.fields.size(); ++i)
                if (JetSameName(data_.fields[i], name)) return data_.records[at_][i];
            throw base::Failure("no field " + std::string(name));
        }

    private:
        const FakeJetTable& data_;
        std::size_t at_ = 0;
    };

    class Db final : public ui::JetDatabase {
    public:
        Db(const FakeJetDatabase& data, std::shared_ptr<int> open) : data_(data), open_(std::move(open)) { ++*open_; }
        ~Db() override { --*open_; }
        Db(const Db&) = delete;
        Db& operator=(const Db&) = delete;
        std::unique_ptr<ui::JetTable> OpenTable(std::string_view name) override {
            for (const auto& [tableName, table] : data_.tables) {
                if (!JetSameName(tableName, name)) continue;
                if (table.linked) throw base::Failure("a linked table");
                return std::make_unique<Table>(table);
            }
            throw base::Failure("no table " + std::string(name));
        }

    private:
        const FakeJetDatabase& data_;
        std::shared_ptr<int> open_;
    };

    std::map<std::string, FakeJetDatabase> databases_;
    std::shared_ptr<int> open_ = std::make_shared<int>(0);
    std::shared_ptr<int> opened_ = std::make_shared<int>(0);
};

}  // namespace qftest
