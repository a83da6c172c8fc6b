/*
 * Builds the real HUD and its services in a headless engine over a small save, then drives them
 * through the same static instances and events the game uses. Each test starts from the fixture's
 * finished scene, calls a component, steps simulated frames or seconds, and reads back text,
 * positions or active flags. The save and the template library are process-wide state, so the
 * fixture installs them before building and clears them afterwards. Most lookups go through an
 * `Instance` pointer, which is checked before it is used.
 */
#include "game/scenes/Hud_Templates.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/AssetFolder.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/ui/Ui.hpp"
#include "game/autobattler/HealthBarAutoBattler.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/bubbles/Action_Timer.hpp"
#include "game/presentation/bubbles/Action_Timer_Pooling.hpp"
#include "game/presentation/effects/AnyDebuffParticlePooling.hpp"
#include "game/presentation/effects/ArtifactPopParticlePooling.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/presentation/effects/ChargeAttackHitParticlePooling.hpp"
#include "game/presentation/effects/ChargingParticlePooling.hpp"
#include "game/presentation/effects/ChillParticlePooling.hpp"
#include "game/presentation/hud/Currency_Lerp.hpp"
#include "game/presentation/effects/DeadParticlePooling.hpp"
#include "game/presentation/bubbles/EmojiBubblePooling.hpp"
#include "game/presentation/bubbles/FloatingTextBubblePooling.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/panels/Lower_Panel.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubblePooling.hpp"
#include "game/presentation/effects/Request_Accepted_Pooling.hpp"
#include "game/presentation/effects/RunTrailParticlePooling.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/presentation/effects/Take_Damage_Particle_Pooling.hpp"
#include "game/presentation/effects/ThumbsUpPooling.hpp"
#include "game/presentation/panels/Unload_Pop_Up.hpp"
#include "game/presentation/panels/World_Pop_Up_Content.hpp"
#include "game/presentation/effects/ZapObjectParticlePooling.hpp"
#include "game/presentation/effects/ZombiePoofParticlePooling.hpp"
#include "game/units/AutoBattlerHealthBarPooling.hpp"
#include "game/world/Portal_UI.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The HUD and services as a world scene builds them, over a save with stored resources.
class HudTemplatesTest : public testing::EngineTest {
 protected:
  // Order matters here. The world data must exist before its inventory is dereferenced, and the
  // save and templates must be in place before the builders run. The canvas is created inactive so
  // that its components and children are all attached before `SetActive(true)` brings them to life
  // together; the single frame afterwards lets them start before a test body looks at them.
  HudTemplatesTest() {
    save_.InitializeWorldData(0, 0);
    SaveStatic::SetSave(&save_);
    Inventory& inventory = save_.GetWorldData(-1)->inventory;
    inventory.StorageStore(200, CurrencyType::Wood);
    inventory.StorageStore(7, CurrencyType::Stone);
    Hud_Templates::RegisterTemplates();
    hud_ = GameObject::Create("HudCanvas", nullptr, false);
    RectTransform::Of(*hud_)->Stretch();
    hud_->AddComponent<Canvas>();
    hud_->AddComponent<CanvasScaler>();
    Hud_Templates::BuildHud(*hud_);
    Hud_Templates::BuildServices(*hud_);
    hud_->SetActive(true);
    StepFrames(1);
  }
  // `SaveStatic` holds the address of `save_`, a member that dies right after this body, so the
  // pointer is cleared first. Resetting the library keeps these templates from leaking into the
  // next test.
  ~HudTemplatesTest() override {
    SaveStatic::SetSave(nullptr);
    TemplateLibrary::Reset();
  }
  // Searches the whole engine by currency and returns the first match, or null when no counter is
  // built for that currency.
  Currency_Lerp* Counter(CurrencyType c) {
    for (auto* counter : engine_->FindObjectsOfType<Currency_Lerp>(true))
      if (counter->currencyType == c) return counter;
    return nullptr;
  }

  // Owned by the fixture and lent to `SaveStatic` by address, so it has to live as long as the HUD
  // can read it.
  Save save_;
  GameObject* hud_;
};

// Raising the init event is what makes the counters read the store: 200 wood and 7 stone appear as
// stored, while gems, which the fixture never stores, show a placeholder rather than 0.
TEST_F(HudTemplatesTest, CountersShowTheStoreAtTheWorldsStartAndCountUpAsTheIconsLand) {
  World_Controller::onInit().Raise();
  Currency_Lerp* wood = Counter(CurrencyType::Wood);
  ASSERT_NE(wood, nullptr);
  EXPECT_EQ(wood->Shown(), "200");
  EXPECT_EQ(Counter(CurrencyType::Stone)->Shown(), "7");
  EXPECT_EQ(Counter(CurrencyType::Gem)->Shown(), "??") << "never had gems";

  // A gain is stored first; the counter moves only as the flight lands.
  save_.GetWorldData(-1)->inventory.StorageStore(50, CurrencyType::Wood);
  ASSERT_TRUE(FlyEffectController::Instance);
  // The flight carries the same 50 that was just stored, so the counter ends at 200 + 50 = 250 and
  // agrees with the store again. One frame later the icon is still under way and 200 must stand;
  // six seconds leave ample time to land.
  FlyEffectController::Instance->FireParticle({540, 900, 0}, 50, CurrencyType::Wood);
  StepFrames(1);
  EXPECT_EQ(wood->Shown(), "200");
  StepSeconds(6);
  EXPECT_EQ(wood->Shown(), "250");
}

TEST_F(HudTemplatesTest, TheBarsStayOffAfterTheIntroUntilTheUpperBarWasShownOnce) {
  ASSERT_TRUE(Lower_Panel::Instance);
  Lower_Panel* bars = Lower_Panel::Instance.Get();
  bars->OnEndCutscene();
  EXPECT_FALSE(bars->_upperBar->ActiveSelf());
  EXPECT_FALSE(bars->_lowerBar->ActiveSelf());
  // Both bars are asked for, yet only the lower one may obey. The request alone does not unlock
  // the upper bar; `ShowUpperBarForFirstTime` does.
  bars->SetActiveMainMenu(true, Lower_Panel::PanelControl::Both, false);
  EXPECT_TRUE(bars->_lowerBar->ActiveSelf());
  EXPECT_FALSE(bars->_upperBar->ActiveSelf()) << "the upper bar waits for its first showing";
  bars->ShowUpperBarForFirstTime();
  EXPECT_TRUE(bars->_upperBar->ActiveInHierarchy());
}

TEST_F(HudTemplatesTest, TheMenuBarsSlideOutWithTheHideAndBackWithTheShow) {
  // The menu's controller as the game ships it.
  testing::TempFolder assets;
  std::filesystem::create_directories(assets.Path() / "animators");
  const char* file = "anim_hud_main_menu.json";
  std::filesystem::copy_file(std::filesystem::path(TEST_SOURCE_ROOT) / "assets" / "animators" / file,
                             assets.Path() / "animators" / file);
  // The temporary folder holds just the one controller, so exactly one asset must be registered.
  // The HUD already exists by now, so its animator has to pick the controller up after being
  // built.
  ASSERT_EQ(AssetFolder::Register(assets.Path()), 1);
  Lower_Panel* bars = Lower_Panel::Instance.Get();
  ASSERT_NE(bars, nullptr);
  bars->ShowUpperBarForFirstTime();
  // Lets the first showing settle, because the positions read next serve as the rest point for
  // every later comparison.
  StepSeconds(1.0);
  RectTransform* upper = RectTransform::Of(*bars->_upperBar);
  RectTransform* lower = RectTransform::Of(*bars->_lowerBar);
  const float upperRest = upper->anchoredPosition.y, lowerRest = lower->anchoredPosition.y;

  bars->SetActiveMainMenu(false, Lower_Panel::PanelControl::Both, false);
  EXPECT_EQ(bars->_animator->CurrentState(), Lower_Panel::HIDE_ANIMATION_NAME);
  // Sampled twice: after 0.1 s only the direction is checked, and after 0.4 s in all each bar must
  // be more than 200 units from rest. A bar that jumps the wrong way first or barely moves fails
  // one of the two.
  StepSeconds(0.1);
  EXPECT_LT(upper->anchoredPosition.y, upperRest) << "the upper bar leaves upwards";
  EXPECT_GT(lower->anchoredPosition.y, lowerRest) << "the lower bar leaves downwards";
  StepSeconds(0.3);
  EXPECT_LT(upper->anchoredPosition.y, upperRest - 200.0f);
  EXPECT_GT(lower->anchoredPosition.y, lowerRest + 200.0f);

  bars->SetActiveMainMenu(true, Lower_Panel::PanelControl::Both, false);
  EXPECT_EQ(bars->_animator->CurrentState(), Lower_Panel::SHOW_ANIMATION_NAME);
  // The show must end exactly on the measured rest positions, otherwise the bars would drift a
  // little with each hide and show.
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(upper->anchoredPosition.y, upperRest);
  EXPECT_FLOAT_EQ(lower->anchoredPosition.y, lowerRest);
}

// Works for any pool type with a static `Instance`. It returns void because gtest's `ASSERT_`
// macros need that, and a failed one leaves only this helper, so the remaining pools are still
// tried. The trace names the pool, since all failures would otherwise point at the same lines.
template <class Pool>
void ExpectSpawns(const char* name) {
  SCOPED_TRACE(name);
  ASSERT_TRUE(Pool::Instance);
  GameObject* copy = Pool::Instance->SpawnAndReturnObject({1, 0, 2}, 1.0f);
  ASSERT_NE(copy, nullptr);
  // A bare object would pass the null check; having components shows that the copy was made from a
  // template with content.
  EXPECT_FALSE(copy->Components().empty());
  Pool::Instance->Return(copy);
}

// The list is written by hand, so a pool added to the HUD is covered only once it gets a line
// here.
TEST_F(HudTemplatesTest, EveryEffectPoolIsInTheSceneAndHandsOutCopiesOfItsTemplate) {
  ExpectSpawns<Action_Timer_Pooling>("Action_Timer_Pooling");
  ExpectSpawns<NotEnoughCostBubblePooling>("NotEnoughCostBubblePooling");
  ExpectSpawns<EmojiBubblePooling>("EmojiBubblePooling");
  ExpectSpawns<FloatingTextBubblePooling>("FloatingTextBubblePooling");
  ExpectSpawns<ThumbsUpPooling>("ThumbsUpPooling");
  ExpectSpawns<ArtifactPopParticlePooling>("ArtifactPopParticlePooling");
  ExpectSpawns<ChargeAttackHitParticlePooling>("ChargeAttackHitParticlePooling");
  ExpectSpawns<ChargingParticlePooling>("ChargingParticlePooling");
  ExpectSpawns<ChillParticlePooling>("ChillParticlePooling");
  ExpectSpawns<DeadParticlePooling>("DeadParticlePooling");
  ExpectSpawns<RunTrailParticlePooling>("RunTrailParticlePooling");
  ExpectSpawns<State_Change_Particle_Pooling>("State_Change_Particle_Pooling");
  ExpectSpawns<Take_Damage_Particle_Pooling>("Take_Damage_Particle_Pooling");
  ExpectSpawns<ZombiePoofParticlePooling>("ZombiePoofParticlePooling");
  ExpectSpawns<ZapObjectParticlePooling>("ZapObjectParticlePooling");
  ExpectSpawns<Request_Accepted_Pooling>("Request_Accepted_Pooling");
  ExpectSpawns<AnyDebuffParticlePooling>("AnyDebuffParticlePooling");
}

// A fighter's bar from its pool: the SP fill under the HP fill follows its share, the SP part
// is off until the fighter's battle switches it on, and the cooldown slider shows only while a
// cooldown runs.
TEST_F(HudTemplatesTest, TheFightersBarShowsItsSpPartWhenSwitchedAndItsCooldownOnlyWhileItRuns) {
  ASSERT_TRUE(AutoBattlerHealthBarPooling::Instance);
  GameObject* object = AutoBattlerHealthBarPooling::Instance->SpawnAndReturnObject({0, 0, 0}, 1.0f);
  ASSERT_NE(object, nullptr);
  auto* bar = object->GetComponent<HealthBarAutoBattler>();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->HpFillImage() && bar->SpFillImage() && bar->_spBar && bar->_cooldownSlider);
  EXPECT_FALSE(bar->_spBar->ActiveSelf());
  EXPECT_FALSE(bar->_cooldownSlider->gameObject().ActiveSelf());
  bar->HUDSetActive(true);
  EXPECT_TRUE(bar->_spBar->ActiveSelf());
  const float undefined = std::numeric_limits<float>::quiet_NaN();
  // The slider shows only for a share strictly between 0 and 1, and its value is clamped: -0.25
  // gives 0 and 1.5 gives 1. NaN counts as 0. The cases share one bar and their order helps:
  // "undefined" follows "done", so the slider must really be moved from 1 back to 0 instead of
  // keeping its old value.
  struct Case {
    const char* name;
    float cooldown;
    bool shown;
    float value;
  } cases[] = {{"half way", 0.5f, true, 0.5f},        {"not begun", 0.0f, false, 0.0f}, {"done", 1.0f, false, 1.0f},
               {"undefined", undefined, false, 0.0f}, {"below", -0.25f, false, 0.0f},   {"over", 1.5f, false, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bar->UpdateBar(0.75f, 0.25f, c.cooldown);
    EXPECT_FLOAT_EQ(bar->HpFillImage()->fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(bar->SpFillImage()->fillAmount, 0.25f);
    Slider* slider = bar->_cooldownSlider.Get();
    EXPECT_EQ(slider->gameObject().ActiveSelf(), c.shown);
    EXPECT_FLOAT_EQ(slider->Value(), c.value);
    ASSERT_TRUE(slider->fillRect);
    // The fill is drawn by moving its right anchor, so a value of 0.5 must put `anchorMax.x` at
    // 0.5; a correct value alone would not prove the picture follows.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, c.value) << "the fill reaches the value's share";
  }
  bar->HUDSetActive(false);
  EXPECT_FALSE(bar->_spBar->ActiveSelf());
}

TEST_F(HudTemplatesTest, TheUnloadPopUpShowsTheAmountAtTheWorldPointAndIsReused) {
  ASSERT_TRUE(Unload_Pop_Up::Instance);
  Unload_Pop_Up::Instance->ShowWorldPopUp({3, 0, 4}, "+12", nullptr, 0.5f);
  ASSERT_EQ(Unload_Pop_Up::Instance->UsingPopUps().size(), 1u);
  World_Pop_Up_Content* shown = Unload_Pop_Up::Instance->UsingPopUps().front().Get();
  EXPECT_EQ(shown->transform().Position(), glm::vec3(3, 0, 4));
  EXPECT_EQ(shown->_amountText->text(), "+12");
  EXPECT_EQ(shown->gameObject().GetComponent<Canvas>()->renderMode, Canvas::RenderMode::WorldSpace);
  // Two seconds outlast the pop-up, which must then leave the in-use list by itself. The next call
  // has to yield the same pointer, proving that the finished pop-up was taken again and no second
  // one was made.
  StepSeconds(2);
  EXPECT_TRUE(Unload_Pop_Up::Instance->UsingPopUps().empty());
  Unload_Pop_Up::Instance->ShowWorldPopUp({0, 0, 0}, "+1", nullptr, 0.5f);
  EXPECT_EQ(Unload_Pop_Up::Instance->UsingPopUps().front().Get(), shown);
}

// The action-timer bubble shows over the world point it is placed at, like the pop-ups.
TEST_F(HudTemplatesTest, TheActionTimerBubbleIsAWorldCanvas) {
  ASSERT_TRUE(Action_Timer_Pooling::Instance);
  engine::GameObject* bubble = Action_Timer_Pooling::Instance->GetObjectFromPool();
  ASSERT_NE(bubble, nullptr);
  ASSERT_NE(bubble->GetComponentInChildren<Action_Timer>(true), nullptr);
  // The canvas is looked up on the bubble's root, the object that gets placed, while the timer may
  // sit on a child.
  auto* canvas = bubble->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode, Canvas::RenderMode::WorldSpace);
}

TEST_F(HudTemplatesTest, TheTutorialsPointersHaveTheirTemplates) {
  ASSERT_TRUE(HintTutorial::Instance);
  HintTutorial::Instance->ShowInWorld({2, 0, 5}, HintTutorial::HintType::Any);
  HintTutorial::Instance->ShowInCanvas({100, 200}, HintTutorial::HintType::NewWorkerHireTap, hud_);
  // World and canvas hints share one list, so one of each gives two entries, and each can then be
  // looked up by its hint type.
  ASSERT_EQ(HintTutorial::Instance->Datas().size(), 2u);
  EXPECT_TRUE(HintTutorial::Instance->IsAlreadyHadSameHintType(HintTutorial::HintType::Any));
  EXPECT_EQ(HintTutorial::Instance->GetWorldHintPosition(HintTutorial::HintType::Any), glm::vec3(2, 0, 5));
}

// The world map's button waits hidden until the portal feature opens, its press wired to the map's
// opening; the badge on it holds a count and a single dot and stays off until something is new.
TEST_F(HudTemplatesTest, TheWorldMapButtonWaitsHiddenWithItsBadgeOff) {
  GameObject* button = hud_->FindChild("WorldMapButton");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->ActiveSelf());
  auto* ui = button->GetComponent<Portal_UI>();
  ASSERT_NE(ui, nullptr);
  // Compares pointers, so the script must hold the button on its own object and not merely some
  // button.
  EXPECT_EQ(ui->btn.Get(), button->GetComponent<Button>());
  GameObject* badge = button->FindChild("Alert");
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->ActiveSelf());
  ASSERT_NE(badge->FindChild("Amount"), nullptr);
  EXPECT_NE(badge->FindChild("Amount")->GetComponentInChildren<Text>(true), nullptr);
  EXPECT_NE(badge->FindChild("JustOne"), nullptr);
}

// The exit panel's words are terms: picking another language rewrites them in place.
TEST_F(HudTemplatesTest, ThePanelsWordsFollowTheLanguageThePlayerPicks) {
  // Preferences are opened in the test's own data folder before any language is picked, and both
  // they and the localization are closed again at the end so later tests do not inherit Thai.
  Prefs::Open(data_.Path());
  Localization::Reset();
  // The first row names the languages and the second gives their codes; `SetLanguageAndCode` below
  // uses a matching pair from them. Each further row is a term with its text per language.
  ASSERT_TRUE(Localization::LoadTableText(
      "Key,English,Thai\nCode,en,th\nexit_game_title,Leave the game?,ออกจากเกมไหม?\nexit_game_yes,Exit,ออก\n"));
  // Only the key is given; the library finds the registered builder by it.
  Template exitPanel{"panel_exit_game", nullptr};
  GameObject* panel = TemplateLibrary::Instantiate(&exitPanel, hud_);
  ASSERT_NE(panel, nullptr);
  StepFrames(1);
  panel->GetComponent<Base_Panel>()->ShowPanel(1, false, false);
  StepFrames(1);
  Text* title = panel->FindChild("Window/Title")->GetComponentInChildren<Text>(true);
  Text* exit = panel->FindChild("Window/ExitButton")->GetComponentInChildren<Text>(true);
  EXPECT_EQ(title->text(), "Leave the game?");
  ASSERT_TRUE(Localization::SetLanguageAndCode("Thai", "th"));
  StepFrames(1);
  // The same `Text` pointers are read before and after the switch, so the labels must be rewritten
  // without rebuilding the panel.
  EXPECT_EQ(title->text(), "ออกจากเกมไหม?");
  EXPECT_EQ(exit->text(), "ออก");
  Localization::Reset();
  Prefs::Close();
}

}  // namespace
}  // namespace thornveil
