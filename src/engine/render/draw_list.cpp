/*
 * Collects the interface's shapes and models as commands in painting order. AddRect leads to
 * AddQuad and on to AddTriangles, which asks CommandFor for a command to join or a new one;
 * AddModel keeps its own groups of models. Each command records the rectangles it paints, and
 * these decide whether a later shape may join an earlier command without slipping beneath
 * something. The clip stack starts with the whole frame, and that entry must stay, as every Add
 * method reads the top of the stack.
 */
#include "engine/render/draw_list.h"

#include "engine/render/drawable.h"

namespace engine {
namespace {

Rect Between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

Rect BoundsOf(std::span<const DrawList::Vertex> vertices) {
  Vec2 low = vertices.front().position, high = low;
  for (const DrawList::Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  return Between(low, high);
}

/// Whether the corners, in order around the edge, are exactly those of a rectangle holding all of `area`.
bool IsRectangleOver(const std::array<DrawList::Vertex, 4>& corners, const Rect& area) {
  const Vec2 low = glm::min(glm::min(corners[0].position, corners[1].position),
                            glm::min(corners[2].position, corners[3].position));
  const Vec2 high = glm::max(glm::max(corners[0].position, corners[1].position),
                             glm::max(corners[2].position, corners[3].position));
  // The box around the corners must hold the area; whether the corners really fill that box is
  // checked next.
  if (glm::any(glm::greaterThan(low, area.Min())) || glm::any(glm::lessThan(high, area.Max()))) return false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 corner = corners[i].position, opposite = corners[(i + 2) % corners.size()].position;
    const bool onTheBox =
        (corner.x == low.x || corner.x == high.x) && (corner.y == low.y || corner.y == high.y);
    // A diamond fails because its corners are not at the box's corners. The order (0,0),
    // (100,100), (100,0), (0,100) crosses itself and fails too, since corners 0 and 2 share y = 0.
    if (!onTheBox || corner.x == opposite.x || corner.y == opposite.y) return false;
  }
  return true;
}

bool Covers(const DrawList::Command& command, const Rect& bounds) {
  return std::ranges::any_of(command.covered,
                             [&](const Rect& rect) { return !rect.Intersection(bounds).IsEmpty(); });
}

}  // namespace

DrawList::DrawList(Vec2 size) : _size(size), _clips{Between(Vec2(0), size)} {}

// Each entry is already cut to the one around it, so the last alone gives the area that can be
// painted.
void DrawList::PushClip(const Rect& rect) { _clips.push_back(rect.Intersection(_clips.back())); }

void DrawList::PopClip() { _clips.pop_back(); }

void DrawList::AddRect(const Texture* texture, const Rect& rect, Color color, const Rect& uv) {
  AddQuad(texture, {{{rect.Min(), uv.Min(), color},
                     {{rect.Max().x, rect.y}, {uv.Max().x, uv.y}, color},
                     {rect.Max(), uv.Max(), color},
                     {{rect.x, rect.Max().y}, {uv.x, uv.Max().y}, color}}});
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
  // An opaque colour over the whole frame hides all that came before it, the world included.
  const bool isOpaque =
      !texture && std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a >= 1; });
  // Equal first and last clips mean that nothing trims the quad. A textured quad does not count,
  // as its texture may have see-through parts.
  if (isOpaque && _clips.back() == _clips.front() && IsRectangleOver(corners, _clips.front())) {
    _commands.clear();
    _hidesWorld = true;
  }
  std::array<Vertex, std::size(QuadTriangles)> vertices;
  std::ranges::transform(QuadTriangles, vertices.begin(), [&](int index) { return corners[index]; });
  AddTriangles(texture, vertices);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices) {
  // An empty span also returns here, which BoundsOf relies on when it takes the first vertex.
  if (std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a <= 0; })) return;
  // Cut to the clip, so parts that will not show do not count as overlap and do not prevent
  // batching.
  Rect bounds = BoundsOf(vertices).Intersection(_clips.back());
  if (bounds.IsEmpty()) return;

  Command& command = CommandFor(texture, bounds);
  command.covered.push_back(bounds);
  for (const Vertex& vertex : vertices) {
    command.triangles.push_back({Vec3(vertex.position, 0), vertex.uv, PackPremultiplied(vertex.color)});
  }
}

void DrawList::AddModel(const Drawable& drawable, const Mat4& worldToPixels, float opacity) {
  const Rect& clip = _clips.back();
  if (opacity <= 0 || clip.IsEmpty()) return;
  // The last command may be a group of models even though a shape came after it, because
  // CommandFor can put that shape into an earlier command. `_modelsAreLast` tells the two cases
  // apart.
  bool continuesGroup = !_commands.empty() && _commands.back().models && _commands.back().clip == clip &&
                        _commands.back().worldToPixels == worldToPixels && _modelsAreLast;
  if (!continuesGroup) {
    ++_modelGroups;
    _commands.push_back(
        {.clip = clip, .models = std::make_unique<RenderQueue>(), .worldToPixels = worldToPixels});
  }
  _modelsAreLast = true;

  Command& command = _commands.back();
  RenderQueue& queue = *command.models;
  // Submit adds to a queue that may already hold earlier models of the group, so the sizes mark
  // where this drawable's items begin.
  const size_t meshesBefore = queue.Meshes().size(), flatsBefore = queue.Flats().size();
  queue.SetOpacity(opacity);
  drawable.Submit(queue);
  for (const RenderQueue::MeshItem& item : std::span(queue.Meshes()).subspan(meshesBefore)) {
    Bounds bounds = item.mesh->LocalBounds().Transformed(worldToPixels * item.transform);
    command.covered.push_back(Between(bounds.Min(), bounds.Max()));
  }
  // The extent of flat items is not worked out here, so they count as painting the whole clip.
  // Later shapes inside it then stay above them.
  if (queue.Flats().size() > flatsBefore) command.covered.push_back(clip);
}

DrawList::Command& DrawList::CommandFor(const Texture* texture, const Rect& bounds) {
  _modelsAreLast = false;
  // Goes back from the newest command. With A and then B painted, a shape that matches A may join
  // it only if it touches nothing in B; otherwise it would end up below B. A match is taken before
  // its own overlap is tested, as triangles within a command keep their order.
  for (size_t i = _commands.size(); i-- > 0;) {
    Command& command = _commands[i];
    if (!command.models && command.texture == texture && command.clip == _clips.back()) return command;
    if (Covers(command, bounds)) break;
  }
  // The reference holds only until another command is added or the list is cleared.
  return _commands.emplace_back(Command{.clip = _clips.back(), .texture = texture});
}

}  // namespace engine
