/*
 * Listens for the end of the zone spawn and for a successful explorer trade, and runs the same
 * check after both. The check reaches the tutorial only when all its conditions hold, and
 * otherwise ends silently.
 */
#include "game/museum/MuseumTutorial.hpp"

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

void MuseumTutorial::Awake() {
  subs_ += World_Controller::onZoneSpawnDone().Subscribe([this] { CheckMuseum(); });
  subs_ += NewWorkerPanel::onSuccessTrade.Subscribe([this](NewWorkerPanel::TradeType type) {
    if (type == NewWorkerPanel::TradeType::Explorer) CheckMuseum();
  });
}

void MuseumTutorial::CheckMuseum() {
  Museum* museum = Museum::Instance.Get();
  // No flag remembers an earlier request, so the tutorial can be asked again on each event until
  // the museum is revealed.
  if (!museum || museum->IsRevealed() || !Tutorial::Instance) return;
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  // The count comes from the save, so a new hire must already be recorded there when the trade
  // event is raised.
  if (!world || world->explorerWorkers.GetWorkerCount() < 1) return;
  Tutorial::Instance->OnExplorerHired();
}

}  // namespace thornveil
