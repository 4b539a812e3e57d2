/*
 * Checks where a store file lands and where symbolic links on the way to it lead. Each path case
 * puts XDG_DATA_HOME and HOME into a known state, calls store_path with an optional data folder
 * and compares the result with a literal path. The link test builds a small tree of files and
 * links in a scratch folder and compares resolve_links with the place each link leads to. The
 * environment belongs to the whole process, so the path cases rely on their guards putting it back
 * before the next test runs.
 */
#include "engine/store/store_path.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "store_test_support.h"

namespace engine {
namespace {

// Sets (or, with nullopt, unsets) an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied before the change, because the pointer from getenv may not survive
  // setenv or unsetenv. A variable that was unset leaves old_ empty, so the destructor unsets it
  // again instead of setting it to an empty string.
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Kept as a pointer and not copied, so the name must outlive the object; a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

// For the two variables nullopt means unset, which is a different case from set but empty. An
// empty expected path means there is no place for the store.
struct PathCase {
  const char* name;
  std::optional<std::filesystem::path> data_dir;
  std::optional<std::string> xdg_data_home;
  std::optional<std::string> home;
  std::filesystem::path expected;
};

// GoogleTest finds this through the argument's namespace and prints the case name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.name;
}

class StorePath : public ::testing::TestWithParam<PathCase> {};

TEST_P(StorePath, FollowsDataDirThenXdgThenHome) {
  const PathCase& c = GetParam();
  ScopedEnv xdg("XDG_DATA_HOME", c.xdg_data_home);
  ScopedEnv home("HOME", c.home);
  EXPECT_EQ(store_path("runner", c.data_dir), c.expected);
}

const PathCase kPathCases[] = {
    {"DataDirWinsOverXdg", "/games/run", "/xdg", "/home/p", "/games/run/progress.db"},
    {"RelativeDataDir", "saves", "/xdg", "/home/p", "saves/progress.db"},
    {"Xdg", std::nullopt, "/xdg/data", "/home/p", "/xdg/data/runner/progress.db"},
    {"NoXdgUsesHome", std::nullopt, std::nullopt, "/home/p",
     "/home/p/.local/share/runner/progress.db"},
    {"EmptyXdgUsesHome", std::nullopt, "", "/home/p", "/home/p/.local/share/runner/progress.db"},
    {"RelativeXdgUsesHome", std::nullopt, "data", "/home/p",
     "/home/p/.local/share/runner/progress.db"},
    // No place to keep progress: the caller asks for --data-dir rather than use the working
    // directory.
    {"NoHomeHasNoPlace", std::nullopt, std::nullopt, std::nullopt, ""},
    {"NoHomeAndRelativeXdgHasNoPlace", std::nullopt, "data", std::nullopt, ""},
    {"EmptyDataDirHasNoPlace", "", "/xdg", "/home/p", ""},
};

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Environments, StorePath, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LinkCase {
  const char* name;
  const char* path;      // under the scratch folder
  const char* resolved;  // under the scratch folder; null: the path as given
};

// The scratch folder holds real/ (with real/progress.db), other/, and links to them:
// to-real -> real, file -> real/progress.db, relative -> ../real/progress.db (in other/),
// dangling -> other/new.db, chain -> file, loop-a -> loop-b -> loop-a.
TEST(ResolveLinks, FollowsEveryLinkAsTheFileOpenedThroughItWould) {
  testing::TempDir dir;
  namespace fs = std::filesystem;
  // The temporary directory may itself lie behind a link. Without canonical, the expected paths
  // built on root would then differ from the resolved ones.
  const fs::path root = fs::canonical(dir.path());
  fs::create_directories(root / "real");
  fs::create_directories(root / "other");
  testing::write_bytes(root / "real" / "progress.db", "");
  fs::create_directory_symlink(root / "real", root / "to-real");
  fs::create_symlink(root / "real" / "progress.db", root / "file");
  // A relative target counts from the folder that holds the link: other/../real/progress.db is
  // real/progress.db.
  fs::create_symlink("../real/progress.db", root / "other" / "relative");
  // The target is not created, so this case asks for the path that opening the link for writing
  // would create.
  fs::create_symlink(root / "other" / "new.db", root / "dangling");
  fs::create_symlink("file", root / "chain");
  fs::create_symlink("loop-b", root / "loop-a");
  fs::create_symlink("loop-a", root / "loop-b");
  const LinkCase cases[] = {
      {"no link", "real/progress.db", nullptr},
      {"a link to the file", "file", "real/progress.db"},
      {"a link to its folder", "to-real/progress.db", "real/progress.db"},
      {"a relative link", "other/relative", "real/progress.db"},
      {"a dangling link", "dangling", "other/new.db"},
      {"a link to a link", "chain", "real/progress.db"},
      {"a step back after a linked folder", "to-real/../other/x", "other/x"},
      {"a loop", "loop-a", nullptr},
  };
  for (const LinkCase& c : cases) {
    const fs::path given = root / c.path;
    EXPECT_EQ(resolve_links(given), c.resolved ? root / c.resolved : given) << c.name;
  }
  // A relative path stays relative, and its parts need not exist.
  EXPECT_EQ(resolve_links("relative/without/links"), "relative/without/links");
}

}  // namespace
}  // namespace engine
