#include "engine/sdk/ConsentForm.hpp"

#include "engine/core/Engine.hpp"
#include "engine/sdk/Consent.hpp"
#include "engine/ui/Ui.hpp"

namespace thornveil::engine {

namespace {
Text* Caption(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 size, float fontSize, Color color,
              const std::string& text) {
  GameObject* o = GameObject::Create(name, parent);
  RectTransform::Of(*o)->Place(anchor, {0, 0}, size);
  auto* t = o->AddComponent<Text>();
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = TextAnchor::MiddleCenter;
  t->SetText(text);
  return t;
}
constexpr Color INK{0.25f, 0.18f, 0.12f, 1};
}  // namespace

void ConsentForm::Install() {
  Consent::SetPresenter([](std::function<void(bool)> done) { Open(std::move(done)); });
}

ConsentForm* ConsentForm::Open(std::function<void(bool)> done) {
  GameObject* root = GameObject::Create("ConsentForm", nullptr, false);
  DontDestroyOnLoad(root);
  RectTransform::Of(*root)->Stretch();
  root->AddComponent<Canvas>()->sortingOrder = 1000;
  root->AddComponent<CanvasScaler>();
  GameObject* back = GameObject::Create("Back", root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  GameObject* card = GameObject::Create("Card", root);
  RectTransform::Of(*card)->Place({0.5f, 0.5f}, {0, 0}, {900, 1000});
  card->AddComponent<Image>()->color = {0.96f, 0.91f, 0.78f, 1.0f};
  Caption(card, "Title", {0.5f, 0.12f}, {820, 120}, 60, INK, "Your privacy");
  Caption(card, "Body", {0.5f, 0.4f}, {800, 420}, 38, INK,
          "This game shows optional video adverts. With your consent they may be chosen for you; "
          "without it you still get adverts and their rewards, just not personalised ones.");
  auto* self = root->AddComponent<ConsentForm>();
  self->done_ = std::move(done);
  Handle<ConsentForm> handle(self);
  struct Choice {
    const char* name;
    const char* caption;
    float y;
    Color color;
    bool accepted;
  };
  for (const Choice& c : {Choice{"Accept", "Consent", 0.72f, {0.35f, 0.55f, 0.25f, 1}, true},
                          Choice{"Decline", "Do not consent", 0.88f, {0.62f, 0.20f, 0.30f, 1}, false}}) {
    GameObject* b = GameObject::Create(c.name, card);
    RectTransform::Of(*b)->Place({0.5f, c.y}, {0, 0}, {600, 120});
    b->AddComponent<Image>()->color = c.color;
    Caption(b, "Caption", {0.5f, 0.5f}, {600, 120}, 44, Color::White(), c.caption);
    const bool accepted = c.accepted;
    self->buttons_ += b->AddComponent<Button>()->AddListener([handle, accepted] {
      if (handle) handle->Answer(accepted);
    });
  }
  root->SetActive(true);
  return self;
}

void ConsentForm::Answer(bool accepted) {
  if (answered_) return;
  answered_ = true;
  if (done_) done_(accepted);
  Destroy(&gameObject());
}

}  // namespace thornveil::engine
