#include "game/king/King_Spawn_From_Save.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/storage/Storage.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/king/Deck_Step_Runner.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Explorer_Worker_Holder.hpp"
#include "game/king/King_Stage.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/visitors/Wiseman_Healing_Controller.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = worker_group::Classes;

const std::filesystem::path WORLD =
    std::filesystem::path(TEST_SOURCE_ROOT) / "tests/app/fixtures/scenarios/walk_world.json";

// A world scene as the game builds it (throne with its king, replay, healing registry) over a
// save whose roster the test fills; it runs until the second start-up phase.
class VillageLoadTest : public testing::PlayScene {
 protected:
  ~VillageLoadTest() override {
    AutoBattler_Launch::autoBattlerUsedUnitDatas.Get().clear();
    AutoBattler_Launch::opponentData.Get().reset();
    AutoBattler_Launch::isReportShowing = false;
  }

  static Save_Workers::Data Record(int number, C classes, const std::string& group) {
    Save_Workers::Data d;
    d.uid = "WORKER_" + std::to_string(number);
    d.worker_Group_Type = classes;
    d.workerGroupName = group;
    return d;
  }

  // Builds the scene and steps until onInitPhase2 has been raised; the flag is read in that frame.
  void Load(Save save) {
    holder_->GameSetting->gameSettingData.maxWorkerPerGroup = 5;
    save.explorerCount = static_cast<int>(save.GetWorldData(0)->explorerWorkers.datas.size());
    save.isExplorerMigrated = true;
    king_ = King_Stage::BuildThrone()->GetComponent<King>();
    // After the king's own listener.
    subscriptions_ += World_Controller::onInitPhase2().Subscribe([this] {
      phase2Frame_ = static_cast<long long>(engine_->FrameCount());
      flagInPhase2_ = King_Spawn_From_Save::isSpawningFromSave;
    });
    GameObject::Create("ReLogin_ReOrder")->AddComponent<ReLogin_ReOrder>();
    GameObject::Create("Wiseman_Healing_Controller")->AddComponent<Wiseman_Healing_Controller>();
    built_ = OpenWorld(std::move(save), WORLD);
    ASSERT_TRUE(built_.mapLoaded);
    for (int i = 0; i < 600 && phase2Frame_ < 0; ++i) StepFrames(1);
    ASSERT_GE(phase2Frame_, 0) << "the world never reached its second phase";
  }

  std::vector<std::string> Members(const std::string& group) const {
    std::vector<std::string> uids;
    for (const auto& h : king_->WorkerGroups())
      if (h && h->gameObject().Name() == group)
        for (const auto& w : h->Workers())
          if (w) uids.push_back(w->gameObject().Name());
    return uids;
  }
  Worker* Find(const std::string& uid) const {
    for (const auto& h : king_->WorkerGroups())
      if (h)
        for (const auto& w : h->Workers())
          if (w && w->gameObject().Name() == uid) return w.Get();
    return nullptr;
  }
  static bool Shown(Worker* w) { return w->spriteRenderer && w->spriteRenderer->Enabled(); }

  King* king_ = nullptr;
  World_Scene_Builder::Built built_;
  long long phase2Frame_ = -1;
  bool flagInPhase2_ = false;
};

// Every saved worker stands again in the group its record names, the buff caster as a hero of
// its own; the restore's flag spans the frame of the second phase only, and the replay's flag
// its four frames.
TEST_F(VillageLoadTest, EverySavedWorkerComesBackInItsGroup) {
  Save save = RunningGame(0);
  auto& roster = save.GetWorldData(0)->save_Workers.datas;
  roster = {Record(0, C::Woodcutter, "Worker Group #1"), Record(1, C::Miner, "Worker Group #0"),
            Record(2, C::Woodcutter, "Worker Group #1"), Record(3, C::BuffCaster, "Worker Group #2"),
            Record(4, C::Miner, "Worker Group #0")};
  roster[3].subClasses = worker_group::SubClasses::Speed;
  Save_Workers::Data gone = Record(5, C::Miner, "Worker Group #0");
  gone.isGone = true;
  roster.push_back(gone);
  Load(std::move(save));
  EXPECT_TRUE(flagInPhase2_);
  EXPECT_TRUE(King_Spawn_From_Save::isSpawningFromSave) << "still set at the end of that frame";
  EXPECT_TRUE(Members("Worker Group #1").empty()) << "the restore runs in the next frame";
  StepFrames(1);
  EXPECT_FALSE(King_Spawn_From_Save::isSpawningFromSave);
  EXPECT_EQ(Members("Worker Group #1"), (std::vector<std::string>{"WORKER_0", "WORKER_2"}));
  EXPECT_EQ(Members("Worker Group #0"), (std::vector<std::string>{"WORKER_1", "WORKER_4"}));
  ASSERT_EQ(Members("Worker Group #2"), std::vector<std::string>{"WORKER_3"});
  Worker* caster = Find("WORKER_3");
  EXPECT_TRUE(caster->DynamicWorkerGroup()->IsHero());
  EXPECT_TRUE(Loaded().GetWorldData(0)->save_Workers.datas[3].isHero);
  EXPECT_EQ(king_->WorkerGroups().size(), 3u) << "the gone record made no group";
  EXPECT_EQ(Loaded().GetWorldData(0)->save_Workers.datas.size(), 6u) << "no record added";

  int reorderFrames = ReLogin_ReOrder::isReorderNow ? 1 : 0;
  for (int i = 0; i < 8; ++i) {
    StepFrames(1);
    reorderFrames += ReLogin_ReOrder::isReorderNow ? 1 : 0;
  }
  EXPECT_EQ(reorderFrames, ReLogin_ReOrder::REPLAY_FRAMES);
}

// One unit of a character came back from the last fight: only the first of the two workers
// sharing that character waits hidden, until the report closes; it then appears where the
// opponent stood.
TEST_F(VillageLoadTest, AWorkerOfTheLastFightWaitsForTheReportThenAppearsAtTheFight) {
  Save save = RunningGame(0);
  save.GetWorldData(0)->save_Workers.datas = {Record(0, C::Woodcutter, "Worker Group #0"),
                                              Record(1, C::Woodcutter, "Worker Group #0")};
  AutoBattler_Launch::autoBattlerUsedUnitDatas.Get() = {{autobattler_data::Character::Woodcutter, 1}};
  InvaderInventory::Data opponent;
  opponent.standPosition = {6.0f, 0.0f, 9.0f};
  AutoBattler_Launch::opponentData = opponent;
  AutoBattler_Launch::isReportShowing = true;
  Load(std::move(save));
  StepFrames(1);
  Worker* first = Find("WORKER_0");
  Worker* second = Find("WORKER_1");
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(Shown(first));
  EXPECT_TRUE(Shown(second));
  EXPECT_TRUE(King_Spawn_From_Save::isSpawningFromSave) << "the restore waits for the report";
  StepFrames(30);
  EXPECT_FALSE(Shown(first)) << "not while the report is open";
  AutoBattler_Launch::isReportShowing = false;
  bool appeared = false;
  for (int i = 0; i < 10 && !appeared; ++i) {
    StepFrames(1);
    if (Shown(first)) {
      appeared = true;
      EXPECT_EQ(first->transform().Position(), glm::vec3(6.0f, 0.0f, 9.0f));
    }
  }
  EXPECT_TRUE(appeared);
  EXPECT_FALSE(King_Spawn_From_Save::isSpawningFromSave);
  EXPECT_EQ(AutoBattler_Launch::autoBattlerUsedUnitDatas.Get()[0].amount, 0);
}

// A bought pack's workers come in at a random point of the village, not where the last fight's
// opponent stood, one by one, last first, their work stopped: an order given before never
// lands.
TEST_F(VillageLoadTest, APacksWorkersAppearAtARandomPointOneByOne) {
  InvaderInventory::Data opponent;
  opponent.standPosition = {6.0f, 0.0f, 9.0f};
  AutoBattler_Launch::opponentData = opponent;
  Load(RunningGame(0));
  StepFrames(2);
  std::vector<Worker*> pack;
  for (int i = 0; i < 2; ++i)
    pack.push_back(king_->AddWorker(C::Woodcutter, nullptr, false, true, nullptr, false, false, glm::vec3(0.0f), 0.0f,
                                    0.0f, false, worker_group::SubClasses::None, true));
  for (Worker* w : pack) ASSERT_FALSE(Shown(w)) << "hidden until the flow brings it in";
  auto* tree = GameObject::Create("Tree")->AddComponent<Object_Resources>();
  tree->worker_Group_Type = C::Woodcutter;
  tree->transform().SetPosition(pack[0]->transform().Position() + glm::vec3(1.0f, 0.0f, 0.0f));
  tree->_maxHp = 100.0f;
  int orderEnds = 0;
  for (Worker* w : pack)
    w->ObjectCommand()->OrderToAction(
        tree, [&] { ++orderEnds; }, false);
  king_->RunAutoBattlerUsedUnitRespawnFlow(true);
  std::vector<int> shownAt(2, -1);
  for (int frame = 0; frame < 60; ++frame) {
    StepFrames(1);
    for (std::size_t i = 0; i < pack.size(); ++i)
      if (shownAt[i] < 0 && Shown(pack[i])) {
        shownAt[i] = frame;
        EXPECT_NE(pack[i]->transform().Position(), glm::vec3(6.0f, 0.0f, 9.0f));
      }
  }
  ASSERT_GE(shownAt[0], 0);
  ASSERT_GE(shownAt[1], 0);
  EXPECT_LT(shownAt[1], shownAt[0]) << "the last one first";
  EXPECT_GE(shownAt[0] - shownAt[1], 29) << "half a second apart";
  EXPECT_TRUE(king_->_delayListWorkers.empty());
  StepFrames(240);
  EXPECT_FLOAT_EQ(tree->Damage(), 0.0f) << "the order before the pack came in was stopped";
  EXPECT_EQ(orderEnds, 0);
}

// Each explorer a pack or a mail grants adds one record, numbered above the highest, and one to
// the explorers ever added.
TEST_F(VillageLoadTest, EachGrantedExplorerAddsOneRecord) {
  Save save = RunningGame(0);
  auto& explorers = save.GetWorldData(0)->explorerWorkers;
  explorers.AddWorker(C::Explorer, "4", "", false, "", false, false, worker_group::SubClasses::None);
  Load(std::move(save));
  StepFrames(2);
  ASSERT_NE(King_Explorer_Worker_Holder::Instance.Get(), nullptr);
  EXPECT_EQ(King_Explorer_Worker_Holder::Instance->_workers.size(), 1u) << "the saved one came back";
  Scene_Events::onIAPExplorerWorkerBought.Raise();
  Scene_Events::onRewardedExplorer.Raise();
  const auto& datas = Loaded().GetWorldData(0)->explorerWorkers.datas;
  ASSERT_EQ(datas.size(), 3u);
  EXPECT_EQ(datas[1].uid, "WORKER_5");
  EXPECT_EQ(datas[2].uid, "WORKER_6");
  EXPECT_EQ(Loaded().explorerCount, 3);
  EXPECT_EQ(King_Explorer_Worker_Holder::Instance->_workers.size(), 3u);
}

// The committed village of one or two saved workers, read as the game reads it.
Save FixtureSave(const char* village) {
  const auto path = std::filesystem::path(TEST_SOURCE_ROOT) / "tests/app/fixtures/saves" / village / "qen";
  auto save = Save::CreateFromJSON(engine::Storage::Read(path).value_or(""), true);
  EXPECT_TRUE(save.has_value()) << path;
  return save ? std::move(*save) : Save{};
}

// The frames, counted from onInit, at which the step timer refreshes the counter over the first
// seconds of the village (the second phase's and the restore's own refreshes left out).
class StepTimerTest : public VillageLoadTest {
 protected:
  static constexpr long long FPS = 60;
  std::vector<long long> Raises(const char* village, int seconds) {
    holder_->GameSetting->gameSettingData.timerToAddNewStep = 2.0f;
    Deck_Step_Runner::Build();
    subscriptions_ +=
        World_Controller::onInit().Subscribe([this] { initFrame_ = static_cast<long long>(engine_->FrameCount()); });
    // Before the king's own listener, so the frame is known when he counts.
    subscriptions_ += World_Controller::onInitPhase2().Subscribe(
        [this] { phase2Frame_ = static_cast<long long>(engine_->FrameCount()); });
    subscriptions_ += King::onWorkerCapacityChange.Subscribe([this] {
      const auto frame = static_cast<long long>(engine_->FrameCount());
      // The second phase and the restore in the frame after it count the workers themselves.
      if (phase2Frame_ < 0 || frame > phase2Frame_ + 1) raises_.push_back(frame - initFrame_);
    });
    Load(FixtureSave(village));
    StepFrames(static_cast<int>(FPS * seconds));
    return raises_;
  }
  // Each refresh comes within three frames of its beat after the one before (the first after
  // the start).
  static void ExpectBeats(const std::vector<long long>& raises, std::size_t count) {
    ASSERT_EQ(raises.size(), count) << ::testing::PrintToString(raises);
    for (std::size_t i = 0; i < count; ++i) {
      const long long beat = i == 0 ? FPS / 10 : raises[i - 1] + 2 * FPS;
      EXPECT_GE(raises[i], beat) << i;
      EXPECT_LE(raises[i], beat + 3) << i;
    }
  }
  long long initFrame_ = -1;
  std::vector<long long> raises_;
};

// With one saved worker the counter refreshes 0.1 s after the start, then every 2 s; a job seeker
// waiting at the throne holds it back.
TEST_F(StepTimerTest, InAOneWorkerVillageTheCounterRefreshesOnTheTimersBeat) {
  const auto raises = Raises("world0_one_worker", 7);
  ASSERT_GE(initFrame_, 0);
  ExpectBeats(raises, 4);
  auto* seeker = GameObject::Create("Seeker")->AddComponent<Worker>();
  king_->_newComerWorkers.emplace_back(seeker);
  StepFrames(static_cast<int>(FPS * 5));
  EXPECT_EQ(raises_.size(), raises.size());
}

TEST_F(StepTimerTest, InATwoWorkerVillageOnlyTheFirstRefreshComes) { ExpectBeats(Raises("world0_two_workers", 7), 1); }

}  // namespace
}  // namespace thornveil
