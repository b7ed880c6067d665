// platform/spooler/print_queue.h — handing a finished PDF to the system's print spooler (CUPS) as
// one named job, and learning from the spooler whether it took it. The rest of the program prints
// through ui::UiServices and knows nothing of the spooler.
#pragma once

#include <filesystem>
#include <string>

namespace spooler {

// A job the spooler took: its id and the queue that holds it (the default printer's name when no
// printer was named).
struct SubmittedJob {
    int id = 0;
    std::string queue;
};

// Submits the PDF file to the printer's queue (empty: the system's default printer) as one job of
// that title on paper of that media name ("A4", "A3"), and returns the job. A base::FailureWithCause
// saying why, with the cause in the user's words, when the spooler cannot be reached, there is no
// such printer (or no default), the queue refuses new jobs, or the spooler does not take the
// document. A queue that holds its jobs (stopped, paused) still takes them.
SubmittedJob SubmitPdf(const std::string& printer, const std::filesystem::path& pdf, const std::string& title,
              const std::string& media);

}  // namespace spooler
