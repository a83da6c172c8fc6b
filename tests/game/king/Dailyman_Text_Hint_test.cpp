/*
 * Drives the king's speech from an unlocked key to the last tap on its bubble. Unlocking a key
 * queues the messages of its table row in the save, and the bubble shows the oldest one. Each tap
 * pays that message's reward, takes it off the queue and shows the next. When the queue runs empty
 * the bubble hides, the other bubbles return and the done event is raised. The fixture puts
 * database, texts and save in place before it makes the speech, and the last test checks the saved
 * queue by itself.
 */
#include "game/king/Dailyman_Text_Hint.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/loc/Localization.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Layers.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/presentation/hud/Hider.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Note = unlock_list::Notification;

// World 1 of a save, drop records for gems and beans, an unlock table whose PORTAL row has two
// messages (gems, then nothing), BEAN one (beans), PET two (gems 0, stone), MAP none; the speech
// with its bubble and the canvas of the other bubbles.
class DailymanTextHintTest : public testing::EngineTest {
 protected:
  DailymanTextHintTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    Game_Database& db = *holder_->GameDatabase;
    // A message names its reward by drop uid, and these records tie the uid to a currency:
    // "DROP_GEM" with quantity 5 ends as 5 in the gem store.
    for (auto [uid, currency] : {std::pair{"DROP_GEM", CurrencyType::Gem}, std::pair{"DROP_BEAN", CurrencyType::Bean},
                                 std::pair{"DROP_STONE", CurrencyType::Stone}}) {
      Resources_Drop_Data d;
      d.uid = uid;
      d.currency_Type = currency;
      db.resources_Drop_Datas.push_back(d);
    }
    auto row = [&](const char* key, std::vector<Note> notes) { db.unlock_List.datas.push_back({key, notes}); };
    row("PORTAL", {{"portal_1", "icon_gem", "DROP_GEM", 5}, {"portal_2", "", "", 0}});
    row("BEAN", {{"bean_1", "icon_bean", "DROP_BEAN", 7}});
    row("PET", {{"pet_1", "", "DROP_GEM", 0}, {"pet_2", "", "DROP_STONE", 4}});
    // A row that exists but has no messages is a different case from a key with no row; both must
    // stay silent.
    row("MAP", {});
    // Texts in capitals, so a shown text is told from its key.
    std::string table = "Key,English\nCode,en\n";
    for (const char* k : {"portal_1", "portal_2", "bean_1", "pet_1", "pet_2", "old_1", "old_2"})
      table += std::string(k) + "," + Upper(k) + "\n";
    // The text table is shared by the whole process, so it is cleared before loading and again in
    // the destructor, to keep tests from seeing each other's texts.
    Localization::Reset();
    EXPECT_TRUE(Localization::LoadTableText(table));
    StepFrames(1);
    save_.InitializeWorldData(0, 0);
    save_.InitializeWorldData(1, 0);
    // Rewards must reach the current world and not simply the first one; Stored() reads world 1,
    // so a payment into world 0 would show up as a missing amount.
    save_.currentWorld = 1;
    SaveStatic::SetSave(&save_);
    other_ = GameObject::Create("AnotherBubbles");
    hint_ = MakeHint();
    subs_ += Dailyman_Text_Hint::onKingSpeechDone().Subscribe([this] { ++done_; });
  }
  ~DailymanTextHintTest() override {
    // SaveStatic holds the address of the save_ member, so it has to be cleared before that member
    // is destroyed.
    SaveStatic::SetSave(nullptr);
    Localization::Reset();
  }
  static std::string Upper(std::string s) {
    // std::toupper is undefined for negative values, which a plain char may hold, hence the cast
    // to unsigned char first.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
  // Replaces bubble_ as well as returning a new speech. Callers must store the result in hint_,
  // because Shown() reads the bubble from one and the text from the other.
  Dailyman_Text_Hint* MakeHint() {
    auto* hint = GameObject::Create("Dailyman_Text_Hint")->AddComponent<Dailyman_Text_Hint>();
    // Created inactive, so Shown() gives "(none)" until a message is put on show.
    bubble_ = GameObject::Create("KingSpeechBubble", nullptr, false);
    hint->_objKingSpeechBubble = bubble_;
    hint->_messageText = bubble_->AddComponent<Text>();
    hint->_canvasAnotherBubble = other_;
    return hint;
  }
  std::string Shown() const { return bubble_->ActiveSelf() ? hint_->_messageText->text() : "(none)"; }
  void Tap() { Touch_Tap::onDailyTextBubbleTap.Raise(bubble_); }
  int Stored(CurrencyType c) { return save_.GetWorldData(1)->inventory.Store(c)->StorageAmount(); }

  Scriptable_Object_Holder* holder_ = nullptr;
  Dailyman_Text_Hint* hint_ = nullptr;
  GameObject* bubble_ = nullptr;
  GameObject* other_ = nullptr;
  Save save_;
  int done_ = 0;
  Subscriptions subs_;
};

TEST_F(DailymanTextHintTest, TwoUnlocksQueueTheirMessagesInOrderAndTheSpeechEndsOnceAfterTheLast) {
  hint_->OnNewSystemUnlocked("PORTAL");
  EXPECT_EQ(Shown(), "PORTAL_1");
  EXPECT_FALSE(other_->ActiveSelf()) << "the other bubbles make way";
  hint_->OnNewSystemUnlocked("PET");
  EXPECT_EQ(Shown(), "PORTAL_1") << "new messages wait behind the one on show";
  std::vector<std::string> seen;
  // The loop ends only when the last tap hides the bubble: four messages take four taps.
  while (bubble_->ActiveSelf()) {
    seen.push_back(Shown());
    Tap();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"PORTAL_1", "PORTAL_2", "PET_1", "PET_2"}));
  // Two unlocks were queued but they make one speech, so the done event counts 1 and not 2.
  EXPECT_EQ(done_, 1);
  EXPECT_TRUE(other_->ActiveSelf());
  EXPECT_TRUE(save_.dailyman_Text_Inventory.datas.empty());
  EXPECT_EQ(Stored(CurrencyType::Gem), 5) << "the quantity-0 gem message pays nothing";
  EXPECT_EQ(Stored(CurrencyType::Stone), 4);
}

// A bubble in the world (a world canvas on the bubble layer) is left out of the drawing while the
// king speaks and drawn again after the last tap; the speech bubble itself stays drawn.
TEST_F(DailymanTextHintTest, WorldBubblesAreNotDrawnWhileTheKingSpeaks) {
  Game_Layers::Register();
  Camera* cam = CreateMainCamera(10.0f, 1080, 1920);
  GameObject::Create("Hider")->AddComponent<Hider>()->gameCamera = cam;
  GameObject* group = GameObject::Create("GroupBubble");
  group->SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
  group->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
  // The speech bubble gets the same render mode as the group but not its layer, so the test shows
  // that the layer decides what is hidden.
  bubble_->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
  auto drawn = [&](GameObject* o) {
    for (Canvas* c : Canvas::InDrawOrder(*engine_))
      if (&c->gameObject() == o) return true;
    return false;
  };
  // Without this check, the later "not drawn" result could come from a group that was never drawn
  // at all.
  ASSERT_TRUE(drawn(group));
  hint_->OnNewSystemUnlocked("PORTAL");
  EXPECT_FALSE(drawn(group));
  EXPECT_TRUE(drawn(bubble_));
  Tap();
  EXPECT_FALSE(drawn(group)) << "still hidden between two messages";
  Tap();
  EXPECT_FALSE(bubble_->ActiveSelf());
  EXPECT_TRUE(drawn(group));
}

TEST_F(DailymanTextHintTest, AnUnlockWithoutMessagesOrWithoutARowSaysNothing) {
  for (const char* key : {"MAP", "NOT_A_FEATURE", ""}) hint_->OnNewSystemUnlocked(key);
  EXPECT_EQ(Shown(), "(none)");
  EXPECT_TRUE(other_->ActiveSelf());
  EXPECT_EQ(done_, 0);
}

TEST_F(DailymanTextHintTest, ABeanRewardIsStoredAndAnnouncedWithTheWorldCountedFromOne) {
  std::vector<std::tuple<std::string, int, int>> beans;
  auto sub = Dailyman_Text_Hint::onBeanCollect().Subscribe(
      [&](const std::string& placement, int amount, int map) { beans.emplace_back(placement, amount, map); });
  hint_->OnNewSystemUnlocked("BEAN");
  Tap();
  // Quantity 7 comes from the BEAN row, and map 2 is currentWorld 1 plus one.
  EXPECT_EQ(beans, (std::vector<std::tuple<std::string, int, int>>{{"beanEvent", 7, 2}}));
  EXPECT_EQ(Stored(CurrencyType::Bean), 7);
}

// The queue is saved, the bubble is not: after a restart nothing shows until the first caller
// asks, then the oldest message does.
TEST_F(DailymanTextHintTest, MessagesQueuedBeforeARestartShowFirstOneFirstWhenAsked) {
  // Filling the saved queue directly, without an unlock call, leaves the messages waiting with no
  // bubble on show.
  save_.dailyman_Text_Inventory.Add({{"old_1", "", "", 0}, {"old_2", "", "", 0}});
  // Only the speech object and its bubble are replaced; save_ lives on and carries the queue
  // across the restart.
  Destroy(&hint_->gameObject());
  StepFrames(1);
  hint_ = MakeHint();
  StepFrames(1);
  EXPECT_EQ(Shown(), "(none)");
  hint_->ShowFirstMessage();
  EXPECT_EQ(Shown(), "OLD_1");
  Tap();
  EXPECT_EQ(Shown(), "OLD_2");
}

// Through the unlock controller: a readied key's messages are what the king says.
TEST_F(DailymanTextHintTest, AReadiedKeyMakesTheKingSpeak) {
  GameObject::Create("Dailyman_Controller")->AddComponent<Dailyman_Controller>();
  // Nothing here calls hint_ directly, so the text can only arrive through the controller's unlock
  // event.
  Dailyman_Controller::ReadyToUnlock(std::string("PORTAL"));
  EXPECT_EQ(Shown(), "PORTAL_1");
}

TEST(DailymanTextInventory, RemoveTakesTheFirstEqualOneAndTheHiringWordingIsFound) {
  Dailyman_Text_Inventory q;
  // The queue a, b, a must become b, a. Removing the last equal entry would leave "a" in front,
  // and removing both would leave one entry.
  q.Add({{"a", "", "", 1}, {"b", "", "", 0}, {"a", "", "", 1}});
  q.Remove({"a", "", "", 1});
  // Removing a message that is not queued must leave the queue as it was.
  q.Remove({"zzz", "", "", 0});
  ASSERT_EQ(q.datas.size(), 2u);
  EXPECT_EQ(q.GetFirstData()->notification, "b");
  EXPECT_FALSE(q.IsHadHiringBoardWording());
  q.Add({{Dailyman_Text_Inventory::HIRING_BOARD_WORDING_2, "", "", 0}});
  EXPECT_TRUE(q.IsHadHiringBoardWording());
}

}  // namespace
}  // namespace thornveil
