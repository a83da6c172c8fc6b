/*
 * Loads the intro's script from the source tree, then checks its content, its error handling and a
 * full playthrough. The playing tests share one order: read the script, build its actors under a
 * root, resolve the names into an inactive Cutscene, activate it, call OnPlaySceneInit and step
 * time. Results are read from the static Cutscene and Tutorial state, from events, from the
 * fixture's save and from objects on the stage. Localization is also global, so the tests that
 * load a language reset it before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/anim/Animator.hpp"
#include "engine/assets/AssetFolder.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/audio/Audio_Controller.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/scenes/Cutscene_Script.hpp"
#include "game/presentation/bubbles/Message_Bubble.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/units/Object_Plate.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::EngineTest;

class CutsceneScriptTest : public EngineTest {
 protected:
  // Both Instance statics outlive a test, so they are cleared first. The world data is initialised
  // before the save is handed to SaveStatic, so code that reaches the save through it finds a
  // world there.
  CutsceneScriptTest() {
    Cutscene::Instance.Reset();
    Tutorial::Instance.Reset();
    Prefs::Open(data_.Path());
    save_.InitializeWorldData(save_.currentWorld, 0);
    SaveStatic::SetSave(&save_);
  }
  ~CutsceneScriptTest() override {
    // SaveStatic was given the address of save_, which dies with this fixture, so the pointer has
    // to be cleared here.
    SaveStatic::SetSave(nullptr);
    Prefs::Close();
  }
  Save save_;
};

TEST_F(CutsceneScriptTest, TheIntroHasItsCutsAndBeats) {
  Cutscene_Script script;
  std::string error;
  ASSERT_TRUE(Cutscene_Script::ReadFile(std::string(TEST_SOURCE_ROOT) + "/" + Cutscene_Script::INTRO_PATH, script, error))
      << error;
  EXPECT_EQ(script.cutsceneIndex, 0);
  EXPECT_EQ(script.objWorkers, (std::vector<std::string>{"JobSeekerLeft", "JobSeekerRight"}));
  ASSERT_EQ(script.cutsceneDatas.size(), 1u);
  const auto& cuts = script.cutsceneDatas[0].cuts;
  // The highest index read below is 39, so this assertion also keeps those reads in range.
  ASSERT_GE(cuts.size(), 45u);
  // The notes pin certain beats to fixed indexes. A cut inserted early in the script shifts the
  // later ones, and these numbers must then move with them.
  EXPECT_NE(cuts[4].cutNotes.find("ground"), std::string::npos);
  EXPECT_NE(cuts[14].cutNotes.find("purple box"), std::string::npos);
  EXPECT_NE(cuts[28].cutNotes.find("chicken appears"), std::string::npos);
  EXPECT_NE(cuts[32].cutNotes.find("dies"), std::string::npos);
  EXPECT_NE(cuts[39].cutNotes.find("thinking"), std::string::npos);
  // Clips are matched by name against the lists and sounds gathered here, not against the
  // catalogue as a whole. A script that uses a further sound needs it added to this list, or the
  // test fails.
  auto catalogue = Audio_Controller::CreatePlaceholder();
  for (auto& cut : cuts) {
    if (cut.audioClip.empty()) continue;
    bool known = false;
    for (auto* list : {&catalogue->_pops, &catalogue->_joggings})
      for (auto& c : *list) known = known || c->Name() == cut.audioClip;
    for (auto& c : {catalogue->LevelStart(), catalogue->BossDefeatThud5(), catalogue->StateChange(),
                    catalogue->BubbleShow(), catalogue->MuseumTapChest(), catalogue->ThrowItemToPiles(),
                    catalogue->KingTap(), catalogue->MuseumChestOpened(), catalogue->MuseumRewardPop(),
                    catalogue->NewWorkerAccept(), catalogue->WorkerResponse(), catalogue->ItemDrop(), catalogue->Wink(),
                    catalogue->RequestAccept()})
      known = known || c->Name() == cut.audioClip;
    EXPECT_TRUE(known) << cut.audioClip;
  }
}

TEST_F(CutsceneScriptTest, AScriptNamingAnUnplacedObjectIsRefused) {
  Cutscene_Script script;
  std::string error;
  // "King" is declared but the cut uses "Queen". Reading must fail, and the error must contain the
  // missing name so that a script writer can find it.
  EXPECT_FALSE(Cutscene_Script::Read(R"({"actors":[{"name":"King"}],"cutsceneDatas":[{"cuts":[{"actors":[{"actor":"Queen"}]}]}]})",
                                     script, error));
  EXPECT_NE(error.find("Queen"), std::string::npos);
  EXPECT_FALSE(Cutscene_Script::Read(R"({"points":[{"name":"Left"}],"objWorkers":["Left","Right"]})", script, error))
      << "a job seeker spot that nothing places";
  EXPECT_NE(error.find("Right"), std::string::npos);
  // A number where a list belongs must be refused with a plain false.
  EXPECT_FALSE(Cutscene_Script::Read("{\"cutsceneDatas\": 3}", script, error));
}

TEST_F(CutsceneScriptTest, TheIntroPlaysToItsEndAndTheTutorialStartsAtStepOne) {
  Cutscene_Script script;
  std::string error;
  ASSERT_TRUE(Cutscene_Script::ReadFile(std::string(TEST_SOURCE_ROOT) + "/" + Cutscene_Script::INTRO_PATH, script, error));
  auto* root = GameObject::Create("Intro");
  script.BuildActors(root);
  // The object stays inactive until Resolve has filled cutsceneDatas, so the cutscene does not
  // wake with nothing to play.
  auto* o = GameObject::Create("Cutscene", nullptr, false);
  auto* c = o->AddComponent<Cutscene>();
  // Resolve looks the script's names up under root, so BuildActors has to run before it.
  ASSERT_TRUE(script.Resolve(root, {}, c->cutsceneDatas, error)) << error;
  GameObject::Create("Tutorial")->AddComponent<Tutorial>();
  std::vector<int> steps;
  Subscriptions subs;
  subs += Cutscene::onIntroFunnel().Subscribe([&](int, bool, int step, std::string) { steps.push_back(step); });
  o->SetActive(true);
  c->OnPlaySceneInit();
  // Still playing after 60 seconds and finished by 180: a script that grows past three minutes
  // fails here, and the other playthroughs, which use the same limit, are cut short too.
  StepSeconds(60.0);
  EXPECT_TRUE(Cutscene::isUsing);
  StepSeconds(120.0);
  EXPECT_FALSE(Cutscene::isUsing);
  // The exact list shows that the funnel steps come in order and that none is reported twice.
  EXPECT_EQ(steps, (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(save_.cutSceneWatched, (std::vector<int>{0}));
  EXPECT_EQ(Tutorial::tutorialProgress, 1);
}

// The script names text keys; a player in Thai reads the Thai lines, never a key.
TEST_F(CutsceneScriptTest, TheIntroSpeaksItsLinesInThePlayersLanguage) {
  Localization::Reset();
  for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(TEST_SOURCE_ROOT) / "assets/localization"))
    if (e.path().extension() == ".csv") {
      ASSERT_TRUE(Localization::LoadTable(e.path())) << e.path();
    }
  ASSERT_TRUE(Localization::SetLanguageAndCode("Thai", "th"));
  Cutscene_Script script;
  std::string error;
  ASSERT_TRUE(Cutscene_Script::ReadFile(std::string(TEST_SOURCE_ROOT) + "/" + Cutscene_Script::INTRO_PATH, script, error));
  std::set<std::string> expected;
  for (auto& cut : script.cutsceneDatas[0].cuts)
    for (auto& actor : cut.actors)
      if (!actor.acting.msg.empty()) {
        EXPECT_TRUE(Localization::HasTerm(actor.acting.msg)) << actor.acting.msg;
        // A set is used because a line may be spoken in more than one cut; it then counts once on
        // both sides of the comparison.
        expected.insert(Localization::GetTranslation(actor.acting.msg, "Thai"));
      }
  ASSERT_GE(expected.size(), 10u);
  // The two sets could also agree on text that was never translated. One line written out in Thai
  // rules that out.
  EXPECT_TRUE(expected.count("ที่ไหน... อาณาจักรของข้าอยู่ที่ไหน?"));

  auto* root = GameObject::Create("Intro");
  script.BuildActors(root);
  auto* o = GameObject::Create("Cutscene", nullptr, false);
  auto* c = o->AddComponent<Cutscene>();
  ASSERT_TRUE(script.Resolve(root, {}, c->cutsceneDatas, error)) << error;
  GameObject::Create("Tutorial")->AddComponent<Tutorial>();
  o->SetActive(true);
  c->OnPlaySceneInit();
  std::set<std::string> shown;
  // The bubbles are read after each frame, so a line shown only briefly is still caught. The cap
  // of 180 * 60 = 10800 frames ends the loop if the cutscene never does.
  for (int frame = 0; frame < 180 * 60 && Cutscene::isUsing; ++frame) {
    StepFrames(1);
    for (auto* bubble : root->GetComponentsInChildren<Message_Bubble>())
      for (auto& text : bubble->_messageTexts)
        if (text && !text->text().empty()) shown.insert(text->text());
  }
  // Equality works both ways: a line that is never shown is missing from the left set, and a raw
  // key on screen is one too many in it.
  EXPECT_EQ(shown, expected);
  Localization::Reset();
}

// The woodcutter's walk onto the meat is a delivery: what it carries home lands at the throne.
// A drop record of another kind tells the delivery apart from the intro's food gift.
TEST_F(CutsceneScriptTest, TheIntroWoodcutterCarriesTheDropItWalksOntoToTheThrone) {
  Cutscene_Script script;
  std::string error;
  ASSERT_TRUE(Cutscene_Script::ReadFile(std::string(TEST_SOURCE_ROOT) + "/" + Cutscene_Script::INTRO_PATH, script, error));
  Resources_Drop_Data record;
  record.drop_Type = Resources_Drop_Data::Drop_Type::carrot;
  record.currency_Type = CurrencyType::Wood;
  std::vector<std::string> asked;
  auto* root = GameObject::Create("Intro");
  // The lookup returns the address of the local record, which therefore has to live until the
  // playthrough is over. Each requested id is noted, and exactly one request is expected.
  script.BuildActors(root, [&](const std::string& uid) {
    asked.push_back(uid);
    return &record;
  });
  EXPECT_EQ(asked, (std::vector<std::string>{"DROP_MEAT"}));
  auto* o = GameObject::Create("Cutscene", nullptr, false);
  auto* c = o->AddComponent<Cutscene>();
  ASSERT_TRUE(script.Resolve(root, {}, c->cutsceneDatas, error)) << error;
  o->SetActive(true);
  c->OnPlaySceneInit();
  StepSeconds(180.0);
  ASSERT_FALSE(Cutscene::isUsing);
  // The delivery is checked in two places, the carrot pile and the wood store. A value of 1 in
  // both means that it arrived once and followed the record given above, not the id it was asked
  // for by.
  Save::Data& world = *save_.GetWorldData(-1);
  EXPECT_EQ(world.save_Piles.carrot, 1);
  EXPECT_EQ(world.inventory.Store(CurrencyType::Wood)->FloorAmount(), 1);
}

// The pop of light over the throne and the chicken's death puff play where the script puts them
// and are gone once they have played.
TEST_F(CutsceneScriptTest, TheIntroPuffsPlayAtTheThroneAndWhereTheChickenDies) {
  Cutscene_Script script;
  std::string error;
  ASSERT_TRUE(
      Cutscene_Script::ReadFile(std::string(TEST_SOURCE_ROOT) + "/" + Cutscene_Script::INTRO_PATH, script, error));
  auto* root = GameObject::Create("Intro");
  script.BuildActors(root);
  auto* o = GameObject::Create("Cutscene", nullptr, false);
  auto* c = o->AddComponent<Cutscene>();
  ASSERT_TRUE(script.Resolve(root, {}, c->cutsceneDatas, error)) << error;
  o->SetActive(true);
  c->OnPlaySceneInit();
  std::vector<glm::vec3> seen;
  for (int frame = 0; frame < 180 * 60; ++frame) {
    StepFrames(1);
    // A position is noted the first time a puff is seen playing there, so a puff lasting many
    // frames adds one entry and the list keeps the order in which the places were used.
    for (auto* puff : engine_->FindObjectsOfType<ParticleSystem>())
      if (puff->IsPlaying() && std::find(seen.begin(), seen.end(), puff->transform().Position()) == seen.end())
        seen.push_back(puff->transform().Position());
  }
  ASSERT_FALSE(Cutscene::isUsing);
  EXPECT_EQ(seen, (std::vector<glm::vec3>{{0, 0, 0}, {9, 0, 6}}));
  // Passing true includes inactive objects, so the puffs must have been destroyed and not merely
  // hidden.
  EXPECT_TRUE(engine_->FindObjectsOfType<ParticleSystem>(true).empty());
}

// What the window writes on the stage: each actor's name in the player's language, and nothing
// for a carried icon, whose sprite key is an asset key. Every actor starts in its controller's
// first state, so each later state shows as a change.
TEST_F(CutsceneScriptTest, IntroActorsShowTheirNamesInThePlayersLanguageAndStartIdle) {
  Localization::Reset();
  ASSERT_TRUE(Localization::LoadTable(std::string(TEST_SOURCE_ROOT) + "/assets/localization/intro_actors.csv"));
  ASSERT_TRUE(Localization::SetLanguageAndCode("Thai", "th"));
  AssetFolder::Register(std::filesystem::path(TEST_SOURCE_ROOT) / "assets");
  Cutscene_Script script;
  std::string error;
  ASSERT_TRUE(
      Cutscene_Script::ReadFile(std::string(TEST_SOURCE_ROOT) + "/" + Cutscene_Script::INTRO_PATH, script, error));
  auto* root = GameObject::Create("Intro");
  script.BuildActors(root);
  const std::pair<const char*, const char*> names[] = {
      {"King", "พระราชา"}, {"Miner", "คนขุดแร่"}, {"Woodcutter", "คนตัดไม้"}, {"Chicken", "ไก่"}, {"Meat", "เนื้อ"}};
  for (auto& [actor, label] : names) {
    GameObject* o = nullptr;
    // Only direct children of the root are searched, so the actors have to stay on its first
    // level.
    for (auto* child : root->Children())
      if (child->Name() == actor) o = child;
    ASSERT_NE(o, nullptr) << actor;
    EXPECT_EQ(o->GetComponent<SpriteRenderer>()->label, label) << actor;
    // The meat has a name to show, but no animator is asked of it.
    if (std::string(actor) == "Meat") continue;
    auto* animator = o->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr) << actor;
    EXPECT_EQ(animator->CurrentState(), "Idle") << actor;
  }
  for (auto* plate : root->GetComponentsInChildren<Object_Plate>(true)) {
    // The key is set by hand to mimic a carried icon. The label must stay empty even then, or the
    // window would have text to write for it.
    plate->spriteRenderer->spriteKey = "icon_drop_meat_30px";
    EXPECT_TRUE(plate->spriteRenderer->label.empty());
  }
  Localization::Reset();
}

}  // namespace
}  // namespace thornveil
