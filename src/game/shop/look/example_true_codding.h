#pragma once

#include <string_view>

#include "engine/render/mesh_renderer.h"
#include "game/prelude.h"

namespace dorvane {

/// A tool for putting skins together: gives a part the mesh of the template's part of the same name.
class ExampleTrueCodding : public Component {
 public:
  /// For the first renderer on the object or below it.
  void InitialMeshComponent() {
    MeshRenderer& part = *Owner().GetInChildren<MeshRenderer>();
    part.mesh = ResultChildMesh(part.Owner().Name());
  }
  /// None when the template has no such child.
  MeshPtr ResultChildMesh(std::string_view targetName) const {
    const Handle<Object> child = templateSkinObject->FindChild(targetName);
    return child ? child->Require<MeshRenderer>().mesh : nullptr;
  }

  Handle<Object> templateSkinObject;
};

}  // namespace dorvane
