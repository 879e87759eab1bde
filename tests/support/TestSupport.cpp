/*
 * Builds paths under the fixture, sample and program folders from build-time macros, gives a test
 * a uniquely named temporary folder that its destructor deletes, and reads and writes files as raw
 * bytes, throwing std::runtime_error when a folder or file cannot be made or opened.
 */
#include "TestSupport.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace tallowmere::test {

std::string TestDataPath(std::string_view name) {
    return std::string(TALLOWMERE_TEST_DATA_DIR) + "/" + std::string(name);
}

std::string SamplePath(std::string_view name) {
    return std::string(TALLOWMERE_SAMPLE_DIR) + "/" + std::string(name);
}

std::string BinPath(std::string_view name) {
    return std::string(TALLOWMERE_BIN_DIR) + "/" + std::string(name);
}

TempDir::TempDir() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("tallowmere-test-" + std::to_string(rd()));
        // create_directory returns false when the name already exists, so a clash draws another
        // number; after 100 clashes the constructor throws.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind.
    std::filesystem::remove_all(path_, ec);
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace tallowmere::test
