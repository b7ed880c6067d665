// fees/explanation_texts.h — the reference texts of the two explanation windows, part of their
// design: kept as UTF-8 text files beside this header (fee_rate_notes.txt, machine_shift_notes.txt,
// fee_class_definitions.txt) and compiled into the program. Lines end in CR LF as the text boxes
// show them.
#pragma once

#include <string>

namespace fees {

// frmsuom.Text2: the fee classes, the region classes and the winter and rainy-season zones.
const std::string& FeeRateNotesText();
// frmsuom.Text1: the general notes of the machine-shift cost norm.
const std::string& MachineShiftNotesText();
// frmgclbhf.Text1: the definitions of the twelve fee classes.
const std::string& FeeClassDefinitionsText();

}  // namespace fees
