// Converts the repository's data folder (UTF-8 text with LF) into the program folder's form (code
// page 936 with CR LF), which is what the programs read. Binary files are copied unchanged. A target
// whose content is already right is left untouched, so incremental builds do not rewrite the folder.
#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "base/text_file.h"

namespace fs = std::filesystem;

namespace {

bool IsBinary(const fs::path& file) {
    static const std::array<std::string, 9> kBinary = {".jpg", ".jpeg", ".png", ".bmp", ".ico",
                                                       ".gif", ".chm",  ".mdb", ".xlsx"};
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(kBinary.begin(), kBinary.end(), ext) != kBinary.end();
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// UTF-8 text with LF (a stray CR before LF is dropped) to code page 936 with CR LF. A character that
// code page 936 cannot hold stops the build: the programs would read it as "?".
std::string ToProgramForm(const fs::path& file, const std::string& utf8) {
    std::string out;
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        std::size_t stop = end == std::string::npos ? utf8.size() : end;
        std::size_t len = stop - start;
        if (len > 0 && utf8[start + len - 1] == '\r') --len;
        ++lineNumber;
        std::optional<std::string> encoded = base::TryEncodeCp936(std::string_view(utf8).substr(start, len));
        if (!encoded) {
            throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) +
                                     ": a character that code page 936 cannot hold");
        }
        out += *encoded;
        out += "\r\n";
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

void WriteIfChanged(const fs::path& target, const std::string& content) {
    if (fs::exists(target) && ReadAll(target) == content) return;
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + target.string());
}


// The files an earlier run wrote, one relative path per line (UTF-8).
std::set<std::string> ReadManifest(const fs::path& manifest) {
    std::set<std::string> files;
    std::ifstream in(manifest, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) files.insert(line);
    }
    return files;
}

}  // namespace

// The manifest lets a file removed from data/ disappear from the program folder too, while the
// files the programs themselves write there (recent lists, settings, projects) are left alone.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <data folder> <program folder> <manifest>\n", argv[0]);
        return 2;
    }
    try {
        const fs::path source = argv[1];
        const fs::path target = argv[2];
        const fs::path manifest = argv[3];
        std::set<std::string> stale = ReadManifest(manifest);
        std::string written;
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            if (!entry.is_regular_file()) continue;
            const fs::path relative = fs::relative(entry.path(), source);
            const std::string content = ReadAll(entry.path());
            WriteIfChanged(target / relative, IsBinary(entry.path()) ? content : ToProgramForm(entry.path(), content));
            const std::u8string generic = relative.generic_u8string();
            const std::string name(generic.begin(), generic.end());
            stale.erase(name);
            written += name + "\n";
        }
        for (const std::string& name : stale) {
            std::error_code ignored;
            fs::remove(target / fs::path(std::u8string(name.begin(), name.end())), ignored);
        }
        std::ofstream out(manifest, std::ios::binary | std::ios::trunc);
        out << written;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qf_convert_data: %s\n", e.what());
        return 1;
    }
    return 0;
}
