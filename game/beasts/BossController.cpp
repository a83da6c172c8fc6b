#include "game/beasts/BossController.hpp"

#include "game/beasts/Beast.hpp"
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

void BossController::Awake() {
  Instance.Claim(this);
  Request_Panel::getCurrentBoss = std::function<Beast*()>([] { return GetBossByUID(currentBossUID.Get()); });
}

void BossController::OnDestroy() {
  if (Instance.Get() == this) Request_Panel::getCurrentBoss = std::function<Beast*()>();
  Instance.Release(this);
}

}  // namespace thornveil
