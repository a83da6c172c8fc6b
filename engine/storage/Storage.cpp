/*
 * Reads, writes, renames and deletes files through the installed FileOps, so injected faults reach
 * these paths, while existence checks and listings ask std::filesystem directly. Failures come
 * back as an IoResult carrying errno or as an empty optional. A durable write fills a uniquely
 * named temporary and renames it over the target; a temporary left by a cut-off run is found again
 * by its name prefix.
 */
#include "engine/storage/Storage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "engine/core/Clock.hpp"
#include "engine/storage/FileOps.hpp"

namespace thornveil::engine {

namespace fs = std::filesystem;

namespace {
std::mutex g_folderMutex;
fs::path g_folder;
bool g_folderSet = false;
std::atomic<unsigned> g_tempCounter{0};

// Call this straight after the failed step: errno is copied first because building the message may
// change it.
IoResult Errno(const std::string& what, const fs::path& p) {
  int e = errno;
  return IoResult::Fail(e, what + " " + p.string() + ": " + std::strerror(e));
}

IoResult WriteAll(FileOps& ops, int fd, std::string_view data, const fs::path& p) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ops.Write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Errno("write", p);
    }
    // No progress on a non-empty write would loop forever, and errno is not set by it, so EIO is
    // supplied.
    if (n == 0) {
      errno = EIO;
      return Errno("write", p);
    }
    // A write may be partial: if 4 of 10 bytes are taken, the next pass starts at offset 4 with 6
    // left.
    done += static_cast<std::size_t>(n);
  }
  return IoResult::Ok();
}
}  // namespace

fs::path Storage::DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset, as it does for HOME below.
  if (xdg && *xdg) return fs::path(xdg) / "thornveil";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "thornveil";
}

IoResult Storage::EnsureFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return IoResult::Ok();
  fs::path parent = folder.parent_path();
  // Only the last folder gets mode 0700; parents get the default permissions. An error here is not
  // checked, as the Mkdir below then fails and reports it.
  if (!parent.empty() && !fs::is_directory(parent, ec)) fs::create_directories(parent, ec);
  if (FileOps::Current().Mkdir(folder.string(), 0700) != 0) {
    if (errno != EEXIST) return Errno("mkdir", folder);
    // Lost a race to another creator, or the name is taken by something that is not a folder.
    if (!fs::is_directory(folder, ec)) {
      errno = ENOTDIR;
      return Errno("mkdir", folder);
    }
  }
  return IoResult::Ok();
}

const fs::path& Storage::DataFolder() {
  std::lock_guard lock(g_folderMutex);
  if (!g_folderSet) {
    g_folder = DefaultDataFolder();
    g_folderSet = true;
    EnsureFolder(g_folder);
  }
  return g_folder;
}

IoResult Storage::SetDataFolder(const fs::path& folder) {
  auto r = EnsureFolder(folder);
  std::lock_guard lock(g_folderMutex);
  // The folder is adopted even when it could not be made; the returned result tells the caller.
  g_folder = folder;
  g_folderSet = true;
  return r;
}

std::optional<std::string> Storage::Read(const fs::path& path) {
  FileOps& ops = FileOps::Current();
  int fd = ops.Open(path.string(), O_RDONLY, 0);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = ops.Read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ops.Close(fd);
      // What was read so far is dropped, so a cut-off read never passes for a whole file. An empty
      // file gives an empty string instead.
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ops.Close(fd);
  return out;
}

IoResult Storage::Write(const fs::path& path, std::string_view data) {
  FileOps& ops = FileOps::Current();
  // Truncates in place, so a failure part-way leaves the file short; WriteDurable avoids that.
  int fd = ops.Open(path.string(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return Errno("open", path);
  auto r = WriteAll(ops, fd, data, path);
  // A close error is reported only if the write went well, so the first failure is the one
  // returned.
  if (ops.Close(fd) != 0 && r.ok) return Errno("close", path);
  return r;
}

IoResult Storage::Append(const fs::path& path, std::string_view data) {
  FileOps& ops = FileOps::Current();
  int fd = ops.Open(path.string(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (fd < 0) return Errno("open", path);
  auto r = WriteAll(ops, fd, data, path);
  if (ops.Close(fd) != 0 && r.ok) return Errno("close", path);
  return r;
}

IoResult Storage::SyncFolder(const fs::path& folder) {
  FileOps& ops = FileOps::Current();
  // A bare file name has an empty parent path, which means the current folder.
  int fd = ops.Open(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY, 0);
  if (fd < 0) return Errno("open folder", folder);
  int rc = ops.Fsync(fd);
  // The error is taken before Close, which could overwrite errno.
  IoResult r = rc == 0 ? IoResult::Ok() : Errno("fsync folder", folder);
  ops.Close(fd);
  return r;
}

IoResult Storage::WriteDurable(const fs::path& path, std::string_view data) {
  FileOps& ops = FileOps::Current();
  fs::path folder = path.parent_path();
  fs::path temp = path;
  // The process id separates processes and the counter separates calls within one: process 812
  // first writes "save.tmp812_0" for "save".
  temp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(g_tempCounter.fetch_add(1));
  int fd = ops.Open(temp.string(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return Errno("open", temp);
  IoResult r = WriteAll(ops, fd, data, temp);
  // The data must reach the disk before the rename, or a crash could leave the final name on
  // incomplete contents.
  if (r.ok && ops.Fsync(fd) != 0) r = Errno("fsync", temp);
  if (ops.Close(fd) != 0 && r.ok) r = Errno("close", temp);
  if (r.ok && ops.Rename(temp.string(), path.string()) != 0) r = Errno("rename", temp);
  if (!r.ok) {
    ops.Unlink(temp.string());
    return r;
  }
  // The rename changes the folder, so the folder needs its own sync to keep it through a crash.
  return SyncFolder(folder);
}

IoResult Storage::Delete(const fs::path& path) {
  if (FileOps::Current().Unlink(path.string()) != 0 && errno != ENOENT) return Errno("delete", path);
  return IoResult::Ok();
}

IoResult Storage::Rename(const fs::path& from, const fs::path& to) {
  if (FileOps::Current().Rename(from.string(), to.string()) != 0) return Errno("rename", from);
  return IoResult::Ok();
}

int Storage::RemoveTemporaries(const fs::path& path) {
  const std::string prefix = path.filename().string() + ".tmp";
  int removed = 0;
  for (const auto& p : List(path.parent_path())) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (p.filename().string().rfind(prefix, 0) != 0) continue;
    if (Delete(p)) ++removed;
  }
  return removed;
}

fs::path Storage::AsideName(const fs::path& file, std::string_view mark) {
  const CivilTime t = Clock::UtcCivil();
  char stamp[40];
  // Zero-padded fields, largest first, make names from different moments sort by time.
  std::snprintf(stamp, sizeof stamp, "%04d_%02d_%02dT%02d_%02d_%02d_%03d", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.millisecond);
  // The first try has no number; later ones add "_1" up to "_999".
  for (int n = 0; n < 1000; ++n) {
    fs::path to = file;
    to += std::string(mark) + stamp + (n ? "_" + std::to_string(n) : "");
    if (!Exists(to)) return to;
  }
  return {};
}

std::optional<fs::path> Storage::SetAside(const fs::path& file, std::string_view mark) {
  const fs::path to = AsideName(file, mark);
  if (to.empty() || !Rename(file, to)) return std::nullopt;
  SyncFolder(file.parent_path());
  return to;
}

bool Storage::Exists(const fs::path& path) {
  // With an error code the check does not throw; a path that cannot be examined counts as absent.
  std::error_code ec;
  return fs::exists(path, ec);
}

std::vector<fs::path> Storage::List(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path());
  // Directory order is unspecified, so sorting gives callers a repeatable one.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace thornveil::engine
