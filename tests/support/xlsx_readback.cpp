// support/xlsx_readback.cpp — runs the dump script and parses its lines.
#include "support/xlsx_readback.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace qftest {

namespace {

// Reads the escapes pair by pair from the left, so an escaped backslash followed by n stays a
// backslash and an n instead of becoming a line break. An unknown escape yields its second
// character, and a lone backslash at the end is kept.
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char ch : text) {
        // A single quote cannot stand inside a single-quoted shell word, so the word is closed, an
        // escaped quote added and the word opened again: it's becomes 'it'\''s'.
        if (ch == '\'') quoted += "'\\''";
        else quoted += ch;
    }
    return quoted + "'";
}

}  // namespace

// Each return hands back one map per file, also after a failure, so callers may index the result
// by their own file order.
std::vector<XlsxDump> ReadBackXlsxFiles(const std::vector<std::filesystem::path>& files) {
    std::vector<XlsxDump> dumps(files.size());
    if (files.empty()) return dumps;
    const char* source = std::getenv("QF_SOURCE_DIR");
    const std::filesystem::path script =
        std::filesystem::path(source != nullptr ? source : ".") / "tests" / "support" / "xlsx_dump.py";
    std::string command = "/usr/bin/python3 " + Quoted(script.string());
    for (const std::filesystem::path& file : files) command += " " + Quoted(file.string());
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return dumps;
    }
    std::string output;
    char buffer[65536];
    // The output is read to its end before the pipe is closed; closing earlier could cut the
    // script off while it still writes.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, n);
    // Released from the unique_ptr so that the exit status can be read here and the pipe is not
    // closed a second time.
    const int status = pclose(pipe.release());
    if (status != 0) {
        ADD_FAILURE() << "reading back " << files.front() << (files.size() > 1 ? " and the others" : "") << " failed: " << output;
        return std::vector<XlsxDump>(files.size());
    }
    std::size_t index = 0;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        start = end + 1;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        // With several files a line "#file", tab, 1 sends the entries after it to the second map.
        // With one file the index stays 0 and no such line is looked for.
        if (files.size() > 1 && line.compare(0, tab, "#file") == 0) {
            index = static_cast<std::size_t>(std::stoul(line.substr(tab + 1)));
            continue;
        }
        if (index < dumps.size()) dumps[index][line.substr(0, tab)] = Unescape(line.substr(tab + 1));
    }
    return dumps;
}

XlsxDump ReadBackXlsx(const std::filesystem::path& file) { return ReadBackXlsxFiles({file}).front(); }

std::string At(const XlsxDump& dump, const std::string& key) {
    const auto found = dump.find(key);
    return found != dump.end() ? found->second : std::string();
}

}  // namespace qftest
