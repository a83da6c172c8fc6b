/*
 * Checks how consent follows from the stored consent string and from the platform's status. One
 * test hands strings straight to the prefix check. The other takes Consent through reset, update
 * and form for each row of a table, then compares the status, IsConsent and IsRequired.
 */
#include "game/foundation/ConsentHelper.hpp"

#include <gtest/gtest.h>

#include "engine/core/RunState.hpp"
#include "engine/device/Device.hpp"
#include "engine/sdk/Consent.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class ConsentHelperTest : public testing::EngineTest {
 protected:
  // The last test turns on isEditor in the shared device facts, so they are put back for the tests
  // that follow.
  ~ConsentHelperTest() override { Device::ResetFacts(); }
};

// The refusal is the three characters 2~~ at the start. "2~~abc" still refuses, while "2~" is one
// character short and counts as consent.
TEST_F(ConsentHelperTest, OnlyAStringThatBeginsWithTheRefusalGrantsNothing) {
  struct Case {
    const char* s;
    bool consent;
  };
  for (const Case& c :
       {Case{"2~~", false}, Case{"2~~abc", false}, Case{"1~5", true}, Case{"", true}, Case{"2~", true}}) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(ConsentHelper::IsConsentStringInPlayerPref(c.s), c.consent);
  }
}

// IsConsent over the platform's statuses, in a region that requires consent and in one that
// does not: required regions read the stored string, the others the status alone.
TEST_F(ConsentHelperTest, ConsentFollowsTheStatusAndTheStoredString) {
  enum class Step { None, Update, Form };
  struct Case {
    const char* name;
    bool regionRequires;
    ConsentAnswer answer;
    Step step;
    ConsentStatus status;
    bool consent;
  };
  const Case cases[] = {
      {"unknown, not required", false, ConsentAnswer::Accept, Step::None, ConsentStatus::Unknown, false},
      {"not required", false, ConsentAnswer::Accept, Step::Form, ConsentStatus::NotRequired, true},
      {"unknown, required region", true, ConsentAnswer::Accept, Step::None, ConsentStatus::Unknown, false},
      {"required, no answer", true, ConsentAnswer::Accept, Step::Update, ConsentStatus::Required, false},
      {"obtained by accept", true, ConsentAnswer::Accept, Step::Form, ConsentStatus::Obtained, true},
      {"obtained by decline", true, ConsentAnswer::Decline, Step::Form, ConsentStatus::Obtained, false},
      {"update error", true, ConsentAnswer::Error, Step::Form, ConsentStatus::Unknown, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Status and stored string outlive a case, so both are cleared before the region is set.
    RunState::ResetAll();
    Consent::Reset();
    if (c.regionRequires) Consent::RequireConsent(c.answer);
    // The Form step runs the update as well, because the form is shown on the status that the
    // update found.
    if (c.step != Step::None) Consent::Update({}, {});
    StepFrames(2);
    if (c.step == Step::Form) Consent::LoadAndShowConsentFormIfRequired({});
    StepFrames(2);
    ASSERT_EQ(Consent::Status(), c.status);
    EXPECT_EQ(ConsentHelper::IsConsent(), c.consent);
    // Required is not the opposite of consent: after a decline the region still requires it and
    // IsConsent is false.
    EXPECT_EQ(ConsentHelper::IsRequired(),
              c.regionRequires && c.step != Step::None && c.answer != ConsentAnswer::Error);
  }
  Device::Facts().isEditor = true;
  EXPECT_TRUE(ConsentHelper::IsConsent()) << "the editor asks nothing";
}

}  // namespace
}  // namespace thornveil
