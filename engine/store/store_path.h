#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Where the progress store lives: DIR/progress.db with a data dir, else
// $XDG_DATA_HOME/APP/progress.db (only an absolute XDG_DATA_HOME counts, as XDG asks), else
// $HOME/.local/share/APP/progress.db, where APP is `app_folder`. An empty path when there is no
// such place: an empty data dir, or neither variable set. The path is not checked otherwise.
std::filesystem::path store_path(std::string_view app_folder,
                                 const std::optional<std::filesystem::path>& data_dir);

// `path` with every symbolic link in it followed, a dangling one included (its target is where a
// file made through it would land), as SQLite follows them to the file it opens; made absolute
// when a link was followed, else `path` as given. A chain of links that does not end (a loop)
// is left as given: nothing can open it.
std::filesystem::path resolve_links(const std::filesystem::path& path);

}  // namespace engine
