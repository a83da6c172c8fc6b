#pragma once
// Runs a program of the build by argument vector (never a shell) and waits for it. Its output
// goes to files, since a pipe could fill while the test waits.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Plain_Locale.hpp"

extern char** environ;

namespace thornveil::testing {

struct ProcessRun {
  bool started = false;
  // The exit status, or 128 + the signal that ended the program; -1 when it did not start.
  int exitCode = -1;
  std::string out, err;
};

// A program started now and waited for later, so that the independent runs of one test play side
// by side. Each start writes its own output files, so several may share a scratch folder. One
// left unwaited (a failed assertion returned early) is killed when it goes out of scope.
class StartedProcess {
 public:
  // argv[0] is the program's path. With mergeError the standard error lands in `out` as well.
  StartedProcess(const std::vector<std::string>& args, const std::filesystem::path& scratch, bool mergeError = false)
      : mergeError_(mergeError) {
    if (args.empty()) return;
    static std::atomic<int> starts{0};
    const std::string n = std::to_string(++starts);
    outPath_ = scratch / ("process_out_" + n + ".txt");
    errPath_ = scratch / ("process_err_" + n + ".txt");
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (mergeError)
      posix_spawn_file_actions_adddup2(&actions, 1, 2);
    else
      posix_spawn_file_actions_addopen(&actions, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> environment = PlainLocaleEnvironment();
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, copy[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  StartedProcess(StartedProcess&& other) noexcept
      : pid_(std::exchange(other.pid_, -1)),
        mergeError_(other.mergeError_),
        outPath_(std::move(other.outPath_)),
        errPath_(std::move(other.errPath_)) {}
  StartedProcess(const StartedProcess&) = delete;
  StartedProcess& operator=(const StartedProcess&) = delete;
  StartedProcess& operator=(StartedProcess&&) = delete;
  ~StartedProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }

  // Waits for the program's end; a second call finds nothing to wait for.
  ProcessRun Wait() {
    ProcessRun r;
    if (pid_ <= 0) return r;
    r.started = true;
    int status = 0;
    const pid_t pid = std::exchange(pid_, -1);
    if (::waitpid(pid, &status, 0) != pid) return r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = engine::Storage::Read(outPath_).value_or("");
    if (!mergeError_) r.err = engine::Storage::Read(errPath_).value_or("");
    return r;
  }

 private:
  pid_t pid_ = -1;
  bool mergeError_ = false;
  std::filesystem::path outPath_, errPath_;
};

// argv[0] is the program's path. With mergeError the standard error lands in `out` as well.
inline ProcessRun RunProcess(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                             bool mergeError = false) {
  return StartedProcess(args, scratch, mergeError).Wait();
}

}  // namespace thornveil::testing
