/*
 * Culls the queue's items against the view, sorts what is left by depth and hands items that can
 * share a call to the mesh or flat painter. The two passes batch differently: DrawSolid may gather
 * equal keys from anywhere in the list, whereas DrawTransparent may join only neighbours, since
 * blending depends on order. Both add to one counter of draw calls, which runs on until BeginFrame
 * sets it back to zero.
 */
#include "engine/render/detail/queue_painter.h"

#include "engine/render/detail/frustum.h"

namespace engine {
namespace {

using MeshItem = RenderQueue::MeshItem;
using FlatItem = RenderQueue::FlatItem;

/// A mesh or a flat item that is in view.
struct Seen {
  float depth;
  int order;
  // Exactly one of `mesh` and `flat` is set. Both point into the queue, which must not change
  // while the list is in use.
  const MeshItem* mesh;
  const FlatItem* flat;
};

float DepthOf(Vec3 point, const Viewpoint& viewpoint) {
  // Measured along the view direction, not straight to the point, so it is negative behind the
  // viewer.
  return glm::dot(point - viewpoint.position, viewpoint.forward);
}

template <class Filter>
std::vector<Seen> SeenMeshes(const RenderQueue& queue, const Viewpoint& viewpoint, Filter wanted) {
  const Frustum frustum(viewpoint.worldToClip);
  std::vector<Seen> seen;
  for (const MeshItem& item : queue.Meshes()) {
    if (!wanted(item)) continue;
    Bounds bounds = item.mesh->LocalBounds().Transformed(item.transform);
    if (frustum.Sees(bounds))
      seen.push_back({DepthOf(bounds.center, viewpoint), item.material->renderQueue, &item});
  }
  return seen;
}

void AddSeenFlats(const RenderQueue& queue, const Viewpoint& viewpoint, std::vector<Seen>& seen) {
  const Frustum frustum(viewpoint.worldToClip);
  for (const FlatItem& item : queue.Flats()) {
    Bounds bounds{item.center};
    for (const FlatVertex& vertex : item.triangles) {
      // The box stays centred on the item and grows both ways to its farthest vertex, so it can be
      // larger than the tightest fit.
      bounds.extents = glm::max(bounds.extents, glm::abs(vertex.position - item.center));
    }
    if (!item.triangles.empty() && frustum.Sees(bounds)) {
      seen.push_back({DepthOf(item.center, viewpoint), item.order, nullptr, &item});
    }
  }
}

}  // namespace

void QueuePainter::BeginFrame() {
  _cache.DropUnused();
  _drawCalls = 0;
}

void QueuePainter::DrawSolid(const RenderQueue& queue, const MeshPass& pass) {
  std::vector<Seen> seen = SeenMeshes(queue, pass.viewpoint, [&](const MeshItem& item) {
    return !item.material->transparent && (item.castsShadows || !pass.depthOnly);
  });
  std::ranges::stable_sort(seen, {}, &Seen::depth);

  std::map<BatchKey, size_t> batchIndices;
  std::vector<std::vector<const MeshItem*>> batches;
  for (const Seen& thing : seen) {
    // A batch takes its place in the drawing order from its nearest mesh, the first to bring the
    // key.
    auto [entry, isNew] = batchIndices.try_emplace(BatchKey(*thing.mesh, pass), batches.size());
    if (isNew) batches.emplace_back();
    batches[entry->second].push_back(thing.mesh);
  }

  glDepthMask(GL_TRUE);
  for (const auto& batch : batches) _meshes.Draw(pass, batch);
  _drawCalls += static_cast<int>(batches.size());
}

void QueuePainter::DrawTransparent(const RenderQueue& queue, const MeshPass& pass) {
  std::vector<Seen> seen =
      SeenMeshes(queue, pass.viewpoint, [](const MeshItem& item) { return item.material->transparent; });
  AddSeenFlats(queue, pass.viewpoint, seen);
  // Order decides first, then the negated depth: at equal order, depths 10 and 4 become -10 and
  // -4, so the farther one is painted first.
  std::ranges::stable_sort(seen, {}, [](const Seen& thing) { return std::pair(thing.order, -thing.depth); });

  // Transparent things leave no depth behind, or a near one could hide what is blended after it.
  // DrawSolid turns writing on again.
  glDepthMask(GL_FALSE);
  for (auto next = seen.begin(); next != seen.end();) {
    if (next->mesh) {
      const BatchKey key(*next->mesh, pass);
      std::vector<const MeshItem*> batch;
      // The run ends at the first change of key: meshes keyed A, A, B, A take three calls, because
      // joining the last A to the others would paint it before B.
      for (; next != seen.end() && next->mesh && BatchKey(*next->mesh, pass) == key; ++next) {
        batch.push_back(next->mesh);
      }
      _meshes.Draw(pass, batch);
      ++_drawCalls;
    } else {
      const Texture* texture = next->flat->texture;
      std::vector<FlatVertex> triangles;
      for (; next != seen.end() && next->flat && next->flat->texture == texture; ++next) {
        triangles.insert(triangles.end(), next->flat->triangles.begin(), next->flat->triangles.end());
      }
      DrawTriangles(pass.viewpoint.worldToClip, texture, triangles);
    }
  }
}

void QueuePainter::DrawTriangles(const Mat4& toClip, const Texture* texture,
                                 std::span<const FlatVertex> triangles) {
  _flats.Draw(toClip, texture, triangles);
  ++_drawCalls;
}

}  // namespace engine
