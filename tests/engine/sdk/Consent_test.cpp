/*
 * Walks Consent through update, form and stored answer, and checks what each step does to the
 * status, the privacy record and the answer's file. An update has to come first, since it settles
 * whether a form is required; the form then stores the answer and opens the way for ad requests.
 * RequireConsent scripts the answer the form will give, unless a presenter is set and the player's
 * answer is awaited. The answer's file outlives a run, so later tests also check restarts, resets
 * and failed writes.
 */
#include "engine/sdk/Consent.hpp"

#include <gtest/gtest.h>

#include "engine/core/RunState.hpp"
#include "engine/sdk/PrivacyRecord.hpp"
#include "engine/storage/FileOps.hpp"
#include "engine/storage/Storage.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class ConsentTest : public testing::EngineTest {
 protected:
  std::optional<std::string> UpdateNow() {
    std::optional<std::string> error;
    bool done = false;
    Consent::Update({}, [&](std::optional<std::string> e) {
      error = e;
      done = true;
    });
    EXPECT_FALSE(done);
    // The callback holds references to locals, so it has to run within these frames, before the
    // helper returns.
    StepFrames(2);
    EXPECT_TRUE(done);
    return error;
  }
  void FormNow() {
    bool done = false;
    Consent::LoadAndShowConsentFormIfRequired([&](std::optional<std::string>) { done = true; });
    StepFrames(2);
    EXPECT_TRUE(done);
  }
  // The player answers again through the privacy options.
  void Reanswer() {
    bool done = false;
    Consent::ShowPrivacyOptionsForm([&](std::optional<std::string>) { done = true; });
    StepFrames(2);
    EXPECT_TRUE(done);
  }
};

TEST_F(ConsentTest, ARegionWithoutConsentAsksNothing) {
  EXPECT_FALSE(Consent::CanRequestAds()) << "nothing is known before the first update";
  EXPECT_FALSE(UpdateNow());
  FormNow();
  EXPECT_EQ(Consent::Status(), ConsentStatus::NotRequired);
  EXPECT_TRUE(Consent::CanRequestAds());
  EXPECT_EQ(Consent::formShownCount(), 0);
  EXPECT_EQ(Consent::StoredString(Consent::ADDITIONAL_CONSENT_KEY), "");
}

// The answer decides the stored string and the privacy record; either answer lets adverts load.
TEST_F(ConsentTest, TheFormsAnswerIsStoredAndSharedWithThePrivacyRecord) {
  struct Case {
    ConsentAnswer answer;
    const char* prefix;
    ConsentGrant grant;
  };
  for (const Case& c : {Case{ConsentAnswer::Accept, "1~", ConsentGrant::Granted},
                        Case{ConsentAnswer::Decline, "2~~", ConsentGrant::Denied}}) {
    SCOPED_TRACE(c.prefix);
    // Without this reset the second case would find the first one's stored answer, and its update
    // would give Obtained instead of Required.
    Consent::Reset();
    Consent::RequireConsent(c.answer);
    EXPECT_FALSE(UpdateNow());
    EXPECT_EQ(Consent::Status(), ConsentStatus::Required);
    EXPECT_FALSE(Consent::CanRequestAds());
    EXPECT_EQ(PrivacyRecord::Current().analyticsStorage, ConsentGrant::Denied);
    FormNow();
    EXPECT_EQ(Consent::Status(), ConsentStatus::Obtained);
    EXPECT_TRUE(Consent::CanRequestAds());
    // rfind with position 0 can match only at the start, so this is a prefix test: a string with
    // "1~" further in gives npos, not 0.
    EXPECT_EQ(Consent::StoredString(Consent::ADDITIONAL_CONSENT_KEY).rfind(c.prefix, 0), 0u);
    EXPECT_EQ(PrivacyRecord::Current().analyticsStorage, c.grant);
    EXPECT_EQ(PrivacyRecord::Current().adStorage, c.grant);
    EXPECT_EQ(PrivacyRecord::Current().adPersonalization, c.grant);
  }
}

TEST_F(ConsentTest, AnUpdateErrorLeavesTheStatusUnknown) {
  Consent::RequireConsent(ConsentAnswer::Error);
  auto error = UpdateNow();
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->empty());
  EXPECT_EQ(Consent::Status(), ConsentStatus::Unknown);
  EXPECT_FALSE(Consent::CanRequestAds());
}

// A later launch finds the answer in its own file; a reset forgets it and the form asks again.
TEST_F(ConsentTest, TheAnswerOutlivesTheRunUntilReset) {
  Consent::RequireConsent(ConsentAnswer::Accept);
  UpdateNow();
  FormNow();
  RunState::ResetAll();
  // The scripted answer is now Decline, so the Granted seen below can only come from the Accept
  // stored before the run was reset.
  Consent::RequireConsent(ConsentAnswer::Decline);
  UpdateNow();
  EXPECT_EQ(Consent::Status(), ConsentStatus::Obtained);
  EXPECT_EQ(PrivacyRecord::Current().adConsent, ConsentGrant::Granted);
  Consent::Reset();
  EXPECT_FALSE(Consent::CanRequestAds());
  EXPECT_EQ(Consent::StoredString(Consent::ADDITIONAL_CONSENT_KEY), "");
  UpdateNow();
  EXPECT_EQ(Consent::Status(), ConsentStatus::Required);
}

// The answer is written like a save: a write cut off at any byte leaves the earlier answer whole.
TEST_F(ConsentTest, ACutOffWriteLeavesTheEarlierAnswerWhole) {
  Consent::RequireConsent(ConsentAnswer::Accept);
  UpdateNow();
  FormNow();
  const auto before = Storage::Read(Consent::FilePath());
  ASSERT_TRUE(before);
  // The budgets cut the write off before its first byte and at two points further in.
  for (long long budget : {0LL, 3LL, 12LL}) {
    SCOPED_TRACE(budget);
    auto ops = std::make_shared<FaultyFileOps>();
    ops->failAfterBytes = budget;
    {
      ScopedFileOps scope(ops);
      // Decline differs from the stored Accept, so a file that was replaced in spite of the fault
      // would not equal the earlier contents. Reanswer still expects its callback, so a failed
      // write must not hold up the form.
      Consent::RequireConsent(ConsentAnswer::Decline);
      Reanswer();
    }
    EXPECT_EQ(Storage::Read(Consent::FilePath()), before);
  }
  // A rename that fails leaves it whole too, with no temporary beside it.
  auto ops = std::make_shared<FaultyFileOps>();
  ops->failRename = true;
  {
    ScopedFileOps scope(ops);
    Reanswer();
  }
  EXPECT_EQ(Storage::Read(Consent::FilePath()), before);
  // The scripted answer is still Decline from the loop above. With the faulty file operations out
  // of scope it is written this time, which shows the unchanged files before were due to the
  // faults and not to an answer that was never given.
  Reanswer();
  EXPECT_NE(Storage::Read(Consent::FilePath()), before) << "the next answer is written";
  for (const auto& p : Storage::List(data_.Path()))
    EXPECT_EQ(p.filename().string().find(".tmp"), std::string::npos) << p;
}

TEST_F(ConsentTest, AWindowFormWaitsForThePlayer) {
  std::function<void(bool)> answer;
  Consent::SetPresenter([&](std::function<void(bool)> done) { answer = std::move(done); });
  Consent::RequireConsent(ConsentAnswer::Accept);
  UpdateNow();
  bool done = false;
  Consent::LoadAndShowConsentFormIfRequired([&](std::optional<std::string>) { done = true; });
  StepSeconds(10);
  EXPECT_TRUE(Consent::IsFormShowing());
  EXPECT_FALSE(done);
  // The scripted answer was Accept, so finding the declined string shows that the window's answer
  // is the one stored.
  answer(false);
  StepFrames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(Consent::StoredString(Consent::ADDITIONAL_CONSENT_KEY), Consent::DECLINED_STRING);
}

}  // namespace
}  // namespace thornveil::engine
