/*
 * Reacts to the speed toggle's hint event by showing or hiding the offer object and resuming the
 * saved countdown. Update then copies the remaining time into the label, and a tap spawns the
 * panel that sells the product. The countdown lives in the save, not in this component.
 */
#include "game/shop/DoubleSpeedOffer.hpp"

#include <cmath>

#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/IAP_Inventory.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/shop/FreeDoubleSpeedBoostPanel.hpp"
#include "game/shop/IAP_Speed_Toggle.hpp"

namespace thornveil {

using namespace engine;

void DoubleSpeedOffer::Awake() {
  // Hidden until the first hint event asks for it.
  if (GameObject* o = _offerObject.Get()) o->SetActive(false);
  subs_ += IAP_Speed_Toggle::onDoubleSpeedHint.Subscribe([this](bool show) { OnDoubleSpeedHintShow(show); });
  if (_offerButton) subs_ += _offerButton->AddListener([this] { OnOfferButtonTap(); });
}

void DoubleSpeedOffer::OnDestroy() { subs_.Clear(); }

const Base_Timer_Inventory::Data* DoubleSpeedOffer::SaveData() {
  const Save* save = SaveStatic::Save();
  const Base_Timer_Inventory::Data* d =
      save ? save->iap_Inventory.GetData(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID) : nullptr;
  // A record with an empty uid counts as no record, so callers need only test for null.
  return d && !d->uid.empty() ? d : nullptr;
}

void DoubleSpeedOffer::OnDoubleSpeedHintShow(bool isOfferPriceShow) {
  const bool inside = Museum::isWentToMuseumInside;
  // Inside the museum the object stays hidden even when the hint asks for it.
  if (GameObject* o = _offerObject.Get()) o->SetActive(isOfferPriceShow && !inside);
  // The offer's time runs only once the player has seen it outside the museum.
  if (!inside)
    if (Save* save = SaveStatic::Save()) save->iap_Inventory.ResumeTimeOut(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID);
}

void DoubleSpeedOffer::OnOfferButtonTap() {
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::FreeDoubleSpeed, [] {
    if (!FreeDoubleSpeedBoostPanel::Instance) return;
    // The panel is looked up again when this runs, because waiting for the load may outlast the
    // panel found above.
    auto show = [] {
      if (FreeDoubleSpeedBoostPanel* panel = FreeDoubleSpeedBoostPanel::Instance.Get()) panel->ShowPanel(1);
    };
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad(show);
    else
      show();
  });
}

void DoubleSpeedOffer::Update() {
  Text* text = _offerTimerText.Get();
  if (!text) return;
  const Base_Timer_Inventory::Data* data = SaveData();
  if (!data) return;
  // The text changes once a second; the frames between keep it.
  const long long second = data->timeLeft > 0.0f ? static_cast<long long>(std::floor(data->timeLeft)) : -1;
  // With 12.7 seconds left the value is 12; at 12.1 it is still 12 and nothing is written; at 11.9
  // it becomes 11 and the text changes. An expired timer gives -1, which differs from the initial
  // -2, so the first pass writes in that case too.
  if (second == shownSecond_) return;
  shownSecond_ = second;
  text->SetText(Get_Timer_By_Second::GetTimerText(data->timeLeft, false));
}

}  // namespace thornveil
