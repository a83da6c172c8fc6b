#include "game/units/Base_Object.hpp"

#include "game/foundation/FollowObject.hpp"
#include "game/presentation/EmojiBubblePooling.hpp"
#include "game/presentation/Emoji_Bubble.hpp"
#include "game/units/Object_Command.hpp"

namespace thornveil {

Emoji_Bubble* Base_Object::EmojiBubble() {
  if (emojiBubble_) return emojiBubble_.Get();
  if (!EmojiBubblePooling::Instance) return nullptr;
  engine::GameObject* o = EmojiBubblePooling::Instance->SpawnAndReturnObject(transform().Position(), 1.0f);
  if (!o) return nullptr;
  auto* bubble = o->GetComponent<Emoji_Bubble>();
  if (!bubble) return nullptr;
  auto* follow = o->GetComponent<FollowObject>();
  if (!follow) follow = o->AddComponent<FollowObject>();
  follow->SetUpdate(true);
  follow->SetFollowTarget(&gameObject());
  emojiBubble_ = bubble;
  return bubble;
}

Object_Command* Base_Object::ObjectCommand() {
  auto* command = gameObject().GetComponent<Object_Command>();
  return command ? command : gameObject().AddComponent<Object_Command>();
}

}  // namespace thornveil
