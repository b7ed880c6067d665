# Fails when a file under src/ outside platform/qt and the programs' main.cpp includes a Qt header.
include(${CMAKE_CURRENT_LIST_DIR}/IncludeOffenders.cmake)
qf_include_offenders(offenders "^platform/qt/|(^|/)main\\.cpp$" "[<\"](Q[A-Za-z]|qt[A-Za-z]*/)")
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "Qt header outside src/platform/qt and main.cpp:\n  ${text}")
endif()
message(STATUS "layering: ${CMAKE_CURRENT_LIST_FILE} found no Qt include outside platform/qt")
