#pragma once
// Logging in the game's one-line form ("Class >> Method: PASS. message Detail: 'detail'"),
// with levels and sinks: a file in the data folder, standard error, and a capture for tests.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil::engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };
enum class Outcome { Pass, Fail, Skip };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  // "Class >> Method: PASS. message Detail: 'detail'" (FAIL logs as an error, SKIP as info).
  static void Result(std::string_view cls, std::string_view method, Outcome outcome, std::string_view message,
                     std::string_view detail = {});
  static std::string FormatResult(std::string_view cls, std::string_view method, Outcome outcome,
                                  std::string_view message, std::string_view detail = {});

  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);
  static void ClearSinks();
  static void SetMinLevel(LogLevel level);
  static LogLevel MinLevel();

  // Removes the rich-text tags the game uses in log lines (<color=...>, </color>, <b>, <i>, <size=...>).
  static std::string StripRichText(std::string_view text);
};

// Appends lines to a file, rich-text tags stripped.
class FileLogSink : public LogSink {
 public:
  explicit FileLogSink(std::filesystem::path path);
  ~FileLogSink() override;
  void Write(const LogEntry& entry) override;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
};

// Writes warnings and errors (or everything at or above a level) to standard error.
class StderrLogSink : public LogSink {
 public:
  explicit StderrLogSink(LogLevel min = LogLevel::Warning) : min_(min) {}
  void Write(const LogEntry& entry) override;

 private:
  LogLevel min_;
};

// Keeps every entry for tests to inspect.
class CaptureLogSink : public LogSink {
 public:
  void Write(const LogEntry& entry) override;
  std::vector<LogEntry> Entries() const;
  bool Contains(std::string_view fragment) const;
  std::size_t Count(std::string_view fragment) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

// Installs a capture sink for the life of a scope.
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  CaptureLogSink& operator*() { return *sink_; }
  CaptureLogSink* operator->() { return sink_.get(); }

 private:
  std::shared_ptr<CaptureLogSink> sink_;
};

}  // namespace thornveil::engine
