/*
 * Composes a frame by letting live drawables outside the interface add themselves to the world's
 * queue, then raising the event that paints the interface. Without a main camera the world stays
 * empty, but the interface is still painted.
 */
#include "engine/render/stage.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/lookup.h"

namespace engine {
namespace {

void SubmitWorld(RenderQueue& queue) {
  std::vector<const Object*> interfaces;
  for (const auto& root : FindComponents<InterfaceRoot>()) interfaces.push_back(&root->Owner());
  auto isInInterface = [&](const Object* object) {
    for (; object; object = object->Parent().Peek()) {
      if (std::ranges::find(interfaces, object) != interfaces.end()) return true;
    }
    return false;
  };

  for (const auto& components : Use<ObjectIndex>().ByClass()) {
    // The first component answers for its whole class, which is also what makes the static_cast
    // below valid.
    if (components.empty() || !dynamic_cast<const Drawable*>(components.front())) continue;
    // Siblings mostly come in runs, and a figure has hundreds of them: ask once for each run.
    const Object* lastParent = nullptr;
    bool hidden = false;
    for (const Component* component : components) {
      if (!component->IsLive()) continue;
      // The search starts at the parent, so a drawable on the interface root itself is not hidden
      // by that root. Objects without a parent match the initial null and stay visible.
      if (const Object* parent = component->Owner().Parent().Peek(); parent != lastParent) {
        lastParent = parent;
        hidden = isInInterface(parent);
      }
      if (!hidden) static_cast<const Drawable*>(component)->Submit(queue);
    }
  }
}

}  // namespace

Frame Stage::Compose(Vec2 size) const {
  Frame frame(size);
  frame.atmosphere = atmosphere;
  if (const Handle<Camera> camera = Camera::Main()) {
    frame.viewpoint = {camera->WorldToClip(size), camera->Owner().Position(), camera->Owner().Forward()};
    frame.clearColor = camera->clearColor.WithAlpha(1);
    frame.world = RenderQueue(camera->Owner().Rotation());
    SubmitWorld(frame.world);
  }
  PaintInterface.Raise(frame.overlay);
  return frame;
}

}  // namespace engine
