/*
 * Plays the part of a rewarded-ad network: loads and shows are answered from a queue of scripted
 * tokens, or, for shows, by a presenter when one is set. Answers go through the engine's queue and
 * reach the callbacks after the call that asked for them has returned. The settings, tokens and
 * counters sit in one shared state that the answers look up again when they run. An advert goes
 * from loaded to shown once, and a show needs its caller to keep the advert alive until it has
 * closed.
 */
#include "engine/sdk/AdNetwork.hpp"

#include <deque>
#include <stdexcept>

#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/PrivacyRecord.hpp"

namespace thornveil::engine {

namespace {

struct NetworkState {
  AdNetwork::Presenter presenter;
  bool mainThreadEvents = false;
  bool pauseOnBackground = false;
  std::vector<std::string> testDeviceIds;
  std::deque<AdToken> tokens;
  bool throwOnNextShow = false;
  std::uint64_t nextId = 1;
  AdNetwork::Stats stats;
};

// The reset callback is registered once, on first use, and puts the whole state back to its
// defaults.
NetworkState& N() {
  static NetworkState state;
  static const bool registered = (RunState::OnReset([] { state = NetworkState{}; }), true);
  (void)registered;
  return state;
}

// Runs fn on the main thread once `seconds` of real time have passed, never inside the caller.
// The wait re-posts itself each frame; nothing holds it but the engine's queue, so a queue that
// goes with its engine takes the wait along.
struct PendingAnswer {
  Engine* engine = nullptr;
  double due = 0;
  std::function<void()> fn;
};

void Poll(const std::shared_ptr<PendingAnswer>& p) {
  // The small tolerance keeps a rounding error from costing another frame. A wait of 0 seconds is
  // due at its first poll.
  if (p->engine->RealtimeSinceStartup() + 1e-9 < p->due) {
    p->engine->Post([p] { Poll(p); });
    return;
  }
  // Moved out first, so whatever the callback captured is released when this call returns, not
  // when the last copy of p goes.
  auto run = std::move(p->fn);
  if (run) run();
}

// Without a current engine fn is dropped and its answer never comes.
void PostAfter(double seconds, std::function<void()> fn) {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return;
  auto p =
      std::make_shared<PendingAnswer>(PendingAnswer{engine, engine->RealtimeSinceStartup() + seconds, std::move(fn)});
  engine->Post([p] { Poll(p); });
}

// Takes the oldest token of the wanted kind and steps over the others, which keep their order.
// With closed, nofill, rewarded queued, a load takes nofill, and two shows take closed and then
// rewarded.
std::optional<AdToken> TakeToken(bool forShow) {
  auto& q = N().tokens;
  for (auto it = q.begin(); it != q.end(); ++it) {
    const bool isShowToken = *it != AdToken::NoFill;
    if (isShowToken == forShow) {
      AdToken t = *it;
      q.erase(it);
      return t;
    }
  }
  return std::nullopt;
}

void Call(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

void AdNetwork::SetPresenter(Presenter presenter) { N().presenter = std::move(presenter); }
void AdNetwork::SetRaiseAdEventsOnMainThread(bool on) { N().mainThreadEvents = on; }
void AdNetwork::SetAppPauseOnBackground(bool on) { N().pauseOnBackground = on; }
void AdNetwork::SetRequestConfiguration(std::vector<std::string> testDeviceIds) {
  N().testDeviceIds = std::move(testDeviceIds);
}
const std::vector<std::string>& AdNetwork::TestDeviceIds() { return N().testDeviceIds; }

void AdNetwork::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
  ++N().stats.initializeCalls;
  PostAfter(0.0, [done = std::move(done)] {
    if (done) done({AdapterStatus{ADAPTER_NAME, true}});
  });
}

void AdNetwork::LoadRewardedAd(const std::string& unitId, const AdRequest& request,
                               std::function<void(std::shared_ptr<RewardedAd>, std::optional<std::string>)> done) {
  auto& n = N();
  const PrivacyRecord& privacy = PrivacyRecord::Current();
  n.stats.loads.push_back(AdLoadRecord{unitId, !request.nonPersonalized, privacy.restrictedDataProcessing});
  // The outcome is settled now, while the counters move only when the answer arrives. An empty
  // unit id is tested first, so it uses up no nofill token.
  std::optional<std::string> error;
  if (unitId.empty())
    error = "Invalid request: the ad unit id is empty.";
  else if (TakeToken(false))
    error = "No fill: the placeholder adapter has no advert for this request.";
  PostAfter(LOAD_SECONDS, [done = std::move(done), error] {
    auto& state = N();
    if (error) {
      ++state.stats.loadErrors;
      if (done) done(nullptr, error);
      return;
    }
    ++state.stats.fills;
    auto ad = std::make_shared<RewardedAd>();
    ad->id_ = state.nextId++;
    if (done) done(ad, std::nullopt);
  });
}

bool AdNetwork::CanShowAd(const RewardedAd& ad) { return !ad.destroyed_ && !ad.shown_; }

void AdNetwork::Show(const std::shared_ptr<RewardedAd>& ad, std::function<void(const AdReward&)> onReward) {
  auto& n = N();
  if (n.throwOnNextShow) {
    // Cleared before throwing, so just one show fails this way. The advert is not yet marked as
    // shown and can be offered again.
    n.throwOnNextShow = false;
    throw std::runtime_error("the ad network failed while handing over the advert");
  }
  if (!ad || !CanShowAd(*ad)) throw std::logic_error("this advert cannot be shown");
  // Marked at once rather than on opening, so a second Show of the same advert throws even while
  // the first is still waiting.
  ad->shown_ = true;
  // The pending callbacks hold the advert weakly: if the caller lets go of it early, neither the
  // reward nor the closed event is raised.
  std::weak_ptr<RewardedAd> weak = ad;
  // Ends a show in a fixed order: the paid event, the reward, then closed. An unpaid show raises
  // closed alone.
  auto finish = [weak, onReward = std::move(onReward)](bool paid) {
    auto a = weak.lock();
    if (!a) return;
    if (paid) {
      ++N().stats.showsRewarded;
      Call([&] {
        if (a->onAdPaid) a->onAdPaid(0, "USD");
      });
      if (onReward) onReward(AdReward{"Reward", 1});
    } else {
      ++N().stats.showsClosed;
    }
    Call(a->onAdFullScreenContentClosed);
  };
  // With a presenter the queue is left untouched. Without one, an empty queue counts as a rewarded
  // show.
  std::optional<AdToken> taken = n.presenter ? std::nullopt : TakeToken(true);
  const AdToken token = taken.value_or(AdToken::Rewarded);
  if (token == AdToken::Failed) {
    // The failure is counted even when the advert is already gone, and neither opened nor closed
    // is raised for it.
    PostAfter(0.0, [weak] {
      ++N().stats.showsFailed;
      if (auto a = weak.lock(); a && a->onAdFullScreenContentFailed)
        a->onAdFullScreenContentFailed("The advert failed to open full screen.");
    });
    return;
  }
  // Posted ahead of the answer below, so that opening and impression are queued before the reward
  // and closing.
  PostAfter(0.0, [weak] {
    if (auto a = weak.lock()) {
      Call(a->onAdFullScreenContentOpened);
      Call(a->onAdImpressionRecorded);
    }
  });
  if (n.presenter) {
    // The window's advert answers once, in a later frame.
    n.presenter([finish](bool paid) { PostAfter(0.0, [finish, paid] { finish(paid); }); });
    return;
  }
  const bool paid = token == AdToken::Rewarded;
  PostAfter(paid ? ADVERT_SECONDS : CLOSED_EARLY_SECONDS, [finish, paid] { finish(paid); });
}

void AdNetwork::Destroy(RewardedAd& ad) { ad.destroyed_ = true; }

std::optional<AdToken> AdNetwork::ParseToken(std::string_view word) {
  if (word == "rewarded") return AdToken::Rewarded;
  if (word == "closed") return AdToken::Closed;
  if (word == "failed") return AdToken::Failed;
  if (word == "nofill") return AdToken::NoFill;
  return std::nullopt;
}

// Splits at commas without trimming, so a space makes a word unknown. An empty list or a trailing
// comma yields an empty word and is refused too. On failure out still holds the tokens read before
// the bad word.
bool AdNetwork::ParseTokenList(std::string_view list, std::vector<AdToken>& out, std::string& error) {
  out.clear();
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    std::string_view word =
        list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    auto token = ParseToken(word);
    if (!token) {
      error = "unknown ad token '" + std::string(word) + "' (rewarded, closed, failed or nofill)";
      return false;
    }
    out.push_back(*token);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return true;
}

void AdNetwork::QueueTokens(const std::vector<AdToken>& tokens) {
  for (AdToken t : tokens) N().tokens.push_back(t);
}
std::size_t AdNetwork::QueuedTokenCount() { return N().tokens.size(); }
void AdNetwork::ThrowOnNextShow() { N().throwOnNextShow = true; }

const AdNetwork::Stats& AdNetwork::Recorded() { return N().stats; }
// Drops the presenter, settings, tokens and counters together. Answers already posted still run
// and count into the fresh state.
void AdNetwork::Reset() { N() = NetworkState{}; }

}  // namespace thornveil::engine
