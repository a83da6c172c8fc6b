#pragma once
// Asks for the explorer's price of exploring a seen portal. Yes takes the price first and only
// then tells the portal (which marks the world paid and grants a token); a storage short by then
// is told no. Short of the price from the start, the shop opens on its resource offer instead.
#include <functional>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class Portal_Entrance_Panel : public Base_Panel {
 public:
  static engine::InstanceSlot<Portal_Entrance_Panel> Instance;
  // The shop window opened on its resource offer; unset, there is no shop to open.
  static inline engine::RunValue<std::function<void()>> openShopOnResourceNotEnough;

  // Scene data.
  std::vector<engine::Handle<engine::Image>> imgsCurrencyCost;
  std::vector<engine::Handle<engine::Text>> _costTexts;
  engine::Handle<engine::Text> _titleText;
  engine::Handle<engine::Button> btnNo, btnYes, btnYesFree, btnYesNotEnough;

  void OpenPanel(std::function<void(bool)> callback);
  void SetCallback(std::function<void(bool)> callback) { _callback = std::move(callback); }
  // Who hears the answer: the portal that opened the panel.
  const std::function<void(bool)>& Callback() const { return _callback; }
  void RefreshPanel();
  const Deck_Data::Cost& Cost() const { return _cost; }

  void OnNoButtonTap();
  void OnYesButtonTap();
  void OnYesFreeButtonTap();
  void OnYesNotEnoughButtonTap();

  void Awake() override;
  void OnDestroy() override;
  ~Portal_Entrance_Panel() override { Instance.Release(this); }

 private:
  // Tells the callback, then hides the panel.
  void Answer(bool isAccepted);

  std::function<void(bool)> _callback;
  Deck_Data::Cost _cost{};
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
