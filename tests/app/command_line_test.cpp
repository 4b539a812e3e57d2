// The real `zombierun` executable: --help, and bad command lines that must stop with one line on
// stderr and exit code 2 before the store, the log or the dump is touched.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app_test_support.h"

namespace app {
namespace {

// Launches the built executable through the shell and judges it from outside, by its exit code,
// its captured streams and the files it leaves. Each test gets its own fixture and so its own
// scratch folder; it lays out files and links there, calls zombierun() with arguments quoted by
// path(), and checks the returned Outcome. Launches within one test share that folder: the capture
// files are overwritten by the next launch, while stores, logs and dumps stay, so a table of cases
// relies on every rejected run leaving them alone.
struct Outcome {
  int code = -1;
  std::string out, err;
};

class CommandLineTest : public ::testing::Test {
 protected:
  // `prefix` goes before the executable (an `env` that changes the environment).
  Outcome zombierun(const std::string& args, const std::string& prefix = "") const {
    // `args` is spliced in raw and split by the shell, so paths in it must come quoted from
    // path(). No space is added after `prefix`, which has to end in one.
    const std::string command = prefix + "'" + ZOMBIERUN_EXE + "' " + args + " >'" +
                                (dir_ / "out.txt").string() + "' 2>'" +
                                (dir_ / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    Outcome r;
    // std::system() returns a wait status, not the exit code, so the macros unpack it. -1 marks a
    // command that did not exit normally and cannot be mistaken for a real code, which lies in 0
    // to 255.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = testing::read_bytes(dir_ / "out.txt");
    r.err = testing::read_bytes(dir_ / "err.txt");
    return r;
  }
  // The name may hold folders or dots, as in "link/../data/./progress.db": it is joined to the
  // scratch folder as text and not resolved, so the program receives that very spelling.
  std::string path(const std::string& name) const { return "'" + (dir_ / name).string() + "'"; }

  testing::ScratchDir dir_;
};

TEST_F(CommandLineTest, HelpListsEveryFlag) {
  const Outcome r = zombierun("--help");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  for (const char* flag : {"--headless", "--scene", "--seconds", "--fps", "--seed", "--data-dir",
                           "--log", "--script", "--dump", "--autopilot", "--screenshot", "--help"})
    EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
}

TEST_F(CommandLineTest, BadInputIsOneLineOnStderrAndExitTwoWithNothingWritten) {
  testing::write_bytes(dir_ / "good.txt", "0.5 key down space\n");
  // The comment and the valid touch line come first so that the faulty line is the third: the
  // expected "bad.txt:3" holds only if comment lines are counted too.
  testing::write_bytes(dir_ / "bad.txt",
                       "# steer\n0.5 touch down 0 640 360\n0.7 touch slide 0 1 1\n");
  // `says` is matched as a part of the line, so the scratch folder's changing path may stand
  // around it.
  const struct {
    std::string args;
    std::string says;
  } cases[] = {
    {"--bogus", "zombierun: The following argument was not expected: --bogus"},
    {"--headless --fps abc", "zombierun: --fps: expected frames per second"},
    {"--headless --seconds -2", "zombierun: --seconds: expected seconds of game time"},
    {"--headless --seed x", "zombierun: --seed: expected a seed"},
    {"--headless --scene 99", "zombierun: there is no scene 99"},
    {"--headless --script " + path("none.txt"), "zombierun: cannot read the script"},
    {"--headless --script " + path("bad.txt"),
     "bad.txt:3: expected 'down', 'move', 'up' or 'cancel' after 'touch', got 'slide'"},
    {"--headless --screenshot " + path("shot.png"), "excludes"},
#if !ZOMBIERUN_HAS_WINDOW
    // Without a window every run must be headless.
    {"--script " + path("good.txt"), "zombierun: this build has no window; use --headless"},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    // All three outputs are requested in every case; otherwise their absence below would prove
    // nothing.
    const Outcome r = zombierun(c.args + " --data-dir " + path("data") + " --log " +
                                path("log.txt") + " --dump " + path("dump.json"));
    EXPECT_EQ(r.code, 2);
    const auto lines = testing::lines_of(r.err);
    // ASSERT, not EXPECT: it leaves the test before lines[0] is read from an empty list.
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data")) << "the store was not opened";
    EXPECT_FALSE(std::filesystem::exists(dir_ / "log.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "dump.json"));
  }
}

TEST_F(CommandLineTest, FlagsThatLookLikeOthersAreBadFlags) {
  // Each is close to a real flag: one dash short, given a value, or cut to a letter. Matching by
  // prefix could print the help and exit with 0.
  for (const char* args : {"-headless", "--help=1", "-h"}) {
    SCOPED_TRACE(args);
    const Outcome r = zombierun(std::string(args) + " --data-dir " + path("data"));
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "") << "no help printed";
    EXPECT_EQ(testing::lines_of(r.err).size(), 1u) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data"));
  }
}

TEST_F(CommandLineTest, WithoutAHomeTheStoreNeedsADataDir) {
  // `env -u` removes both variables for this launch only, and no --data-dir is passed, so nothing
  // says where the store should go. The message must name the flag that would.
  const Outcome r =
      zombierun("--headless --seconds 0 --dump " + path("dump.json") + " --log " + path("log.txt"),
                "env -u HOME -u XDG_DATA_HOME ");
  EXPECT_EQ(r.code, 2);
  const auto lines = testing::lines_of(r.err);
  ASSERT_EQ(lines.size(), 1u) << r.err;
  EXPECT_NE(lines[0].find("--data-dir"), std::string::npos) << lines[0];
  EXPECT_FALSE(std::filesystem::exists(dir_ / "dump.json"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "log.txt"));
}

// Outputs that would harm the store or each other, or that cannot be written, stop the run
// before it starts: the store, an old log and an old dump are left exactly as they were.
TEST_F(CommandLineTest, OutputsAreProvedWritableAndApartFromTheStoreBeforeTheRun) {
  const std::string data = " --data-dir " + path("data");
  // A good run first creates the store, whose bytes are the baseline for every case below. It also
  // shows that the shared arguments work, so a later exit code of 2 comes from the case's own
  // flags.
  ASSERT_EQ(zombierun("--headless --seconds 0.1" + data).code, 0);
  const std::string store = testing::read_bytes(dir_ / "data" / "progress.db");
  ASSERT_FALSE(store.empty());
  testing::write_bytes(dir_ / "old.json", "old dump\n");
  testing::write_bytes(dir_ / "old.txt", "old log\n");
  testing::write_bytes(dir_ / "plain", "a file, not a folder\n");
  // Gives the store a second name: link/progress.db and data/progress.db are one file, which
  // comparing the path texts would not reveal.
  std::filesystem::create_symlink(dir_ / "data", dir_ / "link");
  // Dangling links: to a file of the store not made yet, and into a folder that is not there.
  std::filesystem::create_symlink(dir_ / "data" / "progress.db-wal", dir_ / "to-wal");
  std::filesystem::create_symlink(dir_ / "data" / "progress.db-journal", dir_ / "to-journal");
  std::filesystem::create_symlink(dir_ / "none" / "log.txt", dir_ / "to-nowhere");
  // Longer than the 255 bytes that common Linux file systems allow for one name.
  const std::string long_name(300, 'n');
  // /dev/full opens normally but fails each write with "No space left on device", so those cases
  // need an actual write to be noticed. The old.json case spells one file in two ways, with and
  // without "./".
  const struct {
    std::string args;
    std::string says;
  } cases[] = {
      {"--dump " + path("data/progress.db"), "--dump"},
      {"--log " + path("data/progress.db"), "progress store"},
      {"--log " + path("data/progress.db-wal"), "progress store"},
      {"--dump " + path("data/progress.db-shm"), "progress store"},
      {"--dump " + path("data/progress.db.lock"), "progress store"},
      {"--log " + path("data/progress.db.damaged-1"), "progress store"},
      {"--dump " + path("link/../data/./progress.db"), "progress store"},
      {"--dump " + path("link/progress.db"), "progress store"},
      {"--log " + path("to-wal"), "progress store"},
      {"--dump " + path("to-journal"), "progress store"},
      {"--log " + path("to-nowhere"), "no folder"},
      {"--dump " + path("to-nowhere"), "no folder"},
      {"--log " + path("old.json") + " --dump " + path("./old.json"), "the same file"},
      {"--dump ''", "the path is empty"},
      {"--dump " + path(long_name), "too long"},
      {"--log " + path(long_name), "too long"},
      {"--dump " + path("plain/dump.json"), "no folder"},
      {"--log " + path("none/log.txt"), "no folder"},
      {"--dump " + path("data"), "folder"},
      {"--log /dev/full", "No space left on device"},
      {"--dump /dev/full", "No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome r = zombierun("--headless --seconds 0.1" + data + " " + c.args);
    EXPECT_EQ(r.code, 2);
    const auto lines = testing::lines_of(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    // Compared after every case rather than once at the end, so the trace names the case that
    // changed a file.
    EXPECT_EQ(testing::read_bytes(dir_ / "data" / "progress.db"), store);
    EXPECT_EQ(testing::read_bytes(dir_ / "old.json"), "old dump\n");
    EXPECT_EQ(testing::read_bytes(dir_ / "old.txt"), "old log\n");
  }
  // The to-wal link pointed at this name, so opening the log through it would have created the
  // file inside the store's folder.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / "progress.db-wal"));
  // Nothing half-made is left behind either.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(CommandLineTest, TheDumpReplacesAnOldOneWholeAndLeavesNoTemporaryFile) {
  testing::write_bytes(dir_ / "old.json", "old dump\n");
  std::filesystem::create_directory(dir_ / "out");
  // The link and its target lie in different folders, so a temporary file could be left beside
  // either one; both are searched below.
  std::filesystem::create_symlink(dir_ / "old.json", dir_ / "out" / "via.json");
  const Outcome r = zombierun("--headless --seconds 0.1 --data-dir " + path("data") + " --dump " +
                              path("out/via.json") + " --log " + path("out/log.txt"));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "out" / "via.json")) << "the link is kept";
  // rfind with position 0 can match only at the start, so it yields 0 just when the text begins
  // with "{". The old text, "old dump", would give npos.
  EXPECT_EQ(testing::read_bytes(dir_ / "old.json").rfind("{", 0), 0u);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "out" / "log.txt"));
  // directory_iterator skips "." and "..", so a name with a leading dot here is a real leftover.
  for (const std::filesystem::path& folder : {dir_.path(), dir_ / "out"})
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(CommandLineTest, OutputsThroughDanglingLinksLandAtTheirTargets) {
  std::filesystem::create_directory(dir_ / "out");
  std::filesystem::create_symlink(dir_ / "out" / "log.txt", dir_ / "log-link");
  // A relative target is resolved from the link's own folder, not from the working directory of
  // the process, so this means `out` in the scratch folder. The log's link above is absolute,
  // which covers both kinds. Unlike a link into a folder that is not there, these two can be
  // written through, because `out` exists.
  std::filesystem::create_symlink("out/dump.json", dir_ / "dump-link");
  const Outcome r = zombierun("--headless --seconds 0.1 --data-dir " + path("data") + " --log " +
                              path("log-link") + " --dump " + path("dump-link"));
  ASSERT_EQ(r.code, 0) << r.err;
  // Renaming a finished file over the link's own path would turn the link into a plain file and
  // leave the target unmade; these checks tell the two apart.
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "log-link"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "dump-link"));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "out" / "log.txt"));
  EXPECT_EQ(testing::read_bytes(dir_ / "out" / "dump.json").rfind("{", 0), 0u);
}

}  // namespace
}  // namespace app
