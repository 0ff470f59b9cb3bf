#include "engine/ui/interface.h"

#include "engine/device/device.h"
#include "engine/render/drawable.h"
#include "engine/text/markup.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr Color UnusableTint{0.74f, 0.76f, 0.84f, 1};

Rect WholeScreen() { return {0, 0, Interface::ScreenSize().x, Interface::ScreenSize().y}; }

template <class T>
T* Live(const std::unique_ptr<Component>& component) {
  return component->IsLive() ? dynamic_cast<T*>(component.get()) : nullptr;
}

}  // namespace

struct Interface::Placement {
  Mat4 worldToPixels;
  float pixelsPerUnit;
  Rect clip = WholeScreen();
  bool isClipped = false;
  Color tint = White;
  bool catchesPointer = true;

  Mat4 ToPixels(const Object& object) const { return worldToPixels * object.WorldMatrix(); }

  /// In the graphic's own space.
  Rect AreaOf(const Graphic& graphic) const {
    if (graphic.coversScreen) return BoundsOf(WholeScreen(), glm::inverse(ToPixels(graphic.Owner())));
    return graphic.Owner().Require<UiRect>().Area();
  }

  bool Catches(const Graphic& graphic, Vec2 pixel) const {
    if (!catchesPointer || !graphic.catchesPointer || !clip.Contains(pixel)) return false;
    return graphic.coversScreen ||
           AreaOf(graphic).Contains(graphic.Owner().Require<UiRect>().FromScreen(pixel));
  }
};

Interface::Interface() {
  Runtime::Current().On(Phase::BeginFrame).Subscribe(*this, &Interface::FitCanvases);
  Use<Stage>().PaintInterface.Subscribe(*this, &Interface::Paint);
}

Vec2 Interface::ScreenSize() {
  const ScreenInfo& screen = Use<Device>().Screen();
  return Vec2(std::max(screen.width, 1), std::max(screen.height, 1));
}

void Interface::FitCanvases() {
  if (_fittedTo == ScreenSize()) return;
  _fittedTo = ScreenSize();
  for (const auto& canvas : _canvases) canvas->Fit();
}

void Interface::Visit(const Visitor& visitor) const {
  auto canvases = _canvases;
  std::ranges::stable_sort(canvases, {}, [](const Handle<Canvas>& canvas) { return canvas->order; });
  for (const auto& canvas : canvases) {
    Visit(canvas->Owner(), {canvas->WorldToPixels(), canvas->PixelsPerUnit()}, visitor);
  }
}

void Interface::Visit(Object& object, Placement placement, const Visitor& visitor) {
  if (!object.IsActive() || object.LocalScale().x == 0 || object.LocalScale().y == 0) return;
  for (const auto& component : object.Components()) {
    if (const auto* group = Live<CanvasGroup>(component)) {
      placement.tint.a *= Clamp01(group->alpha);
      placement.catchesPointer &= group->catchesPointer;
    } else if (const auto* control = Live<Widget>(component); control && !control->interactable) {
      placement.tint = placement.tint * UnusableTint;
    } else if (Live<ClipArea>(component)) {
      const Rect area = BoundsOf(object.Require<UiRect>().Area(), placement.ToPixels(object));
      placement.clip = placement.clip.Intersection(area);
      placement.isClipped = true;
    }
  }
  // What cannot be seen cannot be touched either.
  if (placement.tint.a <= 0 || placement.clip.IsEmpty()) return;
  visitor(object, placement);
  for (Object* child : object.Children()) Visit(*child, placement, visitor);
}

void Interface::Paint(DrawList& list) const {
  Visit([&](Object& object, const Placement& placement) {
    list.PushClip(placement.clip);
    for (const auto& component : object.Components()) {
      if (const auto* graphic = Live<Graphic>(component)) {
        graphic->Paint({list, placement.ToPixels(object), placement.tint, placement.pixelsPerUnit},
                       placement.AreaOf(*graphic));
      } else if (const auto* model = Live<Drawable>(component)) {
        list.AddModel(*model, placement.worldToPixels, placement.tint.a);
      }
    }
    list.PopClip();
  });
}

Handle<Object> Interface::HitTest(Vec2 pixel) const {
  Handle<Object> hit;
  Visit([&](Object& object, const Placement& placement) {
    for (const auto& component : object.Components()) {
      const auto* graphic = Live<Graphic>(component);
      if (graphic && placement.Catches(*graphic, pixel)) hit = object;
    }
  });
  return hit;
}

std::vector<ShownItem> Interface::Shown() const {
  std::vector<ShownItem> items;
  Visit([&](Object& object, const Placement& placement) {
    const Handle<Graphic> graphic = object.Get<Graphic>();
    const bool isDrawn = graphic && graphic->IsLive();
    const bool isControl = object.Get<PointerHandler>() && object.Get<UiRect>();
    if (!isDrawn && !isControl) return;

    const Rect area = isDrawn ? placement.AreaOf(*graphic) : object.Require<UiRect>().Area();
    const Mat4 toPixels = placement.ToPixels(object);
    ShownItem item{object, object.Path(), BoundsOf(area, toPixels).Intersection(placement.clip),
                   {},     true,          {}};
    if (item.rect.IsEmpty()) return;

    if (const Handle<Label> label = object.Get<Label>(); label && label->IsLive()) {
      item.text = StripMarkup(label->Text());
      const Rect box = BoundsOf(area, toPixels);
      const bool leavesScreen = !placement.isClipped && Distance(box.Size(), item.rect.Size()) > 1;
      item.fits = label->Layout().fits && !leavesScreen;
    }
    if (isControl) {
      const Handle<Widget> control = object.Get<Widget>();
      item.tappable = NearestWith<PointerHandler>(HitTest(item.rect.Center())) == Handle<Object>(object) &&
                      (!control || control->IsUsable());
    }
    items.push_back(std::move(item));
  });
  return items;
}

}  // namespace engine
