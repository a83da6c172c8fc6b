#pragma once
// Private storage: the data folder and file operations on it, including a durable write
// (temporary file in the same folder, fsync, rename, fsync the folder).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil::engine {

struct IoResult {
  bool ok = true;
  int error = 0;  // errno of the failed step
  std::string message;
  explicit operator bool() const { return ok; }
  static IoResult Ok() { return {}; }
  static IoResult Fail(int err, std::string msg) { return IoResult{false, err, std::move(msg)}; }
};

class Storage {
 public:
  // $XDG_DATA_HOME/thornveil, else ~/.local/share/thornveil.
  static std::filesystem::path DefaultDataFolder();
  // The folder every save, preference and log lives in. Created 0700 on first use.
  static const std::filesystem::path& DataFolder();
  static IoResult SetDataFolder(const std::filesystem::path& folder);
  static IoResult EnsureFolder(const std::filesystem::path& folder);

  static std::optional<std::string> Read(const std::filesystem::path& path);
  static IoResult Write(const std::filesystem::path& path, std::string_view data);
  static IoResult Append(const std::filesystem::path& path, std::string_view data);
  // Replaces the file only once the new bytes are on disk; the old file stays on any failure.
  static IoResult WriteDurable(const std::filesystem::path& path, std::string_view data);
  static IoResult Delete(const std::filesystem::path& path);  // a missing file is not a failure
  static IoResult Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  static IoResult SyncFolder(const std::filesystem::path& folder);
  // Removes what cut-off durable writes of path left beside it ("<name>.tmp…"); for a start,
  // when no write of path runs. How many were removed.
  static int RemoveTemporaries(const std::filesystem::path& path);
  // A name beside file that nothing has yet: "<name><mark><UTC stamp>", with "_N" added when an
  // earlier copy took it, so a copy kept aside never replaces an earlier one. Empty when none is
  // found.
  static std::filesystem::path AsideName(const std::filesystem::path& file, std::string_view mark);
  // Renames file to its aside name and makes the rename durable; the new path, none on failure.
  static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view mark);
  static bool Exists(const std::filesystem::path& path);
  static std::vector<std::filesystem::path> List(const std::filesystem::path& folder);
};

}  // namespace thornveil::engine
