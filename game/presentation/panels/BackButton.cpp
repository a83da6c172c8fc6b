/*
 * Keeps a stack of close-button lists, fed by the panels' events, and a list of the panels that
 * have announced themselves. A back press goes to the newest list; only with no list left does it
 * consider the exit panel, after checking that nothing else is in progress.
 */
#include "game/presentation/panels/BackButton.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/panels/ExitGamePanel.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<BackButton> BackButton::Instance;

void BackButton::Awake() {
  Instance.Claim(this);
  subscriptions_ += Base_Panel::onBackButton().Subscribe(
      [this](const Base_Panel::CloseButtonsPtr& b, bool active) { OnBackButtonPressedOnPanel(b, active); });
  subscriptions_ += Base_Panel::onInit().Subscribe([this](Base_Panel* p) { OnBasePanelInit(p); });
}

// The subscribed lambdas hold this, so they are dropped before the object goes.
void BackButton::OnDestroy() {
  subscriptions_.Clear();
  Instance.Release(this);
}

void BackButton::OnBasePanelInit(Base_Panel* panel) {
  for (auto& p : _panels)
    if (p.Get() == panel) return;
  _panels.emplace_back(panel);
}

void BackButton::OnBackButtonPressedOnPanel(const Base_Panel::CloseButtonsPtr& btnsClose, bool isActive) {
  // The expired test matters: lock() on an expired entry gives null, which would match a null
  // btnsClose.
  auto same = [&](const BackButtonData& d) { return !d.closeButtons.expired() && d.closeButtons.lock() == btnsClose; };
  if (isActive) {
    // A list already present keeps its place and is not moved to the top.
    if (std::none_of(_backButtonDatas.begin(), _backButtonDatas.end(), same)) _backButtonDatas.push_back({btnsClose});
  } else {
    auto it = std::find_if(_backButtonDatas.begin(), _backButtonDatas.end(), same);
    if (it != _backButtonDatas.end()) _backButtonDatas.erase(it);
  }
}

void BackButton::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) BackButtonTap();
}

bool BackButton::IsAnyPanelOpened() const {
  for (auto& p : _panels)
    if (p && p->IsAnyPanelOpen()) return true;
  return false;
}

void BackButton::BackButtonTap() {
  // Entries do not keep their buttons alive, so dead ones are removed first; the lock below then
  // yields a list that can be dereferenced.
  std::erase_if(_backButtonDatas, [](const BackButtonData& d) { return d.closeButtons.expired(); });
  if (!_backButtonDatas.empty()) {
    auto buttons = _backButtonDatas.back().closeButtons.lock();
    for (auto& b : *buttons) {
      if (b && b->gameObject().ActiveInHierarchy()) {
        b->Click();
        return;
      }
    }
    // A list with no active button still uses up the back press, so the exit panel is not offered
    // over it.
    return;
  }
  if (Scene_Modes::isPortalPanelWarping || Debugger::isReloadingScene || Debugger::isSlowMotion || Cutscene::isUsing ||
      !Tutorial::isDone || IsAnyPanelOpened() || !PanelSpawner::Instance)
    return;
  PanelSpawner::Instance->Spawn(PanelSpawner::PanelType::ExitGame, [] {
    if (!ExitGamePanel::Instance) return;
    auto show = [] {
      // Tested again because WaitForLoad may run this later, when the exit panel could be gone.
      if (ExitGamePanel::Instance) ExitGamePanel::Instance->ShowPanel(1, false, false);
    };
    if (AddressableLoading::Instance) AddressableLoading::Instance->WaitForLoad(show);
    else show();
  });
}

}  // namespace thornveil
