/*
 * Keeps one card's picture in step with the record and counts held in its AutoBattlerHandler.
 * Setup stores the data and requests the portrait and its animator; AmountUpdate changes the count
 * and redraws the look, passing the fallen count on to the badge. DeadAmountUpdate comes back
 * through AmountUpdate, so both numbers are drawn by one path. The role icon is asked for again in
 * Update until its sprite has arrived.
 */
#include "game/autobattler/AutoBattlerCard.hpp"

#include <string>

#include "engine/ui/RectTransform.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/AddressableParser.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"

namespace thornveil {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool isOn) {
  if (engine::GameObject* o = object.Get()) o->SetActive(isOn);
}

}  // namespace

std::string AutoBattlerCard::AmountText(int amount) { return std::string(AMOUNT_PREFIX) + std::to_string(amount); }

bool AutoBattlerCard::IsOneAmountPerUnit() {
  const GameSettingData* settings = Presentation_Database::Settings();
  return settings && settings->isOneAmountPerUnit;
}

// The data goes into the handler first, as the other methods read the record from there. A card
// without a record keeps its old portrait but has its scaler object switched off. Counts and role
// icon are not touched here.
void AutoBattlerCard::Setup(const CardData& cardData) {
  AutoBattlerHandler* handler = _autoBattlerHandler.Get();
  if (handler) handler->CardData = cardData;
  const AutoBattlerData* record = cardData.autoBattlerData;
  if (record) {
    if (engine::Animator* animator = _animator.Get())
      AddressableParser::Parse(animator, &record->runtimeAnimatorControllerAA);
    if (engine::Image* portrait = _unitImage.Get()) AddressableParser::Parse(portrait, &record->icons.iconAA);
  }
  if (engine::Animator* scaler = _scalerAnimator.Get()) scaler->gameObject().SetActive(record != nullptr);
}

void AutoBattlerCard::AmountUpdate(bool isAmountBarActive, std::optional<int> amount, bool isDead, bool isIncrease) {
  AutoBattlerHandler* handler = _autoBattlerHandler.Get();
  if (!handler) return;
  // An explicit amount overrides both flags. Without one, a card at 3 left and 1 fallen, called
  // with isDead and no increase, ends at 2 left and 2 fallen.
  if (amount) {
    handler->amount = *amount;
  } else if (isIncrease) {
    ++handler->amount;
  } else {
    --handler->amount;
    if (isDead) ++handler->deadAmount;
  }
  const bool isBlank = handler->CardData.IsBlank();
  const int left = handler->amount;
  if (engine::Text* text = _amountText.Get(); text && !isBlank) {
    text->SetText(AmountText(left));
    text->gameObject().SetActive(isAmountBarActive);
  }
  ForceSetDeadAmount(handler->deadAmount);
  // A card refreshed with a count stays, greyed at 0 (the roster, a fallen fighter's badge); one
  // emptied by dragging its last unit out leaves the row.
  const bool isShown = amount.has_value() || left > 0;
  gameObject().SetActive(isShown);
  if (isShown)
    if (engine::Animator* animator = _cardAnimator.Get()) animator->SetInteger(KEY, left <= 0 ? EMPTY_KEY : FILLED_KEY);
  if (engine::Image* portrait = _unitImage.Get()) {
    if (!isBlank) portrait->color = left <= 0 ? _greyOutColor : engine::Color::White();
    // A card that is not blank is taken to have a record: the pointer is used here and below on
    // that condition.
    const bool isDino = !isBlank && handler->CardData.autoBattlerData->IsDino();
    if (engine::RectTransform* rect = engine::RectTransform::Of(portrait->gameObject())) {
      // Size and height are written for both kinds, so a card reused for another fighter loses the
      // dino frame. The dino's offset of 37.5 is half of its 75 extra units of height.
      const float size = isDino ? DINO_PORTRAIT_SIZE : PORTRAIT_SIZE;
      rect->sizeDelta = {size, size};
      rect->anchoredPosition.y = isDino ? DINO_PORTRAIT_Y : 0.0f;
    }
  }
  const bool isSpecial = !isBlank && !handler->CardData.autoBattlerData->isNormal;
  const std::vector<engine::Color>& colors = isSpecial ? _specialColors : _normalColors;
  // Colours pair with images by index; the shorter list ends the walk.
  for (std::size_t i = 0; i < _rarityImages.size() && i < colors.size(); ++i)
    if (engine::Image* image = _rarityImages[i].Get()) image->color = colors[i];
}

void AutoBattlerCard::DeadAmountUpdate(bool isDead) {
  AutoBattlerHandler* handler = _autoBattlerHandler.Get();
  if (!handler) return;
  handler->deadAmount += isDead ? 1 : -1;
  // Handing the handler's own count back as an explicit amount leaves it unchanged, redraws the
  // badge and keeps the card in place even at 0.
  AmountUpdate(!IsOneAmountPerUnit(), handler->amount, false, false);
}

void AutoBattlerCard::ForceSetDeadAmount(int startDeadAmount) {
  if (AutoBattlerHandler* handler = _autoBattlerHandler.Get()) handler->deadAmount = startDeadAmount;
  Show(_deadAmountObject, startDeadAmount > 0);
  if (engine::Text* text = _deadAmountText.Get()) text->SetText(AmountText(startDeadAmount));
}

void AutoBattlerCard::UnitClassIcon() {
  const AutoBattlerHandler* handler = _autoBattlerHandler.Get();
  engine::Image* icon = _classImage.Get();
  const Game_Database* db = Presentation_Database::Get();
  // Cleared ahead of the early return, so a blank card or a missing database ends the polling in
  // Update. It is raised again only when an icon was asked for and has not come.
  _isWaitingRoleIcon = false;
  if (!handler || !icon || !db || handler->CardData.IsBlank()) return;
  icon->sprite = db->GetEmojiIcon(handler->CardData.autoBattlerData->GetRoleIcon());
  // The icons load on their first ask: until this one arrives the card shows none rather than a
  // blank square.
  icon->SetEnabled(icon->sprite != nullptr);
  _isWaitingRoleIcon = icon->sprite == nullptr;
}

void AutoBattlerCard::Update() {
  if (_isWaitingRoleIcon) UnitClassIcon();
}

void AutoBattlerCard::PlayScaleDown(bool isScaleDown) {
  // The scaler of a card without a record was switched off by Setup and is not driven here.
  if (engine::Animator* scaler = _scalerAnimator.Get(); scaler && scaler->gameObject().ActiveSelf())
    scaler->SetInteger(KEY, isScaleDown ? SCALED_DOWN_KEY : SCALED_UP_KEY);
  if (IsBlankCard()) return;
  for (const engine::Handle<engine::GameObject>& o : _scaleDownHideObjects) Show(o, !isScaleDown);
  // The badge may be one of the hidden objects: back at full size it shows only with a count.
  if (!isScaleDown) Show(_deadAmountObject, _autoBattlerHandler->deadAmount > 0);
}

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
