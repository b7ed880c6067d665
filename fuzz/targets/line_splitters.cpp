// One line of a system file through each of the splitters every reader cuts its lines with.
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(line_splitters) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, core::kSplitterCount);
    const std::string line = base::DecodeCp936(qffuzz::AsText(picked.rest));
    qftest::ScriptedUi ui;
    ui.AnswerEverythingInTurn(std::string(qffuzz::kAnsweredPassword));
    core::SplitBuffers buffers;
    buffers.SplitText[1] = line;
    buffers.NoteText = line;
    buffers.CellFormatText = line;
    buffers.FactorText = line;
    core::Split(static_cast<core::Splitter>(picked.variant), buffers, ui);
}
