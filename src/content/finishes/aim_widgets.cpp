/*
 * Builds one canvas with two aiming widgets and the words of praise that they share. A looping
 * animation moves the arrow or the handle, a press anywhere on the screen goes to the widget's
 * task, and the task's stopped event carries the power to Praise. The widgets are built hidden,
 * and AddAimWidgets must have run before SlidingHandle is called, which looks the canvas up by
 * name.
 */
#include "content/finishes/aim_widgets.h"

#include "content/finishes/cues.h"
#include "content/kit/kit.h"
#include "content/sounds/finish_sounds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "game/finishes/aim_panel.h"

namespace dorvane::content {
namespace {

constexpr char CanvasName[] = "FinishCanvas";
/// Over the touch surface, and under the screens so that the game can still be paused.
constexpr int CanvasOrder = -7;
/// Seconds from one end to the other and back.
constexpr float Period = 2;
constexpr float WidgetY = theme::BannerHeight + 110;

/// Unlike a button it answers as the finger comes down, which is when the player means it.
class TimedPress : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { pressed.Raise(); }
  Event<> pressed;
};

// An invisible image over the whole screen takes the press, so the player need not hit the widget
// itself. It belongs to the given node and is hidden along with it.
Event<>& CatchPresses(ui::Node node) {
  auto& area = node->Add<Image>();
  area.color = Transparent;
  area.catchesPointer = area.coversScreen = true;
  return node->Add<TimedPress>().pressed;
}

// Starts at one end, is at the other after one second and back after two. The first and last keys
// are equal, so the loop has no jump, and linear easing keeps the speed even.
Keys<Vec3> ToAndFro(Vec3 end) {
  return {{0, end}, {Period / 2, -end, Ease::Linear}, {Period, end, Ease::Linear}};
}

ui::Node TappingHand(ui::Node parent) {
  const Clip tap =
      Clip().Scale("", {{0, 1}, {0.15f, 0.78f}, {0.35f, 1, Ease::OutBack}}).Lasting(0.8f).Looping();
  return ui::Animate(ui::Icon(parent, "Hand", "hand", 140).Tilted(18), tap);
}

// Goes from the highest threshold down and stops at the first one reached: 0.75 misses 0.89 and
// earns Super. Below 0.5 there is only the sound. The top threshold equals BestPower in the ball
// finish, so the best hoop and the best word go together.
void Praise(Object& words, float power) {
  cue::Sound(sounds::AimStop);
  for (const auto& [least, praise] : {std::pair(0.89f, &ILocalizedGame::Awesome),
                                      {0.7f, &ILocalizedGame::Super},
                                      {0.5f, &ILocalizedGame::Great}}) {
    if (power < least) continue;
    words.SetActive(true).Require<Label>().SetText(Localized(praise));
    return;
  }
}

ui::Node PraiseWords(ui::Node canvas) {
  const auto words =
      ui::Text(canvas, "Text_Praise", "", theme::Outlined(theme::HugeText, theme::Gold), {900, 180});
  // The clip shrinks the words to nothing at one second and then switches them off, which leaves
  // them as they were built, ready for the next throw.
  ui::Animate(words.At(anchor::Bottom, {0, WidgetY + 220}).Tilted(4).Off(),
              Clip()
                  .Scale("", {{0, 0.3f}, {0.25f, 1, Ease::OutBack}, {0.8f, 1}, {1, 0, Ease::InBack}})
                  .Call(1, "", [](Object& self) { self.SetActive(false); }));
  return words;
}

void AddArrowPanel(ui::Node canvas, Object& praise) {
  const auto panel = ui::Group(canvas, AimPanelName).Filling();
  const auto view = ui::Group(panel, "AimView").Filling().Off();
  const auto dial = ui::PopIn(ui::Group(view, "Dial").At(anchor::Bottom, {0, WidgetY}));
  const auto picture = [](ui::Node parent, const std::string& name, float lift) {
    const Sprite sprite = LoadSprite("pictures/" + name + ".svg");
    ui::Group(parent, name, sprite.size).At({0, lift})->Add<Image>().sprite = sprite;
  };
  picture(dial, "aim_gauge", 200);
  // An empty pivot. The picture sits 128 above it, so turning the pivot swings the arrow like a
  // needle and does not spin it about its own middle.
  const auto arrow = ui::Group(dial, "Arrow");
  picture(arrow, "aim_arrow", 128);
  TappingHand(dial).At({230, 10});

  const Keys<Vec3> swing = ToAndFro({0, 0, ThrowingFinishAim::_shitAngle});
  // The animator sits on the panel, which stays active while the view is hidden, and it starts
  // disabled so that the arrow does not swing yet.
  panel->Add<Animator>(Clip().Rotation("AimView/Dial/Arrow", swing).Looping()).SetEnabled(false);
  auto& aim = panel->Add<ThrowingFinishAim>();
  aim._arrowObject = arrow;
  aim.activated.Bind(*view, &Object::SetActive, true);
  aim.stopped.Bind(praise, Praise);
  // Bound to the view and not to the panel, so presses are caught only once the view is shown.
  CatchPresses(view).Bind(aim, &ThrowingFinishAim::AimClicked);
}

void AddSlidingHandle(ui::Node canvas, Object& praise) {
  constexpr float Reach = 370;
  const auto widget = ui::Group(canvas, "FinalAimTask").Filling().Off();
  const auto bar = ui::PopIn(ui::Group(widget, "Bar").At(anchor::Bottom, {0, WidgetY + 150}));
  ui::OutlinedPanel(bar, "Frame", White, {Reach * 2 + 96, 132});
  ui::Panel(bar, "Track", theme::Stop, {Reach * 2 + 60, 96});
  for (const auto& [share, color] :
       {std::pair(0.62f, theme::Shop), {0.36f, theme::Gold}, {0.11f, theme::Go}}) {
    // Bands are added from the widest to the narrowest, so each lies on top of the last: about
    // 459, 266 and 81 wide on a track of 800.
    ui::Panel(bar, "Band", color, {Reach * 2 * share, 96}, 6);
  }
  const auto handle = ui::OutlinedPanel(bar, "Handle", White, {44, 190});
  TappingHand(bar).At({230, -150});

  widget->Add<Animator>(Clip().Move("Bar/Handle", ToAndFro({-Reach, 0, 0})).Looping());
  auto& task = widget->Add<FinalAimTask>();
  // The same Reach drives the animation, the track's width and the task. If they differed, the
  // power would not match what the player sees.
  task._maxXPoint = Reach;
  task._handle = handle.Frame();
  task.stopped.Bind(praise, Praise);
  CatchPresses(widget).Bind(task, &FinalAimTask::FinalTap);
}

}  // namespace

void AddAimWidgets(Scene& scene) {
  Object& canvas = scene.AddRoot(CanvasName);
  ui::LayoutCanvas(canvas, CanvasOrder);
  const auto praise = PraiseWords(canvas);
  AddArrowPanel(canvas, praise);
  AddSlidingHandle(canvas, praise);
}

FinalAimTask& SlidingHandle() {
  // The widget is built switched off, so a search of active objects alone would not find it.
  return *RequireObject(CanvasName).GetInChildren<FinalAimTask>(/*includeInactive=*/true);
}

}  // namespace dorvane::content
