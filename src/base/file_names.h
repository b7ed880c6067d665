// base/file_names.h — a file name made from a text the user wrote elsewhere (a project's name), for
// the name a save dialog proposes: the name must be one file in the folder it is proposed in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// The longest file name, in bytes, that the file systems of the desktop hold.
constexpr std::size_t kLongestFileName = 255;

// text as a file name ending in extension (".ggy"): every "/" (which would name a folder) becomes
// "－" (U+FF0D, the full-width hyphen, which reads alike and code page 936 holds), the control
// characters (U+0000 to U+001F, U+007F to U+009F) are dropped, the blanks at both ends are trimmed,
// and the text is cut at a character's end so that the name and its extension take at most
// kLongestFileName bytes. "" when nothing of text is left, so that the caller proposes its default.
std::string FileNameFromText(std::string_view text, std::string_view extension);

}  // namespace base
