#include "game/beasts/BossController.hpp"

#include <vector>

#include "game/beasts/Beast.hpp"
#include "game/beasts/BeastBoss.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/king/Request_Panel.hpp"

namespace thornveil {

Beast* BossController::GetBossByUID(const std::string& uid) {
  King* king = King::Instance.Get();
  if (uid.empty() || !king) return nullptr;
  for (const auto& h : king->Beasts()) {
    Beast* beast = h.Get();
    if (beast && beast->UID() == uid) return beast;
  }
  return nullptr;
}

void BossController::OnBossFightDeclined() {
  Beast* boss = GetBossByUID(currentBossUID.Get());
  currentBossUID = std::string();
  if (!boss) return;
  if (Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get())
    if (Save::Data* world = holder->SaveData())
      world->bubbleReductionInventory.Add(boss->UID(), BubbleReductionInventory::ReductionType::Boss, 0.0f);
  if (auto* part = boss->gameObject().GetComponent<BeastBoss>()) part->RefreshBossBubble();
}

void BossController::OnBeastDead(Beast* beast) {
  if (!beast) return;
  if (Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get())
    if (Save::Data* world = holder->SaveData()) {
      auto& rows = world->bossInventory.datas;
      std::erase_if(rows, [&](const BossInventory::Data& d) { return d.uid == beast->UID(); });
    }
  engine::Destroy(&beast->gameObject());
}

void BossController::Awake() {
  Instance.Claim(this);
  Request_Panel::getCurrentBoss = std::function<Beast*()>([] { return GetBossByUID(currentBossUID.Get()); });
  Request_Panel::declineBossFight = std::function<void()>([] { OnBossFightDeclined(); });
}

void BossController::OnDestroy() {
  if (Instance.Get() == this) {
    Request_Panel::getCurrentBoss = std::function<Beast*()>();
    Request_Panel::declineBossFight = std::function<void()>();
  }
  Instance.Release(this);
}

}  // namespace thornveil
