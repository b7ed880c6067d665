// core/sheet_columns.h — the project sheet's columns and the project kinds under the names the
// main program's code uses; they are spelled once in the project file's vocabulary.
#pragma once

#include "core/project_format/sheet_columns.h"

namespace core {

using project_format::SheetColumn;
using enum project_format::SheetColumn;
using project_format::ProjectKind;
using enum project_format::ProjectKind;

}  // namespace core
