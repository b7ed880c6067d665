# Fails when a file under src/ outside platform/qt and the programs' main.cpp includes a Qt header.
include(${CMAKE_CURRENT_LIST_DIR}/IncludeOffenders.cmake)
qf_include_offenders(offenders "^platform/qt/|(^|/)main\\.cpp$" "[<\"](Q[A-Za-z]|qt[A-Za-z]*/)")
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "Qt header outside src/platform/qt and main.cpp:\n  ${text}")
endif()

# Two circles once cut stay cut: 附01's edits stand on its builder, never the other way (the
# builder's files include no header of the edits), and the tables 01-1 and 02-1 share the linked
# sections' rows with the linked-file commands (linked_section_rows.h) instead of including the
# commands, which drive the tables through linked_summary_tables.h.
# Each circle: the files that must not include (a regex of paths under src/), then the header.
set(circle_files "^reports/bill_tables[.](h|cpp)$" "^reports/summary_table0[12]_1[.]cpp$")
set(circle_headers "reports/bill_edits[.]h" "reports/linked_sections[.]h")
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(circle_offenders "")
foreach(i RANGE 1)
  list(GET circle_files ${i} files_rule)
  list(GET circle_headers ${i} header)
  foreach(f IN LISTS sources)
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
    if(NOT rel MATCHES "${files_rule}")
      continue()
    endif()
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${header}[>\"]")
    if(lines)
      list(APPEND circle_offenders "${rel}: ${lines}")
    endif()
  endforeach()
endforeach()
if(circle_offenders)
  list(JOIN circle_offenders "\n  " text)
  message(FATAL_ERROR "an include closes a circle that was cut:\n  ${text}")
endif()
message(STATUS "layering: ${CMAKE_CURRENT_LIST_FILE} found no Qt include outside platform/qt and no circle closed again")
