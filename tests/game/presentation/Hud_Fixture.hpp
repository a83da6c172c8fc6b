/*
 * Sets up the scene the HUD tests share and offers helpers to add elements, effects and counters
 * to it. The save is made available before any HUD component exists, so one that reads it on
 * waking finds it. MakeEffect and MakeCounter create their object inactive, fill in its fields and
 * then activate it for the same reason. A test then stores through Inv, fires through the
 * controller and lets FlyAll run the flight to its end.
 */
#pragma once
// A HUD for counter, flying-icon and bubble tests: a loaded save with one world, a canvas with
// the fly controller, a wood effect and its counter.
#include <memory>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/Ui.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/hud/Currency_Lerp.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/hud/UI_Coin_Fly_Effect.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::testing {

class HudTest : public EngineTest {
 protected:
  HudTest() {
    save_.InitializeWorldData(0, 0);
    SaveStatic::SetSave(&save_);
    FlyEffectController::Instance.Reset();
    engine::TemplateLibrary::Register("ui_fly_icon", [](engine::GameObject& o) {
      engine::RectTransform::Of(o);
      o.AddComponent<engine::Image>();
      o.AddComponent<UI_Coin_Fly_Move>();
    });
    canvas_ = engine::GameObject::Create("HUD");
    canvas_->AddComponent<engine::Canvas>();
    engine::RectTransform::Of(*canvas_);
    auto* ctrlObject = engine::GameObject::Create("FlyEffectController", canvas_);
    engine::RectTransform::Of(*ctrlObject)->Stretch();
    controller_ = ctrlObject->AddComponent<FlyEffectController>();
    controller_->iconTemplate = std::make_shared<engine::Template>(engine::Template{"ui_fly_icon", nullptr});
    collapse_ = MakeElement("Dropdown", {900, 300});
    controller_->_collapseCurrencyBarTarget = collapse_;
  }
  ~HudTest() override {
    // SaveStatic was given a pointer to the member save_, so it is cleared before that member is
    // destroyed with the fixture.
    SaveStatic::SetSave(nullptr);
    engine::TemplateLibrary::Reset();
  }

  engine::GameObject* MakeElement(const char* name, glm::vec2 topLeftPosition, engine::GameObject* parent = nullptr) {
    auto* o = engine::GameObject::Create(name, parent ? parent : canvas_);
    engine::RectTransform::Of(*o)->Place({0, 0}, topLeftPosition, {80, 80});
    o->AddComponent<engine::Image>();
    return o;
  }

  // An effect of the currency flying to an icon at a point of the HUD.
  UI_Coin_Fly_Effect* MakeEffect(CurrencyType c, glm::vec2 counterAt) {
    auto* o = engine::GameObject::Create("Fly", controller_ ? &controller_->gameObject() : canvas_, false);
    engine::RectTransform::Of(*o)->Stretch();
    auto* e = o->AddComponent<UI_Coin_Fly_Effect>();
    auto data = std::make_shared<Resources_Data>();
    data->currency_Type = c;
    e->currency = data;
    e->_endPosition = MakeElement("CounterIcon", counterAt);
    o->SetActive(true);
    // The effect is listed with the controller by hand, so that firings of its currency reach it.
    controller_->_uiCoinFlyEffects.emplace_back(e);
    return e;
  }

  // A new counter is not linked to an effect yet. Announce the effect after making the counter, or
  // the counter will not follow its icons.
  Currency_Lerp* MakeCounter(CurrencyType c, engine::GameObject* parent = nullptr) {
    auto* o = engine::GameObject::Create("Counter", parent ? parent : canvas_, false);
    engine::RectTransform::Of(*o);
    auto* text = o->AddComponent<engine::Text>();
    auto* lerp = o->AddComponent<Currency_Lerp>();
    lerp->currencyType = c;
    lerp->_currencyText = text;
    o->SetActive(true);
    return lerp;
  }

  // Returns a reference into save_, so amounts stored through it are those the counters read.
  Inventory& Inv() { return save_.GetWorldData(-1)->inventory; }

  // Runs frames until no icon of the effect flies (or a minute of game time passes).
  int FlyAll(UI_Coin_Fly_Effect* e) {
    // The count lets a test put a bound on the flight time. At the limit it returns 3600 with
    // icons still in the air, so a caller that needs them landed has to check the list too.
    int frames = 0;
    while (!e->FlyingIcons().empty() && frames < 3600) {
      StepFrames(1);
      ++frames;
    }
    return frames;
  }

  // Held by value, so each test starts with a save of its own.
  Save save_;
  engine::GameObject* canvas_ = nullptr;
  FlyEffectController* controller_ = nullptr;
  engine::GameObject* collapse_ = nullptr;
};

}  // namespace thornveil::testing
