/*
 * Moves save texts from the calling thread to disk through a queue guarded by one mutex. Queue
 * files a text; the worker thread takes jobs from the front, checks and writes them with the lock
 * released, then puts their callbacks in done_. A pump posted to the engine, or a blocking wait,
 * runs those callbacks outside the worker. wake_ tells the worker of new jobs or of the end, and
 * idle_ tells waiters that the queue has emptied.
 */
#include "game/foundation/Save_Writer.hpp"

#include <chrono>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Loader.hpp"

namespace thornveil {

namespace fs = std::filesystem;
using engine::IoResult;
using engine::Log;
using engine::Outcome;
using engine::Storage;

Save_Writer& Save_Writer::Instance() {
  static Save_Writer writer;
  return writer;
}

Save_Writer::~Save_Writer() {
  {
    std::unique_lock lock(mutex_);
    // Progress asked for before the program ends is still written.
    idle_.wait(lock, [&] { return queue_.empty() && !running_; });
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

const char* Save_Writer::MemberName(Pair pair, bool memberB) {
  if (pair == Pair::Main) return memberB ? Save::MAIN_SAVE_SLOT_PATH_B + 1 : Save::MAIN_SAVE_SLOT_PATH_A + 1;
  return memberB ? Save::BACKUP_SAVE_SLOT_PATH_B + 1 : Save::BACKUP_SAVE_SLOT_PATH_A + 1;
}

std::int64_t Save_Writer::Submit(const fs::path& folder, Pair pair, std::string text, std::function<void()> callback,
                                 std::int64_t generation) {
  return Queue(folder, pair, std::move(text), std::nullopt, std::move(callback), generation);
}

std::int64_t Save_Writer::SubmitChecked(const fs::path& folder, Pair pair, std::string text,
                                        engine::json::ReadResult check, std::function<void()> callback,
                                        std::int64_t generation) {
  return Queue(folder, pair, std::move(text), std::move(check), std::move(callback), generation);
}

std::int64_t Save_Writer::Queue(const fs::path& folder, Pair pair, std::string text,
                                std::optional<engine::json::ReadResult> check, std::function<void()> callback,
                                std::int64_t generation) {
  std::int64_t seq;
  {
    std::lock_guard lock(mutex_);
    EnsureWorker();
    Job* waiting = nullptr;
    for (auto& j : queue_)
      if (j.pair == pair) waiting = &j;
    if (waiting) {
      // The newer text carries everything the waiting one did.
      waiting->text = std::move(text);
      // Check, generation and folder must change with the text: an old check left here would vouch
      // for a text it was not made from.
      waiting->check = std::move(check);
      waiting->generation = generation;
      waiting->folder = folder;
      if (callback) waiting->callbacks.push_back(std::move(callback));
      // The merged job keeps its number and its place, so numbers still leave the queue in rising
      // order and completed_ does not step back.
      seq = waiting->seq;
    } else {
      Job j;
      j.seq = nextSeq_++;
      j.pair = pair;
      j.generation = generation;
      j.folder = folder;
      j.text = std::move(text);
      j.check = std::move(check);
      if (callback) j.callbacks.push_back(std::move(callback));
      seq = j.seq;
      queue_.push_back(std::move(j));
    }
  }
  wake_.notify_all();
  SchedulePump();
  // One below the job's number, so the caller waits for a count greater than this: the first job
  // is 1, the call returns 0, and its success moves the count from 0 to 1.
  return seq - 1;
}

bool Save_Writer::LastWriteFailed() const {
  std::lock_guard lock(mutex_);
  return lastFailed_;
}

std::string Save_Writer::LastWriteError() const {
  std::lock_guard lock(mutex_);
  return lastError_;
}

bool Save_Writer::IsBusy() const {
  std::lock_guard lock(mutex_);
  return running_ || !queue_.empty();
}

void Save_Writer::EnsureWorker() {
  // Called with mutex_ held; a thread started here blocks on that mutex until Queue lets go of it.
  if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
}

void Save_Writer::WorkerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) {
      if (stop_) return;
      continue;
    }
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Set in the same locked step as the pop; otherwise a waiter could see an empty queue and
    // nothing running while this job is still unwritten.
    running_ = true;
    lock.unlock();

    IoResult r;
    // A text that came unchecked is parsed here rather than on the main thread: the walk costs
    // as much as the serialising.
    const bool parsed = !job.check;
    auto check = parsed ? engine::json::Check<Save>(job.text) : std::move(*job.check);
    if (!check) {
      Log::Result("Save", "SaveNow", Outcome::Fail,
                  parsed ? "The save did not survive its own parse and was not written."
                         : "The save failed the check made as it was serialised and was not written.",
                  check.ToString());
      r = IoResult::Fail(0, "the text does not read back as a save");
    } else {
      try {
        r = WritePair(job.folder, job.pair, job.text, job.generation);
      } catch (const std::exception& e) {
        // An exception that left the thread function would end the program, so it becomes a failed
        // result.
        r = IoResult::Fail(0, e.what());
      }
    }
    if (r) {
      // Stored before running_ is cleared, so whoever finds the writer idle also sees the new
      // count.
      completed_.store(job.seq, std::memory_order_release);
    } else if (check) {
      Log::Result("Save", "SaveNow", Outcome::Fail, "The save could not be written; the files on disk are unchanged.",
                  r.message);
    }

    lock.lock();
    running_ = false;
    lastFailed_ = !r;
    if (!r) {
      lastError_ = r.message;
      // Goes through done_ to be raised where the callbacks run, ahead of this job's own. For
      // fail, fail, success, fail it is queued at the first and the fourth.
      if (!failing_) done_.push_back([] { onWriteFailed.Raise(); });
      failing_ = true;
    } else {
      failing_ = false;
    }
    for (auto& cb : job.callbacks) done_.push_back(std::move(cb));
    if (queue_.empty()) idle_.notify_all();
  }
}

void Save_Writer::RunCompletedCallbacks() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so the callbacks run without the mutex: one that asks for another save would
    // otherwise deadlock in Queue.
    ready.swap(done_);
  }
  for (auto& cb : ready) {
    try {
      cb();
    } catch (const std::exception& e) {
      Log::Error(std::string("Save >> callback: ") + e.what());
    }
  }
}

void Save_Writer::WaitForIdle() {
  {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return queue_.empty() && !running_; });
  }
  RunCompletedCallbacks();
}

void Save_Writer::CancelPendingAndWait() {
  {
    std::unique_lock lock(mutex_);
    for (auto& j : queue_) {
      Log::Result("Save", "SaveNow", Outcome::Skip, "A waiting save was dropped by the account reset.");
      for (auto& cb : j.callbacks) done_.push_back(std::move(cb));
    }
    queue_.clear();
    // The queue is empty by now, so the running job's end signals idle_.
    idle_.wait(lock, [&] { return !running_; });
  }
  RunCompletedCallbacks();
}

void Save_Writer::SchedulePump() {
  // Delivers callbacks inside frames: re-posts itself while writes are outstanding. A pump
  // left in a destroyed engine's queue simply never runs; the next request posts a new one.
  auto* engine = engine::Engine::CurrentOrNull();
  if (!engine) return;
  engine->Post([this] {
    if (isWaitingNextFrame) {
      const auto begin = std::chrono::steady_clock::now();
      WaitForIdle();
      diskWaitSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      return;
    }
    RunCompletedCallbacks();
    // A write may end between the run above and this test; the second run delivers its callbacks,
    // since no further pump is posted.
    if (IsBusy())
      SchedulePump();
    else
      RunCompletedCallbacks();
  });
}

IoResult Save_Writer::WritePair(const fs::path& folder, Pair pair, std::string_view text, std::int64_t generation) {
  fs::path a = folder / MemberName(pair, false);
  fs::path b = folder / MemberName(pair, true);
  bool hasA = Storage::Exists(a), hasB = Storage::Exists(b);
  // Members are read only to compare them: with both present, or to guard a counted text.
  const bool compare = (hasA && hasB) || generation > 0;
  auto read = [&](const fs::path& p, bool has) -> std::optional<Save> {
    if (!has || !compare) return std::nullopt;
    auto bytes = Storage::Read(p);
    return bytes ? Save::CreateFromJSON(*bytes, true) : std::nullopt;
  };
  std::optional<Save> docA = read(a, hasA), docB = read(b, hasB);
  // A copy newer than this text was not the one loaded: it is kept aside for recovery rather
  // than lost under an older game's progress.
  auto keepIfNewer = [&](const fs::path& p, std::optional<Save>& doc, bool& has) {
    // A text of generation 7 sets aside a member of generation 9 but leaves one of 7 or lower in
    // the pair. Generation 0 or an unreadable member skips the guard.
    if (!doc || doc->saveGeneration <= generation || generation <= 0) return true;
    auto to = Save_Loader::SetAside(p, Save_Loader::KEPT_NEWER_MARK);
    if (!to) return false;
    Log::Warning("Save >> SaveNow: " + p.filename().string() + " holds a newer save (generation " +
                 std::to_string(doc->saveGeneration) + ", this one " + std::to_string(generation) +
                 "); it is kept as " + to->filename().string());
    doc.reset();
    has = false;
    return true;
  };
  if (!keepIfNewer(a, docA, hasA) || !keepIfNewer(b, docB, hasB))
    return IoResult::Fail(0, "a newer save in the pair could not be kept aside");
  // With no member present, A is written and other stays empty, so nothing is deleted afterwards.
  fs::path target = a, other;
  bool otherUnreadable = false;
  if (hasA && hasB) {
    // A write was cut off before its delete: replace the older or unreadable member.
    bool replaceA = !docA || (docB && Save_Loader::Compare(*docA, *docB) < 0);
    // On a tie, or when B alone is unreadable, B is the one replaced.
    target = replaceA ? a : b;
    other = replaceA ? b : a;
    // Comes out true just when neither member could be read; the one not overwritten is then set
    // aside instead of deleted.
    otherUnreadable = replaceA ? !docB : !docA;
  } else if (hasA) {
    target = b;
    other = a;
  } else if (hasB) {
    target = a;
    other = b;
  }
  IoResult r = Storage::WriteDurable(target, text);
  // Leaving here keeps the other member, which must not go before the new text is on disk.
  if (!r) return r;
  if (!other.empty() && otherUnreadable) {
    Save_Loader::SetAside(other);
  } else if (!other.empty()) {
    // A failed delete is a warning, not a failed write: the new text is stored, and the next write
    // to this pair finds both members and compares them.
    if (auto d = Storage::Delete(other); !d)
      Log::Warning("Save >> SaveNow: the older slot file stays: " + d.message);
    else
      Storage::SyncFolder(folder);
  }
  return IoResult::Ok();
}

}  // namespace thornveil
