/*
 * Runs a boss fight's wave of extra fighters and, apart from that, draws one random opponent to
 * match the unlocked invader level. Spawn looks up the current boss's floor, keeps its fighter set
 * and star budget, and starts a routine that pays stars for each fighter drawn until the budget is
 * gone. The routine spreads the arrivals over frames and shares the budget with Spawn through
 * _stars, so one wave runs at a time. The single draw touches neither the budget nor the kept set.
 */
#include "game/autobattler/AutoBattlerReinforcement.hpp"

#include "engine/log/Log.hpp"
#include "engine/physics/Physics.hpp"
#include "game/autobattler/AutoBattlerBossPack.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerUtillities.hpp"
#include "game/beasts/BossController.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"

namespace thornveil {

namespace {

using Character = autobattler_data::Character;
using Grid = AutoBattlerController::RandomGridSide;

const Game_Database* Database() {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->GameDatabase.get() : nullptr;
}

// A null cell gives an empty list, just like a cell with nobody near, so callers must test the
// cell as well.
std::vector<engine::Collider*> FightersNear(const engine::GameObject* grid, float radius) {
  if (!grid) return {};
  return engine::Physics::OverlapSphere(grid->transform().Position(), radius,
                                        engine::LayerMask(SettingConst::LAYERMASK_DETECT));
}

}  // namespace

void AutoBattlerReinforcement::Spawn() {
  // An earlier wave must stop first, or two routines would spend the same budget.
  StopRoutine(_spawnCoroutine);
  _stars = 0;
  const AutoBattlerBossPack* pack = AutoBattlerBossPack::Instance.Get();
  const AutoBattlerDungeonPack::FloorData* floor = pack ? pack->GetBossFloor(BossController::currentBossType) : nullptr;
  const Game_Database* db = Database();
  const AutoBattlerSetListData::Data* set = floor && db ? db->invaderSetListData.GetData(floor->bossSetList) : nullptr;
  if (!set) {
    engine::Log::Warning("reinforcement: no arena, floor or set for the boss; no wave");
    return;
  }
  // The routine draws from this member over many frames, so set and stars must both be in place
  // before it starts.
  _setListData = *set;
  _stars = floor->opponentReinforcementStars;
  _spawnCoroutine = StartRoutine(SpawnCoroutine());
}

engine::Routine AutoBattlerReinforcement::SpawnCoroutine() {
  const Game_Database* db = Database();
  while (_stars > 0) {
    AutoBattlerController* battle = AutoBattlerController::Instance.Get();
    engine::GameObject* grid = battle ? battle->GetRandomGrid(Grid::Both) : nullptr;
    std::vector<engine::Collider*> colliders = FightersNear(grid, FIRST_CELL_RADIUS);
    bool isFree = grid != nullptr;
    // Rerolls a crowded cell at most CELL_TESTS times. A rerolled cell counts as free only when
    // nothing at all is within OTHER_CELL_RADIUS.
    for (int test = 0; test < CELL_TESTS && grid; ++test) {
      if (colliders.empty() || AutoBattlerUtillities::IsPositionAvailableToSpawn(colliders)) break;
      grid = battle->GetRandomGrid(Grid::Both);
      colliders = FightersNear(grid, OTHER_CELL_RADIUS);
      isFree = grid && colliders.empty();
    }
    const Character character =
        db ? _setListData.GetRandomCharacter(db->invaderSetListData.higherChanceSpawnRates) : Character::None;
    const int stars = AutoBattlerSetListData::GetStars(character);
    // A set that gives no starred fighter would never spend the budget.
    if (character == Character::None || stars <= 0) {
      engine::Log::Warning("reinforcement: set " + std::to_string(_setListData.id) + " gives no fighter; wave ended");
      _stars = 0;
      co_return;
    }
    // Paid before the cell check, so a fighter with no free cell is dropped but still costs its
    // stars; the skip waits for no frame, and the falling budget is what ends the loop. The last
    // fighter may overdraw: from 5 stars, two draws of 3 leave 2, then -1, and both can appear.
    _stars -= stars;
    if (!isFree) continue;
    if (State_Change_Particle_Pooling* puff = State_Change_Particle_Pooling::Instance.Get())
      puff->Spawn(grid->transform().Position(), 1.0f);
    if ((battle = AutoBattlerController::Instance.Get())) battle->SpawnUnit(false, grid, character, std::nullopt, true);
    for (float timer = SPAWN_DELAY; timer > 0.0f;) {
      co_await engine::WaitFrame{};
      timer = TimerUpdate::Update(timer, 1.0f);
    }
  }
}

int AutoBattlerReinforcement::CurrentInvaderLevel() {
  using Type = Unlock_List::UnlockType;
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!holder) return 1;
  const std::pair<Type, int> levels[] = {
      {Type::InvaderLv5, 5}, {Type::InvaderLv4, 4}, {Type::InvaderLv3, 3}, {Type::InvaderLv2, 2}};
  // Highest level first, since the first unlocked entry wins: with levels 2 and 3 unlocked the
  // result is 3.
  for (const auto& [type, level] : levels)
    if (holder->IsFeatureUnlock(type)) return level;
  return 1;
}

Character AutoBattlerReinforcement::GetCurrentRandomOpponent() const {
  const Game_Database* db = Database();
  if (!db) return Character::None;
  const InvaderSetListData& sets = db->invaderSetListData;
  const AutoBattlerSetListData::Data* set = sets.GetData(sets.GetRandomGroupIdFromLevel(CurrentInvaderLevel()));
  if (!set) {
    engine::Log::Warning("reinforcement: no opponent set for invader level " + std::to_string(CurrentInvaderLevel()));
    return Character::None;
  }
  return set->GetRandomCharacter(sets.higherChanceSpawnRates);
}

}  // namespace thornveil
