/*
 * Builds the settings panels and the settings part of the HUD in code. RegisterTemplates hands
 * TemplateLibrary one builder per key, and a builder given a root object adds the panel component,
 * makes its window and fills the panel's fields with the buttons, texts and objects it has just
 * made. AddSpawnerEntries then ties panel types to those same keys, so a key has to be spelled
 * alike in both places. BuildHud works apart from the library: it puts the settings button, its
 * alert badge and the loading cover straight onto a canvas. The small helpers at the top do all
 * the placing and skinning for both paths.
 */
#include "game/shop/ImportantRewardedPanel.hpp"
#include "game/scenes/Setting_Templates.hpp"

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/ui/Ui.hpp"
#include "game/presentation/panels/Auto_Scroll.hpp"
#include "game/presentation/panels/LanguageItem.hpp"
#include "game/presentation/panels/LanguagePanel.hpp"
#include "game/presentation/flow/Loading.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/services/AccountDeletionPanel.hpp"
#include "game/services/EmailUsPanel.hpp"
#include "game/services/FacebookConnectPanel.hpp"
#include "game/services/MailBoxPanel.hpp"
#include "game/services/MoreGamesPanel.hpp"
#include "game/services/Setting_Alert.hpp"
#include "game/services/Setting_Button_Condition.hpp"
#include "game/services/Setting_Panel.hpp"
#include "game/services/Setting_Toggle.hpp"
#include "game/services/Setting_UI.hpp"
#include "game/services/WhatNewPanel.hpp"
#include "game/shop/DoNotSellPanel.hpp"
#include "game/shop/Restore_Purchase_Panel.hpp"
#include "game/visitors/ReviewManPanel.hpp"

namespace thornveil {

using namespace engine;
using PanelType = PanelSpawner::PanelType;
using K = Template_Kit;
constexpr Color PAPER = K::PAPER, INK = K::INK, MOSS = K::MOSS, BERRY = K::BERRY;
// A function pointer carries no default arguments, so each call below spells out parent, text,
// size and colour. An overload of Template_Kit::Label would make this deduction ambiguous.
constexpr auto Label = &Template_Kit::Label;

namespace {


// Pairs each panel type with the template key that builds it. Every key here must also be
// registered in RegisterTemplates, or the spawner entry would point at a key with no builder. The
// reverse does not hold: "panel_important_rewarded" is registered but has no type in this list.
const std::vector<std::pair<PanelType, const char*>>& Keys() {
  // A function-local static is built on the first call, so it does not depend on the order in
  // which files initialise their globals.
  static const std::vector<std::pair<PanelType, const char*>> keys = {
      {PanelType::Setting, "panel_setting"},
      {PanelType::DoNotSellPanel, "panel_do_not_sell"},
      {PanelType::RestorePurchase, "panel_restore_purchase"},
      {PanelType::MailBox, "panel_mail_box"},
      {PanelType::EmailUs, "panel_email_us"},
      {PanelType::WhatNew, "panel_what_new"},
      {PanelType::MoreGames, "panel_more_games"},
      {PanelType::AccountDeletionPanel, "panel_account_deletion"},
      {PanelType::Facebook, "panel_facebook"},
      {PanelType::Reviewman, "panel_reviewman"},
      {PanelType::Language, "panel_language"},
  };
  return keys;
}

// Layouts here are written with y up (a positive y is above the anchor); the canvas counts y
// down, so the position is turned over once here.
GameObject* Place(const char* name, GameObject& parent, glm::vec2 position, glm::vec2 size,
                  glm::vec2 anchor = {0.5f, 0.5f}) {
  GameObject* o = GameObject::Create(name, &parent);
  // Only the offset is turned over; the anchor goes through as given. A title asked for at y 470
  // reaches the canvas as -470, while BuildHud's anchor {1.0f, 0.0f} stays as written.
  RectTransform::Of(*o)->Place(anchor, {position.x, -position.y}, size);
  return o;
}

// Puts the Image, the caption and the Button under one placed object and returns the Button.
// Callers that need the caption later look it up with GetComponentInChildren, since it is not
// returned.
Button* MakeButton(const char* name, GameObject& parent, glm::vec2 position, const std::string& caption,
                   glm::vec2 size = {560, 110}, Color color = MOSS) {
  GameObject* o = Place(name, parent, position, size);
  K::SkinButton(o->AddComponent<Image>(), color);
  Label(*o, caption, 44, Color::White());
  return o->AddComponent<Button>();
}

// A button whose caption is a text key and follows the language.
Button* KeyButton(const char* name, GameObject& parent, glm::vec2 position, const char* key,
                  glm::vec2 size = {560, 110}, Color color = MOSS) {
  Button* button = MakeButton(name, parent, position, "", size, color);
  // MakeButton has already made the Text through Label, so it is found again here to set its
  // limits and tie it to the key.
  Text* caption = button->gameObject().GetComponentInChildren<Text>(true);
  // A caption is a word or two; a long one in some language shrinks rather than breaks.
  if (caption) caption->minFontSize = 28;
  Localize::Attach(caption, key);
  return button;
}

// A backdrop and a window that the panel switches on and off; returns the window.
template <class T>
GameObject* Window(GameObject& root, T* panel, const char* titleKey, glm::vec2 size = {900, 1100}) {
  // The root fills its parent first, because the backdrop below stretches to the root and would
  // otherwise cover only the root's own size.
  RectTransform::Of(root)->Stretch();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  GameObject* window = Place("Window", root, {0, 0}, size);
  K::Skin(window->AddComponent<Image>(), K::WINDOW);
  // Positions are worked out from the window's size, so they hold for each height: the title
  // stands at y 470 in a window 1100 high and at y 770 in one 1700 high.
  Text* title = Label(*Place("Title", *window, {0, size.y / 2 - 80}, {size.x - 80, 100}), "", 60, INK);
  title->minFontSize = 40;
  Localize::Attach(title, titleKey);
  Button* close = MakeButton("Close", *window, {size.x / 2 - 60, size.y / 2 - 60}, "X", {90, 90}, BERRY);
  // Both lists hold the same two objects, so the backdrop and the window are shown and hidden
  // together. T must have these fields, which is what limits the panels this template accepts.
  panel->objsPanel = {back, window};
  panel->objsPanelToHide = {back, window};
  // The list holds just the one corner button. Builders that read btnsClose->front() must
  // therefore call Window first; before that the list has not been filled here.
  panel->btnsClose = std::make_shared<Base_Panel::CloseButtons>(Base_Panel::CloseButtons{Handle<Button>(close)});
  return window;
}

// Makes one settings row: a status text on the left and an on and an off button on the right. The
// pointer to member says which flag of Setting_Toggle marks the row's kind, so one function serves
// sound, music, shake and the rest.
Setting_Toggle* Toggle(GameObject& parent, const char* name, float y, bool Setting_Toggle::*kind) {
  GameObject* row = Place(name, parent, {0, y}, {760, 100});
  auto* t = row->AddComponent<Setting_Toggle>();
  // With &Setting_Toggle::isBgm this sets t->isBgm. The other kind flags keep their defaults, so a
  // row gets one kind from here.
  t->*kind = true;
  GameObject* status = Place("Status", *row, {-140, 0}, {460, 90});
  t->_toggleStatusText = status->AddComponent<Text>();
  t->_toggleStatusText->fontSize = 40;
  t->_toggleStatusText->color = INK;
  // The on and off buttons share the spot at x 260, so the row reads properly only while one of
  // them is shown. That is why each goes into a list of its own below.
  Button* on = KeyButton("On", *row, {260, 0}, "toggle_on", {200, 90}, MOSS);
  Button* off = KeyButton("Off", *row, {260, 0}, "toggle_off", {200, 90}, BERRY);
  t->btnOn = on;
  t->btnOff = off;
  t->objsToggle = {row};
  t->objsToggleOn = {&on->gameObject()};
  t->objsToggleOff = {&off->gameObject()};
  return t;
}

// Builds the main settings panel: Window makes the frame, a stretched scroll view goes inside it,
// and everything else hangs on the Content object so that it scrolls as one. Rows are placed by
// hand from y 640 down to -730, so a new row means moving the ones beneath it.
void BuildSettingPanel(GameObject& root) {
  auto* panel = root.AddComponent<Setting_Panel>();
  GameObject* frame = Window(root, panel, "setting_panel_title", {940, 1700});
  // The rows scroll inside the window; showing the panel jumps them to the top.
  GameObject* view = GameObject::Create("Scroll", frame);
  RectTransform::Of(*view)->Stretch();
  auto* scroll = view->AddComponent<ScrollRect>();
  // Content is as large as the 940 by 1700 frame. Rows placed beyond that height need a taller
  // Content as well.
  GameObject* w = Place("Content", *view, {0, 0}, {940, 1700}, {0.0f, 0.0f});
  scroll->content = RectTransform::Of(*w);
  auto* autoScroll = view->AddComponent<Auto_Scroll>();
  autoScroll->scrollRect = scroll;
  panel->_autoScroll = autoScroll;
  panel->btnClose = panel->btnsClose->front();
  // The five toggle rows are 110 apart and 100 high, which leaves 10 between neighbours.
  panel->sfxToggle = Toggle(*w, "Sfx", 640, &Setting_Toggle::isSfx);
  panel->bgmToggle = Toggle(*w, "Bgm", 530, &Setting_Toggle::isBgm);
  panel->shakeToggle = Toggle(*w, "Shake", 420, &Setting_Toggle::isShake);
  panel->notificationToggle = Toggle(*w, "Notification", 310, &Setting_Toggle::isNotification);
  panel->_doNotSellToggle = Toggle(*w, "DoNotSell", 200, &Setting_Toggle::isDoNotSell);
  panel->_doNotSellToggleObject = &panel->_doNotSellToggle->gameObject();
  // The button and bubble handles are taken by reference, so each call fills two fields of the
  // panel directly. The bubble is a child of its button and so moves and hides with it. Buttons
  // 260 wide at x -290, 0 and 290 leave gaps of 30.
  auto social = [&](const char* name, const char* key, float x, Handle<Button>& button, Handle<GameObject>& bubble) {
    button = KeyButton(name, *w, {x, 70}, key, {260, 110});
    bubble = Place("RewardBubble", button->gameObject(), {90, 60}, {90, 60});
    K::Skin(bubble->AddComponent<Image>(), K::BADGE);
    Label(*bubble, "+5", 32, Color::White());
  };
  social("Twitter", "setting_panel_twitter", -290, panel->btnTwitter, panel->objTwitterBubbleReward);
  social("Instagram", "setting_panel_instagram", 0, panel->btnInstagram, panel->objInstagramBubbleReward);
  social("Facebook", "setting_panel_facebook", 290, panel->btnFacebook, panel->objFacebookBubbleReward);
  panel->btnFacebookConnect = KeyButton("FacebookConnect", *w, {0, -60}, "setting_panel_log_in");
  // This is the button's own object, so switching it off hides the whole button and not just its
  // caption.
  panel->objFacebookConnect = &panel->btnFacebookConnect->gameObject();
  panel->btnEmail = KeyButton("EmailUs", *w, {-290, -190}, "setting_panel_email_us", {280, 110});
  panel->btnMailBox = KeyButton("MailBox", *w, {0, -190}, "setting_panel_mail", {280, 110});
  // The dot is a child of the mail button, up and to the right of its centre, and the count is a
  // child of the dot. Hiding the dot therefore hides the number too.
  GameObject* dot = Place("RedDot", panel->btnMailBox->gameObject(), {110, 40}, {60, 60});
  K::Skin(dot->AddComponent<Image>(), K::BADGE);
  panel->objMailBoxRedDot = dot;
  panel->_mailAmountText = Label(*dot, "0", 30, Color::White());
  panel->btnRestorePurchase = KeyButton("RestorePurchase", *w, {290, -190}, "setting_panel_restore", {280, 110});
  panel->btnTerms = KeyButton("Terms", *w, {-290, -320}, "setting_panel_terms", {280, 110});
  panel->_revokeConsentButton = KeyButton("RevokeConsent", *w, {0, -320}, "setting_panel_privacy", {280, 110});
  panel->btnLanguages = KeyButton("Languages", *w, {290, -320}, "language_title", {280, 110});
  panel->btnRateUs = KeyButton("RateUs", *w, {-290, -450}, "setting_panel_rate_us", {280, 110});
  panel->btnWhatsNew = KeyButton("WhatsNew", *w, {0, -450}, "setting_panel_whats_new", {280, 110});
  panel->btnMoreGames = KeyButton("MoreGames", *w, {290, -450}, "setting_panel_more_games", {280, 110});
  panel->_deleteAccountAndRestartGameButton =
      KeyButton("DeleteAccount", *w, {0, -600}, "setting_panel_delete_account", {560, 110}, BERRY);
  panel->_appleConnectButton = KeyButton("AppleConnect", *w, {0, -730}, "setting_panel_sign_in_apple");
  // This is the same Text that KeyButton tied to the sign-in key, kept so the panel can reach the
  // caption directly.
  panel->_appleConnectText = panel->_appleConnectButton->gameObject().GetComponentInChildren<Text>(true);
}

// Registers a panel that needs nothing beyond the standard window, title and close button. The
// builder keeps titleKey as a bare pointer and runs later, so the key must outlive the
// registration; the string literals passed below do.
template <class T>
void Simple(const char* key, const char* titleKey) {
  TemplateLibrary::Register(key, [titleKey](GameObject& root) {
    auto* panel = root.AddComponent<T>();
    Window(root, panel, titleKey);
  });
}

}  // namespace

// Registers the builders by key and creates no panel itself; each builder does its work on the
// root it is later given. This needs to happen before a panel is asked for by one of these keys.
void Setting_Templates::RegisterTemplates() {
  TemplateLibrary::Register("panel_setting", BuildSettingPanel);
  TemplateLibrary::Register("panel_do_not_sell", [](GameObject& root) {
    auto* panel = root.AddComponent<DoNotSellPanel>();
    GameObject* w = Window(root, panel, "do_not_sell_title");
    panel->_optInButton = KeyButton("OptIn", *w, {0, -100}, "do_not_sell_allow");
    panel->_optOutButton = KeyButton("OptOut", *w, {0, -240}, "setting_panel_do_not_sell", {560, 110}, BERRY);
  });
  Simple<Restore_Purchase_Panel>("panel_restore_purchase", "restore_purchase_title");
  // The rewards and message dialog: its title is set with each page, not by a text key.
  TemplateLibrary::Register("panel_important_rewarded", [](GameObject& root) {
    auto* panel = root.AddComponent<ImportantRewardedPanel>();
    GameObject* w = Window(root, panel, "", {900, 900});
    // Window ties its own Title to Localize, so the page title is a separate Text that the panel
    // can set without a text key being involved.
    panel->_titleText = Label(*Place("PageTitle", *w, {0, 330}, {700, 90}), "", 52, INK);
    panel->_normalObject = Place("NormalLook", *w, {0, 150}, {220, 220});
    panel->_normalObject->AddComponent<Image>()->sprite = std::make_shared<Sprite>(Sprite{"shop", "dialog_reward_look"});
    // The two looks share one spot and size. This one starts switched off so that they do not
    // cover each other before the panel picks one.
    panel->_godObject = Place("GodLook", *w, {0, 150}, {220, 220});
    panel->_godObject->AddComponent<Image>()->sprite = std::make_shared<Sprite>(Sprite{"shop", "dialog_god_look"});
    panel->_godObject->SetActive(false);
    Text* description = Label(*Place("Description", *w, {0, -110}, {760, 220}), "", 40, INK);
    // Aligned to the top, so a short message starts right under the picture and a longer one grows
    // downwards.
    description->alignment = TextAnchor::UpperCenter;
    panel->_descriptionText = description;
    panel->_okayButton = KeyButton("Okay", *w, {0, -330}, "save_recovery_okay");
  });
  TemplateLibrary::Register("panel_mail_box", [](GameObject& root) {
    auto* panel = root.AddComponent<MailBoxPanel>();
    GameObject* w = Window(root, panel, "setting_panel_mail");
    panel->_mailAmountText = Label(*Place("Amount", *w, {0, 0}, {400, 80}), "0/30", 44, INK);
  });
  TemplateLibrary::Register("panel_email_us", [](GameObject& root) {
    auto* panel = root.AddComponent<EmailUsPanel>();
    GameObject* w = Window(root, panel, "setting_panel_email_us");
    panel->_saveRecoveryButton = KeyButton("SaveRecovery", *w, {0, -100}, "email_us_save_recovery");
  });
  Simple<WhatNewPanel>("panel_what_new", "setting_panel_whats_new");
  Simple<MoreGamesPanel>("panel_more_games", "setting_panel_more_games");
  TemplateLibrary::Register("panel_account_deletion", [](GameObject& root) {
    auto* panel = root.AddComponent<AccountDeletionPanel>();
    GameObject* w = Window(root, panel, "setting_panel_delete_account");
    Text* explain = Localize::Attach(Label(*Place("Explanation", *w, {0, 120}, {760, 380}), "", 40, INK),
                                     "account_deletion_explanation");
    explain->alignment = TextAnchor::UpperCenter;
    panel->_confirmButton = KeyButton("Confirm", *w, {0, -240}, "account_deletion_confirm", {560, 110}, BERRY);
  });
  TemplateLibrary::Register("panel_facebook", [](GameObject& root) {
    auto* panel = root.AddComponent<FacebookConnectPanel>();
    GameObject* w = Window(root, panel, "setting_panel_log_in");
    // The login and logout views take the same place, so the logout view is switched off at the
    // start and only one of them shows.
    panel->objLoginView = Place("LoginView", *w, {0, 0}, {700, 400});
    panel->objLogoutView = Place("LogoutView", *w, {0, 0}, {700, 400}, {0.5f, 0.5f});
    panel->objLogoutView->SetActive(false);
  });
  TemplateLibrary::Register("panel_reviewman", [](GameObject& root) {
    auto* panel = root.AddComponent<ReviewManPanel>();
    GameObject* w = Window(root, panel, "reviewman_title");
    panel->btnClose = panel->btnsClose->front();
    // The question with its stars and the feedback form are two pages in the same place and of the
    // same size. The rating page is the one showing at first; the form is switched off once it is
    // fully built.
    GameObject* rate = Place("RateUsPanel", *w, {0, -40}, {800, 800});
    Text* question = Localize::Attach(Label(*Place("Question", *rate, {0, 220}, {760, 200}), "", 44, INK),
                                      "reviewman_rate_question");
    question->alignment = TextAnchor::MiddleCenter;
    GameObject* stars = Place("Stars", *rate, {0, 20}, {600, 120});
    // The stars stand 120 apart around the middle: i = 0 gives x -240, i = 2 gives 0 and i = 4
    // gives 240. Five steps of 120 fill the 600 wide row, with 10 between stars 110 wide.
    for (int i = 0; i < 5; ++i)
      Place("Star", *stars, {-240.0f + 120.0f * static_cast<float>(i), 0}, {110, 110})->AddComponent<Image>()->sprite =
          std::make_shared<Sprite>(Sprite{"bubble_review", ""});
    panel->btn5Star = KeyButton("FiveStars", *rate, {0, -160}, "reviewman_five_stars");
    panel->btnNo5Star = KeyButton("FewerStars", *rate, {0, -300}, "reviewman_fewer_stars", {400, 100}, BERRY);
    GameObject* email = Place("EmailUsPanel", *w, {0, -40}, {800, 800});
    Text* feedback = Localize::Attach(Label(*Place("Feedback", *email, {0, 180}, {760, 300}), "", 44, INK),
                                      "reviewman_feedback_text");
    feedback->alignment = TextAnchor::MiddleCenter;
    panel->btnSendFeedback = KeyButton("SendFeedback", *email, {0, -120}, "reviewman_send_feedback");
    panel->btnOkayFeedback = KeyButton("OkayFeedback", *email, {0, -260}, "reviewman_okay", {400, 100}, BERRY);
    panel->animEmailUsPanel = email->AddComponent<Animator>();
    panel->objRateUsPanel = rate;
    panel->objEmailUsPanel = email;
    email->SetActive(false);
  });
  // One item per language the tables offer when the panel is first created.
  TemplateLibrary::Register("panel_language", [](GameObject& root) {
    auto* panel = root.AddComponent<LanguagePanel>();
    GameObject* w = Window(root, panel, "language_title", {900, 1500});
    panel->_closeButton = panel->btnsClose->front();
    float y = 500;
    for (const LanguageInfo& language : Localization::Languages()) {
      // Skipped before y moves on, so a disabled language leaves no gap. If the second of three is
      // disabled, the other two stand at 500 and 410.
      if (!language.enabled) continue;
      // Named by its code, so each language has a click path of its own.
      const std::string name = "Language_" + language.code;
      // MakeButton and not KeyButton, because a language's name comes from the language table and
      // should not be tied to a text key that changes with the current language.
      Button* button = MakeButton(name.c_str(), *w, {0, y}, "", {640, 80});
      auto* item = button->gameObject().AddComponent<LanguageItem>();
      item->btn = button;
      item->_language = language.name;
      item->_languageCode = language.code;
      item->_text = button->gameObject().GetComponentInChildren<Text>(true);
      GameObject* mark = Place("Selected", button->gameObject(), {290, 0}, {40, 40});
      mark->AddComponent<Image>()->color = PAPER;
      item->_selectedObject = mark;
      // The panel's list follows the order of the rows from top to bottom and holds enabled
      // languages only.
      panel->_languageItems.emplace_back(item);
      y -= 90;
    }
  });
}

// Gives the spawner an entry for each type in Keys that has no path yet. A type that already has
// one is left alone, so an entry set up earlier wins over the template built here.
void Setting_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  for (const auto& [type, key] : Keys()) {
    if (spawner.GetPath(type)) continue;
    spawner._editorDatas.push_back({type, AssetReference{key, ""}});
  }
}

// Builds the settings button with its alert badge, the object that holds the button's condition,
// and the loading cover. The button is returned still switched off, so a caller should not expect
// to see it at once.
GameObject* Setting_Templates::BuildHud(GameObject& canvas) {
  // The offset {-90, -90} is turned over by Place, so the button stands 90 to the left of its
  // anchor and 90 down from it.
  GameObject* button = Place("SettingButton", canvas, {-90, -90}, {120, 120}, {1.0f, 0.0f});
  button->SetActive(false);
  K::SkinButton(button->AddComponent<Image>(), INK);
  Label(*button, "=", 64, PAPER);
  auto* ui = button->AddComponent<Setting_UI>();
  ui->btn = button->AddComponent<Button>();
  GameObject* badge = Place("Alert", *button, {45, 45}, {56, 56});
  K::Skin(badge->AddComponent<Image>(), K::BADGE);
  auto* alert = badge->AddComponent<Setting_Alert>();
  alert->objAlert = badge;
  // The count and the small JustOne mark share the badge's centre as two separate objects, which
  // lets the alert show either one without the other.
  GameObject* amount = Place("Amount", *badge, {0, 0}, {56, 56});
  alert->_alertAmountObject = amount;
  alert->_alertCountText = Label(*amount, "", 32, Color::White());
  alert->_alertJustOneObject = Place("JustOne", *badge, {0, 0}, {24, 24});
  // The condition sits on an object of its own beside the button. On the button it would be
  // switched off together with the thing it refers to.
  auto* condition = GameObject::Create("SettingButtonCondition", &canvas)->AddComponent<Setting_Button_Condition>();
  condition->objButton = button;

  GameObject* loadingRoot = GameObject::Create("Loading", &canvas);
  RectTransform::Of(*loadingRoot)->Stretch();
  // Loading goes on the outer object and the cover on a child, so the cover can be hidden while
  // the component's own object stays active.
  auto* loading = loadingRoot->AddComponent<Loading>();
  GameObject* indicator = GameObject::Create("Indicator", loadingRoot, false);
  RectTransform::Of(*indicator)->Stretch();
  // At 0.4 the cover is lighter than the 0.6 backdrop of the panels, and what lies behind it still
  // shows through.
  indicator->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.4f};
  Label(*indicator, "...", 96, PAPER);
  loading->objLoading = indicator;
  return button;
}

}  // namespace thornveil
