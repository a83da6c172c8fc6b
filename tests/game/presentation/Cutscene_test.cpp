#include <gtest/gtest.h>

#include "engine/prefs/Prefs.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/Cutscene.hpp"
#include "game/presentation/Message_Bubble.hpp"
#include "game/units/Object_Movement.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::EngineTest;

class CutsceneTest : public EngineTest {
 protected:
  CutsceneTest() {
    Cutscene::Instance.Reset();
    Prefs::Open(data_.Path());
    save_.InitializeWorldData(save_.currentWorld, 0);
    SaveStatic::SetSave(&save_);
    subs_ += Cutscene::onEndCutscene().Subscribe([this] { ++ends_; });
    subs_ += Cutscene::onCameraLerp().Subscribe([this](GameObject* t, glm::vec3, float, float) { lerps_.push_back(t); });
    subs_ += Cutscene::onCameraZoom().Subscribe([this](float z, float, float, bool) { zooms_.push_back(z); });
    subs_ += Cutscene::onIntroFunnel().Subscribe([this](int, bool, int step, std::string) { steps_.push_back(step); });
    king_ = GameObject::Create("King");
    auto* bubbleObject = GameObject::Create("Bubble", king_);
    bubble_ = bubbleObject->AddComponent<Message_Bubble>();
  }
  ~CutsceneTest() override {
    SaveStatic::SetSave(nullptr);
    Prefs::Close();
  }
  // Three cuts: an idle one, a line held 3 s with a camera glide and zoom, an idle one.
  Cutscene* Make(int index = 0) {
    Cutscene::CutsceneData data;
    data.cuts.resize(3);
    data.cuts[0].actors.push_back(ActorOf(king_));
    Cutscene::Actor talker = ActorOf(king_);
    talker.acting.msg = "Wake up, little kingdom.";
    talker.acting.msgShowTimer = 3.0f;
    talker.acting.actingTimer = 0.5f;
    data.cuts[1].actors.push_back(talker);
    data.cuts[1].cameraLerpTo = king_;
    data.cuts[1].cameraLerpTimer = 1.0f;
    data.cuts[1].cameraZoom = 12.0f;
    data.cuts[2].actors.push_back(ActorOf(king_));
    auto* o = GameObject::Create("Cutscene", nullptr, false);
    auto* c = o->AddComponent<Cutscene>();
    c->cutsceneDatas = {data};
    c->cutsceneIndex = index;
    o->SetActive(true);
    return c;
  }
  static Cutscene::Actor ActorOf(GameObject* o) {
    Cutscene::Actor a;
    a.actor = o;
    return a;
  }
  Save::Data& World() { return *save_.GetWorldData(-1); }

  Save save_;
  Subscriptions subs_;
  GameObject* king_ = nullptr;
  Message_Bubble* bubble_ = nullptr;
  int ends_ = 0;
  std::vector<GameObject*> lerps_;
  std::vector<float> zooms_;
  std::vector<int> steps_;
};

TEST_F(CutsceneTest, AnIdleActingEndsOneFrameAfterItStarts) {
  Cutscene* c = Make();
  c->StartCutscene();
  EXPECT_TRUE(Cutscene::isUsing);
  EXPECT_EQ(c->CurrentCutIndex(), 0);
  StepFrames(1);  // acts
  EXPECT_EQ(c->CurrentCutIndex(), 0);
  StepFrames(1);  // done test passes: the next cut begins
  EXPECT_EQ(c->CurrentCutIndex(), 1);
  EXPECT_EQ(steps_, (std::vector<int>{7, 8}));
}

TEST_F(CutsceneTest, AMessageHeldThreeSecondsHoldsItsCutAndCameraEventsAreRaised) {
  Cutscene* c = Make();
  c->StartCutscene();
  StepFrames(3);
  ASSERT_EQ(c->CurrentCutIndex(), 1);
  EXPECT_EQ(lerps_, (std::vector<GameObject*>{king_}));
  EXPECT_EQ(zooms_, (std::vector<float>{12.0f}));
  EXPECT_TRUE(bubble_->IsUsing());
  StepSeconds(2.8);
  EXPECT_EQ(c->CurrentCutIndex(), 1);
  StepSeconds(0.4);
  EXPECT_GT(c->CurrentCutIndex(), 1);
  StepFrames(3);
  EXPECT_FALSE(Cutscene::isUsing);
  EXPECT_EQ(ends_, 1);
}

TEST_F(CutsceneTest, TheScriptIsPlayedFromACopy) {
  Cutscene* c = Make();
  c->StartCutscene();
  StepSeconds(4.0);
  EXPECT_FLOAT_EQ(c->cutsceneDatas[0].cuts[1].actors[0].acting.actingTimer, 0.5f);
}

TEST_F(CutsceneTest, SkippingStopsTheCutsceneAndTheIntroGiftIsGivenOnce) {
  Cutscene* c = Make();
  c->StartCutscene();
  StepFrames(3);
  c->OnSkipButtonTap();
  EXPECT_FALSE(Cutscene::isUsing);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(save_.cutSceneWatched, (std::vector<int>{0}));
  EXPECT_EQ(World().inventory.Store(CurrencyType::Food)->FloorAmount(), 2);
  EXPECT_EQ(World().save_Piles.meat, 1);
  EXPECT_EQ(World().save_Piles.tomato, 1);
  int cut = c->CurrentCutIndex();
  StepSeconds(5.0);
  EXPECT_EQ(c->CurrentCutIndex(), cut);
  c->StopCutscene();
  EXPECT_EQ(World().inventory.Store(CurrencyType::Food)->FloorAmount(), 2);
}

TEST_F(CutsceneTest, AnAlreadyWatchedIndexEndsAtOnceWithoutAGift) {
  save_.cutSceneWatched = {0};
  Cutscene* c = Make();
  c->OnPlaySceneInit();
  EXPECT_EQ(ends_, 1);
  EXPECT_FALSE(Cutscene::isUsing);
  EXPECT_TRUE(Cutscene::isScreenFadeInNow);
  EXPECT_EQ(World().inventory.Store(CurrencyType::Food)->FloorAmount(), 0);
  EXPECT_EQ(save_.cutSceneWatched, (std::vector<int>{0}));
}

TEST_F(CutsceneTest, AnIndexOutsideTheScriptsEndsAtOnceAndIsMarkedWatched) {
  Cutscene* c = Make(5);
  c->OnPlaySceneInit();
  StepFrames(2);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(save_.cutSceneWatched, (std::vector<int>{5}));
}

TEST_F(CutsceneTest, ARemovedWalkTargetCountsAsReached) {
  auto* walker = GameObject::Create("Walker");
  walker->AddComponent<Object_Movement>();
  auto* drop = GameObject::Create("Drop");
  drop->transform().SetPosition({50, 0, 0});
  Cutscene::CutsceneData data;
  data.cuts.resize(2);
  Cutscene::Actor a = ActorOf(walker);
  a.acting.moveSpeed = 1.0f;
  a.acting.moveTargetsTransform = {drop};
  data.cuts[0].actors.push_back(a);
  auto* o = GameObject::Create("Cutscene", nullptr, false);
  auto* c = o->AddComponent<Cutscene>();
  c->cutsceneDatas = {data};
  o->SetActive(true);
  c->StartCutscene();
  StepSeconds(1.0);
  EXPECT_EQ(c->CurrentCutIndex(), 0);
  Destroy(drop);
  StepFrames(3);
  EXPECT_EQ(c->CurrentCutIndex(), 1);
}

}  // namespace
}  // namespace thornveil
