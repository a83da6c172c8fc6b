/*
 * Runs the settings interface as the world scene assembles it, from the button on the canvas
 * through the panel spawner to the panels it creates. Setup opens the preferences, publishes the
 * save, registers the templates and only then builds the canvas with its spawner entries and
 * button. The tests raise the world start or click the button, step a few frames so that the panel
 * can be loaded and opened, and then look it up through its static Instance. Teardown clears the
 * static services and singletons so that the next test starts without them.
 */
#include "game/presentation/Setting_UI.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/ui/Ui.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/World_Controller.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/Loading.hpp"
#include "game/presentation/PanelSpawner.hpp"
#include "game/presentation/RapidTapFix.hpp"
#include "game/presentation/Setting_Panel.hpp"
#include "game/presentation/Setting_Templates.hpp"
#include "game/services/WhatNewPanel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class SettingUiTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    Setting_Panel::Instance.Reset();
    WhatNewPanel::Instance.Reset();
    Loading::Instance.Reset();
    Prefs::Open(data_.Path());
    SaveStatic::SetSave(&save_);
    Setting_Templates::RegisterTemplates();
    GameObject::Create("Loader")->AddComponent<GetAsset>();
    GameObject::Create("Registry")->AddComponent<AddressableLoading>();
    // As the world scene builds it.
    GameObject* hud = GameObject::Create("SettingsCanvas", nullptr, false);
    hud->AddComponent<Canvas>()->sortingOrder = 10;
    hud->AddComponent<CanvasScaler>();
    RectTransform::Of(*hud);
    Setting_Templates::AddSpawnerEntries(*hud->AddComponent<PanelSpawner>());
    button_ = Setting_Templates::BuildHud(*hud);
    hud->SetActive(true);
    canvas_ = hud;
  }
  void TearDown() override {
    // Done for each test although one alone sets a holder: the pointer would otherwise outlive the
    // object it names.
    DataHolder::SetData(nullptr);
    SaveStatic::SetSave(nullptr);
    GetAsset::Instance.Reset();
    AddressableLoading::Instance.Reset();
    Setting_Panel::Instance.Reset();
    WhatNewPanel::Instance.Reset();
    TemplateLibrary::Reset();
    AssetService::Reset();
    Prefs::Close();
  }

  Save save_;
  GameObject* canvas_ = nullptr;
  GameObject* button_ = nullptr;
};

TEST_F(SettingUiTest, TheHudButtonAppearsAtTheWorldStartOnceTheIntroIsWatched) {
  auto* holder = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
  DataHolder::SetData(holder);
  // The first world start finds no watched cutscene and leaves the button hidden. After entry 0 is
  // stored the same event shows it, so the condition is evaluated again on each start.
  World_Controller::onInit().Raise();
  EXPECT_FALSE(button_->ActiveSelf());
  holder->Save().cutSceneWatched = {0};
  World_Controller::onInit().Raise();
  EXPECT_TRUE(button_->ActiveSelf());
}

TEST_F(SettingUiTest, TheHudButtonCreatesAndOpensTheSettingsPanel) {
  // Shown directly, which bypasses the intro condition that the test above covers.
  button_->SetActive(true);
  StepFrames(1);
  button_->GetComponent<Button>()->onClick.Raise();
  // The panel does not exist yet at the click, so these frames cover both creating it and opening
  // it.
  StepFrames(5);
  ASSERT_TRUE(Setting_Panel::Instance);
  EXPECT_TRUE(Setting_Panel::Instance->IsAnyPanelOpen());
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
  // Waits longer than the other steps because two things must finish: the settings close and the
  // next panel is created and opened.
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
    // Set by the callback, which captures it by reference, so the answer has to arrive within the
    // three frames stepped below, before this turn of the loop ends.
    bool answered = false;
    PanelSpawner::Instance->Spawn(type, [&] { answered = true; });
    StepFrames(3);
    EXPECT_TRUE(answered);
    GameObject* panel = PanelSpawner::Instance->SpawnedPanel(type);
    // Stops the whole test at the first type that yields no panel, as the next line reads a
    // component from it; the trace above names the type by its number.
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->GetComponent<Base_Panel>(), nullptr);
  }
}

}  // namespace
}  // namespace thornveil
