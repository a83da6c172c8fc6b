/*
 * Exercises the back key over a stack of open panels. Showing a panel adds an entry to BackButton,
 * and Escape clicks a close button of the top entry; the entry goes when that panel hides. With no
 * panel open and the tutorial done, the press makes PanelSpawner bring up the exit panel instead.
 * Panels are given one frame after they are built, so that BackButton knows them before they are
 * shown.
 */
#include "game/presentation/panels/BackButton.hpp"

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiQuery.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/presentation/panels/ExitGamePanel.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::MakeButton;
using testing::MakeCanvas;
using testing::MakePanel;

class BackButtonTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    // The flag is static and holds back the exit offer while false, so it is set afresh for every
    // test.
    Tutorial::isDone = true;
    canvas_ = MakeCanvas();
    back_ = GameObject::Create("BackButton")->AddComponent<BackButton>();
  }
  void TearDown() override {
    // The engine's teardown runs no destroy hooks, so singletons would outlive it.
    GetAsset::Instance.Reset();
    SFX_Controller::Instance.Reset();
    AddressableLoading::Instance.Reset();
    TemplateLibrary::Reset();
    AssetService::Reset();
  }
  void PressBack() {
    // The injected key is handled during the next frame, which is why a press includes a step.
    Input::InjectKeyDown(KeyCode::Escape);
    StepFrames(1);
  }
  // A scene with the loader, the pending-load gate and a spawner that knows the exit panel.
  void AddSpawnerWithExitPanel() {
    GameObject::Create("Loader")->AddComponent<GetAsset>();
    GameObject::Create("Loading")->AddComponent<AddressableLoading>();
    // The builder runs when the template is instantiated, so the panel's parts are created and
    // wired together at that moment.
    TemplateLibrary::Register("panel_exit", [](GameObject& root) {
      RectTransform::Of(root)->Stretch();
      auto* body = GameObject::Create("Body", &root);
      RectTransform::Of(*body)->Stretch();
      auto* close = MakeButton(body, "Close");
      auto* exit = MakeButton(body, "Exit");
      auto* p = root.AddComponent<ExitGamePanel>();
      p->objsPanel = {Handle<GameObject>(body)};
      p->objsPanelToHide = {Handle<GameObject>(body)};
      p->btnsClose = std::make_shared<Base_Panel::CloseButtons>(Base_Panel::CloseButtons{Handle<Button>(close)});
      p->btnClose = Handle<Button>(close);
      p->btnExit = Handle<Button>(exit);
    });
    auto* spawnerObject = GameObject::Create("Spawner", canvas_);
    RectTransform::Of(*spawnerObject)->Stretch();
    auto* spawner = spawnerObject->AddComponent<PanelSpawner>();
    // The key must equal the registered template name; it also appears as the object's name in the
    // UiQuery path below.
    spawner->_editorDatas.push_back({PanelSpawner::PanelType::ExitGame, AssetReference{"panel_exit", ""}});
  }

  GameObject* canvas_ = nullptr;
  BackButton* back_ = nullptr;
};

TEST_F(BackButtonTest, TwoBackPressesCloseTheTopPanelThenTheOneBelow) {
  Button *closeA = nullptr, *closeB = nullptr;
  auto* a = MakePanel<Base_Panel>(canvas_, "A", &closeA);
  auto* b = MakePanel<Base_Panel>(canvas_, "B", &closeB);
  std::vector<std::string> clicks;
  // The listener hides the panel as a real close button would. Without that the entry would stay
  // on top and the second press would not reach A.
  auto sa = closeA->AddListener([&] {
    clicks.push_back("A");
    a->HidePanel();
  });
  auto sb = closeB->AddListener([&] {
    clicks.push_back("B");
    b->HidePanel();
  });
  StepFrames(1);
  // Panels() counts the panels BackButton knows, open or not, while BackButtonDatas() holds the
  // entries of those shown.
  EXPECT_EQ(back_->Panels().size(), 2u);
  a->ShowPanel();
  b->ShowPanel();
  PressBack();
  EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
  PressBack();
  EXPECT_EQ(clicks, (std::vector<std::string>{"B", "A"}));
  EXPECT_TRUE(back_->BackButtonDatas().empty());
}

TEST_F(BackButtonTest, ShowingTwiceKeepsOneEntryAndHiddenButtonsAreSkipped) {
  Button* close = nullptr;
  auto* a = MakePanel<Base_Panel>(canvas_, "A", &close);
  auto* hiddenFirst = MakeButton(&a->gameObject(), "Hidden");
  hiddenFirst->gameObject().SetActive(false);
  // The inactive button goes to the front of the list, so taking the first entry without looking
  // would click the wrong one.
  a->btnsClose->insert(a->btnsClose->begin(), Handle<Button>(hiddenFirst));
  int hiddenClicks = 0, clicks = 0;
  auto s1 = hiddenFirst->AddListener([&] { ++hiddenClicks; });
  auto s2 = close->AddListener([&] { ++clicks; });
  StepFrames(1);
  a->ShowPanel();
  a->ShowPanel();
  // A second entry for the same panel would cost the player an extra press to get past it.
  EXPECT_EQ(back_->BackButtonDatas().size(), 1u);
  PressBack();
  EXPECT_EQ(hiddenClicks, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(BackButtonTest, TopPanelWithoutCloseButtonsBlocksTheKey) {
  Button* closeA = nullptr;
  auto* a = MakePanel<Base_Panel>(canvas_, "A", &closeA);
  auto* b = MakePanel<Base_Panel>(canvas_, "B");
  // An emptied list still gives the panel a place on the stack, so B stays on top and keeps the
  // key from reaching A.
  b->btnsClose->clear();
  int clicksA = 0;
  auto s = closeA->AddListener([&] { ++clicksA; });
  StepFrames(1);
  a->ShowPanel();
  b->ShowPanel();
  PressBack();
  PressBack();
  EXPECT_EQ(clicksA, 0);
}

TEST_F(BackButtonTest, NothingOpenOffersTheExitPanel) {
  AddSpawnerWithExitPanel();
  GameObject::Create("Sound")->AddComponent<SFX_Controller>();
  // The counter is static and may carry over from earlier tests, so only its growth is compared.
  int sounds = SFX_Controller::requestPanelOpenCount;
  StepFrames(1);
  PressBack();
  // The panel arrives through the loader and the spawner, which takes a few frames after the
  // press.
  StepFrames(3);
  ASSERT_TRUE(ExitGamePanel::Instance);
  EXPECT_EQ(SFX_Controller::requestPanelOpenCount, sounds + 1);
  EXPECT_TRUE(ExitGamePanel::Instance->IsAnyPanelOpen());
  EXPECT_TRUE(UiQuery::IsShown(*engine_, "Canvas/Spawner/panel_exit/Body"));
  // The exit panel is now on the stack: the next press closes it.
  PressBack();
  // Closing takes time, so the open state is read after it has had 0.6 s to finish.
  StepSeconds(0.6);
  EXPECT_FALSE(ExitGamePanel::Instance->IsAnyPanelOpen());
}

TEST_F(BackButtonTest, NoExitPanelBeforeTheTutorialIsDoneOrWhileAPanelIsOpen) {
  AddSpawnerWithExitPanel();
  Tutorial::isDone = false;
  StepFrames(1);
  PressBack();
  StepFrames(3);
  EXPECT_FALSE(ExitGamePanel::Instance);

  Tutorial::isDone = true;
  auto* open = MakePanel<Base_Panel>(canvas_, "Open");
  // Dropping the list itself, unlike emptying it, keeps the panel off the stack; being open is
  // still enough to hold back the exit offer.
  open->btnsClose.reset();  // open, yet not on the back stack
  StepFrames(1);
  open->ShowPanel();
  PressBack();
  StepFrames(3);
  EXPECT_FALSE(ExitGamePanel::Instance);
}

}  // namespace
}  // namespace thornveil
