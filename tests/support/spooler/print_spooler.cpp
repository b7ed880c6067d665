// support/spooler/print_spooler.cpp — the private cupsd of the print tests.
#include "support/spooler/print_spooler.h"

#include <gtest/gtest.h>

#include <cups/cups.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

// Runs a CUPS scheduler of its own in a temporary folder, with a cups-pdf queue, so that tests can
// print for real and look at the PDFs that come out. The first call of Shared writes the settings,
// starts the daemon, waits for its socket and sets up the queue; later calls get the same
// instance. Tests change the queue through command line tools run by Admin, while job lists come
// from libcups. Stop ends the daemon before it deletes the folder that holds all its files.
extern char** environ;

namespace qftest {

namespace {

namespace fs = std::filesystem;

// cups-pdf reads its settings from this path only; the daemon runs in a mount namespace of its own
// in which the private settings lie over it.
constexpr const char* kCupsPdfSettings = "/etc/cups/cups-pdf.conf";
// RestoreQueue hands this model to lpadmin, and Start checks beforehand that it exists.
constexpr const char* kCupsPdfModel = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A file that is missing or empty gives an empty string and no error. LogTail relies on this,
// since the daemon may end before it has written any log.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The scheduler's own settings: a local socket only, no browsing, no web pages, every operation
// open to the local user (the tests administer the queue), a job that fails is not retried.
std::string SchedulerSettings(const std::string& socket) {
    // PreserveJobFiles keeps each job's document in the spool after printing, where
    // FinishedJobsAfter looks for it. MaxJobs 0 sets no limit on the jobs kept, so old ones stay
    // in the lists that LastJobId and FinishedJobsAfter read.
    return "LogLevel warn\n"
           "Listen " + socket + "\n"
           "Browsing No\n"
           "BrowseLocalProtocols none\n"
           "DefaultAuthType None\n"
           "WebInterface No\n"
           "JobRetryLimit 0\n"
           "MaxJobs 0\n"
           "PreserveJobFiles Yes\n"
           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
           "<Policy default>\n"
           "  JobPrivateAccess all\n  JobPrivateValues none\n"
           "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
           "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
           "</Policy>\n";
}

std::string SchedulerFiles(const fs::path& root) {
    const std::string r = root.string();
    return "ServerRoot " + r + "/conf\n"
           "RequestRoot " + r + "/spool\n"
           "TempDir " + r + "/spool/tmp\n"
           "CacheDir " + r + "/cache\n"
           "StateDir " + r + "/state\n"
           "ErrorLog " + r + "/log/error_log\n"
           "AccessLog " + r + "/log/access_log\n"
           "PageLog " + r + "/log/page_log\n"
           // Without a line of its own the scheduler writes the list of its queues to the machine's
           // printcap (/run/cups/printcap), which the machine's own spooler and its clients read.
           "Printcap " + r + "/state/printcap\n"
           "SystemGroup root\n";
}

// cups-pdf's settings: every PDF into the output folder, named after the job's title with the job
// id behind it (Label 2), the job's title preferred to the document's.
std::string CupsPdfSettings(const fs::path& root) {
    const std::string r = root.string();
    // Out and AnonDirName name the same folder, so the PDFs land in the one that FinishedJobsAfter
    // searches, whether or not cups-pdf knows the job's user.
    return "Out " + r + "/pdf\n"
           "AnonDirName " + r + "/pdf\n"
           "Spool " + r + "/cups-pdf\n"
           "Log " + r + "/log\n"
           "Label 2\n"
           "TitlePref 1\n"
           "Grp root\n";
}

// Tells whether something accepts connections on the socket. A socket file that does not exist yet
// simply gives false, which lets Start poll with it.
bool SocketAnswers(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zeroed above and at most its size less one is copied, so the path stays
    // null-terminated.
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return ok;
}

// Makes text one word for the shell. Single quotes protect everything but a single quote itself,
// which closes the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The start's failure, kept for every later call of the test program.
std::optional<std::string>& StartFailure() {
    static std::optional<std::string> failure;
    return failure;
}

}  // namespace

// A failed start is remembered and thrown again with the same text, so later tests fail at once
// instead of each waiting for the start to time out. The instance is a static, so its destructor
// stops the daemon when the program exits normally.
PrintSpooler& PrintSpooler::Shared() {
    static std::unique_ptr<PrintSpooler> spooler;
    if (StartFailure()) throw std::runtime_error(*StartFailure());
    if (!spooler) {
        try {
            spooler.reset(new PrintSpooler());
        } catch (const std::exception& e) {
            StartFailure() = std::string("the private print spooler cannot start: ") + e.what();
            throw std::runtime_error(*StartFailure());
        }
    }
    return *spooler;
}

// Turns a failed start into a failure of the current test. The caller must check for nullptr
// before going on.
PrintSpooler* StartedSpooler() {
    try {
        return &PrintSpooler::Shared();
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        return nullptr;
    }
}

PrintSpooler::PrintSpooler() {
    // A short folder name: the socket's path must fit into a socket address.
    std::string pattern = "/tmp/qfcups.XXXXXX";
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
    output_ = folder_ / "pdf";
    socket_ = (folder_ / "cups.sock").string();
    try {
        Start();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so a half-made start
        // has to be cleaned up here.
        Stop();
        throw;
    }
}

PrintSpooler::~PrintSpooler() { Stop(); }

void PrintSpooler::Start() {
    if (::geteuid() != 0)
        throw std::runtime_error("it needs root: the cups-pdf backend writes only under a scheduler run by root");
    if (!fs::exists("/usr/sbin/cupsd")) throw std::runtime_error("cupsd is not installed (package cups)");
    if (!fs::exists(kCupsPdfSettings) || !fs::exists(kCupsPdfModel))
        throw std::runtime_error("cups-pdf is not installed (package printer-driver-cups-pdf)");
    // The filters run as the scheduler's user lp, which must reach the spool through the folder.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    for (const char* sub : {"conf", "spool", "spool/tmp", "cache", "state", "log", "pdf", "cups-pdf"})
        fs::create_directories(folder_ / sub);
    WriteFile(folder_ / "conf/cupsd.conf", SchedulerSettings(socket_));
    WriteFile(folder_ / "conf/cups-files.conf", SchedulerFiles(folder_));
    WriteFile(folder_ / "cups-pdf.conf", CupsPdfSettings(folder_));

    // The bind mount has to come before cupsd starts, and cupsd runs only if the mount worked.
    // With -f it stays in the foreground instead of forking away.
    const std::string script = "mount --bind " + Quoted((folder_ / "cups-pdf.conf").string()) + " " + kCupsPdfSettings +
                               " && exec /usr/sbin/cupsd -f -c " + Quoted((folder_ / "conf/cupsd.conf").string()) +
                               " -s " + Quoted((folder_ / "conf/cups-files.conf").string()) + " >" +
                               Quoted((folder_ / "log/daemon").string()) + " 2>&1";
    // The daemon ends with the test program, even one that crashes (the parent-death signal lives
    // on through the execs down to cupsd).
    const char* argv[] = {"setpriv", "--pdeathsig", "TERM", "unshare", "--mount", "--propagation", "private",
                          "/bin/sh", "-c", script.c_str(), nullptr};
    pid_t pid = -1;
    if (posix_spawnp(&pid, "setpriv", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        throw std::runtime_error("cannot run setpriv and unshare (package util-linux)");
    // setpriv, unshare and the shell each replace themselves by exec, so this process id ends up
    // as that of cupsd, and Stop can signal it directly.
    pid_ = pid;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!SocketAnswers(socket_)) {
        int status = 0;
        // A successful spawn only shows that setpriv was started. A failed mount or a setting that
        // cupsd refuses shows up here, as a child that has already ended.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // The child has been reaped, so its id may be given to another process; Stop must not
            // signal it.
            pid_ = -1;
            throw std::runtime_error("cupsd ended at once: " + LogTail());
        }
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("cupsd did not answer: " + LogTail());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    // Points libcups in this process at the private socket, so that the calls with
    // CUPS_HTTP_DEFAULT reach this scheduler and not the machine's own. The variable set above
    // does the same for child processes.
    cupsSetServer(socket_.c_str());
    RestoreQueue();
}

// Works after a start that broke off at any point and may be called twice: without a child or a
// folder it skips that part. Waiting for the child keeps the daemon from writing into the folder
// while it is being removed.
void PrintSpooler::Stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
}

std::string PrintSpooler::LogTail() const {
    std::string text = ReadFile(folder_ / "log/daemon") + ReadFile(folder_ / "log/error_log");
    // Keeps the end of the text, where the latest messages are: of 2500 bytes the first 500 go.
    if (text.size() > 2000) text.erase(0, text.size() - 2000);
    return text.empty() ? "no message" : text;
}

// Runs one CUPS command against the private socket and throws if it does not exit with 0. The
// command goes to the shell as it stands, so callers must quote what needs it. Output is appended,
// so the error text also shows what earlier commands wrote.
void PrintSpooler::Admin(const std::string& command) const {
    const std::string line = "CUPS_SERVER=" + Quoted(socket_) + " " + command + " >>" +
                             Quoted((folder_ / "log/admin").string()) + " 2>&1";
    if (std::system(line.c_str()) != 0)
        throw std::runtime_error(command + " failed: " + ReadFile(folder_ / "log/admin") + LogTail());
}

void PrintSpooler::Accept() { Admin("cupsaccept " + queue_); }
void PrintSpooler::Reject() { Admin("cupsreject " + queue_); }
void PrintSpooler::Enable() { Admin("cupsenable " + queue_); }
void PrintSpooler::Disable() { Admin("cupsdisable " + queue_); }
void PrintSpooler::RemoveQueue() { Admin("lpadmin -x " + queue_); }

// Creates the queue or sets an existing one up again, makes it the default, and lets it accept and
// print jobs. It therefore undoes Reject, Disable and RemoveQueue alike.
void PrintSpooler::RestoreQueue() {
    Admin("lpadmin -p " + queue_ + " -E -v cups-pdf:/ -P " + kCupsPdfModel);
    Admin("lpadmin -d " + queue_);
    Admin("cupsaccept " + queue_);
    Admin("cupsenable " + queue_);
}

// The highest job id so far, finished or not, and 0 when there are no jobs. Taken before printing,
// it can serve as the after of FinishedJobsAfter.
int PrintSpooler::LastJobId() const {
    cups_job_t* jobs = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    int last = 0;
    for (int i = 0; i < n; ++i) last = std::max(last, jobs[i].id);
    cupsFreeJobs(n, jobs);
    return last;
}

// Polls until at least count jobs newer than after are listed and all of them have ended, then
// adds the paths of their files. Trouble is reported as a test failure, not thrown, and the jobs
// seen so far are returned, possibly fewer than count and without paths.
std::vector<SpooledJob> PrintSpooler::FinishedJobsAfter(int after, std::size_t count) const {
    // The time allowed grows with the work: two jobs get 30 + 3 * 2 = 36 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30 + 3 * static_cast<int>(count));
    std::vector<SpooledJob> finished;
    for (;;) {
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        std::vector<SpooledJob> seen;
        bool allDone = true;
        std::string broken;
        for (int i = 0; i < n; ++i) {
            if (jobs[i].id <= after) continue;
            // The states below canceled are pending, held, processing and stopped, so such a job
            // has not ended yet.
            if (jobs[i].state < IPP_JSTATE_CANCELED) allDone = false;
            if (jobs[i].state == IPP_JSTATE_CANCELED || jobs[i].state == IPP_JSTATE_ABORTED)
                broken += " job " + std::to_string(jobs[i].id) + " did not print;";
            // The title is copied because cupsFreeJobs releases the job list just below.
            seen.push_back({jobs[i].id, jobs[i].title != nullptr ? jobs[i].title : "", {}, {}});
        }
        cupsFreeJobs(n, jobs);
        std::sort(seen.begin(), seen.end(), [](const SpooledJob& a, const SpooledJob& b) { return a.id < b.id; });
        // One canceled or aborted job ends the wait at once, even if others are still printing.
        if (!broken.empty()) {
            ADD_FAILURE() << broken << " " << LogTail();
            return seen;
        }
        // With no job listed yet allDone is still true, so the count is what keeps the loop
        // waiting for jobs that have not arrived.
        if (allDone && seen.size() >= count) {
            for (SpooledJob& job : seen) {
                // The leading -job_ keeps ids apart: job 7 looks for -job_7.pdf, which a file
                // ending in -job_17.pdf does not match.
                const std::string suffix = "-job_" + std::to_string(job.id) + ".pdf";
                for (const fs::directory_entry& entry : fs::directory_iterator(output_)) {
                    const std::string name = entry.path().filename().string();
                    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                        job.pdf = entry.path();
                }
                if (job.pdf.empty()) ADD_FAILURE() << "cups-pdf wrote no PDF for job " << job.id << ": " << LogTail();
                char name[32];
                // The scheduler's name for the first document of a job, with the id padded to five
                // digits: job 7 gives d00007-001.
                std::snprintf(name, sizeof name, "d%05d-001", job.id);
                job.document = folder_ / "spool" / name;
                if (!fs::exists(job.document)) ADD_FAILURE() << "the spooler kept no document of job " << job.id;
            }
            return seen;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the spooler finished " << seen.size() << " of " << count << " jobs in time: " << LogTail();
            return seen;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Job ids start at 1, so after 0 takes in every listed job, and count 0 lets an empty list return
// at once.
void PrintSpooler::WaitUntilIdle() const { FinishedJobsAfter(0, 0); }

}  // namespace qftest
