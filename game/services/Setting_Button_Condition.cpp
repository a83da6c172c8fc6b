/*
 * Shows the button object only while the save's watched list contains cut-scene 0. Each subscribed
 * event repeats the whole test, so a repeated event changes nothing.
 */
#include "game/services/Setting_Button_Condition.hpp"

#include <algorithm>

#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

void Setting_Button_Condition::Awake() {
  subs_ += World_Controller::onInit().Subscribe([this] { Refresh(); });
  subs_ += Tutorial::onTutorialDone().Subscribe([this] { Refresh(); });
  subs_ += Dailyman_Controller::onUnlockIAP().Subscribe([this] { Refresh(); });
  subs_ += Cutscene::onEndCutscene().Subscribe([this] { Refresh(); });
}

void Setting_Button_Condition::Refresh() {
  // Looked up again for as long as the handle is empty, because the holder may not exist at the
  // first event. Until it does, the button keeps the state it has.
  if (!holder_) holder_ = engine::Handle<Scriptable_Object_Holder>(DataHolder::Data());
  if (!objButton || !holder_) return;
  const auto& watched = holder_->Save().cutSceneWatched;
  objButton->SetActive(std::find(watched.begin(), watched.end(), 0) != watched.end());
}

}  // namespace thornveil
