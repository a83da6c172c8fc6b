#pragma once
// Runs a program of the build by argument vector (never a shell) and waits for it. Its output
// goes to files, since a pipe could fill while the test waits.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"

extern char** environ;

namespace thornveil::testing {

struct ProcessRun {
  bool started = false;
  // The exit status, or 128 + the signal that ended the program; -1 when it did not start.
  int exitCode = -1;
  std::string out, err;
};

// argv[0] is the program's path. With mergeError the standard error lands in `out` as well.
inline ProcessRun RunProcess(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                             bool mergeError = false) {
  ProcessRun r;
  if (args.empty()) return r;
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto outPath = scratch / "process_out.txt", errPath = scratch / "process_err.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (mergeError)
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  else
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  r.started = posix_spawn(&pid, copy[0].c_str(), &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!r.started) return r;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return r;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = engine::Storage::Read(outPath).value_or("");
  if (!mergeError) r.err = engine::Storage::Read(errPath).value_or("");
  return r;
}

}  // namespace thornveil::testing
