/*
 * Plays small scripts through Cutscene and checks how cuts advance, which events are raised and
 * what is written to the save. The fixture records the static cut-scene events in lists and a
 * counter, and points SaveStatic at its own Save so that gifts and watched indexes can be read
 * back. Make builds a fixed three-cut script for the tests of flow, skipping and watched state,
 * while Play turns a list of actors into one cut each and starts it at once. Cut-scene objects are
 * created inactive and switched on only after their script is set.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SortingGroup.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/effects/Fade_Animation.hpp"
#include "game/presentation/bubbles/Message_Bubble.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Container.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Pooling.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Ultilities.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::EngineTest;

class CutsceneTest : public EngineTest {
 protected:
  CutsceneTest() {
    // Instance is static and can outlast an earlier test, so it is cleared before this test
    // creates a cut-scene of its own.
    Cutscene::Instance.Reset();
    Beast::RegisterCutsceneActing();
    Fog_Of_War_Temporary_Revealer_Ultilities::RegisterCutsceneActing();
    Prefs::Open(data_.Path());
    save_.InitializeWorldData(save_.currentWorld, 0);
    SaveStatic::SetSave(&save_);
    // The events are static and the handlers capture this fixture, so they must not stay
    // subscribed once it is gone; subs_ holds them.
    subs_ += Cutscene::onEndCutscene().Subscribe([this] { ++ends_; });
    subs_ +=
        Cutscene::onCameraLerp().Subscribe([this](GameObject* t, glm::vec3, float, float) { lerps_.push_back(t); });
    subs_ += Cutscene::onCameraZoom().Subscribe([this](float z, float, float, bool) { zooms_.push_back(z); });
    subs_ += Cutscene::onIntroFunnel().Subscribe([this](int, bool, int step, std::string) { steps_.push_back(step); });
    king_ = GameObject::Create("King");
    auto* bubbleObject = GameObject::Create("Bubble", king_);
    bubble_ = bubbleObject->AddComponent<Message_Bubble>();
  }
  ~CutsceneTest() override {
    // The static pointer is cleared here because save_ is a member and is destroyed right after
    // this body.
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
  // Plays the given cuts, one acting each, from a cut-scene object of its own.
  Cutscene* Play(std::vector<Cutscene::Actor> actors, std::vector<GameObject*> related = {}) {
    Cutscene::CutsceneData data;
    for (auto& a : actors) {
      Cutscene::Cut cut;
      cut.actors.push_back(a);
      data.cuts.push_back(cut);
    }
    auto* o = GameObject::Create("Cutscene", nullptr, false);
    auto* c = o->AddComponent<Cutscene>();
    c->cutsceneDatas = {data};
    for (auto* r : related) c->objsCutsceneRelated.emplace_back(r);
    o->SetActive(true);
    c->StartCutscene();
    return c;
  }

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
  // Two steps have been raised by the time cut 1 begins: 7 for cut 0, then 8 for cut 1.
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
  // The line is shown for 3 s while actingTimer is only 0.5 s, so the longer of the two holds the
  // cut: about 2.8 s in it is still cut 1, and at about 3.2 s it has moved on.
  StepSeconds(2.8);
  EXPECT_EQ(c->CurrentCutIndex(), 1);
  StepSeconds(0.4);
  // The last cut is idle and passes in about a frame, so the index is only required to be past 1;
  // the three frames after it let the script end.
  EXPECT_GT(c->CurrentCutIndex(), 1);
  StepFrames(3);
  EXPECT_FALSE(Cutscene::isUsing);
  EXPECT_EQ(ends_, 1);
}

TEST_F(CutsceneTest, TheScriptIsPlayedFromACopy) {
  Cutscene* c = Make();
  c->StartCutscene();
  // Four seconds cover the whole script, so timers counted down during play would show here if
  // they were those of cutsceneDatas.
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
  // Five seconds are longer than the whole script, so a run that went on after the skip would
  // change the index.
  int cut = c->CurrentCutIndex();
  StepSeconds(5.0);
  EXPECT_EQ(c->CurrentCutIndex(), cut);
  // A second stop must leave the food at 2; giving the gift again would make it 4.
  c->StopCutscene();
  EXPECT_EQ(World().inventory.Store(CurrencyType::Food)->FloorAmount(), 2);
}

TEST_F(CutsceneTest, AnAlreadyWatchedIndexEndsAtOnceWithoutAGift) {
  save_.cutSceneWatched = {0};
  Cutscene* c = Make();
  // Index 0 is already in the watched list, so the cut-scene ends inside this call: the checks
  // follow with no frame stepped. The end event is still raised once, and the list does not get a
  // second 0.
  c->OnPlaySceneInit();
  EXPECT_EQ(ends_, 1);
  EXPECT_FALSE(Cutscene::isUsing);
  EXPECT_TRUE(Cutscene::isScreenFadeInNow);
  EXPECT_EQ(World().inventory.Store(CurrencyType::Food)->FloorAmount(), 0);
  EXPECT_EQ(save_.cutSceneWatched, (std::vector<int>{0}));
}

TEST_F(CutsceneTest, AnIndexOutsideTheScriptsEndsAtOnceAndIsMarkedWatched) {
  // The script list holds one entry, so index 5 selects nothing to play. The index itself is still
  // what goes into the watched list.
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
  // The target is 50 units away at a move speed of 1, so a second of walking leaves the walker far
  // short and cut 1 can begin only because the target is removed.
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

TEST_F(CutsceneTest, AnActingsEffectPlaysFlatAtItsPointOrTheActorAndIsRemovedAfterItsDuration) {
  TemplateLibrary::Register("test_cutscene_puff",
                            [](GameObject& root) { root.AddComponent<ParticleSystem>()->duration = 0.5f; });
  auto effect = std::make_shared<Template>(Template{"test_cutscene_puff", nullptr});
  auto* spot = GameObject::Create("Spot");
  spot->transform().SetPosition({4, 0, 7});
  king_->transform().SetPosition({-3, 0, 2});
  Cutscene::Actor atSpot = ActorOf(king_), atActor = ActorOf(king_);
  atSpot.acting.cutsceneParticle = atActor.acting.cutsceneParticle = effect;
  atSpot.acting.particleTransform = spot;
  // Both cuts last 2 s, well past the effect's 0.5 s, so the first puff has to disappear while its
  // own cut is still running.
  atSpot.acting.actingTimer = atActor.acting.actingTimer = 2.0f;
  Play({atSpot, atActor});
  StepFrames(1);
  auto copies = [&] {
    std::vector<GameObject*> out;
    for (auto* p : engine_->FindObjectsOfType<ParticleSystem>()) out.push_back(&p->gameObject());
    return out;
  };
  ASSERT_EQ(copies().size(), 1u);
  GameObject* first = copies()[0];
  EXPECT_EQ(first->transform().Position(), glm::vec3(4, 0, 7));
  // A quarter turn about x carries local up (0, 1, 0) onto (0, 0, 1), so z is near 1 when the
  // effect lies flat.
  glm::vec3 up = first->transform().Rotation() * glm::vec3(0, 1, 0);
  EXPECT_NEAR(up.z, 1.0f, 1e-5f) << "turned a quarter about x to lie on the ground";
  StepSeconds(0.6);
  EXPECT_TRUE(copies().empty()) << "removed once its effect has played";
  // About 2.2 s have now passed. The second cut began near 2.0 s, so its puff is some 0.2 s old,
  // still inside its 0.5 s, and is the only copy alive.
  StepSeconds(1.6);
  ASSERT_EQ(copies().size(), 1u);
  EXPECT_EQ(copies()[0]->transform().Position(), glm::vec3(-3, 0, 2));
}

TEST_F(CutsceneTest, ABeastActorIsSetUpFromItsOwnRecordAndStrikesItsTarget) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Idle", 1.0f, true);
  graph->AddState("Action", 0.8f);
  // The controller below carries only this key, so the graph has to be registered under the same
  // name for the animator to reach its states.
  AnimatorGraph::Register("test_cutscene_beast", graph);
  Beast_Data record;
  record.uid = "BEAST_TEST";
  record.hp = 20.0f;
  record.moveSpeed = 1.5f;
  record.maxDrop = 2;
  auto* hen = GameObject::Create("Hen");
  hen->transform().SetPosition({5, 0, 0});
  auto* beast = hen->AddComponent<Beast>();
  // The beast keeps a pointer to this local record, as the BeastData check shows, so the record
  // must stay in scope while the beast is in use.
  beast->beast_Data = &record;
  hen->AddComponent<Animator>()->runtimeAnimatorController =
      std::make_shared<AnimatorController>(AnimatorController{"test_cutscene_beast"});
  Cutscene::Actor strike = ActorOf(hen);
  strike.acting.targetToAttack = king_;
  strike.acting.actingTimer = 1.0f;
  Play({strike});
  StepFrames(1);
  EXPECT_EQ(beast->BeastData(), &record);
  EXPECT_FLOAT_EQ(beast->Hp(), 20.0f);
  EXPECT_FLOAT_EQ(beast->MaxHp(), 20.0f);
  EXPECT_FLOAT_EQ(beast->MoveSpeed(), 1.5f);
  EXPECT_EQ(beast->DropLeft(), 2);
  EXPECT_EQ(beast->AttackTarget(), king_);
  EXPECT_EQ(beast->AttackCount(), 1);
  EXPECT_EQ(hen->GetComponent<Animator>()->CurrentState(), "Action");

  // The target is a beast's to strike: a worker given one only acts.
  auto* woodcutter = GameObject::Create("Woodcutter");
  woodcutter->AddComponent<Worker>();
  Cutscene::Actor worker = ActorOf(woodcutter);
  worker.acting.targetToAttack = hen;
  Play({worker});
  StepFrames(2);
  EXPECT_EQ(beast->AttackCount(), 1);
}

TEST_F(CutsceneTest, TheFadeWaitsItsDelayAndTheSortingOrderGoesToTheFirstGroupBelowTheActor) {
  auto* sprite = king_->AddComponent<SpriteRenderer>("king", glm::vec2(2.0f));
  auto* fade = king_->AddComponent<Fade_Animation>();
  fade->spriteRenderers.emplace_back(sprite);
  fade->fadeTimer = 0.5f;
  // The sorting group sits on a child and not on the actor itself, so the order is set only if the
  // search goes below the king.
  auto* body = GameObject::Create("Body", king_);
  auto* group = body->AddComponent<SortingGroup>();
  group->sortingOrder = 2;
  Cutscene::Actor fading = ActorOf(king_);
  fading.acting.delayBeforeFade = 0.4f;
  fading.acting.sortingGroupLayer = 7;
  // The cut ends after 0.2 s, before the 0.4 s delay is over, so the fade has to outlive the cut
  // that started it. It runs from about 0.4 s to 0.9 s, and the last alpha check comes at about
  // 1.1 s.
  fading.acting.actingTimer = 0.2f;
  Cutscene::Actor untouched = ActorOf(king_);  // no fade, order left alone
  untouched.acting.actingTimer = 2.0f;
  Play({fading, untouched});
  StepFrames(1);
  EXPECT_EQ(group->sortingOrder, 7);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(sprite->color.w, 1.0f) << "still inside the delay";
  StepSeconds(0.8);
  EXPECT_FLOAT_EQ(sprite->color.w, 0.0f);
  EXPECT_TRUE(fade->IsFadeOut());
  // The second cut asks for no order, so the 7 set by the first one stays and does not fall back
  // to 2.
  EXPECT_EQ(group->sortingOrder, 7);
}

TEST_F(CutsceneTest, TemporaryRevealersFollowTheFlagsAndGoBackToThePoolWhenTheCutsceneStops) {
  auto* pool = Fog_Of_War_Temporary_Revealer_Pooling::Build(nullptr);
  auto* related = GameObject::Create("Stage");
  auto* scout = GameObject::Create("Scout", related);
  auto* resting = GameObject::Create("Resting", related);
  Cutscene::Actor on = ActorOf(scout), off = ActorOf(scout), restOn = ActorOf(resting), restAway = ActorOf(resting);
  on.isTurnOnTemporaryFoW = restOn.isTurnOnTemporaryFoW = true;
  off.isTurnOffTemporaryFoW = true;
  restAway.isUsingInThisCut = false;  // switched off, and still holding its revealer
  // Three cuts of 0.1 s bring the script to cut 3 well within the 0.5 s stepped below, and the 5 s
  // of that cut hold it there until StopCutscene is called.
  on.acting.actingTimer = off.acting.actingTimer = restOn.acting.actingTimer = 0.1f;
  restAway.acting.actingTimer = 5.0f;
  Cutscene* c = Play({on, restOn, off, restAway}, {related});
  StepFrames(1);
  auto* held = scout->GetComponent<Fog_Of_War_Temporary_Revealer_Container>();
  ASSERT_NE(held, nullptr);
  GameObject* revealer = held->TemporaryFogRevealer.Get();
  ASSERT_NE(revealer, nullptr);
  EXPECT_TRUE(revealer->ActiveInHierarchy());
  EXPECT_EQ(revealer->Parent(), scout);
  StepSeconds(0.5);
  ASSERT_GE(c->CurrentCutIndex(), 3);
  EXPECT_FALSE(revealer->ActiveSelf()) << "switched off by the later cut";
  EXPECT_EQ(held->TemporaryFogRevealer.Get(), revealer) << "and still held";
  EXPECT_FALSE(resting->ActiveSelf());
  // Switching a revealer or its actor off does not return it: both containers still hold theirs,
  // so the pool counts two in use until the stop.
  EXPECT_EQ(pool->UsingObjects().size(), 2u);
  c->StopCutscene();
  EXPECT_EQ(held->TemporaryFogRevealer.Get(), nullptr);
  EXPECT_EQ(resting->GetComponent<Fog_Of_War_Temporary_Revealer_Container>()->TemporaryFogRevealer.Get(), nullptr);
  EXPECT_TRUE(pool->UsingObjects().empty());
  EXPECT_EQ(pool->UnusedObjects().size(), 2u);
  // The returned revealer hangs under the pool's object again and no longer follows the scout.
  EXPECT_EQ(revealer->Parent(), &pool->gameObject());
}

}  // namespace
}  // namespace thornveil
