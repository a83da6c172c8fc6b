#include "game/visitors/Worker_Wiseman.hpp"

#include "engine/core/Random.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

void Worker_Wiseman::Use(bool isUse, WisemanType wisemanType) {
  _isUsing = isUse;
  _type = wisemanType;
  if (isUse && wisemanType == WisemanType::Wiseman) GenerateReward();
}

void Worker_Wiseman::UseHealing(bool isUse) {
  _isUsing = isUse;
  _type = WisemanType::WisemanHealer;
}

void Worker_Wiseman::UseSpeed(bool isUse) {
  _isUsing = isUse;
  _type = WisemanType::WisemanSpeed;
}

void Worker_Wiseman::GenerateReward() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  if (!holder) return;
  if (holder->GameDatabase) {
    const auto& rows = holder->GameDatabase->WisemanRequestList().datas;
    if (!rows.empty())
      _rewardCurrencyType =
          rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))].currencyType;
  }
  if (!holder->GameSetting) return;
  const GameSettingData& s = holder->GameSetting->gameSettingData;
  const Save* save = SaveStatic::Save();
  if (save && !save->isFirstWisemanPass)
    _rewardAmount = s.wisemanRewardFirstTime;
  else
    _rewardAmount = s.wisemanRewardMax > s.wisemanRewardMin
                        ? engine::Random::Range(s.wisemanRewardMin, s.wisemanRewardMax + 1)
                        : s.wisemanRewardMin;
}

}  // namespace thornveil
