/*
 * Holds the state and texts of the dungeon offer and answers the request panel's question about a
 * pending ad. The question goes through a static hook that reads the panel stored in answering,
 * which Awake sets and OnDestroy clears. SetupSkipCooldown raises the ad flag and OnNoButtonTap
 * lowers it.
 */
#include "game/museum/ExplorerPanel.hpp"

#include <functional>

#include "engine/core/Handle.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/world/Dungeon_Site.hpp"

namespace thornveil {

namespace {
// The sub-panel that answers the request panel; one request panel holds one.
ExplorerPanel* answering = nullptr;

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
}  // namespace

void ExplorerPanel::Awake() {
  // The panel that woke last takes over the answers.
  answering = this;
  Request_Panel::isExplorerAdAboutToWatch =
      std::function<bool()>([] { return answering && answering->IsAdAboutToWatch(); });
}

void ExplorerPanel::OnDestroy() {
  // A panel that has been replaced must not remove the hook of its successor.
  if (answering != this) return;
  answering = nullptr;
  Request_Panel::isExplorerAdAboutToWatch = std::function<bool()>();
}

ExplorerPanel::~ExplorerPanel() {
  // Covers destruction without OnDestroy: the hook may stay installed, but it then finds null and
  // answers false instead of reading a dead panel.
  if (answering == this) answering = nullptr;
}

void ExplorerPanel::SetupDungeon(Dungeon_Site* dungeon) { _dungeon = dungeon; }
Dungeon_Site* ExplorerPanel::BoundDungeon() const { return _dungeon.Get(); }

void ExplorerPanel::SetActiveGroupEnergy(bool isActive) {
  if (objGroupEnergy) objGroupEnergy->SetActive(isActive);
}

void ExplorerPanel::SetupSkipCooldown(bool isSkipCooldown, const std::string& title, const std::string& subTitle,
                                      const std::string& description) {
  isAdAboutToWatch = isSkipCooldown;
  if (objSkipCooldown) objSkipCooldown->SetActive(isSkipCooldown);
  SetText(_skipCooldownTitleText, title);
  SetText(_skipCooldownSubTitleText, subTitle);
  SetText(_skipCooldownDescriptionText, description);
}

void ExplorerPanel::OnNoButtonTap() {
  // Counts a refusal while the offer is up; a second tap finds the flag lowered and adds nothing.
  if (isAdAboutToWatch) ++declinedAdCount;
  isAdAboutToWatch = false;
}

void ExplorerPanel::SetFreeText(const std::string& text) { SetText(_freeText, text); }

}  // namespace thornveil
