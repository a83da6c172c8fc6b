/*
 * Draws one amount per usable table row for a new invader group. A row is skipped if it has no
 * base amount or its currency's feature is locked. The draw is multiplied by the village's worker
 * count, raised to a power that grows with the level, and cut to an int. The short overload only
 * looks up the save and hands over to the full one.
 */
#include "game/beasts/InvaderRewardList.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Workers.hpp"

namespace thornveil {

namespace {
using worker_group::Classes;

int CountOf(Classes classes, const Save_Workers* workers) {
  if (!workers || classes == Classes::Null) return 0;
  if (classes == Classes::AnyDino) return workers->GetAnyDino();
  return workers->GetWorkerCountByType(classes, false, true, false, false);
}

bool Has(const std::vector<std::string>& keys, const char* key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A silly table row must not turn into an undefined conversion: amounts saturate.
int Truncated(float a) {
  // As a float the constant is 2 to the 31st, so whatever lies below it fits an int. The negated
  // test also catches NaN, which becomes 0.
  if (!(a < 2147483647.0f)) return a != a ? 0 : 2147483647;
  if (a <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(a);
}
}  // namespace

int InvaderRewardList::WorkerFactor(const Data& row, const Save_Workers* workers) {
  return CountOf(row.classes1, workers) + CountOf(row.classes2, workers);
}

std::vector<AutoBattlerSetupData::RewardData> InvaderRewardList::GetInvaderRewardList(int lv) const {
  static const std::vector<std::string> none;
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  // Without a save or world no feature counts as unlocked and the worker factors are 0.
  return GetInvaderRewardList(lv, world ? &world->save_Workers : nullptr, save ? save->unlockedFeatures : none);
}

std::vector<AutoBattlerSetupData::RewardData> InvaderRewardList::GetInvaderRewardList(
    int lv, const Save_Workers* workers, const std::vector<std::string>& unlockedFeatures) const {
  std::vector<AutoBattlerSetupData::RewardData> out;
  const bool miner = Has(unlockedFeatures, Unlock_List::MINER);
  const bool bean = Has(unlockedFeatures, Unlock_List::BEAN);
  for (const Data& row : datas) {
    if (!(row.baseAmount > 0.0f)) continue;
    if ((row.currencyType == CurrencyType::Stone || row.currencyType == CurrencyType::Marble) && !miner) continue;
    if (row.currencyType == CurrencyType::Bean && !bean) continue;
    float a = engine::Random::Range(1.0f, row.baseAmount);
    if (row.currencyType == CurrencyType::Gem) {
      if (SettingConst::RandomFloat() >= HIGH_CHANCE) {
        a = static_cast<float>(HIGH_CHANCE_REWARD);
      } else {
        for (int k = 0; k < GEM_REDRAWS && a == static_cast<float>(HIGH_CHANCE_REWARD); ++k)
          a = engine::Random::Range(1.0f, row.baseAmount);
      }
    }
    const int n = WorkerFactor(row, workers);
    // A count of 0 or 1 leaves the draw as it is, so a village without such workers still gets a
    // reward.
    if (n >= 2) a *= static_cast<float>(n);
    // At level 11 with basePow 1 the exponent is 10 * 0.1 + 1 = 2: a draw of 4 with 3 workers is
    // 12, then 144.
    if (row.basePow > 0.0f) a = std::pow(a, static_cast<float>(lv - 1) * 0.1f + row.basePow);
    AutoBattlerSetupData::RewardData reward;
    reward.currencyType = row.currencyType;
    reward.amount = Truncated(a);
    out.push_back(std::move(reward));
  }
  return out;
}

}  // namespace thornveil
