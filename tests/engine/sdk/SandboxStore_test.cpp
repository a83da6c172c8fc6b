/*
 * Covers the sandbox store from start to settled purchase, and then the ledger file that holds
 * confirmed transactions until they are acknowledged. The store becomes ready a frame after
 * Initialize, takes one purchase at a time and delivers its result a frame after the answer. An
 * answer can come from Answer, from a standing answer or from a presenter. The ledger is written
 * before the result is delivered, so the later tests damage that file or its writing and check
 * that paid transactions survive.
 */
#include "engine/sdk/SandboxStore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/storage/Storage.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class SandboxStoreTest : public testing::EngineTest {
 protected:
  // The store is static, so it is reset on both sides of a test: products, presenter and standing
  // answer must not leak in or out.
  SandboxStoreTest() { SandboxStore::Reset(); }
  ~SandboxStoreTest() override { SandboxStore::Reset(); }

  void StartReady() {
    SandboxStore::Initialize({{"gems_small", "Gems", "$1.99"}, {"pack_a", "Pack", "$4.99"}}, nullptr);
    StepFrames(1);
    ASSERT_TRUE(SandboxStore::IsReady());
  }
  // Finds the copies made of bad ledgers by their name: the ledger's file name, then the aside
  // mark, then any ending.
  std::vector<std::filesystem::path> AsideCopies() const {
    std::vector<std::filesystem::path> out;
    const std::string prefix = std::string(SandboxStore::LEDGER_FILE) + SandboxStore::ASIDE_MARK;
    for (const auto& p : Storage::List(data_.Path()))
      if (p.filename().string().rfind(prefix, 0) == 0) out.push_back(p);
    return out;
  }
};

TEST_F(SandboxStoreTest, ReadyComesAFrameLaterAndOnlyForTheLatestStart) {
  int ready = 0;
  SandboxStore::Initialize({{"a", "A", "$1"}}, [&] { ++ready; });
  EXPECT_FALSE(SandboxStore::IsReady());
  EXPECT_EQ(ready, 0) << "ready never comes inside the call";
  // Adding 10 instead of 1 tells the callbacks apart: 10 means the second alone ran, 1 the first
  // alone, and 11 both.
  SandboxStore::Initialize({{"b", "B", "$1"}}, [&] { ready += 10; });
  StepFrames(1);
  EXPECT_EQ(ready, 10) << "a replaced start's ready call is dropped";
  EXPECT_TRUE(SandboxStore::IsReady());
  EXPECT_EQ(SandboxStore::FindProduct("a"), nullptr);
  ASSERT_NE(SandboxStore::FindProduct("b"), nullptr);
}

TEST_F(SandboxStoreTest, APurchaseOpensOnlyWhenReadySoldAndNoneOpen) {
  // Given to the purchases that must be refused, so a late callback fails the test even though
  // Purchase returned false.
  auto never = [](const StorePurchaseResult&) { ADD_FAILURE() << "a refused purchase never answers"; };
  EXPECT_FALSE(SandboxStore::Purchase("gems_small", never)) << "not ready";
  StartReady();
  EXPECT_FALSE(SandboxStore::Purchase("unsold", never));
  bool answered = false;
  ASSERT_TRUE(SandboxStore::Purchase("gems_small", [&](const StorePurchaseResult&) { answered = true; }));
  EXPECT_TRUE(SandboxStore::IsPurchaseOpen());
  EXPECT_EQ(SandboxStore::OpenPurchaseSku(), "gems_small");
  EXPECT_FALSE(SandboxStore::Purchase("pack_a", never)) << "one already open";
  StepFrames(3);
  EXPECT_FALSE(answered) << "an open confirmation waits for its answer";
  EXPECT_EQ(SandboxStore::Recorded().purchasesOpened, 1);
}

TEST_F(SandboxStoreTest, EachAnswerArrivesALaterFrameAndOnlyConfirmWritesTheLedger) {
  struct Case {
    StoreAnswer answer;
    bool inLedger;
  };
  for (const Case& c :
       {Case{StoreAnswer::Confirm, true}, Case{StoreAnswer::Cancel, false}, Case{StoreAnswer::Fail, false}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    SandboxStore::Reset();
    // A transaction confirmed in an earlier case would still be in the file, and Cancel would then
    // count 1 instead of 0.
    Storage::Delete(SandboxStore::LedgerPath());
    StartReady();
    std::optional<StorePurchaseResult> got;
    ASSERT_TRUE(SandboxStore::Purchase("pack_a", [&](const StorePurchaseResult& r) { got = r; }));
    ASSERT_TRUE(SandboxStore::Answer(c.answer));
    EXPECT_FALSE(SandboxStore::IsPurchaseOpen());
    EXPECT_FALSE(got) << "the answer is delivered in a later frame";
    // The ledger already holds a confirmed id before the game hears of it.
    auto ledger = SandboxStore::PendingTransactions();
    // The ledger was read before any frame ran. If the game stopped between the answer and its
    // delivery, the paid transaction would still be on disk.
    ASSERT_EQ(ledger.size(), c.inLedger ? 1u : 0u);
    StepFrames(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->answer, c.answer);
    EXPECT_EQ(got->transaction.sku, "pack_a");
    // A cancelled or failed purchase still names its sku, but its id is empty because nothing was
    // recorded.
    EXPECT_EQ(got->transaction.id.empty(), !c.inLedger);
    if (c.inLedger) {
      EXPECT_EQ(ledger[0], got->transaction);
    }
    EXPECT_FALSE(SandboxStore::Answer(c.answer)) << "nothing is open any more";
  }
}

TEST_F(SandboxStoreTest, TransactionIdsAreUniqueAndAcknowledgingRemovesOnlyThatOne) {
  StartReady();
  // With a standing answer a purchase settles without a call to Answer, so one frame per round is
  // enough to collect its id.
  SandboxStore::SetStandingAnswer(StoreAnswer::Confirm);
  std::vector<std::string> ids;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(
        SandboxStore::Purchase("gems_small", [&](const StorePurchaseResult& r) { ids.push_back(r.transaction.id); }));
    StepFrames(1);
  }
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_NE(ids[1], ids[2]);
  EXPECT_NE(ids[0], ids[2]);
  // The middle one is removed on purpose: code that dropped the first or the last entry would
  // leave the wrong ids behind.
  EXPECT_TRUE(SandboxStore::Acknowledge(ids[1]));
  EXPECT_FALSE(SandboxStore::Acknowledge(ids[1])) << "already gone";
  auto ledger = SandboxStore::PendingTransactions();
  ASSERT_EQ(ledger.size(), 2u);
  EXPECT_EQ(ledger[0].id, ids[0]);
  EXPECT_EQ(ledger[1].id, ids[2]);
  EXPECT_EQ(SandboxStore::Recorded().acknowledged, 1);
}

TEST_F(SandboxStoreTest, AFailedLedgerWriteFailsThePurchaseInsteadOfConfirmingIt) {
  StartReady();
  SandboxStore::FailNextLedgerWrite();
  std::optional<StorePurchaseResult> got;
  ASSERT_TRUE(SandboxStore::Purchase("gems_small", [&](const StorePurchaseResult& r) { got = r; }));
  // Answer still returns true, because there was an open purchase to settle. The write failure
  // shows in the delivered result, which turns from Confirm into Fail.
  ASSERT_TRUE(SandboxStore::Answer(StoreAnswer::Confirm));
  StepFrames(1);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->answer, StoreAnswer::Fail);
  EXPECT_TRUE(got->transaction.id.empty());
  EXPECT_FALSE(got->error.empty());
  EXPECT_TRUE(SandboxStore::PendingTransactions().empty());
}

TEST_F(SandboxStoreTest, AnUnreadableLedgerIsSetAsideAndANewOneStarts) {
  // Three ways to be unreadable: text that is not JSON, an object whose transactions is not an
  // array, and an array where the object should be.
  for (const char* garbage : {"not json", "{\"transactions\":3}", "[1,2]"}) {
    SCOPED_TRACE(garbage);
    SandboxStore::Reset();
    // Without clearing, the "set aside" line logged by the pass before would satisfy the check
    // below.
    log_->Clear();
    ASSERT_TRUE(Storage::Write(SandboxStore::LedgerPath(), garbage));
    std::string error;
    EXPECT_TRUE(SandboxStore::PendingTransactions(&error).empty());
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(log_->Contains("set aside"));
    EXPECT_FALSE(Storage::Exists(SandboxStore::LedgerPath()));
    const auto aside = AsideCopies();
    ASSERT_FALSE(aside.empty());
    // Copies from earlier passes are still in the folder, so the check takes the last in list
    // order as the one from this pass.
    EXPECT_EQ(Storage::Read(aside.back()).value_or(""), garbage) << "kept for a look";
    EXPECT_TRUE(log_->Contains(aside.back().filename().string()));
    EXPECT_EQ(SandboxStore::Recorded().ledgersSetAside, 1);
  }
  // The bad ledger was moved away, so this purchase has to create a fresh file and must not be
  // blocked by what was found before.
  StartReady();
  SandboxStore::SetStandingAnswer(StoreAnswer::Confirm);
  ASSERT_TRUE(SandboxStore::Purchase("gems_small", [](const StorePurchaseResult&) {}));
  StepFrames(1);
  EXPECT_EQ(SandboxStore::PendingTransactions().size(), 1u);
}

// A malformed transaction costs only itself: the paid ones beside it stay pending, the file is
// kept aside as it was, and the ledger reads clean afterwards.
TEST_F(SandboxStoreTest, AMalformedTransactionIsSetAsideAndTheOthersStayPending) {
  // The first ledger loses its entry with an empty id and keeps t1 and t2. The second keeps t3
  // alone: the others are a bare number, a missing id, a numeric id, a missing sku and a null sku.
  // The third has nothing to keep.
  struct Case {
    const char* ledger;
    std::vector<StoreTransaction> pending;
  } cases[] = {
      {R"({"transactions":[{"id":"t1","sku":"a"},{"id":"","sku":"x"},{"id":"t2","sku":"b"}]})",
       {{"t1", "a"}, {"t2", "b"}}},
      {R"({"transactions":[7,{"sku":"x"},{"id":"t3","sku":"c"},{"id":5,"sku":"y"},{"id":"t4"},{"id":"t5","sku":null}]})",
       {{"t3", "c"}}},
      {R"({"transactions":[{"id":"","sku":"x"}]})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ledger);
    SandboxStore::Reset();
    // Copies of the case before are deleted so that a count of exactly 1 belongs to this ledger.
    for (const auto& p : AsideCopies()) Storage::Delete(p);
    ASSERT_TRUE(Storage::Write(SandboxStore::LedgerPath(), c.ledger));
    std::string error;
    EXPECT_EQ(SandboxStore::PendingTransactions(&error), c.pending);
    // An error is reported even when good transactions are returned, so a caller cannot take a
    // filled error to mean an empty list.
    EXPECT_NE(error.find("malformed"), std::string::npos) << error;
    const auto aside = AsideCopies();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Storage::Read(aside[0]).value_or(""), c.ledger);
    error.clear();
    EXPECT_EQ(SandboxStore::PendingTransactions(&error), c.pending) << "the ledger now holds the good ones";
    EXPECT_TRUE(error.empty()) << error;
    // Still one copy: the first read rewrote the ledger with the good entries, so the second had
    // nothing to set aside.
    EXPECT_EQ(AsideCopies().size(), 1u);
  }
  // A good transaction kept is acknowledged like any other.
  EXPECT_TRUE(SandboxStore::PendingTransactions().empty());
  ASSERT_TRUE(Storage::Write(SandboxStore::LedgerPath(), cases[0].ledger));
  ASSERT_EQ(SandboxStore::PendingTransactions().size(), 2u);
  EXPECT_TRUE(SandboxStore::Acknowledge("t1"));
  EXPECT_EQ(SandboxStore::PendingTransactions(), (std::vector<StoreTransaction>{{"t2", "b"}}));
}

// Bad ledgers found in the same moment each keep their own copy.
TEST_F(SandboxStoreTest, AsideCopiesNeverReplaceAnEarlierOne) {
  // The second ledger is readable JSON with a bad entry and the others are not JSON, so both ways
  // of setting aside have to pick an unused name.
  const char* ledgers[] = {"first", R"({"transactions":[{"id":""}]})", "third"};
  for (const char* ledger : ledgers) {
    ASSERT_TRUE(Storage::Write(SandboxStore::LedgerPath(), ledger));
    SandboxStore::PendingTransactions();
  }
  std::vector<std::string> kept;
  for (const auto& p : AsideCopies()) kept.push_back(Storage::Read(p).value_or(""));
  // Both lists are sorted because the order of the copies' names need not follow the order of
  // writing. A copy that replaced another would leave fewer than three.
  std::sort(kept.begin(), kept.end());
  std::vector<std::string> expected(std::begin(ledgers), std::end(ledgers));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(kept, expected);
}

// A kill during a ledger write leaves its temporary; the next start removes it and keeps the ledger.
TEST_F(SandboxStoreTest, TemporariesOfACutOffLedgerWriteAreRemovedAtTheStart) {
  const std::string ledger = R"({"transactions":[{"id":"t1","sku":"gems_small"}]})";
  ASSERT_TRUE(Storage::Write(SandboxStore::LedgerPath(), ledger));
  auto temp = SandboxStore::LedgerPath();
  // The += on a path appends to the file name without a separator, so the temporary lies beside
  // the ledger.
  temp += ".tmp4242_0";
  ASSERT_TRUE(Storage::Write(temp, R"({"transactions":[{"id":"t1","sku":"gem)"));
  // This name merely resembles a ledger temporary, so a cleanup that matched names too loosely
  // would delete it.
  const auto other = data_.Path() / "store_ledger.jsonx.tmp1";
  ASSERT_TRUE(Storage::Write(other, "not ours"));
  StartReady();
  EXPECT_FALSE(Storage::Exists(temp));
  EXPECT_TRUE(Storage::Exists(other));
  EXPECT_EQ(Storage::Read(SandboxStore::LedgerPath()).value_or(""), ledger);
  EXPECT_EQ(SandboxStore::PendingTransactions().size(), 1u);
}

TEST_F(SandboxStoreTest, AWindowPresenterSettlesThePurchase) {
  std::function<void(StoreAnswer)> close;
  StoreProduct shown;
  // The presenter gets the product to show and a function to call with the answer. Both are kept
  // here so that the test can play the window.
  SandboxStore::SetPresenter([&](const StoreProduct& p, std::function<void(StoreAnswer)> done) {
    shown = p;
    close = std::move(done);
  });
  StartReady();
  std::optional<StorePurchaseResult> got;
  ASSERT_TRUE(SandboxStore::Purchase("pack_a", [&](const StorePurchaseResult& r) { got = r; }));
  // No frame has run since Purchase, so the presenter must have been called inside it.
  EXPECT_EQ(shown.title, "Pack");
  EXPECT_EQ(shown.priceText, "$4.99");
  ASSERT_TRUE(close);
  close(StoreAnswer::Cancel);
  StepFrames(1);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->answer, StoreAnswer::Cancel);
}

TEST_F(SandboxStoreTest, ParsesTheScriptWords) {
  EXPECT_EQ(SandboxStore::ParseAnswer("confirm"), StoreAnswer::Confirm);
  EXPECT_EQ(SandboxStore::ParseAnswer("cancel"), StoreAnswer::Cancel);
  EXPECT_EQ(SandboxStore::ParseAnswer("fail"), StoreAnswer::Fail);
  // Words match by exact case, and an unknown one gives an empty optional rather than a default
  // answer.
  EXPECT_FALSE(SandboxStore::ParseAnswer("Confirm"));
  EXPECT_FALSE(SandboxStore::ParseAnswer(""));
}

}  // namespace
}  // namespace thornveil::engine
