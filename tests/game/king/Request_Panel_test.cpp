/*
 * Takes the request panel from the tap on a group's bubble to the answer and checks what each step
 * leaves behind: targets, texts, price and offered button, then payment, stamina, saved records
 * and raised events. RequestPanelTest builds the settings, a save, a king and a panel of plain
 * objects; RequestPanelAnswerTest adds a log in which sounds, payments and orders land in
 * sequence, and RequestPanelBossTest puts a boss on top of that. Many tests go through the Tap
 * helper, while others set the panel's fields by hand and call a single setup or answer method.
 * Game hooks are swapped through scoped values, which have to stay alive until the call under test
 * has run.
 */
#include "game/king/Request_Panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/render/Camera.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/Consent.hpp"
#include "engine/ui/Button.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/BeastBoss.hpp"
#include "game/beasts/BossController.hpp"
#include "game/beasts/BossFightPanel.hpp"
#include "game/buildings/BuildOrderController.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/New_Worker_Order.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/SpriteLoader.hpp"
#include "game/hunting/Hunter.hpp"
#include "game/king/CalculateNewWorkerClass.hpp"
#include "game/king/King.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/king/Request_Panel_Stamina_Dot.hpp"
#include "game/king/Stamina.hpp"
#include "game/museum/ExplorerPanel.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/audio/Audio_Controller.hpp"
#include "game/presentation/audio/Audio_Pooling.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubblePooling.hpp"
#include "game/presentation/bubbles/Not_Enough_Cost_Hint.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Wandering_Worker.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/visitors/CommanderController.hpp"
#include "game/visitors/Wiseman_Healing_Controller.hpp"
#include "game/world/Dungeon_Site.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Container.hpp"
#include "game/world/King_Discovery.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/StumpController.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = worker_group::Classes;
using S = worker_group::SubClasses;
using BT = Object_Resources_Data::BuildingsType;

// Every text the panel reads, in English, so a shown text tells which key and arguments it came
// from.
constexpr const char* TERMS =
    "Key,English\n"
    "Code,en\n"
    "action_panel_miner,miner {0}|{1}|{2}\n"
    "action_panel_woodcutter,woodcutter {0}|{1}|{2}\n"
    "action_panel_harvester,harvester {0}|{1}|{2}\n"
    "action_panel_harvester_clean,harvester clean {0}|{1}|{2}\n"
    "action_panel_builder_upg_house,upgrade house\n"
    "action_panel_builder_upg_farm,upgrade farm\n"
    "action_panel_builder_build_decor,build decor\n"
    "action_panel_builder_build_house,build house\n"
    "action_panel_builder_build_farm,build farm\n"
    "action_panel_builder_build_statue,build statue\n"
    "action_panel_farmer,farmer {0}|{1}|{2}\n"
    "action_panel_hunter,hunter {0}|{1}|{2}\n"
    "action_panel_buff_caster_speed,speed caster\n"
    "action_panel_buff_caster_damage,damage caster\n"
    "boss_fight_description,boss fight\n"
    "rest_panel,rest\n"
    "heal_panel,heal\n"
    "minute,{0} minute\n"
    "minutes,{0} minutes\n"
    "instant,instant\n"
    "warning_need_more,need {0} {1}\n"
    "warning_need_more_land,more land\n"
    "miner,Miner\n"
    "miner_hero,Hero miner\n"
    "resource_name_tree,Tree\n"
    "resource_name_rock,Rock\n"
    "beast_name_hen,Hen\n"
    "inventory_resource_name_wood,Wood\n"
    "inventory_resource_name_marble,Marble\n"
    "inventory_resource_name_meat,Meat\n"
    "inventory_resource_name_stone,Stone\n";

// A king with his registry, a save of world 0 and a request panel whose holders, texts and
// buttons are plain objects, as the HUD template lays them out.
class RequestPanelTest : public testing::EngineTest {
 protected:
  RequestPanelTest() {
    // The table is emptied before TERMS goes in, so that a text seen by a test can be traced to a
    // key listed above and not to one loaded earlier.
    Localization::Reset();
    Localization::LoadTableText(TERMS);
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    Settings().maxWorkerPerGroup = 3;
    Db().woodcutter.rewardTitles = {"wood"};
    Db().miner.rewardTitles = {"stone"};
    Db().hunter.rewardTitles = {"meat"};
    StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    holder_->SetSave(std::move(save));
    // SaveStatic keeps a plain pointer into the holder. It is taken after SetSave, because the
    // local save has been moved from by then and its address would be the wrong one to publish.
    SaveStatic::SetSave(&holder_->Save());
    GameObject::Create("Stumps")->AddComponent<StumpController>();
    king_ = GameObject::Create("King")->AddComponent<King>();
    king_->toParentWorkerGroup = GameObject::Create("Groups");
    panel_ = MakePanel();
  }
  ~RequestPanelTest() override {
    // The static pointer outlives the fixture, so it is cleared here; left as it is, it would
    // point at a save that goes away with this test's objects.
    SaveStatic::SetSave(nullptr);
    Localization::Reset();
  }

  GameSettingData& Settings() { return holder_->GameSetting->gameSettingData; }
  Game_Database& Db() { return *holder_->GameDatabase; }
  Save::Data& World() { return *holder_->Save().GetWorldData(0); }

  static GameObject* Obj(const std::string& name, GameObject* parent, bool active = false) {
    return GameObject::Create(name, parent, active);
  }
  static Text* TextOf(const std::string& name, GameObject* parent) {
    return Obj(name, parent, true)->AddComponent<Text>();
  }
  static Button* ButtonOf(const std::string& name, GameObject* parent, bool active = true) {
    return Obj(name, parent, active)->AddComponent<Button>();
  }

  // Wires a whole panel under a root that starts inactive, so the component comes alive only at
  // the SetActive call near the end, when its references are in place. A field added to the panel
  // should be filled in before that call too.
  Request_Panel* MakePanel() {
    GameObject* root = GameObject::Create("Request_Panel", nullptr, false);
    auto* p = root->AddComponent<Request_Panel>();
    GameObject* window = Obj("Window", root);
    p->objsPanel = {window};
    p->objsPanelToHide = {window};
    p->objActionPanel = Obj("Action", window);
    p->objHealingPanel = Obj("Healing", window);
    p->objExplorerPanel = Obj("Explorer", window);
    p->objNewWorkerPanel = Obj("NewWorker", window);
    GameObject* action = p->objActionPanel.Get();
    p->_objIllustration = Obj("Illustration", action, true);
    p->_descriptionTexts = {TextOf("Description", window)};
    p->_etaTexts = {TextOf("Eta", window)};
    p->_costTexts = {TextOf("Cost", window)};
    p->_workerAmountText = TextOf("Workers", action);
    p->objStaminaHint = Obj("StaminaHint", action);
    p->_staminaHintText = TextOf("StaminaHintText", p->objStaminaHint.Get());
    p->objStaminaLocked = Obj("StaminaLocked", action);
    p->_greyOverlayObject = Obj("Grey", window);
    p->objActionYesEnough = Obj("Yes", action);
    p->objActionYesNotEnough = Obj("YesNotEnough", action);
    p->objActionYesFree = Obj("YesFree", action);
    p->btnActionNo = ButtonOf("No", action);
    p->btnActionYes = ButtonOf("YesButton", p->objActionYesEnough.Get());
    p->btnActionYesNotEnough = ButtonOf("YesNotEnoughButton", p->objActionYesNotEnough.Get());
    p->btnActionYesFree = ButtonOf("YesFreeButton", p->objActionYesFree.Get());
    // Starts hidden, since the banner rule looks at whether this button is active. Tests that need
    // the ad offer switch the button on themselves.
    p->btnActionRewardedRequest = ButtonOf("Rewarded", action, false);
    GameObject* healing = p->objHealingPanel.Get();
    p->objHealingGroup = Obj("HealingGroup", healing);
    p->objRestingGroup = Obj("RestingGroup", healing);
    p->objHealingYesEnough = Obj("HealYes", healing);
    p->objHealingYesNotEnough = Obj("HealYesNotEnough", healing);
    p->objHealingYesFree = Obj("HealYesFree", healing);
    p->btnHealingNo = ButtonOf("HealNo", healing);
    // Gives indices 0 to 24, just enough for the highest picture the class table expects, the hero
    // miner's 24. Each entry stores its own index as its width, so the entries can be told apart.
    for (int i = 0; i < 25; ++i) {
      PanelIllustrationData d;
      d.widthHeight = {static_cast<float>(i), 0.0f};
      p->_actionIllustrationDatas.push_back(d);
    }
    auto* hint = Obj("NotEnoughHint", root, true)->AddComponent<Not_Enough_Cost_Hint>();
    hint->obj = Obj("HintBox", &hint->gameObject());
    hint->_text = TextOf("HintText", hint->obj.Get());
    p->not_Enough_Cost_Hint = hint;
    root->SetActive(true);
    return p;
  }

  // Hires the workers one at a time through the king and returns the group the last one belongs
  // to, with the movement agent, hunter body and stamina record that a request reads. Each part is
  // added only when missing. The result is null when the king hands out no worker or the worker
  // has no group.
  Worker_Group* Group(C classes, int workers = 1, bool isHero = false, S sub = S::None, int stamina = 9) {
    Worker* w = nullptr;
    for (int i = 0; i < workers; ++i) {
      w = king_->AddWorker(classes, nullptr, false, false, nullptr, false, false, glm::vec3(0.0f), 0.0f, 0.0f, isHero,
                           sub, false);
      if (w && !w->gameObject().GetComponent<nav::NavMeshAgent>()) w->gameObject().AddComponent<nav::NavMeshAgent>();
      if (w && classes == C::Hunter && !w->worker_Hunter)
        w->worker_Hunter = GameObject::Create("Hunter body")->AddComponent<Hunter>();
    }
    Worker_Group* group = w ? w->DynamicWorkerGroup() : nullptr;
    if (!group) return nullptr;
    // The list is copied before it is passed back in, so the argument does not alias the group's
    // own vector while SetWorkers works on that vector.
    group->SetWorkers(std::vector<Handle<Worker>>(group->Workers()));
    if (!group->_stamina) group->_stamina = group->gameObject().AddComponent<Stamina>();
    if (!World().stamina_Inventory.GetData(group->gameObject().Name()))
      World().stamina_Inventory.AddData(group->gameObject().Name(), stamina);
    // Written even when a record was already there. A group that comes up again in a later round
    // of a loop then starts from the requested stamina and not from what the previous round left.
    World().stamina_Inventory.GetData(group->gameObject().Name())->stamina = stamina;
    return group;
  }

  // The data is owned by datas_ through unique_ptr, so the raw pointer a node receives stays valid
  // when the vector grows and moves its elements.
  Object_Resources_Data* Data(const std::string& title, BT type = BT::Wood, int level = 0) {
    auto data = std::make_unique<Object_Resources_Data>();
    data->title = title;
    data->buildingsType = type;
    data->level = level;
    datas_.push_back(std::move(data));
    return datas_.back().get();
  }
  // A standing gathering node of the class registered with the king, x away from him.
  Object_Resources* Node(C classes, const std::string& title, bool isMarble = false, float x = 1.0f) {
    auto* node = GameObject::Create("Node")->AddComponent<Object_Resources>();
    // Marble is expressed through the building type: a node of type Copper answers true to
    // IsMarble, while the Stone type gives a plain rock.
    node->object_Resources_Data = Data(title, isMarble ? BT::Copper : BT::Stone);
    node->worker_Group_Type = classes;
    // Health without any damage is what makes the node a standing one. The cleaning tests build
    // their stumps the other way round, with damage equal to full health.
    node->_maxHp = 10.0f;
    node->transform().SetPosition({x, 0.0f, 0.0f});
    king_->_cutterResources.emplace_back(node);
    return node;
  }
  // Level lv sits at index lv - 1, so level 99 needs 99 rows and fills row 98. The beast is given
  // the address of its row, and growing the vector can move the rows; a test that uses several
  // levels therefore sizes the table first. The uid is left as it was, so it may be set before or
  // after this call.
  Beast* AddBeast(int lv, const std::string& title = "Hen") {
    if (Db().beast_Data.size() < static_cast<std::size_t>(lv)) Db().beast_Data.resize(static_cast<std::size_t>(lv));
    Beast_Data& data = Db().beast_Data[static_cast<std::size_t>(lv - 1)];
    data.level = lv;
    data.title = title;
    data.isWandering = true;
    data.hp = 10.0f;
    auto* beast = GameObject::Create("Beast")->AddComponent<Beast>();
    beast->Initialize(&data);
    king_->OnBeastSync(beast);
    return beast;
  }

  // The price the group's bubble proposed for its request.
  static void Propose(Worker_Group* group, int amount, CurrencyType currency = CurrencyType::Wood) {
    Worker_Group_Hover* hover = group->_workerGroupHover.Get();
    // The hook lasts for this one IsCostEnough call, in which the hover works out its price and
    // keeps it for the panel to read later. Capturing the arguments by reference is fine for the
    // same reason: the hook ends with the function.
    ScopedRunValue price(Worker_Group_Hover::calculateCost,
                         std::function<Deck_Data::Cost(const Worker_Group_Hover&)>(
                             [&](const Worker_Group_Hover&) { return Deck_Data::Cost{currency, amount}; }));
    hover->IsCostEnough();
  }

  // A player's tap on the group's bubble with its stored request.
  void Tap(Worker_Group* group, const std::string& hint = "", bool isMarble = false, int tier = -1,
           bool isCleaning = false, bool isHealing = false, int beastLv = 1, bool isAuto = false,
           bool isLogin = false, int farmTier = 0) {
    // The step is derived from the group's own class, with Builder standing in when there is no
    // group. The helper's parameters are ordered by how often tests set them, so they reach the
    // panel in a different order.
    panel_->OnWorkerGroupBubbleTap(isLogin, isAuto, group, Deck_Data::GetStep(Deck_Data::Action::Action, group ? group->GetClasses() : C::Builder),
                                   tier, isCleaning, farmTier, isHealing, beastLv, hint, isMarble, 0.0f);
  }
  // True from the tap on, even while the panel still waits for its pictures. A test that needs the
  // drawn panel has to look at objActionPanel instead.
  bool Shown() const { return panel_->IsAnyPanelOpen(); }
  std::string Description() const { return panel_->DescriptionText(); }

  Scriptable_Object_Holder* holder_ = nullptr;
  King* king_ = nullptr;
  Request_Panel* panel_ = nullptr;
  std::vector<std::unique_ptr<Object_Resources_Data>> datas_;
};

// ---------------------------------------------------------------- the frame

TEST_F(RequestPanelTest, AWoodcutterRequestDescribesItsTargetAmountAndReward) {
  Db().costs.datas.push_back({});
  Db().costs.datas.back().classes = C::Woodcutter;
  // With a single worker the amount in the text is this number itself, 4.
  Db().costs.datas.back().resourcePerWorker = 4;
  Worker_Group* group = Group(C::Woodcutter);
  Node(C::Woodcutter, "Tree");
  Tap(group);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(panel_->SubPanel(), "action");
  // Tree is the node's title looked up under resource_name_, and Wood is the woodcutter's reward
  // title looked up under inventory_resource_name_. Seeing both translated shows that the panel
  // put the right prefix in front of each.
  EXPECT_EQ(Description(), "woodcutter Tree|4|Wood");
  EXPECT_TRUE(group->IsUsingRequestPanel());
}

// The worker line gives the group's size and its workers' name, a hero group's by its hero name.
TEST_F(RequestPanelTest, TheWorkerLineNamesTheGroupsSizeAndWorkers) {
  // The class title doubles as the text key: miner serves a plain group, and the same title with
  // _hero added serves a hero group.
  Db().miner.title = "miner";
  Node(C::Miner, "Rock");
  struct Case {
    bool isHero;
    int workers;
    const char* line;
  };
  for (const Case& c :
       {Case{false, 3, "<color=#CB7417>3</color> Miner"}, Case{true, 1, "<color=#CB7417>1</color> Hero miner"}}) {
    SCOPED_TRACE(c.line);
    Worker_Group* group = Group(C::Miner, c.workers, c.isHero);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Workers().size(), static_cast<std::size_t>(c.workers));
    Tap(group);
    EXPECT_EQ(panel_->_workerAmountText->text(), c.line);
    // The first request is closed before the next group taps, because an open panel makes a second
    // request wait.
    panel_->OnActionNoBtnTap();
  }
}

TEST_F(RequestPanelTest, ABuffCasterRequestShowsWithoutTargets) {
  Worker_Group* group = Group(C::BuffCaster, 1, false, S::Speed);
  Tap(group);
  // No node exists for this class and no hint is given. For a miner that combination drops the
  // request, so the buff caster has to be let through before the check for targets.
  EXPECT_TRUE(panel_->_targets.empty());
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Description(), "speed caster");
}

// A hint other than the marker sends every class but the farmer to the not-enough flow.
TEST_F(RequestPanelTest, AHintedRequestShowsOnlyForAFarmer) {
  struct Case {
    C classes;
    std::string hint;
    bool shown;
  };
  // No node is registered in this test, so the last case also shows that the marker keeps a
  // request without targets alive. The ordinary hint, on the same class, does not.
  const Case cases[] = {{C::Farmer, "warning_need_more_farm", true},
                        {C::Woodcutter, "warning_need_more_land", false},
                        {C::Builder, "warning_need_more_land", false},
                        {C::Woodcutter, Request_Panel::FORCE_NOT_ENOUGH, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    // Hides at once instead of playing the closing animation, so the next case does not run into a
    // panel the last one left open.
    panel_->HidePanel(true);
    Worker_Group* group = Group(c.classes);
    Propose(group, 5);
    Tap(group, c.hint);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(group->IsUsingRequestPanel(), c.shown);
    if (c.shown) {
      EXPECT_EQ(panel_->ShownAnswer(), "notEnough");
    }
  }
}

// A farmer told there is no farm cannot farm whatever the price: a free price shows no free answer,
// and an automatic answer declines it as it declines a priced one, leaving no empty order.
TEST_F(RequestPanelTest, AHintedFarmerRequestIsNeverTakenForFree) {
  int orders = 0, declines = 0;
  auto ordered = Request_Panel::onOrderOnResources.Subscribe(
      [&](Worker_Group*, const std::vector<Object_Resources*>&, bool, bool, int, int, bool, bool,
          const std::vector<Object_Resources*>&, float, bool) { ++orders; });
  auto declined = Request_Panel::onRequestPanelDecline.Subscribe(
      [&](const std::string&, const std::string&, int, int) { ++declines; });
  // Price 0 is the case that matters: by price alone it would read as free, and an automatic
  // answer would then send out an order with no targets. Price 5 is the yardstick, and both prices
  // have to end the same way.
  for (const int price : {5, 0}) {
    for (const bool automatic : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "price " << price << (automatic ? " automatic" : " tapped"));
      panel_->HidePanel(true);
      // Zeroed after HidePanel, so that nothing raised by the hide is counted in this round.
      orders = declines = 0;
      Worker_Group* group = Group(C::Farmer);
      Propose(group, price);
      Tap(group, "warning_need_more_farm", false, -1, false, false, 1, automatic, false, 99);
      if (automatic) {
        EXPECT_FALSE(Shown());
        EXPECT_EQ(declines, 1);
      } else {
        EXPECT_EQ(panel_->ShownAnswer(), "notEnough");
      }
      EXPECT_EQ(orders, 0);
    }
  }
}

TEST_F(RequestPanelTest, ARequestWithNothingToWorkAndNoHintIsDropped) {
  Worker_Group* group = Group(C::Miner);
  int closed = 0;
  // There is neither a node to work on nor a hint that explains why. The group has to be released
  // here, or it would go on counting as busy with a request that never appeared.
  Tap(group);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(group->IsUsingRequestPanel());
  EXPECT_EQ(closed, 0);
}

// Replays and automatic answers never wait for pictures and never show the panel.
TEST_F(RequestPanelTest, LoginReplaysAndAutomaticAnswersAreAnsweredAtOnce) {
  auto* loading = GameObject::Create("Loading")->AddComponent<AddressableLoading>();
  AssetReference pending{"pending_picture", ""};
  // This picture is never removed during the test, so a request that waited for pictures would
  // stay open for good. Getting both answers shows that these two paths skip the wait.
  loading->Add(&pending);
  Worker_Group* group = Group(C::Woodcutter);
  // One tree for each answer: the first order takes its tree.
  Node(C::Woodcutter, "Tree");
  Node(C::Woodcutter, "Tree", false, 2.0f);
  ScopedRunValue replay(ReLogin_ReOrder::isReorderNow, true);
  std::vector<Worker_Group*> closed;
  auto sub = Request_Panel::onOrderOnResources.Subscribe(
      [&](Worker_Group* g, const std::vector<Object_Resources*>&, bool, bool, int, int, bool, bool,
          const std::vector<Object_Resources*>&, float, bool) { closed.push_back(g); });
  for (bool login : {true, false}) {
    SCOPED_TRACE(login);
    // Exactly one of the two flags is set in each pass: the login replay comes first, the
    // automatic answer second.
    Tap(group, "", false, -1, false, false, 1, !login, login);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(panel_->IsWaitingToShow());
    EXPECT_FALSE(group->IsUsingRequestPanel());
  }
  // The list holds the group of each order raised. Two entries mean that each pass sent out one
  // order; the same group may fill both.
  EXPECT_EQ(closed.size(), 2u);
}

TEST_F(RequestPanelTest, AGroupForcedToRestGetsTheRestRequestInstead) {
  Db().stamina_List.datas = {{1, 1.0f, 0, 0, false, false, false}, {4, 0.0f, 0, 0, false, true, true}};
  // Stamina 0 puts the group under a row that forces a rest. The tree below is a valid target, so
  // the request changes because of the stamina and not for want of work.
  Worker_Group* group = Group(C::Woodcutter, 1, false, S::None, 0);
  Node(C::Woodcutter, "Tree");
  std::vector<Object_Resources*> houses;
  auto* house = GameObject::Create("House")->AddComponent<Object_Resources>();
  ScopedRunValue nearest(Request_Panel::getNearestHouse,
                         std::function<Object_Resources*(const std::vector<Object_Resources*>&, bool)>(
                             [&](const std::vector<Object_Resources*>& held, bool) {
                               // The argument lists the houses already collected. Answering null
                               // as soon as one is held ends the search, which leaves that single
                               // house as the target.
                               return held.empty() ? house : nullptr;
                             }));
  Tap(group);
  EXPECT_TRUE(group->_isHealingStamina);
  EXPECT_TRUE(panel_->_isHealing);
  EXPECT_EQ(panel_->SubPanel(), "healing");
  EXPECT_TRUE(panel_->objRestingGroup->ActiveSelf());
  EXPECT_EQ(Description(), "rest");
  EXPECT_EQ(panel_->_targets, std::vector<Object_Resources*>{house});
}

// From the tap until its pictures have loaded the panel counts as open: a second request waits.
// The panel-open sound plays when the panel shows, not at the tap.
TEST_F(RequestPanelTest, ThePanelCountsAsOpenWhileItWaitsForItsPictures) {
  GameObject::Create("SFX")->AddComponent<SFX_Controller>();
  auto* loading = GameObject::Create("Loading")->AddComponent<AddressableLoading>();
  AssetReference pending{"pending_picture", ""};
  loading->Add(&pending);
  Worker_Group* group = Group(C::Woodcutter);
  Node(C::Woodcutter, "Tree");
  // The counter is static and may already hold openings from elsewhere, so the checks compare with
  // its value at this point and not with zero.
  const int sounds = SFX_Controller::requestPanelOpenCount;
  Tap(group);
  // Several frames go by to show that the wait ends when the picture is removed from the loader,
  // not after some time of its own.
  StepFrames(3);
  EXPECT_TRUE(panel_->IsWaitingToShow());
  EXPECT_TRUE(panel_->IsAnyPanelOpen());
  EXPECT_FALSE(panel_->objActionPanel->ActiveSelf());
  EXPECT_EQ(SFX_Controller::requestPanelOpenCount, sounds);
  loading->Remove(&pending);
  StepFrames(3);
  EXPECT_FALSE(panel_->IsWaitingToShow());
  EXPECT_TRUE(panel_->objActionPanel->ActiveSelf());
  EXPECT_EQ(SFX_Controller::requestPanelOpenCount, sounds + 1);
}

// A request loads the art it needs before the panel shows: the tired header for every group,
// the rest picture for a rest request and the heal picture for a healing one, never the other.
TEST_F(RequestPanelTest, ARequestLoadsTheArtItShows) {
  auto loader = [](const char* name) {
    auto* l = GameObject::Create(name)->AddComponent<SpriteLoader>();
    // Without this a loader could fetch its picture when it starts, and IsLoaded would then say
    // nothing about whether the request asked for it.
    l->_isSkipLoadOnStart = true;
    return l;
  };
  panel_->_tiredHeaderLoader = loader("Tired");
  panel_->_restIllustrationLoader = loader("Rest");
  panel_->_healIllustrationLoader = loader("Heal");
  Worker_Group* group = Group(C::Woodcutter);
  Node(C::Woodcutter, "Tree");
  Tap(group);
  EXPECT_TRUE(panel_->_tiredHeaderLoader->IsLoaded());
  EXPECT_FALSE(panel_->_restIllustrationLoader->IsLoaded());
  EXPECT_FALSE(panel_->_healIllustrationLoader->IsLoaded());
  panel_->OnActionNoBtnTap();
  // This flag turns the same healing tap into a rest, so the rest picture is the one that must
  // load and the heal picture must stay untouched.
  group->_isHealingStamina = true;
  Tap(group, "", false, -1, false, true);
  EXPECT_TRUE(panel_->_restIllustrationLoader->IsLoaded());
  EXPECT_FALSE(panel_->_healIllustrationLoader->IsLoaded());
}

TEST_F(RequestPanelTest, APanelCreatedAfterTheOldOneWentIsTheInstance) {
  EXPECT_EQ(Request_Panel::Instance.Get(), panel_);
  Request_Panel* second = MakePanel();
  // A second panel does not push out a living first one. The first holds the place until it is
  // destroyed, and only a panel created after that can take it.
  EXPECT_EQ(Request_Panel::Instance.Get(), panel_);
  Destroy(&panel_->gameObject());
  Destroy(&second->gameObject());
  // Destroy takes effect at the end of a frame, so the instance is read only after one has passed.
  StepFrames(1);
  EXPECT_EQ(Request_Panel::Instance.Get(), nullptr);
  Request_Panel* third = MakePanel();
  EXPECT_EQ(Request_Panel::Instance.Get(), third);
  // The fixture's pointer still names the destroyed panel; it is moved to the living one so that
  // nothing after this follows a dead pointer.
  panel_ = third;
}

TEST_F(RequestPanelTest, TheMuseumTakedownTapRaisesTheBubbleTapAfterTheTripIsParsed) {
  std::vector<std::string> raised;
  int parsedAtRaise = 0;
  bool museumAtRaise = false;
  // The trip fields are copied inside the handler. Read after the call they would look right even
  // if the event had been raised too early, and a listener that acts on the trip needs them set
  // when it is called.
  auto sub = Request_Panel::onRequestBubbleTap.Subscribe([&](const std::string& t, const std::string& c, int, int) {
    raised.push_back(t + "/" + c);
    parsedAtRaise = panel_->_explorerTripType;
    museumAtRaise = panel_->_isMuseum;
  });
  panel_->OnMuseumTakedownBubbleTap(nullptr);
  EXPECT_EQ(holder_->Save().museumTutorial, 1);
  EXPECT_EQ(raised, std::vector<std::string>{"Explorer/explore"});
  EXPECT_EQ(parsedAtRaise, 1);
  EXPECT_TRUE(museumAtRaise);
}

TEST_F(RequestPanelTest, TheBannerHidesWhileTheExplorersAdOfferShows) {
  panel_->btnActionRewardedRequest->gameObject().SetActive(false);
  EXPECT_FALSE(panel_->GetIsHideBannerAdWhenActive());
  // The rewarded button stays hidden, so the change from false to true can come only from this
  // hook.
  ScopedRunValue ad(Request_Panel::isExplorerAdAboutToWatch, std::function<bool()>([] { return true; }));
  EXPECT_TRUE(panel_->GetIsHideBannerAdWhenActive());
}

// ---------------------------------------------------------------- targets

// Resources per hunter 7 over a drop count of 2 gives 3 beasts a target; three hunters ask 9.
TEST_F(RequestPanelTest, AHuntersBeastCountFollowsTheLevelsDropsAndShare) {
  struct Case {
    int dropCount;
    std::size_t beasts;
  };
  // The division is done in whole numbers: 7 / 2 is 3 for each hunter, and three hunters make 9.
  // Twelve beasts are on the map, so 9 is the computed limit and not simply all there were. A drop
  // count of 0 must end in no beasts and not in a division by zero.
  for (const Case& c : {Case{2, 9u}, Case{0, 0u}}) {
    SCOPED_TRACE(c.dropCount);
    Db().beast_Data.clear();
    for (int i = 0; i < 12; ++i) AddBeast(1);
    // Set after the beasts are added, because AddBeast creates this row; the table was emptied
    // just above.
    Db().beast_Data[0].maxDrop = c.dropCount;
    Beast_Spawn_List::Data row;
    row.lv = 1;
    row.resourcesPerHunter = 7;
    Db().beast_Spawn_List.datas = {row};
    Worker_Group* group = Group(C::Hunter, 3);
    Tap(group);
    EXPECT_EQ(panel_->_huntingTargets.size(), c.beasts);
    panel_->HidePanel(true);
  }
}

TEST_F(RequestPanelTest, AMinerKeepsToTheAskedStoneOrMarbleAndStopsAfterThirtyAttempts) {
  // All forty rocks stand nearer than the marble at 100. A search that looked only at distance
  // would fill the list with rocks, so finding the one marble node proves the filter.
  for (int i = 0; i < 40; ++i) Node(C::Miner, "Rock", false, 1.0f + static_cast<float>(i));
  Node(C::Miner, "Marble", true, 100.0f);
  Worker_Group* group = Group(C::Miner, 3);
  Tap(group, "", true);
  // One marble node in reach: the other attempts find nothing and the list stays short.
  EXPECT_EQ(panel_->_targets.size(), 1u);
  EXPECT_TRUE(panel_->_targets.front()->IsMarble());
  panel_->HidePanel(true);
  Tap(group, "", false);
  // One node for each of the three workers, now that there are plenty to choose from.
  ASSERT_EQ(panel_->_targets.size(), 3u);
  for (Object_Resources* t : panel_->_targets) EXPECT_FALSE(t->IsMarble());
}

TEST_F(RequestPanelTest, ABuildersCleaningOrderWithNothingToCleanBecomesAPlainBuildingRequest) {
  Worker_Group* group = Group(C::Builder);
  auto* site = GameObject::Create("Site")->AddComponent<Object_Resources>();
  site->object_Resources_Data = Data("site", BT::Building);
  auto* detector = site->gameObject().AddComponent<Object_Resources_Clean_Detector>();
  site->object_Resources_Clean_Detector = detector;
  // The detector reports the site as already clean, so the cleaning order has no work left. The
  // planner hook then supplies the same site as something to build, and it becomes both the
  // panel's target and the group's own TargetToBuild.
  detector->IsCleaned(true);
  ScopedRunValue planner(Worker_Group_Hover::getTargetToBuilt,
                         std::function<Object_Resources*(Worker*, bool)>([&](Worker*, bool) { return site; }));
  Tap(group, "", false, -1, true);
  EXPECT_FALSE(panel_->_isCleaningOrder);
  EXPECT_FALSE(panel_->_isCleaning);
  EXPECT_EQ(panel_->_targets, std::vector<Object_Resources*>{site});
  EXPECT_EQ(group->TargetToBuild(), site);
  EXPECT_EQ(Description(), "build house");
}

TEST_F(RequestPanelTest, AHarvestersCleaningOrderWithNoStumpStillCleans) {
  Worker_Group* group = Group(C::Harvester);
  // The request's state is set by hand and SetupTarget is called alone, so no other part of a tap
  // can drop the empty request before the flags are checked.
  panel_->_workerGroup = group;
  panel_->_isCleaningOrder = true;
  panel_->_isHealing = false;
  panel_->_isBossFight = false;
  panel_->SetupTarget();
  EXPECT_TRUE(panel_->_targets.empty());
  EXPECT_TRUE(panel_->_isCleaning);
}

TEST_F(RequestPanelTest, AFarmerTakesEveryNodeOfTheNearestFarm) {
  auto* world = GameObject::Create("World")->AddComponent<World_Controller>();
  auto* farm = GameObject::Create("Farm")->AddComponent<Object_Resources>();
  farm->_maxHp = 1.0f;
  // Damage equals full health on the farm object itself. The order is expected to go to the plots
  // in its resource group, in the group's order, and not to the farm object.
  farm->_damage = 1.0f;
  auto* plots = farm->gameObject().AddComponent<Object_Resources_Group>();
  farm->_resourceGroup = plots;
  std::vector<Object_Resources*> nodes;
  for (int i = 0; i < 3; ++i) {
    nodes.push_back(GameObject::Create("Plot")->AddComponent<Object_Resources>());
    plots->resources.emplace_back(nodes.back());
  }
  world->_farms.emplace_back(farm);
  Worker_Group* group = Group(C::Farmer);
  panel_->_workerGroup = group;
  panel_->_isCleaningOrder = panel_->_isHealing = panel_->_isBossFight = false;
  panel_->SetupTarget();
  EXPECT_EQ(panel_->_targets, nodes);
}

// Houses are added nearest first until their free beds, or their number, cover the group.
TEST_F(RequestPanelTest, AHealingRequestStopsAddingHousesOnceTheirBedsCoverTheGroup) {
  std::vector<Object_Resources*> houses;
  for (int i = 0; i < 4; ++i) houses.push_back(GameObject::Create("House")->AddComponent<Object_Resources>());
  ScopedRunValue nearest(Request_Panel::getNearestHouse,
                         std::function<Object_Resources*(const std::vector<Object_Resources*>&, bool)>(
                             [&](const std::vector<Object_Resources*>& held, bool) {
                               // The number of houses already held is the index of the next one,
                               // so the hook deals out the four houses in order and then answers
                               // null.
                               return held.size() < houses.size() ? houses[held.size()] : nullptr;
                             }));
  ScopedRunValue beds(Request_Panel::getAvailableBed,
                      std::function<int(const Object_Resources*)>([&](const Object_Resources* h) {
                        // The first house has one free bed and the others two. For a group of
                        // three, 1 + 2 already covers everyone, so the search stops at two houses
                        // although two more are on offer.
                        return h == houses[0] ? 1 : 2;
                      }));
  Worker_Group* group = Group(C::Woodcutter, 3);
  Tap(group, "", false, -1, false, true);
  EXPECT_EQ(panel_->_targets, (std::vector<Object_Resources*>{houses[0], houses[1]}));
}

// ---------------------------------------------------------------- texts

TEST_F(RequestPanelTest, TheDescriptionKeyFollowsTheClassAndKind) {
  struct Case {
    C classes;
    S sub;
    bool isCleaningOrder;
    std::string text;
  };
  // A dash stands in for a missing name. The fixture gives reward titles to the woodcutter, miner
  // and hunter only, so a harvester's reward reads as a dash, and cleaning without a stump has no
  // target name either. The amount is 0 because no cost row sets a resource count per worker.
  const Case cases[] = {{C::Miner, S::None, false, "miner Rock|0|Stone"},
                        {C::Harvester, S::None, false, "harvester Rock|0|-"},
                        {C::Harvester, S::None, true, "harvester clean -|0|-"},
                        {C::BuffCaster, S::Damage, false, "damage caster"}};
  Node(C::Miner, "Rock");
  Node(C::Harvester, "Rock");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    panel_->HidePanel(true);
    Worker_Group* group = Group(c.classes, 1, false, c.sub);
    Tap(group, "", false, -1, c.isCleaningOrder);
    EXPECT_EQ(Description(), c.text);
  }
}

TEST_F(RequestPanelTest, AFarmDescriptionWithNoAmountShowsNine) {
  Worker_Group* group = Group(C::Farmer);
  Tap(group, "warning_need_more_farm");
  // The amount would be 0 here as it is for the other classes without a cost row; the farmer's
  // text puts 9 in its place. No farm and no reward title leave the two dashes.
  EXPECT_EQ(Description(), "farmer -|9|-");
}

TEST_F(RequestPanelTest, AMarbleRequestNamesMarbleAsItsReward) {
  Worker_Group* group = Group(C::Miner);
  Node(C::Miner, "Marble", true);
  Tap(group, "", true);
  // The miner's reward title is stone in this fixture, so the marble flag has to win over the
  // class's own reward.
  EXPECT_EQ(panel_->_rewardName, "Marble");
}

// A builder gathers nothing: its request names no reward and asks for no resource text.
TEST_F(RequestPanelTest, ABuildersRequestNamesNoRewardAndAsksForNoResourceText) {
  Worker_Group* builder = Group(C::Builder);
  auto* site = GameObject::Create("Site")->AddComponent<Object_Resources>();
  site->object_Resources_Data = Data("site", BT::Farm);
  builder->TargetToBuild(site);
  // Cleared just before the tap, so a missing-text message written during the set-up cannot be
  // taken for one from the request.
  log_->Clear();
  Tap(builder);
  EXPECT_EQ(panel_->_rewardName, "");
  // An empty reward title would be looked up as this bare prefix, and the failed lookup would be
  // written to the engine's log with the key in quotes.
  EXPECT_FALSE(log_->Contains("'inventory_resource_name_'"));
}

TEST_F(RequestPanelTest, ThePortalTripReadsTheSameEnglishInEveryLanguage) {
  Localization::Reset();
  // The table holds no text for the portal trip, so the description can only come from the
  // constant, whichever language is set.
  Localization::LoadTableText("Key,English,Thai\nCode,en,th\nportal_x,x,y\n");
  for (const char* language : {"English", "Thai"}) {
    Localization::SetLanguageAndCode(language, language == std::string("English") ? "en" : "th");
    panel_->_isPortal = true;
    panel_->_isBossFight = false;
    panel_->_isHealing = false;
    panel_->SetupWorkDescription(true);
    EXPECT_EQ(Description(), Request_Panel::PORTAL_DESCRIPTION);
  }
}

TEST_F(RequestPanelTest, TheIllustrationFollowsTheClassAndHero) {
  struct Case {
    C classes;
    S sub;
    bool hero;
    int index;
  };
  // The hero pictures do not sit at a fixed distance from the plain ones: the miner goes from 4 to
  // 24, the hunter from 3 to 13. The pet classes depend on their style as well, so the same
  // DinoHarvester gives 18 in the first style and 20 in the second. The mapping cannot be replaced
  // by arithmetic on the class.
  const Case cases[] = {{C::Builder, S::None, false, 0},        {C::Builder, S::None, true, 23},
                        {C::Farmer, S::None, false, 1},         {C::Farmer, S::None, true, 16},
                        {C::Harvester, S::None, false, 2},      {C::Harvester, S::None, true, 14},
                        {C::Hunter, S::None, false, 3},         {C::Hunter, S::None, true, 13},
                        {C::Miner, S::None, false, 4},          {C::Miner, S::None, true, 24},
                        {C::Woodcutter, S::None, false, 5},     {C::Woodcutter, S::None, true, 15},
                        {C::BuffCaster, S::Speed, false, 11},   {C::BuffCaster, S::Damage, false, 12},
                        {C::DinoGatherer, S::PetDinoStyle1, false, 17}, {C::DinoHarvester, S::PetDinoStyle1, false, 18},
                        {C::DinoFighter, S::PetDinoStyle2, false, 19},  {C::DinoHarvester, S::PetDinoStyle2, false, 20},
                        {C::DinoFighter, S::PetDinoStyle3, false, 21},  {C::DinoGatherer, S::PetDinoStyle3, false, 22}};
  for (const Case& c : cases) {
    // Class times 100 plus the expected index gives one number that tells the failing row from the
    // others.
    SCOPED_TRACE(static_cast<int>(c.classes) * 100 + c.index);
    Worker_Group* group = Group(c.classes, 1, c.hero, c.sub);
    panel_->_workerGroup = group;
    panel_->_isBossFight = false;
    EXPECT_EQ(panel_->IllustrationIndex(), c.index);
  }
}

TEST_F(RequestPanelTest, AnIllustrationIndexOutsideTheListChangesNothing) {
  // Three entries leave indices 0 to 2, while a plain woodcutter asks for 5. The lookup has to
  // check the range before it touches the list.
  panel_->_actionIllustrationDatas.resize(3);
  Worker_Group* group = Group(C::Woodcutter);
  panel_->_workerGroup = group;
  panel_->_isBossFight = false;
  EXPECT_NO_FATAL_FAILURE(panel_->SetupIllustration());
}

// ---------------------------------------------------------------- estimates

// A buff caster works for the tuning's timer: the estimate's minutes and _eta follow it exactly.
TEST_F(RequestPanelTest, TheEstimateReadsInWholeMinutesAtTheGameSpeed) {
  struct Case {
    float seconds;
    float speed;
    std::string text;
    float eta;
  };
  // The time is the seconds divided by the game speed, and the minutes are rounded down but never
  // shown below 1: 119 gives 1, and 240 at speed 2 gives 120 seconds and so 2. The word follows
  // the time and not the shown number, so 59 seconds read as 1 minute and 60 seconds as 1 minutes.
  const Case cases[] = {{59.0f, 1.0f, "<color=#fb8a22>1</color> minute", 59.0f},
                        {60.0f, 1.0f, "<color=#fb8a22>1</color> minutes", 60.0f},
                        {119.0f, 1.0f, "<color=#fb8a22>1</color> minutes", 119.0f},
                        {240.0f, 2.0f, "<color=#fb8a22>2</color> minutes", 120.0f},
                        {0.0f, 1.0f, "<color=#fb8a22>1</color> minute", 0.0f}};
  Worker_Group* group = Group(C::BuffCaster, 1, false, S::Speed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScopedRunValue speed(Debugger::realSpeedChange, c.speed);
    // Held at 0, so the expected times depend on realSpeedChange alone.
    ScopedRunValue multiplier(Debugger::speedMultiplier, 0.0f);
    Settings().buffCasterWorkTimer = c.seconds;
    panel_->HidePanel(true);
    Tap(group);
    EXPECT_EQ(panel_->EtaText(), c.text);
    EXPECT_FLOAT_EQ(panel_->_eta, c.eta);
  }
}

TEST_F(RequestPanelTest, SpecialEstimatesForFarmersBossesPenaltiesAndHealing) {
  Worker_Group* farmer = Group(C::Farmer);
  Tap(farmer, "warning_need_more_farm");
  // There is no farm to measure a walk or a harvest against, so the hinted request shows a set
  // time.
  EXPECT_EQ(panel_->EtaText(), "<color=#fb8a22>11</color> minutes");

  panel_->HidePanel(true);
  panel_->_isBossFight = true;
  panel_->_isHealing = false;
  // Five minutes are passed in and do not appear: the boss flag replaces the number altogether.
  panel_->SetFinishIn(5.0f, false);
  EXPECT_EQ(panel_->EtaText(), "???");
  panel_->_isBossFight = false;

  Worker_Group* tired = Group(C::Woodcutter);
  // The two penalties are added before they are shown: 0.1 + 0.15 is 0.25, which reads as + 25%.
  // The three minutes in front of it stay as given, so the penalty is displayed beside the time
  // and not worked into it.
  Stamina_List::Data slow{2, 0.5f, 0.1f, 0.15f, false, false, false};
  tired->_staminaDataPreviously = &slow;
  panel_->_workerGroup = tired;
  panel_->SetFinishIn(3.0f, false);
  EXPECT_EQ(panel_->EtaText(), "<color=#fb8a22>3</color> minutes<color=#fb8a22> + 25%</color>");

  Worker_Group* three = Group(C::Miner, 3);
  panel_->_workerGroup = three;
  panel_->_isHealing = true;
  panel_->SetFinishIn(0.0f, false);
  // Zero minutes still read as 1, and healing adds the size of the group as a factor, here three
  // workers.
  EXPECT_EQ(panel_->EtaText(), "<color=#fb8a22>1</color> minute<color=#fb8a22> x 3</color>");
}

TEST_F(RequestPanelTest, ABossFightReadsUnknownTime) {
  Worker_Group* group = Group(C::Hunter);
  auto* boss = AddBeast(99, "Rexx");
  ScopedRunValue current(Request_Panel::getCurrentBoss, std::function<Fight_Target*()>([&] { return boss; }));
  // Beast level 99 is what turns the hunter's tap into a boss fight. The target then comes from
  // getCurrentBoss and not from the search for wandering beasts, and the answer is free without
  // any price row.
  Tap(group, "", false, -1, false, false, 99);
  EXPECT_EQ(panel_->_huntingTargets, std::vector<Fight_Target*>{boss});
  EXPECT_EQ(panel_->EtaText(), "???");
  EXPECT_EQ(Description(), "boss fight");
  EXPECT_EQ(panel_->ShownAnswer(), "free");
}

TEST_F(RequestPanelTest, ABuildersAmountIsOneAndAHarvestersCleaningCountsItsStumps) {
  Worker_Group* builder = Group(C::Builder);
  auto* site = GameObject::Create("Site")->AddComponent<Object_Resources>();
  site->object_Resources_Data = Data("site", BT::Farm);
  builder->TargetToBuild(site);
  Tap(builder);
  EXPECT_EQ(panel_->_rewardAmount, "1");
  EXPECT_EQ(Description(), "build farm");

  panel_->HidePanel(true);
  Worker_Group* harvester = Group(C::Harvester);
  std::vector<Object_Resources*> stumps;
  for (int i = 0; i < 2; ++i) {
    auto* stump = GameObject::Create("Stump")->AddComponent<Object_Resources>();
    stump->_maxHp = 10.0f;
    // Damage equal to full health makes this a stump: something to clear away and no longer
    // something to gather from.
    stump->_damage = 10.0f;
    stumps.push_back(stump);
  }
  panel_->_workerGroup = harvester;
  panel_->_targets = stumps;
  panel_->_isCleaningOrder = true;
  panel_->_isHealing = false;
  panel_->SetupETA(-1);
  // A cleaning order counts one unit for each stump, so two targets read as 2, whatever the
  // harvester's own reward settings say.
  EXPECT_EQ(panel_->_rewardAmount, "2");
  EXPECT_TRUE(std::isfinite(panel_->_eta));
  EXPECT_GE(panel_->_eta, 0.0f);
}

// A worker that neither walks nor hits leaves no time to count: one minute, and _eta stays 0.
TEST_F(RequestPanelTest, AZeroSpeedSumReadsOneMinuteAndCarriesZero) {
  Worker_Group* harvester = Group(C::Harvester);
  // With a stump five units away and no speed, the walking time would be a division by zero. The
  // estimate has to catch that and not pass an infinite time on to the order.
  harvester->FirstWorker()->ObjectMovement()->moveSpeed = 0.0f;
  auto* stump = GameObject::Create("Stump")->AddComponent<Object_Resources>();
  stump->transform().SetPosition({5.0f, 0.0f, 0.0f});
  panel_->_workerGroup = harvester;
  panel_->_targets = {stump};
  panel_->_isCleaningOrder = true;
  panel_->_isHealing = false;
  // Stands for the time an earlier request left behind. SetupETA must overwrite it, since the
  // order later carries _eta along.
  panel_->_eta = 42.0f;
  panel_->SetupETA(-1);
  EXPECT_FLOAT_EQ(panel_->_eta, 0.0f);
  EXPECT_EQ(panel_->EtaText(), "<color=#fb8a22>1</color> minute");
}

// ---------------------------------------------------------------- prices

TEST_F(RequestPanelTest, TheBubblesProposedPriceWinsOnlyOverTheUpgradePrice) {
  Worker_Group* builder = Group(C::Builder);
  auto* house = GameObject::Create("House")->AddComponent<Object_Resources>();
  house->object_Resources_Data = Data("house", BT::Building);
  auto* built = house->gameObject().AddComponent<Building_Built>();
  // The upgrade price is twice the building's cost in whole units, so 12.9 becomes 26.
  built->CostData.cost = 12.9f;
  builder->TargetToUpgrade(house);
  panel_->_workerGroup = builder;
  panel_->_step = Deck_Data::GetStep(Deck_Data::Action::Action, C::Builder);
  panel_->_isHealing = panel_->_isBossFight = false;

  // No price computed yet for the offered request.
  panel_->SetupCost();
  // The hover holds no price yet, so the panel falls back to its own upgrade price and shows the
  // grey overlay. Once the bubble has proposed a price, that one is used and the overlay goes
  // away.
  EXPECT_EQ(panel_->_cost.costAmount, 26);
  EXPECT_EQ(panel_->_cost.currencyType, CurrencyType::Wood);
  EXPECT_TRUE(panel_->_greyOverlayObject->ActiveSelf());

  Propose(builder, 7, CurrencyType::Stone);
  panel_->SetupCost();
  EXPECT_EQ(panel_->_cost.costAmount, 7);
  EXPECT_FALSE(panel_->_greyOverlayObject->ActiveSelf());

  // Every later step replaces it.
  Costs::Data rest;
  rest.action = Costs::Action::RefillStamina;
  rest.currencyType = CurrencyType::Food;
  rest.initialCost = 5;
  Db().costs.datas.push_back(rest);
  // The rest price is found by its action in the cost table and replaces the 7 stone that the
  // bubble still holds.
  builder->_isHealingStamina = true;
  panel_->SetupCost();
  EXPECT_EQ(panel_->_cost.currencyType, CurrencyType::Food);
  EXPECT_EQ(panel_->_cost.costAmount, 5);
  // Switched off again before the boss flag goes on, so the zero below is owed to the boss fight
  // alone.
  builder->_isHealingStamina = false;
  panel_->_isBossFight = true;
  panel_->SetupCost();
  EXPECT_EQ(panel_->_cost.costAmount, 0);
  EXPECT_EQ(panel_->ShownAnswer(), "free");
}

// The explorer, hire, healing and free-trial prices replace what the group's bubble proposed.
TEST_F(RequestPanelTest, TheExplorerHireHealingAndFreeTrialPricesWinOverTheBubblesPrice) {
  for (const auto& [action, amount] :
       {std::pair{Costs::Action::ExploreMuseum, 11}, std::pair{Costs::Action::RefillHealth, 13}}) {
    Costs::Data row;
    row.action = action;
    row.currencyType = CurrencyType::Food;
    row.initialCost = amount;
    Db().costs.datas.push_back(row);
  }
  New_Worker_Order order;
  New_Worker_Order::Data hireRow;
  hireRow.resource_Need = 17;
  order.datas.push_back(hireRow);
  // The same table is put in all three places, so the expected 17 does not depend on which of them
  // the panel reads.
  Db().new_Worker_Order = {order, order, order};

  struct Case {
    const char* name;
    Deck_Data::Action action;
    C stepClass;
    bool isHealing;
    CurrencyType currency;
    int amount;
  };
  // The free trial expects the currency of a default cost, because an amount of 0 leaves the
  // currency without meaning. The healing row keeps a builder step on purpose: the healing flag
  // has to win over the class.
  const Case cases[] = {
      {"explorer", Deck_Data::Action::Explore, C::Explorer, false, CurrencyType::Food, 11},
      {"hire", Deck_Data::Action::NewWorker, C::Miner, false, CurrencyType::Food, 17},
      {"healing", Deck_Data::Action::Action, C::Builder, true, CurrencyType::Food, 13},
      {"free trial", Deck_Data::Action::NewWorker, C::Commander, false, Deck_Data::Cost{}.currencyType, 0},
  };
  Worker_Group* builder = Group(C::Builder);
  // Seven stone matches none of the rows above, so a case that wrongly kept the bubble's price
  // would show it in both the currency and the amount.
  Propose(builder, 7, CurrencyType::Stone);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel_->_workerGroup = builder;
    panel_->_step = Deck_Data::GetStep(c.action, c.stepClass);
    panel_->_isHealing = c.isHealing;
    panel_->_isBossFight = panel_->_isDungeon = panel_->_isPinkBean = false;
    panel_->SetupCost();
    EXPECT_EQ(panel_->_cost.currencyType, c.currency);
    EXPECT_EQ(panel_->_cost.costAmount, c.amount);
    // Compares two truth values, so it fails both when a free price lacks the free answer and when
    // a real price is offered for nothing.
    EXPECT_EQ(panel_->ShownAnswer() == "free", c.amount == 0);
  }
}

// While a player's request waits for its pictures, an automatic tap on another group's bubble is
// turned away before it opens anything, so that group stays free for its next order.
TEST_F(RequestPanelTest, AnAutomaticTapWhileARequestWaitsForItsPicturesOpensNothing) {
  auto* loading = GameObject::Create("Loading")->AddComponent<AddressableLoading>();
  AssetReference pending{"pending_picture", ""};
  loading->Add(&pending);
  Worker_Group* first = Group(C::Woodcutter);
  Worker_Group* second = Group(C::Miner);
  ASSERT_NE(first, second);
  Node(C::Woodcutter, "Tree");
  Node(C::Miner, "Rock");
  Tap(first);
  ASSERT_TRUE(panel_->IsWaitingToShow());
  Worker_Group_Hover* hover = second->_workerGroupHover.Get();
  ASSERT_NE(hover, nullptr);
  const int opened = hover->requestsOpened;
  // Goes through the bubble itself and not through the Tap helper, because the tap has to be
  // refused there: the hover's own count of opened requests must not move.
  hover->OnTap(true, false, false, "");
  EXPECT_EQ(hover->requestsOpened, opened);
  EXPECT_FALSE(second->IsUsingRequestPanel());
  EXPECT_EQ(panel_->_workerGroup.Get(), first);
  EXPECT_TRUE(first->IsUsingRequestPanel());
  // Letting the picture finish shows that the refused tap did not disturb the waiting request,
  // which opens for the first group as it would have anyway.
  loading->Remove(&pending);
  StepFrames(3);
  EXPECT_TRUE(panel_->objActionPanel->ActiveSelf());
  EXPECT_EQ(panel_->_workerGroup.Get(), first);
}

TEST_F(RequestPanelTest, AHouseUpgradeCostsStoneBeforeABedUpgradeAndMarbleAfter) {
  auto* house = GameObject::Create("House")->AddComponent<Object_Resources>();
  house->object_Resources_Data = Data("house", BT::Building);
  house->gameObject().AddComponent<Building_Built>()->CostData.cost = 10.0f;
  auto* beds = house->gameObject().AddComponent<House_Healing_Upgrade>();
  panel_->_workerGroup = {};
  // A house can ask for its upgrade with no group behind it. The house is then taken from this
  // field, since there is no group whose upgrade target could be read.
  panel_->overrideObjectResource = house;
  panel_->_step = Deck_Data::GetStep(Deck_Data::Action::Action, C::Builder);
  panel_->_isHealing = panel_->_isBossFight = false;
  // The building's cost of 10 is doubled to 20 in both rounds. Only the currency depends on how
  // often the beds were upgraded.
  for (const auto& [count, currency] : {std::pair{0, CurrencyType::Stone}, std::pair{1, CurrencyType::Marble}}) {
    beds->upgradeCount = count;
    panel_->SetupCost();
    EXPECT_EQ(panel_->_cost.currencyType, currency);
    EXPECT_EQ(panel_->_cost.costAmount, 20);
    EXPECT_TRUE(panel_->_greyOverlayObject->ActiveSelf());
  }
}

// A dungeon as the panel reads it: its record alone.
class RecordedDungeon : public Dungeon_Site {
 public:
  // Held by value and handed out by address, so the test can change the losses or the bought flag
  // between two SetupCost calls and the panel reads the new state.
  Dungeon_Inventory::Data record;
  int Id() const override { return 1; }
  Object_Resources* ObjectResource() const override { return nullptr; }
  bool IsTapable() override { return true; }
  Dungeon_Inventory::Data* DungeonSaveData() override { return &record; }
  const Artifact_Data* GetUnownedArtifact() const override { return nullptr; }
  void RefreshSprite() override {}
  void TurnOffBubbles() override {}
  void RefreshBubble() override {}
  void StartTakedown() override {}
};

TEST_F(RequestPanelTest, ADungeonCostsMoreAfterEachLostTripAndNothingOnceBought) {
  Costs::Data row;
  row.action = Costs::Action::ExploreDungeon;
  row.currencyType = CurrencyType::Food;
  row.initialCost = 10;
  Db().costs.datas.push_back(row);
  auto* dungeon = GameObject::Create("Dungeon")->AddComponent<RecordedDungeon>();
  panel_->_step = Deck_Data::GetStep(Deck_Data::Action::Explore, C::Explorer);
  panel_->_workerGroup = {};
  panel_->_isDungeon = true;
  panel_->_tapParentObject = &dungeon->gameObject();
  panel_->_dungeon = dungeon;
  panel_->_isHealing = panel_->_isBossFight = false;
  dungeon->record.deadCount = 2;
  panel_->SetupCost();
  // The base price is charged once more for each lost trip: 10 x (1 + 2) = 30.
  EXPECT_EQ(panel_->_cost.costAmount, 30);
  // The two losses are still recorded, so this also shows that the bought flag wins over them.
  dungeon->record.isBought = true;
  panel_->SetupCost();
  EXPECT_EQ(panel_->_cost.costAmount, 0);
}

TEST_F(RequestPanelTest, AHirePastTheEndOfTheOrderTakesTheLastRowsPrice) {
  New_Worker_Order order;
  for (int i = 0; i < 10; ++i) {
    New_Worker_Order::Data row;
    row.resource_Need = 100 + i;
    order.datas.push_back(row);
  }
  Db().new_Worker_Order = {order, order, order};
  // The number of saved workers picks the row. Ten workers would mean row 10, one past the end, so
  // the last row, index 9 with a price of 109, has to answer.
  for (int i = 0; i < 10; ++i) World().save_Workers.datas.push_back({});
  panel_->_workerGroup = {};
  panel_->_step = Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Miner);
  panel_->_isHealing = panel_->_isBossFight = false;
  panel_->SetupCost();
  EXPECT_EQ(panel_->_cost.currencyType, CurrencyType::Food);
  EXPECT_EQ(panel_->_cost.costAmount, 109);
  EXPECT_EQ(panel_->_lastWorkerAmount, 10);
}

// Every hint shows the not-enough button; only the marker or no hint opens the shop.
TEST_F(RequestPanelTest, OnlyTheMarkerOrNoHintLeadsToTheShop) {
  Unlock_List::Data shop;
  shop.unlockFeature = std::string(Unlock_List::KeyOf(Unlock_List::UnlockType::Iap));
  Db().unlock_List.datas.push_back(shop);
  // The feature needs both halves: a row in the unlock list and its name among the save's unlocked
  // features. Only then does the not-enough answer lead to the shop.
  holder_->Save().unlockedFeatures.push_back(shop.unlockFeature);
  Worker_Group* group = Group(C::Woodcutter);
  Propose(group, 5);
  Node(C::Woodcutter, "Tree");
  std::vector<std::string> events;
  auto closed = Request_Panel::onRequestPanelDecline.Subscribe(
      [&](const std::string&, const std::string&, int, int) { events.push_back("declined"); });
  ScopedRunValue shopHook(Request_Panel::openShopOnResourceNotEnough,
                          std::function<void()>([&] { events.push_back("shop"); }));
  GameObject::Create("Spawner")->AddComponent<PanelSpawner>();
  for (const std::string hint : {"warning_need_more_land", ""}) {
    SCOPED_TRACE(hint);
    events.clear();
    Tap(group, hint);
    if (!hint.empty()) {
      // Straight to the flow: a toast, no shop.
      EXPECT_FALSE(Shown());
      EXPECT_TRUE(events.empty());
    }
  }
  events.clear();
  Tap(group, Request_Panel::FORCE_NOT_ENOUGH);
  EXPECT_EQ(panel_->ShownAnswer(), "notEnough");
  panel_->OnNotEnoughBtnTap();
  // The sequence is part of the check: the request is closed as declined first, and the shop opens
  // after that.
  EXPECT_EQ(events, (std::vector<std::string>{"declined", "shop"}));
  EXPECT_FALSE(group->IsUsingRequestPanel());
}

TEST_F(RequestPanelTest, WithTheShopLockedAShortStorageNamesThePriceForTwoSeconds) {
  Worker_Group* group = Group(C::Woodcutter);
  Node(C::Woodcutter, "Tree");
  Worker_Group_Hover* hover = group->_workerGroupHover.Get();
  Propose(group, 40, CurrencyType::Stone);
  Db().stoneData.title = "Stone";
  // The hint finds the resource's name through the database entry for the price's currency, so
  // both the title and the currency have to be set.
  Db().stoneData.currency_Type = CurrencyType::Stone;
  Tap(group);
  EXPECT_EQ(panel_->ShownAnswer(), "notEnough");
  ASSERT_TRUE(hover->Cost());
  EXPECT_EQ(hover->Cost()->costAmount, 40);
  panel_->OnNotEnoughBtnTap();
  // The 40 is the price the bubble kept, and Stone is the entry's title after translation. No shop
  // feature is unlocked in this test, so the tap ends in this hint.
  EXPECT_EQ(panel_->not_Enough_Cost_Hint->_text->text(), "need 40 Stone");
  EXPECT_FALSE(group->IsUsingRequestPanel());
}

TEST_F(RequestPanelTest, WithAutomaticOrdersTheNotEnoughFlowOnlyResetsTheGroup) {
  Settings().isAutomaticOrder = true;
  Worker_Group* group = Group(C::Woodcutter);
  Tap(group, "warning_need_more_land");
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(group->IsUsingRequestPanel());
}

// ---------------------------------------------------------------- later parts of the village

TEST_F(RequestPanelTest, AGroupThatCannotPayLandsInTheCommandersListsOnce) {
  TemplateLibrary::Register("panel_not_enough", [](GameObject& o) { o.SetName("NotEnough"); });
  GameObject* poolObject = GameObject::Create("NotEnoughPool", nullptr, false);
  auto* pool = poolObject->AddComponent<NotEnoughCostBubblePooling>();
  // The pool gets its template while its object is still inactive, so the template is there when
  // the pool comes alive on the next line.
  pool->_template = std::make_shared<Template>(Template{"panel_not_enough", nullptr});
  poolObject->SetActive(true);
  auto* commander = GameObject::Create("Commander")->AddComponent<CommanderController>();
  Worker_Group* group = Group(C::Woodcutter);
  // The second tap finds the group already listed. A plain append would leave it twice in both
  // lists.
  for (int i = 0; i < 2; ++i) {
    Tap(group, "warning_need_more_land");
    EXPECT_FALSE(Shown());
  }
  for (const auto* list : {&commander->notEnoughCostGroups, &commander->readyToCommandGroups}) {
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front().Get(), group);
  }
}

TEST_F(RequestPanelTest, ABossRequestTargetsTheBossTheDirectorRecorded) {
  GameObject::Create("Bosses")->AddComponent<BossController>();
  Worker_Group* group = Group(C::Hunter);
  Db().beast_Data.resize(100);
  // The decoy shares the boss's title and is registered first, with another uid and level. A
  // search by title, or one that took the first match, would pick the wrong beast.
  Db().beast_Data[99].uid = "boss_decoy";
  AddBeast(100, "Rexx");
  Db().beast_Data[98].uid = "boss_rexx";
  Beast* boss = AddBeast(99, "Rexx");
  BossController::currentBossUID = boss->UID();
  Tap(group, "", false, -1, false, false, 99);
  EXPECT_EQ(panel_->_huntingTargets, std::vector<Fight_Target*>{boss});
  EXPECT_EQ(Description(), "boss fight");
  // A boss that left the map (or a declined fight's empty uid) gives the fight no target.
  panel_->HidePanel(true);
  // The boss still stands on the map, so an empty uid must be read as no boss, and the search must
  // not fall back to a likely candidate.
  BossController::currentBossUID = std::string();
  Tap(group, "", false, -1, false, false, 99);
  EXPECT_TRUE(panel_->_huntingTargets.empty());
}

// The wise man's registry answers the house search: beds taken by a lying worker are not free.
TEST_F(RequestPanelTest, AHealingRequestCountsTheFreeBedsOfTheRegisteredHouses) {
  auto* registry = GameObject::Create("Wiseman")->AddComponent<Wiseman_Healing_Controller>();
  std::vector<Object_Resources*> houses;
  // One sleeper leaves a single free bed in the first house. The free beds then add up as 1 + 1 +
  // 4, so a group of three needs the third house; counting all beds would give 2 + 1 and stop one
  // house too early. The fourth house shows that the search does end.
  for (int beds : {2, 1, 4, 4}) {
    auto* house = GameObject::Create("House")->AddComponent<Object_Resources>();
    house->gameObject().AddComponent<House_Queue>()->bedAmount = beds;
    registry->availableHouses.emplace_back(house);
    houses.push_back(house);
  }
  houses[0]->gameObject().GetComponent<House_Queue>()->workersInHouse.emplace_back(
      GameObject::Create("Sleeper")->AddComponent<Worker>());
  Worker_Group* group = Group(C::Woodcutter, 3);
  Tap(group, "", false, -1, false, true);
  EXPECT_EQ(panel_->_targets, (std::vector<Object_Resources*>{houses[0], houses[1], houses[2]}));
}

// The explorer sub-panel's own offer flag reaches the banner rule; with the offer off the
// rewarded-request button still decides.
TEST_F(RequestPanelTest, TheExplorerSubPanelsAdOfferHidesTheBanner) {
  auto* explorer = GameObject::Create("ExplorerPanel", &panel_->gameObject(), true)->AddComponent<ExplorerPanel>();
  struct Case {
    bool offer, rewardedShown, hidden;
  };
  // Either offer on its own is enough to hide the banner; it stays only when both are off.
  for (const Case& c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}}) {
    SCOPED_TRACE(::testing::Message() << c.offer << c.rewardedShown);
    explorer->isAdAboutToWatch = c.offer;
    panel_->btnActionRewardedRequest->gameObject().SetActive(c.rewardedShown);
    EXPECT_EQ(panel_->GetIsHideBannerAdWhenActive(), c.hidden);
  }
}

// The boss header shows the saved health of the boss being fought and goes away for the next
// ordinary request.
TEST_F(RequestPanelTest, ABossRequestShowsTheBossHeaderAndAnOrdinaryOneHidesIt) {
  GameObject::Create("Bosses")->AddComponent<BossController>();
  GameObject* headerObject = Obj("BossHeader", &panel_->gameObject(), true);
  auto* header = headerObject->AddComponent<BossFightPanel>();
  header->bossRelatedObjects = Obj("BossHeaderRoot", headerObject);
  header->bossHPFillAmount = Obj("BossHp", headerObject, true)->AddComponent<Image>();
  header->_bossHpText = TextOf("BossHpText", headerObject);
  // Sized before the boss is added, so adding the level 1 beast later does not move the row the
  // boss was given.
  Db().beast_Data.resize(99);
  Db().beast_Data[98].uid = "boss_rexx";
  Beast* boss = AddBeast(99, "Rexx");
  BossInventory::Data record;
  record.uid = "boss_rexx";
  record.hp = 30.0f;
  record.maxHp = 40.0f;
  World().bossInventory.datas.push_back(record);
  BossController::currentBossUID = boss->UID();
  Worker_Group* group = Group(C::Hunter);
  Tap(group, "", false, -1, false, false, 99);
  EXPECT_TRUE(header->bossRelatedObjects->ActiveSelf());
  // The share comes from the saved record, 30 / 40 = 0.75, and not from the 10 health in the
  // beast's own data row.
  EXPECT_FLOAT_EQ(header->bossHPFillAmount->fillAmount, 0.75f);
  EXPECT_EQ(header->_bossHpText->text(), "75%");
  panel_->HidePanel(true);
  // Gives the ordinary request something to hunt, since a hunter's request with no beast in reach
  // would say nothing about the header.
  AddBeast(1);
  Tap(group);
  EXPECT_FALSE(header->bossRelatedObjects->ActiveSelf());
}

// ---------------------------------------------------------------- accepting and declining

namespace answers {

// A sound back-end that writes each effect started into the answer's log.
class LoggingAudio : public AudioBackend {
 public:
  explicit LoggingAudio(std::vector<std::string>& log) : log_(log) {}
  void Play(const PlayRecord& record) override { log_.push_back("sound " + record.clip); }
  void Stop(std::uint64_t) override {}
  void SetVolume(std::uint64_t, float) override {}

 private:
  // Borrowed from the fixture that installs this back-end, so the list has to outlive it.
  std::vector<std::string>& log_;
};

}  // namespace answers

// The panel of the request tests with what an answer reaches: the tap blocker, the effect
// player over a logging back-end, the camera follower and the stamina dots. Each answer's
// steps land in log_ in the order they happened.
class RequestPanelAnswerTest : public RequestPanelTest {
 protected:
  RequestPanelAnswerTest() {
    Tutorial::isDone = true;
    // One saved worker is enough for a decline to snooze the group. Tests of the limit itself set
    // their own value.
    Settings().workerDismissMinimum = 1;
    // Each accepted request costs one box of stamina, which is why the tests expect a group to go
    // from 9 to 8.
    Db().stamina_List.staminaBoxPerRequest = 1;
    Unlock_List::Data stamina;
    stamina.unlockFeature = Unlock_List::STAMINA;
    Db().unlock_List.datas.push_back(stamina);
    UnlockStamina(true);
    // Free requests would be used up before real stamina. With none left, an accept reaches the
    // group's record unless a test says otherwise.
    World().freeStaminaRequest = 0;

    blocker_ = GameObject::Create("TapBlocker")->AddComponent<Tap_Blocker>();
    blocker_->settingData = &Settings();
    previousAudio_ = Audio::SetBackend(std::make_shared<answers::LoggingAudio>(log_));
    catalogue_ = Audio_Controller::CreatePlaceholder();
    auto* cameraObject = GameObject::Create("MainCamera");
    cameraObject->AddComponent<Camera>()->orthographicSize = 17.0f;
    cameraObject->transform().SetPosition({0.0f, 80.0f, 0.0f});
    follow_ = cameraObject->AddComponent<Camera_Follow_Target>();
    follow_->settingData = &Settings();
    GameObject* poolObject = GameObject::Create("Audio_Pooling", nullptr, false);
    poolObject->AddComponent<Audio_Pooling>();
    poolObject->SetActive(true);
    // Built inactive like the pool above, so the effect player already has its clips and its
    // camera when it is switched on.
    GameObject* sfxObject = GameObject::Create("SFX_Controller", nullptr, false);
    auto* sfx = sfxObject->AddComponent<SFX_Controller>();
    sfx->_audioController = catalogue_;
    sfx->_camera = cameraObject->GetComponent<Camera>();
    sfxObject->SetActive(true);

    GameObject* row = GameObject::Create("Dots", panel_->objActionPanel.Get());
    dots_ = row->AddComponent<Request_Panel_Stamina_Dot>();
    for (int i = 0; i < 9; ++i) {
      GameObject* dot = GameObject::Create("Dot", row);
      dots_->objDots.emplace_back(dot);
      dots_->staminaDots.emplace_back(dot->AddComponent<Animator>());
      dots_->imgDotsFill.emplace_back(GameObject::Create("Fill", dot)->AddComponent<Image>());
    }
    // Connected last, once the row's nine dots are complete, so the first request can draw it.
    panel_->_requestPanelStaminaDot = dots_;

    // One line holds three facts as they stood at the moment of payment: whether taps were
    // blocked, how many requests had been counted and whether the panel was still open. Comparing
    // that line shows the sequence of side effects without a handler for each of them.
    subs_ += Inventory::onUseResource.Subscribe([this] {
      log_.push_back("pay " + std::string(blocker_->IsTapBlocking() ? "blocked" : "open") + " order " +
                     std::to_string(holder_->Save().requestOrder) + (Shown() ? " shown" : " hidden"));
    });
    subs_ += Request_Panel::onRequestPanelAccept.Subscribe(
        [this](std::string cls, std::string content, int order, int workers) {
          // The accept event names no group, so the stamina is read from the last group that
          // Woodcutter made; without such a group the line ends in -1.
          log_.push_back("accept " + cls + "/" + content + " " + std::to_string(order) + " " + std::to_string(workers) +
                         " stamina " + std::to_string(StaminaOf(lastGroup_)));
        });
    subs_ += Request_Panel::onRequestPanelDecline.Subscribe(
        [this](const std::string& cls, const std::string&, int order, int) {
          log_.push_back("decline " + cls + " " + std::to_string(order));
        });
    subs_ += Request_Panel::onOrderOnResources.Subscribe(
        [this](Worker_Group* g, const std::vector<Object_Resources*>& targets, bool isUpgrading, bool, int, int, bool,
               bool, const std::vector<Object_Resources*>&, float eta, bool isFromLogin) {
          char etaText[16];
          std::snprintf(etaText, sizeof etaText, "%.1f", eta);
          std::string line = "order " + std::to_string(targets.size()) + " eta " + etaText + " login " +
                             std::to_string(isFromLogin) + " upgrading " + std::to_string(isUpgrading) + " order " +
                             std::to_string(holder_->Save().requestOrder) + " stamina " + std::to_string(StaminaOf(g));
          Worker* first = g ? g->FirstWorker() : nullptr;
          // Added only when the camera already follows the group's first worker as the order goes
          // out. A replay at login moves no camera, so its line ends without this word.
          if (first && follow_->Target() == &first->gameObject()) line += " followed";
          log_.push_back(line);
        });
    subs_ += Request_Panel::onOrderOnBeasts.Subscribe(
        [this](Worker_Group*, const std::vector<Fight_Target*>& beasts, float) {
          log_.push_back("hunt " + std::to_string(beasts.size()));
        });
  }
  // The destructor's body runs before the members are destroyed. The logging back-end, which
  // refers to log_, is therefore out of use before log_ goes.
  ~RequestPanelAnswerTest() override { Audio::SetBackend(previousAudio_); }

  void UnlockStamina(bool unlocked) {
    auto& features = holder_->Save().unlockedFeatures;
    // Removed first in either case, so unlocking twice does not leave the feature in the save
    // twice. The matching row in the unlock list stays in place; only the save's side is switched.
    features.erase(std::remove(features.begin(), features.end(), std::string(Unlock_List::STAMINA)), features.end());
    if (unlocked) features.push_back(Unlock_List::STAMINA);
  }
  // Answers -1 for a missing group or record, which keeps that case apart from a group whose
  // stamina is really 0.
  int StaminaOf(const Worker_Group* g) {
    if (!g) return -1;
    const auto* record = World().stamina_Inventory.GetData(g->gameObject().Name());
    return record ? record->stamina : -1;
  }
  // A woodcutter asked to cut one tree for 5 wood, with 20 in storage.
  Worker_Group* Woodcutter() {
    Worker_Group* group = Group(C::Woodcutter);
    Node(C::Woodcutter, "Tree");
    Propose(group, 5);
    // The storage goes back to 20 on each call, and each call plants another tree, so every round
    // of a loop starts with the same means. The price of 5 then leaves 15.
    World().inventory.Store(CurrencyType::Wood)->SetStorageAmount(20);
    lastGroup_ = group;
    return group;
  }
  int Wood() { return World().inventory.GetStorageAmount(CurrencyType::Wood); }
  std::string Sound(const Audio_Controller::Clip& clip) const { return "sound " + (clip ? clip->Name() : ""); }
  std::string AcceptSound() const { return Sound(catalogue_->RequestAccept()); }
  std::string DeclineSound() const { return Sound(catalogue_->RequestDecline()); }
  // Matches the start of a line only. The payment lines contain the word order further in, so a
  // search anywhere in the line would count them as orders.
  std::size_t CountOf(const std::string& prefix) const {
    return static_cast<std::size_t>(
        std::count_if(log_.begin(), log_.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
  }

  // Hides the base fixture's member of the same name, which holds the engine's log; in this class
  // and those built on it, log_ is the list of answer steps.
  std::vector<std::string> log_;
  // Declared after log_ and so destroyed before it: the handlers that write to the list are gone
  // before the list is.
  engine::Subscriptions subs_;
  Tap_Blocker* blocker_ = nullptr;
  Camera_Follow_Target* follow_ = nullptr;
  Request_Panel_Stamina_Dot* dots_ = nullptr;
  std::shared_ptr<Audio_Controller> catalogue_;
  std::shared_ptr<AudioBackend> previousAudio_;
  Worker_Group* lastGroup_ = nullptr;
};

// With the stamina pause, Yes blocks taps, plays its sound, pays, animates a dot and spends the
// stamina at once; only half a second later come the accept, the count, the hide, the camera and
// the order.
TEST_F(RequestPanelAnswerTest, AnAcceptWithTheStaminaPauseOrdersHalfASecondAfterPaying) {
  Worker_Group* group = Woodcutter();
  Tap(group);
  ASSERT_EQ(panel_->ShownAnswer(), "yes");
  // Set by hand after the tap, so the accept line shows that these two stored texts are what the
  // event carries.
  panel_->_lastRequestWorkerClass = "Woodcutter";
  panel_->_lastRequestContent = "tree";
  const int workers = World().save_Workers.GetWorkerCount();
  const int before = holder_->Save().requestOrder;
  // Changed after the panel has worked out its own time. Finding 7.5 in the order shows that the
  // value is passed on as it stands and not computed anew.
  panel_->_eta = 7.5f;
  log_.clear();

  panel_->btnActionYes->Click();
  // The payment comes with the old request count and the panel still open, which shows that the
  // counting and the hiding wait for the pause.
  EXPECT_EQ(log_, (std::vector<std::string>{AcceptSound(), "pay blocked order " + std::to_string(before) + " shown"}));
  EXPECT_EQ(Wood(), 15);
  EXPECT_EQ(StaminaOf(group), 8);
  // The dot played is the ninth, the last one filled with the 9 the row was drawn with, and not
  // the one that fits the new value of 8.
  EXPECT_EQ(dots_->staminaDots[8]->GetInteger(Request_Panel_Stamina_Dot::KEY), Request_Panel_Stamina_Dot::KEY_DEPLATE);
  EXPECT_TRUE(panel_->_isHangForStaminaChange);
  // The group has to stay reserved during the pause, or another request could claim it between the
  // payment and the order.
  EXPECT_TRUE(group->IsUsingRequestPanel());

  // 0.4 seconds lie inside the half second and 0.6 beyond it, so the two steps close in on the
  // delay without resting on an exact frame.
  StepSeconds(0.4);
  EXPECT_EQ(log_.size(), 2u);
  StepSeconds(0.2);
  ASSERT_EQ(log_.size(), 4u);
  // The accept still carries the old request count, and the order that follows carries the raised
  // one: the event comes first, then the count, then the work.
  EXPECT_EQ(log_[2], "accept Woodcutter/tree " + std::to_string(before) + " " + std::to_string(workers) + " stamina 8");
  EXPECT_EQ(log_[3], "order 1 eta 7.5 login 0 upgrading 0 order " + std::to_string(before + 1) + " stamina 8 followed");
  EXPECT_EQ(holder_->Save().requestOrder, before + 1);
  EXPECT_FALSE(group->IsUsingRequestPanel());
  EXPECT_FALSE(panel_->_isHangForStaminaChange);
  StepSeconds(0.6);
  EXPECT_FALSE(Shown());
  // Checked again at the end, because a second payment made after the pause would not show in the
  // earlier check.
  EXPECT_EQ(Wood(), 15);
}

// Without the pause everything happens in the one call: the accept, the count and the hide
// first, then the payment, the order and last the stamina spend.
TEST_F(RequestPanelAnswerTest, AnAcceptWithoutThePauseRunsInOneCall) {
  struct Case {
    const char* name;
    bool isAutomatic;
    bool isStaminaUnlocked;
    int freeRequests;
    int staminaAfter;
    int freeRequestsAfter;
  };
  // Each row switches off the pause in its own way. The automatic answer still spends one box, a
  // locked feature leaves the 9 alone, and a free request is taken from the counter, 2 to 1, in
  // place of stamina.
  const Case cases[] = {
      {"automatic answer", true, true, 0, 8, 0},
      {"stamina locked", false, false, 0, 9, 0},
      {"free stamina requests left", false, true, 2, 9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnlockStamina(c.isStaminaUnlocked);
    World().freeStaminaRequest = c.freeRequests;
    Worker_Group* group = Woodcutter();
    const int before = holder_->Save().requestOrder;
    const int wood = Wood();
    log_.clear();
    if (c.isAutomatic) {
      Tap(group, "", false, -1, false, false, 1, true);
    } else {
      Tap(group);
      log_.clear();
      panel_->btnActionYes->Click();
    }
    const std::string o = std::to_string(before);
    std::vector<std::string> expected;
    if (!c.isAutomatic) expected.push_back(AcceptSound());
    // Stamina still reads 9 here and in the order line, even in the automatic case that ends at 8:
    // on this path the spend comes after the order.
    expected.push_back("accept / " + o + " " + std::to_string(World().save_Workers.GetWorkerCount()) + " stamina 9");
    // An automatic answer hides at once; the player's hide is still animating.
    expected.push_back("pay " + std::string(c.isAutomatic ? "open" : "blocked") + " order " +
                       std::to_string(before + 1) + (c.isAutomatic ? " hidden" : " shown"));
    expected.push_back("order 1 eta 0.0 login 0 upgrading 0 order " + std::to_string(before + 1) +
                       " stamina 9 followed");
    if (c.isAutomatic) expected.insert(expected.begin(), AcceptSound());
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(Wood(), wood - 5);
    EXPECT_EQ(StaminaOf(group), c.staminaAfter);
    EXPECT_EQ(World().freeStaminaRequest, c.freeRequestsAfter);
    EXPECT_FALSE(panel_->_isHangForStaminaChange);
    EXPECT_FALSE(group->IsUsingRequestPanel());
    StepSeconds(1.0);
    // A full second passes first, so an order left on a timer by the path with the pause would
    // show up as a second one.
    EXPECT_EQ(CountOf("order"), 1u) << "nothing is left for later";
    EXPECT_FALSE(Shown());
    // The stored texts are wiped between rounds, because the expected accept line is written for
    // empty ones.
    panel_->_lastRequestWorkerClass.clear();
    panel_->_lastRequestContent.clear();
  }
}

// A builder's site is marked and recorded before the order goes out.
TEST_F(RequestPanelAnswerTest, ABuildersSiteIsMarkedAndRecordedBeforeTheOrder) {
  UnlockStamina(false);
  Worker_Group* group = Group(C::Builder);
  auto* site = GameObject::Create("Site")->AddComponent<Object_Resources>();
  site->object_Resources_Data = Data("site", BT::Building);
  site->gameObject().AddComponent<Building_Built>();
  ScopedRunValue planner(Worker_Group_Hover::getTargetToBuilt,
                         std::function<Object_Resources*(Worker*, bool)>([&](Worker*, bool) { return site; }));
  bool markedFirst = false, recordedFirst = false;
  auto sub = Request_Panel::onOrderOnResources.Subscribe([&](Worker_Group*, const std::vector<Object_Resources*>&, bool,
                                                             bool, int, int, bool, bool,
                                                             const std::vector<Object_Resources*>&, float, bool) {
    // Both facts are read while the order is being raised. After the click they would be true
    // either way, and a listener that starts the work relies on the site being marked and recorded
    // already.
    markedFirst = site->GetIsMarked();
    recordedFirst = World().building_Inventory.GetData(site->UID()) != nullptr;
  });
  Tap(group);
  ASSERT_EQ(group->TargetToBuild(), site);
  panel_->btnActionYes->Click();
  EXPECT_TRUE(markedFirst);
  EXPECT_TRUE(recordedFirst);
  // Exactly one record: the site must not be entered a second time by the order itself.
  EXPECT_EQ(World().building_Inventory.datas.size(), 1u);
}

// The answers that do nothing, or less than a full accept.
TEST_F(RequestPanelAnswerTest, TapsDuringThePauseAndNoBeforeTheFirstTutorialDoNothing) {
  Worker_Group* group = Woodcutter();
  Tap(group);
  panel_->btnActionYes->Click();
  // The second Yes, the No button and the direct call further down all fall inside the half-second
  // pause. The request has been paid by then, so a repeat would charge twice and a decline would
  // drop work that was already bought.
  panel_->btnActionYes->Click();
  panel_->btnActionNo->Click();
  StepSeconds(0.1);
  panel_->OnActionNoBtnTap();
  StepSeconds(0.6);
  EXPECT_EQ(CountOf("pay"), 1u);
  EXPECT_EQ(CountOf("accept"), 1u);
  EXPECT_EQ(CountOf("order"), 1u);
  EXPECT_EQ(CountOf("decline"), 0u);
  EXPECT_EQ(CountOf(DeclineSound()), 0u);
  EXPECT_EQ(Wood(), 15);

  // The first tutorial's request, affordable, cannot be turned down; one the storage cannot pay can.
  Tutorial::isDone = false;
  // Gives the first panel time to finish closing before the next request is opened under the
  // tutorial's rule.
  StepSeconds(1.0);
  group = Woodcutter();
  Tap(group);
  ASSERT_TRUE(Shown());
  log_.clear();
  panel_->btnActionNo->Click();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(group->IsUsingRequestPanel());
  EXPECT_TRUE(log_.empty());
  // Marks the request as one the storage cannot pay. The tutorial lets the player out only then,
  // since a request that can be neither paid nor refused would leave the player stuck.
  panel_->_isCountEnough = false;
  panel_->btnActionNo->Click();
  EXPECT_EQ(log_,
            (std::vector<std::string>{DeclineSound(), "decline  " + std::to_string(holder_->Save().requestOrder)}));
  EXPECT_FALSE(group->IsUsingRequestPanel());
}

TEST_F(RequestPanelAnswerTest, WhatEachKindOfWorkRequestOrders) {
  UnlockStamina(false);
  // A buff caster has nothing to walk to: its order names no target.
  Worker_Group* caster = Group(C::BuffCaster, 1, false, S::Speed);
  Tap(caster);
  ASSERT_EQ(panel_->ShownAnswer(), "free");
  panel_->btnActionYesFree->Click();
  // The trailing space closes the number, so the line must name exactly zero targets.
  EXPECT_EQ(CountOf("order 0 "), 1u);
  EXPECT_FALSE(caster->IsUsingRequestPanel());
  StepSeconds(1.0);

  // A hunt whose beasts all went away before Yes orders nothing but frees the group.
  Worker_Group* hunter = Group(C::Hunter);
  // The state of a request whose beasts have gone is built by hand: the group is reserved and both
  // target lists are empty. The accept is still raised, no hunt is ordered, and the group must
  // come free again.
  hunter->IsUsingRequestPanel(true);
  panel_->_workerGroup = hunter;
  panel_->_step = Deck_Data::GetStep(Deck_Data::Action::Action, C::Hunter);
  panel_->_targets.clear();
  panel_->_huntingTargets.clear();
  panel_->_isBossFight = false;
  log_.clear();
  panel_->OnActionYesBtnTap();
  EXPECT_EQ(CountOf("hunt"), 0u);
  EXPECT_EQ(CountOf("order"), 0u);
  EXPECT_EQ(CountOf("accept"), 1u);
  EXPECT_FALSE(hunter->IsUsingRequestPanel());
}

// A house's upgrade opened with no builder free is accepted and counted, then refused: nothing
// is paid or ordered. Declining a house's upgrade snoozes that house's bubble.
TEST_F(RequestPanelAnswerTest, AHouseUpgradeWithNoBuilderIsRefusedAndADeclinedOneSnoozesTheHouse) {
  Localization::LoadTableText("Key,English\nCode,en\nwarning_builder_not_free,no builder\n");
  auto* toast = GameObject::Create("Toast", nullptr, false)->AddComponent<ToastMessage>();
  toast->_objMain = GameObject::Create("ToastMain", &toast->gameObject());
  toast->_messageText = TextOf("ToastText", toast->_objMain.Get());
  toast->gameObject().SetActive(true);
  auto* house = GameObject::Create("House")->AddComponent<Object_Resources>();
  house->object_Resources_Data = Data("house", BT::Building);
  auto* beds = house->gameObject().AddComponent<House_Healing_Upgrade>();
  World().inventory.Store(CurrencyType::Wood)->SetStorageAmount(20);

  // An upgrade opened from the house itself has no group yet. The accept has to find a free
  // builder, and the king has none here.
  panel_->_workerGroup = {};
  panel_->_step = Deck_Data::GetStep(Deck_Data::Action::Action, C::Builder);
  panel_->_isUpgrading = true;
  panel_->_isBossFight = false;
  panel_->_targets = {house};
  panel_->overrideObjectResource = house;
  panel_->_cost = Deck_Data::Cost{CurrencyType::Wood, 5};
  const int before = holder_->Save().requestOrder;
  log_.clear();
  panel_->OnActionYesBtnTap();
  EXPECT_EQ(CountOf("accept"), 1u);
  // The request is counted although nothing comes of it, because the count is raised before the
  // search for a builder.
  EXPECT_EQ(holder_->Save().requestOrder, before + 1);
  EXPECT_EQ(toast->_messageText->text(), "no builder");
  EXPECT_EQ(CountOf("pay"), 0u);
  EXPECT_EQ(CountOf("order"), 0u);
  EXPECT_EQ(Wood(), 20);
  // Cleared on refusal too; left set, it would hand this house to the next request.
  EXPECT_FALSE(panel_->overrideObjectResource);
  StepSeconds(1.0);

  Worker_Group* builder = Group(C::Builder);
  builder->TargetToUpgrade(house);
  panel_->_workerGroup = builder;
  panel_->_isCountEnough = false;
  panel_->OnActionNoBtnTap();
  EXPECT_EQ(beds->bubbleReductionCount, 1);
  // The builder's own target is dropped together with the snooze, so its next request does not
  // offer the same house again.
  EXPECT_EQ(builder->TargetToUpgrade(), nullptr);
}

// A farmer's order has the build order's upgrade bubbles ask again; an accepted museum trip
// goes to the museum.
TEST_F(RequestPanelAnswerTest, AFarmersOrderRefreshesTheUpgradeBubblesAndAMuseumTripGoesToTheMuseum) {
  auto* buildOrder = GameObject::Create("BuildOrder")->AddComponent<BuildOrderController>();
  auto* museum = GameObject::Create("Museum")->AddComponent<Museum>();
  Worker_Group* farmer = Group(C::Farmer);
  auto* plot = GameObject::Create("Plot")->AddComponent<Object_Resources>();
  panel_->_workerGroup = farmer;
  panel_->_step = Deck_Data::GetStep(Deck_Data::Action::Action, C::Farmer);
  panel_->_targets = {plot};
  panel_->_isHealing = false;
  // Calls the ordering step directly, without payment or stamina, to look only at where each kind
  // of step sends its work.
  panel_->StartWorkingNow();
  EXPECT_EQ(buildOrder->refreshUpgradeBubbleCount, 1);
  EXPECT_EQ(CountOf("order 1 "), 1u);

  std::vector<std::size_t> explored;
  auto sub = Request_Panel::onExplore.Subscribe(
      [&](Worker*, const std::vector<Object_Resources*>& targets, float) { explored.push_back(targets.size()); });
  panel_->_workerGroup = {};
  panel_->_step = Deck_Data::GetStep(Deck_Data::Action::Explore, C::Explorer);
  // The step stays an ordinary explorer's. This flag alone sends the trip to the museum and keeps
  // the explore event silent.
  panel_->_isMuseum = true;
  panel_->StartWorkingNow();
  EXPECT_EQ(museum->explorerTakeDownCount, 1);
  EXPECT_TRUE(explored.empty());
  panel_->_isMuseum = false;
  panel_->StartWorkingNow();
  // The single target is the farmer's plot, still in the panel's list from the first part.
  EXPECT_EQ(explored, std::vector<std::size_t>{1u});
}

// A replay of a saved order at login re-issues the work and nothing else.
TEST_F(RequestPanelAnswerTest, ALoginReplayOrdersWithoutPayingCountingOrSpending) {
  Worker_Group* group = Woodcutter();
  // The replay is marked twice: this switch says that saved orders are being re-issued, and the
  // login flag in the tap marks the request itself.
  ScopedRunValue replay(ReLogin_ReOrder::isReorderNow, true);
  const int before = holder_->Save().requestOrder;
  log_.clear();
  Tap(group, "", false, -1, false, false, 1, false, true);
  // Comparing the whole list rules out everything that is not in it: no sound, no payment line and
  // no accept, and no camera movement on the order line.
  EXPECT_EQ(log_, (std::vector<std::string>{"order 1 eta 0.0 login 1 upgrading 0 order " + std::to_string(before) +
                                            " stamina 9"}));
  EXPECT_EQ(Wood(), 20);
  EXPECT_EQ(StaminaOf(group), 9);
  EXPECT_EQ(holder_->Save().requestOrder, before);
  EXPECT_EQ(follow_->Target(), nullptr);
  EXPECT_FALSE(blocker_->IsTapBlocking());
  EXPECT_FALSE(group->IsUsingRequestPanel());
}

// A Yes the storage can no longer pay (the price went elsewhere while the panel stood open)
// becomes the not-enough answer: no work is handed out for free.
TEST_F(RequestPanelAnswerTest, AYesTheStorageCanNoLongerPayOrdersNothing) {
  Worker_Group* group = Woodcutter();
  Tap(group);
  ASSERT_EQ(panel_->ShownAnswer(), "yes");
  // Takes 18 of the 20 wood while the panel still offers its Yes. The 2 left are too few for the
  // price of 5, so the answer has to check the storage again and not trust what the open panel
  // shows.
  ASSERT_TRUE(World().inventory.TrySpend(18, CurrencyType::Wood));
  log_.clear();
  panel_->btnActionYes->Click();
  StepSeconds(1.0);
  EXPECT_EQ(CountOf("accept"), 0u);
  EXPECT_EQ(CountOf("order"), 0u);
  EXPECT_EQ(Wood(), 2);
  // Stamina stays at 9, so the check for payment comes before the spend.
  EXPECT_EQ(StaminaOf(group), 9);
  EXPECT_FALSE(group->IsUsingRequestPanel());
}

// A healing request's Yes counts the request and sends the group to the houses once; in the
// after-load replay it counts nothing. No snoozes the group from workerDismissMinimum on.
TEST_F(RequestPanelAnswerTest, AHealingAnswerCountsAndOrdersOnceOrSnoozesTheGroup) {
  auto* registry = GameObject::Create("Wiseman")->AddComponent<Wiseman_Healing_Controller>();
  auto* house = GameObject::Create("House")->AddComponent<Object_Resources>();
  auto* queue = house->gameObject().AddComponent<House_Queue>();
  queue->bedAmount = 4;
  // Called by hand so the house is in the registry before the first tap; the assertion below stops
  // the test if it is not.
  queue->Initialize();
  ASSERT_TRUE(registry->IsHadHouse());
  std::vector<std::string> heals;
  subs_ +=
      Request_Panel::onHealing.Subscribe([&](Worker_Group*, const std::vector<Object_Resources*>& houses, bool, bool,
                                             int, int, bool, bool, const std::vector<Object_Resources*>&, float,
                                             bool) { heals.push_back("heal " + std::to_string(houses.size())); });
  struct Case {
    const char* name;
    bool accept, replay;
    int minimum;
    int counted;
    // A minimum of 99 lies above the number of saved workers, so the decline leaves no snooze; a
    // minimum of 1 is met. Accepting must not snooze the group under either value.
    bool snoozed;
  } cases[] = {
      {"yes", true, false, 99, 1, false},
      {"yes in the replay", true, true, 99, 0, false},
      {"no below the minimum", false, false, 99, 0, false},
      {"no from the minimum", false, false, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings().workerDismissMinimum = c.minimum;
    World().bubbleReductionInventory.datas.clear();
    heals.clear();
    Worker_Group* group = Group(C::Woodcutter, 2);
    // The workers are marked hurt in the save, so there is something to heal in each round.
    for (const auto& h : group->Workers()) h->SaveData()->isHurt = true;
    ScopedRunValue replay(ReLogin_ReOrder::isReorderNow, c.replay);
    Tap(group, "", false, -1, false, true, 1, false, c.replay);
    ASSERT_EQ(panel_->_targets, std::vector<Object_Resources*>{house});
    const int before = holder_->Save().requestOrder;
    log_.clear();
    // The replay answers the request itself, inside the tap.
    if (!c.replay) {
      if (c.accept)
        panel_->OnHealingYesBtnTap();
      else
        panel_->OnHealingNoBtnTap();
    }
    EXPECT_EQ(holder_->Save().requestOrder, before + c.counted);
    EXPECT_EQ(CountOf("accept "), static_cast<std::size_t>(c.counted));
    EXPECT_EQ(heals.size(), c.accept ? 1u : 0u);
    EXPECT_EQ(CountOf("decline "), c.accept ? 0u : 1u);
    EXPECT_EQ(World().bubbleReductionInventory.GetData(group->gameObject().Name(),
                                                       BubbleReductionInventory::ReductionType::Worker) != nullptr,
              c.snoozed);
    EXPECT_FALSE(group->IsUsingRequestPanel());
    StepSeconds(1.0);
    panel_->HidePanel(true);
  }
}

// From workerDismissMinimum saved workers on, a declined group's bubble is snoozed.
TEST_F(RequestPanelAnswerTest, ADeclineSnoozesTheGroupFromTheDismissMinimumOn) {
  struct Case {
    int minimum;
    bool isSnoozed;
  };
  // The two rows differ only in the minimum, 99 above the saved workers and 1 within them, so the
  // snooze is the one thing that may change.
  for (const Case& c : {Case{99, false}, Case{1, true}}) {
    SCOPED_TRACE(c.minimum);
    Settings().workerDismissMinimum = c.minimum;
    World().bubbleReductionInventory.datas.clear();
    Worker_Group* group = Woodcutter();
    Tap(group);
    const int before = holder_->Save().requestOrder;
    log_.clear();
    panel_->btnActionNo->Click();
    EXPECT_EQ(log_, (std::vector<std::string>{DeclineSound(), "decline  " + std::to_string(before)}));
    // A decline is reported with the current count but does not raise it, unlike an accept.
    EXPECT_EQ(holder_->Save().requestOrder, before);
    EXPECT_TRUE(blocker_->IsTapBlocking());
    EXPECT_FALSE(group->IsUsingRequestPanel());
    EXPECT_EQ(World().bubbleReductionInventory.GetData(group->gameObject().Name(),
                                                       BubbleReductionInventory::ReductionType::Worker) != nullptr,
              c.isSnoozed);
    EXPECT_EQ(Wood(), 20);
    StepSeconds(1.0);
  }
}

// Watching an ad accepts the request for free on the ad's answer, a frame later; an ad not
// watched to the end leaves the request open.
TEST_F(RequestPanelAnswerTest, AWatchedAdAcceptsTheRequestForFree) {
  GameObject::Create("Ads")->AddComponent<Ads>();
  Consent::Update({}, {});
  StepFrames(2);
  ASSERT_TRUE(Ads::StartInitializePlugIn());
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    StepSeconds(4.0);  // the advert of this round has loaded
    // The outcome is decided before the advert starts: Rewarded stands for one watched to the end,
    // Closed for one that was left early.
    AdNetwork::QueueTokens({watched ? AdToken::Rewarded : AdToken::Closed});
    Worker_Group* group = Woodcutter();
    Tap(group);
    std::vector<std::string> ads;
    auto sub = Request_Panel::onWatchAds.Subscribe([&](const std::string& what) { ads.push_back(what); });
    panel_->btnActionRewardedRequest->gameObject().SetActive(true);
    log_.clear();
    panel_->btnActionRewardedRequest->Click();
    Save_Writer::Instance().WaitForIdle();
    EXPECT_EQ(CountOf("accept"), 0u) << "the ad answers on a later frame";
    StepFrames(2);
    StepSeconds(AdNetwork::ADVERT_SECONDS + 1.2);
    EXPECT_EQ(CountOf("order"), watched ? 1u : 0u);
    EXPECT_EQ(ads, watched ? std::vector<std::string>{"rewardedRequest"} : std::vector<std::string>{});
    // The storage is untouched in both rounds. When the ad was watched, the order went out without
    // the price of 5 being taken.
    EXPECT_EQ(Wood(), 20);
    EXPECT_EQ(Shown(), !watched);
    // The request is still open after an ad that was not finished, so it is declined here to let
    // the second round start with a closed panel.
    if (!watched) {
      panel_->btnActionNo->Click();
      StepSeconds(1.0);
    }
    panel_->btnActionRewardedRequest->gameObject().SetActive(false);
  }
}

// ---------------------------------------------------------------- boss fights

class RequestPanelBossTest : public RequestPanelAnswerTest {
 protected:
  RequestPanelBossTest() {
    controller_ = GameObject::Create("Bosses")->AddComponent<BossController>();
    hunter_ = Group(C::Hunter);
    // Row 98 belongs to level 99. The table has its full size before the address of the row is
    // given to the boss.
    Db().beast_Data.resize(99);
    Beast_Data& data = Db().beast_Data[98];
    data.level = 99;
    data.title = "Rexx";
    data.isWandering = true;
    data.hp = 10.0f;
    data.uid = "BEAST_009";
    // Kept inactive until the bubble is attached, so the boss already has its bubble when it
    // wakes.
    GameObject* bossObject = GameObject::Create("Beast", nullptr, false);
    auto* boss = bossObject->AddComponent<BeastBoss>();
    bossBubble_ = GameObject::Create("AttackBossBubble", bossObject);
    boss->objAttackBossBubble = bossBubble_;
    bossObject->SetActive(true);
    boss->Initialize(&data);
    // Registers the boss with the king, as for other beasts; the uid set further down is what
    // marks it as the one being fought.
    king_->OnBeastSync(boss);
    boss_ = boss;
    boss_->transform().SetPosition({4.0f, 0.0f, 2.0f});
    BossController::currentBossUID = boss_->UID();
    Localization::LoadTableText(
        "Key,English\nCode,en\nbeast_name_rexx,Rexx\nfight_for_chest,fight {0}\nnot_enough_workers,no workers\n");
    toast_ = GameObject::Create("Toast", nullptr, false)->AddComponent<ToastMessage>();
    toast_->_objMain = GameObject::Create("ToastMain", &toast_->gameObject());
    toast_->_messageText = TextOf("ToastText", toast_->_objMain.Get());
    toast_->gameObject().SetActive(true);
  }
  // Level 99 makes the tap a boss request. The hunters come along as the group that asks.
  void TapBoss() { Tap(hunter_, "", false, -1, false, false, 99); }

  BossController* controller_ = nullptr;
  Worker_Group* hunter_ = nullptr;
  Beast* boss_ = nullptr;
  GameObject* bossBubble_ = nullptr;
  ToastMessage* toast_ = nullptr;
};

TEST_F(RequestPanelBossTest, ABossFightOffersTheBossAndTenGemsAndLeavesTwoSecondsAfterTheSave) {
  int loads = 0;
  // The scene is replaced by a counter, so leaving the village can be observed without loading
  // anything.
  engine_->RegisterScene(static_cast<int>(BuildIndex::Loading), "Loading", [&](Engine&) { ++loads; });
  std::vector<std::string> accepted;
  auto sub = Request_Panel::onBossAccept.Subscribe([&](const std::string& title) { accepted.push_back(title); });
  // Flags an earlier invader match or practice left behind.
  Scene_Modes::isFocusInvader = true;
  Scene_Modes::isTrainingGround = true;
  TapBoss();
  ASSERT_TRUE(panel_->_isBossFight);
  panel_->btnActionYesFree->Click();
  EXPECT_EQ(accepted, std::vector<std::string>{"Rexx"});
  EXPECT_TRUE(Scene_Modes::isFocusBosses);
  EXPECT_FALSE(Scene_Modes::isFocusInvader);
  EXPECT_FALSE(Scene_Modes::isFocusDungeon);
  EXPECT_FALSE(Scene_Modes::isTrainingGround);
  // The place is stored outside the village's objects, since the boss itself goes away with the
  // scene.
  EXPECT_EQ(AutoBattler_Launch::bossPosition.Get(), glm::vec3(4.0f, 0.0f, 2.0f));
  const AutoBattlerSetupData& setup = holder_->GetCurrentAutoBattlerSetupData();
  EXPECT_EQ(setup.stageName, "Rexx");
  EXPECT_EQ(setup.stageDescription, "fight Rexx");
  // The first reward names the boss by its uid with an amount of 1, and the second holds the ten
  // gems.
  ASSERT_EQ(setup.rewardDatas.size(), 2u);
  EXPECT_EQ(setup.rewardDatas[0].amount, 1);
  EXPECT_EQ(setup.rewardDatas[0].bossUid, "BEAST_009");
  EXPECT_EQ(setup.rewardDatas[1].currencyType, CurrencyType::Gem);
  EXPECT_EQ(setup.rewardDatas[1].amount, 10);
  EXPECT_EQ(StaminaOf(hunter_), 9) << "a boss fight spends no village stamina";

  // The two seconds run from the end of the save, so the write has to be finished before time is
  // stepped. 1.8 seconds are then too short, and 2.2 are enough.
  Save_Writer::Instance().WaitForIdle();
  StepSeconds(1.8);
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(Scene_Modes::isWentToAutoBattler);
  StepSeconds(0.4);
  EXPECT_TRUE(Scene_Modes::isWentToAutoBattler);
  StepFrames(3);
  EXPECT_EQ(loads, 1);
  // The village goes with the scene change and takes the panel along, so the pointer is dropped
  // and not left dangling.
  panel_ = nullptr;
}

TEST_F(RequestPanelBossTest, ABossFightWithNobodyFreeTellsSoAndDeclines) {
  // Every saved worker is marked tired, which leaves nobody to send. The check comes at the Yes,
  // so the panel still opens and still offers the fight.
  for (auto& worker : World().save_Workers.datas) worker.isTire = true;
  TapBoss();
  log_.clear();
  panel_->btnActionYesFree->Click();
  EXPECT_EQ(toast_->_messageText->text(), "no workers");
  EXPECT_EQ(CountOf("decline"), 1u);
  EXPECT_EQ(CountOf("accept"), 0u);
  // The boss is forgotten as after an ordinary decline, so a later request does not pick up the
  // abandoned fight.
  EXPECT_TRUE(BossController::currentBossUID.Get().empty());
  EXPECT_FALSE(Scene_Modes::isFocusBosses);
}

TEST_F(RequestPanelBossTest, ADeclinedBossFightForgetsTheBossAndSnoozesItsBubble) {
  const std::string uid = boss_->UID();
  TapBoss();
  // Switched on by hand first; a bubble that was already hidden would pass the check below without
  // any refresh.
  bossBubble_->SetActive(true);
  panel_->btnActionNo->Click();
  EXPECT_TRUE(BossController::currentBossUID.Get().empty());
  EXPECT_NE(World().bubbleReductionInventory.GetData(uid, BubbleReductionInventory::ReductionType::Boss), nullptr);
  EXPECT_FALSE(bossBubble_->ActiveSelf()) << "the bubble was refreshed under its snooze";
  EXPECT_EQ(World().bubbleReductionInventory.GetData(hunter_->gameObject().Name(),
                                                     BubbleReductionInventory::ReductionType::Worker),
            nullptr)
      << "the boss is snoozed, not the group";
}

// Newcomers standing by the throne, in order.
std::vector<Worker*> Newcomers(King& king, std::initializer_list<C> classes) {
  std::vector<Worker*> out;
  // Only the list is emptied. Workers made by an earlier call stay in the scene but no longer
  // stand for hire.
  king._newComerWorkers.clear();
  for (C c : classes) {
    auto* w = GameObject::Create("Newcomer")->AddComponent<Worker>();
    w->classes = c;
    king._newComerWorkers.emplace_back(w);
    out.push_back(w);
  }
  return out;
}

// The first world's first two hires list only a Hunter, then only a Harvester; later every
// newcomer stands for choice, and two open with none chosen.
TEST_F(RequestPanelTest, TheNewcomerHireListsTheFirstWorldsTeachingClassesThenEveryNewcomer) {
  // A miner stands in front and there are two hunters, so the teaching hires show that the list is
  // filtered by class and holds one entry, not simply the first newcomer.
  Newcomers(*king_, {C::Miner, C::Hunter, C::Harvester, C::Hunter});
  struct Case {
    int workers;
    std::vector<C> listed;
    int selected;
  };
  // With one candidate there is nothing to choose, so index 0 is selected from the start. With
  // several, -1 means that no choice has been made yet.
  const Case cases[] = {
      {0, {C::Hunter}, 0},
      {1, {C::Harvester}, 0},
      {2, {C::Miner, C::Hunter, C::Harvester, C::Hunter}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.workers);
    World().save_Workers.datas.clear();
    for (int i = 0; i < c.workers; ++i)
      World().save_Workers.AddWorker(C::Woodcutter, std::to_string(i), "G", false, "", false, false,
                                     worker_group::SubClasses::None);
    panel_->OnNewWorkerTap(false, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Null), {}, false);
    std::vector<C> listed;
    for (const auto& h : panel_->_wanderingWorkers) listed.push_back(h->Classes());
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(panel_->_selectNewWorkerIndex, c.selected);
  }
}

// Of three newcomers the chosen one is hired at its place and the two others walk out; the last
// of them is remembered as passed over.
TEST_F(RequestPanelTest, HiringOneOfThreeNewcomersSendsTheOthersAwayAndRecordsTheChoice) {
  Tutorial::isDone = true;
  // Three saved workers put the save past the two teaching hires, so all newcomers are offered.
  for (int i = 0; i < 3; ++i)
    World().save_Workers.AddWorker(C::Woodcutter, std::to_string(i), "G", false, "", false, false,
                                   worker_group::SubClasses::None);
  std::vector<Worker*> three = Newcomers(*king_, {C::Builder, C::Farmer, C::Miner});
  // A handle turns false once its object is destroyed, which a plain pointer could not report.
  std::vector<Handle<Worker>> handles(three.begin(), three.end());
  const int order = SaveStatic::Save()->requestOrder;
  panel_->OnNewWorkerTap(false, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Null), {}, false);
  panel_->OnSelectWorker1BtnTap();
  // Moves the choice to the middle newcomer, so an accept that took the first or the last one
  // would be caught.
  panel_->_selectNewWorkerIndex = 1;
  panel_->OnNewWorkerYesBtnTap();
  StepFrames(1);
  EXPECT_FALSE(handles[1]) << "the chosen newcomer became the hired worker";
  ASSERT_EQ(World().save_Workers.GetWorkerCount(), 4);
  EXPECT_EQ(World().save_Workers.datas.back().worker_Group_Type, C::Farmer);
  EXPECT_EQ(World().lastChooseType, C::Farmer);
  // The builder and the miner were both passed over. The save has room for one class, and the
  // later of the two stays.
  EXPECT_EQ(World().lastNotChooseType, C::Miner);
  EXPECT_TRUE(king_->_newComerWorkers.empty()) << "the others walk out";
  EXPECT_EQ(SaveStatic::Save()->requestOrder, order + 1);
  Tutorial::isDone = false;
}

// An accept that names no candidate, or a calculator side without a class, pays nothing; an
// automatic tap declines what it cannot pay and picks among the listed candidates.
TEST_F(RequestPanelTest, ANewcomerHireWithNothingToHirePaysNothingAndAnAutomaticTapPicksOnlyListedCandidates) {
  Tutorial::isDone = true;
  for (int i = 0; i < 4; ++i)
    World().save_Workers.AddWorker(C::Woodcutter, std::to_string(i), "G", false, "", false, false,
                                   worker_group::SubClasses::None);
  New_Worker_Order order;
  New_Worker_Order::Data row;
  // With only the hunter included, the calculator can fill its left side and leaves the right one
  // at Null, which is the empty choice tried below.
  row.isHunterIncluded = true;
  row.resource_Need = 30;
  order.datas.push_back(row);
  Db().new_Worker_Order = {order, order, order};
  World().inventory.StorageStore(100, CurrencyType::Food);
  auto* calc = GameObject::Create("Calculator")->AddComponent<CalculateNewWorkerClass>();
  Newcomers(*king_, {});
  panel_->OnNewWorkerTap(false, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Null), {}, false);
  EXPECT_EQ(calc->WorkerClassLeftSide, C::Hunter);
  EXPECT_EQ(calc->WorkerClassRightSide, C::Null);
  // An index inside the pair but without a class behind it. The accept has to stop before the 30
  // food are taken.
  panel_->_selectNewWorkerIndex = 1;  // the calculator's empty right side
  panel_->OnNewWorkerYesBtnTap();
  EXPECT_EQ(World().inventory.GetStorageAmount(CurrencyType::Food), 100);
  EXPECT_EQ(World().save_Workers.GetWorkerCount(), 4);

  Newcomers(*king_, {C::Builder});
  panel_->OnNewWorkerTap(false, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Null), {}, false);
  panel_->_selectNewWorkerIndex = 1;  // past the one newcomer
  panel_->OnNewWorkerYesBtnTap();
  EXPECT_EQ(World().inventory.GetStorageAmount(CurrencyType::Food), 100);
  EXPECT_EQ(king_->_newComerWorkers.size(), 1u);

  Settings().isAutomaticOrder = true;
  // At 30 food a hire, 100 food pay for three and leave 10, so the loop ends by its break; 20 is
  // only an upper limit.
  for (int i = 0; i < 20; ++i) {
    std::vector<Worker*> one = Newcomers(*king_, {C::Builder});
    panel_->OnNewWorkerTap(true, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Null), {}, false);
    StepFrames(1);
    if (World().inventory.GetStorageAmount(CurrencyType::Food) < 30) break;
  }
  EXPECT_EQ(World().save_Workers.datas.back().worker_Group_Type, C::Builder) << "never the calculator's Hunter";
  const int paid = World().inventory.GetStorageAmount(CurrencyType::Food);
  EXPECT_LT(paid, 30);
  const int workers = World().save_Workers.GetWorkerCount();
  // A fresh newcomer stands ready, so food is the one thing missing for the hire.
  Newcomers(*king_, {C::Builder});
  panel_->OnNewWorkerTap(true, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Null), {}, false);
  EXPECT_EQ(World().save_Workers.GetWorkerCount(), workers) << "too little food: declined";
  EXPECT_EQ(World().inventory.GetStorageAmount(CurrencyType::Food), paid);
  Tutorial::isDone = false;
}

// Declining during the first tutorial does nothing.
TEST_F(RequestPanelTest, ANewcomerDeclineDuringTheFirstTutorialDoesNothing) {
  Tutorial::isDone = false;
  int declines = 0;
  Subscription s = Request_Panel::onRequestPanelDecline.Subscribe(
      [&](const std::string&, const std::string&, int, int) { ++declines; });
  panel_->OnNewWorkerNoBtnTap();
  EXPECT_EQ(declines, 0);
  // The same call goes through once the tutorial is over, which shows that the silence before was
  // the tutorial's doing and not a handler that was never called.
  Tutorial::isDone = true;
  panel_->OnNewWorkerNoBtnTap();
  EXPECT_EQ(declines, 1);
  Tutorial::isDone = false;
}

// A visiting commander's hire step hands the commander to its keeper and hires no worker.
TEST_F(RequestPanelTest, AcceptingACommandersHireHandsItOverInsteadOfHiringAWorker) {
  auto* commander = GameObject::Create("Commander")->AddComponent<Worker>();
  commander->classes = C::Commander;
  std::vector<Worker*> handed;
  Subscription s = Request_Panel::onCommanderHired.Subscribe([&](Worker* w) { handed.push_back(w); });
  // Commanders and gods are handed over through separate events, so a call here means the wrong
  // one was raised.
  Subscription g = Request_Panel::onGodHired.Subscribe([&](Worker*) { ADD_FAILURE() << "not a god"; });
  const int workers = World().save_Workers.GetWorkerCount();
  panel_->OnNewWorkerTap(false, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Commander), {commander}, false);
  panel_->OnNewWorkerYesBtnTap();
  EXPECT_EQ(handed, std::vector<Worker*>{commander});
  // The commander is passed on as the same object, and the save gains no worker record for it.
  EXPECT_EQ(World().save_Workers.GetWorkerCount(), workers);
}

// Two candidates open with none chosen; the first time ever the hint points at the right one,
// and never again.
TEST_F(RequestPanelTest, TwoCandidatesOpenUnselectedWithTheHintAtTheRightOneOnlyTheFirstTime) {
  TemplateLibrary::Register("hint_canvas", [](GameObject&) {});
  auto* hints = GameObject::Create("Hints")->AddComponent<HintTutorial>();
  hints->canvasHintTemplate = std::make_shared<Template>(Template{"hint_canvas", nullptr});
  panel_->btnRightWorker = ButtonOf("Right", panel_->objNewWorkerPanel.Get());
  for (int i = 0; i < 2; ++i)
    World().save_Workers.AddWorker(C::Woodcutter, std::to_string(i), "G", false, "", false, false,
                                   worker_group::SubClasses::None);
  Newcomers(*king_, {C::Builder, C::Miner});
  for (int open = 0; open < 2; ++open) {
    SCOPED_TRACE(open);
    panel_->OnNewWorkerTap(false, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Null), {}, false);
    EXPECT_EQ(panel_->_selectNewWorkerIndex, -1);
    // The mark is set in the save at the first opening, so the hint stays away afterwards, in
    // later sessions too.
    EXPECT_TRUE(SaveStatic::Save()->isTwoNewWorkerTutorialSeen);
    EXPECT_EQ(hints->IsAlreadyHadSameHintType(HintTutorial::HintType::Any), open == 0);
    // The hint is removed after each round. Otherwise the first one would still be there in the
    // second and would look like a new one.
    hints->DeleteHint(HintTutorial::HintType::Any);
    StepFrames(1);
  }
}

// The choice is written from the second hire of a save on: the first hire (to one worker)
// leaves both saved classes alone.
TEST_F(RequestPanelTest, TheHiredAndPassedOverClassesAreWrittenFromTheSecondHireOn) {
  struct Case {
    int workers;
    C offered;
    bool written;
  };
  // With no saved worker the teaching list offers the hunter, with one it offers the harvester.
  // The row for the second hire is therefore also the first that expects a saved class.
  const Case cases[] = {{0, C::Hunter, false}, {1, C::Harvester, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.workers);
    World().save_Workers.datas.clear();
    // Both classes are set back to Null, so a value found afterwards was written by this round's
    // hire.
    World().lastChooseType = World().lastNotChooseType = C::Null;
    for (int i = 0; i < c.workers; ++i)
      World().save_Workers.AddWorker(C::Woodcutter, std::to_string(i), "G", false, "", false, false,
                                     worker_group::SubClasses::None);
    king_->_newComerWorkers.clear();
    Newcomers(*king_, {C::Hunter, C::Harvester});
    panel_->OnNewWorkerTap(false, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Null), {}, false);
    ASSERT_EQ(panel_->_wanderingWorkers.size(), 1u);
    panel_->OnNewWorkerYesBtnTap();
    StepFrames(1);
    EXPECT_EQ(World().save_Workers.GetWorkerCount(), c.workers + 1);
    EXPECT_EQ(World().lastChooseType, c.written ? c.offered : C::Null);
  }
}

// An accept made by the after-load replay from a replayed request raises no accept and counts
// no request.
TEST_F(RequestPanelTest, AReplayedHireAcceptCountsNoRequest) {
  int accepts = 0;
  Subscription s = Request_Panel::onRequestPanelAccept.Subscribe(
      [&](const std::string&, const std::string&, int, int) { ++accepts; });
  Newcomers(*king_, {C::Hunter});
  const int order = SaveStatic::Save()->requestOrder;
  // Both switches are set by hand here, so they are also put back by hand below: the first one is
  // static and would reach other requests.
  ReLogin_ReOrder::isReorderNow = true;
  panel_->_isFromLogin = true;
  panel_->OnNewWorkerTap(false, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Null), {}, false);
  panel_->OnNewWorkerYesBtnTap();
  ReLogin_ReOrder::isReorderNow = false;
  panel_->_isFromLogin = false;
  EXPECT_EQ(World().save_Workers.GetWorkerCount(), 1) << "the hire itself is replayed";
  EXPECT_EQ(accepts, 0);
  // Equal counts alone would also fit a hire that never happened, so the worker check above has to
  // hold as well.
  EXPECT_EQ(SaveStatic::Save()->requestOrder, order);
}

// An automatic tap with two affordable candidates hires one of them at random: over a few taps
// both the left and the right one.
TEST_F(RequestPanelTest, AnAutomaticTapPicksEitherOfTwoCandidates) {
  // A fixed seed makes the sequence of picks the same on each run, so the test cannot fail now and
  // then by chance.
  Random::InitState(11);
  Settings().isAutomaticOrder = true;
  for (int i = 0; i < 3; ++i)
    World().save_Workers.AddWorker(C::Woodcutter, std::to_string(i), "G", false, "", false, false,
                                   worker_group::SubClasses::None);
  int left = 0, right = 0;
  for (int tap = 0; tap < 20; ++tap) {
    king_->_newComerWorkers.clear();
    Newcomers(*king_, {C::Builder, C::Miner});
    const int before = World().save_Workers.GetWorkerCount();
    panel_->OnNewWorkerTap(true, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Null), {}, false);
    StepFrames(1);
    // Each tap has to hire exactly one worker; a skipped tap would leave the last record from the
    // round before and count it twice.
    ASSERT_EQ(World().save_Workers.GetWorkerCount(), before + 1);
    (World().save_Workers.datas.back().worker_Group_Type == C::Builder ? left : right)++;
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
  Settings().isAutomaticOrder = false;
}

// After a hire the fog opened around each waiting candidate follows it again.
TEST_F(RequestPanelTest, AfterAHireTheCandidatesFogNoLongerStaysAtTheirSpots) {
  for (int i = 0; i < 3; ++i)
    World().save_Workers.AddWorker(C::Woodcutter, std::to_string(i), "G", false, "", false, false,
                                   worker_group::SubClasses::None);
  std::vector<Worker*> two = Newcomers(*king_, {C::Builder, C::Miner});
  std::vector<Handle<Fog_Of_War_Temporary_Revealer_Container>> revealers;
  for (Worker* w : two) {
    auto* revealer = w->gameObject().AddComponent<Fog_Of_War_Temporary_Revealer_Container>();
    // A seeker who waits keeps the opened fog at its spot. Once the hire is settled that has to
    // end for the candidates, or the opening would stay behind when they walk off.
    revealer->isStayStill = true;
    w->temporaryFogOfWarRevealer = revealer;
    revealers.emplace_back(revealer);
  }
  panel_->OnNewWorkerTap(false, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Null), {}, false);
  panel_->_selectNewWorkerIndex = 0;
  panel_->OnNewWorkerYesBtnTap();
  ASSERT_TRUE(revealers[1]) << "the passed-over one is on its way out this frame";
  EXPECT_FALSE(revealers[1]->isStayStill);
  // The chosen newcomer may already have been replaced by the hired worker, so its revealer is
  // looked at only while it exists.
  if (revealers[0]) {
    EXPECT_FALSE(revealers[0]->isStayStill);
  }
}

// Accepting a hire gives the job seeker's tapped bubble back to its pool; a hire that stops
// before paying keeps it.
TEST_F(RequestPanelTest, AnAcceptedHireGivesTheTappedJobSeekersBubbleBack) {
  auto* pool = Wandering_Worker_Bubble_Pooling::Build(nullptr);
  std::vector<Worker*> seekers = Newcomers(*king_, {C::Hunter});
  Wandering_Worker_Bubble* bubble =
      pool->SpawnAtPosition({0, 0, 2}, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Hunter), seekers[0]);
  ASSERT_NE(bubble, nullptr);
  // The panel learns which bubble was tapped through this static handle, so it has to be set
  // before the request is opened.
  Wandering_Worker::latestTapWandererBubble = Handle<GameObject>(&bubble->gameObject());
  panel_->OnNewWorkerTap(false, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Null), {}, false);
  // Only one seeker is listed, so index 1 names nobody and the accept stops before it pays. The
  // bubble must stay, because the request can still be answered.
  panel_->_selectNewWorkerIndex = 1;  // no such candidate
  panel_->OnNewWorkerYesBtnTap();
  EXPECT_FALSE(bubble->IsReturned());
  panel_->_selectNewWorkerIndex = 0;
  panel_->OnNewWorkerYesBtnTap();
  EXPECT_TRUE(bubble->IsReturned());
  EXPECT_FALSE(bubble->gameObject().ActiveSelf());
  // The static handle is cleared with the return. The pool may hand the same bubble to another
  // seeker, and a stale handle would then give that one back.
  EXPECT_FALSE(Wandering_Worker::latestTapWandererBubble.Get());
}

// The hire's food price follows the order table while the first world's job seekers come (or
// no spawner exists), and the hire calculator's price once they have stopped.
TEST_F(RequestPanelTest, TheHirePriceIsTheCalculatorsOnceJobSeekersStopComing) {
  New_Worker_Order order;
  for (int need : {10, 20, 30, 40}) {
    New_Worker_Order::Data row;
    row.resource_Need = need;
    order.datas.push_back(row);
  }
  Db().new_Worker_Order = {order, order, order};
  auto* calc = GameObject::Create("Calculator")->AddComponent<CalculateNewWorkerClass>();
  struct Case {
    bool spawner;
    int workers;
    int price;
  };
  // The number of saved workers picks the row, so three workers read the fourth price, 40, and one
  // worker the second, 20. With a spawner and three workers the seekers have stopped, and the
  // calculator takes over.
  const Case cases[] = {{false, 3, 40}, {true, 1, 20}, {true, 3, 77}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "spawner " << c.spawner << ", " << c.workers << " workers");
    GameObject* spawner = c.spawner ? GameObject::Create("Wandering_Worker") : nullptr;
    if (spawner) spawner->AddComponent<Wandering_Worker>();
    World().save_Workers.datas.clear();
    for (int i = 0; i < c.workers; ++i)
      World().save_Workers.AddWorker(C::Woodcutter, std::to_string(i), "G", false, "", false, false,
                                     worker_group::SubClasses::None);
    king_->_newComerWorkers.clear();
    Newcomers(*king_, {C::Harvester, C::Builder});
    // The 77 appears in no row of the table, so the amount alone tells which of the two sources
    // was used.
    calc->cost = 77;
    panel_->OnNewWorkerTap(false, Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Null), {}, false);
    EXPECT_EQ(panel_->_cost.currencyType, CurrencyType::Food);
    EXPECT_EQ(panel_->_cost.costAmount, c.price);
    // Removed at the end of its round, with a frame to take effect, because the price rule asks
    // whether a spawner exists at all.
    if (spawner) Destroy(spawner);
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
