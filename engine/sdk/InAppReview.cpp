/*
 * Plays the two review steps, request and launch, counting each and answering through callbacks. A
 * launch goes through the presenter when one is set and otherwise finishes by itself; both ways
 * meet in the same finish step, which counts the completion just before calling done.
 */
#include "engine/sdk/InAppReview.hpp"

#include <memory>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"

namespace thornveil::engine {

namespace {

struct ReviewState {
  InAppReview::Presenter presenter;
  InAppReview::Stats stats;
};

ReviewState& S() {
  static ReviewState state;
  // A run reset clears the counters only; the presenter stays installed.
  static const bool registered = (RunState::OnReset([] { state.stats = {}; }), true);
  (void)registered;
  return state;
}

// With no engine running the callback runs at once, inside the caller's own call.
void PostOrRun(std::function<void()> fn) {
  if (auto* engine = Engine::CurrentOrNull())
    engine->Post(std::move(fn));
  else
    fn();
}

}  // namespace

void InAppReview::SetPresenter(Presenter presenter) { S().presenter = std::move(presenter); }

void InAppReview::RequestReviewFlow(std::function<void(const ReviewInfo&)> done) {
  ++S().stats.requested;
  PostOrRun([done = std::move(done)] {
    if (done) done(ReviewInfo{true});
  });
}

void InAppReview::LaunchReviewFlow(const ReviewInfo&, std::function<void()> done) {
  ++S().stats.launched;
  auto finish = [done = std::move(done)]() mutable {
    PostOrRun([done = std::move(done)] {
      ++S().stats.completed;
      if (done) done();
    });
  };
  if (S().presenter) {
    // The notice may answer more than once (a click and a key); only the first counts.
    auto once = std::make_shared<std::function<void()>>(std::move(finish));
    S().presenter([once] {
      if (!*once) return;
      // Taken out and emptied before it runs, so a repeated answer, even one made during f, finds
      // nothing to call.
      auto f = std::move(*once);
      *once = nullptr;
      f();
    });
    return;
  }
  finish();
}

const InAppReview::Stats& InAppReview::Recorded() { return S().stats; }

}  // namespace thornveil::engine
