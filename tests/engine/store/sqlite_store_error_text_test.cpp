// What SQLite says about a damaged file can quote the file itself (a schema's names): the one
// warning line shows it as printable text, so a file cannot break the line or drive the terminal.

#include <algorithm>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/sqlite_store.h"
#include "store_test_support.h"

namespace engine {
namespace {

TEST(SqliteStoreErrorText, ASchemaThatQuotesTerminalControlsStaysOneLine) {
  testing::TempDir dir;
  const std::filesystem::path path = dir / "progress.db";
  {
    std::ostringstream err;
    SqliteStore::open(path, err)->set_int("highscore", 1061);
  }
  {
    testing::RawDb raw(path);
    raw.exec("PRAGMA writable_schema=ON");
    raw.exec(
        "INSERT INTO sqlite_master(type, name, tbl_name, rootpage, sql) VALUES('table', "
        "'evil' || char(10) || char(27) || '[31mred' || char(27) || ']0;title' || char(7), "
        "'evil', 0, 'CREATE TABLE oops garbage')");
  }
  std::ostringstream err;
  const auto store = SqliteStore::open(path, err);
  const std::string said = err.str();
  ASSERT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("malformed database schema (evil\\x0A\\x1B[31mred\\x1B]0;title\\x07)"),
            std::string::npos)
      << said;
  for (char c : said.substr(0, said.size() - 1))
    EXPECT_GE(static_cast<unsigned char>(c), 0x20) << said;
}

}  // namespace
}  // namespace engine
