#pragma once
// The ad network the game talks to: no network behind it. One mediation adapter, "placeholder".
// Loads answer after one second of real time (they fill, or fail with a printable text; an
// empty ad-unit id is a load error), each loaded advert can be shown once, and paid events carry
// 0. Every answer arrives through the main-thread queue in a later frame.
//
// Where a window is open, a presenter puts up a full-screen placeholder advert and reports
// whether it ran to the end (paid) or was closed early. Without one, a queue of tokens decides
// the outcomes in order: a show takes the first show token (rewarded, closed, failed), a load
// the first nofill; with none left, shows pay and loads fill.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil::engine {

enum class AdToken { Rewarded, Closed, Failed, NoFill };

struct AdapterStatus {
  std::string name;
  bool ready = false;
};

// What a request asks for beyond its ad unit. Restricted data processing is read from the
// privacy record when the request is made.
struct AdRequest {
  bool nonPersonalized = false;
};

struct AdLoadRecord {
  std::string unitId;
  bool personalized = true;
  bool restricted = false;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

class RewardedAd {
 public:
  std::function<void(std::int64_t value, const std::string& currencyCode)> onAdPaid;
  std::function<void()> onAdImpressionRecorded;
  std::function<void()> onAdClicked;
  std::function<void()> onAdFullScreenContentOpened;
  std::function<void()> onAdFullScreenContentClosed;
  std::function<void(const std::string& error)> onAdFullScreenContentFailed;

  std::uint64_t Id() const { return id_; }
  bool IsDestroyed() const { return destroyed_; }

 private:
  friend class AdNetwork;
  std::uint64_t id_ = 0;
  bool shown_ = false;
  bool destroyed_ = false;
};

class AdNetwork {
 public:
  static constexpr double LOAD_SECONDS = 1.0;
  static constexpr double ADVERT_SECONDS = 5.0;
  // A headless advert closed early is closed this long after it opened.
  static constexpr double CLOSED_EARLY_SECONDS = 2.0;
  static constexpr const char* ADAPTER_NAME = "placeholder";

  // The window's full-screen advert: shows it and calls done(paid) once, when the countdown ran
  // out (true) or the player closed it early (false).
  using Presenter = std::function<void(std::function<void(bool paid)> done)>;
  static void SetPresenter(Presenter presenter);

  static void SetRaiseAdEventsOnMainThread(bool on);
  static void SetAppPauseOnBackground(bool on);
  static void SetRequestConfiguration(std::vector<std::string> testDeviceIds);
  static const std::vector<std::string>& TestDeviceIds();

  static void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done);
  static void LoadRewardedAd(const std::string& unitId, const AdRequest& request,
                             std::function<void(std::shared_ptr<RewardedAd>, std::optional<std::string> error)> done);
  static bool CanShowAd(const RewardedAd& ad);
  // Throws std::logic_error for an advert that cannot be shown (destroyed or shown already).
  static void Show(const std::shared_ptr<RewardedAd>& ad, std::function<void(const AdReward&)> onReward);
  static void Destroy(RewardedAd& ad);

  // The headless outcome queue.
  static std::optional<AdToken> ParseToken(std::string_view word);
  static bool ParseTokenList(std::string_view list, std::vector<AdToken>& out, std::string& error);
  static void QueueTokens(const std::vector<AdToken>& tokens);
  static std::size_t QueuedTokenCount();
  // Tests: the next Show throws, as a broken SDK would.
  static void ThrowOnNextShow();

  struct Stats {
    int initializeCalls = 0;
    std::vector<AdLoadRecord> loads;
    int fills = 0;
    int loadErrors = 0;
    int showsRewarded = 0;
    int showsClosed = 0;
    int showsFailed = 0;
  };
  static const Stats& Recorded();
  static void Reset();
};

}  // namespace thornveil::engine
