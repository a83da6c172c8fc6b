/*
 * Builds a full-screen advert on an overlay card and turns the time it stays open into one
 * paid-or-not answer. Install hands Open to the ad network as its presenter; Open builds the card
 * and starts the clock. From then on Update and the close button both lead to Finish, which
 * reports through done_ once and destroys the card.
 */
#include "engine/sdk/AdvertPlaceholder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/OverlayCard.hpp"
#include "engine/ui/Ui.hpp"

namespace thornveil::engine {

namespace {
double Now() { return Engine::Current().RealtimeSinceStartup(); }
}  // namespace

void AdvertPlaceholder::Install() {
  AdNetwork::SetPresenter([](std::function<void(bool)> done) { Open(std::move(done)); });
}

AdvertPlaceholder* AdvertPlaceholder::Open(std::function<void(bool)> done) {
  const OverlayCard overlay =
      OverlayCard::Create("AdvertPlaceholder", {0.09f, 0.12f, 0.20f, 1.0f}, {0.5f, 0.45f}, {860, 860});
  GameObject* root = overlay.root;
  GameObject* card = overlay.card;
  OverlayCard::Caption(card, "Title", {0.5f, 0.2f}, {780, 140}, 72, {0.25f, 0.18f, 0.12f, 1}, "Advert");
  OverlayCard::Caption(card, "Body", {0.5f, 0.5f}, {780, 260}, 40, {0.25f, 0.18f, 0.12f, 1},
                       "A placeholder advert. Watch to the end for the reward.");
  auto* self = root->AddComponent<AdvertPlaceholder>();
  self->done_ = std::move(done);
  self->startedAt_ = Now();
  self->countdown_ =
      OverlayCard::Caption(card, "Countdown", {0.5f, 0.8f}, {400, 160}, 96, {0.35f, 0.55f, 0.25f, 1}, "");
  GameObject* close = GameObject::Create("Close", root);
  RectTransform::Of(*close)->Place({0.92f, 0.05f}, {0, 0}, {110, 110});
  close->AddComponent<Image>()->color = {0.62f, 0.20f, 0.30f, 1.0f};
  OverlayCard::Caption(close, "X", {0.5f, 0.5f}, {110, 110}, 56, Color::White(), "X");
  Handle<AdvertPlaceholder> handle(self);
  self->close_ = close->AddComponent<Button>()->AddListener([handle] {
    if (handle) handle->Close();
  });
  root->SetActive(true);
  // Fills the countdown, created with empty text, before the card's first regular update.
  self->Update();
  return self;
}

double AdvertPlaceholder::SecondsLeft() const {
  return std::max(0.0, AdNetwork::ADVERT_SECONDS - (Now() - startedAt_));
}

void AdvertPlaceholder::Update() {
  if (finished_) return;
  const double left = SecondsLeft();
  // Rounding up shows 5 with 4.8 seconds left, and 0 only when the time is up.
  if (countdown_) countdown_->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  if (left <= 0) Finish(true);
}

// Closing after 3 of the 5 seconds reports false; closing once none are left still reports true.
void AdvertPlaceholder::Close() { Finish(SecondsLeft() <= 0); }

void AdvertPlaceholder::Finish(bool paid) {
  if (finished_) return;
  // Set before the callback, so a close made from inside done_ returns at once.
  finished_ = true;
  if (done_) done_(paid);
  Destroy(&gameObject());
}

}  // namespace thornveil::engine
