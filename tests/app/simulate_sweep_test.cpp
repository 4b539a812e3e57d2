// scripts/simulate's sweep for a scheduler: its command lines, run through GNU parallel, and
// --merge give the same CSV as the simulator's own run of the same seeds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app_test_support.h"

namespace {

// Runs the same three seeds through the script two ways, once as its own jobs and once by way of a
// jobs file, an outside runner and a merge, and compares the results. Each step leaves files that
// the next one reads, so a failed step ends the test. The helper discards the output and returns
// the raw status of std::system, which is 0 only when the command succeeded.
int run(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str());
}

TEST(SimulateSweep, ThroughGnuParallelGivesTheOrdinaryRunsCsv) {
  if (run("command -v parallel") != 0) GTEST_SKIP() << "GNU parallel is not installed";
  if (run("/usr/bin/python3 -c 'import matplotlib'") != 0)
    GTEST_SKIP() << "Debian's python3-matplotlib is not installed";
  const char* source = std::getenv("ZR_SOURCE_DIR");
  ASSERT_TRUE(source);
  app::testing::ScratchDir dir;
  const std::string simulate = std::string(source) + "/scripts/simulate";
  const std::string common = " --runs 3 --limit 15 --first-seed 7 --zombierun " ZOMBIERUN_EXE;
  const std::string own = (dir / "own").string(), swept = (dir / "swept").string();
  const std::string jobs = (dir / "jobs.txt").string();

  ASSERT_EQ(run(simulate + common + " --jobs 2 --out " + own), 0);
  ASSERT_EQ(run(simulate + common + " --jobs-file " + jobs + " --out " + swept), 0);
  EXPECT_EQ(app::testing::lines_of(app::testing::read_bytes(dir / "jobs.txt")).size(), 3u);
  ASSERT_EQ(run("parallel --will-cite -j 2 < " + jobs), 0);
  ASSERT_EQ(run(simulate + " --merge " + swept), 0);

  const std::string csv = app::testing::read_bytes(dir / "own/runs.csv");
  const auto lines = app::testing::lines_of(csv);
  ASSERT_EQ(lines.size(), 4u) << "a header and a row per seed";
  EXPECT_EQ(lines[1].rfind("7,base,", 0), 0u);
  // Compared byte for byte, so the merged rows must come in the same order whichever of the two
  // parallel jobs ends first.
  EXPECT_EQ(app::testing::read_bytes(dir / "swept/runs.csv"), csv);
  for (const char* plot : {"scores.png", "alive.png", "juice.png", "causes.png", "afford.png"})
    EXPECT_FALSE(app::testing::read_bytes(dir.path() / "swept" / plot).empty()) << plot;
}

}  // namespace
