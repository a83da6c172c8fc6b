/*
 * Holds the card template to the game's own layout and to damaged copies of it. The first test
 * registers the template, instantiates it and follows the references from the root's card to its
 * handler, animators, images and texts, then drives the card with one record. The second parses
 * the game's JSON, changes one value in memory and hands the dumped text to Read, so the game's
 * file must itself read first. Its last part goes through shared state, the asset folder, the
 * template library and the log, which makes the order of those calls matter.
 */
#include "game/scenes/Battle_Card_Templates.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AssetFolder.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/storage/Storage.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/autobattler/AutoBattlerCard.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using nlohmann::json;

class Battle_Card_TemplatesTest : public testing::EngineTest {
 protected:
  // A failed read is recorded by the expectation and the test carries on with an empty object, so
  // the optional is not dereferenced while empty. Text that is there but is not JSON throws from
  // the parse instead.
  static json GameLayout() {
    std::optional<std::string> text = Storage::Read(Battle_Card_Templates::DefaultPath());
    EXPECT_TRUE(text.has_value());
    return json::parse(text.value_or("{}"));
  }
};

// The card as the rows make it: every part the card widget drives is wired, and the press
// animation and the card's own animation keep apart.
TEST_F(Battle_Card_TemplatesTest, TheGamesCardCarriesEveryPartItsWidgetDrives) {
  Battle_Card_Templates::RegisterTemplates();
  ASSERT_TRUE(TemplateLibrary::Has(Battle_Card_Templates::CARD_TEMPLATE));
  Template t{Battle_Card_Templates::CARD_TEMPLATE, nullptr};
  GameObject* root = TemplateLibrary::Instantiate(&t);
  ASSERT_NE(root, nullptr);
  auto* card = root->GetComponent<AutoBattlerCard>();
  ASSERT_NE(card, nullptr);
  AutoBattlerHandler* handler = card->GetAutoBattlerHandler();
  ASSERT_NE(handler, nullptr);
  // The handler the card points to has to be the one on the root itself, not one sitting on
  // another object.
  EXPECT_EQ(handler, root->GetComponent<AutoBattlerHandler>());
  ASSERT_NE(handler->_godModePowerButtonAnimation.Get(), nullptr);
  Animator* press = handler->_godModePowerButtonAnimation->_animator.Get();
  ASSERT_NE(press, nullptr);
  // Each of the three is compared with the press animator only; two of them being one and the same
  // animator would be accepted here.
  for (Animator* other : {card->_cardAnimator.Get(), card->ScalerAnimator(), card->_animator.Get()}) {
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, press);
  }
  EXPECT_EQ(handler->_image.Get(), card->_unitImage.Get()) << "the drag shows the portrait";
  EXPECT_NE(card->_classImage.Get(), nullptr);
  EXPECT_NE(card->_amountText.Get(), nullptr);
  EXPECT_NE(card->_deadAmountText.Get(), nullptr);
  ASSERT_NE(card->_deadAmountObject.Get(), nullptr);
  EXPECT_FALSE(card->_deadAmountObject->ActiveSelf());
  // A rarity band takes one image, one normal colour and one special colour at the same index, so
  // the three lists must be equally long.
  EXPECT_EQ(card->_rarityImages.size(), card->_normalColors.size());
  EXPECT_EQ(card->_rarityImages.size(), card->_specialColors.size());
  EXPECT_FALSE(card->_rarityImages.empty());
  EXPECT_EQ(card->_scaleDownHideObjects.size(), 3u);

  // Built into a row it counts, greys and shows its badge.
  AutoBattlerData record;
  record.character = autobattler_data::Character::Hunter;
  record.isNormal = true;
  CardData data;
  // The card data holds a plain pointer to the record, which therefore has to outlive the calls on
  // the card below.
  data.autoBattlerData = &record;
  card->Setup(data);
  card->AmountUpdate(true, 0, false, false);
  card->ForceSetDeadAmount(2);
  EXPECT_TRUE(root->ActiveSelf());
  // The text is compared with its markup: the x is drawn at 55 percent, the number at full size. A
  // count of 0 still leaves the card active, only greyed.
  EXPECT_EQ(card->_amountText->text(), "<size=55%>x</size>0");
  EXPECT_TRUE(card->_deadAmountObject->ActiveSelf());
  EXPECT_EQ(card->_deadAmountText->text(), "<size=55%>x</size>2");
  EXPECT_EQ(card->_unitImage->color, card->_greyOutColor);
  EXPECT_EQ(RectTransform::Of(card->_unitImage->gameObject())->sizeDelta, glm::vec2(350.0f, 350.0f));
}

// The game's layout with one thing broken per case.
TEST_F(Battle_Card_TemplatesTest, AFaultyLayoutNamesItsJsonPathAndRegistersNoCard) {
  const json good = GameLayout();
  Battle_Card_Templates::Layout layout;
  std::string error;
  ASSERT_TRUE(Battle_Card_Templates::Read(good.dump(), layout, error)) << error;
  // The expected messages lean on numbers in the game's file: dropping one special colour says "1
  // colours for 2 bands" only while the layout has two bands. A height of 0 is reported at
  // $.width, as one check covers both sides.
  struct Case {
    const char* name;
    std::function<void(json&)> breakIt;
    const char* path;
  } cases[] = {
      {"not a number", [](json& j) { j["width"] = "wide"; }, "$.width"},
      {"a card without a size", [](json& j) { j["height"] = 0; }, "$.width: the card has no size"},
      {"no rarity band", [](json& j) { j["rarityBands"] = json::array(); }, "$.rarityBands: no band"},
      {"a colour short", [](json& j) { j["specialColors"].erase(0); }, "$.specialColors: 1 colours for 2 bands"},
      {"a band off the card", [](json& j) { j["rarityBands"][1]["y"] = 400; },
       "$.rarityBands[1]: its centre is off what holds it"},
      {"a flat portrait", [](json& j) { j["portrait"]["height"] = 0; }, "$.portrait: no size"},
      {"a count taller than its box", [](json& j) { j["amount"]["fontSize"] = 200; }, "$.amount.fontSize"},
      {"a badge count outside the badge", [](json& j) { j["deadAmount"]["box"]["x"] = 60; },
       "$.deadAmount.box: its centre is off what holds it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new copy, so the faults do not add up from one case to the next.
    json broken = good;
    c.breakIt(broken);
    error.clear();
    EXPECT_FALSE(Battle_Card_Templates::Read(broken.dump(), layout, error));
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the message begins with the path.
    EXPECT_EQ(error.rfind(c.path, 0), 0u) << error;
  }
  EXPECT_TRUE(Battle_Card_Templates::CheckLayout().empty());

  // A game whose layout does not read builds no card at all.
  const std::filesystem::path folder = data_.Path() / "battle";
  std::filesystem::create_directories(folder);
  json broken = good;
  broken["rarityBands"] = json::array();
  // The stream is a temporary: it is flushed and closed at the end of this statement, before
  // anything reads the file.
  std::ofstream(folder / "card.json") << broken.dump();
  AssetFolder::SetFolder(data_.Path());
  // Reset drops the card registered from the sound layout; without it that card could still answer
  // Has below.
  TemplateLibrary::Reset();
  Battle_Card_Templates::RegisterTemplates();
  const std::vector<DataCheck::Failure> failures = Battle_Card_Templates::CheckLayout();
  // The failures are collected while the folder still points at the broken file. The folder is put
  // back before the assertions, since a failed ASSERT leaves the test at once and would keep the
  // redirect for the tests after it.
  AssetFolder::SetFolder({});
  EXPECT_FALSE(TemplateLibrary::Has(Battle_Card_Templates::CARD_TEMPLATE));
  EXPECT_TRUE(log_->Contains("card.json: $.rarityBands: no band"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].what, "$.rarityBands: no band");
}

}  // namespace
}  // namespace thornveil
