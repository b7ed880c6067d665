// platform/spooler/print_queue.cpp — the job's way into CUPS: the destination looked up (its
// accepting-jobs state first, as a refused job leaves nothing behind to show), then the document
// sent and the job id read back.
#include "platform/spooler/print_queue.h"

#include <cups/cups.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "base/failure.h"

namespace spooler {

namespace {

struct DestinationFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

std::string LastError() {
    const char* text = cupsLastErrorString();
    return text != nullptr ? text : "";
}

}  // namespace

SubmittedJob SubmitPdf(const std::string& printer, const std::filesystem::path& pdf, const std::string& title,
              const std::string& media) {
    std::unique_ptr<cups_dest_t, DestinationFree> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.empty() ? nullptr : printer.c_str(), nullptr));
    if (!dest) {
        if (printer.empty()) throw base::FailureWithCause("no default printer: " + LastError(), "系统没有默认打印机。");
        throw base::FailureWithCause("no printer named " + printer + ": " + LastError(),
                                     "找不到打印机 " + printer + "。");
    }
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (accepting != nullptr && std::strcmp(accepting, "true") != 0)
        throw base::FailureWithCause(std::string("the printer ") + dest->name + " does not accept jobs",
                                     std::string("打印机 ") + dest->name + " 不接受打印任务。");
    // The document's paper, not the printer's default: an A3 table is not shrunk onto A4.
    cups_option_t* options = nullptr;
    const int count = cupsAddOption("media", media.c_str(), 0, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, dest->name, pdf.c_str(), title.c_str(), count, options);
    cupsFreeOptions(count, options);
    if (job <= 0)
        throw base::FailureWithCause(std::string("the printer ") + dest->name + " did not take the job: " + LastError(),
                                     std::string("打印机 ") + dest->name + " 没有接受这份打印任务。");
    return {job, dest->name};
}

}  // namespace spooler
