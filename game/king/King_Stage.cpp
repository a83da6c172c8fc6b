#include "game/king/King_Stage.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Game_Database.hpp"
#include "game/king/Bubble_Spacing.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/king/King.hpp"
#include "game/king/KingThroneCooldown.hpp"
#include "game/king/King_Explorer_Worker_Holder.hpp"
#include "game/king/King_Sprite_Changer.hpp"
#include "game/king/King_Tap.hpp"
#include "game/king/King_Wiseman_Worker_Holder.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/presentation/effects/Sorting_Group_Auto_Turn_On_Off.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"

namespace thornveil {

using namespace engine;

namespace {

// A picture the design data names, or the same key before the database is loaded.
SpritePtr Picture(const AssetReference* reference, const char* fallback) {
  if (reference && reference->RuntimeKeyIsValid())
    return std::make_shared<Sprite>(Sprite{reference->runtimeKey, reference->subObjectName});
  return std::make_shared<Sprite>(Sprite{"piles", fallback});
}

std::string KeyOf(const SpritePtr& sprite) { return sprite->name.empty() ? sprite->key : sprite->name; }

GameObject* PictureObject(const char* name, GameObject& parent, const SpritePtr& sprite, glm::vec3 at, float size,
                          int order, bool active) {
  GameObject* o = GameObject::Create(name, &parent, active);
  o->transform().SetLocalPosition(at);
  o->AddComponent<SpriteRenderer>(KeyOf(sprite), glm::vec2(size))->sortingOrder = order;
  return o;
}

// What lies at the throne: the pile picture in front of the king, the special offline-income
// piles beside him and the collect bubble above him.
void BuildThroneDisplay(GameObject& throne, Animator* seated) {
  const Game_Database* db = Presentation_Database::Get();
  auto* changer = throne.AddComponent<King_Sprite_Changer>();
  constexpr int TIER_PICTURES = 6;
  for (int i = 0; i < TIER_PICTURES; ++i) {
    const AssetReference* r =
        db && static_cast<std::size_t>(i) < db->spritesKingPiles.size() ? &db->spritesKingPiles[i] : nullptr;
    const std::string fallback = "king_pile_" + std::to_string(i);
    changer->sprites.push_back(Picture(r, fallback.c_str()));
  }
  GameObject* piles = PictureObject("ThronePiles", throne, changer->sprites.front(), {0, 0, -1.6f}, 2.2f, 2, true);
  changer->spriteRenderer = piles->GetComponent<SpriteRenderer>();
  changer->objPassiveIncomePiles = PictureObject(
      "PassiveIncomePiles", throne, Picture(db ? &db->kingPassiveIncomePilesAA : nullptr, "king_passive_income_piles"),
      {2.2f, 0, -1.2f}, 2.0f, 2, false);
  GameObject* bubble =
      PictureObject("CollectBubble", throne, Picture(db ? &db->kingCollectBubbleAA : nullptr, "king_collect_bubble"),
                    {0, 0, 3.2f}, 1.8f, 40, false);
  changer->objCollectBubble = bubble;
  changer->objNormalHintIcon =
      PictureObject("NormalHintIcon", *bubble, Picture(db ? &db->kingNormalHintIconAA : nullptr, "king_hint_piles"),
                    {0, 0, 0.1f}, 1.1f, 41, true);
  changer->objPassiveIncomeHintIcon =
      PictureObject("PassiveIncomeHintIcon", *bubble,
                    Picture(db ? &db->kingPassiveIncomeHintIconAA : nullptr, "king_hint_passive_income"), {0, 0, 0.1f},
                    1.1f, 41, false);
  changer->kingAnim = seated;
}

}  // namespace

void King_Stage::BuildSpeech(GameObject& throne) {
  GameObject* bubble = GameObject::Create("KingSpeechBubble", &throne, false);
  bubble->SetTag("DailyTextBubble");
  // Above the collect bubble, so both stay in view while the camera frames the king.
  bubble->transform().SetLocalPosition({0.0f, 0.0f, 4.6f});
  bubble->AddComponent<SphereCollider>(SPEECH_TAP_RADIUS);
  auto* canvas = bubble->AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  canvas->sortingOrder = 45;
  RectTransform::Of(*bubble)->sizeDelta = {SPEECH_WIDTH, SPEECH_HEIGHT};
  GameObject* panel = GameObject::Create("Panel", bubble);
  RectTransform::Of(*panel)->Stretch();
  panel->AddComponent<Image>()->sprite = std::make_shared<Sprite>(Sprite{"ui", "king_speech_bubble"});
  GameObject* icon = GameObject::Create("Icon", bubble);
  RectTransform::Of(*icon)->Place({0.0f, 0.5f}, {110.0f, -20.0f}, {130.0f, 130.0f});
  auto* iconImage = icon->AddComponent<Image>();
  GameObject* line = GameObject::Create("Message", bubble);
  RectTransform::Of(*line)->Place({0.5f, 0.5f}, {90.0f, -20.0f}, {SPEECH_WIDTH - 240.0f, SPEECH_HEIGHT - 100.0f});
  auto* text = line->AddComponent<Text>();
  text->fontSize = SPEECH_FONT_SIZE;
  text->color = {0.25f, 0.16f, 0.08f, 1.0f};
  auto* hint = throne.AddComponent<Dailyman_Text_Hint>();
  hint->_objKingSpeechBubble = bubble;
  hint->_messageText = text;
  hint->_imgIconInBubble = iconImage;
}

GameObject* King_Stage::BuildThrone() {
  GameObject* throne = GameObject::Create("king_throne", nullptr, false);
  throne->SetTag("King");
  throne->AddComponent<SpriteRenderer>("king_throne", glm::vec2(THRONE_SIZE))->sortingOrder = 1;
  throne->AddComponent<SphereCollider>(THRONE_TAP_RADIUS);
  auto* king = throne->AddComponent<King>();
  // The seated king: a world switch's arrival plays his fall onto the throne.
  auto* seated = throne->AddComponent<Animator>();
  seated->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{KING_ANIMATOR});
  king->kingAnimator = seated;
  // The first job seekers of a new game wait on two spots either side of the throne.
  for (float side : {-King::JOB_SEEKER_SPOT_SIDE, King::JOB_SEEKER_SPOT_SIDE}) {
    GameObject* spot = GameObject::Create(side < 0.0f ? "JobSeekerSpotLeft" : "JobSeekerSpotRight", throne);
    spot->transform().SetLocalPosition({side, 0.0f, King::JOB_SEEKER_SPOT_FRONT});
    king->objWorkers.emplace_back(spot);
  }
  throne->AddComponent<King_Tap>();
  BuildThroneDisplay(*throne, seated);
  BuildSpeech(*throne);
  // Requests that must not land on the throne in the same moment wait their turn here.
  throne->AddComponent<KingThroneCooldown>();
  // Job seekers and explorers wait on a ring of spots behind the throne: the idle area lies in
  // front, where a waiting group's request bubble would cover their hire bubbles and take the tap
  // (a group's bubble outranks a recruit's). The ring stands well out from the throne, where the
  // walks between the king and the work have fanned apart: a passing worker outranks a recruit too.
  std::vector<glm::vec3> spots;
  for (int i = 0; i < WANDERING_SPOT_COUNT; ++i) {
    // Up and to the left of the throne, the quietest side of it (the walks to the first trees and
    // rocks pass up and to its right), and within 4.5 of its line, so the camera glided to one
    // recruit still shows the others on a portrait screen.
    const float angle = 3.14159265f * (0.53f + 0.18f * static_cast<float>(i) / (WANDERING_SPOT_COUNT - 1));
    spots.push_back({WANDERING_SPOT_RADIUS * std::cos(angle), 0.0f, WANDERING_SPOT_RADIUS * std::sin(angle)});
  }
  GameObject* wandering = GameObject::Create("King_Wandering_Worker_Positions", throne);
  king->king_Wandering_Worker_Positions =
      Action_Positions::AddWithPoints<King_Wandering_Worker_Positions>(*wandering, spots);
  king->king_Explorer_Worker_Holder =
      GameObject::Create("King_Explorer_Worker_Holder", throne)->AddComponent<King_Explorer_Worker_Holder>();
  king->king_Wiseman_Worker_Holder =
      GameObject::Create("King_Wiseman_Worker_Holder", throne)->AddComponent<King_Wiseman_Worker_Holder>();
  // The bubbles over the job seekers waiting at the throne.
  Wandering_Worker_Bubble_Pooling::Build(throne);
  throne->AddComponent<Sorting_Group_Auto_Turn_On_Off>(Sorting_Group_Auto_Turn_On_Off::Type::kingThrone);
  // The bubbles over the groups and job seekers around him keep clear of each other and of him.
  throne->AddComponent<Bubble_Spacing>();
  throne->SetActive(true);
  return throne;
}

}  // namespace thornveil
