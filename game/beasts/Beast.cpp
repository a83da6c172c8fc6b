#include "game/beasts/Beast.hpp"

#include <algorithm>

#include "engine/anim/Animator.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/Cutscene.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/world/ResourceDropSpawner.hpp"
#include "game/world/SplitPileCalculation.hpp"

namespace thornveil {

void Beast::Initialize(const Beast_Data* data) {
  if (data) beast_Data = data;
  if (!beast_Data) return;
  _uid = beast_Data->uid;
  _maxHp = beast_Data->hp;
  _hp = _maxHp;
  _moveSpeed = beast_Data->moveSpeed;
  _dropLeft = beast_Data->maxDrop;
  const auto& a = beast_Data->attackPosition;
  _attackPosition = {a[0], a[1], a[2]};
}

bool Beast::IsFinishHunt() const {
  if (IsDead()) return false;
  const Beast* target = TargetEnemy.Get();
  return !target || target->gameObject().IsDestroyPending() || !target->gameObject().ActiveInHierarchy() ||
         target->IsDead();
}

void Beast::Attack(engine::GameObject* target) {
  if (!target || target->IsDestroyPending()) return;
  _attackTarget = engine::Handle<engine::GameObject>(target);
  ++_attackCount;
  glm::vec3 at = target->transform().Position();
  if (auto* facing = gameObject().GetComponent<Object_Facing>()) facing->FacingToDirection({at.x, at.z});
  // A controller without the attack state keeps what it plays.
  auto* animator = gameObject().GetComponent<engine::Animator>();
  auto graph = animator ? animator->Graph() : nullptr;
  if (graph && graph->FindState(ATTACK_STATE)) animator->Play(ATTACK_STATE, 0, 0.0f);
}

int Beast::DropResources(Worker* worker, const BossPieceData::Data* bossPiece) {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  if (!db || !beast_Data) return 0;
  _droppedPositions.clear();
  FloorDropHelper* floor = ResourceDropSpawner::CurrentFloorDropHelper();
  const glm::vec3 at = transform().Position();
  int count = 0;
  if (const Resources_Drop_Data* record = db->GetResourcesDropDataByBeastUID(beast_Data->uid)) {
    SplitPileCalculation::Piles piles{};
    count = SplitPileCalculation::Calculate(beast_Data->maxDrop, piles);
    for (int i = 0; i < count; ++i)
      ResourceDropSpawner::Spawn(i, piles[static_cast<std::size_t>(i)], record, this, nullptr, _droppedPositions,
                                 worker, floor, at, ResourceDropSpawner::RandomDropPosition(at, _droppedPositions),
                                 nullptr, false);
  }
  if (bossPiece)
    for (const Resources_Drop_Data& chest : db->resources_Drop_Datas)
      if (chest.drop_Type == Resources_Drop_Data::Drop_Type::bossChest) {
        ResourceDropSpawner::Spawn(0, 1, &chest, this, nullptr, _droppedPositions, worker, floor, at,
                                   ResourceDropSpawner::RandomDropPosition(at, _droppedPositions), bossPiece, false);
        break;
      }
  return count;
}

void Beast::RegisterCutsceneActing() {
  Cutscene::hooks.setUpBeast = [](engine::GameObject& actor) {
    auto* beast = actor.GetComponent<Beast>();
    if (beast) beast->Initialize(nullptr);
    return beast != nullptr;
  };
  Cutscene::hooks.attack = [](engine::GameObject& actor, engine::GameObject& target) {
    if (auto* beast = actor.GetComponent<Beast>()) beast->Attack(&target);
  };
}

void Beast::TakeDamage(const glm::vec3*, float dmg, engine::Component*, engine::Component*, int) {
  if (IsDead() || !(dmg > 0.0f)) return;
  _hp = std::max(0.0f, _hp - dmg);
}

}  // namespace thornveil
