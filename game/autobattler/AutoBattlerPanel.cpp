#include "game/autobattler/AutoBattlerPanel.hpp"

#include <algorithm>
#include <cstdio>

namespace thornveil {

void AutoBattlerPanel::Awake() {
  Instance.Claim(this);
  WorkerSense::battlePanel = []() -> WorkerSense::BattlePanelLink* { return Instance.Get(); };
}

void AutoBattlerPanel::SetStatus(bool isOn) {
  _isOn = isOn;
  if (engine::GameObject* panel = _panelObject.Get()) panel->SetActive(isOn);
}

void AutoBattlerPanel::DeadAmountUpdate(const AutoBattlerData& character, bool isDead) {
  auto row = std::find_if(_deadAmounts.begin(), _deadAmounts.end(),
                          [&](const DeadAmount& d) { return d.character == &character; });
  if (row == _deadAmounts.end()) {
    if (!isDead) return;
    _deadAmounts.push_back({&character, 0});
    row = _deadAmounts.end() - 1;
  }
  row->amount += isDead ? 1 : -1;
  if (row->amount <= 0) _deadAmounts.erase(row);
}

void AutoBattlerPanel::BossHpBarUpdate(const BossInventory::Data& bossData) {
  // A record without a maximum shows an empty bar, not 0 / 0.
  _bossHpFillAmount = bossData.maxHp > 0.0f ? std::clamp(bossData.hp / bossData.maxHp, 0.0f, 1.0f) : 0.0f;
  char line[96];
  // Read as the unit bars read their hit points.
  std::snprintf(line, sizeof line, "%.0f / %.0f", static_cast<double>(std::max(bossData.hp, 0.0f)),
                static_cast<double>(std::max(bossData.maxHp, 0.0f)));
  _bossHpLine = line;
  if (engine::Text* text = _bossHpText.Get()) text->SetText(_bossHpLine);
  if (engine::Image* fill = _bossHpFill.Get()) fill->fillAmount = _bossHpFillAmount;
}

void AutoBattlerPanel::IncreaseAmount(const AutoBattlerData& character) { _returnedCards.push_back(&character); }

void AutoBattlerPanel::OnFightersEnded() {
  CancelInvoke();
  SetStatus(false);
}

}  // namespace thornveil
