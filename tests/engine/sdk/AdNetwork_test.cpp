/*
 * Exercises AdNetwork's load, show and token parsing by stepping time and reading back its
 * recorded counters. Its functions are static and share one token queue, so a test queues tokens
 * first, then loads, then shows. A queued nofill fails a load, while closed and failed tokens
 * settle a show. Once a presenter is set, its answer settles the show instead and the queue is
 * left alone.
 */
#include "engine/sdk/AdNetwork.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/sdk/PrivacyRecord.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class AdNetworkTest : public testing::EngineTest {
 protected:
  // Loads one advert and steps until its answer is in.
  std::shared_ptr<RewardedAd> Load(const std::string& unit, std::optional<std::string>* error = nullptr,
                                   AdRequest request = {}) {
    std::shared_ptr<RewardedAd> got;
    bool answered = false;
    // The callback writes to this call's locals by reference, so the steps below must bring the
    // answer before Load returns.
    AdNetwork::LoadRewardedAd(unit, request, [&](std::shared_ptr<RewardedAd> ad, std::optional<std::string> e) {
      got = std::move(ad);
      if (error) *error = e;
      answered = true;
    });
    EXPECT_FALSE(answered) << "a load never answers inside the call";
    // The two steps add up to LOAD_SECONDS + 0.1, so the answer has to fall in the 0.2 seconds
    // around the mark.
    StepSeconds(AdNetwork::LOAD_SECONDS - 0.1);
    EXPECT_FALSE(answered) << "a load takes a second of real time";
    StepSeconds(0.2);
    EXPECT_TRUE(answered);
    return got;
  }
};

TEST_F(AdNetworkTest, InitialiseReportsThePlaceholderAdapterOnALaterFrame) {
  std::vector<AdapterStatus> status;
  AdNetwork::Initialize([&](const std::vector<AdapterStatus>& s) { status = s; });
  EXPECT_TRUE(status.empty());
  StepFrames(1);
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].name, "placeholder");
  EXPECT_TRUE(status[0].ready);
  EXPECT_EQ(AdNetwork::Recorded().initializeCalls, 1);
}

TEST_F(AdNetworkTest, LoadsFillOrFailWithAPrintableText) {
  struct Case {
    const char* unit;
    std::vector<AdToken> tokens;
    bool fills;
  };
  // In the last case the nofill waits behind a rewarded token and still fails the load, so a load
  // looks past the head of the queue.
  for (const Case& c : {Case{"unit", {}, true}, Case{"", {}, false}, Case{"unit", {AdToken::NoFill}, false},
                        Case{"unit", {AdToken::Rewarded, AdToken::NoFill}, false}}) {
    SCOPED_TRACE(std::string(c.unit) + " tokens " + std::to_string(c.tokens.size()));
    AdNetwork::Reset();
    AdNetwork::QueueTokens(c.tokens);
    std::optional<std::string> error;
    auto ad = Load(c.unit, &error);
    EXPECT_EQ(ad != nullptr, c.fills);
    EXPECT_EQ(!error.has_value(), c.fills);
    if (error) {
      EXPECT_FALSE(error->empty());
    }
  }
}

TEST_F(AdNetworkTest, EachLoadRecordsItsPersonalisationAndRestriction) {
  // AdRequest{true} is recorded as personalized false and the default request as true, so the flag
  // set here is an opt-out.
  Load("unit", nullptr, AdRequest{true});
  PrivacyRecord::Current().restrictedDataProcessing = true;
  Load("unit");
  const auto& loads = AdNetwork::Recorded().loads;
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_FALSE(loads[0].personalized);
  EXPECT_FALSE(loads[0].restricted);
  EXPECT_TRUE(loads[1].personalized);
  EXPECT_TRUE(loads[1].restricted);
}

// Shows take show tokens in order and skip the load's nofill; without one they pay.
TEST_F(AdNetworkTest, ShowTokensDecideTheOutcomeInOrder) {
  // The first load uses up the nofill, the second fills and its show takes closed. The next show
  // takes failed, and the third finds the queue empty and pays.
  AdNetwork::QueueTokens({AdToken::NoFill, AdToken::Closed, AdToken::Failed});
  struct Seen {
    int rewards = 0, closed = 0, failed = 0, paid = 0;
  };
  auto show = [&](Seen& seen) {
    auto ad = Load("unit");
    if (!ad) ad = Load("unit");  // the queued nofill took the first load
    ad->onAdFullScreenContentClosed = [&] { ++seen.closed; };
    ad->onAdFullScreenContentFailed = [&](const std::string&) { ++seen.failed; };
    // Adding 1 + value checks count and amount together: one event of 0 gives 1, two give 2, and
    // one event of 5 would give 6.
    ad->onAdPaid = [&](std::int64_t value, const std::string&) { seen.paid += 1 + static_cast<int>(value); };
    AdNetwork::Show(ad, [&](const AdReward&) { ++seen.rewards; });
    EXPECT_FALSE(AdNetwork::CanShowAd(*ad)) << "an advert shows once";
    StepSeconds(AdNetwork::ADVERT_SECONDS + 0.1);
    return ad;
  };
  Seen closed, failed, paid;
  auto first = show(closed);
  show(failed);
  show(paid);
  EXPECT_EQ(closed.rewards, 0);
  EXPECT_EQ(closed.closed, 1);
  EXPECT_EQ(failed.failed, 1);
  EXPECT_EQ(failed.closed, 0);
  EXPECT_EQ(paid.rewards, 1);
  EXPECT_EQ(paid.closed, 1);
  EXPECT_EQ(paid.paid, 1) << "paid events carry 0";
  EXPECT_THROW(AdNetwork::Show(first, {}), std::logic_error);
  EXPECT_EQ(AdNetwork::Recorded().showsRewarded, 1);
  EXPECT_EQ(AdNetwork::Recorded().showsClosed, 1);
  EXPECT_EQ(AdNetwork::Recorded().showsFailed, 1);
}

TEST_F(AdNetworkTest, TheWindowsAdvertDecidesWhenAPresenterIsSet) {
  std::function<void(bool)> finish;
  AdNetwork::SetPresenter([&](std::function<void(bool)> done) { finish = std::move(done); });
  AdNetwork::QueueTokens({AdToken::Closed});
  auto ad = Load("unit");
  int rewards = 0;
  AdNetwork::Show(ad, [&](const AdReward&) { ++rewards; });
  StepSeconds(30);
  EXPECT_EQ(rewards, 0) << "the advert stays up until the window answers";
  ASSERT_TRUE(finish);
  finish(true);
  EXPECT_EQ(rewards, 0) << "the answer comes through the main-thread queue";
  StepFrames(1);
  EXPECT_EQ(rewards, 1);
  // The queued closed token would have denied the reward, yet finish(true) paid it and the token
  // is still there.
  EXPECT_EQ(AdNetwork::QueuedTokenCount(), 1u) << "the window's advert takes no token";
}

TEST_F(AdNetworkTest, TokenListsParseOrNameTheBadWord) {
  std::vector<AdToken> tokens;
  std::string error;
  EXPECT_TRUE(AdNetwork::ParseTokenList("rewarded,closed,failed,nofill", tokens, error));
  EXPECT_EQ(tokens, (std::vector<AdToken>{AdToken::Rewarded, AdToken::Closed, AdToken::Failed, AdToken::NoFill}));
  // The empty piece after a trailing comma counts as a bad word, and words match by exact case.
  for (const char* bad : {"rewarded,skip", "", "rewarded,", "Rewarded"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(AdNetwork::ParseTokenList(bad, tokens, error));
    EXPECT_NE(error.find("unknown ad token"), std::string::npos);
  }
}

}  // namespace
}  // namespace thornveil::engine
