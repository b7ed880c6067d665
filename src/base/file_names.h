// base/file_names.h — a file name made from a text the user wrote elsewhere (a project's name), for
// the name a save dialog proposes: the name must be one file in the folder it is proposed in; and
// the name a save dialog returns, made to end in the extension of the files the dialog saves.
#pragma once

#include <cstddef>
#include <filesystem>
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

// The path chosen in a save dialog as the file it saves: a file name that does not end in
// "." + extension (extension given without its dot, "ggy"; compared without regard to the case
// of ASCII letters, so "桥.GGY" keeps its own) gets it appended, whatever dots the name holds
// ("二期1.5标" is no file of kind "5标": it becomes "二期1.5标.ggy"). An empty extension leaves the
// path as it is. Without the extension the dialogs' own filter would not list the file and the
// programs' readers would not take it as one of theirs.
std::filesystem::path WithExtension(const std::filesystem::path& chosen, std::string_view extension);

}  // namespace base
