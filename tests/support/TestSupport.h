// Helpers shared by the test suites.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tallowmere::test {

std::string TestDataPath(std::string_view name); // tests/data/<name>
std::string SamplePath(std::string_view name);   // data/<name> (the sample catalogue sources)
std::string BinPath(std::string_view name);      // the built programs' folder

// A fresh empty folder under the system's temporary folder, removed when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::string File(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);

} // namespace tallowmere::test
