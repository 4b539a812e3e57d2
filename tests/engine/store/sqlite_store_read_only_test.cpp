// A store that can be read but not written is loaded, and changes are kept in memory after one
// warning. Tests run as root, where permission bits stop nothing, so the file is made read-only
// below SQLite: a VFS that opens every file for reading only, as the system does for a file that
// cannot be written.

#include <sqlite3.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store/sqlite_store.h"
#include "engine/store/store_aside.h"
#include "store_test_support.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// The -shm of the store a test opens, which SQLite opens on its own rather than through xOpen;
// in a folder that cannot be written, one that is missing cannot be made.
std::filesystem::path shm_to_refuse;
const sqlite3_io_methods* system_methods = nullptr;

int map_existing_shm_only(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
  if (!std::filesystem::exists(shm_to_refuse)) return SQLITE_CANTOPEN;
  return system_methods->xShmMap(file, page, size, extend, out);
}

int open_for_reading(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                     int* out_flags) {
  auto* system = static_cast<sqlite3_vfs*>(vfs->pAppData);
  if (flags & SQLITE_OPEN_READWRITE) {
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  const int rc = system->xOpen(system, name, file, flags, out_flags);
  static sqlite3_io_methods methods;
  if (rc == SQLITE_OK && file->pMethods && (!system_methods || file->pMethods == system_methods)) {
    system_methods = file->pMethods;
    methods = *system_methods;
    methods.xShmMap = map_existing_shm_only;
    file->pMethods = &methods;
  }
  return rc;
}

// Registers the VFS on the first call and gives its name, or null if registering failed. SQLite
// keeps the pointer to the struct, so it is static and outlives every connection that uses it.
const char* read_only_vfs() {
  static const char* name = [] {
    // Starts as a copy of the default VFS, so everything except opening works as the system does
    // it.
    static sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
    vfs.pAppData = sqlite3_vfs_find(nullptr);
    vfs.zName = "zr-read-only";
    vfs.pNext = nullptr;
    vfs.xOpen = open_for_reading;
    // The 0 keeps it from becoming the default: the fixture's first store and RawDb can still
    // write, and only a store that names this VFS is held to reading.
    return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK ? vfs.zName : nullptr;
  }();
  return name;
}

// The folders the stores' private copies are made in, in the temporary directory.
std::vector<std::string> private_copies() {
  std::vector<std::string> found;
  for (const std::string& name : testing::entries(std::filesystem::temp_directory_path()))
    if (name.starts_with("zombierun-store-")) found.push_back(name);
  return found;
}

long line_count(const std::string& text) {
  return std::count(text.begin(), text.end(), '\n');
}

class ReadOnlyStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(read_only_vfs(), nullptr);
    // The store is local, so it writes both values and closes before the test body opens the file
    // again.
    auto store = SqliteStore::open(path_, err_);
    store->set_int("highscore", 568);
    store->set_float("Uluck", 7.5f);
  }

  std::unique_ptr<SqliteStore> open_read_only() {
    shm_to_refuse = sibling_file(path_, "-shm");
    SqliteStoreOptions options;
    options.vfs = read_only_vfs();
    return SqliteStore::open(path_, err_, options);
  }

  testing::TempDir dir_;
  std::filesystem::path path_ = dir_ / "progress.db";
  std::ostringstream err_;
};

TEST_F(ReadOnlyStore, IsLoadedAndChangesAreKeptInMemory) {
  // Taken before the read-only open and compared after store.reset(), so opening, changing and
  // closing are all covered.
  const std::string bytes = testing::read_bytes(path_);
  const std::vector<std::string> files = testing::entries(dir_.path());

  const int threads = testing::thread_count();
  auto store = open_read_only();
  EXPECT_EQ(testing::thread_count(), threads) << "no writer thread";
  EXPECT_EQ(store->get_int("highscore"), 568);
  EXPECT_EQ(store->get_float("Uluck"), 7.5f);
  EXPECT_FALSE(store->persistent());
  ASSERT_EQ(line_count(err_.str()), 1) << err_.str();
  EXPECT_THAT(err_.str(), HasSubstr("cannot write " + path_.string()));
  EXPECT_THAT(err_.str(), HasSubstr("kept in memory"));

  store->set_int("highscore", 600);
  store->remove("Uluck");
  EXPECT_EQ(store->get_int("highscore"), 600);
  EXPECT_FALSE(store->has("Uluck"));
  EXPECT_EQ(line_count(err_.str()), 1) << "changes in memory are no failures";
  store.reset();

  EXPECT_EQ(testing::read_bytes(path_), bytes);
  EXPECT_EQ(testing::entries(dir_.path()), files) << "nothing made beside it";
  // A file that cannot be written must not be taken for a damaged one and moved aside.
  EXPECT_TRUE(testing::damaged_asides(dir_.path()).empty());
}

TEST_F(ReadOnlyStore, ReadsTheLatestValuesFromItsWal) {
  {
    testing::RawDb other(path_);
    // Closing the last connection normally copies the WAL into the database and deletes it.
    // Turning that off leaves 700 in the WAL alone while the main file still says 568, so a reader
    // that ignored the WAL would return the old value.
    sqlite3_db_config(other.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    other.exec("UPDATE settings SET value = 700 WHERE key = 'highscore'");
  }
  // Guards the premise: with an empty WAL the next check would prove nothing about reading it.
  ASSERT_GT(std::filesystem::file_size(sibling_file(path_, "-wal")), 0u);
  EXPECT_EQ(open_read_only()->get_int("highscore"), 700);
  EXPECT_EQ(line_count(err_.str()), 1) << err_.str();
}

// A folder that cannot be written, holding a -wal but no -shm: SQLite could make no -shm to read
// the -wal through, so the values come from a private copy of both files.
TEST_F(ReadOnlyStore, ReadsItsWalWhenThereIsNoShm) {
  {
    testing::RawDb other(path_);
    sqlite3_db_config(other.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    other.exec("UPDATE settings SET value = 700 WHERE key = 'highscore'");
  }
  std::filesystem::remove(sibling_file(path_, "-shm"));
  ASSERT_GT(std::filesystem::file_size(sibling_file(path_, "-wal")), 0u);
  const std::string bytes = testing::read_bytes(path_);
  const std::string wal = testing::read_bytes(sibling_file(path_, "-wal"));
  const std::vector<std::string> files = testing::entries(dir_.path());
  const auto copies = private_copies();

  auto store = open_read_only();
  EXPECT_EQ(store->get_int("highscore"), 700);
  EXPECT_EQ(store->get_float("Uluck"), 7.5f);
  EXPECT_FALSE(store->persistent());
  EXPECT_EQ(line_count(err_.str()), 1) << err_.str();
  EXPECT_THAT(err_.str(), HasSubstr("cannot write " + path_.string()));
  store.reset();
  EXPECT_EQ(testing::read_bytes(path_), bytes);
  EXPECT_EQ(testing::read_bytes(sibling_file(path_, "-wal")), wal);
  EXPECT_EQ(testing::entries(dir_.path()), files);
  EXPECT_EQ(private_copies(), copies) << "the private copy is gone";
}

TEST_F(ReadOnlyStore, MissingFileThatCannotBeMadeKeepsAnEmptyStoreInMemory) {
  // Points the fixture at a file that does not exist. The VFS drops CREATE, so SQLite cannot make
  // it, and the store begins empty with one warning.
  path_ = dir_ / "other.db";
  auto store = open_read_only();
  EXPECT_FALSE(store->persistent());
  EXPECT_TRUE(store->all().empty());
  EXPECT_EQ(line_count(err_.str()), 1) << err_.str();
  EXPECT_FALSE(std::filesystem::exists(path_));
}

}  // namespace
}  // namespace engine
