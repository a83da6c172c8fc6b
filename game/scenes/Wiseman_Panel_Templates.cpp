/*
 * Registers three wiseman offer panels with the template library as builder functions, and gives a
 * panel spawner the keys that lead to them. Each builder adds its own panel component to the root
 * it is handed, lets one shared helper build the window under it, and then stores the returned
 * texts and buttons in that component's fields. Parts that only some panels have, such as a title,
 * a marker or a timer bar, are added afterwards. The two public functions meet only through the
 * key strings, so a key changed in one must be changed in the other.
 */
#include "game/scenes/Wiseman_Panel_Templates.hpp"

#include <utility>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/Ui.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/visitors/Wiseman_Healer_Panel.hpp"
#include "game/visitors/Wiseman_Panel.hpp"
#include "game/visitors/Wiseman_Speed_Panel.hpp"

namespace thornveil {

using namespace engine;
using PanelType = PanelSpawner::PanelType;
using K = Template_Kit;

namespace {

// The button comes back without a caption. The caller puts one on the button's own object, either
// keyed for translation or as fixed text.
Button* MakeButton(const char* name, GameObject& parent, glm::vec2 position, glm::vec2 size, Color color) {
  GameObject* o = K::Place(name, parent, position, size);
  K::SkinButton(o->AddComponent<Image>(), color);
  return o->AddComponent<Button>();
}

// The shared shape of a wiseman's offer: backdrop, window with the wiseman's picture, the offer
// sentence, the small bar, the watch-ad and close buttons.
struct Window {
  // These point into the tree built under the root and own nothing. A builder copies them into its
  // panel's fields before the struct goes out of scope.
  GameObject* window = nullptr;
  Text* description = nullptr;
  Text* smallBar = nullptr;
  Button* watch = nullptr;
  Button* close = nullptr;
};

// The panel component must already be on the root, because its show and hide lists are filled
// here. Click handlers are not attached here; the builders only pass the buttons on.
Window OfferWindow(GameObject& root, Base_Panel* panel, const char* picture) {
  RectTransform::Of(root)->Stretch();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  Window w;
  w.window = K::Place("Window", root, {0, 0}, {900, 1000});
  K::Skin(w.window->AddComponent<Image>(), K::WINDOW);
  K::Place("Picture", *w.window, {0, -210}, {360, 360})->AddComponent<Image>()->sprite =
      std::make_shared<Sprite>(Sprite{"illustrations", picture});
  w.description = K::Label(*K::Place("Description", *w.window, {0, 60}, {800, 160}), "", 40, K::INK);
  w.smallBar = K::Label(*K::Place("SmallBar", *w.window, {0, -440}, {800, 60}), "", 32, K::INK);
  w.watch = MakeButton("WatchAdsButton", *w.window, {0, 330}, {560, 110}, K::MOSS);
  K::Keyed(w.watch->gameObject(), "watch_ad", 44, Color::White());
  w.close = MakeButton("Close", *w.window, {390, -440}, {90, 90}, K::BERRY);
  K::Label(w.close->gameObject(), "X", 44, Color::White());
  // Backdrop and window stand in both lists, so they appear and disappear together. The root that
  // carries the panel component is in neither list.
  panel->objsPanel = {back, w.window};
  panel->objsPanelToHide = {back, w.window};
  return w;
}

}  // namespace

void Wiseman_Panel_Templates::RegisterTemplates() {
  TemplateLibrary::Register("panel_wiseman", [](GameObject& root) {
    auto* panel = root.AddComponent<Wiseman_Panel>();
    // The healer panel below uses this same ad type, so the two cannot be told apart by it. The
    // speed panel's builder sets none.
    panel->_adType = Save::AdType::Wiseman;
    Window w = OfferWindow(root, panel, "illu_wiseman");
    panel->_descriptionText = w.description;
    panel->_smallBarText = w.smallBar;
    panel->btnWatchAds = w.watch;
    panel->btnClose = w.close;
    // The first visit's hint: a marker on the button's end, clear of its caption.
    GameObject* finger = K::Place("TutorialFinger", w.watch->gameObject(), {250, -30}, {64, 64});
    finger->AddComponent<Image>()->sprite = std::make_shared<Sprite>(Sprite{"ui", "dot_yellow"});
    finger->SetActive(false);
    panel->tutorialFingerAction = finger;
    GameObject* badge = K::Place("DoubleAdsPayout", *w.window, {300, 250}, {140, 80});
    K::Label(*badge, "x2", 40, K::INK);
    // Starts hidden like the finger, and is handed over as a plain object for the panel to switch
    // on.
    badge->SetActive(false);
    panel->_doubleAdsPayoutObject = badge;
  });
  TemplateLibrary::Register("panel_wiseman_healer", [](GameObject& root) {
    auto* panel = root.AddComponent<Wiseman_Healer_Panel>();
    panel->_adType = Save::AdType::Wiseman;
    Window w = OfferWindow(root, panel, "illu_wiseman");
    panel->_descriptionText = w.description;
    panel->_smallBarText = w.smallBar;
    // Only the healer's window has a title, so it is placed here and not in the shared helper.
    panel->_titleText = K::Label(*K::Place("Title", *w.window, {0, 200}, {800, 70}), "", 44, K::INK);
    panel->btnWatchAds = w.watch;
    panel->btnClose = w.close;
    // The first visit's hint: a marker on the button's end, clear of its caption.
    GameObject* finger = K::Place("TutorialFinger", w.watch->gameObject(), {250, -30}, {64, 64});
    finger->AddComponent<Image>()->sprite = std::make_shared<Sprite>(Sprite{"ui", "dot_yellow"});
    finger->SetActive(false);
    panel->objTutorial = finger;
  });
  TemplateLibrary::Register("panel_wiseman_speed", [](GameObject& root) {
    auto* panel = root.AddComponent<Wiseman_Speed_Panel>();
    Window w = OfferWindow(root, panel, "illu_wiseman");
    panel->btnClose = w.close;
    panel->btnWatchAds = w.watch;
    // This panel uses the shared window differently: the small bar carries its amount, and the
    // description becomes the single entry of a list of request texts.
    panel->txtAmount = w.smallBar;
    panel->txtsRequestReward = {Handle<Text>(w.description)};
    // His stay by the throne, emptying as his bubble counts down.
    GameObject* bar = K::Place("TimerBar", *w.window, {0, 200}, {600, 28});
    K::Skin(bar->AddComponent<Image>(), K::BAR_FRAME);
    GameObject* fill = K::Place("TimerFill", *bar, {0, 0}, {600, 28});
    auto* fillImage = fill->AddComponent<Image>();
    K::Skin(fillImage, K::BAR_FILL_GREEN);
    // Set after the skin, so the filled type is what the image ends up with. The fill has the same
    // 600 by 28 size as its frame, so a full bar covers it from end to end.
    fillImage->type = ImageType::Filled;
    fillImage->fillMethod = FillMethod::Horizontal;
    panel->imgTimerFillAmount = fillImage;
  });
}

void Wiseman_Panel_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  const std::pair<PanelType, const char*> rows[] = {{PanelType::Wiseman, "panel_wiseman"},
                                                    {PanelType::WisemanHealer, "panel_wiseman_healer"},
                                                    {PanelType::WisemanSpeed, "panel_wiseman_speed"}};
  // A type the spawner already has a path for is left alone, so an entry from its own scene data
  // wins over the row here.
  for (const auto& [type, key] : rows)
    if (!spawner.GetPath(type)) spawner._editorDatas.push_back({type, AssetReference{key, ""}});
}

}  // namespace thornveil
