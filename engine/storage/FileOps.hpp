#pragma once
// The POSIX calls that private storage makes, behind one seam so tests can inject faults.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace thornveil::engine {

class FileOps {
 public:
  virtual ~FileOps() = default;
  virtual int Open(const std::string& path, int flags, int mode);
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual ssize_t Read(int fd, void* data, std::size_t size);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const std::string& from, const std::string& to);
  virtual int Unlink(const std::string& path);
  virtual int Mkdir(const std::string& path, int mode);

  // The ops storage uses now; null restores the real ones.
  static std::shared_ptr<FileOps> Set(std::shared_ptr<FileOps> ops);
  static FileOps& Current();
  // Asked before the real ops touch a path; a refusal fails the call with EACCES. The test
  // runner uses it to keep every test out of the player's own data folder.
  static void SetPathGuard(std::function<bool(const std::string& path)> guard);

 protected:
  static bool Allowed(const std::string& path);
};

// Injects faults: fail writes after a byte budget, report a full disk, fail renames or opens.
// Each fault sets errno like the real failure would.
class FaultyFileOps : public FileOps {
 public:
  // Writes beyond this many bytes in total fail (a partial write is made up to the budget).
  long long failAfterBytes = -1;
  bool diskFull = false;      // every write fails with ENOSPC
  bool failRename = false;    // rename fails with EIO
  bool failFsync = false;     // fsync fails with EIO
  bool failOpenForWrite = false;  // opening for write fails with EACCES
  int renameCalls = 0;
  long long bytesWritten = 0;

  int Open(const std::string& path, int flags, int mode) override;
  ssize_t Write(int fd, const void* data, std::size_t size) override;
  int Fsync(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
};

// Installs ops for a scope.
class ScopedFileOps {
 public:
  explicit ScopedFileOps(std::shared_ptr<FileOps> ops) : previous_(FileOps::Set(std::move(ops))) {}
  ~ScopedFileOps() { FileOps::Set(previous_); }

 private:
  std::shared_ptr<FileOps> previous_;
};

}  // namespace thornveil::engine
