#include "game/autobattler/AutoBattler.hpp"

#include <algorithm>

#include "engine/ui/Text.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/presentation/bubbles/FloatingTextBubble.hpp"

namespace thornveil {

float AutoBattler::GetDamageReduction(float damage, bool isAttackerRange) const {
  const float cut = std::clamp(isAttackerRange ? rangeReduction : meleeReduction, 0.0f, 1.0f);
  return damage * (1.0f - cut);
}

void AutoBattler::NormalSplitShot(WorkerSense* opponent, float attackDuration, float range, bool isDeadShot) {
  lastSplitShot = {engine::Handle<WorkerSense>(opponent), attackDuration, range, isDeadShot, splitShotAmount};
  ++splitShotCount;
}

void AutoBattler::CastAbility() {
  ++castCount;
  WorkerSense* sense = caster.Get();
  if (!sense) return;
  sense->SpUpdate(-sense->GetSp());
  // The fighter's attack hands over to its ability, which gives the fighter back when it is
  // done; with nothing to cast yet it is done at once, or the fighter would stand idle.
  sense->FindOpponent();
}

void AutoBattler::SetupFighter(const AutoBattlerData* record, WorkerSense* sense) {
  data = record;
  caster = engine::Handle<WorkerSense>(sense);
}

bool AutoBattler::InitializeAbility(std::function<void()> /*onFinished*/) {
  if (isInitializeAbilityUsed) return false;
  isInitializeAbilityUsed = true;
  ++initializeAbilityCount;
  return false;
}

void AutoBattler::ResetAbility() {
  ++resetAbilityCount;
  isCasting = false;
  isHiding = false;
  cooldown = 0.0f;
  cooldownValue = 0.0f;
  isInitializeAbilityUsed = false;
}

void AutoBattler::ShowAbilityName(const std::string& text, bool isAttach, float scale) {
  abilityName = {text, isAttach, scale};
  WorkerSense* sense = caster.Get();
  thornveil::FloatingTextBubble* bubble = sense ? sense->FloatingTextBubble() : nullptr;
  if (!bubble) return;
  if (engine::Text* line = bubble->Text()) line->SetText(text);
  // A detached line stays where it was said while the fighter moves on.
  if (auto* follow = bubble->gameObject().GetComponent<FollowObject>()) follow->SetUpdate(isAttach);
  bubble->transform().SetLocalScale(glm::vec3(scale));
}

}  // namespace thornveil
