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

// Every element under the point, top first, each with its layer, through overlapping panels;
// what is hidden, clipped away by a scroll view, not a ray target or in a group that lets rays
// through is left out. The first is what a tap would hit.
TEST_F(EventSystemTest, RaycastAllListsEveryElementUnderThePointTopFirst) {
  auto image = [](GameObject* parent, const std::string& name, int layer, glm::vec2 at, glm::vec2 size) {
    auto* o = GameObject::Create(name, parent);
    RectTransform::Of(*o)->Place({0, 0}, at, size);
    o->GetComponent<RectTransform>()->pivot = {0, 0};
    o->SetLayer(layer);
    o->AddComponent<Image>();
    return o;
  };
  GameObject* field = MakeCanvas("Field", 0);
  GameObject* popup = MakeCanvas("Popup", 4);
  image(field, "Ground", 0, {0, 0}, {1080, 1920});
  GameObject* cards = image(field, "Cards", 15, {0, 1400}, {1080, 400});
  image(cards, "Card", 15, {100, 50}, {300, 300});
  image(popup, "Banner", 5, {0, 1300}, {1080, 300});
  image(popup, "Label", 5, {50, 1350}, {200, 100})->GetComponent<Image>()->raycastTarget = false;
  image(popup, "Hidden", 5, {0, 1300}, {1080, 300})->SetActive(false);
  image(popup, "Glow", 5, {0, 1300}, {1080, 300})->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  // A list whose only row lies below its viewport, over the cards: clipped away there.
  GameObject* list = image(field, "List", 3, {0, 0}, {1080, 1000});
  list->GetComponent<Image>()->raycastTarget = false;
  auto* content = GameObject::Create("Content", list);
  RectTransform::Of(*content)->sizeDelta = {1080, 3000};
  list->AddComponent<ScrollRect>()->content = RectTransform::Of(*content);
  image(content, "Row", 3, {0, 1400}, {1080, 400});
  StepFrames(1);

  using Hits = std::vector<std::pair<std::string, int>>;
  struct Case {
    glm::vec2 point;
    Hits hits;
  };
  const Case cases[] = {
      {{200, 1500}, {{"Banner", 5}, {"Card", 15}, {"Cards", 15}, {"Ground", 0}}},
      {{200, 1700}, {{"Card", 15}, {"Cards", 15}, {"Ground", 0}}},
      {{700, 1700}, {{"Cards", 15}, {"Ground", 0}}},
      {{700, 100}, {{"Ground", 0}}},
      {{700, 2000}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point.y);
    Hits got;
    for (const auto& hit : EventSystem::RaycastAll(*engine_, c.point))
      got.emplace_back(hit.gameObject->Name(), hit.layer);
    EXPECT_EQ(got, c.hits);
    Graphic* top = EventSystem::HitGraphic(*engine_, c.point);
    EXPECT_EQ(top ? top->gameObject().Name() : "", c.hits.empty() ? "" : c.hits.front().first);
  }
}

class PressRecorder : public PointerDownHandler {
 public:
  std::vector<glm::vec2> presses;
  void OnPointerDown(const PointerEventData& eventData) override { presses.push_back(eventData.position); }
};

// The press goes to the nearest handler above the graphic hit, with where it landed, and to no
// other; a turned-off nearest handler takes it from every one; a graphic with no handler above
// it calls none.
TEST_F(EventSystemTest, APressGoesToTheNearestHandlerAboveTheHitGraphic) {
  GameObject* hud = MakeCanvas("Hud", 0);
  auto place = [](GameObject* o, glm::vec2 at, glm::vec2 size) {
    RectTransform::Of(*o)->Place({0, 0}, at, size);
    o->GetComponent<RectTransform>()->pivot = {0, 0};
  };
  auto* panel = GameObject::Create("Panel", hud);
  place(panel, {0, 0}, {1080, 1000});
  panel->AddComponent<Image>();
  auto* outer = panel->AddComponent<PressRecorder>();
  auto* card = GameObject::Create("Card", panel);  // no graphic of its own
  place(card, {100, 100}, {400, 400});
  auto* inner = card->AddComponent<PressRecorder>();
  auto* icon = GameObject::Create("Icon", card);
  place(icon, {0, 0}, {200, 200});
  icon->AddComponent<Image>();
  auto* other = GameObject::Create("Other", hud);
  place(other, {0, 1200}, {1080, 200});
  other->AddComponent<Image>();

  struct Case {
    glm::vec2 press;
    bool innerOn;
    std::vector<glm::vec2> inner, outer;
  };
  const Case cases[] = {
      {{150, 150}, true, {{150, 150}}, {}}, {{400, 400}, true, {}, {{400, 400}}},  // inside the card but on the panel's
                                                                                   // picture
      {{700, 700}, true, {}, {{700, 700}}}, {{500, 1300}, true, {}, {}},          {{150, 150}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press.x + c.press.y);
    inner->presses.clear();
    outer->presses.clear();
    inner->SetEnabled(c.innerOn);
    Tap(c.press);
    EXPECT_EQ(inner->presses, c.inner);
    EXPECT_EQ(outer->presses, c.outer);
  }
}

}  // namespace
}  // namespace thornveil::engine
