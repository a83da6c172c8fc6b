// Builds a scene of sample panels and saves the window's drawing of it as a PNG: the offer
// panel with three reward slots and a toast, in any language of the term table. A developer
// tool for checking layout and fonts; the game never runs it.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ShowcaseWindow.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/core/Engine.hpp"
#include "engine/device/Device.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/ui/Ui.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/sdk/AdvertPlaceholder.hpp"
#include "engine/sdk/ConsentForm.hpp"
#include "game/godpowers/ZombieEnding.hpp"
#include "game/scenes/GodPower_Templates.hpp"
#include "game/scenes/Setting_Templates.hpp"
#include "game/shop/ImportantRewardedPanel.hpp"

using namespace thornveil;
using namespace thornveil::engine;

namespace {

RectTransform* Rt(GameObject* o) { return RectTransform::Of(*o); }

// Returns the image rather than the object, so callers reach the object through gameObject() when
// they hang children or components on it.
Image* Box(GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, Color c) {
  auto* o = GameObject::Create(name, parent);
  Rt(o)->Place(anchor, pos, size);
  auto* img = o->AddComponent<Image>();
  img->color = c;
  return img;
}

// With a term, a Localize component is added to supply the text. Without one the label stays as
// created, and the caller or the panel that holds it has to fill it in.
Text* Label(GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, float fontSize,
            Color c, const std::string& term = {}) {
  auto* o = GameObject::Create(name, parent);
  Rt(o)->Place(anchor, pos, size);
  auto* t = o->AddComponent<Text>();
  t->fontSize = fontSize;
  t->color = c;
  if (!term.empty()) o->AddComponent<Localize>(term);
  return t;
}

// The button is a Box with a centred label of the same size. The anchor is fixed at {0.5, 1}, so a
// button meant for another place must be placed again afterwards, as the close button is.
Button* PushButton(GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size, Color c,
                   const std::string& term) {
  auto* img = Box(parent, name, {0.5f, 1.0f}, pos, size, c);
  auto* b = img->gameObject().AddComponent<Button>();
  auto* t = Label(&img->gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, size, 44, Color::White(), term);
  t->alignment = TextAnchor::MiddleCenter;
  return b;
}

// The root is created inactive and switched on only after the panel's fields are wired, so that
// nothing that runs on activation meets an empty handle. Keep new wiring above the final
// SetActive.
BasePanelStyle2* BuildOffer(GameObject* canvas) {
  auto* root = GameObject::Create("OfferPanel", canvas, false);
  Rt(root)->Stretch();
  auto* body = GameObject::Create("Body", root);
  Rt(body)->Stretch();
  auto* dim = body->AddComponent<Image>();
  dim->color = {0, 0, 0, 0.55f};

  auto* window = Box(body, "Window", {0.5f, 0.5f}, {0, 40}, {920, 1180}, {0.96f, 0.91f, 0.78f, 1.0f});
  auto* w = &window->gameObject();
  // The banner is wider than the window, 980 against 920, and is decoration only, so it is kept
  // from catching the pointer.
  Box(w, "Banner", {0.5f, 0.0f}, {0, 20}, {980, 150}, {0.55f, 0.27f, 0.16f, 1.0f})->raycastTarget = false;
  auto* title = Label(w, "Title", {0.5f, 0.0f}, {0, 20}, {900, 150}, 64, Color::White());
  auto* desc = Label(w, "Description", {0.5f, 0.0f}, {0, 250}, {800, 180}, 42, {0.30f, 0.22f, 0.15f, 1.0f});

  auto* row = GameObject::Create("Rewards", w);
  Rt(row)->Place({0.5f, 0.0f}, {0, 560}, {840, 280});
  auto* layout = row->AddComponent<HorizontalLayoutGroup>();
  layout->spacing = 30;
  layout->childAlignment = ChildAlignment::Center;

  auto* panel = root->AddComponent<BasePanelStyle2>();
  const char* slotNames[] = {"Slot1", "Slot2", "Slot3"};
  for (auto* name : slotNames) {
    // Anchor and position are left at zero because the row's layout group arranges the slots.
    // Three slots of 260 and two gaps of 30 make 840, exactly the row's width, so a change to one
    // of these numbers needs a change to the others.
    auto* slot = Box(row, name, {0, 0}, {0, 0}, {260, 280}, {0.86f, 0.78f, 0.62f, 1.0f});
    auto* so = &slot->gameObject();
    auto* icon = Box(so, "Icon", {0.5f, 0.0f}, {0, 110}, {170, 170}, Color::White());
    auto* amount = Label(so, "Amount", {0.5f, 1.0f}, {0, -40}, {240, 70}, 46, {0.30f, 0.22f, 0.15f, 1.0f});
    auto* item = so->AddComponent<Base_Item>();
    item->obj = Handle<GameObject>(so);
    item->img = Handle<Image>(icon);
    item->_mainText = Handle<Text>(amount);
    // The order of this list is the order of the slots, and main hands over three rewards for the
    // three of them.
    panel->_baseItems.emplace_back(item);
  }
  auto* ad = PushButton(w, "AdButton", {0, -250}, {560, 140}, {0.20f, 0.62f, 0.27f, 1.0f}, "watch_ad");
  auto* noAd = PushButton(w, "NoAdButton", {0, -90}, {420, 100}, {0.55f, 0.50f, 0.44f, 1.0f}, "no_thanks");
  // The empty term keeps Localize off this label, so no translation replaces the fixed X set
  // below.
  auto* close = PushButton(w, "Close", {0, 0}, {100, 100}, {0.75f, 0.25f, 0.20f, 1.0f}, "");
  Rt(&close->gameObject())->Place({1.0f, 0.0f}, {-30, 30}, {100, 100});
  // The root is still inactive here, hence the argument that lets the search include inactive
  // children.
  close->gameObject().GetComponentInChildren<Text>(true)->SetText("X");

  // The panel shows and hides the body, not the root, so the component on the root stays outside
  // the part that is switched.
  panel->objsPanel = {Handle<GameObject>(body)};
  panel->objsPanelToHide = {Handle<GameObject>(body)};
  panel->btnsClose = std::make_shared<Base_Panel::CloseButtons>(Base_Panel::CloseButtons{Handle<Button>(close)});
  panel->_groupItemObject = Handle<GameObject>(row);
  panel->_adButton = Handle<Button>(ad);
  panel->_noAdButton = Handle<Button>(noAd);
  panel->_titleText = Handle<Text>(title);
  panel->_descriptionText = Handle<Text>(desc);
  root->SetActive(true);
  return panel;
}

// Built inactive and wired before activation, like the offer. Afterwards the root is on and only
// the box is off: the component is live, and nothing is seen until Show is called.
ToastMessage* BuildToast(GameObject* canvas) {
  auto* root = GameObject::Create("Toast", canvas, false);
  Rt(root)->Stretch();
  auto* main = GameObject::Create("Main", root);
  Rt(main)->Place({0.5f, 0.0f}, {0, 230}, {900, 130});
  main->AddComponent<Image>()->color = {0.16f, 0.13f, 0.11f, 0.88f};
  auto* icon = Box(main, "Icon", {0.0f, 0.5f}, {80, 0}, {90, 90}, Color::White());
  icon->sprite = std::make_shared<Sprite>(Sprite{"toast", "icon_clock"});
  auto* msg = Label(main, "Message", {0.5f, 0.5f}, {50, 0}, {740, 120}, 44, Color::White());
  auto* toast = root->AddComponent<ToastMessage>();
  toast->_objMain = Handle<GameObject>(main);
  toast->_messageText = Handle<Text>(msg);
  root->SetActive(true);
  main->SetActive(false);
  return toast;
}

}  // namespace

// Exits with 2 for an unknown option, language or page, with 1 when the window, the main term
// table, a dialog or the picture fails, and with 0 once the path of the saved picture is printed.
int main(int argc, char** argv) {
  std::string code = "en", out = "ui-showcase.png", assets = "assets", page = "offer";
  // Options are read in pairs of name and value. A last word with no value after it is not looked
  // at, so a lone --out keeps the default file name.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--language") code = argv[i + 1];
    else if (a == "--out") out = argv[i + 1];
    else if (a == "--assets") assets = argv[i + 1];
    else if (a == "--page") page = argv[i + 1];
    else {
      std::fprintf(stderr,
                   "usage: ui_showcase [--language CODE] [--out FILE.png] [--assets DIR] "
                   "[--page offer|advert|consent|god|end_card]\n");
      return 2;
    }
  }
  auto showcase = app::ShowcaseWindow::Open("ui_showcase", "UiShowcase");
  if (!showcase) return 1;
  if (!Localization::LoadTable(std::filesystem::path(assets) / "localization" / "terms.csv")) return 1;
  // Only terms.csv is required. The results of these two loads are not looked at, so the run goes
  // on without them.
  Localization::LoadTable(std::filesystem::path(assets) / "localization" / "rewarded_ads.csv");
  Localization::LoadTable(std::filesystem::path(assets) / "localization" / "hud.csv");
  std::string language = Localization::GetLanguageFromCode(code);
  if (language.empty()) {
    std::fprintf(stderr, "ui_showcase: no language with code %s\n", code.c_str());
    return 2;
  }
  // Set before any page is built, because the translations fetched below are handed to the panels
  // as finished strings.
  Localization::SetLanguageAndCode(language, code);
  // These atlas and sprite names must match the asset references given to SetupItem further down.
  AssetService::RegisterSprite("icons_resources", {"icon_wood"});
  AssetService::RegisterSprite("icons_stone", {"icon_stone"});
  AssetService::RegisterSprite("icons_gem", {"icon_gem"});

  int code_ = 0;
  {
    Engine& engine = showcase->Engine();
    GameObject::Create("Loader")->AddComponent<GetAsset>();
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>()->ApplyAspectRule(Device::Aspect());
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Every page in this branch returns from within it, so the code after it serves the offer page
    // alone.
    if (page != "offer") {
      // The advert and the consent form of the ad network's window, and a god page of the
      // rewards dialog.
      if (page == "advert") {
        AdvertPlaceholder::Open([](bool) {});
      } else if (page == "consent") {
        ConsentForm::Open([](bool) {});
      } else if (page == "god") {
        Setting_Templates::RegisterTemplates();
        Template t{"panel_important_rewarded", nullptr};
        GameObject* dialog = TemplateLibrary::Instantiate(&t, canvasObject, true);
        auto* panel = dialog ? dialog->GetComponent<ImportantRewardedPanel>() : nullptr;
        if (!panel) return 1;
        // The dialog gets one frame before it is filled and shown, the same order the offer and
        // the end card follow.
        engine.Step(1.0 / 60.0);
        panel->Setup(Localization::GetTranslation("important_thunder"),
                     Localization::GetTranslation("important_thunder_confirm"));
        panel->ShowPanel(1);
        // The two halves are swapped by hand after ShowPanel, so the picture shows the god half.
        panel->_normalObject->SetActive(false);
        panel->_godObject->SetActive(true);
      } else if (page == "end_card") {
        // The end card over the dimmed village, its kingdom banner faded in.
        Localization::LoadTable(std::filesystem::path(assets) / "localization" / "god_powers.csv");
        GodPower_Templates::RegisterTemplates();
        Template t{GodPower_Templates::END_CARD_TEMPLATE, nullptr};
        GameObject* card = TemplateLibrary::Instantiate(&t, canvasObject, true);
        auto* ending = card ? card->GetComponent<ZombieEnding>() : nullptr;
        if (!ending) return 1;
        engine.Step(1.0 / 60.0);
        ending->KingdomWins(std::nullopt, std::nullopt);
        // Sixty frames are one second, the time given to the banner's fade. This page saves and
        // returns here, so the longer wait below does not apply to it.
        showcase->Step(60);
        if (!showcase->SaveScreenshot(out)) return 1;
        std::printf("%s\n", out.c_str());
        return 0;
      } else {
        std::fprintf(stderr, "ui_showcase: no page %s\n", page.c_str());
        return 2;
      }
      // 150 frames at 60 a second are 2.5 seconds.
      showcase->Step(150);  // the advert's countdown is half run
      if (!showcase->SaveScreenshot(out)) return 1;
      std::printf("%s\n", out.c_str());
      return 0;
    }
    auto* panel = BuildOffer(canvasObject);
    auto* toast = BuildToast(canvasObject);
    engine.Step(1.0 / 60.0);

    panel->ShowPanel(1);
    panel->SetupText(Localization::GetTranslation("offer_free_reward_title"),
                     Localization::GetTranslation("offer_free_reward_desc"), Localization::GetTranslation("watch_ad"));
    // SetupItem receives pointers to these references. Being static, they stay valid until the
    // program ends, however late the panel reads them.
    static const AssetReference wood{"icons_resources", "icon_wood"}, stone{"icons_stone", "icon_stone"},
        gem{"icons_gem", "icon_gem"};
    // Taken with the slot order, this pairs wood with 250, stone with 120 and gems with 5.
    panel->SetupItem({{&wood, 250}, {&stone, 120}, {&gem, 5}});
    toast->Show(Localization::Format(Localization::GetTranslation("available_in"), {"12:30"}));
    // Ten frames, a sixth of a second, let the panel and the toast settle into the picture.
    showcase->Step(10);
    if (!showcase->SaveScreenshot(out))
      code_ = 1;
    else
      std::printf("%s\n", out.c_str());
  }
  return code_;
}
