// platform/jet/jet_values.h — the Jet field values as the converter reads them: texts decoded to
// UTF-8 and numbers and dates as texts. Pure functions over the stored bytes, so that they are
// tested without a database. No Qt, no libmdb.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jet {

// A Jet 3 text in the database's code page (936 for 0) to UTF-8. A code page the system cannot
// convert is a base::Failure; a byte sequence that does not decode becomes "?".
std::string DecodeCodePageText(std::string_view bytes, unsigned codePage);

// A Jet 4 text to UTF-8: UCS-2 little-endian, or Jet's compressed form (led by FF FE, one byte a
// character, a 0 byte switching to and from two-byte characters). An odd trailing byte is dropped;
// a lone surrogate becomes U+FFFD.
std::string DecodeJet4Text(std::string_view bytes);

// A date as days from 1899-12-30 with the time of day as fraction: "1994-11-16", or
// "1994-11-16 10:30:00" when the time is not midnight. Dates outside the years 100 to 9999 are a
// base::Failure.
std::string DateText(double days);

// A currency value (an integer of ten-thousandths) as a plain decimal text: 127500 gives "12.75".
std::string MoneyText(std::int64_t tenThousandths);

// The shortest text that reads back as the same value ("12.75", "0.1", "1e+20").
std::string DoubleText(double v);
std::string FloatText(float v);

}  // namespace jet
