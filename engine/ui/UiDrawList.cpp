#include "engine/ui/UiDrawList.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace thornveil::engine {

bool UiDrawList::ClipOf(const GameObject& object, Rect& clip) {
  bool clipped = false;
  for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
    auto* view = o->GetComponent<ScrollRect>();
    if (!view || !view->Enabled()) continue;
    // The content (and what it holds) shows through the viewport; the view's own frame and
    // anything beside the content is not clipped by it.
    const RectTransform* port = view->viewport ? view->viewport.Get() : o->GetComponent<RectTransform>();
    const RectTransform* content = view->content.Get();
    if (!port || !content) continue;
    bool inContent = false;
    for (const GameObject* up = &object; up && !inContent; up = up->Parent()) inContent = up == &content->gameObject();
    if (!inContent) continue;
    const Rect r = port->ScreenRect();
    clip = clipped ? clip.Intersection(r) : r;
    clipped = true;
  }
  return clipped;
}

namespace {

// The scroll views of a frame, looked up once: what each graphic's clip is made of.
class Clips {
 public:
  explicit Clips(const Engine& engine) {
    for (auto* view : engine.FindObjectsOfType<ScrollRect>()) {
      if (!view->Enabled() || !view->content) continue;
      const RectTransform* port =
          view->viewport ? view->viewport.Get() : view->gameObject().GetComponent<RectTransform>();
      if (port) views_.push_back({&view->content->gameObject(), port->ScreenRect()});
    }
  }
  // As UiDrawList::ClipOf, from the content objects above (or at) the object.
  bool Of(const GameObject& object, Rect& clip) const {
    if (views_.empty()) return false;
    bool clipped = false;
    for (const GameObject* up = &object; up; up = up->Parent())
      for (const View& v : views_)
        if (v.content == up) {
          clip = clipped ? clip.Intersection(v.port) : v.port;
          clipped = true;
        }
    return clipped;
  }

 private:
  struct View {
    const GameObject* content;
    Rect port;
  };
  std::vector<View> views_;
};

}  // namespace

std::vector<UiDrawItem> UiDrawList::Build(const Engine& engine) {
  std::vector<UiDrawItem> out;
  const Clips clips(engine);
  for (auto* g : Canvas::GraphicsInDrawOrder(engine)) {
    auto* rt = g->gameObject().GetComponent<RectTransform>();
    if (!rt) continue;
    UiDrawItem item;
    Rect r;
    float scale = 1.0f;
    rt->Resolve(r, scale);
    // Scaled to nothing (or a world canvas out of sight): nothing to draw, not even a text.
    if (scale <= 0.0f) continue;
    item.rect = r;
    item.scale = scale;
    item.clipped = clips.Of(g->gameObject(), item.clip);
    // Scrolled out of its view: nothing of it shows.
    if (item.clipped && (item.clip.Empty() || r.x > item.clip.Max().x || r.Max().x < item.clip.x ||
                         r.y > item.clip.Max().y || r.Max().y < item.clip.y))
      continue;
    item.color = g->color;
    item.color.a *= CanvasGroup::EffectiveAlpha(g->gameObject());
    if (item.color.a <= 0.0f) continue;
    if (auto* img = dynamic_cast<Image*>(g)) {
      item.kind = UiDrawItem::Kind::Image;
      if (img->sprite) {
        // A sprite of its own may come with no name: its key names it.
        const Sprite& s = *img->sprite;
        item.spriteName = s.name.empty() ? s.key : s.name;
        if (!s.name.empty() && s.key != s.name) item.spriteAtlas = s.key;
        item.spriteColor = Image::PlaceholderColor(item.spriteName);
      }
      item.filled = img->type == ImageType::Filled;
      item.fillMethod = img->fillMethod;
      item.fillAmount = img->fillAmount;
    } else if (auto* txt = dynamic_cast<Text*>(g)) {
      item.kind = UiDrawItem::Kind::Text;
      item.runs = txt->Runs();
      if (item.runs.empty()) continue;
      for (auto& run : item.runs) run.color.a *= CanvasGroup::EffectiveAlpha(g->gameObject());
      item.fontSize = txt->fontSize * scale;
      item.minFontSize = txt->minFontSize * scale;
      item.alignment = txt->alignment;
    } else {
      continue;
    }
    out.push_back(std::move(item));
  }
  return out;
}

}  // namespace thornveil::engine
