// The explorer's trips through the request panel: what the sub-panel shows for each kind of
// place, what an accept pays and whom it hands the trip to, and how a decline, a busy explorer
// and a replayed accept end. The scene holds its own museum and dungeons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RunValue.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Costs.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/SpriteLoader.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Explorer_Worker_Holder.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/museum/Dungeon.hpp"
#include "game/museum/DungeonTakedown.hpp"
#include "game/museum/ExplorerPanel.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/hud/Range_Hint.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Pink_Bean_Site.hpp"
#include "tests/support/Museum_Unlocked.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = worker_group::Classes;
using ER = Deck_Data::ExplorerRequestConst;

// The first two lines name the columns and the language code; each line after them pairs a key
// with its text. {0} is filled in by the panel, so the dungeon title becomes "Dungeon 4" for a
// dungeon numbered 4.
constexpr const char* TERMS =
    "Key,English\n"
    "Code,en\n"
    "action_panel_explorer_title_old,Go explore {0}\n"
    "action_panel_explorer_title,Dungeon {0}\n"
    "refresh_now,Refresh now\n"
    "skip_dungeon_cooldown_desc,Skip the rest\n"
    "free_btn,Free\n"
    "fight,Fight\n"
    "warning_explorer_not_avaliable,explorer busy\n"
    "musuem_not_available,no museum\n";

// The three prices differ, so a trip charged under the wrong action shows up in the food left:
// from 100, a museum trip leaves 95 and a dungeon trip 90.
constexpr int MUSEUM_PRICE = 5;
constexpr int DUNGEON_PRICE = 10;
constexpr int BEAN_PRICE = 3;
// Comes back as the amount in the bean log entry, "bean explorerRequest 7 1".
constexpr int BEAN_DROP = 7;

// A pink bean as the panel reads it.
class TripBean : public Pink_Bean_Site {
 public:
  std::string uid = "pink_bean_1_0_1";
  // Points at the node on the bean's own object; Bean() sets it, and until then ObjectResource()
  // has nothing to hand out.
  Handle<Object_Resources> node;
  const std::string& UID() override { return uid; }
  Object_Resources* ObjectResource() const override { return node.Get(); }
  bool IsBubbleShown() const override { return true; }
};

// A world-0 save with food in store, the museum feature unlocked, a museum, the king with one
// explorer, and a request panel with its explorer sub-panel and the museum's dungeon part.
class ExplorerTripTest : public testing::EngineTest {
 protected:
  ExplorerTripTest() {
    // The term table is shared by the whole process, so it is emptied before loading and again in
    // the destructor to keep terms from leaking between tests.
    Localization::Reset();
    Localization::LoadTableText(TERMS);
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    // Every price is in food, so SetFood() and Food() are enough to steer and check all payments.
    for (const auto& [action, amount] : {std::pair{Costs::Action::ExploreMuseum, MUSEUM_PRICE},
                                         std::pair{Costs::Action::ExploreDungeon, DUNGEON_PRICE},
                                         std::pair{Costs::Action::ExplorePinkBean, BEAN_PRICE}}) {
      Costs::Data row;
      row.action = action;
      row.currencyType = CurrencyType::Food;
      row.initialCost = amount;
      holder_->GameDatabase->costs.datas.push_back(row);
    }
    Save save;
    save.InitializeWorldData(0, 0);
    // The unlock writes to both the database and the save, so it has to come before the save is
    // moved into the holder.
    testing::UnlockMuseum(*holder_->GameDatabase, save);
    StepFrames(1);
    holder_->SetSave(std::move(save));
    // The static access gets the address of the holder's save and not of the local one, which was
    // just moved from. Code reading through either then sees the same data.
    SaveStatic::SetSave(&holder_->Save());
    SetFood(100);

    museum_ = GameObject::Create("Museum")->AddComponent<Museum>();
    king_ = GameObject::Create("King")->AddComponent<King>();
    king_->toParentWorkerGroup = GameObject::Create("Groups");
    auto* roster = GameObject::Create("Explorers")->AddComponent<King_Explorer_Worker_Holder>();
    king_->king_Explorer_Worker_Holder = roster;
    GameObject* explorerObject = GameObject::Create("Explorer");
    // The busy-explorer test relies on this position: it expects the ring at z 5, one unit past
    // the explorer's z 4.
    explorerObject->transform().SetPosition({3.0f, 0.0f, 4.0f});
    explorer_ = explorerObject->AddComponent<Worker>();
    // Worker and explorer part sit on the same object and are joined by hand; the roster entry
    // below is what lets the king's side find him.
    explorer_->worker_Explorer = explorerObject->AddComponent<Worker_Explorer>();
    roster->_workers.emplace_back(explorer_);

    // Like the ring and the panel, the toast is built inactive, given its parts and only then
    // switched on, so it never runs half wired.
    toast_ = GameObject::Create("Toast", nullptr, false)->AddComponent<ToastMessage>();
    toast_->_objMain = GameObject::Create("ToastMain", &toast_->gameObject());
    toast_->_messageText = GameObject::Create("ToastText", toast_->_objMain.Get())->AddComponent<Text>();
    toast_->gameObject().SetActive(true);
    GameObject* ringObject = GameObject::Create("RangeHint", nullptr, false);
    ring_ = ringObject->AddComponent<Range_Hint>();
    ring_->objMain = GameObject::Create("Main", ringObject);
    ringObject->SetActive(true);
    // Borrows the address of data inside the holder's settings, so GameSetting must not be
    // replaced while the blocker lives.
    GameObject::Create("TapBlocker")->AddComponent<Tap_Blocker>()->settingData = &holder_->GameSetting->gameSettingData;

    MakePanel();
    // The four subscriptions write into one log, so a test can check the order across different
    // events as well as their content.
    subs_ +=
        Request_Panel::onRequestPanelAccept.Subscribe([this](const std::string& cls, const std::string& content, int,
                                                             int) { log_.push_back("accept " + cls + "/" + content); });
    subs_ += Request_Panel::onRequestPanelDecline.Subscribe(
        [this](const std::string&, const std::string& content, int, int) { log_.push_back("decline " + content); });
    subs_ +=
        Request_Panel::onExplore.Subscribe([this](Worker* w, const std::vector<Object_Resources*>& targets, float) {
          // A worker passed along adds " worker" to the entry. The accept test expects plain
          // "explore 1", which means one target and no worker.
          log_.push_back("explore " + std::to_string(targets.size()) + (w ? " worker" : ""));
        });
    subs_ += Request_Panel::onBeanCollect.Subscribe([this](const std::string& placement, int amount, int map) {
      log_.push_back("bean " + placement + " " + std::to_string(amount) + " " + std::to_string(map));
    });
  }
  ~ExplorerTripTest() override {
    // The static pointer leads into the holder's save, so it is cleared before the scene that owns
    // that save is torn down.
    SaveStatic::SetSave(nullptr);
    Localization::Reset();
  }

  static Text* TextOf(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent, true)->AddComponent<Text>();
  }
  static Button* ButtonOf(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent, true)->AddComponent<Button>();
  }

  // Builds the whole panel under an inactive root and activates it at the end. Window, sub-panel,
  // headers and the Yes variants start hidden, so whatever a test finds shown was switched on by
  // the panel itself.
  void MakePanel() {
    GameObject* root = GameObject::Create("Request_Panel", nullptr, false);
    panel_ = root->AddComponent<Request_Panel>();
    GameObject* window = GameObject::Create("Window", root, false);
    // The same window is in the list to show and the list to hide, so opening and closing act on
    // one object.
    panel_->objsPanel = {window};
    panel_->objsPanelToHide = {window};
    GameObject* sub = GameObject::Create("Explorer", window, false);
    panel_->objExplorerPanel = sub;
    panel_->_descriptionTexts = {TextOf("Description", window)};
    panel_->_etaTexts = {TextOf("Eta", window)};
    panel_->_costTexts = {TextOf("Cost", window)};
    panel_->_explorerDescriptionText = TextOf("DungeonTitle", sub);
    panel_->_oldExplorerTitleText = TextOf("Title", sub);
    // The order matters: a header's index here is the number ShownHeader() returns and the table
    // of trips expects, with 0 for the portal and 3 for the bean.
    for (const char* name : {"PortalHeader", "DungeonHeader", "MuseumHeader", "BeanHeader"})
      panel_->objsExplorerRequest.emplace_back(GameObject::Create(name, sub, false));
    // Four variants of Yes, each a separate object. The button used by the accept test hangs under
    // the first, so it can be active in the hierarchy only after the panel has chosen that
    // variant.
    panel_->objExplorerYesEnough = GameObject::Create("Yes", sub, false);
    panel_->objExplorerYesNotEnough = GameObject::Create("YesNotEnough", sub, false);
    panel_->objExplorerYesNotEnoughFree = GameObject::Create("YesNotEnoughFree", sub, false);
    panel_->objExplorerYesFree = GameObject::Create("YesFree", sub, false);
    panel_->btnExplorerNo = ButtonOf("No", sub);
    panel_->btnExplorerYes = ButtonOf("YesButton", panel_->objExplorerYesEnough.Get());
    panel_->btnExplorerYesNotEnough = ButtonOf("YesNotEnoughButton", panel_->objExplorerYesNotEnough.Get());
    panel_->btnExplorerYesFree = ButtonOf("YesFreeButton", panel_->objExplorerYesFree.Get());
    GameObject* part = GameObject::Create("DungeonPart", sub, true);
    part_ = part->AddComponent<ExplorerPanel>();
    part_->objGroupEnergy = GameObject::Create("Energy", part, false);
    part_->objSkipCooldown = GameObject::Create("SkipCooldown", part, false);
    part_->_skipCooldownTitleText = TextOf("SkipTitle", part_->objSkipCooldown.Get());
    part_->_skipCooldownSubTitleText = TextOf("SkipSubTitle", part_->objSkipCooldown.Get());
    part_->_skipCooldownDescriptionText = TextOf("SkipDescription", part_->objSkipCooldown.Get());
    part_->_freeText = TextOf("FreeText", part);
    panel_->_explorerPanel = part_;
    // Iterates over the addresses of the three fields, so that each assignment reaches the panel
    // and not a copy.
    for (auto* loader : {&panel_->_museumIllustrationLoader, &panel_->_dungeonIllustrationLoader,
                         &panel_->_pinkBeanIllustrationLoader})
      *loader = GameObject::Create("Illustration", sub, true)->AddComponent<SpriteLoader>();
    root->SetActive(true);
  }

  void SetFood(int amount) { World().inventory.Store(CurrencyType::Food)->SetStorageAmount(amount); }
  int Food() { return World().inventory.GetStorageAmount(CurrencyType::Food); }
  // Dereferences without a check; it relies on the constructor having initialized world 0 and put
  // the save into the holder.
  Save::Data& World() { return *holder_->Save().GetWorldData(0); }

  const Artifact_Data* Artifact(const std::string& uid) {
    auto a = std::make_unique<Artifact_Data>();
    // Each record is allocated on its own, so the pointers given out stay valid when the vector
    // grows.
    a->uid = uid;
    artifacts_.push_back(std::move(a));
    return artifacts_.back().get();
  }
  // A dungeon numbered id with two floors and a saved record; its collider leads to it.
  Dungeon* MakeDungeon(int id, const std::string& uid, float cooldown = 0.0f, bool withRecord = true) {
    GameObject* o = GameObject::Create("Dungeon" + std::to_string(id));
    o->transform().SetPosition({6.0f, 0.0f, 2.0f});
    auto* node = o->AddComponent<Object_Resources>();
    node->object_Resources_Data = NodeData();
    auto* dungeon = o->AddComponent<Dungeon>();
    dungeon->uid = uid;
    dungeon->_id = id;
    dungeon->object_Resources = node;
    dungeon->_dungeonTakedown = o->AddComponent<DungeonTakedown>();
    // The empty entry between the two artifacts is deliberate: code walking the list has to step
    // over null.
    dungeon->artifact_Datas = {Artifact(uid + "_a1"), nullptr, Artifact(uid + "_a2")};
    // Without a record the dungeon has nothing that could be marked as bought; the floor test uses
    // this for the trip that costs nothing.
    if (withRecord) {
      Dungeon_Inventory::Data record;
      record.uid = uid;
      record.cooldown = cooldown;
      // Resting follows from the time given: 30 makes a dungeon that rests, the default 0 one that
      // is ready.
      record.isCooldown = cooldown > 0.0f;
      holder_->Save().dungeon_Inventory.datas.push_back(record);
    }
    return dungeon;
  }
  GameObject* Collider(Component* place) {
    GameObject* collider = GameObject::Create("Collider", &place->gameObject());
    // This link, not the parent, is what a tap follows to the place, so raising a tap event with
    // this collider runs the panel's real tap handler.
    collider->AddComponent<Tap_Parent_Object>(&place->gameObject());
    return collider;
  }
  Object_Resources_Data* NodeData() {
    auto d = std::make_unique<Object_Resources_Data>();
    d->title = "Place";
    // The summed drop, as if read once from its state table.
    d->_isMaxDropCalculated = true;
    // Together with the flag above, this makes the node report a drop of 7 without any state table
    // behind it.
    d->_maxDrop = BEAN_DROP;
    datas_.push_back(std::move(d));
    return datas_.back().get();
  }
  // A place with a node of its own, as a portal or a bean stands.
  GameObject* Place(const std::string& name) {
    // The node is what ends up in the panel's targets, which is why a portal or a bean trip
    // expects exactly one target.
    GameObject* o = GameObject::Create(name);
    o->AddComponent<Object_Resources>()->object_Resources_Data = NodeData();
    return o;
  }
  TripBean* Bean() {
    GameObject* o = Place("Bean");
    auto* bean = o->AddComponent<TripBean>();
    bean->node = o->GetComponent<Object_Resources>();
    return bean;
  }

  // Opens the trip of the type on the given place, as its tap handler does once the place took
  // the tap.
  void Open(int type, GameObject* place = nullptr, Dungeon* dungeon = nullptr, TripBean* bean = nullptr) {
    // All three are written on every call, so leaving out an argument also clears the place of the
    // trip before. A museum trip opened after a dungeon trip must not still find that dungeon.
    panel_->_tapParentObject = place;
    panel_->_dungeon = dungeon;
    panel_->_pinkBean = bean;
    panel_->OnSpecialLocationTap(type);
  }
  // Looks at the object's own switch and not at its parents, so a part can count as shown inside a
  // hidden window. An unset handle counts as hidden.
  bool Shown(const Handle<GameObject>& o) const { return o && o->ActiveSelf(); }
  std::string TextIn(const Handle<engine::Text>& t) const { return t ? t->text() : ""; }
  int ShownHeader() const {
    // Gives -1 when no header shows, its index when one does, and 99 when several do. With headers
    // 1 and 3 shown, the loop sets 1 and then 99, which matches no row.
    int shown = -1;
    for (std::size_t i = 0; i < panel_->objsExplorerRequest.size(); ++i)
      if (Shown(panel_->objsExplorerRequest[i])) shown = shown < 0 ? static_cast<int>(i) : 99;
    return shown;
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  Museum* museum_ = nullptr;
  King* king_ = nullptr;
  Worker* explorer_ = nullptr;
  ToastMessage* toast_ = nullptr;
  Range_Hint* ring_ = nullptr;
  Request_Panel* panel_ = nullptr;
  ExplorerPanel* part_ = nullptr;
  std::vector<std::string> log_;
  // Declared after log_ and therefore destroyed before it, so the listeners are gone before the
  // log they write to.
  Subscriptions subs_;
  // Dungeons and nodes hold plain pointers to these records; the fixture is the owner.
  std::vector<std::unique_ptr<Artifact_Data>> artifacts_;
  std::vector<std::unique_ptr<Object_Resources_Data>> datas_;
};

// Each kind of trip shows its own header and title; the museum and the portal cannot tell how
// long the trip takes or what it brings; only a dungeon names its number, offers to skip its rest
// while it rests, shows its energy and turns the free button into the fight button.
TEST_F(ExplorerTripTest, EachTripShowsItsHeaderTitleAndDungeonPart) {
  enum class Where { Museum, Dungeon, RestingDungeon, Portal, Bean };
  struct Row {
    const char* name;
    Where where;
    int type;
    int header;  // 0 portal, 1 dungeon, 2 museum, 3 pink bean
    const char* title;
    bool dungeonTitle;  // the dungeon's title shows in place of the other one
    const char* eta;    // "" where the estimate is computed
    const char* reward;
    bool skipOffer;
    bool energy;
    const char* freeText;
    int illustration;  // the one picture shown: 0 museum, 1 dungeon, 2 pink bean
  };
  // An empty eta or reward means the value is not checked, whereas an empty skip text is checked
  // as empty. The portal has no picture of its own and is expected to show the museum's.
  const Row rows[] = {
      {"museum", Where::Museum, ER::EXPLORER_MUSEUM_REQUEST, 2, "Goexplore", false, "???", "1", false, false, "Free",
       0},
      {"dungeon", Where::Dungeon, ER::EXPLROER_DUNGEON_REQUEST, 1, "Dungeon 4", true, "", "", false, true, "Fight", 1},
      {"resting dungeon", Where::RestingDungeon, ER::EXPLROER_DUNGEON_REQUEST, 1, "Dungeon 4", true, "", "", true, true,
       "Fight", 1},
      {"portal", Where::Portal, ER::EXPLORER_PORTAL_ENTRANCE_REQUEST, 0, "Goexplore", false, "???", "1", false, false,
       "Free", 0},
      {"pink bean", Where::Bean, ER::EXPLORER_PINK_BEAN_REQUEST, 3, "Goexplore", false, "", "", false, false, "Free",
       2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    panel_->_etaTexts.front()->SetText("");
    panel_->_rewardAmount.clear();
    switch (row.where) {
      case Where::Museum:
        Open(row.type);
        break;
      case Where::Dungeon:
      case Where::RestingDungeon: {
        const bool resting = row.where == Where::RestingDungeon;
        // Both dungeons are number 4 and give the same title, but their uids differ, so each finds
        // its own record and with it its own cooldown.
        Dungeon* d = MakeDungeon(4, resting ? "D_resting" : "D_ready", resting ? 30.0f : 0.0f);
        Open(row.type, &d->gameObject(), d);
        EXPECT_EQ(part_->BoundDungeon(), d);
        // An assert and not an expectation, because front() on an empty list is undefined.
        ASSERT_EQ(panel_->_targets.size(), 1u);
        EXPECT_EQ(panel_->_targets.front(), d->ObjectResource());
        break;
      }
      case Where::Portal:
        Open(row.type, Place("Portal"));
        EXPECT_EQ(panel_->_targets.size(), 1u);
        break;
      case Where::Bean: {
        TripBean* bean = Bean();
        Open(row.type, &bean->gameObject(), nullptr, bean);
        ASSERT_EQ(panel_->_targets.size(), 1u);
        EXPECT_EQ(panel_->_targets.front(), bean->ObjectResource());
        break;
      }
    }
    EXPECT_EQ(ShownHeader(), row.header);
    // Both title texts receive the same words for every trip; which of the two is active tells the
    // trips apart, as the next two checks show.
    EXPECT_EQ(TextIn(panel_->_explorerDescriptionText), row.title);
    EXPECT_EQ(TextIn(panel_->_oldExplorerTitleText), row.title);
    EXPECT_EQ(panel_->_explorerDescriptionText->gameObject().ActiveSelf(), row.dungeonTitle);
    EXPECT_EQ(panel_->_oldExplorerTitleText->gameObject().ActiveSelf(), !row.dungeonTitle);
    if (*row.eta) {
      EXPECT_EQ(TextIn(panel_->_etaTexts.front()), row.eta);
    }
    if (*row.reward) {
      EXPECT_EQ(panel_->_rewardAmount, row.reward);
    }
    // The portal row comes right after the resting dungeon on the same panel, so it also proves
    // that an earlier offer and its texts are taken away again.
    EXPECT_EQ(Shown(part_->objSkipCooldown), row.skipOffer);
    EXPECT_EQ(part_->IsAdAboutToWatch(), row.skipOffer);
    EXPECT_EQ(TextIn(part_->_skipCooldownTitleText), row.skipOffer ? row.title : "");
    EXPECT_EQ(TextIn(part_->_skipCooldownSubTitleText), row.skipOffer ? "Refresh now" : "");
    EXPECT_EQ(TextIn(part_->_skipCooldownDescriptionText), row.skipOffer ? "Skip the rest" : "");
    EXPECT_EQ(Shown(part_->objGroupEnergy), row.energy);
    EXPECT_EQ(TextIn(part_->_freeText), row.freeText);
    const SpriteLoader* pictures[] = {panel_->_museumIllustrationLoader.Get(), panel_->_dungeonIllustrationLoader.Get(),
                                      panel_->_pinkBeanIllustrationLoader.Get()};
    // Checks all three pictures, so one left on from the row before fails just like one that is
    // missing.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pictures[i]->gameObject().ActiveSelf(), i == row.illustration) << i;
    EXPECT_TRUE(Shown(panel_->objExplorerPanel));
    // Closes the panel so that the next row opens from a closed state.
    panel_->HidePanel(true);
  }
}

// Yes pays the museum's and a dungeon's price and hands each trip to its receiver. Portal and
// pink-bean trips go out to onExplore, which nobody takes on: they cost nothing. Every trip but
// the dungeon's counts as an accepted request. A boss request answered before changes nothing.
TEST_F(ExplorerTripTest, AnAcceptPaysAndHandsTheTripToItsReceiver) {
  struct Row {
    const char* name;
    int type;
    int paid;
    std::vector<std::string> log;
    int requestsCounted;
    const char* receiver;
    bool received;
  };
  // The dungeon row expects no log entry and no counted request, since its trip goes straight to
  // the dungeon's takedown. For the bean, the order is part of the check: the collection is
  // reported first, then the accept, then the trip.
  const std::vector<Row> rows = {
      {"museum", ER::EXPLORER_MUSEUM_REQUEST, MUSEUM_PRICE, {"accept Explorer/explore"}, 1, "museum", true},
      {"dungeon", ER::EXPLROER_DUNGEON_REQUEST, DUNGEON_PRICE, {}, 0, "dungeon", true},
      {"portal",
       ER::EXPLORER_PORTAL_ENTRANCE_REQUEST,
       0,
       {"accept Explorer/portal", "explore 1"},
       1,
       "onExplore",
       true},
      {"pink bean",
       ER::EXPLORER_PINK_BEAN_REQUEST,
       0,
       {"bean explorerRequest 7 1", "accept Explorer/bean", "explore 1"},
       1,
       "onExplore",
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetFood(100);
    log_.clear();
    // Both counters keep running over the rows, so the values before the click are kept and only
    // the difference is judged.
    const int order = holder_->Save().requestOrder;
    const int takeDowns = museum_->explorerTakeDownCount;
    Dungeon* dungeon = nullptr;
    panel_->_lastRequestWorkerClass = "Explorer";
    // Left by a boss request answered before: a trip is never a fight.
    panel_->_isBossFight = true;
    if (row.type == ER::EXPLORER_MUSEUM_REQUEST) {
      // Open() skips the tap handler that would name the request, so the content is set by hand
      // here and for portal and bean. The dungeon row goes through the real tap and needs no such
      // help.
      panel_->_lastRequestContent = "explore";
      Open(row.type);
    } else if (row.type == ER::EXPLROER_DUNGEON_REQUEST) {
      dungeon = MakeDungeon(1, "D_accept");
      Touch_Tap::onDungeonTap.Raise(Collider(dungeon));
    } else if (row.type == ER::EXPLORER_PORTAL_ENTRANCE_REQUEST) {
      panel_->_lastRequestContent = "portal";
      Open(row.type, Place("Portal"));
    } else {
      panel_->_lastRequestContent = "bean";
      TripBean* bean = Bean();
      Open(row.type, &bean->gameObject(), nullptr, bean);
    }
    // Proves that the panel offered the affordable Yes before it is clicked; with 100 food every
    // price can be paid.
    ASSERT_TRUE(panel_->btnExplorerYes->gameObject().ActiveInHierarchy());
    panel_->btnExplorerYes->Click();
    EXPECT_EQ(Food(), 100 - row.paid);
    EXPECT_EQ(log_, row.log);
    EXPECT_EQ(holder_->Save().requestOrder, order + row.requestsCounted);
    EXPECT_EQ(museum_->explorerTakeDownCount - takeDowns, row.type == ER::EXPLORER_MUSEUM_REQUEST ? 1 : 0);
    if (dungeon) {
      // The dungeon is new in its row, so its own counter starts at zero and can be compared
      // directly.
      EXPECT_EQ(dungeon->GetDungeonTakedown()->takedownCount, 1);
      EXPECT_TRUE(dungeon->DungeonSaveData()->isBought);
    }
    // Guards back(), which is undefined on an empty list.
    ASSERT_FALSE(panel_->explorerTrips.empty());
    const Request_Panel::ExplorerTrip& trip = panel_->explorerTrips.back();
    EXPECT_EQ(trip.type, row.type);
    EXPECT_EQ(trip.pricePaid, row.paid);
    EXPECT_EQ(trip.receiver, row.receiver);
    EXPECT_EQ(trip.isReceived, row.received);
    // Lets timed work started by the accept run on before the next row uses the same panel and
    // explorer.
    StepSeconds(2.5);
  }
}

// A floor is paid once: the second trip into a bought dungeon is free. A dungeon whose artifacts
// are all held takes the payment and starts nothing; one without a record is entered unpaid.
TEST_F(ExplorerTripTest, ADungeonFloorIsPaidOnceAndAnEmptyDungeonStartsNothing) {
  struct Row {
    const char* name;
    bool allHeld;
    bool withRecord;
    // One entry per trip into the same dungeon: {10, 0} means the first is charged and the second
    // is free.
    std::vector<int> paidPerTrip;
    int takedowns;
  };
  const std::vector<Row> rows = {
      {"two trips", false, true, {DUNGEON_PRICE, 0}, 2},
      {"every artifact held", true, true, {DUNGEON_PRICE}, 0},
      {"no saved record", false, false, {0}, 1},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The running number gives each row its own uid, so neither the bought mark nor the held
    // artifacts of one row reach the next.
    Dungeon* dungeon = MakeDungeon(2, "D_floor" + std::to_string(++n), 0.0f, row.withRecord);
    if (row.allHeld)
      for (const Artifact_Data* a : dungeon->artifact_Datas)
        if (a) World().museum_Inventory.CollectArtifact(a->uid);
    for (int paid : row.paidPerTrip) {
      // Refilled before every trip, so each payment is read on its own: the first trip leaves 90,
      // and the second, free one leaves 100.
      SetFood(100);
      panel_->_tapParentObject = &dungeon->gameObject();
      panel_->_dungeon = dungeon;
      panel_->OnSpecialLocationTap(ER::EXPLROER_DUNGEON_REQUEST);
      panel_->OnExplorerYesBtnTap();
      EXPECT_EQ(Food(), 100 - paid);
      StepSeconds(2.5);
    }
    // With every artifact held, the 10 food are gone and the count is still 0, so payment and
    // start have to be checked separately.
    EXPECT_EQ(dungeon->GetDungeonTakedown()->takedownCount, row.takedowns);
  }
}

// No on a dungeon snoozes its bubble under the node's uid and reports a skip offer turned down;
// every declined trip is told and closes the panel.
TEST_F(ExplorerTripTest, ADeclinedDungeonIsSnoozedAndItsSkipOfferTurnedDown) {
  // The cooldown of 40 makes the dungeon rest, which is what brings up the skip offer that No then
  // turns down.
  Dungeon* dungeon = MakeDungeon(3, "D_declined", 40.0f);
  Touch_Tap::onDungeonTap.Raise(Collider(dungeon));
  ASSERT_TRUE(part_->IsAdAboutToWatch());
  ASSERT_TRUE(panel_->IsAnyPanelOpen());
  panel_->btnExplorerNo->Click();
  const BubbleReductionInventory::Data* snooze = nullptr;
  for (const auto& d : World().bubbleReductionInventory.datas)
    if (d.uid == dungeon->ObjectResource()->UID()) snooze = &d;
  // Stops the test before the pointer is used when no entry carries the node's uid. The key is the
  // node's uid, not the dungeon's.
  ASSERT_NE(snooze, nullptr);
  EXPECT_EQ(snooze->reductionType, BubbleReductionInventory::ReductionType::Dungeon);
  EXPECT_EQ(part_->declinedAdCount, 1);
  EXPECT_FALSE(part_->IsAdAboutToWatch());
  EXPECT_EQ(log_, std::vector<std::string>{"decline dungeon"});
  EXPECT_EQ(Food(), 100);
  // The panel is checked only after a second has passed, so a closing that takes a moment is
  // allowed for.
  StepSeconds(1.0);
  EXPECT_FALSE(panel_->IsAnyPanelOpen());

  // A declined museum trip snoozes nothing.
  const std::size_t snoozes = World().bubbleReductionInventory.datas.size();
  // The handler is called directly with no bubble object, and the museum trip still opens.
  panel_->OnMuseumTakedownBubbleTap(nullptr);
  panel_->btnExplorerNo->Click();
  EXPECT_EQ(World().bubbleReductionInventory.datas.size(), snoozes);
  // Still 1 from the dungeon above: a museum trip has no skip offer to turn down.
  EXPECT_EQ(part_->declinedAdCount, 1);
}

// An accept replayed after a load sends the trip out without paying, announcing or counting.
TEST_F(ExplorerTripTest, AReplayedAcceptRaisesNothingAndPaysNothing) {
  // Sets the shared replay flag for this test only and puts the old value back at the end of the
  // scope, even if an assert leaves early.
  ScopedRunValue replaying(ReLogin_ReOrder::isReorderNow, true);
  panel_->_isFromLogin = true;
  Open(ER::EXPLORER_MUSEUM_REQUEST);
  const int order = holder_->Save().requestOrder;
  panel_->OnExplorerYesBtnTap();
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(holder_->Save().requestOrder, order);
  EXPECT_EQ(Food(), 100);
  // The one effect that must remain: the museum still receives its trip, although nothing was
  // logged, counted or paid.
  EXPECT_EQ(museum_->explorerTakeDownCount, 1);
}

// While the explorer is out, Yes becomes No: the toast says so, the ring marks him, and nothing is
// paid or started.
TEST_F(ExplorerTripTest, ABusyExplorerDeclinesWithTheToastAndTheRing) {
  // Set before the tap, yet the panel still opens; it is the click on Yes that finds him busy.
  explorer_->worker_Explorer->IsWorking(true);
  Dungeon* dungeon = MakeDungeon(5, "D_busy");
  Touch_Tap::onDungeonTap.Raise(Collider(dungeon));
  panel_->btnExplorerYes->Click();
  EXPECT_EQ(TextIn(toast_->_messageText), "explorer busy");
  EXPECT_TRUE(Shown(ring_->objMain));
  // The explorer stands at (3, 0, 4), so the ring is placed one unit further along z.
  EXPECT_EQ(ring_->transform().Position(), glm::vec3(3.0f, 0.0f, 5.0f));
  // The click was on Yes, yet the only entry is a decline, which shows that the accept path was
  // left before anything was announced.
  EXPECT_EQ(log_, std::vector<std::string>{"decline dungeon"});
  EXPECT_EQ(Food(), 100);
  EXPECT_EQ(dungeon->GetDungeonTakedown()->takedownCount, 0);
  EXPECT_FALSE(dungeon->DungeonSaveData()->isBought);
}

// A price the stores can no longer pay sends nobody for free.
TEST_F(ExplorerTripTest, AMuseumTripTheStoresCanNoLongerPayStartsNothing) {
  Open(ER::EXPLORER_MUSEUM_REQUEST);
  // The panel opened with 100 food and offered the trip; dropping to 4 against a price of 5
  // afterwards forces the accept to check the stores again instead of trusting what was shown.
  SetFood(MUSEUM_PRICE - 1);
  panel_->OnExplorerYesBtnTap();
  EXPECT_EQ(Food(), MUSEUM_PRICE - 1);
  EXPECT_EQ(museum_->explorerTakeDownCount, 0);
  EXPECT_TRUE(panel_->explorerTrips.empty());
}

// The dungeon fight's route: two seconds after it is asked for (once, however often), the battle
// is entered from the dungeon's position and the loading scene loads.
TEST_F(ExplorerTripTest, TheDungeonFightLeavesTwoSecondsAfterItIsAskedForOnce) {
  int loads = 0;
  engine_->RegisterScene(static_cast<int>(BuildIndex::Loading), "Loading", [&](Engine&) { ++loads; });
  // Set on purpose, so the later check proves that the route clears it and did not just find it
  // false.
  Scene_Modes::isTrainingGround = true;
  Dungeon* dungeon = MakeDungeon(6, "D_fight");
  panel_->_dungeon = dungeon;
  panel_->OnDungeonBattle2();
  StepSeconds(1.0);
  // Asking again starts the wait anew. The first request is 2.9 seconds old at the next check and
  // nothing has happened; 0.2 seconds later the second one is 2.1 seconds old and the battle is
  // entered.
  panel_->OnDungeonBattle2();
  StepSeconds(1.9);
  EXPECT_FALSE(Scene_Modes::isWentToAutoBattler);
  StepSeconds(0.2);
  EXPECT_TRUE(Scene_Modes::isWentToAutoBattler);
  EXPECT_FALSE(Scene_Modes::isTrainingGround);
  // The position given to the dungeon in MakeDungeon(), kept outside the scene so that it is still
  // there after the change.
  EXPECT_EQ(AutoBattler_Launch::dungeonPosition.Get(), glm::vec3(6.0f, 0.0f, 2.0f));
  StepFrames(3);
  // Two requests, one load: the earlier request must not fire as well.
  EXPECT_EQ(loads, 1);
  // The scene change can take the panel with it, so the pointer is dropped and not used again.
  panel_ = nullptr;
}

}  // namespace
}  // namespace thornveil
