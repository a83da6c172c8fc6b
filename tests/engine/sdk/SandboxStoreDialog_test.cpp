/*
 * Opens the store's confirmation dialog through real purchases and settles them by clicking its
 * buttons, so the store, the dialog and the UI lookup are tested together. The dialog is installed
 * once as the store's window; a purchase then brings it up and a click sends the answer back to
 * the purchase callback some frames later. Titles are also checked against a small translation
 * table.
 */
#include "engine/sdk/SandboxStoreDialog.hpp"

#include <gtest/gtest.h>

#include "engine/loc/Localization.hpp"
#include "engine/ui/UiQuery.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class SandboxStoreDialogTest : public testing::EngineTest {
 protected:
  // Reset comes first so that it cannot undo the setup after it. The frame at the end lets the
  // store become ready, since a purchase before that is refused.
  SandboxStoreDialogTest() {
    SandboxStore::Reset();
    SandboxStoreDialog::Install();
    SandboxStore::Initialize({{"gems_small", "500 gems", "$1.99"}}, nullptr);
    StepFrames(1);
  }
  ~SandboxStoreDialogTest() override { SandboxStore::Reset(); }
};

TEST_F(SandboxStoreDialogTest, ShowsTheSandboxMarkTitleAndPriceAndSettlesByItsButtons) {
  struct Case {
    const char* button;
    StoreAnswer answer;
    std::size_t ledger;
  };
  // The ledger is not emptied between the cases, so Cancel has to run before Confirm: the other
  // way round, Cancel would find one transaction where it expects none.
  for (const Case& c : {Case{"Cancel", StoreAnswer::Cancel, 0}, Case{"Confirm", StoreAnswer::Confirm, 1}}) {
    SCOPED_TRACE(c.button);
    std::optional<StorePurchaseResult> got;
    ASSERT_TRUE(SandboxStore::Purchase("gems_small", [&](const StorePurchaseResult& r) { got = r; }));
    StepFrames(1);
    const Engine& engine = *engine_;
    EXPECT_TRUE(UiQuery::IsShown(engine, "SandboxStoreDialog"));
    EXPECT_NE(UiQuery::TextOf(engine, "SandboxStoreDialog/Card/Sandbox").value_or("").find("SANDBOX"),
              std::string::npos);
    EXPECT_EQ(UiQuery::TextOf(engine, "SandboxStoreDialog/Card/Title"), "500 gems");
    EXPECT_EQ(UiQuery::TextOf(engine, "SandboxStoreDialog/Card/Price"), "$1.99");
    EXPECT_FALSE(got) << "the dialog waits for the player";
    ASSERT_TRUE(UiQuery::Click(engine, std::string("SandboxStoreDialog/Card/") + c.button));
    StepFrames(2);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->answer, c.answer);
    EXPECT_FALSE(UiQuery::IsShown(engine, "SandboxStoreDialog")) << "the dialog closes";
    EXPECT_EQ(SandboxStore::PendingTransactions().size(), c.ledger);
  }
}

// A title that is a text key shows its translation in the language of the moment it opens;
// any other title shows as it is.
TEST_F(SandboxStoreDialogTest, ATitleThatIsATextKeyShowsTranslated) {
  Localization::Reset();
  ASSERT_TRUE(Localization::LoadTableText(
      "Key,English,Japanese\nCode,en,ja\niap_name_gems_pouch,Pouch of gems,\xE5\xAE\x9D\xE7\x9F\xB3\n"));
  // This replaces the constructor's catalogue, so the title of gems_small is now a text key.
  // GEM_BIG looks like a key but has no row in the table, so it must show unchanged.
  SandboxStore::Initialize({{"gems_small", "iap_name_gems_pouch", "$1.99"}, {"gems_big", "GEM_BIG", "$9.99"}}, nullptr);
  StepFrames(1);
  struct Case {
    const char* sku;
    const char* language;
    const char* title;
  };
  for (const Case& c :
       {Case{"gems_small", "English", "Pouch of gems"}, Case{"gems_small", "Japanese", "\xE5\xAE\x9D\xE7\x9F\xB3"},
        Case{"gems_big", "English", "GEM_BIG"}}) {
    SCOPED_TRACE(std::string(c.sku) + " " + c.language);
    ASSERT_TRUE(Localization::SetLanguageAndCode(c.language, ""));
    ASSERT_TRUE(SandboxStore::Purchase(c.sku, [](const StorePurchaseResult&) {}));
    StepFrames(1);
    EXPECT_EQ(UiQuery::TextOf(*engine_, "SandboxStoreDialog/Card/Title"), c.title);
    // The store holds one open purchase at a time, so the next case's purchase would be refused if
    // this one were not settled.
    ASSERT_TRUE(UiQuery::Click(*engine_, "SandboxStoreDialog/Card/Cancel"));
    StepFrames(2);
  }
  // The table and language are static state and would otherwise carry over into later tests.
  Localization::Reset();
}

}  // namespace
}  // namespace thornveil::engine
