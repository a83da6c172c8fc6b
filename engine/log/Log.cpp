/*
 * Passes each log line that meets the minimum level to every registered sink. The sink list and
 * level sit in one state behind a mutex, while the file and capture sinks guard their own data
 * with a mutex each. Result lines are put together by FormatResult and then take the same path as
 * plain ones. The file and standard error sinks strip rich-text tags; the capture sink keeps the
 * text as logged.
 */
#include "engine/log/Log.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Event.hpp"

namespace thornveil::engine {

namespace {
struct LogState {
  std::mutex mutex;
  std::vector<std::shared_ptr<LogSink>> sinks;
  LogLevel min = LogLevel::Info;
};
LogState& State() {
  static LogState* s = new LogState();  // outlives static destructors that may still log
  return *s;
}
const char* OutcomeText(Outcome o) {
  switch (o) {
    case Outcome::Pass: return "PASS";
    case Outcome::Fail: return "FAIL";
    case Outcome::Skip: return "SKIP";
  }
  return "";
}
}  // namespace

void LogListenerException(const char* what) { Log::Error(std::string("listener threw: ") + what); }

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  std::vector<std::shared_ptr<LogSink>> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (level < s.min) return;
    // Sinks are called on a copy of the list, after the lock is released, so a sink may itself log
    // or change the list without deadlocking. The copied pointers keep a sink alive if it's
    // removed meanwhile, and it may still receive this entry.
    sinks = s.sinks;
  }
  LogEntry entry{level, std::string(text)};
  for (auto& sink : sinks) sink->Write(entry);
}

std::string Log::FormatResult(std::string_view cls, std::string_view method, Outcome outcome,
                              std::string_view message, std::string_view detail) {
  std::string out;
  // The fixed parts take at most 23 characters, so 32 spare bytes avoid a second allocation.
  out.reserve(cls.size() + method.size() + message.size() + detail.size() + 32);
  out.append(cls).append(" >> ").append(method).append(": ").append(OutcomeText(outcome)).append(".");
  if (!message.empty()) out.append(" ").append(message);
  if (!detail.empty()) out.append(" Detail: '").append(detail).append("'");
  return out;
}

void Log::Result(std::string_view cls, std::string_view method, Outcome outcome, std::string_view message,
                 std::string_view detail) {
  LogLevel level = outcome == Outcome::Fail ? LogLevel::Error : LogLevel::Info;
  Write(level, FormatResult(cls, method, outcome, message, detail));
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(State().mutex);
  State().sinks.push_back(std::move(sink));
}
void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  std::lock_guard lock(State().mutex);
  auto& v = State().sinks;
  // Compares pointers and erases every match, so a sink added twice goes completely.
  v.erase(std::remove(v.begin(), v.end(), sink), v.end());
}
void Log::ClearSinks() {
  std::lock_guard lock(State().mutex);
  State().sinks.clear();
}
void Log::SetMinLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().min = level;
}
LogLevel Log::MinLevel() {
  std::lock_guard lock(State().mutex);
  return State().min;
}

std::string Log::StripRichText(std::string_view text) {
  static constexpr std::string_view tags[] = {"color", "/color", "b", "/b", "i", "/i", "size", "/size"};
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      auto close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view inner = text.substr(i + 1, close - i - 1);
        // The name ends at the first '=', so "color=#fff" is matched as "color"; without one it's
        // the whole inner text.
        std::string_view name = inner.substr(0, inner.find('='));
        bool known = std::find(std::begin(tags), std::end(tags), name) != std::end(tags);
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    // Unknown tags and a lone '<' are kept: "<b>HP</b> <5>" becomes "HP <5>".
    out.push_back(text[i++]);
  }
  return out;
}

FileLogSink::FileLogSink(std::filesystem::path path) : path_(std::move(path)) {
  file_ = std::fopen(path_.c_str(), "a");
  // Said once, here: every later line would otherwise vanish without a word.
  if (!file_)
    std::fprintf(stderr, "cannot open the log file %s (%s); the log goes unwritten\n", path_.c_str(),
                 std::strerror(errno));
}
FileLogSink::~FileLogSink() {
  if (file_) std::fclose(file_);
}
void FileLogSink::Write(const LogEntry& entry) {
  std::lock_guard lock(mutex_);
  if (!file_) return;
  // Indexed by the level's numeric value, so the order must follow LogLevel.
  static constexpr const char* names[] = {"DEBUG", "INFO", "WARN", "ERROR"};
  std::string line = Log::StripRichText(entry.text);
  std::fprintf(file_, "[%s] %s\n", names[static_cast<int>(entry.level)], line.c_str());
  // Flushes each line so that it isn't left in the process's buffer if the program ends abruptly.
  std::fflush(file_);
}

void StderrLogSink::Write(const LogEntry& entry) {
  if (entry.level < min_) return;
  std::string line = Log::StripRichText(entry.text);
  std::fprintf(stderr, "%s\n", line.c_str());
}

void CaptureLogSink::Write(const LogEntry& entry) {
  std::lock_guard lock(mutex_);
  entries_.push_back(entry);
}
std::vector<LogEntry> CaptureLogSink::Entries() const {
  std::lock_guard lock(mutex_);
  // Returns a copy made under the lock, so callers can go through it while other threads log.
  return entries_;
}
// Takes no lock here, since Count locks the same non-recursive mutex.
bool CaptureLogSink::Contains(std::string_view fragment) const { return Count(fragment) > 0; }
std::size_t CaptureLogSink::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  // Counts entries that hold the fragment, not its occurrences within one entry.
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.text.find(fragment) != std::string::npos;
  }));
}
void CaptureLogSink::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

// The minimum level still applies, so entries below it don't reach the capture.
ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureLogSink>()) { Log::AddSink(sink_); }
ScopedLogCapture::~ScopedLogCapture() { Log::RemoveSink(sink_); }

}  // namespace thornveil::engine
