/*
 * Drives the settings panel and the panels reached from it through the real templates and the
 * panel spawner. The fixture rebuilds the world scene's canvas with its spawner entries and HUD
 * button, and tests then either click that button or spawn a panel type directly. Spawning takes
 * frames, so a test steps the engine before it looks a panel up. Panels, loaders, the save and the
 * preferences are reached through statics, which is why set-up and tear-down reset them around
 * each test.
 */
#include "game/services/Setting_UI.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/ui/Ui.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/panels/Auto_Scroll.hpp"
#include "game/presentation/flow/Loading.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/panels/SaveRecoveryPanel.hpp"
#include "game/scenes/Hud_Templates.hpp"
#include "game/scenes/Setting_Templates.hpp"
#include "game/services/AccountDeletionPanel.hpp"
#include "game/services/EmailUsPanel.hpp"
#include "game/services/Setting_Panel.hpp"
#include "game/services/Setting_Toggle.hpp"
#include "game/services/WhatNewPanel.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class SettingUiTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    // Static panel handles outlive a single test, so they are emptied first; otherwise the
    // assertions on Instance could be met by a panel from an earlier test.
    Setting_Panel::Instance.Reset();
    WhatNewPanel::Instance.Reset();
    Loading::Instance.Reset();
    Prefs::Open(data_.Path());
    // The static holds a pointer to this fixture's own save, so TearDown has to clear it before
    // the fixture is destroyed.
    SaveStatic::SetSave(&save_);
    Setting_Templates::RegisterTemplates();
    Hud_Templates::RegisterTemplates();
    GameObject::Create("Loader")->AddComponent<GetAsset>();
    GameObject::Create("Registry")->AddComponent<AddressableLoading>();
    // As the world scene builds it.
    GameObject* hud = GameObject::Create("SettingsCanvas", nullptr, false);
    hud->AddComponent<Canvas>()->sortingOrder = 10;
    hud->AddComponent<CanvasScaler>();
    RectTransform::Of(*hud);
    auto* spawner = hud->AddComponent<PanelSpawner>();
    // Both template sets add entries to the same spawner, so settings panels and HUD panels can
    // all be requested by type from one place.
    Setting_Templates::AddSpawnerEntries(*spawner);
    Hud_Templates::AddSpawnerEntries(*spawner);
    button_ = Setting_Templates::BuildHud(*hud);
    // Activation comes last, when the spawner already has its entries and the button has been
    // built under the canvas.
    hud->SetActive(true);
    canvas_ = hud;
  }
  void TearDown() override {
    // A test may have pointed the data holder at an object of its own scene, so the pointer is
    // dropped here along with the one to the save.
    DataHolder::SetData(nullptr);
    SaveStatic::SetSave(nullptr);
    GetAsset::Instance.Reset();
    AddressableLoading::Instance.Reset();
    Setting_Panel::Instance.Reset();
    WhatNewPanel::Instance.Reset();
    SaveRecoveryPanel::Instance.Reset();
    EmailUsPanel::Instance.Reset();
    TemplateLibrary::Reset();
    AssetService::Reset();
    Prefs::Close();
  }

  // Spawns a panel, gives the request three frames to finish, then shows it and allows two more
  // frames for layout and scrolling to settle. The result is null when nothing was spawned, so
  // callers assert on it before use.
  GameObject* SpawnAndShow(PanelSpawner::PanelType type) {
    PanelSpawner::Instance->Spawn(type);
    StepFrames(3);
    GameObject* panel = PanelSpawner::Instance->SpawnedPanel(type);
    if (panel) panel->GetComponent<Base_Panel>()->ShowPanel(1, false, false);
    StepFrames(2);
    return panel;
  }

  Save save_;
  GameObject* canvas_ = nullptr;
  GameObject* button_ = nullptr;
};

TEST_F(SettingUiTest, TheHudButtonAppearsAtTheWorldStartOnceTheIntroIsWatched) {
  auto* holder = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
  DataHolder::SetData(holder);
  World_Controller::onInit().Raise();
  // The holder's save has no watched cut scene yet, so this first world start must leave the
  // button hidden. Only the second one, raised after entry 0 is added, may show it.
  EXPECT_FALSE(button_->ActiveSelf());
  holder->Save().cutSceneWatched = {0};
  World_Controller::onInit().Raise();
  EXPECT_TRUE(button_->ActiveSelf());
}

TEST_F(SettingUiTest, TheHudButtonCreatesAndOpensTheSettingsPanel) {
  // The button is switched on by hand, because no world start is raised in this test.
  button_->SetActive(true);
  StepFrames(1);
  button_->GetComponent<Button>()->onClick.Raise();
  StepFrames(5);
  ASSERT_TRUE(Setting_Panel::Instance);
  EXPECT_TRUE(Setting_Panel::Instance->IsAnyPanelOpen());
  // Opening the panel with no stored value leaves the sound effects preference at full volume,
  // 1.0.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("sfx"), 1.0f);
  EXPECT_FALSE(Setting_Panel::Instance->_doNotSellToggleObject->ActiveSelf());
  EXPECT_FALSE(Setting_Panel::Instance->_appleConnectButton->gameObject().ActiveSelf());
  EXPECT_TRUE(Loading::Instance);
}

TEST_F(SettingUiTest, WhatsNewClosesTheSettingsAndOpensItsPanel) {
  button_->SetActive(true);
  StepFrames(1);
  button_->GetComponent<Button>()->onClick.Raise();
  StepFrames(5);
  ASSERT_TRUE(Setting_Panel::Instance);
  Setting_Panel::Instance->btnWhatsNew->onClick.Raise();
  // The settings have to finish closing and the next panel has to be spawned and opened, so this
  // waits far longer than the five frames used for a plain opening.
  StepFrames(40);
  ASSERT_TRUE(WhatNewPanel::Instance);
  EXPECT_TRUE(WhatNewPanel::Instance->IsAnyPanelOpen());
  EXPECT_FALSE(Setting_Panel::Instance->IsAnyPanelOpen());
}

TEST_F(SettingUiTest, EveryPanelTheSettingsOpenHasATemplate) {
  using Type = PanelSpawner::PanelType;
  for (Type type : {Type::Setting, Type::DoNotSellPanel, Type::RestorePurchase, Type::MailBox, Type::EmailUs,
                    Type::WhatNew, Type::MoreGames, Type::AccountDeletionPanel, Type::Facebook, Type::Reviewman,
                    Type::Language}) {
    SCOPED_TRACE(static_cast<int>(type));
    bool answered = false;
    // The callback and the spawned object are checked separately: a request could be answered
    // without producing a panel, and a panel without a Base_Panel component could not be shown by
    // SpawnAndShow.
    PanelSpawner::Instance->Spawn(type, [&] { answered = true; });
    StepFrames(3);
    EXPECT_TRUE(answered);
    GameObject* panel = PanelSpawner::Instance->SpawnedPanel(type);
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->GetComponent<Base_Panel>(), nullptr);
  }
}

// The canvas counts y down: a title at the top has a smaller y than the window's middle.
TEST_F(SettingUiTest, PanelTitlesAndCloseButtonsSitAtTheTopOfTheirWindows) {
  using Type = PanelSpawner::PanelType;
  for (Type type : {Type::Setting, Type::Language, Type::AccountDeletionPanel, Type::EmailUs, Type::MailBox,
                    Type::ExitGame, Type::SaveRecovery}) {
    SCOPED_TRACE(static_cast<int>(type));
    GameObject* panel = SpawnAndShow(type);
    ASSERT_NE(panel, nullptr);
    GameObject* window = panel->FindChild("Window");
    ASSERT_NE(window, nullptr);
    Rect w = RectTransform::Of(*window)->ScreenRect();
    Rect title = RectTransform::Of(*window->FindChild("Title"))->ScreenRect();
    Rect close = RectTransform::Of(*window->FindChild("Close"))->ScreenRect();
    // The title's centre must lie in the top fifth of the window. For a window at y 100 with
    // height 500 the limit is 100 + 500 * 0.2 = 200, so a centre at 150 passes and one at 350, the
    // middle, fails.
    EXPECT_LT(title.Center().y, w.y + w.height * 0.2f);
    // The title's upper edge may touch the window's upper edge but not stick out above it.
    EXPECT_GE(title.y, w.y);
    EXPECT_LT(close.Center().y, w.y + w.height * 0.2f);
    // The close button is only required to be in the right half, which leaves its exact corner
    // offset free to change.
    EXPECT_GT(close.Center().x, w.Center().x);
  }
  // The settings' first row, the sound effects, comes right under the title.
  Rect sfx = RectTransform::Of(Setting_Panel::Instance->sfxToggle->gameObject())->ScreenRect();
  // The settings panel was spawned as the first type of the loop above, so its instance can still
  // be measured here.
  Rect apple = RectTransform::Of(Setting_Panel::Instance->_appleConnectButton->gameObject())->ScreenRect();
  EXPECT_LT(sfx.y, apple.y);
}

TEST_F(SettingUiTest, TheDeleteConfirmationSaysWhatDeletingDoes) {
  // The table is loaded before the panel is spawned, and its text is unique to this test, so a
  // match proves that the label was filled through the localization key.
  Localization::LoadTableText(
      "Key,English\nCode,en\naccount_deletion_explanation,Deleting erases your village for good.\n", "test.csv");
  GameObject* panel = SpawnAndShow(PanelSpawner::PanelType::AccountDeletionPanel);
  ASSERT_NE(panel, nullptr);
  GameObject* explanation = panel->FindChild("Window/Explanation");
  ASSERT_NE(explanation, nullptr);
  // Passing true includes inactive children in the search; the visibility of the explanation is
  // checked on its own in the next expectation.
  EXPECT_EQ(explanation->GetComponentInChildren<Text>(true)->text(), "Deleting erases your village for good.");
  EXPECT_TRUE(explanation->ActiveInHierarchy());
}

TEST_F(SettingUiTest, TheEmailPanelOpensTheSaveRecoveryPanelScrolledToTheTop) {
  GameObject* email = SpawnAndShow(PanelSpawner::PanelType::EmailUs);
  ASSERT_NE(email, nullptr);
  ASSERT_TRUE(EmailUsPanel::Instance);
  ASSERT_TRUE(EmailUsPanel::Instance->_saveRecoveryButton);
  EmailUsPanel::Instance->_saveRecoveryButton->Click();
  StepFrames(5);
  ASSERT_TRUE(SaveRecoveryPanel::Instance);
  EXPECT_TRUE(SaveRecoveryPanel::Instance->IsAnyPanelOpen());
  Auto_Scroll* scroll = SaveRecoveryPanel::Instance->_autoScroll.Get();
  ASSERT_NE(scroll, nullptr);
  ASSERT_NE(scroll->m_ScrollRect(), nullptr);
  // A normalized position of 1 is the top of the scroll content and 0 is the bottom.
  EXPECT_FLOAT_EQ(scroll->m_ScrollRect()->VerticalNormalizedPosition(), 1.0f);

  // Read down, closed with its okay button, shown again: back at the top.
  scroll->ForceToBottom();
  SaveRecoveryPanel::Instance->_okayButton->Click();
  // A second passes so that the closing can finish before the panel is expected to be closed and
  // is then opened again.
  StepSeconds(1);
  EXPECT_FALSE(SaveRecoveryPanel::Instance->IsAnyPanelOpen());
  EmailUsPanel::Instance->_saveRecoveryButton->Click();
  StepFrames(3);
  EXPECT_TRUE(SaveRecoveryPanel::Instance->IsAnyPanelOpen());
  EXPECT_FLOAT_EQ(scroll->m_ScrollRect()->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(SettingUiTest, TheSettingsRowsScrollAndShowingThePanelJumpsThemToTheTop) {
  GameObject* panel = SpawnAndShow(PanelSpawner::PanelType::Setting);
  ASSERT_NE(panel, nullptr);
  Auto_Scroll* scroll = Setting_Panel::Instance->_autoScroll.Get();
  ASSERT_NE(scroll, nullptr);
  ASSERT_NE(scroll->m_ScrollRect(), nullptr);
  // Moving the rows to the bottom first gives the final check its meaning: without it the position
  // could be 1 simply because nobody had scrolled.
  scroll->ForceToBottom();
  Setting_Panel::Instance->HidePanel();
  StepSeconds(1);
  Setting_Panel::Instance->ShowPanel(1, false, false);
  StepFrames(1);
  EXPECT_FLOAT_EQ(scroll->m_ScrollRect()->VerticalNormalizedPosition(), 1.0f);
}

}  // namespace
}  // namespace thornveil
