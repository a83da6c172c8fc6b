// Builds a HUD with wood, stone and gem counters, fires icons from the village towards them and
// saves the window's drawing of the icons in flight as a PNG. A developer tool for checking how
// flights look; the game never runs it.
#include <cstdio>
#include <memory>
#include <string>

#include "app/ShowcaseWindow.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/device/Device.hpp"
#include "engine/ui/Ui.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/hud/Currency_Lerp.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/hud/UI_Coin_Fly_Effect.hpp"

using namespace thornveil;
using namespace thornveil::engine;

namespace {

// Adds a tinted rectangle under the parent and returns its Image, through which callers set a
// sprite or reach the object to hang children on it.
Image* Box(GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, Color c) {
  auto* o = GameObject::Create(name, parent);
  RectTransform::Of(*o)->Place(anchor, pos, size);
  auto* img = o->AddComponent<Image>();
  img->color = c;
  return img;
}

// One currency's place in the bar. x is an offset from the bar's middle: at -330 the icon is
// centred at -400 and the counter at -270. The icon name also begins the names of the row's
// objects.
struct Row {
  CurrencyType currency;
  const char* icon;
  float x;
};

}  // namespace

// Returns 2 for an unknown option and 1 when the window cannot be opened or the picture cannot be
// saved.
int main(int argc, char** argv) {
  std::string out = "hud-flight.png";
  double seconds = 1.6;
  // Options are read in pairs, so a last word without a value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--out") out = argv[i + 1];
    else if (a == "--seconds") seconds = std::stod(argv[i + 1]);
    else {
      std::fprintf(stderr, "usage: hud_showcase [--out FILE.png] [--seconds S]\n");
      return 2;
    }
  }
  auto showcase = app::ShowcaseWindow::Open("hud_showcase", "HudShowcase");
  if (!showcase) return 1;
  int exitCode = 0;
  {
    Engine& engine = showcase->Engine();
    // A fixed seed makes draws from Random repeat from run to run, so pictures can be compared.
    Random::InitState(7);

    Save save;
    save.InitializeWorldData(0, 0);
    save.isStoneIconSeen = save.isGemIconSeen = true;
    // SaveStatic is handed the address of a local, so save must outlive every step below.
    SaveStatic::SetSave(&save);
    Inventory& inventory = save.GetWorldData(-1)->inventory;
    // Stocked before the counters are made, so they have amounts to show from their first frame.
    inventory.StorageStore(200, CurrencyType::Wood);
    inventory.StorageStore(35, CurrencyType::Stone);
    inventory.StorageStore(12, CurrencyType::Gem);

    // The controller's iconTemplate below refers to this by name, so both strings must stay the
    // same.
    TemplateLibrary::Register("ui_fly_icon", [](GameObject& o) {
      RectTransform::Of(o);
      o.AddComponent<Image>();
      o.AddComponent<UI_Coin_Fly_Move>();
    });
    auto* canvasObject = GameObject::Create("HUD");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>()->ApplyAspectRule(Device::Aspect());
    RectTransform::Of(*canvasObject);
    Box(canvasObject, "Village", {0.5f, 0.5f}, {0, 200}, {1000, 1100}, {0.36f, 0.55f, 0.30f, 1.0f});
    Box(canvasObject, "Throne", {0.5f, 0.5f}, {0, 560}, {220, 220}, {0.55f, 0.42f, 0.25f, 1.0f});
    auto* bar = Box(canvasObject, "ResourceBar", {0.5f, 0.0f}, {0, 110}, {1020, 150}, {0.16f, 0.13f, 0.11f, 0.9f});

    auto* controllerObject = GameObject::Create("FlyEffectController", canvasObject);
    RectTransform::Of(*controllerObject)->Stretch();
    auto* controller = controllerObject->AddComponent<FlyEffectController>();
    controller->iconTemplate = std::make_shared<Template>(Template{"ui_fly_icon", nullptr});

    const Row rows[] = {{CurrencyType::Wood, "wood", -330}, {CurrencyType::Stone, "stone", 0}, {CurrencyType::Gem, "gem", 330}};
    for (const Row& row : rows) {
      auto* icon = Box(&bar->gameObject(), std::string(row.icon) + "Icon", {0.5f, 0.5f}, {row.x - 70, 0}, {90, 90},
                       Color::White());
      icon->sprite = std::make_shared<Sprite>(Sprite{"icons", row.icon});
      // Created inactive so that the currency and the text are set before the counter is switched
      // on.
      auto* counterObject = GameObject::Create(std::string(row.icon) + "Counter", &bar->gameObject(), false);
      RectTransform::Of(*counterObject)->Place({0.5f, 0.5f}, {row.x + 60, 0}, {170, 90});
      auto* text = counterObject->AddComponent<Text>();
      text->fontSize = 52;
      auto* counter = counterObject->AddComponent<Currency_Lerp>();
      counter->currencyType = row.currency;
      counter->_currencyText = text;
      counterObject->SetActive(true);

      // Also held inactive until its record, target and icon size are in place.
      auto* effectObject = GameObject::Create(std::string(row.icon) + "Fly", controllerObject, false);
      RectTransform::Of(*effectObject)->Stretch();
      auto* effect = effectObject->AddComponent<UI_Coin_Fly_Effect>();
      auto record = std::make_shared<Resources_Data>();
      record->currency_Type = row.currency;
      record->icons.icon30px = std::make_shared<Sprite>(Sprite{"icons", row.icon});
      effect->currency = record;
      // The flight's target is the icon in the bar, so moving a row moves the end of its flights
      // too.
      effect->_endPosition = &icon->gameObject();
      effect->imageSize = {90, 90};
      effectObject->SetActive(true);
      // The effect joins the controller's list before it announces itself and before anything is
      // fired.
      controller->_uiCoinFlyEffects.emplace_back(effect);
      effect->Announce();
    }
    // Lets the new objects go through one frame before the throne's rectangle is read and the
    // icons are fired.
    engine.Step(1.0 / 60.0);

    // The throne tap: storage first, then the icons.
    Rect throne = engine.Find("HUD/Throne")->GetComponent<RectTransform>()->ScreenRect();
    // The flights start from the middle of the throne as drawn on screen, with no depth.
    glm::vec3 from{throne.Center().x, throne.Center().y, 0.0f};
    inventory.StorageStore(1000, CurrencyType::Wood);
    controller->FireParticle(from, 1000, CurrencyType::Wood);
    inventory.StorageStore(40, CurrencyType::Stone);
    controller->FireParticle(from, 40, CurrencyType::Stone, true);
    inventory.StorageStore(3, CurrencyType::Gem);
    controller->FireParticle(from, 3, CurrencyType::Gem);

    // The default 1.6 seconds comes to about 96 frames. A value of 0 runs none and saves the
    // moment of firing.
    for (double t = 0; t < seconds; t += 1.0 / 60.0) showcase->Step(1);
    // A failed save only sets the exit code, so the clean-up below still runs.
    if (!showcase->SaveScreenshot(out))
      exitCode = 1;
    else
      std::printf("%s\n", out.c_str());
    // The save is destroyed at the end of this block, so the shared pointer to it is cleared
    // first.
    SaveStatic::SetSave(nullptr);
  }
  return exitCode;
}
