#include "engine/ui/EventSystem.hpp"

#include "engine/input/Input.hpp"
#include "engine/ui/Ui.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class EventSystemTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    Canvas::SetScreenSize({1080, 1920});
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  GameObject* MakeCanvas(const std::string& name, int order) {
    auto* o = GameObject::Create(name);
    o->AddComponent<Canvas>()->sortingOrder = order;
    return o;
  }
  Button* MakeButton(GameObject* parent, const std::string& name, int* clicks) {
    auto* o = GameObject::Create(name, parent);
    RectTransform::Of(*o)->Place({0.5f, 0.5f}, {0, 0}, {400, 200});
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    subs_.Add(b->AddListener([clicks] { ++*clicks; }));
    return b;
  }
  void Tap(glm::vec2 p) {
    Input::InjectTap(p);
    StepFrames(2);
  }
  Subscriptions subs_;
};

TEST_F(EventSystemTest, TapOnAButtonClicksIt) {
  int clicks = 0;
  MakeButton(MakeCanvas("Hud", 0), "Play", &clicks);
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  Tap({10, 10});
  EXPECT_EQ(clicks, 1);
}

// A button scrolled out of its scroll view's viewport is hidden there, and a tap where it lies
// reaches what shows beneath instead; the part inside the viewport still takes taps.
TEST_F(EventSystemTest, AButtonOutsideItsScrollViewsViewportTakesNoTap) {
  int below = 0, inList = 0;
  GameObject* hud = MakeCanvas("Hud", 0);
  // A title over y 150..350, drawn before the list.
  Button* title = MakeButton(hud, "Title", &below);
  RectTransform::Of(title->gameObject())->Place({0, 0}, {540, 250}, {400, 200});
  // The list's viewport covers y 300..900; its row straddles the top edge, over y 100..500.
  auto* view = GameObject::Create("View", hud);
  RectTransform::Of(*view)->Place({0, 0}, {0, 300}, {1080, 600});
  view->GetComponent<RectTransform>()->pivot = {0, 0};
  auto* content = GameObject::Create("Content", view);
  RectTransform::Of(*content)->sizeDelta = {1080, 3000};
  view->AddComponent<ScrollRect>()->content = RectTransform::Of(*content);
  Button* row = MakeButton(content, "Row", &inList);
  RectTransform::Of(row->gameObject())->Place({0, 0}, {540, 0}, {400, 400});
  Tap({540, 250});
  EXPECT_EQ(inList, 0) << "the row is hidden above the viewport";
  EXPECT_EQ(below, 1) << "the title shows there";
  Tap({540, 400});
  EXPECT_EQ(inList, 1) << "the row shows inside the viewport";
}

TEST_F(EventSystemTest, APanelAboveBlocksTheButtonBeneath) {
  int below = 0;
  MakeButton(MakeCanvas("Hud", 0), "Play", &below);
  auto* popup = MakeCanvas("Popup", 10);
  auto* backdrop = GameObject::Create("Backdrop", popup);
  RectTransform::Of(*backdrop)->Stretch();
  backdrop->AddComponent<Image>()->color = {0, 0, 0, 0};  // see-through, still blocking
  Tap({540, 960});
  EXPECT_EQ(below, 0);
  EXPECT_TRUE(EventSystem::IsPointerOverUI(*engine_, {540, 960}));
  backdrop->SetActive(false);
  Tap({540, 960});
  EXPECT_EQ(below, 1);
}

TEST_F(EventSystemTest, SortOrderNotCreationOrderDecidesWhatIsOnTop) {
  int low = 0, high = 0;
  auto* top = MakeCanvas("Top", 5);
  auto* bottom = MakeCanvas("Bottom", -1);
  MakeButton(top, "A", &high);
  MakeButton(bottom, "B", &low);
  Tap({540, 960});
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0);
  auto order = Canvas::InDrawOrder(*engine_);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(&order[0]->gameObject(), bottom);
}

// A bubble over a unit (a world canvas) never covers the HUD, even with a higher sort order.
TEST_F(EventSystemTest, ScreenCanvasesLieOverWorldCanvasesWhateverTheirOrder) {
  auto* bubble = MakeCanvas("Bubble", 6);
  bubble->GetComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
  auto* hud = MakeCanvas("Hud", 0);
  auto* overlay = MakeCanvas("Overlay", 3);
  auto order = Canvas::InDrawOrder(*engine_);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(&order[0]->gameObject(), bubble);
  EXPECT_EQ(&order[1]->gameObject(), hud);
  EXPECT_EQ(&order[2]->gameObject(), overlay);
}

TEST_F(EventSystemTest, DisabledButtonsAndNonInteractableGroupsIgnoreTaps) {
  int clicks = 0;
  auto* canvas = MakeCanvas("Hud", 0);
  auto* b = MakeButton(canvas, "Play", &clicks);
  b->interactable = false;
  Tap({540, 960});
  EXPECT_FALSE(UiQuery::Click(*engine_, "Hud/Play"));
  b->interactable = true;
  canvas->AddComponent<CanvasGroup>()->interactable = false;
  Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  canvas->GetComponent<CanvasGroup>()->interactable = true;
  EXPECT_TRUE(engine_->Click("Hud/Play"));  // the runner's scripted click
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressAndReleaseMustBeOnTheSameButton) {
  int a = 0, b = 0;
  auto* canvas = MakeCanvas("Hud", 0);
  MakeButton(canvas, "A", &a);
  auto* second = MakeButton(canvas, "B", &b);
  second->gameObject().GetComponent<RectTransform>()->anchoredPosition = {0, 500};
  Input::InjectTouch(0, {540, 960}, TouchPhase::Began);
  StepFrames(1);
  Input::InjectTouch(0, {540, 1460}, TouchPhase::Ended);
  StepFrames(1);
  EXPECT_EQ(a + b, 0);
}

}  // namespace
}  // namespace thornveil::engine
