/*
 * Checks a link and hands it to a replaceable opener, by default one that starts xdg-open and
 * waits for it to end. Open runs the check first, so a replacement opener never receives a link
 * that failed it.
 */
#include "engine/device/LinkOpener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace thornveil::engine {

namespace {
bool SystemOpen(const std::string& url) {
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns an error number rather than -1, so anything but 0 means no child was
  // started and there is none to wait for.
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  // xdg-open hands the link on and exits at once; reap it so no zombie stays behind.
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

LinkOpener::Opener& Slot() {
  static LinkOpener::Opener opener = SystemOpen;
  return opener;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.size() > prefix.size() && s.substr(0, prefix.size()) == prefix;
}
}  // namespace

bool LinkOpener::IsAllowed(std::string_view url) {
  if (url.size() > 2048) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return StartsWith(url, "https://") || StartsWith(url, "mailto:");
}

bool LinkOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) return false;
  return Slot()(std::string(url));
}

void LinkOpener::SetOpener(Opener opener) { Slot() = opener ? std::move(opener) : Opener(SystemOpen); }

}  // namespace thornveil::engine
