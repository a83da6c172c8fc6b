#include "game/autobattler/UnitPanel.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/loc/TextCase.hpp"
#include "game/autobattler/UnitButton.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/king/King.hpp"
#include "game/presentation/input/RapidTapFix_Clock.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Battle_Card_Templates.hpp"
#include "game/scenes/Roster_Templates.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Classes = worker_group::Classes;
using SubClasses = worker_group::SubClasses;

class UnitPanelTest : public testing::EngineTest {
 protected:
  UnitPanelTest() {
    EXPECT_TRUE(
        Localization::LoadTable(std::filesystem::path(TEST_SOURCE_ROOT) / "assets" / "localization" / "roster.csv"));
    Localization::SetLanguageAndCode("English", "en");
    Battle_Card_Templates::RegisterTemplates();
    Roster_Templates::RegisterTemplates();
    GameObject::Create("Loader")->AddComponent<GetAsset>();
    // Ends each press's rapid-tap block, as the game's clock kept for the run does.
    RapidTapFix_Clock::Build();
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    // Fighter records, out of index order; the pet and the dino have none.
    Fighter(Classes::Woodcutter, false, 7);
    Fighter(Classes::Miner, false, 3);
    Fighter(Classes::Farmer, false, 9);
    Fighter(Classes::Builder, true, 5);
    NewVillage();
  }
  ~UnitPanelTest() override {
    // The engine's teardown runs no destroy hooks, so singletons would outlive it.
    GetAsset::Instance.Reset();
    AddressableLoading::Instance.Reset();
    TemplateLibrary::Reset();
    AssetService::Reset();
    Localization::Reset();
  }

  void Fighter(Classes classes, bool isHero, int index) {
    AutoBattlerData& record = holder_->GameDatabase->autoBattlerDatas.emplace_back();
    record._refClasses = classes;
    record._refIsHero = isHero;
    record.index = index;
    record.isNormal = !isHero;
  }
  // The village's HUD as a scene builds it: the spawner and the roster's button.
  void NewVillage() {
    if (spawner_) Destroy(&spawner_->gameObject());
    StepFrames(1);
    spawner_ = GameObject::Create("Spawner")->AddComponent<PanelSpawner>();
    Roster_Templates::AddSpawnerEntries(*spawner_);
    GameObject* o = GameObject::Create("UnitButton");
    button_ = o->AddComponent<UnitButton>();
  }
  Save_Workers::Data& Worker(Classes classes, bool isHero = false) {
    Save_Workers& workers = holder_->SaveData()->save_Workers;
    return workers.AddWorker(classes, std::to_string(workers.GetWorkerCountForNewWorkerUID()), "group", false, "",
                             false, isHero, SubClasses::None);
  }
  void Hire(Classes classes, bool isHero = false) {
    Worker(classes, isHero);
    King::onWorkerCapacityChange.Raise();
  }
  UnitPanel* Open() {
    StepSeconds(1);  // past the last press's rapid-tap block
    button_->OnButtonTap();
    StepFrames(5);
    UnitPanel* panel = UnitPanel::Instance.Get();
    EXPECT_NE(panel, nullptr);
    EXPECT_TRUE(panel && panel->IsShown());
    return panel;
  }
  // Each card as the player reads it: its count and its badge ("" when the badge is hidden).
  struct Read {
    Classes classes;
    bool isHero;
    std::string amount, badge;
    bool operator==(const Read&) const = default;
  };
  static std::vector<Read> Cards(const UnitPanel& panel) {
    std::vector<Read> out;
    for (const Handle<AutoBattlerCard>& h : panel._cardObjects) {
      const AutoBattlerCard* card = h.Get();
      if (!card) continue;
      const CardData& data = card->GetAutoBattlerHandler()->CardData;
      const bool badge = card->_deadAmountObject->ActiveSelf();
      out.push_back({data.classes, data.isHero, card->_amountText->text(), badge ? card->_deadAmountText->text() : ""});
    }
    return out;
  }
  static std::string X(int n) { return "<size=55%>x</size>" + std::to_string(n); }

  Scriptable_Object_Holder* holder_ = nullptr;
  PanelSpawner* spawner_ = nullptr;
  UnitButton* button_ = nullptr;
};

TEST_F(UnitPanelTest, TheTitleCountsTheWorkersWithTheSuffixFromTwoInEveryLanguage) {
  struct Case {
    int count;
    const char* english;
  } cases[] = {{0, "0 WORKER"}, {1, "1 WORKER"}, {2, "2 WORKERS"}, {12, "12 WORKERS"}};
  for (const Case& c : cases) EXPECT_EQ(UnitPanel::Title(c.count), c.english);

  ASSERT_EQ(Localization::Languages().size(), 14u);
  for (const LanguageInfo& language : Localization::Languages()) {
    SCOPED_TRACE(language.name);
    ASSERT_TRUE(Localization::SetLanguageAndCode(language.name, language.code));
    const std::string pattern = Localization::GetTranslation(UnitPanel::TITLE_KEY);
    ASSERT_NE(pattern.find("{0}"), std::string::npos);
    // The suffix is English's alone: elsewhere the count fills the place and nothing is added.
    if (language.name != "English") {
      EXPECT_EQ(UnitPanel::Title(3), engine::TextCase::ToUpper(Localization::Format(pattern, {"3"})));
    }
    EXPECT_NE(UnitPanel::Title(3).find('3'), std::string::npos);
    EXPECT_EQ(UnitPanel::Title(3).find('{'), std::string::npos);
  }
}

TEST_F(UnitPanelTest, TheFirstOpeningCountsEveryoneWithTheUnfitOnTheBadge) {
  Worker(Classes::Woodcutter).isHurt = true;
  Worker(Classes::Woodcutter).isTire = true;
  Worker(Classes::Woodcutter).healTimer = 30.0f;
  Worker(Classes::Miner);
  Worker(Classes::Pet);
  Worker(Classes::DinoGatherer);
  Worker(Classes::Builder, true);
  Worker(Classes::Builder, true).isHurt = true;
  UnitPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // By the records' index; the pet and the dino have no card.
  const std::vector<Read> expected = {{Classes::Miner, false, X(1), ""},
                                      {Classes::Builder, true, X(2), X(1)},
                                      {Classes::Woodcutter, false, X(3), X(3)}};
  EXPECT_EQ(Cards(*panel), expected);
  EXPECT_EQ(panel->_titleText->text(), "8 WORKERS");
  EXPECT_EQ(panel->_cardObjects.front()->gameObject().Parent(), panel->_parentTo.Get());

  panel->_okayButton->onClick.Raise();
  StepSeconds(1);
  EXPECT_FALSE(panel->IsShown());
}

TEST_F(UnitPanelTest, HiresGrowTheRowAfterTheFirstOpeningOnly) {
  Worker(Classes::Miner);
  Hire(Classes::Woodcutter);  // never opened yet: counted at the opening
  UnitPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->_titleText->text(), "2 WORKERS");
  std::vector<Read> expected = {{Classes::Miner, false, X(1), ""}, {Classes::Woodcutter, false, X(1), ""}};
  ASSERT_EQ(Cards(*panel), expected);

  Hire(Classes::Woodcutter);
  Hire(Classes::Farmer);                             // a new kind goes at the end, out of index order
  Hire(Classes::Pet);                                // a kind that never fights adds nothing
  for (int i = 0; i < 3; ++i) Hire(Classes::Miner);  // a pack of three
  expected = {
      {Classes::Miner, false, X(4), ""}, {Classes::Woodcutter, false, X(2), ""}, {Classes::Farmer, false, X(1), ""}};
  EXPECT_EQ(Cards(*panel), expected);
  EXPECT_EQ(panel->_cardDatas.size(), 3u);

  // Reopening shows the same row with a fresh title.
  Open();
  EXPECT_EQ(Cards(*panel), expected);
  EXPECT_EQ(panel->_titleText->text(), "8 WORKERS");
}

TEST_F(UnitPanelTest, AHealShowsAtTheNextVillage) {
  Worker(Classes::Miner).isHurt = true;
  Worker(Classes::Miner).isHurt = true;
  UnitPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  const std::vector<Read> hurt = {{Classes::Miner, false, X(2), X(2)}};
  EXPECT_EQ(Cards(*panel), hurt);
  for (Save_Workers::Data& w : holder_->SaveData()->save_Workers.datas) w.isHurt = false;
  Open();
  EXPECT_EQ(Cards(*panel), hurt) << "the roster counts at its first opening";

  NewVillage();
  panel = Open();
  ASSERT_NE(panel, nullptr);
  const std::vector<Read> healed = {{Classes::Miner, false, X(2), ""}};
  EXPECT_EQ(Cards(*panel), healed);
}

}  // namespace
}  // namespace thornveil
