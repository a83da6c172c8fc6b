#include "game/king/Auto_Order_List.hpp"

#include "game/units/Worker_Group_Hover.hpp"

namespace thornveil {

void Auto_Order_List::Awake() {
  Instance.Claim(this);
  Worker_Group_Hover::isRequestPanelActive = [] {
    const Auto_Order_List* list = Instance.Get();
    return list && list->IsRequestPanelActive();
  };
}

}  // namespace thornveil
