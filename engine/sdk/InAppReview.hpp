#pragma once
// The store's in-app review, as a sandbox: a request step and a launch step, each answered
// through the main-thread queue a frame later. No review is ever sent anywhere; in the window the
// launch shows a notice saying so, which the player dismisses.
#include <functional>

namespace thornveil::engine {

class InAppReview {
 public:
  // What the request hands to the launch; the sandbox always grants a flow.
  struct ReviewInfo {
    bool isValid = false;
  };

  // The window's notice: shown at launch, calls done once when dismissed. Without one the launch
  // completes on its own.
  using Presenter = std::function<void(std::function<void()> done)>;
  static void SetPresenter(Presenter presenter);

  static void RequestReviewFlow(std::function<void(const ReviewInfo&)> done);
  static void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done);

  struct Stats {
    int requested = 0;
    int launched = 0;
    int completed = 0;
  };
  static const Stats& Recorded();
};

}  // namespace thornveil::engine
