/*
 * Passes file work to the POSIX calls through one process-wide object that can be swapped at run
 * time. Methods that take a path ask an optional guard first, and those that take a descriptor go
 * straight to the system. The fault-injecting subclass either sets errno and fails, or falls
 * through to the base method, so the guard still applies to it. One mutex covers both the
 * installed object and the guard.
 */
#include "engine/storage/FileOps.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

namespace thornveil::engine {

namespace {
std::mutex g_mutex;
// Built on the first call, so it is ready whatever the order of static initialisation. Callers
// hold g_mutex.
std::shared_ptr<FileOps>& Slot() {
  static std::shared_ptr<FileOps> ops = std::make_shared<FileOps>();
  return ops;
}
}  // namespace

int FileOps::Open(const std::string& path, int flags, int mode) {
  if (!Allowed(path)) return -1;
  // O_CLOEXEC keeps the descriptor from leaking into a program started by exec.
  return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}
ssize_t FileOps::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
ssize_t FileOps::Read(int fd, void* data, std::size_t size) { return ::read(fd, data, size); }
int FileOps::Fsync(int fd) { return ::fsync(fd); }
int FileOps::Close(int fd) { return ::close(fd); }
int FileOps::Rename(const std::string& from, const std::string& to) {
  if (!Allowed(from) || !Allowed(to)) return -1;
  return ::rename(from.c_str(), to.c_str());
}
int FileOps::Unlink(const std::string& path) {
  if (!Allowed(path)) return -1;
  return ::unlink(path.c_str());
}
int FileOps::Mkdir(const std::string& path, int mode) {
  if (!Allowed(path)) return -1;
  return ::mkdir(path.c_str(), static_cast<mode_t>(mode));
}

namespace {
std::function<bool(const std::string&)>& Guard() {
  static std::function<bool(const std::string&)> guard;
  return guard;
}
}  // namespace

void FileOps::SetPathGuard(std::function<bool(const std::string& path)> guard) {
  std::lock_guard lock(g_mutex);
  Guard() = std::move(guard);
}

bool FileOps::Allowed(const std::string& path) {
  std::function<bool(const std::string&)> guard;
  {
    // The guard is copied under the lock and called outside it: g_mutex is not recursive, so a
    // guard that called Current() while it was held would deadlock.
    std::lock_guard lock(g_mutex);
    guard = Guard();
  }
  if (!guard || guard(path)) return true;
  // Callers build their error from errno, so a refusal has to set it as a failed system call
  // would.
  errno = EACCES;
  return false;
}

std::shared_ptr<FileOps> FileOps::Set(std::shared_ptr<FileOps> ops) {
  std::lock_guard lock(g_mutex);
  auto prev = Slot();
  // Null installs a fresh FileOps, so the slot is never empty and Current() can dereference it.
  Slot() = ops ? std::move(ops) : std::make_shared<FileOps>();
  return prev;
}

FileOps& FileOps::Current() {
  std::lock_guard lock(g_mutex);
  return *Slot();
}

int FaultyFileOps::Open(const std::string& path, int flags, int mode) {
  // A read-only open passes even when this fault is on.
  if (failOpenForWrite && (flags & (O_WRONLY | O_RDWR))) {
    errno = EACCES;
    return -1;
  }
  return FileOps::Open(path, flags, mode);
}

ssize_t FaultyFileOps::Write(int fd, const void* data, std::size_t size) {
  if (diskFull) {
    errno = ENOSPC;
    return -1;
  }
  if (failAfterBytes >= 0) {
    long long left = failAfterBytes - bytesWritten;
    if (left <= 0) {
      errno = EIO;
      return -1;
    }
    // With a budget of 10 and 8 bytes written, a write of 5 is cut to 2; the next call finds
    // nothing left and fails with EIO.
    if (static_cast<long long>(size) > left) size = static_cast<std::size_t>(left);
  }
  ssize_t n = FileOps::Write(fd, data, size);
  if (n > 0) bytesWritten += n;
  return n;
}

int FaultyFileOps::Fsync(int fd) {
  if (failFsync) {
    errno = EIO;
    return -1;
  }
  return FileOps::Fsync(fd);
}

int FaultyFileOps::Rename(const std::string& from, const std::string& to) {
  ++renameCalls;
  if (failRename) {
    errno = EIO;
    return -1;
  }
  return FileOps::Rename(from, to);
}

}  // namespace thornveil::engine
