/*
 * Lets the king speak the messages of newly unlocked features, one bubble at a time, and pays
 * their rewards. The unlock event adds a row's messages to the queue kept in the save, and
 * ShowFirstMessage displays the head without removing it. A tap on the bubble pays and removes
 * that message, then shows the next or ends the speech. While the king speaks, the lower panel and
 * other bubbles are hidden; the tap that empties the queue brings them back.
 */
#include "game/king/Dailyman_Text_Hint.hpp"

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Engine.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TouchCamera.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/King.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/hud/Hider.hpp"
#include "game/presentation/hud/IconDataHolder.hpp"
#include "game/presentation/panels/Lower_Panel.hpp"
#include "game/presentation/hud/Resource_Bar.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Touch_Tap.hpp"

namespace thornveil {

engine::InstanceSlot<Dailyman_Text_Hint> Dailyman_Text_Hint::Instance;

engine::Event<>& Dailyman_Text_Hint::onKingSpeechDone() {
  static engine::Event<> e;
  return e;
}

engine::Event<const std::string&, int, int>& Dailyman_Text_Hint::onBeanCollect() {
  static engine::Event<const std::string&, int, int> e;
  return e;
}

void Dailyman_Text_Hint::Awake() {
  Instance.Claim(this);
  subs_ += Dailyman_Controller::onUnlock().Subscribe([this](const std::string& key) { OnNewSystemUnlocked(key); });
  subs_ += Touch_Tap::onDailyTextBubbleTap.Subscribe([this](engine::GameObject* o) { OnKingSpeechBubbleTap(o); });
}

// The handlers capture this, so their subscriptions are dropped here, before the object goes away.
void Dailyman_Text_Hint::OnDestroy() {
  subs_ = {};
  Instance.Release(this);
}

// There is no separate speaking flag: the bubble's active state is the answer, so whatever shows
// or hides it also changes this.
bool Dailyman_Text_Hint::IsSpeaking() const { return _objKingSpeechBubble && _objKingSpeechBubble->ActiveSelf(); }

void Dailyman_Text_Hint::GlideToKing() {
  if (Camera_Lerp_To_Target::Instance && King::Instance)
    Camera_Lerp_To_Target::Instance->LerpTo(King::Instance->transform().Position() + glm::vec3(0, 0, 1), CAMERA_TIME);
}

// The last tap in OnKingSpeechBubbleTap undoes both steps; a step added here needs its counterpart
// there.
void Dailyman_Text_Hint::HideTheWorld() {
  if (Lower_Panel::Instance) Lower_Panel::Instance->ForceHide();
  if (Hider::Instance) Hider::Instance->HideBubble();
}

void Dailyman_Text_Hint::OnNewSystemUnlocked(const std::string& unlockFeature) {
  Save* save = SaveStatic::Save();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!save || !holder || !holder->GameDatabase || unlockFeature.empty()) return;
  const Unlock_List::Data* row = holder->GameDatabase->UnlockList().GetData(unlockFeature);
  if (!row) return;
  save->dailyman_Text_Inventory.Add(row->notifications);
  // Tests the whole queue, not the row: messages still waiting from before open the bubble even
  // when this unlock brings none.
  if (save->dailyman_Text_Inventory.datas.empty()) return;
  if (Camera_Lerp_Zoom::Instance) Camera_Lerp_Zoom::Instance->Zoom(KING_ZOOM, CAMERA_TIME);
  GlideToKing();
  HideTheWorld();
  ShowFirstMessage();
}

void Dailyman_Text_Hint::ShowFirstMessage() {
  Save* save = SaveStatic::Save();
  const unlock_list::Notification* first = save ? save->dailyman_Text_Inventory.GetFirstData() : nullptr;
  if (!first) return;
  if (_messageText) _messageText->SetText(engine::Localization::GetTranslation(first->notification));
  if (engine::Image* icon = _imgIconInBubble.Get()) {
    // The icon table's picture when it lists the key, else the picture of that name; none for a
    // message without an icon.
    icon->sprite = nullptr;
    if (IconDataHolder::Instance && IconDataHolder::Instance->Has(first->icon))
      IconDataHolder::Instance->Parse(first->icon, icon);
    else if (!first->icon.empty())
      icon->sprite = std::make_shared<engine::Sprite>(engine::Sprite{first->icon, ""});
    // The sprite was cleared above, so a message without an icon switches the image off instead of
    // keeping the previous picture.
    icon->SetEnabled(icon->sprite != nullptr);
  }
  if (_objKingSpeechBubble) _objKingSpeechBubble->SetActive(true);
  if (_canvasAnotherBubble) _canvasAnotherBubble->SetActive(false);
  GlideToKing();
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayBlackBoxMumblings();
  HideTheWorld();
}

void Dailyman_Text_Hint::OnKingSpeechBubbleTap(engine::GameObject*) {
  GlideToKing();
  Save* save = SaveStatic::Save();
  if (!save) return;
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (const unlock_list::Notification* first = save->dailyman_Text_Inventory.GetFirstData()) {
    // A copy: the queue is changed below and listeners may queue more.
    const unlock_list::Notification message = *first;
    const Resources_Drop_Data* drop =
        holder && holder->GameDatabase ? holder->GameDatabase->GetResourcesDrop(message.reward) : nullptr;
    Save::Data* world = save->GetWorldData(-1);
    // The reward is paid only if all of these hold; otherwise the message is still removed below,
    // as plain text without a payout.
    if (drop && world && message.quantity >= 1 && drop->currency_Type != CurrencyType::None) {
      const CurrencyType c = drop->currency_Type;
      if (Resource_Bar::Instance &&
          (c == CurrencyType::Stone || c == CurrencyType::Gem || c == CurrencyType::Marble || c == CurrencyType::Bean))
        Resource_Bar::Instance->OnAdditionalCurrencyBarGain();
      world->inventory.StorageStore(message.quantity, c);
      // The reward's icons fly from the bubble to their counter.
      if (FlyEffectController* fly = FlyEffectController::Instance.Get()) {
        glm::vec3 start = _objKingSpeechBubble ? _objKingSpeechBubble->transform().Position() : glm::vec3(0.0f);
        if (engine::Camera* camera = engine::Camera::Main()) start = camera->WorldToScreenPoint(start);
        fly->FireParticle(start, static_cast<float>(message.quantity), c);
      }
      // The world index counts from 0 and is reported from 1: a reward of 3 beans in world 0
      // raises the event with 3 and 1.
      if (c == CurrencyType::Bean) onBeanCollect().Raise("beanEvent", message.quantity, save->currentWorld + 1);
    }
    save->dailyman_Text_Inventory.Remove(message);
  }
  // Switched off even when more messages wait; ShowFirstMessage switches it on again for the next
  // one. A tap with an empty queue also gets here and ends the speech.
  if (_objKingSpeechBubble) _objKingSpeechBubble->SetActive(false);
  if (save->dailyman_Text_Inventory.GetFirstData()) {
    ShowFirstMessage();
    return;
  }
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayBlackBoxMumblings();
  if (_canvasAnotherBubble) _canvasAnotherBubble->SetActive(true);
  // The bubble is already off, so a listener that asks IsSpeaking gets false. The lower panel and
  // the hider's bubbles come back only after this.
  onKingSpeechDone().Raise();
  if (Lower_Panel::Instance) Lower_Panel::Instance->SetActiveMainMenu(true, Lower_Panel::PanelControl::Both, false);
  if (Hider::Instance) Hider::Instance->ShowBubble();
  // Replaces the zoom on the king, but only at the end of the speech; between messages the zoom is
  // left alone. It needs a running engine with a touch camera, else the zoom stays as it is.
  if (Camera_Lerp_Zoom::Instance)
    if (auto* touch = engine::Engine::CurrentOrNull()
                          ? engine::Engine::CurrentOrNull()->FindObjectOfType<engine::TouchCamera>()
                          : nullptr)
      Camera_Lerp_Zoom::Instance->Zoom(touch->MaxZoom(), CAMERA_TIME);
}

}  // namespace thornveil
