/*
 * Builds the store's confirmation window and turns a button press into an answer. Install gives
 * the store a presenter that calls Open for a purchase; Open lays out the card, keeps the store's
 * callback in the component and wires both buttons to Answer. Answer passes the first choice to
 * that callback, then destroys the object the dialog sits on.
 */
#include "engine/sdk/SandboxStoreDialog.hpp"

#include "engine/loc/Localization.hpp"
#include "engine/sdk/OverlayCard.hpp"
#include "engine/ui/Ui.hpp"

namespace thornveil::engine {

namespace {
constexpr Color INK{0.25f, 0.18f, 0.12f, 1};
}  // namespace

void SandboxStoreDialog::Install() {
  SandboxStore::SetPresenter(
      [](const StoreProduct& product, std::function<void(StoreAnswer)> done) { Open(product, std::move(done)); });
}

SandboxStoreDialog* SandboxStoreDialog::Open(const StoreProduct& product, std::function<void(StoreAnswer)> done) {
  const OverlayCard overlay = OverlayCard::Create("SandboxStoreDialog", {0, 0, 0, 0.6f}, {0.5f, 0.5f}, {900, 900});
  GameObject* root = overlay.root;
  GameObject* card = overlay.card;
  OverlayCard::Caption(card, "Sandbox", {0.5f, 0.08f}, {820, 80}, 34, {0.62f, 0.20f, 0.30f, 1},
                       "SANDBOX - no money is charged");
  // A title that is a text key shows in the player's language.
  const std::string title =
      Localization::HasTerm(product.title) ? Localization::GetTranslation(product.title) : product.title;
  OverlayCard::Caption(card, "Title", {0.5f, 0.24f}, {820, 140}, 56, INK, title);
  OverlayCard::Caption(card, "Price", {0.5f, 0.42f}, {820, 100}, 52, INK, product.priceText);
  auto* self = root->AddComponent<SandboxStoreDialog>();
  self->done_ = std::move(done);
  // The listeners hold this handle instead of self and test it first, so a press that comes after
  // the dialog is gone does nothing.
  Handle<SandboxStoreDialog> handle(self);
  struct Choice {
    const char* name;
    float y;
    Color color;
    StoreAnswer answer;
  };
  for (const Choice& c : {Choice{"Confirm", 0.66f, {0.35f, 0.55f, 0.25f, 1}, StoreAnswer::Confirm},
                          Choice{"Cancel", 0.84f, {0.62f, 0.20f, 0.30f, 1}, StoreAnswer::Cancel}}) {
    GameObject* b = GameObject::Create(c.name, card);
    RectTransform::Of(*b)->Place({0.5f, c.y}, {0, 0}, {600, 120});
    b->AddComponent<Image>()->color = c.color;
    OverlayCard::Caption(b, "Caption", {0.5f, 0.5f}, {600, 120}, 44, Color::White(), c.name);
    // Copied because c refers into the loop's temporary list, which no longer exists when a button
    // is pressed.
    const StoreAnswer answer = c.answer;
    self->buttons_ += b->AddComponent<Button>()->AddListener([handle, answer] {
      if (handle) handle->Answer(answer);
    });
  }
  root->SetActive(true);
  return self;
}

void SandboxStoreDialog::Answer(StoreAnswer answer) {
  if (answered_) return;
  // Set before the callback runs, so a second press, or a call back into Answer from done_, cannot
  // settle the purchase twice.
  answered_ = true;
  if (done_) done_(answer);
  Destroy(&gameObject());
}

}  // namespace thornveil::engine
