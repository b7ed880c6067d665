// core/display_settings.h — the rules by which the display settings reach the project sheet: the
// level of a row for its colour and name alignment, the usage level's drag entries, the taller rows
// of wrapped names, and the chapter-section-item form of a norm code. No controls of their own.
//
//   level  test on the row (later tests win)
//   1      Level1No not empty
//   2      Level2No reads as a number other than 0
//   3      Level3No not empty
//   4      NormNo reads as 1000000 or more
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {
class Grid;
}

namespace core {

class QfroadApp;
enum class UsageLevel : std::int16_t;

// The height a wrapped row with a long name gets, and how long the name must be (characters).
inline constexpr int kWrappedRowHeight = 390;
inline constexpr int kWrappedNameLength = 20;

// The level whose colour and alignment a body row takes: the last of the four tests that holds,
// 0 when none does.
int DisplayLevelOfRow(const ui::Grid& sheet, int row);

// Every body row's text colour and name alignment from the level colours and alignments; rows of
// no level keep theirs.
void ApplyLevelLooks(QfroadApp& app);

// The height of every body row: rowHeight, and with wrapping on and rowHeight below 390, 390 for
// the rows whose name is longer than 20 characters.
void ApplyBodyRowHeights(ui::Grid& sheet, int rowHeight, bool wrap);

// Chooses the usage level: 熟练者 shows the drag entries cdqxtd, cdtddh, cdtddoh and the separator
// xl29 of the sheet's popup menu; 一般者 hides them and puts the sheet back to free selection.
void ApplyUsageLevel(QfroadApp& app, UsageLevel level);

// A seven-digit norm code as chapter, section and item without leading zeros: "2001003" gives
// "2-1-3". Any other code comes back as it stands.
std::string ChapterSectionItemNumber(std::string_view normCode);

}  // namespace core
