/*
 * Runs poppler's tools through the shell and prepares the paths and texts that go in and out of
 * them.
 */
#include "support/pdf_reading.h"

#include <array>
#include <cstdio>
#include <memory>

namespace pdfreading {

std::optional<std::string> Shell(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
    // release keeps the smart pointer from closing the pipe a second time; the exit status comes
    // from this pclose.
    if (pclose(pipe.release()) != 0) return std::nullopt;
    return out;
}

std::string Quoted(const std::filesystem::path& path) {
    std::string q = "'";
    // A quote closes the string, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
    for (char c : path.string()) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string Squeezed(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace pdfreading
