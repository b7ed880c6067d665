// The translation unit the libraries' precompiled header is built from: the headers themselves
// are listed in src/pch/CMakeLists.txt.
