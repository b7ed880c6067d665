// support/spooler/print_spooler.h — a private CUPS scheduler for the print tests: cupsd in the
// foreground on a configuration of its own in a temporary folder (its own socket, spool, logs and
// cups-pdf output folder; nothing of the machine's printing configuration is read or changed), one
// cups-pdf queue as the default printer, CUPS_SERVER pointing the test program at it. The daemon is
// started on first use and stopped when the test program ends. It needs root (cups-pdf runs only
// under a root scheduler) and a mount namespace (cups-pdf reads its settings from one fixed path,
// which the daemon sees replaced by the private one); where either is missing the start fails with
// the reason.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qftest {

// A job the spooler finished: its id, its title (job-name), the document the spooler took (kept in
// its spool) and the PDF cups-pdf made of it on paper. cups-pdf prints through PostScript onto the
// queue's paper (portrait, a landscape page turned onto it) and its PDF carries the glyphs without
// their characters, so the words and the orientation are read from the document taken, the pages
// and the paper size from both.
struct SpooledJob {
    int id = 0;
    std::string title;
    std::filesystem::path document;
    std::filesystem::path pdf;
};

class PrintSpooler {
public:
    // The test program's spooler, started on first use; a std::runtime_error saying why the daemon
    // cannot run (then on every call).
    static PrintSpooler& Shared();

    PrintSpooler(const PrintSpooler&) = delete;
    PrintSpooler& operator=(const PrintSpooler&) = delete;
    ~PrintSpooler();

    // The cups-pdf queue, the default printer.
    const std::string& Queue() const { return queue_; }
    const std::filesystem::path& Folder() const { return folder_; }
    const std::filesystem::path& OutputFolder() const { return output_; }

    // The queue as an administrator sets it from the shell: cupsaccept / cupsreject (taking new
    // jobs or refusing them), cupsenable / cupsdisable (printing or holding what it took), lpadmin
    // -x (removed) and back as it started (added, accepting, enabled, the default).
    void Accept();
    void Reject();
    void Enable();
    void Disable();
    void RemoveQueue();
    void RestoreQueue();

    // The highest job id the scheduler has handed out so far (0 before the first job).
    int LastJobId() const;
    // The jobs after job id `after`, once there are `count` of them and each is finished; fails the
    // calling test (and returns what there is) when they do not come within the time.
    std::vector<SpooledJob> FinishedJobsAfter(int after, std::size_t count) const;
    // Waits until every job the queue holds is done: an accepting, enabled queue.
    void WaitUntilIdle() const;

private:
    PrintSpooler();
    void Start();
    void Stop();
    void Admin(const std::string& command) const;
    std::string LogTail() const;

    std::filesystem::path folder_;
    std::filesystem::path output_;
    std::string socket_;
    std::string queue_ = "qf-pdf";
    int pid_ = -1;
};

// The shared spooler for a test that prints; nullptr after failing the calling test with the reason
// the daemon cannot run.
PrintSpooler* StartedSpooler();

}  // namespace qftest
