/*
 * Fills one reward row and reports what it shows. Each Show method sets the advert hint, hides the
 * old icons, sets up the new ones and ends in ShowAmount, which writes the text and switches the
 * row on. Resources and chests use only the first display, while workers may use several.
 */
#include "game/autobattler/InvaderDisplayItem.hpp"

#include <string>

#include "game/data/Base_Scriptable_Object.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/IconWeight.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

using namespace engine;

namespace {

using Info = ShopContentDisplay::InformationType;

// Falls back to world 0 without a save, so an icon can still be chosen.
int CurrentWorld() {
  const Save* save = SaveStatic::Save();
  return save ? save->currentWorld : 0;
}

}  // namespace

// A row can be filled again with fewer icons than before; without this, pictures from the last
// filling would stay on beside the new one.
void InvaderDisplayItem::HideIcons() {
  for (auto& display : _displays)
    if (ShopContentDisplay* d = display.Get()) d->gameObject().SetActive(false);
}

void InvaderDisplayItem::ShowAmount(int amount) {
  if (Text* text = _amountText.Get()) text->SetText("x" + std::to_string(amount));
  gameObject().SetActive(true);
}

void InvaderDisplayItem::ShowResource(CurrencyType currencyType, int amount, bool isAd) {
  if (GameObject* hint = _adHintObject.Get()) hint->SetActive(isAd);
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  HideIcons();
  if (const Resources_Data* record = db ? db->GetResourcesDataByCurrencyType(currencyType) : nullptr) {
    if (ShopContentDisplay* first = _displays.empty() ? nullptr : _displays.front().Get()) {
      const auto weight =
          _isSmallSizeRewards ? icon_element::IconWeight::icon_20px : icon_element::IconWeight::iconIAPShop;
      first->Setup(1, 0, Info::Resource, &record->GetIconAA(CurrentWorld(), weight), nullptr, false,
                   ShopContentDisplay::Style::One);
      first->gameObject().SetActive(true);
    }
  }
  // Reached even when no icon could be set up, so the amount shows either way.
  ShowAmount(amount);
}

void InvaderDisplayItem::ShowChest(const Resources_Drop_Data* resourceDropData, int amount) {
  if (GameObject* hint = _adHintObject.Get()) hint->SetActive(false);
  HideIcons();
  if (ShopContentDisplay* first = _displays.empty() ? nullptr : _displays.front().Get(); first && resourceDropData) {
    const auto weight =
        _isSmallSizeRewards ? icon_element::IconWeight::icon_20px : icon_element::IconWeight::iconIAPShop;
    first->Setup(1, 0, Info::Resource, &resourceDropData->GetIconAA(CurrentWorld(), weight), nullptr, false,
                 ShopContentDisplay::Style::One);
    first->gameObject().SetActive(true);
  }
  ShowAmount(amount);
}

void InvaderDisplayItem::ShowWorker(AnimatorControllerPtr controller, int amount) {
  if (GameObject* hint = _adHintObject.Get()) hint->SetActive(false);
  HideIcons();
  // The condition covers both tests before the "?". With the flag off, 3 workers ask for 3
  // pictures and an amount of 0 or -2 asks for none; with the flag on, the answer is 1 whatever
  // the amount.
  const std::size_t shown =
      IS_SHOW_ONE_WORKER_IF_SAME_CLASS || amount == 1 ? 1 : static_cast<std::size_t>(amount > 0 ? amount : 0);
  // Bounded by the displays as well: 5 workers on 3 displays light 3 pictures, while the text
  // still reads "x5".
  for (std::size_t i = 0; i < shown && i < _displays.size(); ++i)
    if (ShopContentDisplay* d = _displays[i].Get()) {
      d->Setup(amount, static_cast<int>(i), Info::Worker, nullptr, controller, false, ShopContentDisplay::Style::One);
      d->gameObject().SetActive(true);
    }
  ShowAmount(amount);
}

bool InvaderDisplayItem::IsAdHint() const {
  const GameObject* hint = _adHintObject.Get();
  return hint && hint->ActiveSelf();
}

// Counts displays by their own switch, and skips empty handles.
int InvaderDisplayItem::ShownIcons() const {
  int n = 0;
  for (const auto& display : _displays)
    if (const ShopContentDisplay* d = display.Get(); d && d->gameObject().ActiveSelf()) ++n;
  return n;
}

}  // namespace thornveil
