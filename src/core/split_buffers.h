// core/split_buffers.h — the work buffers through which the line splitters hand lines and fields.
// Plain data: the splitters (core/line_splitters.h) and the formula resolvers fill them, every reader
// of the system's files and cell records reads them. No logic beyond checked slot access.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace core {

// One set of the splitters' buffers. The shared module state embeds one; a reader that needs no
// shared state (a norm-database loader, a benchmark) may keep its own, so long as its callers read
// their fields from that same object.
//
// Every array keeps the legacy bounds and is indexed as the legacy code indexes it: slot n holds
// field n, slot 0 is never written. A split overwrites only its own range of slots; callers copy the
// fields they still need before anything splits again. Strings are assigned in place, so one set of
// buffers kept for a whole file allocates only when a field outgrows the capacity of its slot.
struct SplitBuffers {
    static constexpr int kSplitTextLast = 1;
    static constexpr int kSplitFieldsLast = 200;
    static constexpr int kNoteFieldsLast = 5;
    static constexpr int kCellFormatFieldsLast = 8;
    static constexpr int kFactorFieldsLast = 6;

    // Element 1 holds the line handed to the splitters that write SplitFields, and the formula
    // text of the formula resolvers; element 0 is not used.
    std::array<std::string, kSplitTextLast + 1> SplitText;
    std::array<std::string, kSplitFieldsLast + 1> SplitFields;

    // The note entry of the project file's note section and its fields 1..3.
    std::string NoteText;
    std::array<std::string, kNoteFieldsLast + 1> NoteFields;

    // A cell-format entry of the project file and its fields 1..6 (7 is cleared, 8 kept).
    std::string CellFormatText;
    std::array<std::string, kCellFormatFieldsLast + 1> CellFormatFields;

    // The coefficient text of a norm row and its fields: 1 unit quantity, 2 labour, 3 material,
    // 4 machine coefficient.
    std::string FactorText;
    std::array<std::string, kFactorFieldsLast + 1> FactorFields;

    // Checked slot access for indices computed from file or cell contents (a field number read from
    // a record, "field k + 2" after a search). An index outside the array is a base::Failure naming
    // the array and the index. Fixed indices in code may use the arrays directly.
    std::string& SplitField(int n) { return Slot(SplitFields, n, "SplitFields"); }
    const std::string& SplitField(int n) const { return Slot(SplitFields, n, "SplitFields"); }
    std::string& NoteField(int n) { return Slot(NoteFields, n, "NoteFields"); }
    const std::string& NoteField(int n) const { return Slot(NoteFields, n, "NoteFields"); }
    std::string& CellFormatField(int n) { return Slot(CellFormatFields, n, "CellFormatFields"); }
    const std::string& CellFormatField(int n) const { return Slot(CellFormatFields, n, "CellFormatFields"); }
    std::string& FactorField(int n) { return Slot(FactorFields, n, "FactorFields"); }
    const std::string& FactorField(int n) const { return Slot(FactorFields, n, "FactorFields"); }

private:
    // Out of line so that the inline accessors stay small and this header needs no exception header.
    [[noreturn]] static void FailSlotIndex(const char* array, int index, int last);

    template <std::size_t N>
    static std::string& Slot(std::array<std::string, N>& fields, int n, const char* name) {
        if (n < 0 || n >= static_cast<int>(N)) FailSlotIndex(name, n, static_cast<int>(N) - 1);
        return fields[static_cast<std::size_t>(n)];
    }
    template <std::size_t N>
    static const std::string& Slot(const std::array<std::string, N>& fields, int n, const char* name) {
        if (n < 0 || n >= static_cast<int>(N)) FailSlotIndex(name, n, static_cast<int>(N) - 1);
        return fields[static_cast<std::size_t>(n)];
    }
};

}  // namespace core
