/*
 * Offers requests to worker groups and checks the bubble that results: its tint, icon, hint, place
 * and contents, what a tap on it does, and which game events make it ask again. Offer hands a
 * request to a group's hover; OnTap or a bubble tap event then either opens the request panel or
 * refuses, sometimes with a toast. The game around the hover is replaced by static hooks, and what
 * they receive lands in opened_, taps_ and shows_. A group must be fully wired, initialised and
 * given its stamina record before it is offered anything, which Group() takes care of.
 */
#include "game/units/Worker_Group_Hover.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loc/Localization.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/king/Stamina.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerGroupBubblePooling.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Invisible_Built.hpp"
#include "game/world/StumpController.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = worker_group::Classes;
using Hover = Worker_Group_Hover;

// A world-0 game with groups made by hand, each with a stamina record of 5, and the pool of
// bubble objects. The price of every offer is the test's, the request panel records what
// it is asked to open, and toasts land in a toast over the game's own texts.
class HoverTest : public testing::PlayScene {
 protected:
  // Keeps only those arguments of the open request that the tests look at.
  struct Opened {
    bool isFromLogin, isAutoTap;
    Worker_Group* group;
    int beastLv;
    std::string hint;
  };

  HoverTest() {
    auto db = std::make_shared<Game_Database>();
    db->stamina_List.boxDatas = {5, 5, 5, 5, 5, 5, 5};
    holder_->GameDatabase = db;
    holder_->SetSave(RunningGame(0));
    for (const char* table : {"terms.csv", "requests.csv", "request_bubbles.csv"})
      Localization::LoadTable(std::filesystem::path(TEST_SOURCE_ROOT) / "assets/localization" / table);
    // Created inactive, so the toast's parts can be filled in before the component wakes.
    auto* toastRoot = GameObject::Create("Toast", nullptr, false);
    auto* main = GameObject::Create("Main", toastRoot);
    toast_ = toastRoot->AddComponent<ToastMessage>();
    toast_->_objMain = Handle<GameObject>(main);
    toast_->_messageText = Handle<Text>(GameObject::Create("Message", main)->AddComponent<Text>());
    toastRoot->SetActive(true);
    // The toast component runs while its message object stays hidden, so Toast() is empty until a
    // message is shown.
    main->SetActive(false);
    WorkerGroupBubblePooling::Create(*GameObject::Create("Pools"));
    // The price is read from price_ each time the hover asks. Changing price_ affects later
    // pricing and leaves a price already worked out alone.
    Hover::calculateCost = [this](const Hover&) { return price_; };
    Hover::openRequest = [this](bool isFromLogin, bool isAutoTap, Worker_Group* g, const Deck_Data::Step&, int, bool,
                                int, bool, int beastLv, const std::string& hint, bool, float) {
      opened_.push_back({isFromLogin, isAutoTap, g, beastLv, hint});
    };
    // The second text names the request, such as "cutWood"; the other arguments are not kept.
    subscriptions_ += Hover::onRequestBubbleTap.Subscribe(
        [this](std::string, std::string contents, int, int) { taps_.push_back(contents); });
    subscriptions_ += Hover::onRequestBubbleShow.Subscribe(
        [this](std::string, std::string contents, int, int) { shows_.push_back(contents); });
  }

  // Builds a group with its members and its record. The object starts inactive so that the parts
  // can find each other when it is switched on, and Initialize follows only after that.
  Worker_Group* Group(C c, int members = 1, worker_group::SubClasses sub = worker_group::SubClasses::None) {
    auto* o = GameObject::Create("Group " + std::to_string(++groups_), nullptr, false);
    auto* g = o->AddComponent<Worker_Group>();
    g->_work = o->AddComponent<Work>();
    g->_workerGroupWorkHolder = o->AddComponent<Worker_Group_Work_Holder>();
    g->_stamina = o->AddComponent<Stamina>();
    g->_workerGroupHover = o->AddComponent<Hover>();
    o->SetActive(true);
    g->Initialize(c, sub, false, false);
    for (int i = 0; i < members; ++i) {
      auto* w = GameObject::Create("W" + std::to_string(++workers_))->AddComponent<Worker>();
      w->transform().SetPosition({2.0f * i, 0, 5});
      w->classes = c;
      // The member's class is set on the worker and in its saved record, so both agree.
      Save_Workers::Data record;
      record.uid = "WORKER_" + std::to_string(workers_);
      record.worker_Group_Type = c;
      w->SaveData(record);
      // Both directions are set by hand, the worker's handle to its group and the group's list of
      // workers.
      w->workerGroup = Handle<Worker_Group>(g);
      g->AddWorkerToGroup(w);
    }
    // The record is keyed by the object's name. Tests that need a tired group look it up by that
    // name and set its stamina to 0.
    World().stamina_Inventory.AddData(o->Name(), 5);
    return g;
  }

  static Hover& HoverOf(Worker_Group* g) { return *g->_workerGroupHover; }

  // Puts the arguments in an order that lets a test name only the ones it cares about; the call
  // below takes them in another order. The step offered follows from the group's own class.
  static void Offer(Worker_Group* g, const std::string& hint = "", int farmTier = -1, bool isUpgrade = false,
                    bool isHealing = false, bool isCleanUpStump = false, int beastLv = 0, bool isMarble = false) {
    HoverOf(g).OnActionOrderRequested(Deck_Data::GetStep(Deck_Data::Action::Action, g->GetClasses()), 0, isCleanUpStump,
                                      farmTier, isHealing, beastLv, hint, isUpgrade, isMarble);
  }

  Save::Data& World() { return *Loaded().GetWorldData(0); }
  void Store(int wood) { World().inventory.StorageStore(wood, CurrencyType::Wood); }
  // Uses up exactly what is stored, whatever earlier steps of the test left there.
  void Empty() {
    Inventory& inventory = World().inventory;
    inventory.StorageUse(inventory.GetStorageAmount(CurrencyType::Wood), CurrencyType::Wood, true);
  }
  // Empty when no toast is up, so a refusal without a message and a successful tap both read as
  // "".
  std::string Toast() const { return toast_->IsShown() ? toast_->_messageText->text() : std::string(); }

  // The standing price of an offer. Store(10) pays it exactly, and with anything less the group is
  // short.
  Deck_Data::Cost price_{CurrencyType::Wood, 10};
  std::vector<Opened> opened_;
  std::vector<std::string> taps_, shows_;
  ToastMessage* toast_ = nullptr;
  int groups_ = 0, workers_ = 0;
};

// ---------------------------------------------------------------- offers and tints

TEST_F(HoverTest, AnOfferIsRedOnlyWhenItsHintBlocksIt) {
  struct Row {
    const char* what;
    C classes;
    const char* hint;
    int farmTier;
    bool canPay, siteFree, statueReady, isUpgrade;
    bool red;
    const char* hintAfter;
  };
  // The farm hint is red whether or not the group can pay. For a builder the land hint is red when
  // the price is covered, or when there is no free site, no statue and no upgrade. Otherwise the
  // land hint gives way to FORCE_NOT_ENOUGH on a white bubble, as it does for a miner, whose work
  // needs no land.
  const Row rows[] = {
      {"no hint", C::Woodcutter, "", -1, false, false, false, false, false, ""},
      {"farm hint, can pay", C::Farmer, Hover::NEED_MORE_FARM, 99, true, false, false, false, true,
       Hover::NEED_MORE_FARM},
      {"farm hint, cannot pay", C::Farmer, Hover::NEED_MORE_FARM, 99, false, false, false, false, true,
       Hover::NEED_MORE_FARM},
      {"land hint, can pay", C::Builder, Hover::NEED_MORE_LAND, -1, true, true, false, false, true,
       Hover::NEED_MORE_LAND},
      {"land hint, site free", C::Builder, Hover::NEED_MORE_LAND, -1, false, true, false, false, false,
       Hover::FORCE_NOT_ENOUGH},
      {"land hint, nothing", C::Builder, Hover::NEED_MORE_LAND, -1, false, false, false, false, true,
       Hover::NEED_MORE_LAND},
      {"land hint, statue ready", C::Builder, Hover::NEED_MORE_LAND, -1, false, false, true, false, false,
       Hover::FORCE_NOT_ENOUGH},
      {"land hint, upgrade", C::Builder, Hover::NEED_MORE_LAND, -1, false, false, false, true, false,
       Hover::FORCE_NOT_ENOUGH},
      {"gatherer hint, cannot pay", C::Miner, Hover::NEED_MORE_LAND, -1, false, false, false, false, false,
       Hover::FORCE_NOT_ENOUGH},
  };
  auto* site = GameObject::Create("Site")->AddComponent<Object_Resources>();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Wood stored for an earlier row would otherwise make this one affordable.
    Empty();
    if (r.canPay) Store(10);
    Hover::getTargetToBuilt = [&](Worker*, bool) { return r.siteFree ? site : nullptr; };
    Hover::getReadyToOrderStatue = [&](Worker_Group*, bool) { return r.statueReady ? site : nullptr; };
    Worker_Group* g = Group(r.classes);
    Offer(g, r.hint, r.farmTier, r.isUpgrade);
    Hover& h = HoverOf(g);
    EXPECT_TRUE(h.IsBubbleEnable());
    EXPECT_EQ(h.IsRedIconUsing(), r.red);
    // The tint is seen in three places, the flag, the current colour and the image on the bubble,
    // and they have to agree.
    EXPECT_EQ(h.CurrentIconColor(), r.red ? h._redTint : Color::White());
    EXPECT_EQ(h.WorkImage()->color, h.CurrentIconColor());
    EXPECT_EQ(h.Hint(), r.hintAfter);
  }
}

TEST_F(HoverTest, AWhiteShortBubbleAsksAgainOnceAStoredResourceMakesItAffordable) {
  Hover::getTargetToBuilt = [](Worker*, bool) { return nullptr; };
  Worker_Group* g = Group(C::Woodcutter);
  int asks = 0;
  Worker_Group::groupReadyToOrder = [&](Worker_Group*, bool, bool) { ++asks; };
  auto* set = GameObject::Create("Centre")->AddComponent<King_Idle_Positions>();
  g->SetIdlePosition(set);
  // A woodcutter needs no land, so the hint turns into FORCE_NOT_ENOUGH. That is the hint a stored
  // resource can lift.
  Offer(g, Hover::NEED_MORE_LAND);
  ASSERT_EQ(HoverOf(g).Hint(), Hover::FORCE_NOT_ENOUGH);
  Store(4);
  Inventory::onStoreResource.Raise();
  EXPECT_TRUE(HoverOf(g).IsBubbleEnable()) << "4 of 10 is still short";
  EXPECT_EQ(HoverOf(g).Hint(), Hover::FORCE_NOT_ENOUGH);
  // 4 + 6 reaches the price of 10. The bubble then goes down and its hint is cleared, ready for a
  // new offer.
  Store(6);
  Inventory::onStoreResource.Raise();
  EXPECT_FALSE(HoverOf(g).IsBubbleEnable());
  EXPECT_EQ(HoverOf(g).Hint(), "");
}

TEST_F(HoverTest, IconsGoByRequestStaminaClassSubClassAndStyle) {
  using S = worker_group::SubClasses;
  const struct {
    C classes;
    S sub;
    // spent empties the group's stamina. The last two rows differ only in isHealing and show the
    // order of choice: healing comes before spent stamina, and spent stamina before the class
    // icon.
    bool isHealing, spent;
    const char* sprite;
  } rows[] = {
      {C::Woodcutter, S::None, false, false, "icon_class_woodcutter"},
      {C::Miner, S::None, false, false, "icon_class_miner"},
      {C::Harvester, S::None, false, false, "icon_class_harvester"},
      {C::Builder, S::None, false, false, "icon_class_builder"},
      {C::Farmer, S::None, false, false, "icon_class_farmer"},
      {C::Hunter, S::None, false, false, "icon_class_hunter"},
      {C::BuffCaster, S::Speed, false, false, "icon_class_buff_caster_speed"},
      {C::BuffCaster, S::Damage, false, false, "icon_class_buff_caster_damage"},
      {C::DinoGatherer, S::PetDinoStyle1, false, false, "icon_class_dino_gatherer_style_1"},
      {C::DinoFighter, S::PetDinoStyle3, false, false, "icon_class_dino_fighter_style_3"},
      {C::Woodcutter, S::None, true, true, "emoji_healer"},
      {C::Woodcutter, S::None, false, true, "icon_unlock_stamina"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.sprite);
    Worker_Group* g = Group(r.classes, 1, r.sub);
    // Set before the offer, because the icon is chosen when the offer is made.
    if (r.spent) World().stamina_Inventory.GetData(g->gameObject().Name())->stamina = 0;
    Offer(g, "", -1, false, r.isHealing);
    ASSERT_TRUE(HoverOf(g).CurrentIconSprite());
    EXPECT_EQ(HoverOf(g).CurrentIconSprite()->name, r.sprite);
    EXPECT_EQ(HoverOf(g).WorkImage()->sprite, HoverOf(g).CurrentIconSprite());
  }
}

TEST_F(HoverTest, TheBubbleStandsHigherOverDinoWorkersAndFollowsTheFirstWhenEveryoneWaitsToHeal) {
  Worker_Group* g = Group(C::Woodcutter, 3);
  // With all three members waiting to heal there is nobody to centre on, so the bubble follows the
  // first worker alone.
  for (const auto& h : g->Workers()) h->SaveData()->healTimer = 30.0f;
  Offer(g);
  auto* follow = g->BubbleObject()->GetComponent<FollowObject>();
  EXPECT_EQ(follow->FollowTarget(), &g->FirstWorker()->gameObject());
  EXPECT_TRUE(follow->FollowBaseObjects().empty());
  EXPECT_FLOAT_EQ(HoverOf(g)._bubbleHeight->height, Hover::BUBBLE_HEIGHT);
  GameObject* object = g->BubbleObject();

  // Members 1 and 2 are ready again while member 0 still has 30 on its timer, so the centre is
  // taken from two workers.
  g->Workers()[1]->SaveData()->healTimer = 0.0f;
  g->Workers()[2]->SaveData()->healTimer = 0.0f;
  Offer(g);
  EXPECT_EQ(follow->FollowBaseObjects().size(), 2u) << "the centre of the members with no heal timer";
  EXPECT_EQ(g->BubbleObject(), object) << "offering again without hiding keeps the bubble object";

  Worker_Group* dino = Group(C::DinoGatherer, 1, worker_group::SubClasses::PetDinoStyle1);
  Offer(dino);
  EXPECT_FLOAT_EQ(HoverOf(dino)._bubbleHeight->height, Hover::BUBBLE_HEIGHT_DINO_WORKERS);
}

TEST_F(HoverTest, ASnoozedGroupShowsItsBubbleOnlyAtTheCentre) {
  Worker_Group* g = Group(C::Woodcutter);
  // The snooze is entered under the group's name and stays in place for both offers. Only the
  // group's position changes between them.
  World().bubbleReductionInventory.Add(g->gameObject().Name(), BubbleReductionInventory::ReductionType::Worker, 0);
  auto* area = GameObject::Create("Idle")->AddComponent<Idle_Position>();
  Offer(g);
  EXPECT_FALSE(HoverOf(g).IsBubbleEnable());
  // Moves the group to the centre, where the snooze no longer holds the bubble back.
  area->PositionTypeChanged(g, GameObject::Create("Centre")->AddComponent<King_Idle_Positions>(), false);
  Offer(g);
  EXPECT_TRUE(HoverOf(g).IsBubbleEnable());
}

TEST_F(HoverTest, DuringAWorldSwitchZoomTheBubbleShowsSixSecondsLaterAndOnlyWithoutCurrentWork) {
  Play_Scene_Controller::isCameraZoomWorldSwitching = true;
  Worker_Group* idle = Group(C::Woodcutter);
  Worker_Group* busy = Group(C::Miner);
  Offer(idle);
  Offer(busy);
  auto* node = GameObject::Create("Rock")->AddComponent<Object_Resources>();
  // The work arrives after the offer but before the wait is over. The bubble stays down, so
  // current work is looked at when the wait ends and not when the offer is made.
  busy->WorkerGroupWorkHolder()->AddAndMarkObjectResource(node, false, false, false, 0, 0);
  // 5.9 s is just short of the six, and the 0.2 s after it reaches 6.1 and crosses the mark.
  StepSeconds(5.9f);
  EXPECT_FALSE(HoverOf(idle).IsBubbleEnable());
  StepSeconds(0.2f);
  EXPECT_TRUE(HoverOf(idle).IsBubbleEnable());
  EXPECT_FALSE(HoverOf(busy).IsBubbleEnable());
}

// ---------------------------------------------------------------- taps

TEST_F(HoverTest, RefusalsComeInOrderWithTheirToastsAndSendTheGroupBackToIdle) {
  struct Row {
    const char* what;
    C classes;
    bool isHealing, isUpgrade, isCleanUpStump;
    bool noHouse, otherUpgrading, red, noStump, noNode;
    const char* toast;  // null: refused without a toast; "" opens
  };
  // Several rows have two reasons to refuse, which fixes the order. A healing group without a
  // house hears about the house although there is no node either. A second upgrade is refused
  // silently although the bubble is red. A harvester without stumps hears about stumps and not
  // about nodes.
  const Row rows[] = {
      {"heal, no house", C::Woodcutter, true, false, false, true, false, false, false, true, "warning_need_more_house"},
      {"upgrade taken", C::Builder, false, true, false, false, true, true, false, false, nullptr},
      {"red builder", C::Builder, false, false, false, false, false, true, false, false, "warning_need_more_land"},
      {"no stump", C::Harvester, false, false, true, false, false, false, true, true, "warning_out_of_stump"},
      {"no node", C::Miner, false, false, false, false, false, false, false, true, "warning_out_of_work"},
      {"heal skips the node test", C::Miner, true, false, false, false, false, false, false, true, ""},
      {"free node", C::Miner, false, false, false, false, false, false, false, false, ""},
  };
  // Holds no stumps, which is what the stump row needs.
  auto* stumps = GameObject::Create("Stumps")->AddComponent<StumpController>();
  (void)stumps;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    opened_.clear();
    toast_->_objMain->SetActive(false);
    Worker_Group::getNearestHouse = [&](const Worker*, const std::vector<Object_Resources*>&) -> Object_Resources* {
      return r.noHouse ? nullptr : GameObject::Create("House")->AddComponent<Object_Resources>();
    };
    Hover::isAnyBuilderUpgradingTarget = [&](const Worker_Group*) { return r.otherUpgrading; };
    Hover::getTargetToBuilt = [](Worker*, bool) { return nullptr; };
    Hover::isBuilderInList = [](const Worker*) { return false; };
    Hover::isHadAvailableCutterResource = [&](C) { return !r.noNode; };
    // The store is not emptied between rows, so the red upgrade row runs with the 10 wood of the
    // row before it. That matters, because the table of tints above shows an upgrade with the land
    // hint turning white when it cannot pay.
    if (!r.red) Store(10);
    Worker_Group* g = Group(r.classes);
    auto* set = GameObject::Create("Centre")->AddComponent<King_Idle_Positions>();
    g->SetIdlePosition(set);
    Offer(g, r.red ? Hover::NEED_MORE_LAND : "", -1, r.isUpgrade, r.isHealing, r.isCleanUpStump);
    ASSERT_EQ(HoverOf(g).IsRedIconUsing(), r.red);
    HoverOf(g).OnTap(false, false, false, "");
    // An empty text marks the rows that open the panel; a null one marks a refusal without a
    // toast.
    if (r.toast && std::string(r.toast).empty()) {
      EXPECT_EQ(opened_.size(), 1u);
      EXPECT_EQ(Toast(), "");
      continue;
    }
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(Toast(), r.toast ? Localization::GetTranslation(r.toast) : std::string());
    // A refused group must not go on holding its place, or the spot would stay taken by a group
    // with nothing to do there.
    EXPECT_EQ(g->IdlePositions(), nullptr) << "back to idle gives the spot back";
  }
}

TEST_F(HoverTest, ALoginTapRefusesSilentlyRaisesNoTapEventAndOpensWithBeastLevelOne) {
  Scene_Modes::isReorderNow = true;
  // Refuses the woodcutter for want of a node. The hunter further down opens under the same
  // answer, so its request does not depend on this hook.
  Hover::isHadAvailableCutterResource = [](C) { return false; };
  Worker_Group* refused = Group(C::Woodcutter);
  HoverOf(refused).IsFromLogin(true);
  Offer(refused);
  HoverOf(refused).OnTap(true, true, false, "");
  // A player's tap would bring a toast for the same refusal, but a replayed one stays quiet.
  EXPECT_EQ(Toast(), "");
  EXPECT_TRUE(opened_.empty());

  Worker_Group* hunter = Group(C::Hunter);
  HoverOf(hunter).IsFromLogin(true);  // the replay marks its tap before it offers again
  Offer(hunter, "", -1, false, false, false, 4);
  HoverOf(hunter).OnTap(true, true, false, "BOSS_1");
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_TRUE(opened_[0].isFromLogin);
  // The offer was made with level 4, but a replayed request opens at level 1.
  EXPECT_EQ(opened_[0].beastLv, 1);
  EXPECT_EQ(HoverOf(hunter).BossUID, "BOSS_1");
  EXPECT_TRUE(taps_.empty());
  EXPECT_TRUE(shows_.empty()) << "a replayed offer raises no show event either";
  EXPECT_TRUE(HoverOf(hunter).IsFromLogin());
}

TEST_F(HoverTest, WhileAWorkerIsDrivenByItsSenseEveryTapOnlyAsksToTryAgain) {
  Worker_Group* g = Group(C::Woodcutter, 2);
  Offer(g);
  // Only the second member is driven by its sense, so one such worker is enough to hold back the
  // whole group.
  g->Workers()[1]->isSenseUsing = true;
  for (bool login : {false, true}) {
    SCOPED_TRACE(login);
    toast_->_objMain->SetActive(false);
    Scene_Modes::isReorderNow = login;
    HoverOf(g).OnTap(login, login, false, "");
    // This message is shown for the login replay too, unlike the other refusals, which stay silent
    // there.
    EXPECT_EQ(Toast(), Localization::GetTranslation(Hover::SENSE_BUSY_KEY));
    EXPECT_TRUE(opened_.empty());
    // The bubble stays up so that the request can be tapped again once the worker is free.
    EXPECT_TRUE(HoverOf(g).IsBubbleEnable());
  }
}

TEST_F(HoverTest, AQueuedGroupAnswersOnlyTheCommanderAndAnAutomaticTapOnlyAShownBubble) {
  Worker_Group* g = Group(C::Woodcutter);
  auto* queue = GameObject::Create("Queue")->AddComponent<King_Idle_Positions>();
  // A temporary position marks a place in the queue.
  queue->IsTemporary(true);
  g->SetIdlePosition(queue);
  Offer(g);
  HoverOf(g).OnTap(false, false, false, "");
  EXPECT_TRUE(opened_.empty()) << "the player's tap on a queued group";
  // The arguments are automatic, from login, bypass and the boss's id. The bypass is what lets
  // this tap through although the group is still queued.
  HoverOf(g).OnTap(true, false, true, "");
  ASSERT_EQ(opened_.size(), 1u) << "the commander's bypassing tap";
  EXPECT_TRUE(opened_[0].isAutoTap);
  // Opening the request takes the bubble down, so the automatic tap that follows has nothing to
  // act on.
  EXPECT_FALSE(HoverOf(g).IsBubbleEnable());

  HoverOf(g).OnTap(true, false, false, "");
  EXPECT_EQ(opened_.size(), 1u) << "an automatic tap on a hidden bubble";
}

TEST_F(HoverTest, ANewOfferForgetsThePriceProposedForTheOneBefore) {
  Worker_Group* g = Group(C::Woodcutter);
  Offer(g);  // shown, and priced as it shows
  ASSERT_TRUE(HoverOf(g).IsBubbleEnable());
  ASSERT_TRUE(HoverOf(g).ProposeCost());
  // Snoozed away from the centre, the next offer is not shown again, so nothing prices it before
  // the commander's tap on the bubble still up opens it.
  World().bubbleReductionInventory.Add(g->gameObject().Name(), BubbleReductionInventory::ReductionType::Worker, 0);
  GameObject::Create("Idle")->AddComponent<Idle_Position>();
  Offer(g);
  HoverOf(g).OnTap(true, false, true, "");
  ASSERT_EQ(opened_.size(), 1u);
  // An offer clears the stored price even when its bubble is not shown again, so the panel has to
  // work out a new one.
  EXPECT_FALSE(HoverOf(g).ProposeCost()) << "the panel would settle the new request at the old price";
}

TEST_F(HoverTest, ABubbleTapOpensTheRequestOnceAndAnOpenPanelHoldsItBack) {
  Worker_Group* g = Group(C::Woodcutter);
  Worker_Group* other = Group(C::Miner);
  Offer(g);
  Offer(other);
  bool panelOpen = true;
  // The hook reads panelOpen by reference, so changing the variable below closes the panel for the
  // hover as well.
  Hover::isAnyPanelOpen = [&] { return panelOpen; };
  // The event carries the tapped object and reaches the hovers of both groups. Each compares it
  // with its own listener object, so only the tapped one may act.
  Touch_Tap::onWorkerGroupBubbleTap.Raise(HoverOf(g).TapListenerObject());
  EXPECT_TRUE(opened_.empty());
  panelOpen = false;
  Touch_Tap::onWorkerGroupBubbleTap.Raise(HoverOf(g).TapListenerObject());
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].group, g);
  // The tap made while a panel was open is not counted and not kept for later.
  EXPECT_EQ(HoverOf(g).requestsOpened, 1);
  EXPECT_EQ(taps_, std::vector<std::string>{"cutWood"});
  EXPECT_TRUE(HoverOf(other).IsBubbleEnable());
}

TEST_F(HoverTest, APlayersTapGlidesTheCameraToAWhiteBubblesGroupOnly) {
  auto* glide = GameObject::Create("Camera glide")->AddComponent<Camera_Lerp_To_Target>();
  Hover::isHadAvailableCutterResource = [](C) { return true; };
  Worker_Group* red = Group(C::Farmer);
  // Tier 99 with the farm hint makes the bubble red, as in the table of tints.
  Offer(red, Hover::NEED_MORE_FARM, 99);
  HoverOf(red).OnTap(false, false, false, "");
  EXPECT_FALSE(glide->IsGliding());
  Worker_Group* white = Group(C::Woodcutter);
  Offer(white);
  HoverOf(white).OnTap(false, false, false, "");
  EXPECT_TRUE(glide->IsGliding());
  // Both taps opened a request. Red only kept the camera still for the farmer, whereas a red
  // builder is refused altogether.
  EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(HoverTest, OnlyAPricedOfferThatIsNotReplayedIsOfferedAsARewardedRequest) {
  std::vector<Worker_Group*> offered;
  Hover::tryToTurnToRewardedRequestBubble = [&](Worker_Group* g) { offered.push_back(g); };
  Worker_Group* priced = Group(C::Woodcutter);
  Offer(priced);
  // Changed before the second group's offer, so that group's request costs nothing, and put back
  // before the third.
  price_ = Deck_Data::Cost{CurrencyType::Wood, 0};
  Worker_Group* free = Group(C::Woodcutter);
  Offer(free);
  price_ = Deck_Data::Cost{CurrencyType::Wood, 10};
  Scene_Modes::isReorderNow = true;
  Worker_Group* replayed = Group(C::Woodcutter);
  HoverOf(replayed).IsFromLogin(true);
  Offer(replayed);
  // The free request has no price to replace and the replayed one is not offered again, so only
  // the first group is passed on.
  EXPECT_EQ(offered, std::vector<Worker_Group*>{priced});
  EXPECT_TRUE(HoverOf(priced).IsRewardedRequestAble()) << "shown, white, priced and short";
  Store(10);
  // The answer follows the store at the moment of asking: with 10 wood in hand the same bubble no
  // longer qualifies, without a new offer.
  EXPECT_FALSE(HoverOf(priced).IsRewardedRequestAble()) << "affordable";
}

// ---------------------------------------------------------------- contents

TEST_F(HoverTest, RequestContentsNameTheRequest) {
  using S = worker_group::SubClasses;
  struct Row {
    C classes;
    S sub;
    bool isHealing, isUpgrade, isCleanUpStump, isMarble, spent;
    int beastLv;
    const char* text;
  };
  // Healing names the request before the class does. A hunter's level decides between "fightBoss"
  // at 99 and "hunt" at 2. An upgrade and a group without stamina both give the text "null".
  const Row rows[] = {
      {C::Woodcutter, S::None, true, false, false, false, false, 0, "heal"},
      {C::Hunter, S::None, false, false, false, false, false, 99, "fightBoss"},
      {C::Hunter, S::None, false, false, false, false, false, 2, "hunt"},
      {C::Harvester, S::None, false, false, false, false, false, 0, "harvest"},
      {C::Harvester, S::None, false, false, true, false, false, 0, "cleanStump"},
      {C::Woodcutter, S::None, false, false, false, false, false, 0, "cutWood"},
      {C::Builder, S::None, false, false, false, false, false, 0, "build"},
      {C::Builder, S::None, false, true, false, false, false, 0, "null"},
      {C::Farmer, S::None, false, false, false, false, false, 0, "farm"},
      {C::Miner, S::None, false, false, false, false, false, 0, "mineStone"},
      {C::Miner, S::None, false, false, false, true, false, 0, "mineMarble"},
      {C::BuffCaster, S::Speed, false, false, false, false, false, 0, "speedBuff"},
      {C::BuffCaster, S::Damage, false, false, false, false, false, 0, "damageBuff"},
      {C::DinoHarvester, S::PetDinoStyle1, false, false, false, false, false, 0, "dinoHarvesterStyle1"},
      {C::DinoHarvester, S::PetDinoStyle2, false, false, false, false, false, 0, "dinoGathererStyle2"},
      {C::Miner, S::None, false, false, false, false, true, 0, "null"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    Worker_Group* g = Group(r.classes, 1, r.sub);
    if (r.spent) World().stamina_Inventory.GetData(g->gameObject().Name())->stamina = 0;
    Offer(g, "", -1, r.isUpgrade, r.isHealing, r.isCleanUpStump, r.beastLv, r.isMarble);
    EXPECT_EQ(HoverOf(g).GetParam2(), r.text);
  }
}

// ---------------------------------------------------------------- asking again

TEST_F(HoverTest, OtherGroupsOrdersMakeAShownBubbleAskAgainOnlyForItsOwnKind) {
  std::vector<Worker_Group*> asked;
  Worker_Group::groupReadyToOrder = [&](Worker_Group* g, bool isForce, bool) {
    // Unforced asks are left out, so the list holds only the groups whose bubbles asked again
    // because of an event.
    if (isForce) asked.push_back(g);
  };
  Worker_Group* builder = Group(C::Builder);
  Worker_Group* farmer = Group(C::Farmer);
  Worker_Group* hunter = Group(C::Hunter);
  Worker_Group* healer = Group(C::Miner);
  Worker_Group* otherBuilder = Group(C::Builder);
  // The second builder gets no offer and so has no bubble; it serves only as the group whose
  // orders the others hear about. The miner counts as a healer purely through its healing offer.
  for (Worker_Group* g : {builder, farmer, hunter, healer}) {
    g->SetIdlePosition(GameObject::Create("Centre")->AddComponent<King_Idle_Positions>());
    Offer(g, "", -1, false, g == healer);
  }
  const std::vector<Object_Resources*> none;
  Scene_Events::onOrderOnResources.Raise(otherBuilder, none, false, false, 0, 0, false, false, none, 0.0f, false);
  // The event is about work on resources by a builder group, so the farmer's bubble has no reason
  // to ask.
  EXPECT_EQ(asked, std::vector<Worker_Group*>{builder});
  asked.clear();
  Scene_Events::onOrderOnResources.Raise(builder, none, false, false, 0, 0, false, false, none, 0.0f, false);
  EXPECT_TRUE(asked.empty()) << "a group's own order";
  Scene_Events::onOrderOnBeasts.Raise(otherBuilder, {}, 0.0f);
  // An order on beasts concerns hunters whatever the class of the group that gave it.
  EXPECT_EQ(asked, std::vector<Worker_Group*>{hunter});
  asked.clear();
  Scene_Events::onHealing.Raise(otherBuilder, none, false, false, 0, 0, true, false, none, 0.0f, false);
  EXPECT_EQ(asked, std::vector<Worker_Group*>{healer});
}

TEST_F(HoverTest, ARedBubbleAsksAgainWhenWhatBlockedItChanges) {
  enum class Change { Dead, DeadBuilt, Cleaned, Upgraded, WorkersChanged };
  struct Row {
    const char* what;
    C classes;
    bool red;
    Change change;
    bool asks;
  };
  // A red builder waits for land, so a node that dies or is cleaned wakes it. A red farmer waits
  // for farms, so only a built part that dies or a building upgrade does. A white bubble and a
  // change in the number of workers ask for nothing.
  const Row rows[] = {
      {"a node dies under a red builder", C::Builder, true, Change::Dead, true},
      {"a node dies under a white builder", C::Builder, false, Change::Dead, false},
      {"a node is cleaned under a red builder", C::Builder, true, Change::Cleaned, true},
      {"a built part dies under a red farmer", C::Farmer, true, Change::DeadBuilt, true},
      {"a plain node dies under a red farmer", C::Farmer, true, Change::Dead, false},
      {"an upgrade under a red farmer", C::Farmer, true, Change::Upgraded, true},
      {"an upgrade under a red builder", C::Builder, true, Change::Upgraded, false},
      {"the worker count changes", C::Builder, true, Change::WorkersChanged, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    int asks = 0;
    Worker_Group::groupReadyToOrder = [&](Worker_Group*, bool isForce, bool) { asks += isForce ? 1 : 0; };
    // The red rows start with an empty store, so the hint alone decides their tint, and the white
    // row can pay.
    if (r.red)
      Empty();
    else
      Store(10);
    Worker_Group* g = Group(r.classes);
    g->SetIdlePosition(GameObject::Create("Centre")->AddComponent<King_Idle_Positions>());
    Offer(g, r.red ? (r.classes == C::Farmer ? Hover::NEED_MORE_FARM : Hover::NEED_MORE_LAND) : "",
          r.classes == C::Farmer ? 99 : -1);
    ASSERT_EQ(HoverOf(g).IsRedIconUsing(), r.red);
    auto* node = GameObject::Create("Node")->AddComponent<Object_Resources>();
    // The built part is attached before the event is raised, since it is what tells a farmer this
    // death from that of a plain node.
    if (r.change == Change::DeadBuilt)
      node->object_Resources_Invisible_Built = node->gameObject().AddComponent<Object_Resources_Invisible_Built>();
    switch (r.change) {
      case Change::Dead:
      case Change::DeadBuilt:
        Object_Resources::onDead().Raise(node);
        break;
      case Change::Cleaned:
        Object_Resources::onCleaned().Raise(node);
        break;
      case Change::Upgraded:
        Scene_Events::onBuildingUpgrade.Raise();
        break;
      case Change::WorkersChanged:
        Scene_Events::onWorkerCapacityChange.Raise();
        break;
    }
    EXPECT_EQ(asks, r.asks ? 1 : 0);
    if (r.red) {
      // Asking again clears the hint. A red bubble that did not ask must keep it, because the
      // reason it is blocked still stands.
      EXPECT_EQ(HoverOf(g).Hint().empty(), r.asks);
    }
    // Groups from earlier rows are not destroyed and still hear the events. A bubble left up would
    // ask in the next row and spoil its count.
    HoverOf(g).TurnOffHover();  // out of the way of the next row
    Empty();
  }
}

}  // namespace
}  // namespace thornveil
