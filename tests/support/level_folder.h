#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/resources.h"

namespace rune {

/// The packaged resources seen from a folder of the test's own, in use while it lasts, so that a
/// test can add level files for the game to read without writing into the build. The folder goes,
/// with whatever was added, when the test ends, whether or not it passed.
class LevelFolder {
public:
    LevelFolder() {
        namespace fs = std::filesystem;
        const fs::path packaged = previous;
        // Links, not copies: the atlases and the sounds are large.
        for (const fs::directory_entry& entry : fs::directory_iterator(packaged)) {
            if (entry.path().filename() != LEVELS)
                fs::create_symlink(entry.path(), folder.path / entry.path().filename());
        }
        fs::create_directory(folder.path / LEVELS);
        for (const fs::directory_entry& level : fs::directory_iterator(packaged / LEVELS))
            fs::create_symlink(level.path(), folder.path / LEVELS / level.path().filename());
        Resources::UseFolder(folder.path);
    }
    ~LevelFolder() { Resources::UseFolder(previous); }
    LevelFolder(const LevelFolder&) = delete;
    LevelFolder& operator=(const LevelFolder&) = delete;

    /// Where to write the level of that name. A packaged one of the name is set aside, so that
    /// what is written never reaches the build's.
    std::string Add(std::string_view name) const {
        const std::filesystem::path path = folder.path / LEVELS / name;
        std::filesystem::remove(path);
        return path;
    }

    /// Where to write the packaged resource of that name, such as "map", in place of the build's.
    std::string AddResource(std::string_view name) const {
        const std::filesystem::path path = folder.path / name;
        std::filesystem::remove(path);
        return path;
    }

private:
    static constexpr std::string_view LEVELS = "Levels";

    struct Made {
        Made() : path(std::filesystem::temp_directory_path() / "rune-levels-XXXXXX") {
            std::string name = path;
            if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
            path = name;
        }
        ~Made() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    };

    std::string previous = Resources::Folder();
    Made folder;
};

}  // namespace rune
