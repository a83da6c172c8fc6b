/*
 * Loads a cut-scene script from JSON, places its actors and points as scene objects, and turns the
 * script's text names into references to those objects for the cut-scene player. Read parses and
 * checks names against the script alone, BuildActors creates one child of the root per placed
 * entry, and Resolve then looks the names up among those children. The order matters: Resolve
 * needs the children to exist and the effect templates to be registered, and BuildActors does
 * both. The object's name is the sole link between the steps, so names have to be unique across
 * actors and points.
 */
#include "game/scenes/Cutscene_Script.hpp"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/json/Json.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/beasts/Beast.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Cutscene_Delivery.hpp"
#include "game/presentation/effects/Animator_State_Tint.hpp"
#include "game/presentation/effects/Fade_Animation.hpp"
#include "game/presentation/bubbles/Message_Bubble.hpp"
#include "game/presentation/bubbles/Message_Bubble_Framing.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Resources_Drop.hpp"

namespace thornveil {

using namespace engine;

// Only object names are checked here. An unknown clip or effect key passes and later resolves to
// nothing played, and an unknown kind passes too. On a false return after parsing, out already
// holds the parsed script, so callers should not use it.
bool Cutscene_Script::Read(std::string_view text, Cutscene_Script& out, std::string& error) {
  json::ReadResult r = json::FromJson(text, out);
  if (!r) {
    error = r.ToString();
    return false;
  }
  // Actors and points share one set because a cut may refer to either, for example a camera glide
  // to a bare point or to an actor.
  std::set<std::string> names;
  for (auto& p : out.actors) names.insert(p.name);
  for (auto& p : out.points) names.insert(p.name);
  // Unlike the optional references in the cuts, an empty spot name gets no exemption here and is
  // looked up like any other.
  for (const std::string& spot : out.objWorkers)
    if (!names.count(spot)) {
      error = "job seeker spot: nothing is placed as \"" + spot + "\"";
      return false;
    }
  for (std::size_t d = 0; d < out.cutsceneDatas.size(); ++d)
    for (std::size_t c = 0; c < out.cutsceneDatas[d].cuts.size(); ++c) {
      const CutRecord& cut = out.cutsceneDatas[d].cuts[c];
      // An empty name means "no reference" and passes. On failure the lambda also writes the
      // error, so callers only have to return false.
      auto check = [&](const std::string& name) {
        if (name.empty() || names.count(name)) return true;
        error = "cut " + std::to_string(c) + ": nothing is placed as \"" + name + "\"";
        return false;
      };
      if (!check(cut.cameraLerpTo)) return false;
      for (auto& a : cut.actors) {
        // The actor's own name is required, yet check accepts an empty one, hence the separate
        // test. It comes first, so check has written no message in that case and the next line
        // supplies it.
        if (a.actor.empty() || !check(a.actor) || !check(a.acting.lookAtTransform) ||
            !check(a.acting.particleTransform) || !check(a.acting.targetToAttack)) {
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

void Cutscene_Script::RegisterEffects() {
  // Makes repeated calls harmless: every BuildActors call ends here, and the first registration
  // stays.
  if (TemplateLibrary::Has(PUFF_TEMPLATE)) return;
  TemplateLibrary::Register(PUFF_TEMPLATE, [](GameObject& root) {
    auto* puff = root.AddComponent<ParticleSystem>();
    puff->duration = 0.6f;
    puff->playOnAwake = true;
    puff->size = 1.8f;
    puff->sortingOrder = 3;
    // Both ends have the same colour and only alpha changes, from 0.9 to 0, so the puff fades
    // without shifting hue.
    puff->colorOverLifetime = Gradient::Between({1.0f, 1.0f, 0.95f, 0.9f}, {1.0f, 1.0f, 0.95f, 0.0f});
  });
}

namespace {
// Gives null when the holder, its database or the record is absent; the beast is then built
// without a record.
const Beast_Data* DatabaseBeast(const std::string& uid) {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameDatabase ? holder->GameDatabase->GetBeastDataByUID(uid) : nullptr;
}
}  // namespace

// Root must not be null, as its children are walked at the end. Both lookups may be empty
// functions.
void Cutscene_Script::BuildActors(GameObject* root, const DropLookup& drops, const BeastLookup& beasts) const {
  for (auto& p : points) {
    auto* o = GameObject::Create(p.name, root);
    o->transform().SetPosition(p.position);
  }
  // The kind picks size and components: "drop" gets 0.8 and no unit parts, "king" gets 2.0, and
  // everything else 1.4. A kind not named in this loop still becomes a plain unit that can move,
  // face, fade and speak.
  for (auto& p : actors) {
    // Created inactive so that the components below have their fields set before they wake.
    auto* o = GameObject::Create(p.name, root, false);
    o->transform().SetPosition(p.position);
    // Until the units' own art exists each actor shows as a labelled placeholder of its size.
    const glm::vec2 size = p.kind == "king" ? glm::vec2(2.0f) : p.kind == "drop" ? glm::vec2(0.8f) : glm::vec2(1.4f);
    auto* sprite = o->AddComponent<SpriteRenderer>(p.name, size);
    if (!p.label.empty()) sprite->label = Localization::GetTranslation(p.label);
    if (p.kind == "drop") {
      // Without a known record the drop is a picture only, with no Resources_Drop component.
      const Resources_Drop_Data* record = (!p.drop.empty() && drops) ? drops(p.drop) : nullptr;
      if (record) o->AddComponent<Resources_Drop>()->resourcesDropData = record;
    } else {
      o->AddComponent<Object_Movement>();
      o->AddComponent<Object_Facing>()->spriteRenderer = sprite;
      o->AddComponent<SortingGroup>();
      auto* fade = o->AddComponent<Fade_Animation>();
      fade->spriteRenderers.emplace_back(sprite);
      fade->fadeTimer = ACTOR_FADE_TIMER;
      if (!p.animator.empty()) {
        auto* animator = o->AddComponent<Animator>();
        animator->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{p.animator});
        auto graph = animator->Graph();
        // The idle state is played only if the controller's graph is found and contains it, so a
        // controller lacking that state is left as it is.
        if (graph && graph->FindState(Object_Movement::IDLE_STATE)) animator->Play(Object_Movement::IDLE_STATE);
        auto* tint = o->AddComponent<Animator_State_Tint>();
        tint->animator = animator;
        tint->spriteRenderer = sprite;
      }
      // The speech bubble: a small world canvas over the unit with a paper panel and its line.
      auto* bubble = GameObject::Create("Message_Bubble", o, false);
      bubble->transform().SetLocalPosition({0, 0, 2.5f});
      auto* canvas = bubble->AddComponent<Canvas>();
      canvas->renderMode = Canvas::RenderMode::WorldSpace;
      canvas->sortingOrder = 5;
      // At a hundredth of a world unit each, 800 by 250 gives a bubble 8 units wide and 2.5 high.
      RectTransform::Of(*bubble)->sizeDelta = {BUBBLE_WIDTH, BUBBLE_HEIGHT};
      auto* panel = GameObject::Create("Panel", bubble);
      RectTransform::Of(*panel)->Stretch();
      auto* paper = panel->AddComponent<Image>();
      paper->color = {1.0f, 1.0f, 1.0f, 0.95f};
      paper->sprite = std::make_shared<Sprite>(Sprite{"ui", "bubble_note"});
      auto* line = GameObject::Create("Text", bubble);
      RectTransform::Of(*line)->Stretch(16.0f);
      auto* text = line->AddComponent<Text>();
      text->fontSize = BUBBLE_FONT_SIZE;
      text->color = {0.25f, 0.16f, 0.08f, 1.0f};
      bubble->AddComponent<Message_Bubble>()->_messageTexts.push_back(Handle<Text>(text));
      bubble->AddComponent<Message_Bubble_Framing>()->speaker = sprite;
    }
    if (p.kind == "beast") {
      auto* beast = o->AddComponent<Beast>();
      beast->isUseInCutscene = true;
      beast->spriteRenderer = sprite;
      // A given lookup replaces the database entirely: if it returns null, the database is not
      // tried. The intro passes only a drop lookup, so its beasts come from the database.
      if (!p.beast.empty()) beast->beast_Data = beasts ? beasts(p.beast) : DatabaseBeast(p.beast);
    }
    if (p.kind == "worker") {
      auto* worker = o->AddComponent<Worker>();
      auto* delivery = o->AddComponent<Cutscene_Delivery>();
      delivery->worker = worker;
      auto* plateObject = GameObject::Create("Object_Plate", o, false);
      plateObject->transform().SetLocalPosition({0, 0, 1.5f});
      // The component sits on the actor, not on the plate object it controls, so it is not
      // switched off along with the hidden plate.
      auto* plate = o->AddComponent<Object_Plate>();
      plate->objPlate = plateObject;
      plate->isNotTurnOffOnStart = true;  // made hidden; a delivery may show it before the actor starts
      plate->spriteRenderer =
          GameObject::Create("Sprite", plateObject)->AddComponent<SpriteRenderer>("", glm::vec2(0.6f));
      delivery->object_Plate = plate;
    }
    // Woken either way, so a hidden actor is set up when its cut switches it on.
    o->SetActive(true);
    if (p.hidden) o->SetActive(false);
  }
  // Each speaker's bubble keeps off the other actors where it can.
  std::vector<Handle<SpriteRenderer>> sprites;
  // Done after the loop because earlier actors could not know later ones. Only direct children
  // count, which leaves out the plates' own sprites, and points have none. With two points and
  // three actors the list holds three sprites, the speaker's own included.
  for (GameObject* child : root->Children())
    if (auto* sprite = child->GetComponent<SpriteRenderer>()) sprites.emplace_back(sprite);
  // The bubbles are still inactive, so the search has to include inactive objects.
  for (auto* framing : root->GetComponentsInChildren<Message_Bubble_Framing>(true)) framing->others = sprites;
  RegisterEffects();
}

// Out is cleared first and filled one finished entry at a time. If the second entry fails, out
// keeps the first and the function returns false. Only a missing actor is an error; any other name
// that is not found becomes null.
bool Cutscene_Script::Resolve(GameObject* root, const ClipLookup& clips, std::vector<Cutscene::CutsceneData>& out,
                              std::string& error) const {
  // Searches direct children only and returns the first match, so an object nested inside an
  // actor, such as its bubble, cannot be named by a script.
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
      // An empty name or an empty lookup gives no clip, which lets a script run without a sound
      // catalogue.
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
        // Read compared names within the script; this confirms the object really stands under the
        // given root, which fails if BuildActors did not run on it.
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
        // Each name yields one entry in script order, and an empty name yields a null one, so
        // positions match the script's list.
        for (auto& t : r.moveTargetsTransform) acting.moveTargetsTransform.emplace_back(find(t));
        acting.actingAnimationName = r.actingAnimationName;
        acting.actingAnimationSpeed = r.actingAnimationSpeed;
        // An effect nothing builds plays nothing, like a clip nobody knows.
        if (!r.cutsceneParticle.empty() && TemplateLibrary::Has(r.cutsceneParticle))
          acting.cutsceneParticle = std::make_shared<Template>(Template{r.cutsceneParticle, nullptr});
        // Stays null when the script names no place, which stands for the actor itself.
        acting.particleTransform = find(r.particleTransform);
        acting.targetToAttack = find(r.targetToAttack);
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
