/*
 * Checks what a fighter's card shows for its counts, rarity, portrait, size and role icon. The
 * fixture wires a card by hand to images, texts and animators, with the counts kept in a handler
 * on the same object. Tests call Setup first to choose the fighter, then the count, badge or scale
 * methods, and read colours, active flags and animator integers. A card set up with empty data is
 * a spacer, which ignores most later updates.
 */
#include "game/autobattler/AutoBattlerCard.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/RectTransform.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Character = autobattler_data::Character;

// The colours differ from each other and from white, so a wrong choice cannot pass by chance.
constexpr Color GREY{0.45f, 0.45f, 0.45f, 1.0f};
constexpr Color NORMAL_BAND{0.2f, 0.6f, 0.9f, 1.0f};
constexpr Color NORMAL_EDGE{0.1f, 0.3f, 0.5f, 1.0f};
constexpr Color SPECIAL_BAND{0.9f, 0.7f, 0.1f, 1.0f};
constexpr Color SPECIAL_EDGE{0.6f, 0.4f, 0.0f, 1.0f};

// Exact comparison is enough, since the card takes these colours over unchanged instead of
// computing new ones.
bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class AutoBattlerCardTest : public testing::EngineTest {
 protected:
  AutoBattlerCardTest() {
    root_ = GameObject::Create("Card");
    handler_ = root_->AddComponent<AutoBattlerHandler>();
    card_ = root_->AddComponent<AutoBattlerCard>();
    card_->_autoBattlerHandler = Handle<AutoBattlerHandler>(handler_);
    card_->_cardAnimator = root_->AddComponent<Animator>();
    card_->_greyOutColor = GREY;
    GameObject* scaler = GameObject::Create("Scaler", root_);
    card_->_scalerAnimator = scaler->AddComponent<Animator>();
    GameObject* portrait = GameObject::Create("Portrait", scaler);
    RectTransform::Of(*portrait);
    portrait_ = portrait->AddComponent<Image>();
    card_->_unitImage = portrait_;
    amount_ = GameObject::Create("Amount", scaler)->AddComponent<Text>();
    card_->_amountText = amount_;
    badge_ = GameObject::Create("Dead", scaler);
    card_->_deadAmountObject = badge_;
    badgeText_ = GameObject::Create("DeadText", badge_)->AddComponent<Text>();
    card_->_deadAmountText = badgeText_;
    role_ = GameObject::Create("Role", scaler);
    // The badge is among the details hidden by shrinking and also depends on the fallen count, so
    // growing back must not simply show the whole list again.
    card_->_scaleDownHideObjects = {Handle<GameObject>(role_), Handle<GameObject>(badge_)};
    for (const char* name : {"Band", "Edge"})
      card_->_rarityImages.emplace_back(GameObject::Create(name, root_)->AddComponent<Image>());
    card_->_normalColors = {NORMAL_BAND, NORMAL_EDGE};
    card_->_specialColors = {SPECIAL_BAND, SPECIAL_EDGE};
  }

  // The returned data points to the fixture's single record. Another call rewrites that record, so
  // card data from an earlier call then describes the new fighter too. Fields not set here, such
  // as the role, keep their value.
  CardData Kind(Character character, bool isNormal) {
    record_.character = character;
    record_.isNormal = isNormal;
    CardData data;
    data.autoBattlerData = &record_;
    return data;
  }

  AutoBattlerData record_;
  GameObject* root_ = nullptr;
  AutoBattlerHandler* handler_ = nullptr;
  AutoBattlerCard* card_ = nullptr;
  Image* portrait_ = nullptr;
  Text* amount_ = nullptr;
  GameObject* badge_ = nullptr;
  Text* badgeText_ = nullptr;
  GameObject* role_ = nullptr;
};

// What a card shows after it is built with a count and a badge, then goes through the row's
// increments, decrements (a drag out, a fighter falling) and the badge's own updates.
TEST_F(AutoBattlerCardTest, TheCountsDecideWhetherTheCardShowsGreyAndWithItsBadge) {
  enum class Step { Take, TakeDead, Give, Fall, Recover };
  // Key 3 goes with a grey card and 2 with a usable one. Dragging out the last fighter greys the
  // portrait but hides the card and leaves the key at 2; a death after that raises the badge to 1,
  // which brings the card back grey with key 3.
  struct Case {
    const char* name;
    int built, builtDead;
    std::vector<Step> steps;
    bool shown;
    int amount, dead;
    bool grey;
    int key;  // the card's animation integer; 0 when nothing set it
  } cases[] = {
      {"built with 0 stays, grey", 0, 0, {}, true, 0, 0, true, 3},
      {"built with 2, dead 1", 2, 1, {}, true, 2, 1, false, 2},
      {"one dragged out of two", 2, 0, {Step::Take}, true, 1, 0, false, 2},
      {"the last dragged out hides", 1, 0, {Step::Take}, false, 0, 0, true, 2},
      {"a later death shows it grey with the badge", 1, 0, {Step::Take, Step::Fall}, true, 0, 1, true, 3},
      {"a fallen fighter taken off the count", 2, 0, {Step::TakeDead}, true, 1, 1, false, 2},
      {"a fighter back from the grid", 1, 0, {Step::Take, Step::Give}, true, 1, 0, false, 2},
      {"a fallen one recovering clears the badge", 1, 1, {Step::Recover}, true, 1, 0, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have left the card hidden, and its key would pass for this case's
    // result, so both are put back first.
    root_->SetActive(true);
    card_->_cardAnimator->SetInteger(AutoBattlerCard::KEY, 0);
    card_->Setup(Kind(Character::Woodcutter, true));
    // A given number sets the count outright; the steps below pass no number and so move it by
    // one.
    card_->AmountUpdate(true, c.built, false, false);
    card_->ForceSetDeadAmount(c.builtDead);
    for (Step s : c.steps) {
      if (s == Step::Take) card_->AmountUpdate(true, std::nullopt, false, false);
      // One call changes both counts: from 2 fighters with none fallen it makes 1 left and 1
      // fallen.
      if (s == Step::TakeDead) card_->AmountUpdate(true, std::nullopt, true, false);
      if (s == Step::Give) card_->AmountUpdate(true, std::nullopt, false, true);
      if (s == Step::Fall) card_->DeadAmountUpdate(true);
      if (s == Step::Recover) card_->DeadAmountUpdate(false);
    }
    EXPECT_EQ(root_->ActiveSelf(), c.shown);
    EXPECT_EQ(handler_->amount, c.amount);
    EXPECT_EQ(handler_->deadAmount, c.dead);
    EXPECT_EQ(amount_->text(), "<size=55%>x</size>" + std::to_string(c.amount));
    EXPECT_EQ(badge_->ActiveSelf(), c.dead > 0);
    // The badge's text is compared only while the badge shows; with no fallen fighter it may hold
    // an old count.
    if (c.dead > 0) {
      EXPECT_EQ(badgeText_->text(), "<size=55%>x</size>" + std::to_string(c.dead));
    }
    EXPECT_TRUE(Same(portrait_->color, c.grey ? GREY : Color::White()));
    EXPECT_EQ(card_->_cardAnimator->GetInteger(AutoBattlerCard::KEY), c.key);
  }
}

TEST_F(AutoBattlerCardTest, TheAmountTextFollowsItsSwitchAndABlankCardKeepsItsOwn) {
  card_->Setup(Kind(Character::Hunter, true));
  // The first argument decides whether the count is visible; the number is stored either way.
  card_->AmountUpdate(false, 99, false, false);
  EXPECT_FALSE(amount_->gameObject().ActiveSelf()) << "the training ground hides its 99";
  card_->AmountUpdate(true, 4, false, false);
  EXPECT_TRUE(amount_->gameObject().ActiveSelf());
  EXPECT_EQ(amount_->text(), "<size=55%>x</size>4");

  card_->Setup(CardData{});
  // The spacer must leave the text alone, so the 4 of the card before stays and the 1 passed here
  // does not appear.
  card_->AmountUpdate(true, 1, false, false);
  EXPECT_TRUE(card_->IsBlankCard());
  EXPECT_EQ(card_->GetMyCharacter(), Character::None);
  EXPECT_EQ(amount_->text(), "<size=55%>x</size>4") << "a spacer shows no count";
  EXPECT_FALSE(card_->ScalerAnimator()->gameObject().ActiveSelf()) << "a spacer has no picture";
}

TEST_F(AutoBattlerCardTest, PortraitSizeAndRarityColoursFollowTheFighter) {
  // The dinos form a range of characters with both ends included, so the cases test each end and a
  // character outside either side. Their portraits are 425 - 350 = 75 larger and shifted by half
  // of that, 37.5. Colours follow the normal flag and not the range: the first dino is special,
  // the last one normal.
  struct Case {
    const char* name;
    bool isBlank;
    Character character;
    bool isNormal;
    float size, y;
    Color band, edge;
  } cases[] = {
      {"a villager", false, Character::Miner, true, 350.0f, 0.0f, NORMAL_BAND, NORMAL_EDGE},
      {"a hero", false, Character::MinerHero, false, 350.0f, 0.0f, SPECIAL_BAND, SPECIAL_EDGE},
      {"the first dino", false, Character::DinoGathererStyle1, false, 425.0f, -37.5f, SPECIAL_BAND, SPECIAL_EDGE},
      {"the last dino", false, Character::DinoHarvesterStyle3, true, 425.0f, -37.5f, NORMAL_BAND, NORMAL_EDGE},
      {"past the dinos", false, Character::BuffCasterSpeed, true, 350.0f, 0.0f, NORMAL_BAND, NORMAL_EDGE},
      {"before the dinos", false, Character::MinerHero, true, 350.0f, 0.0f, NORMAL_BAND, NORMAL_EDGE},
      {"the blank", true, Character::None, false, 350.0f, 0.0f, NORMAL_BAND, NORMAL_EDGE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    card_->Setup(c.isBlank ? CardData{} : Kind(c.character, c.isNormal));
    card_->AmountUpdate(true, 1, false, false);
    const RectTransform* rect = RectTransform::Of(portrait_->gameObject());
    EXPECT_EQ(rect->sizeDelta, glm::vec2(c.size, c.size));
    EXPECT_EQ(rect->anchoredPosition.y, c.y);
    EXPECT_TRUE(Same(card_->_rarityImages[0]->color, c.band));
    EXPECT_TRUE(Same(card_->_rarityImages[1]->color, c.edge));
    EXPECT_EQ(card_->GetMyCharacter(), c.character);
  }
}

TEST_F(AutoBattlerCardTest, AShrunkCardHidesItsDetailsAndGrowingBackShowsTheBadgeOnlyWithACount) {
  card_->Setup(Kind(Character::Farmer, true));
  card_->AmountUpdate(true, 2, false, false);
  card_->ForceSetDeadAmount(0);
  Animator* scaler = card_->ScalerAnimator();

  // Key 1 shrinks the scaler and 2 brings it back to full size.
  card_->PlayScaleDown(true);
  EXPECT_EQ(scaler->GetInteger(AutoBattlerCard::KEY), 1);
  EXPECT_FALSE(role_->ActiveSelf());
  EXPECT_FALSE(badge_->ActiveSelf());
  card_->PlayScaleDown(false);
  EXPECT_EQ(scaler->GetInteger(AutoBattlerCard::KEY), 2);
  EXPECT_TRUE(role_->ActiveSelf());
  EXPECT_FALSE(badge_->ActiveSelf()) << "no fallen fighter, no badge";

  // The same round with two fallen fighters: the badge hides while the card is small and must
  // return with it, unlike the pass above with none.
  card_->ForceSetDeadAmount(2);
  card_->PlayScaleDown(true);
  EXPECT_FALSE(badge_->ActiveSelf());
  card_->PlayScaleDown(false);
  EXPECT_TRUE(badge_->ActiveSelf());

  // A spacer's scaler is hidden and nothing of it changes.
  card_->Setup(CardData{});
  // The scaler still holds the 2 from growing back; a spacer that reacted would set it to 1 and
  // hide the role object.
  card_->PlayScaleDown(true);
  EXPECT_EQ(scaler->GetInteger(AutoBattlerCard::KEY), 2);
  EXPECT_TRUE(role_->ActiveSelf());
}

// The tuning switch that gives each kind one fighter hides the counts: a badge refresh after a
// fall keeps the count hidden then, and shows it otherwise.
TEST_F(AutoBattlerCardTest, ABadgeRefreshShowsTheCountUnlessEachKindPlacesOne) {
  // The card reads the tuning switch from the shared settings, so this test needs a holder, which
  // the fixture does not create.
  Scriptable_Object_Holder* holder = testing::HolderWithNewSave([this] { StepFrames(1); });
  for (bool isOneAmountPerUnit : {false, true}) {
    SCOPED_TRACE(isOneAmountPerUnit);
    holder->GameSetting->gameSettingData.isOneAmountPerUnit = isOneAmountPerUnit;
    card_->Setup(Kind(Character::Woodcutter, true));
    // The count's visibility is first set to match the switch. The badge refresh then has no such
    // argument and must work it out from the settings.
    card_->AmountUpdate(!isOneAmountPerUnit, 1, false, false);
    card_->DeadAmountUpdate(true);
    EXPECT_EQ(amount_->gameObject().ActiveSelf(), !isOneAmountPerUnit);
    EXPECT_TRUE(badge_->ActiveSelf());
    // Clears the fallen count, so the next pass raises the badge from zero again.
    card_->ForceSetDeadAmount(0);
  }
}

// The role icons load on their first ask: a card shows none until its icon arrives, then shows it.
TEST_F(AutoBattlerCardTest, TheRoleIconShowsOnceItsPictureHasArrived) {
  Scriptable_Object_Holder* holder = testing::HolderWithNewSave([this] { StepFrames(1); });
  Image* icon = GameObject::Create("Role", root_)->AddComponent<Image>();
  card_->_classImage = icon;
  // The record is shared with Kind, which leaves the role untouched, so it can be set before the
  // call.
  record_.role = AutoBattlerData::Role::Tank;
  card_->Setup(Kind(Character::Builder, true));
  card_->UnitClassIcon();
  EXPECT_FALSE(icon->Enabled()) << "no blank square while the picture loads";
  // With no picture arriving, waiting alone must not enable the icon.
  StepFrames(2);
  EXPECT_FALSE(icon->Enabled());
  auto tank = std::make_shared<Sprite>(Sprite{"emoji", "tank"});
  // Putting the sprite into the database plays the part of a finished load. The card is not asked
  // again, so it has to notice the picture by itself within the next frame.
  holder->GameDatabase->_tankEmoji.icons.icon = tank;
  StepFrames(1);
  EXPECT_TRUE(icon->Enabled());
  EXPECT_EQ(icon->sprite, tank);
}

}  // namespace
}  // namespace thornveil
