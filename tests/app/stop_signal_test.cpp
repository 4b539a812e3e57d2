// The real `zombierun` stopped by a signal in the middle of a run: it ends as its quit does,
// with the dump written, one line saying why, and the shell's exit code for the signal.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app_test_support.h"

extern char** environ;

namespace app {
namespace {

struct Stopped {
  int code = -1;
  std::string err;
};

// Starts a headless run far longer than the test, waits until it holds its store (it is then
// past every check) and sends `signal_number`.
Stopped stop_a_run(const testing::ScratchDir& dir, int signal_number) {
  const std::string data = (dir / "data").string(), dump = (dir / "dump.json").string();
  const std::string err = (dir / "err.txt").string();
  std::vector<std::string> args = {ZOMBIERUN_EXE, "--headless", "--seconds", "1e9",
                                   "--data-dir",  data,         "--dump",    dump};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  Stopped out;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return out;
  }
  // Waiting on the process, not on time: the store's file shows the run has begun.
  for (int i = 0; i < 2000 && !std::filesystem::exists(dir / "data" / "progress.db"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  kill(pid, signal_number);
  int status = 0;
  waitpid(pid, &status, 0);
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  out.err = testing::read_bytes(dir / "err.txt");
  return out;
}

TEST(StopSignal, ATerminateOrCtrlCEndsTheRunAsItsQuitDoes) {
  const struct {
    int signal_number;
    int code;
    const char* says;
  } cases[] = {{SIGTERM, 143, "zombierun: stopped by SIGTERM"},
               {SIGINT, 130, "zombierun: stopped by Ctrl-C (SIGINT)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    testing::ScratchDir dir;
    const Stopped r = stop_a_run(dir, c.signal_number);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(testing::lines_of(r.err), std::vector<std::string>{c.says});
    const std::string dump = testing::read_bytes(dir / "dump.json");
    EXPECT_NE(dump.find("\"frames\""), std::string::npos) << dump;
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "progress.db"));
  }
}

}  // namespace
}  // namespace app
