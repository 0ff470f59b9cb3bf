/*
 * Builds scenes from registered builders, and loads and unloads them. A single load waits in a
 * queue for EndFrame, which first destroys what is doomed, then carries out at most one load that
 * is due. An additive Load builds at once. Slot 0 of the loaded scenes holds the objects kept
 * across loads, so a single load unloads from slot 1 up.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/detail/life_cycle.h"

namespace engine {

Object& Scene::AddRoot(std::string name, Vec3 position) {
  auto* root = new Object(std::move(name));
  root->_dormant = true;
  root->Link(nullptr, this);
  root->SetLocalPosition(position);
  // While the scene is being built its roots stay dormant, and Build wakes them together.
  if (!_building) return root->Wake();
  _unwoken.push_back(root);
  return *root;
}

Scenes::Scenes() {
  _loaded.push_back(std::make_unique<Scene>("kept"));
  _active = _loaded.emplace_back(std::make_unique<Scene>("")).get();
  Use<LifeCycle>();
  Runtime& runtime = Runtime::Current();
  runtime.On(Phase::Cleanup).Subscribe(*this, &Scenes::EndFrame);
  runtime.On(Phase::Shutdown).Subscribe(*this, [this] {
    // Ordinary scenes go first, while the kept objects still exist.
    UnloadFrom(1);
    UnloadFrom(0);
  });
}

void Scenes::Register(std::string name, Builder build) { _builders[std::move(name)] = std::move(build); }

const Scenes::Builder& Scenes::BuilderOf(const std::string& name) const {
  const auto found = _builders.find(name);
  if (found == _builders.end()) throw std::runtime_error(fmt::format("There is no scene \"{}\"", name));
  return found->second;
}

void Scenes::Load(const std::string& name, LoadMode mode) {
  // Looked up for its exception: an unknown name fails at the call, not at the end of the frame.
  BuilderOf(name);
  if (mode == LoadMode::Additive) {
    Build(name, mode);
    return;
  }
  // Of several asked for in one frame, only the last would be seen.
  std::erase_if(_pending, [](const PendingLoad& load) { return !load.status; });
  _pending.push_back({name, mode, Use<Clock>().Frame(), nullptr});
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name, LoadMode mode) {
  BuilderOf(name);
  // Due a frame later than a plain Load: asked for in frame 10, it is carried out at the end of
  // frame 11 at the earliest.
  _pending.push_back({name, mode, Use<Clock>().Frame() + 1, std::make_shared<SceneLoad>()});
  return _pending.back().status;
}

Handle<Scene> Scenes::Find(std::string_view name) const {
  const auto found = std::ranges::find(_loaded, name, &Scene::Name);
  return found == _loaded.end() ? nullptr : found->get();
}

void Scenes::KeepAcrossLoads(Object& object) {
  // Becomes a root first, keeping its world place, so that the move to the kept scene is a plain
  // change of list.
  object.SetParent(nullptr);
  object.Unlink();
  object.Link(nullptr, _loaded.front().get());
}

void Scenes::EndFrame() {
  Use<LifeCycle>().DestroyDoomed();
  const auto due = std::ranges::find_if(_pending, [this](const PendingLoad& load) {
    const bool held = load.status && (_asyncLoadsHeld || !load.status->allowActivation);
    return load.frame <= Use<Clock>().Frame() && !held;
  });
  if (due == _pending.end()) return;
  const PendingLoad load = std::move(*due);
  // Taken out of the queue before building, since a builder or hook may ask for another load and
  // so change the queue.
  _pending.erase(due);

  if (load.mode == LoadMode::Single) UnloadFrom(1);
  Scene& scene = Build(load.name, load.mode);
  if (load.status) {
    // Set before the event, so that listeners see the load as done.
    load.status->isDone = true;
    load.status->completed.Raise(scene);
  }
  Use<LifeCycle>().DestroyDoomed();
  // Started now, the new scene is never drawn half set up.
  Use<LifeCycle>().StartPending();
}

Scene& Scenes::Build(const std::string& name, LoadMode mode) {
  Scene& scene = *_loaded.emplace_back(std::make_unique<Scene>(name));
  // Active during the build, so that objects the builder makes without a parent land in this
  // scene.
  Scene* const before = std::exchange(_active, &scene);
  scene._building = true;
  Guarded([&] { BuilderOf(name)(scene); });
  scene._building = false;
  // Switched back before the roots wake: what their hooks spawn without a parent goes to the
  // former active scene.
  if (mode == LoadMode::Additive) _active = before;

  const std::vector<Object*> roots = std::exchange(scene._unwoken, {});
  // All flags are cleared before the one call to Settle, which can then create the whole scene
  // before enabling any of it.
  for (Object* root : roots) root->_dormant = false;
  Use<LifeCycle>().Settle(roots);
  return scene;
}

void Scenes::UnloadFrom(std::size_t first) {
  unloading.Raise();
  // What a parting hook spawns has to go too.
  for (;;) {
    // Gathered afresh on each pass, until a pass finds no roots left.
    std::vector<Object*> roots;
    for (std::size_t i = first; i < _loaded.size(); ++i) {
      roots.insert(roots.end(), _loaded[i]->_roots.begin(), _loaded[i]->_roots.end());
    }
    if (roots.empty()) break;
    Use<LifeCycle>().DestroyNow(roots);
  }
  _loaded.resize(1);
  _active = _loaded.front().get();
}

}  // namespace engine
