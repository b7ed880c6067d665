// The translation unit the test programs' precompiled headers are built from: the headers
// themselves are listed in tests/pch/CMakeLists.txt.
