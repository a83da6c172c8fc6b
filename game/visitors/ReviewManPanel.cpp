#include "game/visitors/ReviewManPanel.hpp"

namespace thornveil {

engine::InstanceSlot<ReviewManPanel> ReviewManPanel::Instance;

void ReviewManPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void ReviewManPanel::OnDestroy() {
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void ReviewManPanel::OnRateUsTap() {
  ShowPanel(0, false, false);
  isRateUsPage_ = true;
  if (objQuestionPage) objQuestionPage->SetActive(false);
  if (objRateUsPage) objRateUsPage->SetActive(true);
}

}  // namespace thornveil
