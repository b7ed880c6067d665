// The key table the WCOST conversion places its norms by: each key finds the first row added with
// it, through the table's growth and from any row a search starts beside, and a key never added
// finds none.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "apps/qfconvert/first_row_of_key.h"

namespace first_row_of_key_test {

TEST(FirstRowOfKey, EachKeyFindsItsFirstRowThroughGrowth) {
    // Room for one key, forty added: the table grows several times.
    qfconvert::FirstRowOfKey table(1);
    for (std::size_t i = 0; i < 40; ++i) table.Add("K" + std::to_string(i), i);
    table.Add("K5", 99);
    table.Add("", 7);
    table.Add("", 8);
    const struct {
        const char* key;
        std::optional<std::size_t> row;
    } cases[] = {
        {"K0", 0}, {"K1", 1}, {"K10", 10}, {"K39", 39}, {"K5", 5}, {"", 7},
        {"K40", std::nullopt}, {"K", std::nullopt}, {"k1", std::nullopt}, {"K1 ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(table.Find(c.key), c.row);
        // Whatever row the search starts beside, it finds the same.
        for (const std::size_t near : {0, 4, 5, 6, 9, 39, 40, 98, 99, 1000}) EXPECT_EQ(table.FindNear(c.key, near), c.row) << near;
    }
}

}  // namespace first_row_of_key_test
