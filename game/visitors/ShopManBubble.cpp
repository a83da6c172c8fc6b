/*
 * Shows the look that fits the offer type and turns a tap on this bubble's own object into a
 * camera glide and an opened GemTotemUpgradePanel. The tap event carries the tapped object, which
 * OnShopManTap compares with its own before acting.
 */
#include "game/visitors/ShopManBubble.hpp"

#include "game/foundation/AddressableLoading.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/visitors/GemTotemUpgradePanel.hpp"
#include "game/visitors/ShopMan.hpp"

namespace thornveil {

namespace {
constexpr float TAP_GLIDE_SECONDS = 1.0f;
}

void ShopManBubble::Start() {
  subs_ += Touch_Tap::onShopManTap.Subscribe([this](engine::GameObject* o) { OnShopManTap(o); });
}

void ShopManBubble::OnDestroy() { subs_ = {}; }

void ShopManBubble::Setup(Type type) {
  _type = type;
  // The enum value is the index into the list: type 0 turns entry 0 on and the rest off, and empty
  // slots are skipped.
  for (std::size_t i = 0; i < _bubbleTypeObjects.size(); ++i)
    if (_bubbleTypeObjects[i]) _bubbleTypeObjects[i]->SetActive(static_cast<int>(i) == static_cast<int>(type));
}

void ShopManBubble::OnShopManTap(engine::GameObject* tapObject) {
  if (!tapObject || tapObject != _tapListenerObject.Get()) return;
  ShopMan* man = _shopMan.Get();
  if (!man) return;
  if (auto* lerp = Camera_Lerp_To_Target::Instance.Get()) lerp->LerpTo(man->transform().Position(), TAP_GLIDE_SECONDS);
  // The camera has already glided to him by now; only the panel needs a shown bubble and a
  // merchant who stays.
  if (!man->IsBubbleShown() || man->IsLeaving()) return;
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::GemTotemUpgradePanel, [] {
    auto open = [] {
      if (GemTotemUpgradePanel* panel = GemTotemUpgradePanel::Instance.Get()) {
        panel->RefreshPrice();
        panel->ShowPanel();
      }
    };
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad(open);
    else
      open();
  });
}

}  // namespace thornveil
