#pragma once
// Files for tests: a fresh temporary folder that goes with everything in it, and whole-file reads
// and writes. Every test program that needs a folder or a file on disk uses these.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fakes {

// A new, empty folder under the system temp folder ("mdv-<tag>-XXXXXX"), removed with its
// contents when the object goes.
class TempDir {
  public:
    explicit TempDir(std::string_view tag = "test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // The path of rel inside the folder.
    std::string operator/(std::string_view rel) const { return (path_ / rel).string(); }

  private:
    std::filesystem::path path_;
};

// The whole file as bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// Writes bytes as the whole file, creating its folders; false on failure.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);
bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace fakes
