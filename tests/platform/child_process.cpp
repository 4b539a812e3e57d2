/*
 * Starts child processes for tests with fork and exec, and learns about them through a pipe. One
 * path runs a program to its end, gathering its stderr until the pipe closes or time runs out,
 * then takes its exit status. The other leaves an Xvfb server running for the lifetime of an
 * object and reads its display number from the pipe. Both end a child that is still running
 * through the same helper.
 */
#include "tests/platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace platform_test {
namespace {

// The result points into `strings`, which must outlive it and stay unchanged; exec needs the
// closing null pointer.
std::vector<char*> c_strings(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Allows about 5 seconds (50 waits of 100 ms) after SIGTERM before SIGKILL. The waitpid calls also
// reap the child.
void stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

Finished run_program(const std::vector<std::string>& argv,
                     const std::map<std::string, std::optional<std::string>>& env,
                     int timeout_seconds) {
  Finished result;
  int err_pipe[2];
  if (pipe(err_pipe) != 0) return result;
  pid_t pid = fork();
  if (pid == 0) {
    for (const auto& [name, value] : env) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    dup2(err_pipe[1], STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(err_pipe[0]);
    std::vector<std::string> args = argv;
    execv(args[0].c_str(), c_strings(args).data());
    _exit(127);
  }
  // While the parent held this write end, read could not report end of file when the child exits.
  close(err_pipe[1]);
  if (pid < 0) {
    close(err_pipe[0]);
    return result;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  pollfd p{err_pipe[0], POLLIN, 0};
  char buffer[4096];
  bool timed_out = false;
  for (;;) {
    int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    deadline - std::chrono::steady_clock::now())
                                    .count());
    if (left <= 0) {
      timed_out = true;
      break;
    }
    if (poll(&p, 1, left) <= 0) continue;
    ssize_t n = read(err_pipe[0], buffer, sizeof buffer);
    if (n <= 0) break;  // the program closed stderr: it has ended
    result.err.append(buffer, static_cast<std::size_t>(n));
  }
  close(err_pipe[0]);
  if (timed_out) {
    stop(pid);
    return result;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by a signal leaves -1; a failed execv shows as 127.
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  return result;
}

bool xvfb_installed() {
  return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

VirtualDisplay::VirtualDisplay(int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    // -displayfd: the server picks a free display number and writes it to the pipe.
    std::vector<std::string> args = {
        "Xvfb",      "-displayfd", std::to_string(fds[1]),
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp"};
    execvp("Xvfb", c_strings(args).data());
    _exit(127);
  }
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    return;
  }
  // The newline ends the number, so "99\n" gives ":99". If the server exits first, read returns 0.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c;
  while (poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (!number.empty()) name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  // With pid_ still -1, kill would signal every process it may reach.
  if (pid_ > 0) stop(pid_);
}

}  // namespace platform_test
