#include "engine/sdk/AdvertPlaceholder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/ui/Ui.hpp"

namespace thornveil::engine {

namespace {
double Now() { return Engine::Current().RealtimeSinceStartup(); }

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
}  // namespace

void AdvertPlaceholder::Install() {
  AdNetwork::SetPresenter([](std::function<void(bool)> done) { Open(std::move(done)); });
}

AdvertPlaceholder* AdvertPlaceholder::Open(std::function<void(bool)> done) {
  GameObject* root = GameObject::Create("AdvertPlaceholder", nullptr, false);
  DontDestroyOnLoad(root);
  RectTransform::Of(*root)->Stretch();
  root->AddComponent<Canvas>()->sortingOrder = 1000;
  root->AddComponent<CanvasScaler>();
  GameObject* back = GameObject::Create("Back", root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = {0.09f, 0.12f, 0.20f, 1.0f};
  GameObject* card = GameObject::Create("Card", root);
  RectTransform::Of(*card)->Place({0.5f, 0.45f}, {0, 0}, {860, 860});
  card->AddComponent<Image>()->color = {0.96f, 0.91f, 0.78f, 1.0f};
  Caption(card, "Title", {0.5f, 0.2f}, {780, 140}, 72, {0.25f, 0.18f, 0.12f, 1}, "Advert");
  Caption(card, "Body", {0.5f, 0.5f}, {780, 260}, 40, {0.25f, 0.18f, 0.12f, 1},
          "A placeholder advert. Watch to the end for the reward.");
  auto* self = root->AddComponent<AdvertPlaceholder>();
  self->done_ = std::move(done);
  self->startedAt_ = Now();
  self->countdown_ = Caption(card, "Countdown", {0.5f, 0.8f}, {400, 160}, 96, {0.35f, 0.55f, 0.25f, 1}, "");
  GameObject* close = GameObject::Create("Close", root);
  RectTransform::Of(*close)->Place({0.92f, 0.05f}, {0, 0}, {110, 110});
  close->AddComponent<Image>()->color = {0.62f, 0.20f, 0.30f, 1.0f};
  Caption(close, "X", {0.5f, 0.5f}, {110, 110}, 56, Color::White(), "X");
  Handle<AdvertPlaceholder> handle(self);
  self->close_ = close->AddComponent<Button>()->AddListener([handle] {
    if (handle) handle->Close();
  });
  root->SetActive(true);
  self->Update();
  return self;
}

double AdvertPlaceholder::SecondsLeft() const {
  return std::max(0.0, AdNetwork::ADVERT_SECONDS - (Now() - startedAt_));
}

void AdvertPlaceholder::Update() {
  if (finished_) return;
  const double left = SecondsLeft();
  if (countdown_) countdown_->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  if (left <= 0) Finish(true);
}

void AdvertPlaceholder::Close() { Finish(SecondsLeft() <= 0); }

void AdvertPlaceholder::Finish(bool paid) {
  if (finished_) return;
  finished_ = true;
  if (done_) done_(paid);
  Destroy(&gameObject());
}

}  // namespace thornveil::engine
