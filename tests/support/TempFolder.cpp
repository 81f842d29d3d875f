#include "TempFolder.h"

#include <random>
#include <stdexcept>
#include <system_error>

TempFolder::TempFolder(const std::string& prefix) {
    // A fresh name: a folder of that name already there, made by another run meanwhile, is
    // never taken, and another name is drawn.
    std::random_device seed;
    std::mt19937_64 draw(seed());
    const std::filesystem::path parent = std::filesystem::temp_directory_path();
    for (int tries = 0; tries < 100; ++tries) {
        std::filesystem::path candidate =
            parent / (prefix + "-" + std::to_string(draw() % 1000000000));
        std::error_code failed;
        if (std::filesystem::create_directory(candidate, failed)) {
            // The owner's alone, as the other users of the machine share its temporary folder.
            std::filesystem::permissions(candidate, std::filesystem::perms::owner_all, failed);
            path_ = std::move(candidate);
            return;
        }
        if (failed) {
            break;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
