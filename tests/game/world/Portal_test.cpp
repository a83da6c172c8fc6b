/*
 * Builds one portal from world 0 to world 1 by hand and checks what taps, payment, world starts,
 * fog reveals and stored currency do to it, along with the badge and the map button that follow
 * the same save. The fixture lays down settings, database, save, panels, bubble pool and toast
 * before the portal becomes active, since the portal works against all of them. Tests then shape
 * the state with MarkSeen, SetRow, Feature and Price, raise an event or call the portal, and read
 * the result from the scene objects and the save. Save and template library are static state, so
 * the fixture clears both when it ends.
 */
#include "game/world/Portal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Costs.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Portal_Data.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubble.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubblePooling.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Portal_Alert.hpp"
#include "game/world/Portal_Button_Condition.hpp"
#include "game/world/Portal_Entrance.hpp"
#include "game/world/Portal_Entrance_Panel.hpp"
#include "game/world/Portal_Inventory.hpp"
#include "game/world/Portal_Panel.hpp"
#include "game/world/Portal_Tap.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Type = PanelSpawner::PanelType;

// The world the portal leads to. SetRow touches this world's row alone, which leaves world 2 free
// for the tests that need a second row.
constexpr int TARGET_WORLD = 1;
// The cost written into the database by Price() and the figure the shortfalls are counted from:
// with 120 stored, 180 are missing.
constexpr int PRICE = 300;

// The stages of the target world's row: no row at all, a row with no flag set, a row paid for at
// the portal, and a row fully unlocked. SetRow turns them into flags.
enum class Row { Absent, Locked, Paid, Unlocked };

// A world-0 game with the progression running, the panel spawner holding the two portal panels,
// the not-enough bubble's pool and the toast, and one portal to world 1 built by hand.
class PortalScene : public testing::EngineTest {
 protected:
  PortalScene() {
    // Templates are registered statically, so they are dropped here as well as in the destructor;
    // a test never starts with another fixture's panels.
    TemplateLibrary::Reset();
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    db_ = std::make_shared<Game_Database>();
    // Both features the tests switch with Feature() get a row in the unlock list.
    for (const char* key : {Unlock_List::MUSEUM, Unlock_List::PORTAL}) {
      Unlock_List::Data row;
      row.unlockFeature = key;
      db_->unlock_List.datas.push_back(row);
    }
    // Needs db_ to exist already. The holder shares this database, so a later Price() call reaches
    // the game without assigning it again.
    Price(CurrencyType::Marble);
    holder_->GameDatabase = db_;
    StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    save.currentWorld = 0;
    // The local save is moved away here; from now on the live one is reached through S().
    holder_->SetSave(std::move(save));
    GameObject::Create("Dailyman_Controller")->AddComponent<Dailyman_Controller>();

    GameObject::Create("Assets")->AddComponent<GetAsset>();
    spawner_ = GameObject::Create("PanelSpawner")->AddComponent<PanelSpawner>();
    // The keys given here must equal the ones registered just below, as the key is the one link
    // between a panel type and its template.
    spawner_->_editorDatas.push_back({Type::PortalEntrance, AssetReference{"test_portal_entrance_panel", ""}});
    spawner_->_editorDatas.push_back({Type::Portal, AssetReference{"test_portal_panel", ""}});
    TemplateLibrary::Register("test_portal_entrance_panel",
                              [](GameObject& root) { Panel<Portal_Entrance_Panel>(root); });
    TemplateLibrary::Register("test_portal_panel", [](GameObject& root) { Panel<Portal_Panel>(root); });

    // Shown starts inactive, so ShownBubble() reports a bubble only after the game code has
    // switched it on.
    TemplateLibrary::Register("test_not_enough_cost", [](GameObject& root) {
      GameObject* shown = GameObject::Create("Shown", &root, false);
      GameObject* amount = GameObject::Create("Amount", shown);
      auto* bubble = root.AddComponent<NotEnoughCostBubble>();
      bubble->objNotEnoughCostBubble = Handle<GameObject>(shown);
      bubble->objAmountBubble = Handle<GameObject>(amount);
      bubble->_amountNeededText = Handle<Text>(GameObject::Create("Text", amount)->AddComponent<Text>());
    });
    // The pool stays inactive until its template is set, so whatever it does on becoming active
    // already finds one. The toast and the portal below are wired in the same order for the same
    // reason.
    GameObject* pool = GameObject::Create("NotEnoughCostBubblePooling", nullptr, false);
    pool_ = pool->AddComponent<NotEnoughCostBubblePooling>();
    pool_->_template = std::make_shared<Template>(Template{"test_not_enough_cost", nullptr});
    pool->SetActive(true);

    GameObject* toastRoot = GameObject::Create("Toast", nullptr, false);
    GameObject* toastMain = GameObject::Create("Main", toastRoot, false);
    toast_ = toastRoot->AddComponent<ToastMessage>();
    toast_->_objMain = Handle<GameObject>(toastMain);
    toast_->_messageText = Handle<Text>(GameObject::Create("Message", toastMain)->AddComponent<Text>());
    toastRoot->SetActive(true);

    portalData_.worldIndex = TARGET_WORLD;
    GameObject* o = GameObject::Create("Portal", nullptr, false);
    // Away from the origin on x and z, so a bubble left at the origin would fail the position
    // check in the bubble test.
    o->transform().SetPosition({24.0f, 0.0f, 36.0f});
    portal_ = o->AddComponent<Portal>();
    node_ = GameObject::Create("Node", o)->AddComponent<Object_Resources>();
    portal_->portalData = &portalData_;
    portal_->object_Resources = Handle<Object_Resources>(node_);
    fog_ = GameObject::Create("Fog", o)->AddComponent<Fog_Of_War_Object_SetActive>();
    portal_->fog_Of_War_Object_SetActive = Handle<Fog_Of_War_Object_SetActive>(fog_);
    takedown_ = Child(o, "Takedown");
    open_ = Child(o, "Open");
    locked_ = Child(o, "Locked");
    unlocked_ = Child(o, "Unlocked");
    portal_->objTakedown = Handle<GameObject>(takedown_);
    portal_->objPortal = Handle<GameObject>(open_);
    portal_->objLocked = Handle<GameObject>(locked_);
    portal_->objUnlocked = Handle<GameObject>(unlocked_);
    // Comes after the last handle is set; the frame that follows lets the portal start before a
    // test acts on it.
    o->SetActive(true);
    StepFrames(1);
  }
  // Both resets concern static state that would otherwise outlive this test and be met by the next
  // one.
  ~PortalScene() override {
    SaveStatic::SetSave(nullptr);
    TemplateLibrary::Reset();
  }

  // A panel whose window stays shut until it is shown.
  template <class P>
  static void Panel(GameObject& root) {
    GameObject* window = GameObject::Create("Window", &root, false);
    root.AddComponent<P>()->objsPanel.push_back(Handle<GameObject>(window));
  }
  // Gives the portal's own objects the same tag that a later test puts on a stray object, which
  // shows that the tag alone does not make a tap count.
  static GameObject* Child(GameObject* parent, const char* name) {
    GameObject* c = GameObject::Create(name, parent);
    c->SetTag("PortalEntrance");
    return c;
  }

  // Dereferences the static save pointer unchecked, so it may be called only between the
  // constructor's SetSave and the destructor.
  Save& S() { return *SaveStatic::Save(); }
  // World 0 has data because the constructor initialised it before handing the save over.
  Save::Data& World() { return *S().GetWorldData(0); }
  // Null while the target world has no row, which several tests rely on to tell an absent row from
  // a locked one.
  const Portal_Inventory::Data* Target() { return S().portal_Inventory.GetData(TARGET_WORLD); }

  // Replaces the whole cost list instead of adding to it, so after Price(CurrencyType::Gem) no
  // marble row is left that could also ask for payment.
  void Price(CurrencyType currency) {
    Costs::Data row;
    row.classes = worker_group::Classes::Explorer;
    row.action = Costs::Action::ExplorePortal;
    row.currencyType = currency;
    row.initialCost = PRICE;
    db_->costs.datas = {row};
  }
  // The fog has uncovered the portal's node for good, as its revealer records it.
  void MarkSeen() { World().fog_Of_War_Inventory.datas.Set(node_->UID(), false); }
  // Builds the row from nothing each time, so the flags depend on the argument and not on what an
  // earlier call or event left behind. It edits data directly; a test that wants the portal to
  // react has to raise an event or refresh it.
  void SetRow(Row row) {
    Portal_Inventory& portals = S().portal_Inventory;
    // Erases the target world's entries and keeps the rest, so a row added for another world
    // survives.
    portals.datas.erase(std::remove_if(portals.datas.begin(), portals.datas.end(),
                                       [](const Portal_Inventory::Data& d) { return d.worldIndex == TARGET_WORLD; }),
                        portals.datas.end());
    if (row == Row::Absent) return;
    portals.AddData(TARGET_WORLD);
    Portal_Inventory::Data& d = *portals.GetData(TARGET_WORLD);
    // Locked leaves all three flags false. Paid gives isUnlockedFake and isComplete; Unlocked
    // gives isUnlockedFake and isUnlocked, without isComplete.
    d.isUnlockedFake = row == Row::Paid || row == Row::Unlocked;
    d.isComplete = row == Row::Paid;
    d.isUnlocked = row == Row::Unlocked;
  }
  // Removes the key before adding it, so switching a feature on twice still leaves one entry and
  // switching off a missing one does nothing. No event is raised: the map button test has to raise
  // onInit afterwards to make the button look again.
  void Feature(const char* key, bool on) {
    auto& unlocked = S().unlockedFeatures;
    unlocked.erase(std::remove(unlocked.begin(), unlocked.end(), key), unlocked.end());
    if (on) unlocked.push_back(key);
  }
  // The comparison is std::string against a C string, so it goes by content and not by pointer.
  bool Has(const std::vector<std::string>& list, const char* key) const {
    return std::find(list.begin(), list.end(), key) != list.end();
  }
  // Raises the tap event directly, without any touch input. The five frames give a spawned panel
  // time to appear; a null object is passed on as it is.
  void Tap(GameObject* tapped) {
    Touch_Tap::onPortalEntranceTap.Raise(tapped);
    StepFrames(5);
  }
  // The not-enough bubble on screen over this portal, or null.
  NotEnoughCostBubble* ShownBubble() const {
    // Holding a bubble is not the same as showing it, so its Shown object must also be active,
    // parents included. The handles are tested before they are followed.
    NotEnoughCostBubble* b = portal_->NotEnoughBubble();
    return b && b->objNotEnoughCostBubble && b->objNotEnoughCostBubble->ActiveInHierarchy() ? b : nullptr;
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  std::shared_ptr<Game_Database> db_;
  PanelSpawner* spawner_ = nullptr;
  NotEnoughCostBubblePooling* pool_ = nullptr;
  ToastMessage* toast_ = nullptr;
  Portal_Data portalData_;
  Portal* portal_ = nullptr;
  Object_Resources* node_ = nullptr;
  Fog_Of_War_Object_SetActive* fog_ = nullptr;
  // Takedown and Open follow the bubble state, Locked and Unlocked the row. With an Unlocked row
  // whose feature is off, unlocked_ is on while both takedown_ and open_ are off.
  GameObject *takedown_ = nullptr, *open_ = nullptr, *locked_ = nullptr, *unlocked_ = nullptr;
};

// ---------------------------------------------------------------- taps

struct TapCase {
  const char* name;
  // When false, MarkSeen is not called and the portal still counts as under the fog.
  bool seen;
  Row row;
  // Decides what a seen, locked portal does: the toast without it, the entrance panel with it. An
  // Unlocked row opens the map even when this is false.
  bool museum;
  // Decides for a paid row: nothing opens while it is off, the world map panel once it is on.
  bool portalFeature;
  Type opens;  // None: nothing opens
  bool toast;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

// Each case runs in a new fixture, so a panel spawned by one case cannot satisfy another.
class PortalTap : public PortalScene, public ::testing::WithParamInterface<TapCase> {};

TEST_P(PortalTap, OpensWhatTheRowAndTheFeaturesAllow) {
  const TapCase& c = GetParam();
  if (c.seen) MarkSeen();
  SetRow(c.row);
  Feature(Unlock_List::MUSEUM, c.museum);
  Feature(Unlock_List::PORTAL, c.portalFeature);
  Tap(takedown_);
  // Both panel types are checked in each case, so opening the wrong panel fails as well as opening
  // none.
  EXPECT_EQ(spawner_->IsAlreadySpawned(Type::PortalEntrance), c.opens == Type::PortalEntrance);
  EXPECT_EQ(spawner_->IsAlreadySpawned(Type::Portal), c.opens == Type::Portal);
  if (c.opens == Type::PortalEntrance) {
    // Must be an ASSERT, because the lines after it follow the instance.
    ASSERT_TRUE(Portal_Entrance_Panel::Instance);
    EXPECT_TRUE(Portal_Entrance_Panel::Instance->IsShown());
    // The callback is how the panel's answer gets back to the portal; a panel shown without one
    // could not lead to a payment.
    EXPECT_TRUE(static_cast<bool>(Portal_Entrance_Panel::Instance->Callback()));
  }
  if (c.opens == Type::Portal) {
    EXPECT_TRUE(Portal_Panel::Instance);
  }
  EXPECT_EQ(toast_->IsShown(), c.toast);
  if (c.toast) {
    EXPECT_EQ(toast_->_messageText->text(), Localization::GetTranslation(Portal::MUSEUM_NOT_AVAILABLE_KEY));
  }
  // A tap reads the row; it never adds one.
  EXPECT_EQ(Target() != nullptr, c.row != Row::Absent);
}

// The first two cases show that fog wins over everything else: nothing opens even with both
// features on and an Unlocked row. The name is used as the test's suffix, so it must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortalTap,
    ::testing::Values(TapCase{"UnderTheFog", false, Row::Absent, true, true, Type::None, false},
                      TapCase{"UnderTheFogThoughOpen", false, Row::Unlocked, true, true, Type::None, false},
                      TapCase{"SeenBeforeTheMuseum", true, Row::Locked, false, false, Type::None, true},
                      TapCase{"SeenWithTheMuseum", true, Row::Locked, true, false, Type::PortalEntrance, false},
                      TapCase{"PaidBeforeTheFeature", true, Row::Paid, true, false, Type::None, false},
                      TapCase{"PaidAndAnnounced", true, Row::Paid, true, true, Type::Portal, false},
                      TapCase{"UnlockedWithoutTheMuseum", true, Row::Unlocked, false, true, Type::Portal, false}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(PortalScene, OnlyTapsOnItsOwnObjectsOrItsMarkedCollidersCount) {
  MarkSeen();
  SetRow(Row::Locked);
  Feature(Unlock_List::MUSEUM, true);
  // Carries the right tag but is neither a child of the portal nor marked with Portal_Tap, so the
  // tap must be ignored.
  GameObject* stray = GameObject::Create("Stray");
  stray->SetTag("PortalEntrance");
  Tap(stray);
  Tap(nullptr);
  EXPECT_FALSE(spawner_->IsAlreadySpawned(Type::PortalEntrance));
  GameObject* marked = GameObject::Create("Marked");
  // Portal_Tap ties an unrelated object to the portal; a tap on it then counts like one on the
  // portal's own objects.
  marked->AddComponent<Portal_Tap>()->portal = Handle<Portal>(portal_);
  Tap(marked);
  EXPECT_TRUE(spawner_->IsAlreadySpawned(Type::PortalEntrance));
}

// The panel opens only once the loads still in flight are done, as every spawned panel does.
TEST_F(PortalScene, TheEntrancePanelWaitsForPendingLoads) {
  MarkSeen();
  SetRow(Row::Locked);
  Feature(Unlock_List::MUSEUM, true);
  auto* loading = GameObject::Create("AddressableLoading")->AddComponent<AddressableLoading>();
  const AssetReference pending{"still_loading", ""};
  // This load ends only at the Remove below, so the panel cannot open by chance during the frames
  // stepped inside Tap().
  loading->Add(&pending);
  Tap(takedown_);
  // The panel object already exists while the load is pending; what waits is showing its window
  // and setting its callback.
  ASSERT_TRUE(Portal_Entrance_Panel::Instance);
  EXPECT_FALSE(Portal_Entrance_Panel::Instance->IsShown());
  EXPECT_FALSE(static_cast<bool>(Portal_Entrance_Panel::Instance->Callback()));
  loading->Remove(&pending);
  StepFrames(2);
  EXPECT_TRUE(Portal_Entrance_Panel::Instance->IsShown());
  EXPECT_TRUE(static_cast<bool>(Portal_Entrance_Panel::Instance->Callback()));
}

// ---------------------------------------------------------------- paying

// The entrance panel answers through the callback the tap gave it: a No changes nothing, a Yes
// marks the world paid, grants one token and readies the feature, and a second Yes finds the row
// complete.
TEST_F(PortalScene, TheEntrancePanelsYesPaysOnceThroughTheCallback) {
  auto* entrance = GameObject::Create("Entrance")->AddComponent<Portal_Entrance>();
  entrance->portal = Handle<Portal>(portal_);
  MarkSeen();
  // The fog's onShow makes the portal add its locked row, so no SetRow call is needed here.
  fog_->onShow.Raise();
  ASSERT_NE(Target(), nullptr);
  EXPECT_FALSE(Target()->m_IsUnlocked());
  Feature(Unlock_List::MUSEUM, true);
  Tap(takedown_);
  ASSERT_TRUE(Portal_Entrance_Panel::Instance);
  // Kept as a copy, so the later calls do not depend on the panel still holding it.
  const auto callback = Portal_Entrance_Panel::Instance->Callback();
  ASSERT_TRUE(static_cast<bool>(callback));
  EXPECT_FALSE(Portal_Entrance::Instance->m_IsBuilt());

  callback(false);
  EXPECT_FALSE(Target()->isComplete);
  EXPECT_EQ(S().portalToken, 0);

  callback(true);
  EXPECT_TRUE(Target()->isUnlockedFake);
  EXPECT_TRUE(Target()->isComplete);
  // Paying does not unlock the world itself: the row ends with the same flags that SetRow gives
  // for Row::Paid.
  EXPECT_FALSE(Target()->isUnlocked);
  EXPECT_EQ(S().portalToken, 1);
  // The key is in both lists straight after the call, with no frame stepped in between.
  EXPECT_TRUE(Has(S().readyToUnlockedFeatures, Unlock_List::PORTAL));
  EXPECT_TRUE(Has(S().unlockedFeatures, Unlock_List::PORTAL));
  EXPECT_TRUE(Portal_Entrance::Instance->m_IsBuilt());
  // Open look, and the feature being announced brings the open bubble.
  EXPECT_FALSE(locked_->ActiveSelf());
  EXPECT_TRUE(unlocked_->ActiveSelf());
  EXPECT_TRUE(open_->ActiveSelf());
  EXPECT_FALSE(takedown_->ActiveSelf());

  // A second Yes and a direct OnBought() both meet a complete row, so the count stays at 1 instead
  // of reaching 3.
  callback(true);
  portal_->OnBought();
  EXPECT_EQ(S().portalToken, 1);
}

// Neither onShow nor SetRow has run, so there is no row to pay for. OnBought() must leave it that
// way: no row created, no token and no feature readied.
TEST_F(PortalScene, PayingAPortalWithoutARowGrantsNothing) {
  portal_->OnBought();
  EXPECT_EQ(Target(), nullptr);
  EXPECT_EQ(S().portalToken, 0);
  EXPECT_FALSE(Has(S().readyToUnlockedFeatures, Unlock_List::PORTAL));
}

// ---------------------------------------------------------------- world start

struct StartCase {
  const char* name;
  Row row;
  // True for Paid alone, the one stage whose row has isComplete set.
  bool readies;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class PortalWorldStart : public PortalScene, public ::testing::WithParamInterface<StartCase> {};

// A portal paid before this load readies the feature again at every start, but its token was
// granted once, when it was paid.
TEST_P(PortalWorldStart, ACompleteRowReadiesTheFeatureAndGrantsNoToken) {
  const StartCase& c = GetParam();
  MarkSeen();
  SetRow(c.row);
  S().portalToken = 0;
  // Raising the event twice stands for two loads of the same save. A token granted at each start
  // would leave 2 here.
  for (int load = 0; load < 2; ++load) {
    World_Controller::onZoneSpawnDone().Raise();
    StepFrames(1);
  }
  EXPECT_EQ(Has(S().readyToUnlockedFeatures, Unlock_List::PORTAL), c.readies);
  EXPECT_EQ(S().portalToken, 0);
  // Both stages have isUnlockedFake set, and the locked and unlocked looks are expected to be
  // exact opposites.
  const bool open = c.row == Row::Paid || c.row == Row::Unlocked;
  EXPECT_EQ(unlocked_->ActiveSelf(), open);
  EXPECT_EQ(locked_->ActiveSelf(), !open);
  EXPECT_EQ(takedown_->ActiveSelf(), c.row == Row::Absent || c.row == Row::Locked);
  // Feature() is not called in this test: the Paid row readies the portal feature by itself, and
  // that brings the open bubble.
  EXPECT_EQ(open_->ActiveSelf(), c.row == Row::Paid);  // the unlocked row's feature is still locked
}

INSTANTIATE_TEST_SUITE_P(Cases, PortalWorldStart,
                         ::testing::Values(StartCase{"Absent", Row::Absent, false},
                                           StartCase{"Locked", Row::Locked, false}, StartCase{"Paid", Row::Paid, true},
                                           StartCase{"Unlocked", Row::Unlocked, false}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- bubbles

struct BubbleCase {
  const char* name;
  bool seen;
  Row row;
  bool portalFeature;
  CurrencyType price;
  // Put into world 0's storage before the refresh. The currency that is not the price is there to
  // show that it has no say.
  int marble, gem;  // stored
  // In the cases below, notEnough comes only together with takedown: a shortage is shown at a
  // portal still waiting to be paid.
  bool takedown, open, notEnough;
};

void PrintTo(const BubbleCase& c, std::ostream* os) { *os << c.name; }

class PortalBubble : public PortalScene, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(PortalBubble, ShowsWhatTheRowAndTheStorageCallFor) {
  const BubbleCase& c = GetParam();
  if (c.seen) MarkSeen();
  SetRow(c.row);
  Feature(Unlock_List::PORTAL, c.portalFeature);
  Price(c.price);
  World().inventory.StorageStore(c.marble, CurrencyType::Marble);
  World().inventory.StorageStore(c.gem, CurrencyType::Gem);
  // SetRow, Feature and Price only edit data, so the portal is told to look again once everything
  // is in place.
  portal_->RefreshBubble();
  EXPECT_EQ(takedown_->ActiveSelf(), c.takedown);
  EXPECT_EQ(open_->ActiveSelf(), c.open);
  NotEnoughCostBubble* bubble = ShownBubble();
  ASSERT_EQ(bubble != nullptr, c.notEnough);
  // Counting the pool's objects in use also catches a bubble that was taken but left hidden.
  EXPECT_EQ(static_cast<int>(pool_->UsingObjects().size()), c.notEnough ? 1 : 0);
  // The ASSERT above has already matched the bubble against the case, so leaving here means none
  // was expected.
  if (!bubble) return;
  EXPECT_EQ(bubble->_currencyType, c.price);
  EXPECT_EQ(bubble->_costAmount, PRICE);
  // The text is what is missing, while _costAmount stays the full price. 120 marble of 300 shows
  // 180; 40 gems of 300 shows 260, whatever marble is stored.
  EXPECT_EQ(bubble->_amountNeededText->text(),
            std::to_string(PRICE - (c.price == CurrencyType::Gem ? c.gem : c.marble)));
  const glm::vec3 at = bubble->transform().Position();
  // The offset goes on z and not on y, so the bubble for the portal at (24, 0, 36) keeps x 24 and
  // y 0.
  const glm::vec3 expected = portal_->transform().Position() + glm::vec3(0.0f, 0.0f, Portal::HEIGHT_OFFSET);
  EXPECT_FLOAT_EQ(at.x, expected.x);
  EXPECT_FLOAT_EQ(at.y, expected.y);
  EXPECT_FLOAT_EQ(at.z, expected.z);
}

constexpr CurrencyType MARBLE = CurrencyType::Marble;
constexpr CurrencyType GEM = CurrencyType::Gem;
// The two cases that store exactly PRICE fix the boundary: 300 of 300 is enough and brings no
// shortage bubble.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortalBubble,
    ::testing::Values(
        BubbleCase{"HiddenAndAbsent", false, Row::Absent, false, MARBLE, 0, 0, false, false, false},
        BubbleCase{"HiddenAndLocked", false, Row::Locked, false, MARBLE, 0, 0, false, false, false},
        BubbleCase{"SeenShortOfMarble", true, Row::Locked, false, MARBLE, 120, 0, true, false, true},
        BubbleCase{"SeenWithTheMarble", true, Row::Locked, false, MARBLE, PRICE, 0, true, false, false},
        // The price's own currency decides, not marble.
        BubbleCase{"GemPriceShortOfGems", true, Row::Locked, false, GEM, 10 * PRICE, 40, true, false, true},
        BubbleCase{"GemPriceWithTheGems", true, Row::Locked, false, GEM, 0, PRICE, true, false, false},
        // An open portal asks for nothing.
        BubbleCase{"OpenWithNothingStored", true, Row::Paid, true, MARBLE, 0, 0, false, true, false},
        BubbleCase{"UnlockedWithNothingStored", true, Row::Unlocked, true, GEM, 0, 0, false, true, false},
        BubbleCase{"PaidWhileTheFeatureWaits", true, Row::Paid, false, MARBLE, 0, 0, false, false, false}),
    [](const ::testing::TestParamInfo<BubbleCase>& info) { return std::string(info.param.name); });

// Storing the rest of a gem price hands the take-down bubble back through the bubble's storage
// callback; marble stored on the way changes nothing.
TEST_F(PortalScene, StoringTheMissingGemsReturnsTheBubbleToItsPool) {
  Price(CurrencyType::Gem);
  MarkSeen();
  // The price must be in place before this, since the reveal is what brings up the bubble.
  fog_->onShow.Raise();
  ASSERT_NE(ShownBubble(), nullptr);
  World().inventory.StorageStore(10 * PRICE, CurrencyType::Marble);
  StepFrames(1);
  ASSERT_NE(ShownBubble(), nullptr);
  // 3000 marble are now stored but not a single gem, so the full 300 are still missing.
  EXPECT_EQ(ShownBubble()->_amountNeededText->text(), std::to_string(PRICE));
  World().inventory.StorageStore(PRICE, CurrencyType::Gem);
  StepFrames(1);
  // The portal must let go of the bubble and not just hide it. The take-down object stays on,
  // because having the gems is not yet paying.
  EXPECT_EQ(portal_->NotEnoughBubble(), nullptr);
  EXPECT_TRUE(pool_->UsingObjects().empty());
  EXPECT_TRUE(takedown_->ActiveSelf());
}

// The pooled copy outlives the portal it stood over: a new world's portal takes it again.
TEST_F(PortalScene, ADestroyedPortalHandsItsBubbleBackToThePool) {
  MarkSeen();
  fog_->onShow.Raise();
  ASSERT_NE(ShownBubble(), nullptr);
  Destroy(&portal_->gameObject());
  StepFrames(1);
  EXPECT_TRUE(pool_->UsingObjects().empty());
  ASSERT_EQ(pool_->UnusedObjects().size(), 1u);
  // A handle to a destroyed object would test false, so this shows the copy did not go down with
  // the portal.
  EXPECT_TRUE(static_cast<bool>(pool_->UnusedObjects().front()));
  EXPECT_FALSE(pool_->UnusedObjects().front()->ActiveSelf());
}

// ---------------------------------------------------------------- badge and button

class PortalBadge : public PortalScene {
 protected:
  // Alert, Many and One start out active, so a badge that reads as hidden must have switched
  // itself off. The fields are set while the parent is inactive, because the badge reads the
  // save's count on activation.
  Portal_Alert* MakeAlert() {
    GameObject* o = GameObject::Create("Portal_Alert", nullptr, false);
    GameObject* alert = GameObject::Create("Alert", o);
    GameObject* many = GameObject::Create("Many", alert);
    GameObject* one = GameObject::Create("One", alert);
    auto* a = o->AddComponent<Portal_Alert>();
    a->objAlert = Handle<GameObject>(alert);
    a->_alertAmountObject = Handle<GameObject>(many);
    a->_alertJustOneObject = Handle<GameObject>(one);
    o->SetActive(true);
    return a;
  }
  static bool Shown(const Portal_Alert* a) { return a->objAlert->ActiveSelf(); }
  // Meaningful only while Shown() is true, since it reads the object's own flag and not its
  // parents'.
  static bool JustOne(const Portal_Alert* a) { return a->_alertJustOneObject->ActiveSelf(); }
};

TEST_F(PortalBadge, ShowsAfterPayingAndAfterATokenUnlockUntilTheMapIsOpened) {
  Portal_Alert* alert = MakeAlert();
  EXPECT_FALSE(Shown(alert));
  MarkSeen();
  fog_->onShow.Raise();
  EXPECT_FALSE(Shown(alert));  // a locked row is nothing new
  portal_->OnBought();
  EXPECT_TRUE(Shown(alert));
  EXPECT_TRUE(JustOne(alert));
  // No frame is stepped between a change and its check in this test: the badge has to react to the
  // inventory call itself.
  S().portal_Inventory.SeenAll();
  EXPECT_FALSE(Shown(alert));
  // World 2 has no portal in this scene; its row is unlocked straight in the inventory. World 1
  // was marked seen above, so the count is one again.
  S().portal_Inventory.AddData(2);
  S().portal_Inventory.Unlock(2);
  EXPECT_TRUE(Shown(alert));
  EXPECT_TRUE(JustOne(alert));
  // Showing the badge does not mark the world as looked at.
  EXPECT_FALSE(S().portal_Inventory.GetData(2)->isSeen);
  S().portal_Inventory.SeenAll();
  EXPECT_FALSE(Shown(alert));
}

// The HUD is made again at each world start; its badge reads what the save still holds unseen.
TEST_F(PortalBadge, ABadgeMadeAtAWorldStartShowsTheSavedCount) {
  // Two unseen rows, worlds 1 and 2, exist before the badge does, so it cannot have learned of
  // them from an event. A count of two must give the Many look.
  SetRow(Row::Paid);
  S().portal_Inventory.AddData(2);
  S().portal_Inventory.Unlock(2);
  Portal_Alert* alert = MakeAlert();
  EXPECT_TRUE(Shown(alert));
  EXPECT_FALSE(JustOne(alert));
  // Writing the flag directly tells no badge about it, so the new count of one is checked on a
  // freshly made badge.
  S().portal_Inventory.GetData(2)->isSeen = true;
  Portal_Alert* next = MakeAlert();
  EXPECT_TRUE(Shown(next));
  EXPECT_TRUE(JustOne(next));
}

TEST_F(PortalScene, TheWorldMapButtonShowsExactlyWhileThePortalFeatureIsUnlocked) {
  GameObject* o = GameObject::Create("Portal_Button_Condition", nullptr, false);
  GameObject* button = GameObject::Create("Button", o);
  o->AddComponent<Portal_Button_Condition>()->objButton = Handle<GameObject>(button);
  o->SetActive(true);
  World_Controller::onInit().Raise();
  // The button object starts active, so the world's start has to hide it while the feature is
  // missing.
  EXPECT_FALSE(button->ActiveSelf());
  Dailyman_Controller::ReadyToUnlock(Unlock_List::UnlockType::Portal);
  EXPECT_TRUE(button->ActiveSelf());
  // Takes the feature away silently, then unlocks a world: an unlocked world does not stand in for
  // the feature, so the button must be hidden.
  Feature(Unlock_List::PORTAL, false);
  S().portal_Inventory.AddData(2);
  S().portal_Inventory.Unlock(2);
  EXPECT_FALSE(button->ActiveSelf());
  Feature(Unlock_List::PORTAL, true);
  World_Controller::onInit().Raise();
  EXPECT_TRUE(button->ActiveSelf());
}

}  // namespace
}  // namespace thornveil
