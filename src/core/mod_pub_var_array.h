// core/mod_pub_var_array.h — the fixed arrays of the shared module state: legacy bounds, indexed
// from 0 by the code they describe, every index checked. Plain data, no estimate logic.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace core {

// What a module array accepts as an index: integers and enumerators. A double is refused at
// compile time: codes read from text are rounded by the caller (base::ToInt16), never truncated.
template <class I>
concept ModuleIndex = std::is_integral_v<I> || std::is_enum_v<I>;

// Out of line so that the inline accessors stay small and no exception header is pulled in here.
// Throws base::Failure naming the array, the index and the declared bounds.
[[noreturn]] void FailModuleIndex(const char* array, long long index, long long last);

// A module array declared 0..Last. Elements start as 0 or empty, as every variable does at program
// start. `a(i)` is the one element access and it is checked: an index outside 0..Last is a
// base::Failure, whether it came from a file, a cell, the user or the code.
template <class T, int Last>
class CheckedArray {
public:
    using value_type = T;
    static constexpr int kLast = Last;
    static constexpr std::size_t kSize = static_cast<std::size_t>(Last) + 1;

    explicit CheckedArray(const char* name) : name_(name) {}

    template <ModuleIndex I>
    T& operator()(I i) { return data_[Slot(static_cast<long long>(i))]; }
    template <ModuleIndex I>
    const T& operator()(I i) const { return data_[Slot(static_cast<long long>(i))]; }

    static constexpr bool Contains(long long i) { return i >= 0 && i <= Last; }
    const char* Name() const { return name_; }

    // Every element, and the elements first..last (both checked), set to one value.
    void Fill(const T& value) { data_.fill(value); }
    void Fill(long long first, long long last, const T& value) {
        for (long long i = first; i <= last; ++i) data_[Slot(i)] = value;
    }

    // Whole-array views for loops and comparisons that need no index.
    auto begin() { return data_.begin(); }
    auto end() { return data_.end(); }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }
    const std::array<T, kSize>& Elements() const { return data_; }

private:
    std::size_t Slot(long long i) const {
        if (!Contains(i)) FailModuleIndex(name_, i, Last);
        return static_cast<std::size_t>(i);
    }

    std::array<T, kSize> data_{};
    const char* name_;
};

// `CompositeRates`: composite rates (%) by fee class 0..15 and column 0..3 (1 其他直接费,
// 2 现场经费, 3 间接费). The fee-rate code of the other windows addresses the same table flat, entry
// 16 × column + class (16 + k, 32 + k, 48 + k), so both forms read one storage:
//
//            class 0  1  2 ... 15
//   column 0  [ 0] [ 1] ...  [15]
//   column 1  [16] [17] ...  [31]    其他直接费
//   column 2  [32] [33] ...  [47]    现场经费
//   column 3  [48] [49] ...  [63]    间接费
class CompositeRateTable {
public:
    static constexpr int kLastClass = 15;
    static constexpr int kLastColumn = 3;
    static constexpr int kLastEntry = (kLastColumn + 1) * (kLastClass + 1) - 1;

    template <ModuleIndex C, ModuleIndex K>
    double& operator()(C feeClass, K column) { return entries_(Entry(feeClass, column)); }
    template <ModuleIndex C, ModuleIndex K>
    double operator()(C feeClass, K column) const { return entries_(Entry(feeClass, column)); }
    template <ModuleIndex I>
    double& Flat(I entry) { return entries_(entry); }
    template <ModuleIndex I>
    double Flat(I entry) const { return entries_(entry); }

private:
    template <ModuleIndex C, ModuleIndex K>
    static long long Entry(C feeClass, K column) {
        const auto c = static_cast<long long>(feeClass);
        const auto k = static_cast<long long>(column);
        if (c < 0 || c > kLastClass) FailModuleIndex("CompositeRates(class)", c, kLastClass);
        if (k < 0 || k > kLastColumn) FailModuleIndex("CompositeRates(column)", k, kLastColumn);
        return k * (kLastClass + 1) + c;
    }

    CheckedArray<double, kLastEntry> entries_{"CompositeRates"};
};

// `ItemStartSheet`: a 16-bit array that the report window sizes when it loads, 0..the largest row
// identifier of the sheet. Unsized until then, so every index fails.
class ItemStartSheetTable {
public:
    // Indices 0..lastRowId, every element 0; a negative lastRowId leaves it unsized.
    void Size(int lastRowId) { sheets_.assign(lastRowId < 0 ? 0 : static_cast<std::size_t>(lastRowId) + 1, 0); }
    // The highest valid index, -1 while unsized.
    int Last() const { return static_cast<int>(sheets_.size()) - 1; }

    template <ModuleIndex I>
    std::int16_t& operator()(I rowId) { return sheets_[Slot(static_cast<long long>(rowId))]; }
    template <ModuleIndex I>
    std::int16_t operator()(I rowId) const { return sheets_[Slot(static_cast<long long>(rowId))]; }

private:
    std::size_t Slot(long long rowId) const {
        if (rowId < 0 || rowId > Last()) FailModuleIndex("ItemStartSheet", rowId, Last());
        return static_cast<std::size_t>(rowId);
    }

    std::vector<std::int16_t> sheets_;
};

}  // namespace core
