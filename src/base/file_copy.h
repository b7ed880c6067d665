// base/file_copy.h — a copy of one file over another, for the copy a program keeps of the file it
// opened.
#pragma once

#include <filesystem>
#include <system_error>

namespace base {

// Copies the bytes of from over to, as std::filesystem::copy_file with overwrite_existing does:
// to is made when missing and takes from's permission bits; a target that is no regular file, or
// from itself, is an error. An existing target is written over in place and then cut to the new
// length, not emptied first: the same file copied again over a copy of its size takes no new
// pages and no new blocks. On error, the error is set and to may hold part of the copy.
void CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error);

}  // namespace base
