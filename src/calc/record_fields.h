// calc/record_fields.h — the fields of a norm record read one after another in place, as
// SplitFields200 cuts the record (base/field_splitter.h: cut at "," and "，", the record's last
// character belonging to its last field even when it is a separator, fields past the 200th
// dropped). The row costing reads a record's pairs from the front until its end mark, mostly a
// dozen fields, and cutting the whole record into 200 slots first cost more than the costing.
#pragma once

#include <cstddef>
#include <string_view>

namespace calc {

class RecordFields {
public:
    static constexpr int kLastField = 200;

    explicit RecordFields(std::string_view record) : text_(record) {
        for (int k = 1; k <= kHead; ++k) head_[k] = Cut();
    }

    // Field k (1 .. kLastField; "" where the record has none). Past the first four fields, k may
    // not go below a k asked for before.
    std::string_view operator[](int k) {
        if (k <= kHead) return head_[k];
        while (cut_ < k) last_ = Cut();
        return last_;
    }

private:
    static constexpr int kHead = 4;

    // The next field, or "" once the record or the slots are used up.
    std::string_view Cut() {
        ++cut_;
        const std::size_t n = text_.size();
        if (cut_ > kLastField || start_ >= n) return {};
        const char* p = text_.data();
        for (std::size_t i = start_; i < n; ++i) {
            std::size_t size = 0;
            const auto c = static_cast<unsigned char>(p[i]);
            if (c == ',') size = 1;
            else if (c == 0xEF && n - i >= 3 && static_cast<unsigned char>(p[i + 1]) == 0xBC &&
                     static_cast<unsigned char>(p[i + 2]) == 0x8C)
                size = 3;
            if (size == 0) continue;
            if (i + size == n) break;  // a separator standing last belongs to the last field
            const std::string_view field = text_.substr(start_, i - start_);
            start_ = i + size;
            return field;
        }
        const std::string_view field = text_.substr(start_);
        start_ = n;
        return field;
    }

    std::string_view text_;
    std::size_t start_ = 0;
    int cut_ = 0;
    std::string_view head_[kHead + 1];
    std::string_view last_;
};

}  // namespace calc
