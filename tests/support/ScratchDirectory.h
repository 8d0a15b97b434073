#pragma once

#include "engine/AI.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace voskell {

/// An empty working directory for as long as the object lives, so that the only book in reach is
/// the one that is written to it.
class ScratchDirectory {
public:
    ScratchDirectory() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
        std::filesystem::current_path(path);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
        std::filesystem::remove_all(path, ignored);
    }

    void writeBook(std::string_view text) const {
        std::ofstream(std::filesystem::path(path) / AI::bookFileName, std::ios::binary) << text;
    }

private:
    std::filesystem::path previous = std::filesystem::current_path();
    std::string path = std::filesystem::temp_directory_path() / "voskell-XXXXXX";
};

} // namespace voskell
