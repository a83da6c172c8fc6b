/*
 * Fills the boss header when the request panel announces a boss fight and hides it for other
 * requests. The name comes from the beast handed over with the event, while the health comes from
 * the current world's saved record, found by the uid of the boss tapped last.
 */
#include "game/beasts/BossFightPanel.hpp"

#include <cctype>
#include <string>

#include "engine/loc/Localization.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/BossController.hpp"
#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/GetFloatFromPercentString.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/king/Request_Panel.hpp"

namespace thornveil {

void BossFightPanel::Awake() {
  Request_Panel* panel = gameObject().GetComponentInParent<Request_Panel>();
  if (!panel) return;
  subscriptions_ += panel->onBossHeader.Subscribe([this](bool isBossFight, Fight_Target* beast) {
    if (isBossFight)
      SetupBossFight(beast);
    else
      TurnOff();
  });
}

// The callback holds a bare this, so it must be dropped before the component goes.
void BossFightPanel::OnDestroy() { subscriptions_.Clear(); }

void BossFightPanel::SetupBossFight(const Fight_Target* beast) {
  const BossInventory::Data* record = nullptr;
  if (Save* save = SaveStatic::Save())
    if (Save::Data* world = save->GetWorldData(save->currentWorld))
      record = world->bossInventory.GetDataByUID(BossController::currentBossUID.Get());
  if (bossRelatedObjects) bossRelatedObjects->SetActive(true);
  // A boss not saved yet stands at full health.
  const float fill = record && record->maxHp > 0.0f ? record->hp / record->maxHp : 1.0f;
  if (bossHPFillAmount) bossHPFillAmount->SetFillAmount(fill);
  if (_bossNameText && beast && beast->BeastData()) {
    std::string title = beast->BeastData()->title;
    // Translation keys are lower case, so a title "Rexx" looks up "beast_name_rexx". The unsigned
    // char cast is needed because tolower is undefined for negative values.
    for (char& c : title) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string name = engine::Localization::GetTranslation("beast_name_" + title);
    _bossNameText->SetText(
        engine::Localization::Format(engine::Localization::GetTranslation("boss_fight_name"), {name}));
  }
  if (_bossHpText) _bossHpText->SetText(GetFloatFromPercentString::Get100PercentString(fill));
}

void BossFightPanel::TurnOff() {
  if (bossRelatedObjects) bossRelatedObjects->SetActive(false);
}

}  // namespace thornveil
