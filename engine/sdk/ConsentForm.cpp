/*
 * Asks the player for consent on an overlay card and passes the choice back as a bool. Install
 * registers Open as the consent platform's presenter. Each button leads to Answer, which reports
 * once through done_ and then destroys the whole card.
 */
#include "engine/sdk/ConsentForm.hpp"

#include "engine/core/Engine.hpp"
#include "engine/sdk/Consent.hpp"
#include "engine/sdk/OverlayCard.hpp"
#include "engine/ui/Ui.hpp"

namespace thornveil::engine {

namespace {
constexpr Color INK{0.25f, 0.18f, 0.12f, 1};
}  // namespace

void ConsentForm::Install() {
  Consent::SetPresenter([](std::function<void(bool)> done) { Open(std::move(done)); });
}

ConsentForm* ConsentForm::Open(std::function<void(bool)> done) {
  const OverlayCard overlay = OverlayCard::Create("ConsentForm", {0, 0, 0, 0.6f}, {0.5f, 0.5f}, {900, 1000});
  GameObject* root = overlay.root;
  GameObject* card = overlay.card;
  OverlayCard::Caption(card, "Title", {0.5f, 0.12f}, {820, 120}, 60, INK, "Your privacy");
  OverlayCard::Caption(card, "Body", {0.5f, 0.4f}, {800, 420}, 38, INK,
                       "This game shows optional video adverts. With your consent they may be chosen for you; "
                       "without it you still get adverts and their rewards, just not personalised ones.");
  auto* self = root->AddComponent<ConsentForm>();
  self->done_ = std::move(done);
  // The listeners test this handle before use, so a click arriving after the form is gone does
  // nothing.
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
    OverlayCard::Caption(b, "Caption", {0.5f, 0.5f}, {600, 120}, 44, Color::White(), c.caption);
    // Copied out of the loop's list, which is gone by the time a button is clicked.
    const bool accepted = c.accepted;
    self->buttons_ += b->AddComponent<Button>()->AddListener([handle, accepted] {
      if (handle) handle->Answer(accepted);
    });
  }
  // Shown last, when the texts, buttons and listeners are all in place.
  root->SetActive(true);
  return self;
}

void ConsentForm::Answer(bool accepted) {
  if (answered_) return;
  // Marked before done_ runs, so a second click cannot send a second, perhaps opposite, answer.
  answered_ = true;
  if (done_) done_(accepted);
  Destroy(&gameObject());
}

}  // namespace thornveil::engine
