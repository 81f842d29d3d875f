#pragma once

// A folder of its own under the system's temporary folder, for one test or benchmark run,
// removed with everything in it. Plain C++, for the tests that run without Qt.

#include <filesystem>
#include <string>

class TempFolder {
public:
    // Throws std::runtime_error when the folder cannot be made.
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
