/*
 * Moves the process's home into a new scratch folder, remembers the real data folder and has the
 * storage guard refuse paths under it. Both folders are kept in file-wide variables that the guard
 * and the accessors read, so the setup must run before either is of use.
 */
#include "tests/support/Test_Home.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/storage/FileOps.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil::testing {

namespace fs = std::filesystem;

namespace {
fs::path g_real, g_scratch;

bool Under(const fs::path& path, const fs::path& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(path, ec).lexically_normal();
  if (ec) return false;
  auto f = folder.lexically_normal().string();
  while (f.size() > 1 && f.back() == '/') f.pop_back();
  auto s = p.string();
  // The prefix must end at a path component: for the folder /a/data, /a/data/x matches but
  // /a/database does not.
  return s.compare(0, f.size(), f) == 0 && (s.size() == f.size() || s[f.size()] == '/');
}
}  // namespace

void UseScratchHome() {
  const char* home = std::getenv("HOME");
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Has to run before HOME and XDG_DATA_HOME are replaced below, or the real folder would be lost.
  if ((home && *home) || (xdg && *xdg)) g_real = engine::Storage::DefaultDataFolder();
  std::string pattern = (fs::temp_directory_path() / "thornveil_home_XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the created folder's path afterwards.
  if (!::mkdtemp(pattern.data())) {
    std::fprintf(stderr, "cannot make a scratch home under %s\n", fs::temp_directory_path().c_str());
    std::abort();
  }
  g_scratch = pattern;
  ::setenv("HOME", g_scratch.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (g_scratch / ".local" / "share").c_str(), 1);
  if (g_real.empty() || Under(g_real, g_scratch)) return;
  engine::FileOps::SetPathGuard([](const std::string& path) {
    if (!Under(path, g_real)) return true;
    ADD_FAILURE() << "a test reached " << path << " in the real data folder " << g_real;
    return false;
  });
}

void RemoveScratchHome() {
  engine::FileOps::SetPathGuard(nullptr);
  std::error_code ec;
  if (!g_scratch.empty()) fs::remove_all(g_scratch, ec);
}

const fs::path& RealDataFolder() { return g_real; }
const fs::path& ScratchHome() { return g_scratch; }

}  // namespace thornveil::testing
