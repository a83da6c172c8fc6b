/*
 * Registers builders for the HUD's panels, arrows, hints and pooled effects under string keys,
 * then builds the HUD and its service objects, which refer to those builders by key alone. The
 * keys must be registered before a spawner or pool loads one, and a misspelt key is not caught by
 * the compiler. BuildHud makes the bars, the counters and the fly layer that feeds them;
 * BuildServices makes the pools and controllers under one inactive root that it activates last.
 * HudSummary reads the live objects back as JSON and copes with missing ones.
 */
#include "game/scenes/Hud_Templates.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/json/Json.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TouchCamera.hpp"
#include "engine/ui/Ui.hpp"
#include "game/autobattler/HealthBarAutoBattler.hpp"
#include "game/beasts/BossRegenerationParticlePooling.hpp"
#include "game/beasts/DamageNumber.hpp"
#include "game/beasts/DamageNumberAnimation.hpp"
#include "game/beasts/DamageNumberController.hpp"
#include "game/beasts/DamageNumberPooling.hpp"
#include "game/beasts/ReflectShield.hpp"
#include "game/beasts/ReflectShieldProjectilePooling.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/BackToKing.hpp"
#include "game/presentation/bubbles/Action_Timer.hpp"
#include "game/presentation/bubbles/Action_Timer_Pooling.hpp"
#include "game/presentation/effects/AnyDebuffParticlePooling.hpp"
#include "game/presentation/effects/ArtifactPopParticlePooling.hpp"
#include "game/presentation/panels/Auto_Scroll.hpp"
#include "game/presentation/panels/BackButton.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/effects/ChargeAttackHitParticlePooling.hpp"
#include "game/presentation/effects/ChargingParticlePooling.hpp"
#include "game/presentation/effects/ChillParticlePooling.hpp"
#include "game/presentation/hud/Currency_Icon_Changer.hpp"
#include "game/presentation/hud/Currency_Lerp.hpp"
#include "game/presentation/hud/Currency_Lerp_Helper.hpp"
#include "game/presentation/effects/Cut_In_Resources_Fly.hpp"
#include "game/presentation/effects/DeadParticlePooling.hpp"
#include "game/presentation/bubbles/EmojiBubblePooling.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/panels/ExitGamePanel.hpp"
#include "game/presentation/bubbles/FloatingTextBubble.hpp"
#include "game/presentation/bubbles/FloatingTextBubblePooling.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/hud/IconDataHolder.hpp"
#include "game/presentation/panels/Lower_Panel.hpp"
#include "game/presentation/hud/Menu_Bar_Slide.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubble.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubblePooling.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/hud/Play_Scene_UI_Controller.hpp"
#include "game/presentation/hud/Range_Hint.hpp"
#include "game/presentation/effects/Request_Accepted_Pooling.hpp"
#include "game/presentation/hud/Resource_Bar.hpp"
#include "game/presentation/effects/RunTrailParticle.hpp"
#include "game/presentation/effects/RunTrailParticlePooling.hpp"
#include "game/presentation/panels/SaveRecoveryPanel.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/presentation/effects/Take_Damage_Particle_Pooling.hpp"
#include "game/presentation/hud/TargetIndicator.hpp"
#include "game/presentation/hud/TargetIndicatorController.hpp"
#include "game/presentation/panels/TemplateHolder.hpp"
#include "game/presentation/effects/ThumbsUpPooling.hpp"
#include "game/presentation/hud/UI_Coin_Fly_Effect.hpp"
#include "game/presentation/hud/UI_Coin_Fly_Move.hpp"
#include "game/presentation/panels/Unload_Pop_Up.hpp"
#include "game/presentation/hud/Worker_Count.hpp"
#include "game/presentation/panels/World_Pop_Up_Content.hpp"
#include "game/presentation/effects/ZapObjectParticlePooling.hpp"
#include "game/presentation/effects/ZombiePoofParticlePooling.hpp"
#include "game/scenes/GodPower_Templates.hpp"
#include "game/scenes/Roster_Templates.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/units/AutoBattlerHealthBarPooling.hpp"
#include "game/units/BossHealthBarPooling.hpp"
#include "game/units/ChickenHealthBarPooling.hpp"
#include "game/units/HealthBar.hpp"
#include "game/units/WorkerGroupBubblePooling.hpp"
#include "game/units/WorkerHealthBarPooling.hpp"
#include "game/world/Portal_UI.hpp"

namespace thornveil {

using namespace engine;
using PanelType = PanelSpawner::PanelType;
using K = Template_Kit;
// Short local names for the shared kit. Label and Keyed are function pointers, and a pointer
// carries no default arguments, so calls through them must pass every argument.
constexpr Color PAPER = K::PAPER, INK = K::INK, MOSS = K::MOSS, BERRY = K::BERRY;
constexpr auto Label = &Template_Kit::Label;
constexpr auto Keyed = &Template_Kit::Keyed;

namespace {

const Color BAR{0.16f, 0.13f, 0.11f, 0.88f};
const Color MAP_BLUE{0.3f, 0.47f, 0.72f, 1.0f};
constexpr float REFLECT_SHOT_SECONDS = 2.0f;

// Positions are canvas units from the anchor, y down.
GameObject* Place(const std::string& name, GameObject& parent, glm::vec2 position, glm::vec2 size,
                  glm::vec2 anchor = {0.5f, 0.5f}, bool active = true) {
  // Anchors run from {0, 0} at the parent's top left to {1, 1} at its bottom right. The active
  // flag comes after the anchor, so a caller that wants a hidden object has to spell the anchor
  // out, even the centred one.
  GameObject* o = GameObject::Create(name, &parent, active);
  RectTransform::Of(*o)->Place(anchor, position, size);
  return o;
}

// Adds a new Image at each call, so call it once for an object and keep the returned pointer for
// later changes.
Image* Fill(GameObject& o, Color color) {
  auto* i = o.AddComponent<Image>();
  i->color = color;
  return i;
}

// Takes the caption as finished text, for signs such as "X" that need no translation; KeyedButton
// below takes a localization key. Both place the button from its parent's centre, so a corner
// button needs a second Place afterwards.
Button* MakeButton(const std::string& name, GameObject& parent, glm::vec2 position, const std::string& caption,
                   glm::vec2 size, Color color) {
  GameObject* o = Place(name, parent, position, size);
  K::SkinButton(Fill(*o, color), color);
  Label(*o, caption, 44, Color::White());
  return o->AddComponent<Button>();
}

Button* KeyedButton(const std::string& name, GameObject& parent, glm::vec2 position, const char* key, glm::vec2 size,
                    Color color) {
  GameObject* o = Place(name, parent, position, size);
  K::SkinButton(Fill(*o, color), color);
  Keyed(*o, key, 44, Color::White());
  return o->AddComponent<Button>();
}

// A dimmed backdrop and a window with its title at the top and a close button in the top
// right corner; returns the window.
GameObject* Window(GameObject& root, Base_Panel* panel, const char* titleKey, glm::vec2 size) {
  // Fills in the panel's object lists and close buttons as well as drawing the window, so the
  // panel component must exist before this is called. Back is made first and therefore lies behind
  // the window.
  RectTransform::Of(root)->Stretch();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  Fill(*back, {0.0f, 0.0f, 0.0f, 0.6f});
  GameObject* window = Place("Window", root, {0, 0}, size);
  K::Skin(Fill(*window, PAPER), K::WINDOW);
  // The title is 200 narrower than the window, which leaves 100 free on each side: 660 of the exit
  // panel's 860. The minimum size lets a long translation shrink from 60, but not below 40.
  Keyed(*Place("Title", *window, {0, 80}, {size.x - 200, 100}, {0.5f, 0.0f}), titleKey, 60, INK)->minFontSize = 40;
  Button* close = MakeButton("Close", *window, {-60, 60}, "X", {90, 90}, BERRY);
  // MakeButton has just placed the button from the window's centre. This second Place moves it to
  // the top right corner, 60 in from both edges; without it the X would sit near the middle.
  RectTransform::Of(close->gameObject())->Place({1.0f, 0.0f}, {-60, 60}, {90, 90});
  panel->objsPanel = {back, window};
  panel->objsPanelToHide = {back, window};
  panel->btnsClose = std::make_shared<Base_Panel::CloseButtons>(Base_Panel::CloseButtons{Handle<Button>(close)});
  return window;
}

void BuildExitPanel(GameObject& root) {
  auto* panel = root.AddComponent<ExitGamePanel>();
  GameObject* w = Window(root, panel, "exit_game_title", {860, 640});
  Keyed(*Place("Message", *w, {0, -60}, {740, 200}), "exit_game_message", 44, INK);
  // Window has put its X button first in btnsClose, and this reuses it. Calling front() before
  // Window has run would go through an unset pointer.
  panel->btnClose = panel->btnsClose->front();
  panel->btnExit = KeyedButton("ExitButton", *w, {0, 180}, "exit_game_yes", {520, 110}, BERRY);
}

// The text scrolls inside the window; showing the panel jumps it to the top.
void BuildSaveRecoveryPanel(GameObject& root) {
  auto* panel = root.AddComponent<SaveRecoveryPanel>();
  GameObject* w = Window(root, panel, "save_recovery_title", {900, 1200});
  // In the 1200 tall window the view runs from -440 to 380 around the centre, which keeps it below
  // the title, ending at -470, and above the okay button, starting at 445.
  GameObject* view = Place("Scroll", *w, {0, -30}, {780, 820});
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = Place("Content", *view, {0, 0}, {780, 1300}, {0.5f, 0.0f});
  // With its pivot at the top, the content hangs down from the view's top edge. It is 1300 tall in
  // a view of 820, so 480 units of it are reached by scrolling.
  RectTransform::Of(*content)->pivot = {0.5f, 0.0f};
  scroll->content = RectTransform::Of(*content);
  Text* body = Keyed(*content, "save_recovery_body", 40, INK);
  body->alignment = TextAnchor::UpperLeft;
  auto* autoScroll = view->AddComponent<Auto_Scroll>();
  autoScroll->scrollRect = scroll;
  panel->_autoScroll = autoScroll;
  panel->_okayButton = KeyedButton("OkayButton", *w, {0, 500}, "save_recovery_okay", {420, 110}, MOSS);
}

// The arrow part turns towards its target; the picture inside stays upright. The offset keeps
// the whole placeholder arrow on screen.
void RegisterArrow(const std::string& key, const std::string& picture, Color color) {
  // The builder runs later, when the template is loaded, so the strings and the colour are
  // captured by value; references would outlive this call's arguments.
  TemplateLibrary::Register(key, [picture, color](GameObject& root) {
    // Anchored at the canvas's top left corner, so the arrow's position counts from there and not
    // from the centre.
    RectTransform::Of(root)->Place({0, 0}, {0, 0}, {130, 130});
    auto* arrow = root.AddComponent<TargetIndicator>();
    // The arrow reaches 65 units from its centre when it stands square, so 75 leaves 10 to spare
    // at the screen's edge.
    arrow->_outOfSightOffset = 75;
    GameObject* part = Place("Arrow", root, {0, 0}, {130, 130});
    Fill(*part, color)->sprite = std::make_shared<Sprite>(Sprite{"hud", "arrow"});
    GameObject* pic = Place("Picture", *part, {0, -20}, {60, 60});
    Fill(*pic, Color::White())->sprite = std::make_shared<Sprite>(Sprite{"hud", picture});
    part->AddComponent<Button>();
    arrow->_indicatorRectTransform = RectTransform::Of(*part);
    arrow->_staticImageRectTransform = RectTransform::Of(*pic);
    // Holds the part's object and not its Button component. The Button is on the same object, so
    // switching this off hides the arrow, its picture and its tap area together.
    arrow->_btnAlert = part;
  });
}

// A unit's health bar: a world canvas with the frame, the HP fill and the "HP n" line, raised
// over its holder by its height. Answers the frame.
GameObject* BuildHealthBar(GameObject& root, HealthBar& bar) {
  // Fills in the fields of the bar it is given, which the caller has already added to the root.
  // This lets the plain unit bar and the fighter's bar share one layout.
  auto* canvas = root.AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  // World canvases sort by this number: timers and pop-ups at 6, health bars at 8, damage numbers
  // at 9, so that a number is drawn over the bar of the unit it belongs to.
  canvas->sortingOrder = 8;
  RectTransform::Of(root)->Place({0.5f, 0.5f}, {0, 0}, {192, 48});
  GameObject* lift = Place("Frame", root, {0, 0}, {192, 48});
  // The bar itself follows its holder at this height; nothing here moves with it.
  bar._bubbleHeight = root.AddComponent<Bubble_Height>();
  Fill(*lift, Color::White())->sprite = std::make_shared<Sprite>(Sprite{"effects", "health_bar_frame"});
  GameObject* fill = Place("Fill", *lift, {0, 0}, {172, 24});
  bar._hpFillImage = Fill(*fill, Color{0.3f, 0.85f, 0.35f, 1.0f});
  // A filled image is cut off by its fill amount and keeps its rectangle: at half health 86 of the
  // 172 units show.
  bar._hpFillImage->type = ImageType::Filled;
  bar._hpFillImage->sprite = std::make_shared<Sprite>(Sprite{"effects", "health_bar_fill"});
  bar._text = Label(*lift, "", 30, Color::White());
  // Part of the shared layout, so worker and chicken bars have it too, hidden. Centred at 110 and
  // 36 wide, it spans 92 to 128 and sticks out past the frame's edge at 96.
  GameObject* regen = Place("BossRegeneration", *lift, {110, 0}, {36, 36}, {0.5f, 0.5f}, false);
  Fill(*regen, MOSS);
  bar._bossRegenerationObject = regen;
  return lift;
}

// A fighter's bar: the unit bar with its SP bar hung under the frame, hidden until the fighter's
// battle switches it on, and under that the cooldown slider, shown only while a cooldown runs.
void BuildFighterHealthBar(GameObject& root) {
  // Has to be a HealthBar itself, since BuildHealthBar fills in the common fields through that
  // type; the SP bar and the cooldown are added to it here.
  auto* bar = root.AddComponent<HealthBarAutoBattler>();
  GameObject* frame = BuildHealthBar(root, *bar);
  // The frame ends 24 below its centre. The SP bar covers 21 to 39 and the cooldown slider 40 to
  // 56, so the two never overlap when both show.
  GameObject* sp = Place("SpBar", *frame, {0, 30}, {172, 18}, {0.5f, 0.5f}, false);
  Fill(*sp, Color::White())->sprite = std::make_shared<Sprite>(Sprite{"effects", "sp_bar_frame"});
  GameObject* spFill = Place("SpFill", *sp, {0, 0}, {160, 9});
  Image* spImage = Fill(*spFill, Color::White());
  spImage->type = ImageType::Filled;
  // Starts empty; a filled image left at full would show a charged SP bar until the first update.
  spImage->fillAmount = 0.0f;
  spImage->sprite = std::make_shared<Sprite>(Sprite{"effects", "sp_bar_fill"});
  bar->_spFillImage = spImage;
  bar->_spBar = sp;
  GameObject* cooldown = Place("CooldownSlider", *frame, {0, 48}, {108, 16}, {0.5f, 0.5f}, false);
  Fill(*cooldown, Color::White())->sprite = std::make_shared<Sprite>(Sprite{"effects", "cooldown_slider_back"});
  GameObject* area = Place("FillArea", *cooldown, {0, 0}, {102, 9});
  GameObject* track = Place("Fill", *area, {0, 0}, {0, 0});
  // The zero size given above is only a start: stretching makes the track follow FillArea, so
  // resizing the area is enough.
  RectTransform::Of(*track)->Stretch();
  Fill(*track, Color::White())->sprite = std::make_shared<Sprite>(Sprite{"effects", "cooldown_slider_fill"});
  auto* slider = cooldown->AddComponent<Slider>();
  slider->fillRect = RectTransform::Of(*track);
  // Set after fillRect, so that the first value has a rectangle to act on and the slider starts
  // empty.
  slider->SetValue(0.0f);
  bar->_cooldownSlider = slider;
}

// A short-lived world effect that hands itself back to its pool.
void RegisterEffect(const std::string& key, const std::string& sprite, glm::vec2 size, float seconds) {
  // The name, size and time are captured by value, because the builder runs after this call has
  // returned. An effect's look and its life are both fixed here: "pool_zap" shows a 1.6 unit
  // sprite and goes back after 0.6 seconds.
  TemplateLibrary::Register(key, [sprite, size, seconds](GameObject& root) {
    root.AddComponent<SpriteRenderer>(sprite, size)->sortingOrder = 30;
    root.AddComponent<Pooling_Returner>()->returnTimer = seconds;
  });
}

// The keys registered here are repeated as plain text in BuildUnitPools and BuildServices, so a
// key renamed here must be renamed there as well.
void RegisterPoolTemplates() {
  RegisterEffect("pool_thumbs_up", "fx_thumbs_up", {1.2f, 1.2f}, 1.0f);
  RegisterEffect("pool_artifact_pop", "fx_artifact_pop", {2.0f, 2.0f}, 1.0f);
  RegisterEffect("pool_charge_attack_hit", "fx_charge_attack_hit", {2.0f, 2.0f}, 0.8f);
  // About a fighter wide: a bigger glow hid what flew past a casting fighter.
  RegisterEffect("pool_charging", "fx_charging", {1.2f, 1.2f}, 1.5f);
  RegisterEffect("pool_chill", "fx_chill", {2.0f, 2.0f}, 1.5f);
  RegisterEffect("pool_dead", "fx_dead_puff", {1.6f, 1.6f}, 0.8f);
  RegisterEffect("pool_state_change", "fx_state_change", {2.4f, 2.4f}, 0.8f);
  RegisterEffect("pool_take_damage", "fx_take_damage", {1.2f, 1.2f}, 0.6f);
  RegisterEffect("pool_zombie_poof", "fx_zombie_poof", {2.0f, 2.0f}, 0.8f);
  RegisterEffect("pool_zap", "fx_zap", {1.6f, 1.6f}, 0.6f);
  RegisterEffect("pool_request_accepted", "fx_request_accepted", {2.0f, 2.0f}, 1.0f);
  RegisterEffect("pool_any_debuff", "fx_debuff", {1.6f, 1.6f}, 1.0f);
  RegisterEffect("pool_boss_heal", "fx_boss_heal", {1.2f, 1.2f}, 1.0f);
  // One builder serves three pools, for workers, chickens and bosses, so a change to it shows on
  // all three. Fighters have their own key because their bar needs another component type.
  TemplateLibrary::Register("pool_health_bar",
                            [](GameObject& root) { BuildHealthBar(root, *root.AddComponent<HealthBar>()); });
  TemplateLibrary::Register("pool_health_bar_fighter", BuildFighterHealthBar);
  // A floating number: its text, its pop-up and the dark box behind ability names.
  TemplateLibrary::Register("pool_damage_number", [](GameObject& root) {
    auto* canvas = root.AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->sortingOrder = 9;
    RectTransform::Of(root)->Place({0.5f, 0.5f}, {0, 0}, {160, 64});
    auto* number = root.AddComponent<DamageNumber>();
    // Hidden at first, since plain damage numbers show no box.
    GameObject* box = Place("BlackBox", root, {0, 0}, {160, 64}, {0.5f, 0.5f}, false);
    Fill(*box, Color::White())->sprite = std::make_shared<Sprite>(Sprite{"effects", "damage_number_box"});
    number->_blackBoxObject = box;
    number->_damageNumberText = Label(root, "", 40, Color::White());
    number->_damageNumberAnimation = root.AddComponent<DamageNumberAnimation>();
    // The number goes back to its pool after one second, so a pop-up animation that runs longer
    // would be cut short.
    root.AddComponent<Pooling_Returner>()->returnTimer = 1.0f;
  });
  TemplateLibrary::Register("pool_reflect_shot", [](GameObject& root) {
    root.AddComponent<SpriteRenderer>("effects/reflect_shield_shot", glm::vec2(0.8f, 0.8f))->sortingOrder = 30;
    root.AddComponent<ReflectShield>();
    // A shot flies well under a second; this only covers one that never lands.
    root.AddComponent<Pooling_Returner>()->returnTimer = REFLECT_SHOT_SECONDS;
  });
  TemplateLibrary::Register("pool_run_trail", [](GameObject& root) {
    // Drawn at 5, under the bars and the other effects. No Pooling_Returner is added here, so no
    // timer set in this builder takes the trail back.
    root.AddComponent<SpriteRenderer>("fx_run_trail", glm::vec2(1.0f, 1.0f))->sortingOrder = 5;
    root.AddComponent<RunTrailParticle>();
  });
  // Over the site or node it is placed at: a small world canvas of its own, as the pop-ups have.
  TemplateLibrary::Register("pool_action_timer", [](GameObject& root) {
    root.SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
    auto* canvas = root.AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->sortingOrder = 6;
    // Wide enough for the caption and its moving dots on one line.
    RectTransform::Of(root)->Place({0.5f, 0.5f}, {0, 0}, {300, 90});
    auto* timer = root.AddComponent<Action_Timer>();
    // The share still to do shows dark in the gauge's frame, behind the fill.
    K::Skin(Fill(root, Color::White()), K::BAR_FRAME);
    // 284 by 74 inside a 300 by 90 frame leaves a rim of 8 on each side. A timer a quarter done
    // shows 71 of the 284 units in green.
    timer->imgFillAmount = K::Skin(Fill(*Place("Fill", root, {0, 0}, {284, 74}), MOSS), K::BAR_FILL_GREEN);
    timer->imgFillAmount->type = ImageType::Filled;
    timer->_messageText = Label(root, "", 32, Color::White());
  });
  TemplateLibrary::Register("pool_not_enough_cost", [](GameObject& root) {
    RectTransform::Of(root)->Place({0.5f, 0.5f}, {0, 0}, {160, 120});
    auto* bubble = root.AddComponent<NotEnoughCostBubble>();
    // Two faces share this root: the note with the missing amount and its cost icon, shown at
    // first, and the X, which starts hidden. The X is a child of the root and not of the note, so
    // it can show while the note is off.
    GameObject* main = Place("Bubble", root, {0, 0}, {160, 120});
    K::Skin(Fill(*main, PAPER), K::NOTE);
    bubble->objNotEnoughCostBubble = main;
    GameObject* amount = Place("Amount", *main, {20, 0}, {100, 80});
    bubble->objAmountBubble = amount;
    bubble->_amountNeededText = Label(*amount, "", 36, BERRY);
    GameObject* cost = Place("Cost", *main, {-45, 0}, {60, 60});
    bubble->imgCosts = Fill(*cost, Color::White());
    GameObject* x = Place("X", root, {0, 0}, {90, 90}, {0.5f, 0.5f}, false);
    K::SkinButton(Fill(*x, BERRY), BERRY);
    Label(*x, "x", 48, Color::White());
    bubble->objXBubble = x;
  });
  TemplateLibrary::Register("pool_emoji_bubble", [](GameObject& root) {
    auto* bubble = root.AddComponent<Emoji_Bubble>();
    // The picture is a child with a sprite of its own, not a canvas image, so the bubble's root
    // and its picture can move separately.
    GameObject* picture = GameObject::Create("Emoji", &root);
    auto* sprite = picture->AddComponent<SpriteRenderer>("bubble_emoji", glm::vec2(1.4f, 1.4f));
    // Above the short effects at 30 and below the world hint at 50, so an emoji is not lost behind
    // a puff but the pointing hand stays on top.
    sprite->sortingOrder = 40;
    bubble->_imgEmoji = sprite;
  });
  TemplateLibrary::Register("pool_floating_text", [](GameObject& root) {
    RectTransform::Of(root)->Place({0.5f, 0.5f}, {0, 0}, {300, 90});
    auto* bubble = root.AddComponent<FloatingTextBubble>();
    bubble->_text = Label(root, "", 36, PAPER);
  });
  // A small world canvas: the pop-up shows over the world point it is placed at.
  TemplateLibrary::Register("pop_up_unload", [](GameObject& root) {
    // The bubble layer and the sorting order of 6 match the action timer's; give both the same
    // change if bubbles move to another layer.
    root.SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
    auto* canvas = root.AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->sortingOrder = 6;
    RectTransform::Of(root)->sizeDelta = {260.0f, 90.0f};
    auto* content = root.AddComponent<World_Pop_Up_Content>();
    GameObject* icon = Place("Icon", root, {-90, 0}, {70, 70});
    content->img = Fill(*icon, Color::White());
    GameObject* amount = Place("Amount", root, {40, 0}, {170, 80});
    content->_amountText = Label(*amount, "", 44, PAPER);
  });
}

// Makes a pool that holds only its template's key, not a built object. The object is created
// inactive so that the pool does not wake before _template is set.
template <class Pool>
void AddPool(GameObject& parent, const char* name, const char* key) {
  GameObject* o = GameObject::Create(name, &parent, false);
  o->AddComponent<Pool>()->_template = std::make_shared<Template>(Template{key, nullptr});
  // Under a parent that is still inactive, as in BuildServices, this only sets the flag; the pool
  // wakes when the parent is activated.
  o->SetActive(true);
}

// The name serves as the icon's sprite name and as the start of the object names, so "wood" gives
// "woodRow", "woodIcon", "woodCounter" and "woodFly".
struct Row {
  CurrencyType currency;
  const char* name;
};

// One counter with its icon on a bar row, and the fly effect that feeds it.
// The currency's design record (its icons per world) while the database is loaded; a bare
// record with a placeholder icon otherwise. The database record stays valid as long as the
// database, which the pointer keeps.
std::shared_ptr<const Resources_Data> CurrencyRecord(const Row& r) {
  // The record found is compared with the currency asked for, so a lookup that answers with
  // another currency's record falls back to the bare one and does not show the wrong icon.
  if (Scriptable_Object_Holder* holder = DataHolder::Data(); holder && holder->GameDatabase)
    if (const Resources_Data* found = holder->GameDatabase->GetResourcesDataByCurrencyType(r.currency);
        found && found->currency_Type == r.currency)
      return std::shared_ptr<const Resources_Data>(holder->GameDatabase, found);
  auto record = std::make_shared<Resources_Data>();
  record->currency_Type = r.currency;
  record->icons.icon30px = std::make_shared<Sprite>(Sprite{"icons", r.name});
  return record;
}

// Needs flyRoot to carry its FlyEffectController already; without one the effect is built but
// joins no list. The icon changer and the fly effect share one record, so both use the same
// currency's icons.
void CounterRow(GameObject& row, GameObject& flyRoot, const Row& r, bool questionShowable) {
  std::shared_ptr<const Resources_Data> record = CurrencyRecord(r);
  GameObject* icon = Place(std::string(r.name) + "Icon", row, {50, 0}, {80, 80}, {0.0f, 0.5f});
  Image* iconImage = Fill(*icon, Color::White());
  iconImage->sprite = std::make_shared<Sprite>(Sprite{"icons", r.name});
  // The world's own picture of the currency, set when the world starts.
  auto* changer = icon->AddComponent<Currency_Icon_Changer>();
  changer->imgs = iconImage;
  changer->resources_Data = record;
  changer->iconWeight = icon_element::IconWeight::icon_30px;
  GameObject* counterObject = Place(std::string(r.name) + "Counter", row, {150, 0}, {100, 80}, {0.0f, 0.5f});
  auto* text = counterObject->AddComponent<Text>();
  text->fontSize = 46;
  text->color = PAPER;
  auto* counter = counterObject->AddComponent<Currency_Lerp>();
  counter->currencyType = r.currency;
  counter->_currencyText = text;
  // Callers pass true for exactly the currencies whose row also gets a Mystery cover: stone, gem,
  // marble and bean.
  counter->isQuestionShowable = questionShowable;

  // Lives on the fly layer and not in the row, so that flying icons are drawn over the bars, while
  // its end point is the icon inside the row.
  GameObject* effectObject = GameObject::Create(std::string(r.name) + "Fly", &flyRoot);
  RectTransform::Of(*effectObject)->Stretch();
  auto* effect = effectObject->AddComponent<UI_Coin_Fly_Effect>();
  effect->currency = record;
  effect->_endPosition = icon;
  effect->imageSize = {80, 80};
  if (FlyEffectController* controller = flyRoot.GetComponent<FlyEffectController>())
    controller->_uiCoinFlyEffects.emplace_back(effect);
}

// Has to be called after CounterRow: made last, the cover lies over the icon and the number, and
// its full alpha hides both. It starts hidden and is inset by 4 on each side, so the row's edge
// stays in view.
GameObject* Mystery(GameObject& row) {
  GameObject* cover = Place("Mystery", row, {0, 0}, {0, 0}, {0.5f, 0.5f}, false);
  RectTransform::Of(*cover)->Stretch(4);
  K::Skin(Fill(*cover, {0.1f, 0.08f, 0.07f, 1.0f}), K::SLOT_DARK);
  Label(*cover, "?", 52, PAPER);
  return cover;
}

// These names become keys in the summary and are capitalised, unlike the lower case names in Row.
// A currency not listed here is written as "Other", so two such counters would share one key.
const char* CurrencyName(CurrencyType c) {
  switch (c) {
    case CurrencyType::Wood:
      return "Wood";
    case CurrencyType::Stone:
      return "Stone";
    case CurrencyType::Food:
      return "Food";
    case CurrencyType::Gem:
      return "Gem";
    case CurrencyType::Key:
      return "Key";
    case CurrencyType::Marble:
      return "Marble";
    case CurrencyType::Bean:
      return "Bean";
    default:
      return "Other";
  }
}

// Null counts as hidden, and so does an object whose own flag is on while a parent is off.
bool Shown(const GameObject* o) { return o && o->ActiveInHierarchy(); }

// The world map's button in the HUD's right column, under the training ground's place; hidden
// until the portal feature opens. Its red badge counts the opened worlds not yet looked at.
GameObject* BuildWorldMapButton(GameObject& hudCanvas) {
  // Centred 90 left of the canvas's right edge and 620 below its top.
  GameObject* button = Place("WorldMapButton", hudCanvas, {-90, 620}, {120, 120}, {1.0f, 0.0f}, false);
  K::SkinButton(Fill(*button, MAP_BLUE), MAP_BLUE);
  Fill(*Place("Picture", *button, {0, 0}, {90, 90}), Color::White())->sprite =
      std::make_shared<Sprite>(Sprite{"ui", "icon_world_map"});
  // Both components go on while the button is inactive, so Portal_UI has its Button before it
  // first wakes.
  button->AddComponent<Portal_UI>()->btn = button->AddComponent<Button>();
  // Alert, Amount and JustOne are handed to no field here, so their names and places in the tree
  // are what identifies them; keep those when changing the layout. The badge reaches 73 from the
  // button's centre and so sticks out 13 past its edge.
  GameObject* badge = Place("Alert", *button, {45, -45}, {56, 56}, {0.5f, 0.5f}, false);
  K::Skin(Fill(*badge, BERRY), K::BADGE);
  GameObject* amount = Place("Amount", *badge, {0, 0}, {56, 56});
  Label(*amount, "", 32, Color::White());
  Place("JustOne", *badge, {0, 0}, {24, 24});
  return button;
}

std::string HudSummary() {
  // No engine means no object search: the counters and open panels then come out empty, but each
  // key is still written.
  Engine* engine = Engine::CurrentOrNull();
  std::string out;
  json::Writer w(out);
  w.BeginObject();
  Lower_Panel* lower = Lower_Panel::Instance.Get();
  // A cut-scene covers the HUD by scaling its canvas to nothing.
  GameObject* hud = lower ? lower->gameObject().Root() : nullptr;
  w.Key("canvasShown");
  w.Bool(hud && hud->ActiveInHierarchy() && hud->transform().LocalScale().x > 0.0f);
  w.Key("upperBar");
  w.Bool(lower && Shown(lower->_upperBar.Get()));
  w.Key("lowerBar");
  w.Bool(lower && Shown(lower->_lowerBar.Get()));
  w.Key("counters");
  w.BeginObject();
  std::vector<Currency_Lerp*> counters;
  // The flag includes inactive objects, so the counters in the closed drop-down rows are reported
  // as well.
  if (engine) counters = engine->FindObjectsOfType<Currency_Lerp>(true);
  for (Currency_Lerp* c : counters) {
    w.Key(CurrencyName(c->currencyType));
    // The text on screen right now, which can lag behind the stored amount while the counter runs.
    // The "storage" block below writes the amounts for the same counters, so a reader can compare
    // the two.
    w.String(c->_currencyText ? c->_currencyText->text() : std::string());
  }
  w.EndObject();
  w.Key("storage");
  w.BeginObject();
  for (Currency_Lerp* c : counters) {
    w.Key(CurrencyName(c->currencyType));
    w.Double(Currency_Lerp_Helper::GetLastestCurrency(c->currencyType));
  }
  w.EndObject();
  // The windows open now: an open one stops the request bubbles' taps.
  w.Key("openPanels");
  w.BeginArray();
  // The search finds closed panels too; IsShown keeps those out of the list.
  if (engine)
    for (const Base_Panel* panel : engine->FindObjectsOfType<Base_Panel>(true))
      if (panel->IsShown()) w.String(panel->gameObject().Name());
  w.EndArray();
  w.Key("exitPanelShown");
  w.Bool(ExitGamePanel::Instance && ExitGamePanel::Instance->IsAnyPanelOpen());
  w.Key("hints");
  w.BeginArray();
  if (HintTutorial* hints = HintTutorial::Instance.Get())
    for (const HintTutorial::Data& d : hints->Datas()) {
      // An entry whose hint object is gone is skipped, so the list holds live hints only.
      if (!d.hint) continue;
      w.BeginObject();
      w.Key("type");
      w.Int(static_cast<int>(d.hintType));
      w.Key("shownAt");
      w.Double(d.shownAt);
      w.EndObject();
    }
  w.EndArray();
  w.Key("arrows");
  w.BeginArray();
  if (TargetIndicatorController* arrows = TargetIndicatorController::Instance.Get())
    for (TargetIndicator* a : arrows->Indicators()) {
      Rect r = RectTransform::Of(a->gameObject())->ScreenRect();
      w.BeginObject();
      w.Key("target");
      // An arrow that has lost its target is still listed, with an empty name, because its
      // position on screen is still worth reporting.
      w.String(a->Target() ? a->Target()->Name() : std::string());
      w.Key("x");
      w.Double(r.Center().x);
      w.Key("y");
      w.Double(r.Center().y);
      w.EndObject();
    }
  w.EndArray();
  w.Key("cameraTarget");
  // A missing camera and a camera that follows nothing look alike here: both end as a JSON null
  // below.
  GameObject* target = Camera_Follow_Target::Instance ? Camera_Follow_Target::Instance->Target() : nullptr;
  if (target)
    w.String(target->Name());
  else
    w.Null();
  w.EndObject();
  return out;
}

}  // namespace

// Hands over the function and not its text, so the values are read when the summary is made.
// HudSummary checks for missing objects, which lets this be called before the HUD is built.
void Hud_Templates::RegisterSummary() { RunSummary::Contribute("hud", HudSummary); }

// Only stores builders under their keys and creates no objects. The roster's templates are
// registered from here too, so a caller needs just this one call for both.
void Hud_Templates::RegisterTemplates() {
  TemplateLibrary::Register("panel_exit_game", BuildExitPanel);
  TemplateLibrary::Register("panel_save_recovery", BuildSaveRecoveryPanel);
  RegisterArrow("arrow_king", "icon_king", {0.95f, 0.8f, 0.25f, 1.0f});
  RegisterArrow("arrow_boss", "icon_boss", {0.9f, 0.3f, 0.25f, 1.0f});
  RegisterArrow("arrow_boar", "icon_boar", {0.85f, 0.5f, 0.3f, 1.0f});
  // The hand exists twice: as a sprite for points in the world and as an image for points on the
  // canvas. HintTutorial is given both keys in BuildServices.
  TemplateLibrary::Register("hint_world", [](GameObject& root) {
    root.AddComponent<SpriteRenderer>("hint_hand", glm::vec2(2.2f, 2.6f))->sortingOrder = 50;
  });
  TemplateLibrary::Register("hint_canvas", [](GameObject& root) {
    RectTransform::Of(root)->Place({0.5f, 0.5f}, {0, 0}, {140, 160});
    Fill(root, Color::White())->sprite = std::make_shared<Sprite>(Sprite{"hud", "hint_hand"});
  });
  TemplateLibrary::Register("ui_fly_icon", [](GameObject& o) {
    // The result is dropped on purpose: the call gives the fresh object its RectTransform before
    // the image and the mover are added.
    RectTransform::Of(o);
    o.AddComponent<Image>();
    o.AddComponent<UI_Coin_Fly_Move>();
  });
  RegisterPoolTemplates();
  Roster_Templates::RegisterTemplates();
}

// A panel type that already has a path keeps it, so an entry from the scene's own data wins over
// the one listed here.
void Hud_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  const std::pair<PanelType, const char*> rows[] = {{PanelType::ExitGame, "panel_exit_game"},
                                                    {PanelType::SaveRecovery, "panel_save_recovery"}};
  for (const auto& [type, key] : rows)
    if (!spawner.GetPath(type)) spawner._editorDatas.push_back({type, AssetReference{key, ""}});
  Roster_Templates::AddSpawnerEntries(spawner);
}

// The order matters: the fly layer must come before the counter rows, which register their effects
// with it, and the rows before the bean search near the end, which looks through that list.
void Hud_Templates::BuildHud(GameObject& hudCanvas) {
  GameObject* root = GameObject::Create("Lower_Panel", &hudCanvas);
  RectTransform::Of(*root)->Stretch();
  auto* lower = root->AddComponent<Lower_Panel>();
  lower->_canvasGroup = root->AddComponent<CanvasGroup>();
  // Drags of the map camera (built before the HUD) show the bars too.
  if (Engine* engine = Engine::CurrentOrNull())
    if (auto cameras = engine->FindObjectsOfType<TouchCamera>(true); !cameras.empty())
      lower->_touchCamera = cameras.front();
  GameObject* menu = GameObject::Create("MainMenu", root);
  RectTransform::Of(*menu)->Stretch();
  lower->_mainMenu = menu;
  lower->_animator = menu->AddComponent<Animator>();
  lower->_animator->runtimeAnimatorController =
      std::make_shared<AnimatorController>(AnimatorController{Menu_Bar_Slide::CONTROLLER});
  // Works on the same Animator as Lower_Panel. Its two bar rectangles are filled in further down,
  // once the bars exist.
  auto* slide = menu->AddComponent<Menu_Bar_Slide>();
  slide->animator = lower->_animator;

  // The fly effects sit on their own full-screen layer so icons draw over the bars.
  GameObject* flyRoot = GameObject::Create("FlyEffectController", &hudCanvas);
  RectTransform::Of(*flyRoot)->Stretch();
  auto* fly = flyRoot->AddComponent<FlyEffectController>();
  fly->iconTemplate = std::make_shared<Template>(Template{"ui_fly_icon", nullptr});

  // The upper bar: the resource rows under the settings button's corner, then the extra rows
  // that open under the drop-down.
  GameObject* upper = Place("UpperBar", *menu, {-70, 24}, {880, 153}, {0.5f, 0.0f});
  // With the pivot on the top edge the bar grows downwards. Closed, it is 153 tall and holds the
  // main rows, which run from 12 to 142; the extra rows run from 150 to 245 and need the bar to
  // grow.
  RectTransform::Of(*upper)->pivot = {0.5f, 0.0f};
  K::Skin(Fill(*upper, BAR), K::BOARD);
  lower->_upperBar = upper;
  slide->upperBar = RectTransform::Of(*upper);
  auto* bar = upper->AddComponent<Resource_Bar>();
  bar->rt = RectTransform::Of(*upper);
  const Row mainRows[] = {{CurrencyType::Wood, "wood"},
                          {CurrencyType::Stone, "stone"},
                          {CurrencyType::Food, "food"},
                          {CurrencyType::Gem, "gem"}};
  // Rows are 195 wide and 200 apart, starting at 10, so the fourth ends at 10 + 600 + 195 = 805.
  // The drop-down button covers 805 to 875 of the 880, so a fifth main row would not fit.
  float x = 0;
  for (const Row& r : mainRows) {
    GameObject* row = Place(std::string(r.name) + "Row", *upper, {x + 10, 12}, {195, 130}, {0.0f, 0.0f});
    RectTransform::Of(*row)->pivot = {0.0f, 0.0f};
    CounterRow(*row, *flyRoot, r, r.currency != CurrencyType::Wood && r.currency != CurrencyType::Food);
    if (r.currency == CurrencyType::Stone) bar->stoneMystery = Mystery(*row);
    if (r.currency == CurrencyType::Gem) bar->gemMystery = Mystery(*row);
    x += 200;
  }
  const Row extraRows[] = {{CurrencyType::Marble, "marble"}, {CurrencyType::Bean, "bean"}, {CurrencyType::Key, "key"}};
  x = 0;
  for (const Row& r : extraRows) {
    GameObject* row = Place(std::string(r.name) + "Row", *upper, {x + 10, 150}, {195, 95}, {0.0f, 0.0f});
    RectTransform::Of(*row)->pivot = {0.0f, 0.0f};
    CounterRow(*row, *flyRoot, r, r.currency != CurrencyType::Key);
    // The marble row's cover goes into the field named copperMystery.
    if (r.currency == CurrencyType::Marble) bar->copperMystery = Mystery(*row);
    if (r.currency == CurrencyType::Bean) bar->beanMystery = Mystery(*row);
    // Each extra row is listed here so that the bar can show and hide it with the drop-down; a row
    // left out would not follow the button.
    bar->objAdditionalCurrencyBars.emplace_back(row);
    x += 200;
  }
  Button* toggle = MakeButton("Dropdown", *upper, {-40, 40}, "v", {70, 70}, INK);
  // MakeButton placed this from the bar's centre; placing it again from the top right corner keeps
  // it in the corner when the bar grows.
  RectTransform::Of(toggle->gameObject())->Place({1.0f, 0.0f}, {-40, 40}, {70, 70});
  bar->btnOpenCloseAdditionalCurrencyBar = toggle;
  GameObject* closedMark = Place("DropdownClosed", toggle->gameObject(), {0, 0}, {70, 70});
  bar->objDropdownClosed = closedMark;
  fly->_collapseCurrencyBarTarget = &toggle->gameObject();

  // The lower bar: the worker count and the way back to the king.
  GameObject* lowerBar = Place("LowerBar", *menu, {0, -24}, {1000, 150}, {0.5f, 1.0f});
  // Pivot and anchor are both at the bottom, so the bar stands 24 above the canvas's lower edge
  // and would grow upwards.
  RectTransform::Of(*lowerBar)->pivot = {0.5f, 1.0f};
  K::Skin(Fill(*lowerBar, BAR), K::BOARD);
  lower->_lowerBar = lowerBar;
  slide->lowerBar = RectTransform::Of(*lowerBar);
  GameObject* workers = Place("WorkerCount", *lowerBar, {120, 0}, {200, 110}, {0.0f, 0.5f});
  K::Skin(Fill(*workers, {0.27f, 0.2f, 0.14f, 1.0f}), K::SLOT_DARK);
  auto* count = workers->AddComponent<Worker_Count>();
  // A stand-by "0" until Worker_Count writes the real number.
  count->_workerAmountText = Label(*workers, "0", 48, PAPER);
  GameObject* back = Place("BackToKing", *lowerBar, {-110, 0}, {170, 110}, {1.0f, 0.5f});
  K::SkinButton(Fill(*back, MOSS), MOSS);
  Keyed(*back, "hud_back_to_king", 34, Color::White());
  auto* backButton = back->AddComponent<Button>();
  back->AddComponent<BackToKing>()->btnBackToKing = backButton;
  Roster_Templates::BuildHud(*lowerBar);
  BuildWorldMapButton(hudCanvas);

  // Statues take beans from the bean counter.
  GameObject* cutIn = GameObject::Create("Cut_In_Resources_Fly", flyRoot);
  auto* throwBeans = cutIn->AddComponent<Cut_In_Resources_Fly>();
  throwBeans->currency_Type = CurrencyType::Bean;
  // Looks for the bean effect that CounterRow registered. If the bean row were removed, nothing
  // would match, and the cut-in would keep an unset effect and start point.
  for (auto& e : fly->_uiCoinFlyEffects)
    if (e && e->GetCurrencyType() == CurrencyType::Bean) {
      throwBeans->uiCoinFlyEffect = e;
      // The flight is turned round: the icon where beans land when they are earned is where they
      // set off when a statue takes them.
      throwBeans->startPos = e->_endPosition;
    }

  auto* fit = GameObject::Create("Play_Scene_UI_Controller", &hudCanvas)->AddComponent<Play_Scene_UI_Controller>();
  fit->mainCanvasScaler = hudCanvas.GetComponent<CanvasScaler>();
}

// Makes the pools that units need, under whatever object it is given, and returns their parent so
// that a caller can add more. BuildServices does this for the HUD's own pools.
GameObject* Hud_Templates::BuildUnitPools(GameObject& services) {
  GameObject* pools = GameObject::Create("Pools", &services);
  AddPool<EmojiBubblePooling>(*pools, "EmojiBubblePooling", "pool_emoji_bubble");
  AddPool<FloatingTextBubblePooling>(*pools, "FloatingTextBubblePooling", "pool_floating_text");
  // Three pool types load the same template key but keep separate stocks, so a bar has to go back
  // to the pool it was taken from.
  AddPool<WorkerHealthBarPooling>(*pools, "WorkerHealthBarPooling", "pool_health_bar");
  AddPool<ChickenHealthBarPooling>(*pools, "ChickenHealthBarPooling", "pool_health_bar");
  AddPool<BossHealthBarPooling>(*pools, "BossHealthBarPooling", "pool_health_bar");
  AddPool<AutoBattlerHealthBarPooling>(*pools, "AutoBattlerHealthBarPooling", "pool_health_bar_fighter");
  AddPool<DamageNumberPooling>(*pools, "DamageNumberPooling", "pool_damage_number");
  AddPool<ReflectShieldProjectilePooling>(*pools, "ReflectShieldProjectilePooling", "pool_reflect_shot");
  // The numbers' three colours: the player's side, the other side, heals.
  auto* numbers = GameObject::Create("DamageNumberController", &services)->AddComponent<DamageNumberController>();
  numbers->_playerDamageColor = Color{0.36f, 0.75f, 1.0f, 1.0f};
  numbers->_enemyDamageColor = Color{0.88f, 0.31f, 0.24f, 1.0f};
  numbers->_healColor = Color{0.49f, 0.76f, 0.35f, 1.0f};
  AddPool<ChargeAttackHitParticlePooling>(*pools, "ChargeAttackHitParticlePooling", "pool_charge_attack_hit");
  AddPool<ChargingParticlePooling>(*pools, "ChargingParticlePooling", "pool_charging");
  AddPool<ChillParticlePooling>(*pools, "ChillParticlePooling", "pool_chill");
  AddPool<DeadParticlePooling>(*pools, "DeadParticlePooling", "pool_dead");
  AddPool<RunTrailParticlePooling>(*pools, "RunTrailParticlePooling", "pool_run_trail");
  AddPool<State_Change_Particle_Pooling>(*pools, "State_Change_Particle_Pooling", "pool_state_change");
  AddPool<Take_Damage_Particle_Pooling>(*pools, "Take_Damage_Particle_Pooling", "pool_take_damage");
  AddPool<ZombiePoofParticlePooling>(*pools, "ZombiePoofParticlePooling", "pool_zombie_poof");
  AddPool<AnyDebuffParticlePooling>(*pools, "AnyDebuffParticlePooling", "pool_any_debuff");
  GodPower_Templates::BuildCastRingPool(*pools);
  return pools;
}

// The root stays inactive until the last line, so none of these services wakes before its
// templates, canvas and neighbours are in place. Anything added here belongs above that last call.
void Hud_Templates::BuildServices(GameObject& hudCanvas) {
  GameObject* services = GameObject::Create("HudServices", nullptr, false);
  GameObject::Create("BackButton", services)->AddComponent<BackButton>();
  GameObject::Create("TemplateHolder", services)->AddComponent<TemplateHolder>();
  GameObject::Create("IconDataHolder", services)->AddComponent<IconDataHolder>();
  auto* hints = GameObject::Create("HintTutorial", services)->AddComponent<HintTutorial>();
  hints->worldHintTemplate = std::make_shared<Template>(Template{"hint_world", nullptr});
  hints->canvasHintTemplate = std::make_shared<Template>(Template{"hint_canvas", nullptr});

  // The ground ring that marks an area for a few seconds.
  GameObject* ringRoot = GameObject::Create("Range_Hint", services);
  auto* ring = ringRoot->AddComponent<Range_Hint>();
  // Only Main is hidden; the component sits on ringRoot above it, so Range_Hint can run and bring
  // the ring back.
  GameObject* ringMain = GameObject::Create("Main", ringRoot, false);
  GameObject* ringObject = GameObject::Create("Ring", ringMain);
  // Two units across at scale 1, so a scale of 3 makes a ring six units wide. The negative order
  // draws it under the sprites with higher orders.
  ringObject->AddComponent<SpriteRenderer>("range_ring", glm::vec2(2.0f, 2.0f))->sortingOrder = -5;
  ring->objMain = ringMain;
  ring->obj = ringObject;

  auto* unload = GameObject::Create("Unload_Pop_Up", services)->AddComponent<Unload_Pop_Up>();
  unload->popUpTemplate = std::make_shared<Template>(Template{"pop_up_unload", nullptr});

  GameObject* pools = BuildUnitPools(*services);
  AddPool<Action_Timer_Pooling>(*pools, "Action_Timer_Pooling", "pool_action_timer");
  AddPool<NotEnoughCostBubblePooling>(*pools, "NotEnoughCostBubblePooling", "pool_not_enough_cost");
  AddPool<ThumbsUpPooling>(*pools, "ThumbsUpPooling", "pool_thumbs_up");
  // This pool sets itself up through its own Create and not through AddPool, so no template key is
  // given here.
  WorkerGroupBubblePooling::Create(*pools);
  AddPool<ArtifactPopParticlePooling>(*pools, "ArtifactPopParticlePooling", "pool_artifact_pop");
  AddPool<ZapObjectParticlePooling>(*pools, "ZapObjectParticlePooling", "pool_zap");
  AddPool<Request_Accepted_Pooling>(*pools, "Request_Accepted_Pooling", "pool_request_accepted");
  AddPool<BossRegenerationParticlePooling>(*pools, "BossRegenerationParticlePooling", "pool_boss_heal");

  // The arrows live on the HUD canvas, under its panels.
  auto* arrows = GameObject::Create("TargetIndicatorController", services)->AddComponent<TargetIndicatorController>();
  // The arrows need the canvas to be placed on, as their controller lives under the services root,
  // outside it.
  arrows->_canvas = hudCanvas.GetComponent<Canvas>();
  arrows->_kingIndicator = std::make_shared<Template>(Template{"arrow_king", nullptr});
  arrows->_bossIndicator = std::make_shared<Template>(Template{"arrow_boss", nullptr});
  arrows->_boarIndicator = std::make_shared<Template>(Template{"arrow_boar", nullptr});
  // Wakes everything above in one step, including the pools whose own flags AddPool has already
  // switched on.
  services->SetActive(true);
}

}  // namespace thornveil
