/*
 * Builds the terms-of-use window in code and passes its acceptance on to the scene loader.
 * RegisterTemplate stores a builder under ASSET_KEY; when run, it puts a dimmed backdrop and a
 * window on the given root and hands the texts, button and objects to the panel component.
 * OnNoAdButtonTap only notifies Load_Scene_Controller, and does nothing when there is no instance.
 */
#include "game/presentation/panels/TermOfUsePanel.hpp"

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/flow/Load_Scene_Controller.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<TermOfUsePanel> TermOfUsePanel::Instance;

void TermOfUsePanel::Awake() {
  Instance.Claim(this);
  BasePanelStyle2::Awake();
}

void TermOfUsePanel::OnDestroy() {
  Instance.Release(this);
  BasePanelStyle2::OnDestroy();
}

void TermOfUsePanel::OnNoAdButtonTap() {
  if (Load_Scene_Controller::Instance) Load_Scene_Controller::Instance->OnTermOfUseOkayButtonTap();
}

namespace {
// Falls back to the English text when the lookup gives an empty string, so a missing translation
// does not leave a blank label.
std::string Term(const char* key, const char* fallback) {
  std::string t = Localization::GetTranslation(key);
  return t.empty() ? fallback : t;
}

GameObject* Child(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  GameObject* o = GameObject::Create(name, &parent);
  RectTransform::Of(*o)->Place(anchor, position, size);
  return o;
}

Text* AddText(GameObject& o, const std::string& text, float size, Color color) {
  auto* t = o.AddComponent<Text>();
  t->SetText(text);
  t->fontSize = size;
  t->color = color;
  return t;
}
}  // namespace

void TermOfUsePanel::RegisterTemplate() {
  TemplateLibrary::Register(ASSET_KEY, [](GameObject& root) {
    RectTransform::Of(root)->Stretch();
    auto* panel = root.AddComponent<TermOfUsePanel>();

    GameObject* back = GameObject::Create("Back", &root);
    RectTransform::Of(*back)->Stretch();
    back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};

    GameObject* window = Child(root, "Window", {0.5f, 0.5f}, {0, 0}, {900, 1100});
    window->AddComponent<Image>()->sprite = std::make_shared<Sprite>(Sprite{"ui", "panel_window"});
    // Offsets start from the anchor: the title moves 110 in from the window's y 0 edge and the
    // button 140 back from its y 1 edge, so both sit inside the 1100 height.
    GameObject* title = Child(*window, "Title", {0.5f, 0.0f}, {0, 110}, {800, 120});
    GameObject* body = Child(*window, "Description", {0.5f, 0.5f}, {0, -40}, {780, 600});
    GameObject* confirm = Child(*window, "ConfirmButton", {0.5f, 1.0f}, {0, -140}, {520, 150});
    confirm->AddComponent<Image>()->sprite = std::make_shared<Sprite>(Sprite{"ui", "button_green"});
    auto* button = confirm->AddComponent<Button>();
    GameObject* label = GameObject::Create("Label", confirm);
    RectTransform::Of(*label)->Stretch();
    // The lookup happens as the builder runs, not at registration, so the text is in the language
    // set at that moment.
    AddText(*label, Term("term_of_use_accept", "Accept"), 56, Color::White());

    panel->_titleText = AddText(*title, Term("term_of_use_title", "Terms of Use"), 64, {0.25f, 0.16f, 0.08f, 1});
    panel->_descriptionText =
        AddText(*body,
                Term("term_of_use_description",
                     "Before you start, please read and accept our Terms of Use and Privacy Policy."),
                44, {0.25f, 0.16f, 0.08f, 1});
    panel->_noAdButton = button;
    // Title, description and button are children of the window, so listing the backdrop and the
    // window covers them too.
    panel->objsPanel = {back, window};
    panel->objsPanelToHide = {back, window};
  });
}

}  // namespace thornveil
