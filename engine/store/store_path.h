#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the progress store lives: DIR/progress.db with a data dir, else
// $XDG_DATA_HOME/zombierun/progress.db (only an absolute XDG_DATA_HOME counts, as XDG asks), else
// $HOME/.local/share/zombierun/progress.db, else zombierun/progress.db in the working directory.
std::filesystem::path store_path(const std::optional<std::filesystem::path>& data_dir);

}  // namespace engine
