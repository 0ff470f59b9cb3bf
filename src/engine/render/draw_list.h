// What the interface paints over the world in one frame, in pixels from the top left. Later things cover
// earlier ones. Shapes that share a texture and a clip rectangle go into one draw call whenever nothing
// painted between them overlaps, so callers need not sort.
#pragma once

#include <span>
#include <vector>

#include "engine/render/render_queue.h"
#include "engine/render/texture.h"

namespace engine {

class Drawable;

class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;  ///< Multiplies the texture.
  };

  /// One draw call of triangles, or a group of models that share their depth.
  struct Command {
    Rect clip;
    std::vector<Rect> covered;  ///< Where it paints.
    const Texture* texture = nullptr;
    std::vector<FlatVertex> triangles;
    std::unique_ptr<RenderQueue> models;
    Mat4 worldToPixels{1};
  };

  explicit DrawList(Vec2 size);

  /// The frame's width and height.
  Vec2 Size() const { return _size; }

  /// Until the matching `PopClip`, paints only inside `rect` and the clip rectangles around it.
  void PushClip(const Rect& rect);
  void PopClip();

  /// A null texture gives plain colour. The texture must outlive the frame.
  void AddRect(const Texture* texture, const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1});
  /// Four corners in order around the edge, either way round.
  void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
  /// Three vertices a triangle.
  void AddTriangles(const Texture* texture, std::span<const Vertex> vertices);

  /// A mesh or particles inside the interface, seen straight on and lit from the front. `worldToPixels` takes
  /// the object tree's world space (y up, z away) to pixels (y down), scaling z as it scales x. Models added
  /// one after the other hide each other by depth, and cover everything painted before them.
  void AddModel(const Drawable& drawable, const Mat4& worldToPixels, float opacity = 1);

  const std::vector<Command>& Commands() const { return _commands; }
  /// Whether something opaque covers the whole frame, so that nothing below it need be drawn.
  bool HidesWorld() const { return _hidesWorld; }
  /// How many groups of models were added, those hidden by such a cover included.
  int ModelGroups() const { return _modelGroups; }

 private:
  Command& CommandFor(const Texture* texture, const Rect& bounds);

  Vec2 _size;
  std::vector<Rect> _clips;
  std::vector<Command> _commands;
  bool _modelsAreLast = false;
  bool _hidesWorld = false;
  int _modelGroups = 0;
};

}  // namespace engine
