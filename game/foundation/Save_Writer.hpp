#pragma once
// Writes save texts to their slot pair on one background thread. A pair holds one file at
// rest; a write goes to the member that is missing, older or unreadable, through a temporary
// file that is fsynced and renamed over it, and only then is the other member deleted, so a
// cut-off write always leaves the newest complete copy on disk. A member of a higher save
// generation than the text (a copy newer than the one this game loaded) is set aside, never
// replaced or deleted.
//
// Each text is checked to read back as a save first; one that does not is never written, and
// ends like a failed write (files unchanged, the completed count not moved, callbacks run). A text
// the save checked as it serialised it comes with that answer, which stands for the check.
//
// A request made while a write runs is queued: per pair only the newest text waits, and it is
// written as soon as the running write ends. Callbacks run on the main thread once the write
// carrying their text has ended, successfully or not.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/json/Json.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil {

class Save_Writer {
 public:
  enum class Pair { Main, Backup };

  static Save_Writer& Instance();

  // Queues a write (main thread) of a text of the given save generation (0: unknown). Returns the
  // count that CompletedWriteCount passes once this text, or a newer one, is on disk.
  std::int64_t Submit(const std::filesystem::path& folder, Pair pair, std::string text, std::function<void()> callback,
                      std::int64_t generation = 0);
  // The same for a text checked while it was serialised (Save::ToCheckedJSON): it is not parsed
  // again, and a refused one ends like a failed write.
  std::int64_t SubmitChecked(const std::filesystem::path& folder, Pair pair, std::string text,
                             engine::json::ReadResult check, std::function<void()> callback, std::int64_t generation);
  // Sequence number of the newest write that reached the disk (writes end in order).
  std::int64_t CompletedWriteCount() const { return completed_.load(std::memory_order_acquire); }
  // True while a write runs or waits.
  bool IsBusy() const;
  // Runs the callbacks of ended writes (main thread).
  void RunCompletedCallbacks();
  // Blocks until nothing runs or waits, then runs the callbacks.
  void WaitForIdle();
  // Drops the waiting writes and waits for the running one; every dropped callback still runs.
  void CancelPendingAndWait();

  // The job itself: writes text to the pair in folder.
  static engine::IoResult WritePair(const std::filesystem::path& folder, Pair pair, std::string_view text,
                                    std::int64_t generation = 0);
  static const char* MemberName(Pair pair, bool memberB);

  // Raised on the main thread when a write fails after the one before it succeeded (or none
  // came before): once per streak of failures, so the player hears of it once.
  static inline engine::Event<> onWriteFailed;
  // Whether the last write that ended failed, and why.
  bool LastWriteFailed() const;
  std::string LastWriteError() const;

  // Set by runs on the fixed step: each write is waited for at the start of the frame after it
  // was asked for, so what follows a save keeps to game time however slow the disk is.
  static inline bool isWaitingNextFrame = false;
  // Wall seconds those waits have held the main thread (main thread only): a frame's timing
  // leaves them out, as a window's frame never waits for the disk.
  double DiskWaitSeconds() const { return diskWaitSeconds_; }

  ~Save_Writer();

 private:
  Save_Writer() = default;
  struct Job {
    std::int64_t seq = 0;
    Pair pair = Pair::Main;
    std::int64_t generation = 0;
    std::filesystem::path folder;
    std::string text;
    std::optional<engine::json::ReadResult> check;  // made while serialising; none: parse the text
    std::vector<std::function<void()>> callbacks;
  };
  std::int64_t Queue(const std::filesystem::path& folder, Pair pair, std::string text,
                     std::optional<engine::json::ReadResult> check, std::function<void()> callback,
                     std::int64_t generation);
  void WorkerLoop();
  void EnsureWorker();
  void SchedulePump();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  bool running_ = false;  // a job is being written
  bool stop_ = false;
  std::thread worker_;
  std::int64_t nextSeq_ = 1;
  std::atomic<std::int64_t> completed_{0};
  std::vector<std::function<void()>> done_;
  bool lastFailed_ = false;  // the last ended write failed
  bool failing_ = false;     // within a streak of failures (the player was told)
  std::string lastError_;
  double diskWaitSeconds_ = 0.0;
};

}  // namespace thornveil
