/*
 * Walks the canvases' trees and uses that one walk for painting, for finding what is under the
 * finger and for listing what is shown. Visit goes from parents to children and hands each object
 * a Placement with the clip, tint and area gathered on the way down. Paint, HitTest and Shown are
 * visitors of it, so they agree on what is visible and on what lies on top. The Interface also
 * fits its canvases at the start of a frame when the screen's size has changed.
 */
#include "engine/ui/interface.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/device/device.h"
#include "engine/render/drawable.h"
#include "engine/text/markup.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr Color UnusableTint{0.74f, 0.76f, 0.84f, 1};

Rect WholeScreen() { return {0, 0, Interface::ScreenSize().x, Interface::ScreenSize().y}; }

/// What a component is to the interface.
enum Role : std::uint8_t {
  // Each role is its own bit, so one byte can hold several for a type.
  RectRole = 1,
  GroupRole = 2,
  ControlRole = 4,
  ClipRole = 8,
  GraphicRole = 16,
  DrawableRole = 32,
};

template <class T>
std::uint8_t RoleIf(const Component& component, Role role) {
  return dynamic_cast<const T*>(&component) ? role : 0;
}

/// A component's type never changes, so each type is asked what it is once, and not each component at
/// each walk.
std::uint8_t RolesOf(const Component& component) {
  // Keyed by the address of the type's description, which costs less than comparing names.
  static std::unordered_map<const std::type_info*, std::uint8_t> known;
  const std::type_info* type = &typeid(component);
  auto found = known.find(type);
  if (found == known.end()) {
    const auto roles = static_cast<std::uint8_t>(
        RoleIf<UiRect>(component, RectRole) | RoleIf<CanvasGroup>(component, GroupRole) |
        RoleIf<Widget>(component, ControlRole) | RoleIf<ClipArea>(component, ClipRole) |
        RoleIf<Graphic>(component, GraphicRole) | RoleIf<Drawable>(component, DrawableRole));
    found = known.emplace(type, roles).first;
  }
  return found->second;
}

/// The component as what it is, when it is that and live.
template <class T>
const T* Live(const std::unique_ptr<Component>& component, Role role) {
  // The role has already proved the type, so a static cast is enough. `role` must be the one that
  // belongs to `T`.
  return component->IsLive() && (RolesOf(*component) & role) ? static_cast<const T*>(component.get())
                                                             : nullptr;
}

}  // namespace

// What an object inherits from those above it. Visit takes it by value, so a change made for one
// object reaches its children but not its siblings.
struct Interface::Placement {
  Mat4 worldToPixels;
  float pixelsPerUnit;
  Rect clip = WholeScreen();
  bool isClipped = false;
  Color tint = White;
  bool catchesPointer = true;
  /// The object's rectangle and its area, each worked out once in a walk; those below it start from them.
  const UiRect* rect = nullptr;
  Rect area{};

  Mat4 ToPixels(const Object& object) const { return worldToPixels * object.WorldMatrix(); }

  /// The area of the object's rectangle, which it must have.
  const Rect& RectArea(const Object& object) const {
    if (!rect) static_cast<void>(object.Require<UiRect>());
    return area;
  }

  /// In the graphic's own space.
  Rect AreaOf(const Graphic& graphic) const {
    // The screen is brought back into the graphic's space. Visit passes over objects with no scale
    // in x or y, for which there would be no inverse.
    if (graphic.coversScreen) return BoundsOf(WholeScreen(), glm::inverse(ToPixels(graphic.Owner())));
    return RectArea(graphic.Owner());
  }

  bool Catches(const Graphic& graphic, Vec2 pixel) const {
    if (!catchesPointer || !graphic.catchesPointer || !clip.Contains(pixel)) return false;
    // The pixel is brought into the rectangle's own space, so the test there is a plain one. A
    // graphic that covers the screen needs only the clip.
    return graphic.coversScreen || AreaOf(graphic).Contains(rect->FromScreen(pixel));
  }
};

Interface::Interface() {
  Runtime::Current().On(Phase::BeginFrame).Subscribe(*this, &Interface::FitCanvases);
  Use<Stage>().PaintInterface.Subscribe(*this, &Interface::Paint);
}

Vec2 Interface::ScreenSize() {
  const ScreenInfo& screen = Use<Device>().Screen();
  // At least one pixel each way, because canvases divide by a scale worked out from this size.
  return Vec2(std::max(screen.width, 1), std::max(screen.height, 1));
}

void Interface::FitCanvases() {
  if (_fittedTo == ScreenSize()) return;
  _fittedTo = ScreenSize();
  for (const auto& canvas : _canvases) canvas->Fit();
}

template <class Visitor>
void Interface::Visit(const Visitor& visitor) const {
  // By order, and among equals in the order they came. There are only a few canvases, so each next one is
  // looked for among them all, which needs no sorted copy.
  std::size_t last = 0;
  for (std::size_t visited = 0; visited < _canvases.size(); ++visited) {
    std::optional<std::size_t> next;
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
      const int order = _canvases[i]->order;
      // After the last visited canvas, by order and then by index. Orders 5, 0, 5 are visited as
      // indices 1, 0, 2: the strict comparison below keeps the earlier of two equals.
      const bool isAfter =
          visited == 0 || order > _canvases[last]->order || (order == _canvases[last]->order && i > last);
      if (isAfter && (!next || order < _canvases[*next]->order)) next = i;
    }
    if (!next) return;
    last = *next;
    const Canvas& canvas = *_canvases[last];
    Placement placement{canvas.WorldToPixels(), canvas.PixelsPerUnit()};
    // The walk expects the parent's area in `placement.area`, so a root starts with its parent's.
    if (const Handle<UiRect> rect = canvas.Owner().Get<UiRect>()) placement.area = rect->ParentArea();
    Visit(canvas.Owner(), placement, visitor);
  }
}

template <class Visitor>
void Interface::Visit(Object& object, Placement placement, const Visitor& visitor) {
  // Leaves out everything below the object too.
  if (!object.IsActive() || object.LocalScale().x == 0 || object.LocalScale().y == 0) return;
  // Here `placement.area` is still the parent's.
  placement.rect = nullptr;
  // The rectangle is found before the other components are looked at, since a clip area may come
  // ahead of it in the list and needs its area.
  for (const auto& component : object.Components()) {
    if (RolesOf(*component) & RectRole) {
      placement.rect = static_cast<const UiRect*>(component.get());
      break;
    }
  }
  // Without a rectangle, the children start from an empty area.
  placement.area = placement.rect ? placement.rect->AreaWithin(placement.area) : Rect{};

  for (const auto& component : object.Components()) {
    if (const auto* group = Live<CanvasGroup>(component, GroupRole)) {
      // Alphas multiply on the way down: 0.5 within 0.5 leaves 0.25. In the same way, a group
      // below cannot catch the finger again once one above lets it through.
      placement.tint.a *= Clamp01(group->alpha);
      placement.catchesPointer &= group->catchesPointer;
    } else if (const auto* control = Live<Widget>(component, ControlRole);
               control && !control->interactable) {
      placement.tint = placement.tint * UnusableTint;
    } else if (Live<ClipArea>(component, ClipRole)) {
      // The clip is an upright rectangle of pixels, so a turned object clips to its bounds.
      // Intersecting means that an inner clip can only narrow an outer one.
      const Rect area = BoundsOf(placement.RectArea(object), placement.ToPixels(object));
      placement.clip = placement.clip.Intersection(area);
      placement.isClipped = true;
    }
  }
  // What cannot be seen cannot be touched either.
  if (placement.tint.a <= 0 || placement.clip.IsEmpty()) return;
  // The object comes before its children, so whatever is visited later lies on top.
  visitor(object, placement);
  for (Object* child : object.Children()) Visit(*child, placement, visitor);
}

void Interface::Paint(DrawList& list) const {
  Visit([&](Object& object, const Placement& placement) {
    list.PushClip(placement.clip);
    for (const auto& component : object.Components()) {
      if (const auto* graphic = Live<Graphic>(component, GraphicRole)) {
        graphic->Paint({list, placement.ToPixels(object), placement.tint, placement.pixelsPerUnit},
                       placement.AreaOf(*graphic));
      } else if (const auto* model = Live<Drawable>(component, DrawableRole)) {
        // A model gets the walk's alpha but not its colour.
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
      const auto* graphic = Live<Graphic>(component, GraphicRole);
      // There is no early end: a later catcher is painted over the earlier ones, so the last one
      // found is the topmost.
      if (graphic && placement.Catches(*graphic, pixel)) hit = object;
    }
  });
  return hit;
}

std::vector<ShownItem> Interface::Shown() const {
  std::vector<ShownItem> items;
  // What could stop the finger, in the order of painting, so that the topmost at a point is the last that
  // catches it; and the controls, to be tried against them once the walk is over.
  struct Catcher {
    const Graphic* graphic;
    // A copy, because the placement that the visitor is given belongs to the walk and is gone when
    // Shown comes to use it.
    Placement placement;
  };
  std::vector<Catcher> catchers;
  std::vector<std::pair<std::size_t, Handle<Widget>>> controls;
  Visit([&](Object& object, const Placement& placement) {
    for (const auto& component : object.Components()) {
      const auto* graphic = Live<Graphic>(component, GraphicRole);
      if (graphic && placement.catchesPointer && graphic->catchesPointer)
        catchers.push_back({graphic, placement});
    }

    const Handle<Graphic> graphic = object.Get<Graphic>();
    const bool isDrawn = graphic && graphic->IsLive();
    // A control may have no graphic of its own and then takes its rectangle's area, so it must
    // have a rectangle.
    const bool isControl = object.Get<PointerHandler>() && placement.rect;
    if (!isDrawn && !isControl) return;

    const Rect area = isDrawn ? placement.AreaOf(*graphic) : placement.area;
    const Mat4 toPixels = placement.ToPixels(object);
    ShownItem item{object, object.Path(), BoundsOf(area, toPixels).Intersection(placement.clip),
                   {},     true,          {}};
    if (item.rect.IsEmpty()) return;

    if (const Handle<Label> label = object.Get<Label>(); label && label->IsLive()) {
      item.text = StripMarkup(label->Text());
      const Rect box = BoundsOf(area, toPixels);
      // Text counts as leaving the screen when the clip takes more than a pixel off its box.
      // Inside a clip area being cut is normal, as in a list that scrolls, and does not count.
      const bool leavesScreen = !placement.isClipped && Distance(box.Size(), item.rect.Size()) > 1;
      item.fits = label->Layout().fits && !leavesScreen;
    }
    // The index that the item is about to get. A pointer would not outlast the vector's growth.
    if (isControl) controls.emplace_back(items.size(), object.Get<Widget>());
    items.push_back(std::move(item));
  });

  for (const auto& [index, control] : controls) {
    ShownItem& item = items[index];
    const Vec2 centre = item.rect.Center();
    Handle<Object> hit;
    // From the topmost down, ending at the first that catches the centre, which gives the same
    // answer as HitTest.
    for (auto catcher = catchers.rbegin(); !hit && catcher != catchers.rend(); ++catcher) {
      if (catcher->placement.Catches(*catcher->graphic, centre)) hit = catcher->graphic->Owner();
    }
    // What is hit may be a label inside a button, so the nearest handler upward is compared with
    // the item. A handler that is no Widget has no usable state to ask for and passes on the hit
    // alone.
    item.tappable = NearestWith<PointerHandler>(hit) == item.object && (!control || control->IsUsable());
  }
  return items;
}

}  // namespace engine
