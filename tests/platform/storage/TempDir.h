/*
 * Works on real files: spit writes raw bytes to a path joined from a TempDir and slurp reads them
 * back.
 */
#pragma once
// A fresh folder under the system temp folder, removed with everything in it at the end.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct TempDir {
    std::string path;
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mdv-storage-XXXXXX").string();
        // mkdtemp overwrites the X's in place, hence the mutable buffer.
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        // With an error code, a failed removal can't throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& rel) const { return path + "/" + rel; }
};

// A file that can't be opened reads as an empty string.
inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void spit(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
