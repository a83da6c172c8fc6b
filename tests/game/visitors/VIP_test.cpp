/*
 * Follows the king's VIP invitation from the worker count that shows its bubble to the panel's
 * Join and Close buttons. A raised worker capacity event settles the bubble, a king tap without
 * piles asks PanelSpawner for the panel, and the panel's buttons pay, open a link or snooze. The
 * state that links these steps is in the save: the workers, isVIPJoin, the gem store and the Vip
 * snooze. The fixture swaps in a recording link opener and a small panel template, and has to undo
 * its static state after each test.
 */
#include "game/visitors/VIP.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/device/LinkOpener.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King_Tap.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/visitors/VIPPanel.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Reaching it exactly is enough: 4 workers show no bubble, 5 do.
constexpr int THRESHOLD = 5;
// One payment leaves 30 gems and a double payment would leave 60, so the amount tells how often it
// was paid.
constexpr int REWARD = 30;

// A village of a given worker count, the tuning's threshold and reward, the king's display, the
// VIP with its bubble and a spawner that knows the invitation; links are recorded, never opened.
class VIPTest : public testing::EngineTest {
 protected:
  // The order matters: settings before the holder starts, the panel's template and spawner before
  // the king, and the king's fields before he is activated.
  void SetUp() override {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    GameSettingData& s = holder_->GameSetting->gameSettingData;
    s.workerCountToShowVIPBubble = THRESHOLD;
    s.vipJoinReward = REWARD;
    s.vipJoinRewardType = CurrencyType::Gem;
    // The holder starts (and loads its own game) before the test's save is put in place.
    StepFrames(1);
    save_.InitializeWorldData(0, 0);
    SaveStatic::SetSave(&save_);
    // The opener captures this fixture, so TearDown has to remove it before the fixture is gone.
    // Returning true reports the link as opened.
    LinkOpener::SetOpener([this](const std::string& url) {
      links_.push_back(url);
      return true;
    });
    GameObject::Create("Loader")->AddComponent<GetAsset>();
    GameObject::Create("Loading")->AddComponent<AddressableLoading>();
    // The template's name must match the asset reference given to PanelSpawner below, or a tap
    // finds no panel to build.
    TemplateLibrary::Register("panel_vip", [](GameObject& root) {
      RectTransform::Of(root)->Stretch();
      auto* body = GameObject::Create("Body", &root);
      auto* p = root.AddComponent<VIPPanel>();
      p->objsPanel = {Handle<GameObject>(body)};
      // The same body is listed for showing and for hiding, so its state alone follows the whole
      // panel.
      p->objsPanelToHide = {Handle<GameObject>(body)};
      p->btnJoin = testing::MakeButton(body, "Join");
      p->btnClose = testing::MakeButton(body, "Close");
      p->objBubbleReward = GameObject::Create("Badge", body);
    });
    GameObject* canvas = testing::MakeCanvas();
    auto* spawnerObject = GameObject::Create("Spawner", canvas);
    RectTransform::Of(*spawnerObject)->Stretch();
    spawnerObject->AddComponent<PanelSpawner>()->_editorDatas.push_back(
        {PanelSpawner::PanelType::VIP, AssetReference{"panel_vip", ""}});
    // The king is created inactive so that the VIP component gets its bubble and sprite changer
    // before SetActive starts it.
    GameObject* king = GameObject::Create("king_throne", nullptr, false);
    auto* changer = king->AddComponent<King_Sprite_Changer>();
    // The bubble begins hidden, so seeing it active means that VIP switched it on.
    bubble_ = GameObject::Create("VIPBubble", king, false);
    vip_ = king->AddComponent<VIP>();
    vip_->objVIPBubble = bubble_;
    vip_->king_Sprite_Changer = changer;
    king->SetActive(true);
    StepFrames(1);
  }
  // The opener, the save pointer, the instances and the template library are all static; whatever
  // stayed set would leak into the next test.
  void TearDown() override {
    LinkOpener::SetOpener(nullptr);
    SaveStatic::SetSave(nullptr);
    GetAsset::Instance.Reset();
    SFX_Controller::Instance.Reset();
    AddressableLoading::Instance.Reset();
    VIPPanel::Instance.Reset();
    TemplateLibrary::Reset();
    AssetService::Reset();
  }
  // Only ever adds workers: SetWorkers(4) and then SetWorkers(5) adds four and then one, and a
  // lower count would change nothing.
  void SetWorkers(int count) {
    Save::Data& w = *save_.GetWorldData(0);
    while (w.save_Workers.GetWorkerCount() < count)
      w.save_Workers.AddWorker(worker_group::Classes::Woodcutter,
                               std::to_string(w.save_Workers.GetWorkerCountForNewWorkerUID()), "Worker Group #0", false,
                               "", false, false, worker_group::SubClasses::None);
    // Raised by hand after the last worker is in. The tests read the bubble right after this call,
    // with no frame in between.
    Scene_Events::onWorkerCapacityChange.Raise();
  }
  // A tap on the king with no piles waiting, then the frames the panel takes to arrive.
  void TapKing() {
    King_Tap::onKingTapNoPiles().Raise();
    StepFrames(5);
  }
  // Instance is tested first because no panel exists until the first tap that opens one.
  bool PanelOpen() const { return VIPPanel::Instance && VIPPanel::Instance->IsAnyPanelOpen(); }
  int Gems() { return save_.GetWorldData(0)->inventory.Store(CurrencyType::Gem)->StorageAmount(); }

  Scriptable_Object_Holder* holder_ = nullptr;
  GameObject* bubble_ = nullptr;
  VIP* vip_ = nullptr;
  Save save_;
  std::vector<std::string> links_;
};

// Checks both sides of the threshold in one village, and that a refused tap does not use up the
// invitation.
TEST_F(VIPTest, OneWorkerShortNoBubbleShowsAndATapOpensNothing) {
  SetWorkers(THRESHOLD - 1);
  EXPECT_FALSE(bubble_->ActiveSelf());
  TapKing();
  EXPECT_FALSE(PanelOpen());
  EXPECT_FALSE(save_.isVIPJoin);
  SetWorkers(THRESHOLD);
  EXPECT_TRUE(bubble_->ActiveSelf());
}

// Opening marks the invitation seen: Close pays nothing, snoozes and the invitation never comes
// back; a second tap opens nothing.
TEST_F(VIPTest, TheInvitationIsSeenOnceAndCloseSnoozesWithoutPaying) {
  SetWorkers(THRESHOLD);
  TapKing();
  ASSERT_TRUE(PanelOpen());
  // The flag is set before either button is pressed, so it records that the invitation was opened,
  // not that the player joined.
  EXPECT_TRUE(save_.isVIPJoin);
  EXPECT_FALSE(bubble_->ActiveSelf()) << "the bubble stops inviting once the invitation is open";
  EXPECT_FALSE(VIPPanel::Instance->objBubbleReward->ActiveSelf()) << "the badge is for an unseen invitation";
  VIPPanel::Instance->btnClose->onClick.Raise();
  // Closing takes time, so the panel is looked at only after a second of frames.
  StepSeconds(1.0);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(Gems(), 0);
  EXPECT_TRUE(links_.empty());
  EXPECT_NE(save_.GetWorldData(0)->bubbleReductionInventory.GetData(BubbleReductionInventory::ReductionType::Vip),
            nullptr);
  EXPECT_FALSE(bubble_->ActiveSelf());
  // The worker count still meets the threshold here, so it is the seen flag that refuses this tap.
  TapKing();
  EXPECT_FALSE(PanelOpen());
}

// The snooze holds back the bubble only; the tap goes by the worker count and the seen flag.
TEST_F(VIPTest, ASnoozedBubbleStillLetsTheKingOpenTheUnseenInvitation) {
  // Added before SetWorkers, whose event is what settles the bubble.
  save_.GetWorldData(0)->bubbleReductionInventory.Add(BubbleReductionInventory::ReductionType::Vip, 0.0f);
  SetWorkers(THRESHOLD);
  EXPECT_FALSE(bubble_->ActiveSelf()) << "snoozed";
  TapKing();
  EXPECT_TRUE(PanelOpen());
}

// Two taps reach Join before the panel is gone: the page opens once and the reward comes once.
TEST_F(VIPTest, JoinOpensTheCommunityPageAndPaysOncePerOpening) {
  SetWorkers(THRESHOLD);
  TapKing();
  ASSERT_TRUE(PanelOpen());
  VIPPanel::Instance->btnJoin->onClick.Raise();
  // No frame runs between the two raises, so the panel is still there and has to refuse the second
  // one itself.
  VIPPanel::Instance->btnJoin->onClick.Raise();
  StepSeconds(1.0);
  // One payment, 30, where two would give 60.
  EXPECT_EQ(Gems(), REWARD);
  ASSERT_EQ(links_.size(), 1u);
  // rfind with position 0 is a test for the beginning of the string, so only the scheme is fixed
  // and the page itself may change.
  EXPECT_EQ(links_[0].rfind("https://", 0), 0u) << links_[0];
  EXPECT_FALSE(PanelOpen());
}

}  // namespace
}  // namespace thornveil
