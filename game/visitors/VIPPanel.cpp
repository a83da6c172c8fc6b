/*
 * Presents the community invitation, pays its join reward and closes. Setup marks the invitation
 * seen and keeps the VIP component; OnShowPanel readies the payment and fills in the reward's
 * amount and icon. Join opens the link and stores the reward at once, then leaves the fly effect
 * and the closing to OnFollow. Close pays nothing and adds a Vip reduction.
 */
#include "game/visitors/VIPPanel.hpp"

#include "engine/device/LinkOpener.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/visitors/VIP.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<VIPPanel> VIPPanel::Instance;

void VIPPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void VIPPanel::Start() {
  Base_Panel::Start();
  if (btnClose) buttons_ += btnClose->AddListener([this] { OnCloseButtonTap(); });
  if (btnJoin) buttons_ += btnJoin->AddListener([this] { OnJoinButtonTap(); });
}

void VIPPanel::OnDestroy() {
  buttons_ = {};
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void VIPPanel::Setup(VIP* vip) {
  _vip = Handle<VIP>(vip);
  // Set on opening, so a player who closes without joining has used up the invitation too.
  if (Save* save = SaveStatic::Save()) save->isVIPJoin = true;
  // Seen: the bubble stops inviting now, not at the king's next change (Join refreshes nothing).
  if (vip) vip->RefreshBubble();
}

void VIPPanel::OnShowPanel() {
  Base_Panel::OnShowPanel();
  isRewardPaid_ = false;
  const GameSettingData* settings = Presentation_Database::Settings();
  // The amount comes from the same setting that Join pays from, so the figure shown is the figure
  // stored.
  if (_rewardText && settings) _rewardText->SetText(std::to_string(settings->vipJoinReward));
  if (const Game_Database* db = Presentation_Database::Get(); db && settings && imgRewardType)
    if (const Resources_Data* res = db->GetResourcesDataByCurrencyType(settings->vipJoinRewardType))
      imgRewardType->sprite = res->GetIcon(SettingConst::CurrentWorld(), icon_element::IconWeight::icon_20px);
  const Save* save = SaveStatic::Save();
  if (objBubbleReward) objBubbleReward->SetActive(!save || !save->isVIPJoin);
}

void VIPPanel::OnJoinButtonTap() {
  // Hiding starts only in OnFollow, 0.1 seconds later, so the button can be tapped again before
  // that. The flag holds the reward to one payment per showing.
  if (isRewardPaid_) return;
  isRewardPaid_ = true;
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.5f);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  LinkOpener::Open(SettingConst::VIP_COMMUNITY_URL);
  const GameSettingData* settings = Presentation_Database::Settings();
  Save* save = SaveStatic::Save();
  // The reward itself is stored here; the particles in OnFollow only display it, so it is kept
  // even when there is no effect controller.
  if (settings && save)
    if (Save::Data* world = save->GetWorldData(-1))
      world->inventory.StorageStore(settings->vipJoinReward, settings->vipJoinRewardType);
  // Remembered for OnFollow, which fires the particles from the button's place at the time of the
  // tap.
  if (btnJoin) _fireParticlePosition = btnJoin->transform().Position();
  Invoke("OnFollow", 0.1f, [this] { OnFollow(); });
}

void VIPPanel::OnFollow() {
  const GameSettingData* settings = Presentation_Database::Settings();
  if (FlyEffectController::Instance && settings)
    FlyEffectController::Instance->FireParticle(_fireParticlePosition, static_cast<float>(settings->vipJoinReward),
                                                settings->vipJoinRewardType);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayKingTap();
  HidePanel(false, false, 0.5f);
}

void VIPPanel::OnCloseButtonTap() {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  HidePanel(false, false, 0.5f);
  // Added before the refresh below, because RefreshBubble looks for this entry.
  if (Save* save = SaveStatic::Save())
    if (Save::Data* world = save->GetWorldData(-1))
      world->bubbleReductionInventory.Add(BubbleReductionInventory::ReductionType::Vip, 0.0f);
  // The handle gives null if the component was destroyed while the panel was open.
  if (VIP* vip = _vip.Get()) vip->RefreshBubble();
}

}  // namespace thornveil
