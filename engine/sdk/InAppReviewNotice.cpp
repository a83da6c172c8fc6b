/*
 * Shows the sandbox notice on an overlay card and reports when the player dismisses it. Install
 * makes Open the review launch's presenter. The button leads to Dismiss, which calls done_ once
 * and destroys the card, and that call is what lets the launch complete.
 */
#include "engine/sdk/InAppReviewNotice.hpp"

#include "engine/sdk/InAppReview.hpp"
#include "engine/sdk/OverlayCard.hpp"
#include "engine/ui/Ui.hpp"

namespace thornveil::engine {

namespace {
constexpr Color INK{0.25f, 0.18f, 0.12f, 1};
}  // namespace

void InAppReviewNotice::Install() {
  InAppReview::SetPresenter([](std::function<void()> done) { Open(std::move(done)); });
}

InAppReviewNotice* InAppReviewNotice::Open(std::function<void()> done) {
  const OverlayCard overlay = OverlayCard::Create("InAppReviewNotice", {0, 0, 0, 0.6f}, {0.5f, 0.5f}, {900, 700});
  GameObject* root = overlay.root;
  GameObject* card = overlay.card;
  OverlayCard::Caption(card, "Sandbox", {0.5f, 0.12f}, {820, 80}, 34, {0.62f, 0.20f, 0.30f, 1},
                       "SANDBOX - no review is sent");
  OverlayCard::Caption(card, "Title", {0.5f, 0.36f}, {820, 160}, 52, INK, "The store's review dialog opens here");
  auto* self = root->AddComponent<InAppReviewNotice>();
  self->done_ = std::move(done);
  // Tested at click time, so a listener that outlives the notice does nothing.
  Handle<InAppReviewNotice> handle(self);
  GameObject* b = GameObject::Create("Okay", card);
  RectTransform::Of(*b)->Place({0.5f, 0.76f}, {0, 0}, {600, 120});
  b->AddComponent<Image>()->color = {0.35f, 0.55f, 0.25f, 1};
  OverlayCard::Caption(b, "Caption", {0.5f, 0.5f}, {600, 120}, 44, Color::White(), "OK");
  self->buttons_ += b->AddComponent<Button>()->AddListener([handle] {
    if (handle) handle->Dismiss();
  });
  root->SetActive(true);
  return self;
}

void InAppReviewNotice::Dismiss() {
  if (dismissed_) return;
  // Set before done_ is called, so a dismissal from within the callback neither reports nor
  // destroys twice.
  dismissed_ = true;
  if (done_) done_();
  Destroy(&gameObject());
}

}  // namespace thornveil::engine
