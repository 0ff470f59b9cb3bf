/*
 * Checks when components are created, enabled, started, disabled and destroyed, and how copies,
 * scene loads, moves and new parents treat them. Recorders write each hook into a journal shared
 * by the whole test, and Notes hands over the entries for comparison. Two counters do the same for
 * moves and regroupings. Much of it turns on timing: some hooks run inside the call that causes
 * them, others wait for RunFrames.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Journal = std::shared_ptr<std::vector<std::string>>;

// Writes its hooks to the journal under its owner's current name. The journal is shared, so notes
// outlive the recorder and those of its copies land in the same list.
class Recorder : public Component {
 public:
  explicit Recorder(Journal journal) : _journal(std::move(journal)) {}
  void Note(const std::string& what) { _journal->push_back(Owner().Name() + " " + what); }

  Handle<Recorder> partner;
  Event<> poked;
  std::function<void()> onFrame;

 private:
  void OnCreate() override { Note("created"); }
  void OnEnable() override { Note("enabled"); }
  void OnStart() override { Note("started"); }
  void OnDisable() override { Note("disabled"); }
  void OnDestroy() override { Note("destroyed"); }
  void OnFrame() override {
    if (onFrame) onFrame();
  }
  Journal _journal;
};

class LifeCycleTest : public EngineTest {
 protected:
  Recorder& Spawn(const std::string& name, Handle<Object> parent = {}) {
    return Object::Spawn(name, std::move(parent)).Add<Recorder>(journal);
  }
  // Empties the journal as it returns it, so each check sees what came since the last. Some tests
  // call it just to drop earlier notes.
  std::vector<std::string> Notes() { return std::exchange(*journal, {}); }
  Journal journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(LifeCycleTest, ASceneIsCreatedWholeBeforeAnyOfItIsEnabledOrStarted) {
  Use<Scenes>().Register("level", [this](Scene& scene) {
    scene.AddRoot("a").Add<Recorder>(journal);
    // Switched off before the recorder is added, so it leaves no note at all.
    scene.AddRoot("off").SetActive(false).Add<Recorder>(journal);
    scene.AddRoot("b").Add<Recorder>(journal);
  });
  Use<Scenes>().Load("level");
  RunFrames(2);
  EXPECT_THAT(Notes(),
              ElementsAre("a created", "b created", "a enabled", "b enabled", "a started", "b started"));
  EXPECT_FALSE(FindObject("off"));

  Object& a = RequireObject("a");
  a.SetActive(false);
  EXPECT_EQ(FindComponent<Recorder>()->Owner().Name(), "b");
  a.SetActive(true);
  // A frame passes after the return, yet no second start is noted.
  RunFrames(1);
  EXPECT_THAT(Notes(), ElementsAre("a disabled", "a enabled"));
}

TEST_F(LifeCycleTest, EachHookComesInItsOrderAndCreationAndStartComeOnce) {
  Recorder& a = Spawn("a");
  a.onFrame = [&] { a.Note("frame"); };
  RunFrames(1);
  a.SetEnabled(false);
  RunFrames(1);
  a.SetEnabled(true);
  // Both hooks run within these calls, without a frame between them.
  a.Owner().SetActive(false).SetActive(true);
  // Takes effect at the end of the next frame, which is why one more frame is noted before the
  // end.
  a.Owner().Destroy();
  RunFrames(1);
  EXPECT_THAT(Notes(),
              ElementsAre("a created", "a enabled", "a started", "a frame", "a disabled", "a enabled",
                          "a disabled", "a enabled", "a frame", "a disabled", "a destroyed"));
}

TEST_F(LifeCycleTest, OneAddedInPlayIsCreatedAtOnceAndStartsBeforeItsFirstFrame) {
  Object& host = Object::Spawn("host");
  RunFrames(1);
  // Creation and enabling happen inside Add, while the start waits for the next frame, so setting
  // onFrame afterwards is early enough.
  Recorder& late = host.Add<Recorder>(journal);
  late.onFrame = [&] { late.Note("frame"); };
  EXPECT_THAT(Notes(), ElementsAre("host created", "host enabled"));
  RunFrames(1);
  EXPECT_THAT(Notes(), ElementsAre("host started", "host frame"));
}

TEST_F(LifeCycleTest, WhatNeverWasActiveIsNeitherCreatedNorToldOfItsEnd) {
  // The callback sets up the object before it wakes. Being off, the root also keeps its child from
  // being created, and what was never created gets no end.
  Object& off = Object::Spawn("off", {}, [this](Object& root) {
    root.SetActive(false);
    root.Add<Recorder>(journal);
    root.AddChild("child").Add<Recorder>(journal);
  });
  RunFrames(1);
  EXPECT_FALSE(FindObject("child"));
  off.Destroy();
  RunFrames(1);
  EXPECT_THAT(Notes(), testing::IsEmpty());
}

TEST_F(LifeCycleTest, AnObjectDestroyedInItsOwnCallbackLastsToTheEndOfTheFrame) {
  const Handle<Recorder> recorder = Spawn("a");
  recorder->onFrame = [&] {
    recorder->Owner().Destroy();
    recorder->Note("still here");
  };
  RunFrames(2);
  EXPECT_THAT(Notes(), ElementsAre("a created", "a enabled", "a started", "a still here", "a disabled",
                                   "a destroyed"));
  // The old handle must read as empty rather than point at a newcomer in the same storage.
  Spawn("takes the freed slot");
  EXPECT_FALSE(recorder);
  EXPECT_THROW(recorder->Note("gone"), EmptyHandleError);
}

TEST_F(LifeCycleTest, AnExceptionEndsOnlyItsOwnCall) {
  int frames = 0;
  // Spawned first, so that its exception comes before the other's turn in the frame.
  Spawn("a").onFrame = [] { throw std::runtime_error("broken"); };
  Spawn("b").onFrame = [&] { ++frames; };
  RunFrames(1);
  EXPECT_EQ(frames, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(LifeCycleTest, ACopyPointsInnerReferencesAtItselfAndKeepsOuterOnes) {
  Recorder& outside = Spawn("outside");
  Recorder& top = Spawn("top");
  Recorder& inner = Spawn("inner", top.Owner());
  top.partner = inner;
  inner.partner = outside;
  // Bind names its target by handle, so the copy's event reaches the copy's own inner recorder.
  // The plain subscription below is not carried over, and outside hears nothing from the copy.
  top.poked.Bind(inner, &Recorder::Note, "poked");
  top.poked.Subscribe(outside, [&] { outside.Note("heard"); });

  Object& copy = top.Owner().Copy();
  copy.Child("inner").SetName("inner copy");
  Notes();
  copy.Require<Recorder>().poked.Raise();
  EXPECT_THAT(Notes(), ElementsAre("inner copy poked"));
  EXPECT_EQ(copy.Require<Recorder>().partner->Owner().Name(), "inner copy");
  // This partner lies outside the copied tree, so it stays the same object.
  EXPECT_EQ(copy.Require<Recorder>().partner->partner.Peek(), &outside);
  EXPECT_EQ(top.partner.Peek(), &inner);
}

TEST_F(LifeCycleTest, ATemplateSleepsAndEachCopyWakesWholeWithHandlesToItself) {
  Object& prefab = Object::CreateDormant("prefab");
  Recorder& top = prefab.Add<Recorder>(journal);
  Recorder& inner = prefab.AddChild("inner").Add<Recorder>(journal);
  top.partner = inner;
  RunFrames(1);
  EXPECT_THAT(Notes(), testing::IsEmpty());

  Object& first = prefab.Copy();
  Object& second = prefab.Copy();
  EXPECT_THAT(Notes(), ElementsAre("prefab created", "inner created", "prefab enabled", "inner enabled",
                                   "prefab created", "inner created", "prefab enabled", "inner enabled"));
  for (const Object* copy : {&first, &second}) {
    // The partner's parent must be this very copy; a handle still aimed at the template would give
    // the prefab.
    EXPECT_EQ(copy->Require<Recorder>().partner->Owner().Parent().Peek(), copy);
  }
  // Ending one copy must leave the handles of the template and of the other copy whole.
  first.Destroy();
  RunFrames(1);
  EXPECT_EQ(top.partner.Peek(), &inner);
  EXPECT_EQ(second.Require<Recorder>().partner->Owner().Name(), "inner");
}

TEST_F(LifeCycleTest, ASingleLoadSparesOnlyKeptObjectsAndSilencesLateCallbacks) {
  Use<Scenes>().Register("next", [](Scene& scene) { scene.AddRoot("new"); });
  Recorder& kept = Spawn("kept");
  Recorder& lost = Spawn("lost");
  Use<Scenes>().KeepAcrossLoads(kept.Owner());
  kept.poked.Subscribe(lost, [&] { lost.Note("heard"); });
  // Wrapped so that it does nothing once lost is gone, though it is posted after the load.
  auto lateAnswer = WhileAlive(lost, [&] { lost.Note("answered"); });

  const auto load = Use<Scenes>().LoadAsync("next");
  // Holds the new scene back: even after five frames the load is not done.
  load->allowActivation = false;
  RunFrames(5);
  EXPECT_FALSE(load->isDone);
  load->allowActivation = true;
  Notes();
  RunFrames(1);
  // Its listener belonged to lost, which the load destroyed, so no note follows.
  kept.poked.Raise();
  runtime->Main().Post(lateAnswer);
  RunFrames(1);

  EXPECT_THAT(Notes(), ElementsAre("lost disabled", "lost destroyed"));
  EXPECT_TRUE(FindObject("kept") && FindObject("new"));
  EXPECT_EQ(Use<Scenes>().Active().Name(), "next");
}

/// Counts the moves that it hears, and can stop hearing them for a while.
class MoveCounter : public Component {
 public:
  using Component::HearMoves;
  int heard = 0;

 private:
  void OnMoved() override { ++heard; }
};

// An object keeps count of its components that hear moves, and one with none spares its components a look:
// the count follows those that stop or start hearing, and those that come or go.
TEST_F(LifeCycleTest, AMoveReachesEveryComponentBelowThatHearsAndNoneThatHasStopped) {
  Object& parent = Object::Spawn("parent");
  Object& child = parent.AddChild("child");
  // Stops hearing at the first move, as it has no use for them.
  Recorder& deaf = child.Add<Recorder>(journal);
  MoveCounter& counter = child.Add<MoveCounter>();
  const auto move = [&] {
    // Read, so that the next move is told.
    (void)child.Position();
    parent.SetLocalPosition(parent.LocalPosition() + Vec3{1, 0, 0});
  };
  move();
  EXPECT_EQ(counter.heard, 1);
  // It has already stopped hearing, so its removal must not lower the count of hearers again, or
  // the counter beside it would miss the next move.
  deaf.Destroy();
  RunFrames(1);
  move();
  EXPECT_EQ(counter.heard, 2);
  counter.HearMoves(false);
  move();
  EXPECT_EQ(counter.heard, 2);
  // A copy hears, as a new component does.
  MoveCounter& copied = child.Copy().Require<MoveCounter>();
  // Starts from zero whatever the copy brought over from the original.
  copied.heard = 0;
  (void)copied.Owner().Position();
  copied.Owner().SetLocalPosition({0, 3, 0});
  EXPECT_EQ(copied.heard, 1);
  counter.HearMoves(true);
  move();
  EXPECT_EQ(counter.heard, 3);
}

/// Counts the new parents and layers that it hears.
class RegroupCounter : public Component {
 public:
  int heard = 0;
  std::function<void()> onRegrouped;

 private:
  void OnRegrouped() override {
    ++heard;
    if (onRegrouped) onRegrouped();
  }
};

// A component that leaves new parents unheard is not told again, and an object with none that hear spares its
// components a look; the others hear every one, wherever they are in the tree and whatever comes or goes.
TEST_F(LifeCycleTest, ANewParentReachesEveryComponentBelowThatHearsIt) {
  Object& root = Object::Spawn("root");
  Object& middle = root.AddChild("middle");
  Object& deep = middle.AddChild("deep");
  middle.SetActive(false);
  for (Object* object : {&root, &middle, &deep}) object->Add<Recorder>(journal);
  auto& onRoot = root.Add<RegroupCounter>();
  auto& onDeep = deep.Add<RegroupCounter>();
  Object& elsewhere = Object::Spawn("elsewhere");
  auto& onElsewhere = elsewhere.Add<RegroupCounter>();
  // Told from within a notice, another regroup is heard too.
  onRoot.onRegrouped = [&] { elsewhere.SetLayer(elsewhere.Layer() + 1); };

  // Each counter goes up by one: those on root and deep through the new parent, the one on
  // elsewhere through the layer change made while root is being told.
  root.SetParent(elsewhere);
  EXPECT_EQ(onRoot.heard, 1);
  EXPECT_EQ(onDeep.heard, 1) << "deep in a branch that is switched off";
  EXPECT_EQ(onElsewhere.heard, 1);

  // Those that stopped hearing go, and hearers come, on objects that have none left.
  for (Object* object : {&root, &middle, &deep}) object->Require<Recorder>().Destroy();
  onDeep.Destroy();
  RunFrames(1);
  auto& addedDeep = deep.Add<RegroupCounter>();
  auto& addedMiddle = middle.Add<RegroupCounter>();
  root.SetParent(nullptr);
  EXPECT_EQ(onRoot.heard, 2);
  EXPECT_EQ(addedDeep.heard, 1);
  EXPECT_EQ(addedMiddle.heard, 1);

  // A copy hears, as a new component does, and so does a layer's own object.
  Object& copy = root.Copy();
  auto& copiedDeep = copy.Child("middle/deep").Require<RegroupCounter>();
  copiedDeep.heard = 0;
  copy.SetParent(elsewhere);
  EXPECT_EQ(copiedDeep.heard, 1);
  // A change of layer is told on the object itself, so the counter on its parent stays at 1.
  deep.SetLayer(3);
  EXPECT_EQ(addedDeep.heard, 2);
  EXPECT_EQ(addedMiddle.heard, 1);
}

TEST_F(LifeCycleTest, ANewParentKeepsThePlaceInTheWorld) {
  Object& parent =
      Object::Spawn("parent").SetPosition({5, 0, 0}).SetRotation(Euler(0, 0, -90)).SetLocalScale(2);
  Object& child = parent.AddChild("child", {0, 1, 0});
  // The offset (0, 1, 0) doubles to (0, 2, 0), and the turn by -90 degrees lays it along x: 5 + 2
  // = 7.
  EXPECT_LT(Distance(child.Position(), Vec3{7, 0, 0}), 1e-5);
  child.SetParent(nullptr);
  EXPECT_LT(Distance(child.LocalPosition(), Vec3{7, 0, 0}), 1e-5);
  // Angles come back without a sign, so -90 reads as 270, and -21 below as 339.
  EXPECT_NEAR(EulerAngles(child.Rotation()).z, 270, 1e-3);
  // Going back under the parent undoes its turn, scale and position, which restores the first
  // offset.
  EXPECT_LT(Distance(child.SetParent(parent).LocalPosition(), Vec3{0, 1, 0}), 1e-5);
  EXPECT_EQ(child.LocalScale(), Vec3{1});
  EXPECT_LT(Distance(EulerAngles(Euler(31, 48, -21)), Vec3{31, 48, 339}), 1e-3);
}

}  // namespace
}  // namespace engine
