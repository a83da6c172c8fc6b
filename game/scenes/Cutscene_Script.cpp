#include "game/scenes/Cutscene_Script.hpp"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/json/Json.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/king/Cutscene_Delivery.hpp"
#include "game/king/King.hpp"
#include "game/presentation/Message_Bubble.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Resources_Drop.hpp"

namespace thornveil {

using namespace engine;

bool Cutscene_Script::Read(std::string_view text, Cutscene_Script& out, std::string& error) {
  json::ReadResult r = json::FromJson(text, out);
  if (!r) {
    error = r.ToString();
    return false;
  }
  std::set<std::string> names;
  for (auto& p : out.actors) names.insert(p.name);
  for (auto& p : out.points) names.insert(p.name);
  for (std::size_t d = 0; d < out.cutsceneDatas.size(); ++d)
    for (std::size_t c = 0; c < out.cutsceneDatas[d].cuts.size(); ++c) {
      const CutRecord& cut = out.cutsceneDatas[d].cuts[c];
      auto check = [&](const std::string& name) {
        if (name.empty() || names.count(name)) return true;
        error = "cut " + std::to_string(c) + ": nothing is placed as \"" + name + "\"";
        return false;
      };
      if (!check(cut.cameraLerpTo)) return false;
      for (auto& a : cut.actors) {
        if (a.actor.empty() || !check(a.actor) || !check(a.acting.lookAtTransform)) {
          if (a.actor.empty()) error = "cut " + std::to_string(c) + ": an actor without a name";
          return false;
        }
        for (auto& t : a.acting.moveTargetsTransform)
          if (!check(t)) return false;
      }
    }
  return true;
}

bool Cutscene_Script::ReadFile(const std::string& path, Cutscene_Script& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return Read(buffer.str(), out, error);
}

void Cutscene_Script::BuildActors(GameObject* root, const DropLookup& drops) const {
  for (auto& p : points) {
    auto* o = GameObject::Create(p.name, root);
    o->transform().SetPosition(p.position);
  }
  for (auto& p : actors) {
    auto* o = GameObject::Create(p.name, root, false);
    o->transform().SetPosition(p.position);
    // Until the units' own art exists each actor shows as a labelled placeholder of its size.
    const glm::vec2 size = p.kind == "king" ? glm::vec2(2.0f) : p.kind == "drop" ? glm::vec2(0.8f) : glm::vec2(1.4f);
    o->AddComponent<SpriteRenderer>(p.name, size);
    if (p.kind == "king") o->AddComponent<King>();
    if (p.kind == "drop") {
      const Resources_Drop_Data* record = (!p.drop.empty() && drops) ? drops(p.drop) : nullptr;
      if (record) o->AddComponent<Resources_Drop>()->resourcesDropData = record;
    } else {
      o->AddComponent<Object_Movement>();
      // The speech bubble: a small world canvas over the unit with a paper panel and its line.
      auto* bubble = GameObject::Create("Message_Bubble", o, false);
      bubble->transform().SetLocalPosition({0, 0, 2.5f});
      auto* canvas = bubble->AddComponent<Canvas>();
      canvas->renderMode = Canvas::RenderMode::WorldSpace;
      canvas->sortingOrder = 5;
      RectTransform::Of(*bubble)->sizeDelta = {1400.0f, 130.0f};
      auto* panel = GameObject::Create("Panel", bubble);
      RectTransform::Of(*panel)->Stretch();
      panel->AddComponent<Image>()->color = {0.96f, 0.91f, 0.78f, 0.95f};
      auto* line = GameObject::Create("Text", bubble);
      RectTransform::Of(*line)->Stretch(12.0f);
      auto* text = line->AddComponent<Text>();
      text->fontSize = 44.0f;
      text->color = {0.25f, 0.16f, 0.08f, 1.0f};
      bubble->AddComponent<Message_Bubble>()->_messageTexts.push_back(Handle<Text>(text));
    }
    if (p.kind == "worker") {
      auto* worker = o->AddComponent<Worker>();
      auto* delivery = o->AddComponent<Cutscene_Delivery>();
      delivery->worker = worker;
      auto* plateObject = GameObject::Create("Object_Plate", o, false);
      plateObject->transform().SetLocalPosition({0, 0, 1.5f});
      auto* plate = plateObject->AddComponent<Object_Plate>();
      plate->icon = plateObject->AddComponent<SpriteRenderer>("", glm::vec2(0.6f));
      delivery->object_Plate = plate;
    }
    o->SetActive(true);
  }
}

bool Cutscene_Script::Resolve(GameObject* root, const ClipLookup& clips, std::vector<Cutscene::CutsceneData>& out,
                              std::string& error) const {
  auto find = [&](const std::string& name) -> GameObject* {
    if (name.empty() || !root) return nullptr;
    for (GameObject* child : root->Children())
      if (child->Name() == name) return child;
    return nullptr;
  };
  out.clear();
  for (auto& data : cutsceneDatas) {
    Cutscene::CutsceneData d;
    for (auto& c : data.cuts) {
      Cutscene::Cut cut;
      cut.cutNotes = c.cutNotes;
      cut.audioClip = (!c.audioClip.empty() && clips) ? clips(c.audioClip) : nullptr;
      cut.stopPrevAudio = c.stopPrevAudio;
      cut.hangingTimer = c.hangingTimer;
      cut.isTracking = c.isTracking;
      cut.cameraDelayTimer = c.cameraDelayTimer;
      cut.cameraLerpTo = find(c.cameraLerpTo);
      cut.cameraOffset = c.cameraOffset;
      cut.cameraLerpTimer = c.cameraLerpTimer;
      cut.cameraZoom = c.cameraZoom;
      cut.zoomLerpTimer = c.zoomLerpTimer;
      cut.cameraShakeTimer = c.cameraShakeTimer;
      cut.cameraShakePower = c.cameraShakePower;
      cut.cameraShakeType = c.cameraShakeType;
      for (auto& a : c.actors) {
        Cutscene::Actor actor;
        actor.actor = find(a.actor);
        if (!actor.actor) {
          error = "no object \"" + a.actor + "\" under the scene root";
          return false;
        }
        actor.isUsingInThisCut = a.isUsingInThisCut;
        actor.isTurnOnTemporaryFoW = a.isTurnOnTemporaryFoW;
        actor.isTurnOffTemporaryFoW = a.isTurnOffTemporaryFoW;
        const ActingRecord& r = a.acting;
        Cutscene::Acting& acting = actor.acting;
        acting.actingTimer = r.actingTimer;
        acting.msg = r.msg;
        acting.msgShowTimer = r.msgShowTimer;
        acting.lookAtTransform = find(r.lookAtTransform);
        acting.lookAt = r.lookAt;
        acting.moveSpeed = r.moveSpeed;
        acting.disableWalkAnimation = r.disableWalkAnimation;
        acting.moveTargets = r.moveTargets;
        for (auto& t : r.moveTargetsTransform) acting.moveTargetsTransform.emplace_back(find(t));
        acting.actingAnimationName = r.actingAnimationName;
        acting.actingAnimationSpeed = r.actingAnimationSpeed;
        acting.delayBeforeFade = r.delayBeforeFade;
        acting.sortingGroupLayer = r.sortingGroupLayer;
        cut.actors.push_back(std::move(actor));
      }
      d.cuts.push_back(std::move(cut));
    }
    out.push_back(std::move(d));
  }
  return true;
}

}  // namespace thornveil
