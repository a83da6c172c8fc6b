#pragma once
// A program of the build left running while a test reads one of its streams line by line, and
// killed outright when the test says (or when it goes out of scope). The other stream is dropped.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/Plain_Locale.hpp"

extern char** environ;

namespace thornveil::testing {

class LiveProcess {
 public:
  // args[0] is the program's path; readFd is 1 to read its standard output, 2 its standard error.
  LiveProcess(std::vector<std::string> args, int readFd) : args_(std::move(args)) {
    if (args_.empty()) return;
    int fds[2];
    if (::pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], readFd);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, readFd == 1 ? 2 : 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& a : args_) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = PlainLocaleEnvironment();
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, args_[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    stream_ = ::fdopen(fds[0], "r");
  }
  LiveProcess(const LiveProcess&) = delete;
  LiveProcess& operator=(const LiveProcess&) = delete;
  ~LiveProcess() {
    Kill();
    if (stream_) std::fclose(stream_);
  }
  bool Started() const { return pid_ > 0 && stream_; }
  // The next line of the stream, or false at its end.
  bool Line(std::string& line) {
    char buf[1024];
    if (!stream_ || !std::fgets(buf, sizeof buf, stream_)) return false;
    line = buf;
    return true;
  }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  std::vector<std::string> args_;
  pid_t pid_ = -1;
  FILE* stream_ = nullptr;
};

}  // namespace thornveil::testing
