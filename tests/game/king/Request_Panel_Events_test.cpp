// The request panel hears the tutorial, the tap router and the job seekers' hire bubbles, and
// stops hearing them once it is gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/Button.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/world/Dungeon_Site.hpp"
#include "game/world/Portal.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using HintType = HintTutorial::HintType;
using ER = Deck_Data::ExplorerRequestConst;

// Holds one panel with the two buttons the tutorial can point at, and a hint system whose hints
// are bare objects. The root is created inactive and switched on last, so the panel already has
// its buttons when it first becomes active; a new field the panel needs belongs before that last
// step.
class RequestPanelEventsTest : public testing::EngineTest {
 protected:
  RequestPanelEventsTest() {
    // The builder adds nothing, since the tests look only at which object a hint hangs under.
    TemplateLibrary::Register("panel_hint", [](GameObject&) {});
    hints_ = engine_->CreateObject("Hints")->AddComponent<HintTutorial>();
    hints_->canvasHintTemplate = std::make_shared<Template>(Template{"panel_hint", nullptr});
    hints_->worldHintTemplate = hints_->canvasHintTemplate;
    root_ = GameObject::Create("Request_Panel", nullptr, false);
    panel_ = root_->AddComponent<Request_Panel>();
    panel_->btnActionYesFree = GameObject::Create("ActionYesFree", root_, true)->AddComponent<Button>();
    panel_->btnNewWorkerYesFree = GameObject::Create("NewWorkerYesFree", root_, true)->AddComponent<Button>();
    root_->SetActive(true);
  }
  // The object the panel's only tutorial hint hangs under, null without one.
  GameObject* HintParent() const {
    // Entries whose hint is gone are skipped, so an entry that outlives its hint still counts as
    // no hint.
    for (const auto& d : hints_->Datas())
      if (d.hintType == HintType::Any && d.hint) return d.hint->Parent();
    return nullptr;
  }

  HintTutorial* hints_ = nullptr;
  GameObject* root_ = nullptr;
  Request_Panel* panel_ = nullptr;
};

TEST_F(RequestPanelEventsTest, TheTutorialPointsAtTheFreeAnswerOfTheRightSubPanelAndTakesTheHintAway) {
  // The second event is raised without a done in between, so the hint has to move from one button
  // to the other by itself.
  Tutorial::onShowActionTutorialInPanel().Raise();
  EXPECT_EQ(HintParent(), &panel_->btnActionYesFree->gameObject());
  Tutorial::onShowNewWorkerTutorialInPanel().Raise();
  EXPECT_EQ(HintParent(), &panel_->btnNewWorkerYesFree->gameObject());
  Tutorial::onTutorialDone().Raise();
  EXPECT_EQ(HintParent(), nullptr);
}

// A dungeon that answers the tap as the test sets it.
class TapDungeon : public Dungeon_Site {
 public:
  // Each row sets this before its tap; the remaining overrides are inert answers that let the
  // class be created.
  bool tapable = true;
  int Id() const override { return 1; }
  Object_Resources* ObjectResource() const override { return nullptr; }
  bool IsTapable() override { return tapable; }
  Dungeon_Inventory::Data* DungeonSaveData() override { return nullptr; }
  const Artifact_Data* GetUnownedArtifact() const override { return nullptr; }
  void RefreshSprite() override {}
  void TurnOffBubbles() override {}
  void RefreshBubble() override {}
  void StartTakedown() override {}
};

// A special place's tap reaches the panel through the tapped collider's link to its place, and
// opens the place's trip only when the place takes taps now.
TEST_F(RequestPanelEventsTest, TappingASpecialPlaceOpensItsTripOnlyWhenThePlaceTakesTaps) {
  enum class Place { TapableDungeon, RestingDungeon, UnseenPortal, Nothing };
  struct Row {
    const char* name;
    // A pointer to the event lets one loop raise either kind of tap.
    Touch_Tap::OnTap* event;
    Place place;
    bool linked;  // the collider leads to its place
    int trip;     // 0: none opens
    const char* content;
  };
  const std::vector<Row> rows = {
      {"dungeon", &Touch_Tap::onDungeonTap, Place::TapableDungeon, true, ER::EXPLROER_DUNGEON_REQUEST, "dungeon"},
      {"untapable dungeon", &Touch_Tap::onDungeonTap, Place::RestingDungeon, true, 0, ""},
      {"unlinked dungeon", &Touch_Tap::onDungeonTap, Place::TapableDungeon, false, 0, ""},
      {"dungeon tap on no dungeon", &Touch_Tap::onDungeonTap, Place::Nothing, true, 0, ""},
      {"unseen portal", &Touch_Tap::onPortalTap, Place::UnseenPortal, true, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // All rows share one panel, so what the last tap left is cleared first. Otherwise the trip
    // type of the first row would still stand in the rows that expect 0.
    panel_->_explorerTripType = 0;
    panel_->_tapParentObject = {};
    panel_->_lastRequestContent.clear();
    GameObject* place = GameObject::Create("Place");
    if (row.place == Place::TapableDungeon || row.place == Place::RestingDungeon)
      place->AddComponent<TapDungeon>()->tapable = row.place == Place::TapableDungeon;
    if (row.place == Place::UnseenPortal) place->AddComponent<Portal>();
    // The collider is a child of the place in every row, linked or not, so the unlinked row shows
    // that parenthood alone does not lead the panel to the place.
    GameObject* collider = GameObject::Create("Collider", place);
    if (row.linked) collider->AddComponent<Tap_Parent_Object>(place);
    row.event->Raise(collider);
    EXPECT_EQ(panel_->_explorerTripType, row.trip);
    // The place is remembered even when its trip is refused: the resting dungeon expects the place
    // here but trip type 0 and empty content.
    EXPECT_EQ(panel_->_tapParentObject.Get(), row.linked ? place : nullptr);
    EXPECT_EQ(panel_->_lastRequestContent, row.content);
  }
}

TEST_F(RequestPanelEventsTest, TheMuseumTakedownBubbleOpensTheMuseumTripAndNamesItsRequest) {
  std::vector<std::string> named;
  Subscription s = Request_Panel::onRequestBubbleTap.Subscribe(
      [&](const std::string& type, const std::string& content, int, int) { named.push_back(type + "/" + content); });
  // The bubble carries no link to a place, and the museum trip opens without one.
  Touch_Tap::onMuseumTakedownBubbleTap.Raise(GameObject::Create("Bubble"));
  EXPECT_EQ(panel_->_explorerTripType, ER::EXPLORER_MUSEUM_REQUEST);
  EXPECT_TRUE(panel_->_isMuseum);
  EXPECT_EQ(named, std::vector<std::string>{"Explorer/explore"});
}

TEST_F(RequestPanelEventsTest, AJobSeekersBubbleReachesThePanel) {
  // Class and content arrive as two separate strings and must land in the matching fields; the two
  // numbers are not checked here.
  Wandering_Worker_Bubble::onRequestBubbleTap.Raise("Miner", "hire", 2, 5);
  EXPECT_EQ(panel_->_lastRequestWorkerClass, "Miner");
  EXPECT_EQ(panel_->_lastRequestContent, "hire");
  Wandering_Worker_Bubble::onNewWorkerTapEvent.Raise(false, Deck_Data::Step{}, {}, false);
  EXPECT_EQ(panel_->newWorkerTapCount, 1);
}

// A panel gone with its scene leaves no listener behind: a raise afterwards would reach freed
// memory.
TEST_F(RequestPanelEventsTest, ADestroyedPanelNoLongerListens) {
  // Functions rather than numbers, because each count is read twice, before and after the panel
  // goes.
  const std::vector<std::function<std::size_t()>> counts = {
      [] { return Tutorial::onShowActionTutorialInPanel().ListenerCount(); },
      [] { return Tutorial::onShowNewWorkerTutorialInPanel().ListenerCount(); },
      [] { return Tutorial::onTutorialDone().ListenerCount(); },
      [] { return Touch_Tap::onPortalTap.ListenerCount(); },
      [] { return Touch_Tap::onDungeonTap.ListenerCount(); },
      [] { return Touch_Tap::onPinkBeanTap.ListenerCount(); },
      [] { return Touch_Tap::onMuseumTakedownBubbleTap.ListenerCount(); },
      [] { return Wandering_Worker_Bubble::onRequestBubbleTap.ListenerCount(); },
      [] { return Wandering_Worker_Bubble::onNewWorkerTapEvent.ListenerCount(); },
  };
  std::vector<std::size_t> alive;
  // The counts are compared with this baseline and not with zero, so listeners other than the
  // panel do not disturb the test.
  for (const auto& c : counts) alive.push_back(c());
  Destroy(root_);
  StepFrames(1);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    SCOPED_TRACE(i);
    // Exactly one listener per event must go. An event nobody listened to fails as well: 0 - 1
    // wraps to the largest size_t, which no count equals.
    EXPECT_EQ(counts[i](), alive[i] - 1);
  }
  // These raises have no expectation of their own; they pass by returning without touching the
  // destroyed panel.
  Tutorial::onShowActionTutorialInPanel().Raise();
  Touch_Tap::onPortalTap.Raise(nullptr);
  Wandering_Worker_Bubble::onNewWorkerTapEvent.Raise(true, Deck_Data::Step{}, {}, false);
}

}  // namespace
}  // namespace thornveil
