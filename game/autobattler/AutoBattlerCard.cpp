#include "game/autobattler/AutoBattlerCard.hpp"

namespace thornveil {

void AutoBattlerCard::Setup(const CardData& cardData) {
  if (AutoBattlerHandler* handler = _autoBattlerHandler.Get()) handler->CardData = cardData;
}

void AutoBattlerCard::AmountUpdate(bool, std::optional<int> amount, bool isDead, bool isIncrease) {
  AutoBattlerHandler* handler = _autoBattlerHandler.Get();
  if (!handler) return;
  if (amount) {
    handler->amount = *amount;
    return;
  }
  handler->amount += isIncrease ? 1 : -1;
  if (!isIncrease && isDead) ++handler->deadAmount;
}

void AutoBattlerCard::DeadAmountUpdate(bool isDead) {
  if (AutoBattlerHandler* handler = _autoBattlerHandler.Get()) handler->deadAmount += isDead ? 1 : -1;
}

void AutoBattlerCard::ForceSetDeadAmount(int startDeadAmount) {
  if (AutoBattlerHandler* handler = _autoBattlerHandler.Get()) handler->deadAmount = startDeadAmount;
}

void AutoBattlerCard::UnitClassIcon() {}

void AutoBattlerCard::PlayScaleDown(bool) {}

bool AutoBattlerCard::IsBlankCard() const {
  const AutoBattlerHandler* handler = _autoBattlerHandler.Get();
  return !handler || handler->CardData.IsBlank();
}

autobattler_data::Character AutoBattlerCard::GetMyCharacter() const {
  const AutoBattlerHandler* handler = _autoBattlerHandler.Get();
  return handler && handler->CardData.autoBattlerData ? handler->CardData.autoBattlerData->character
                                                      : autobattler_data::Character::None;
}

}  // namespace thornveil
