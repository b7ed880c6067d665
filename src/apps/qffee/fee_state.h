// apps/qffee/fee_state.h — the fee program's module state: what the main window and every dialog of
// qffee share besides the sheet itself (the file, its names and properties, the amount format, the
// recent files, the row looks and the report settings). One instance, owned by the FeeApp. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qffee {

// FeeFileProperties and RecentFeeFiles are indexed as the program numbers them: slot 0 is unused.
inline constexpr int kPropertySlots = 20;
inline constexpr int kRecentSlots = 5;
// The property slot that holds the amount format ("0位" … "4位", "任意位").
inline constexpr int kAmountDecimalsSlot = 17;

// AmountDecimals codes. They are compared by value and never used as factors.
inline constexpr double kDecimals0 = 0;
inline constexpr double kDecimals1 = 10;
inline constexpr double kDecimals2 = 100;  // the default, also for an empty property
inline constexpr double kDecimals3 = 1000;
inline constexpr double kDecimals4 = 10000;
inline constexpr double kDecimalsAny = 8;  // "任意位"

// Row kinds that carry their own text colour and name alignment, in the order of LevelColors.
enum LevelIndex : int { ChapterLevel = 0, SectionLevel = 1, SubSectionLevel = 2, DetailLevel = 3 };

// The report window's kept settings, reset by every new sheet (FeePrintOrientation to
// FeePrintFontSize).
struct FeePrintSettings {
    int orientation = 2;  // landscape
    int paper = 1;        // A4
    double marginTop = 1417.5;
    double marginBottom = 850.5;
    double marginLeft = 1417.5;
    double marginRight = 850.5;  // twips
    std::string fontName = "宋体";
    double fontSize = 9;
    friend bool operator==(const FeePrintSettings&, const FeePrintSettings&) = default;
};

struct FeeModuleState {
    // The current fee file; empty for a new sheet and after an import, so that the next save asks
    // for a name.
    std::string FeeFilePath;
    std::int16_t FeeSheetModified = 0;
    double AmountDecimals = kDecimals2;
    // The period titles joined by ","; empty for the default titles "第n期".
    std::string PeriodNames;
    std::array<std::string, kPropertySlots + 1> FeeFileProperties{};
    // Newest in slot 5.
    std::array<std::string, kRecentSlots + 1> RecentFeeFiles{};
    // Set once when the main window loads.
    std::array<std::string, 4> LevelColors{};
    std::array<int, 4> LevelAlignments{};
    std::string DetailIndent;
    int FeeRowHeight = 0;
    FeePrintSettings PrintSettings;

    // ---- The report tables: what the report window shows and the preview and the workbook read.
    // They live for the whole run; no new sheet resets them and no file keeps them. ----
    // 1 to 4; 0 until the report window first opens.
    std::int16_t FeeReportTable = 0;
    // The sheet shown (from 1) and how many the table has.
    std::int16_t FeeReportSheet = 0;
    std::int16_t FeeReportSheetCount = 0;
    // The date-line box's text ("" shows as "打印当前日期").
    std::string FeeDateOption;
    std::int16_t FeePageNumbersFlag = 0;
    // The head rows' shading, the colour number as decimal digits; "" none chosen.
    std::string FeeHeaderShadeColor;
};

}  // namespace qffee
