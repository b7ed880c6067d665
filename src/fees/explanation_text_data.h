// fees/explanation_text_data.h — the bytes of the explanation text files, generated into the build
// folder from the .txt files of src/fees (see CMakeLists.txt).
#pragma once

#include <string_view>

namespace fees::textdata {

std::string_view FeeRateNotes();         // fee_rate_notes.txt
std::string_view MachineShiftNotes();    // machine_shift_notes.txt
std::string_view FeeClassDefinitions();  // fee_class_definitions.txt

}  // namespace fees::textdata
