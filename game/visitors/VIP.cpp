/*
 * Decides when the king's invitation bubble shows and opens the invitation panel. Changes in
 * worker capacity, the king's resources and the income pile all lead to RefreshBubble, which works
 * the state out afresh. The tap arrives through King_Tap, and OnVIPBubbleTap checks the conditions
 * both before the spawn and in its callback. VIPPanel::Setup then marks the invitation seen and
 * refreshes the bubble.
 */
#include "game/visitors/VIP.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/json/Json.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/king/King_Tap.hpp"
#include "game/king/Passive_Income_Panel.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/visitors/VIPPanel.hpp"

namespace thornveil {

namespace {
int RequiredWorkers() {
  const GameSettingData* settings = Presentation_Database::Settings();
  // Without settings the requirement is 0 workers.
  return settings ? settings->workerCountToShowVIPBubble : 0;
}

bool HasEnoughWorkers() {
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  // A missing save or world counts as too few workers, even when the requirement is 0.
  return world && world->save_Workers.GetWorkerCount() >= RequiredWorkers();
}
}  // namespace

void VIP::Awake() {
  subs_ += Scene_Events::onWorkerCapacityChange.Subscribe([this] { RefreshBubble(); });
  subs_ += King_Sprite_Changer::onResourceChanged().Subscribe([this] { RefreshBubble(); });
  subs_ += Passive_Income_Panel::onPileChange().Subscribe([this](bool isShow) { OnPassiveIncomePileChanged(isShow); });
  subs_ += King_Tap::onKingTapNoPiles().Subscribe([this] { OnVIPBubbleTap(); });
  // Stays hidden until a refresh finds the conditions met.
  if (objVIPBubble) objVIPBubble->SetActive(false);
}

void VIP::OnDestroy() { subs_ = {}; }

bool VIP::IsInvitationDue() const {
  const Save* save = SaveStatic::Save();
  const King_Sprite_Changer* changer = king_Sprite_Changer.Get();
  // isVIPJoin is set when the panel is set up, not when the player joins, so one opening ends the
  // invitation.
  return save && !save->isVIPJoin && changer && changer->IsReadyToShowVIP();
}

void VIP::RefreshBubble() {
  // Hidden first, so that each early return below leaves it hidden.
  if (objVIPBubble) objVIPBubble->SetActive(false);
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  // An entry for Vip, which the panel's close button adds, keeps the bubble away while it exists.
  if (!world || world->bubbleReductionInventory.GetData(BubbleReductionInventory::ReductionType::Vip)) return;
  if (!IsInvitationDue()) return;
  if (objVIPBubble && HasEnoughWorkers()) objVIPBubble->SetActive(true);
}

void VIP::OnPassiveIncomePileChanged(bool) { RefreshBubble(); }

void VIP::OnVIPBubbleTap() {
  // The snooze is not asked here: a snoozed invitation still opens while it is unseen.
  if (!IsInvitationDue() || !HasEnoughWorkers() || !PanelSpawner::Instance) return;
  // A handle, because this component may be destroyed before the spawn callback runs.
  engine::Handle<VIP> self(this);
  PanelSpawner::Instance->Spawn(PanelSpawner::PanelType::VIP, [self] {
    // The save or the worker count may have changed since the tap, so the conditions are asked
    // again.
    if (!self || !self->IsInvitationDue() || !HasEnoughWorkers() || !VIPPanel::Instance) return;
    VIPPanel* panel = VIPPanel::Instance.Get();
    panel->Setup(self.Get());
    panel->ShowPanel();
  });
}

void VIP::RegisterSummary() {
  engine::RunSummary::Contribute("vip", [] {
    // The component is looked up at the time of the report, so nothing here holds on to one that
    // is gone; without an engine or a VIP the bubble reads false.
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    const VIP* vip = engine ? engine->FindObjectOfType<VIP>() : nullptr;
    std::string out;
    engine::json::Writer w(out);
    w.BeginObject();
    w.Key("bubble");
    w.Bool(vip && vip->IsBubbleShown());
    w.Key("panelShown");
    w.Bool(VIPPanel::Instance && VIPPanel::Instance->IsAnyPanelOpen());
    w.EndObject();
    return out;
  });
}

}  // namespace thornveil
