// apps/qffee/fee_file_replace.h — the guard of a save over the window's own fee file: another
// window or program may have saved that file since this window read or last saved it.
#pragma once

#include <string_view>

namespace qffee {

class FeeApp;

inline constexpr std::string_view kChangedOnDiskQuestion = "该文件已被其他窗口或程序修改过，是否覆盖?";

// After an open: the window remembers its fee file as it stands (no file when FeeFilePath is empty).
void RememberOpenedFeeFile(FeeApp& app);
// Before a save to FeeFilePath: true when the file is still the one remembered, or the user
// answers 是 to kChangedOnDiskQuestion; 否 gives false, and nothing is written.
bool MayReplaceFeeFile(FeeApp& app);

}  // namespace qffee
