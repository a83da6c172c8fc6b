/*
 * Turns the authored card layout into a template that builds fighter cards. RegisterTemplates
 * reads the layout from the asset folder, and Read parses it and tests every rule Build depends on
 * before handing it out. Build then trusts those rules: it indexes the colours by band without
 * looking at the counts again. The card it makes is a chain of nested objects, root, scaler and
 * press, each with its own animator, and the visible parts hang under the last. A layout that
 * fails is logged and nothing is registered.
 */
#include "game/scenes/Battle_Card_Templates.hpp"

#include <cmath>

#include "engine/assets/AssetFolder.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/Ui.hpp"
#include "game/autobattler/AutoBattlerCard.hpp"
#include "game/autobattler/AutoBattlerHandler.hpp"
#include "game/presentation/panels/GodModePowerButtonAnimation.hpp"
#include "game/scenes/Battle_Layout_File.hpp"
#include "game/scenes/Template_Kit.hpp"

namespace thornveil {

using namespace engine;
using K = Template_Kit;

namespace {

constexpr const char* LAYOUT_FILE = "card.json";

using Box = Battle_Card_Templates::Box;
using Layout = Battle_Card_Templates::Layout;

// Takes the box as position then size, the position being the part's centre relative to its
// parent.
GameObject* Part(const char* name, GameObject& parent, const Box& b) {
  return K::Place(name, parent, {b.x, b.y}, {b.width, b.height});
}

Text* Caption(const char* name, GameObject& parent, const Battle_Card_Templates::Label& l) {
  return K::Label(*Part(name, parent, l.box), "", l.fontSize, l.color);
}

}  // namespace

// A part must have a size and stand on what holds it: one off the card would draw over the next.
bool Battle_Card_Templates::CheckBox(const Box& b, float width, float height, const std::string& path,
                                     std::string& error) {
  // The finite tests are needed beside the comparisons, since NaN compares false with everything
  // and would slip past "<= 0".
  if (!std::isfinite(b.width) || !std::isfinite(b.height) || b.width <= 0.0f || b.height <= 0.0f) {
    error = path + ": no size";
    return false;
  }
  // Only the centre is held to the limits, edges included. On a holder 200 wide, x = 100 passes
  // and x = 101 is refused, while a box centred inside may still reach past the border.
  if (!std::isfinite(b.x) || !std::isfinite(b.y) || std::fabs(b.x) > width * 0.5f || std::fabs(b.y) > height * 0.5f) {
    error = path + ": its centre is off what holds it";
    return false;
  }
  return true;
}

bool Battle_Card_Templates::CheckLabel(const Label& l, float width, float height, const std::string& path,
                                       std::string& error) {
  // The path grows by ".box", so a fault in the amount's rectangle reads "$.amount.box: no size".
  // The box goes first because the font is measured against its height.
  if (!CheckBox(l.box, width, height, path + ".box", error)) return false;
  // A font as tall as its box still passes: 30 in a box 30 high is accepted, 31 is not.
  if (!std::isfinite(l.fontSize) || l.fontSize <= 0.0f || l.fontSize > l.box.height) {
    error = path + ".fontSize: not above 0 and within its box's height";
    return false;
  }
  return true;
}

bool Battle_Card_Templates::Read(std::string_view text, Layout& out, std::string& error) {
  // Parsing goes into a local, so the caller's layout stays as it was on any fault.
  Layout card;
  if (json::ReadResult r = json::FromJson(text, card); !r) {
    error = r.ToString();
    return false;
  }
  // The card's size comes before the parts, because each part's centre is measured against half of
  // it.
  if (!std::isfinite(card.width) || !std::isfinite(card.height) || card.width <= 0.0f || card.height <= 0.0f) {
    error = "$.width: the card has no size";
    return false;
  }
  // Without this test an empty list would pass the count check below whenever both colour lists
  // were empty too.
  if (card.rarityBands.empty()) {
    error = "$.rarityBands: no band";
    return false;
  }
  for (std::size_t i = 0; i < card.rarityBands.size(); ++i)
    if (!CheckBox(card.rarityBands[i], card.width, card.height, "$.rarityBands[" + std::to_string(i) + "]", error))
      return false;
  // Each band takes the colour of its own index: a missing one would keep the last card's tint.
  for (const auto& [colors, name] :
       {std::pair{&card.normalColors, "normalColors"}, {&card.specialColors, "specialColors"}})
    if (colors->size() != card.rarityBands.size()) {
      // The counts must be equal, not merely sufficient: 2 normal colours for 3 bands gives
      // "$.normalColors: 2 colours for 3 bands", and 4 for 3 is refused as well.
      error = std::string("$.") + name + ": " + std::to_string(colors->size()) + " colours for " +
              std::to_string(card.rarityBands.size()) + " bands";
      return false;
    }
  const float w = card.width, h = card.height;
  // The chain stops at the first failing part, so error keeps that part's message. The badge has
  // to pass here before its size can serve as the limit for its count below.
  if (!CheckBox(card.frame, w, h, "$.frame", error) || !CheckBox(card.portrait, w, h, "$.portrait", error) ||
      !CheckBox(card.roleIcon, w, h, "$.roleIcon", error) || !CheckLabel(card.amount, w, h, "$.amount", error) ||
      !CheckBox(card.deadBadge, w, h, "$.deadBadge", error))
    return false;
  // The badge's count is laid out inside the badge.
  if (!CheckLabel(card.deadAmount, card.deadBadge.width, card.deadBadge.height, "$.deadAmount", error)) return false;
  out = std::move(card);
  return true;
}

bool Battle_Card_Templates::ReadFile(const std::string& path, Layout& out, std::string& error) {
  // Read is passed as the text reader, so a file goes through the same checks as a string and only
  // gains its path in front of the error.
  return Battle_Layout_File::ReadFile(path, out, error, &Read);
}

std::string Battle_Card_Templates::DefaultPath() {
  return Battle_Layout_File::PathIn(AssetFolder::Default(), LAYOUT_FILE);
}

// Runs the same Read as the game does, so a layout the check passes is one RegisterTemplates
// accepts from that folder.
std::vector<DataCheck::Failure> Battle_Card_Templates::CheckLayout(const std::filesystem::path& assetFolder) {
  return Battle_Layout_File::Check("battle-card", assetFolder, LAYOUT_FILE, &Read);
}

// Expects a layout that came through Read. Besides creating the objects it wires the card and
// handler components to each other and to the images, texts and animators that they drive.
void Battle_Card_Templates::Build(GameObject& root, const Layout& layout) {
  RectTransform::Of(root)->Place({0.5f, 0.5f}, {0, 0}, {layout.width, layout.height});
  // The spacer's look; it also takes the presses of the whole card.
  K::Skin(root.AddComponent<Image>(), "card_blank");
  auto* handler = root.AddComponent<AutoBattlerHandler>();
  auto* card = root.AddComponent<AutoBattlerCard>();
  card->_autoBattlerHandler = handler;
  // This animator sits on the root; the scaler, the press object and the portrait each get
  // another, so four animations can run without sharing one animator's state.
  card->_cardAnimator = root.AddComponent<Animator>();
  card->_greyOutColor = layout.greyOutColor;
  card->_normalColors = layout.normalColors;
  card->_specialColors = layout.specialColors;

  // Scaler and Press are both the card's full size and centred, so positions measured from the
  // card's centre hold unchanged for the parts under Press.
  GameObject* scaler = K::Place("Scaler", root, {0, 0}, {layout.width, layout.height});
  card->_scalerAnimator = scaler->AddComponent<Animator>();
  // The press animation has an animator of its own: the card's and the scaler's "key" mean
  // other things.
  GameObject* press = K::Place("Press", *scaler, {0, 0}, {layout.width, layout.height});
  auto* pressAnimation = press->AddComponent<GodModePowerButtonAnimation>();
  pressAnimation->_animator = press->AddComponent<Animator>();
  handler->_godModePowerButtonAnimation = pressAnimation;

  K::Skin(Part("Frame", *press, layout.frame)->AddComponent<Image>(), "card_frame");
  for (std::size_t i = 0; i < layout.rarityBands.size(); ++i) {
    // The temporary name string lives until the end of this whole statement, so its c_str() stays
    // valid during the call.
    Image* band = Part(("Rarity" + std::to_string(i)).c_str(), *press, layout.rarityBands[i])->AddComponent<Image>();
    K::Skin(band, "card_rarity");
    // Bands start in the normal colours. The index is in range because Read demands one colour for
    // each band.
    band->color = layout.normalColors[i];
    // Pushed in layout order, so image i keeps matching colour i in both colour lists given to the
    // card.
    card->_rarityImages.emplace_back(band);
  }
  // The stand holds the authored position and the portrait sits at its centre. The picture's size
  // comes from PORTRAIT_SIZE, so the layout's portrait width and height size the stand alone.
  GameObject* stand = Part("PortraitStand", *press, layout.portrait);
  GameObject* portrait =
      K::Place("Portrait", *stand, {0, 0}, {AutoBattlerCard::PORTRAIT_SIZE, AutoBattlerCard::PORTRAIT_SIZE});
  Image* picture = portrait->AddComponent<Image>();
  // The picture takes no hits, leaving presses over it to the image on the root.
  picture->raycastTarget = false;
  card->_unitImage = picture;
  card->_animator = portrait->AddComponent<Animator>();
  // The handler and the card point at the same image, so a change made through one shows for both.
  handler->_image = picture;

  GameObject* role = Part("Role", *press, layout.roleIcon);
  card->_classImage = role->AddComponent<Image>();
  GameObject* amount = Part("AmountHolder", *press, layout.amount.box);
  Text* amountText = K::Label(*amount, "", layout.amount.fontSize, layout.amount.color);
  card->_amountText = amountText;
  GameObject* badge = Part("DeadAmount", *press, layout.deadBadge);
  K::Skin(badge->AddComponent<Image>(), K::BADGE);
  card->_deadAmountObject = badge;
  card->_deadAmountText = Caption("Count", *badge, layout.deadAmount);
  // Hidden from the start, after its count text has been made and handed to the card.
  badge->SetActive(false);
  // A shrunk edge card shows only its picture and rarity.
  card->_scaleDownHideObjects = {Handle<GameObject>(role), Handle<GameObject>(amount), Handle<GameObject>(badge)};
}

void Battle_Card_Templates::RegisterTemplates() {
  Layout layout;
  std::string error;
  if (!ReadFile(DefaultPath(), layout, error)) {
    Log::Warning("the fighter card is not built: " + error);
    return;
  }
  // The layout is captured by value because the local is gone once this function returns. Later
  // edits to the file do not reach a builder already registered.
  TemplateLibrary::Register(CARD_TEMPLATE, [layout](GameObject& root) { Build(root, layout); });
}

}  // namespace thornveil
