// calc/kept_buffer.h — the storage of a table a calculation makes of every row of the sheet (its
// row facts, its amounts, its copy of the sheet), kept, emptied, for the same table of the next
// calculation: allocated afresh each time, the megabytes of a large sheet's tables came as new
// pages from the system, to be cleared and mapped again in every calculation (a calculation of
// 20,000 rows ran a sixth slower so). One kept buffer of each kind; a table made while another of
// its kind lives starts empty.
#pragma once

#include <utility>

namespace calc {

// The kept buffer of the kind: swap it into the new table's member, and the member back into it
// when the table goes.
template <class Buffer>
Buffer& KeptBuffer() {
    thread_local Buffer kept;
    return kept;
}

// Takes the kept buffer into `buffer` (emptied; its room stays).
template <class Buffer>
void TakeKeptBuffer(Buffer& buffer) {
    buffer.swap(KeptBuffer<Buffer>());
    buffer.clear();
}

// Gives `buffer` back as the kept one.
template <class Buffer>
void KeepBuffer(Buffer& buffer) {
    buffer.swap(KeptBuffer<Buffer>());
}

}  // namespace calc
