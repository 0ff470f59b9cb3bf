/*
 * Turns a line of script into calls on the driver or on the game's modules, and the outcome into a
 * JSON object. RunCommand reads the first word, finds its row in the table and hands the remaining
 * arguments to that function, which adds its own fields to the answer. Time passes only in
 * commands that run frames through the driver, so several inputs can be given before the game sees
 * them. Failures are thrown and become answers in one place.
 */
#include "drive/commands.h"

#include "drive/arguments.h"
#include "drive/autoplay/autoplay.h"
#include "drive/event_log.h"
#include "drive/monkey.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer.h"
#include "services/conditions.h"
#include "services/store/local_store.h"

namespace dorvane::drive {
namespace {

/// To a thousandth, so that answers stay short.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

Json Numbers(std::initializer_list<float> values) {
  Json::Array numbers;
  // The float is widened before it is rounded, so 0.1f is written as 0.1, without the stray digits
  // of its nearest float.
  for (const double value : values) numbers.emplace_back(Rounded(value));
  return numbers;
}

void Wait(Driver& driver, Arguments& arguments, Json&) {
  const double seconds = arguments.Number();
  // Driver::Wait would quietly run no frames for a negative time, so the mistake is reported here.
  if (seconds < 0) throw std::invalid_argument("Time does not run backwards");
  driver.Wait(seconds);
}

void Press(Driver& driver, Arguments& arguments, Json&) {
  driver.Press(arguments.AtEnd() ? std::nullopt : std::optional(arguments.Point()));
}

void Move(Driver& driver, Arguments& arguments, Json&) { driver.Move(arguments.Point()); }

void Release(Driver& driver, Arguments&, Json&) { driver.Release(); }

void Tap(Driver& driver, Arguments& arguments, Json&) { driver.Tap(arguments.Rest()); }

void Autoplay(Driver& driver, Arguments&, Json& answer) {
  const PlayResult result = Autoplayer(driver).PlayLevel();
  answer["result"] = result.won ? "won" : "failed";
  answer["seconds"] = Rounded(result.seconds);
  answer["holds"] = Json::Array{};
  for (const double hold : result.holds) answer["holds"].Append(Rounded(hold));
}

void Mischief(Driver& driver, Arguments& arguments, Json&) {
  // The end is set before the first frame, which also starts the game if nothing has yet. Time is
  // checked only between acts, so the last one may run past the end.
  const double end = Use<Clock>().RealTime() + arguments.Number();
  driver.RunFrames(1);
  Monkey monkey(driver, static_cast<std::uint64_t>(Use<Random>().Range(0, 1 << 30)));
  while (Use<Clock>().RealTime() < end) monkey.Act();
}

void Ui(Driver&, Arguments&, Json& answer) {
  answer["items"] = Json::Array{};
  for (const ShownItem& shown : Use<Interface>().Shown()) {
    const Rect& rect = shown.rect;
    Json item =
        Json::Fields{{"path", shown.path}, {"rect", Numbers({rect.x, rect.y, rect.width, rect.height})}};
    // Text and its fit are given only for items that have text, and "tappable" only where the
    // interface knows the answer. A missing field therefore differs from false.
    if (shown.text) {
      item["text"] = *shown.text;
      item["fits"] = shown.fits;
    }
    if (shown.tappable) item["tappable"] = *shown.tappable;
    answer["items"].Append(std::move(item));
  }
}

Json Describe(const Object& object) {
  Json::Array components;
  for (const auto& component : object.Components()) {
    // typeid has to be given the component itself, as the handle would yield the handle's own
    // type.
    const Component& actual = *component;
    components.emplace_back(TypeName(typeid(actual)));
  }
  const Vec3 position = object.Position();
  return Json::Fields{{"path", object.Path()},
                      {"active", object.IsActive()},
                      {"position", Numbers({position.x, position.y, position.z})},
                      {"components", std::move(components)}};
}

void Tree(Driver&, Arguments& arguments, Json& answer) {
  // A name must match the object's whole name here, while tap also takes the end of a path.
  // Without a name the entire tree is listed.
  const std::string name = arguments.AtEnd() ? "" : arguments.Rest();
  answer["objects"] = Json::Array{};
  for (const auto& scene : Use<Scenes>().Loaded()) {
    for (Object* root : scene->Roots()) {
      root->ForEachInTree([&](const Object& object) {
        if (name.empty() || object.Name() == name) answer["objects"].Append(Describe(object));
      });
    }
  }
}

void Prefs(Driver&, Arguments&, Json& answer) { answer["prefs"] = Use<Preferences>().All(); }

void Set(Driver&, Arguments& arguments, Json&) {
  const std::string key = arguments.Word();
  // The key is taken off first, and all that remains is one JSON value, which may hold spaces.
  // Text therefore needs its quotes.
  Use<Preferences>().Set(key, Json::Parse(arguments.Rest()));
}

void Errors(Driver& driver, Arguments&, Json& answer) {
  // Taking the errors empties the driver's list, so each is reported once.
  const std::vector<std::string> errors = driver.TakeErrors();
  answer["errors"] = Json::Array(errors.begin(), errors.end());
}

void Shot(Driver& driver, Arguments& arguments, Json& answer) {
  const std::string file = arguments.Rest();
  const Screenshot shot = driver.Shoot();
  shot.picture.SavePng(file);
  answer["draw_calls"] = shot.drawCalls;
}

void Shake(Driver&, Arguments&, Json&) { Use<Device>().Shake(); }

void Network(Driver&, Arguments& arguments, Json&) {
  Use<Device>().SetOnline(arguments.OneOf({"on", "off"}) == "on");
}

void Type(Driver&, Arguments& arguments, Json&) {
  Use<Pointer>().Type(arguments.Rest());
  Use<Pointer>().PressKey(EditKey::Enter);
}

void Events(Driver&, Arguments& arguments, Json& answer) {
  const bool wantsAll = !arguments.AtEnd() && arguments.OneOf({"all"}) == "all";
  answer["events"] = Json::Array{};
  // Take empties the log before the filter below is applied. A plain "events" thus uses up the
  // entries it leaves out, and a later "events all" will not show them.
  for (const services::JournalEntry& event : Use<EventLog>().Take()) {
    // Of the platform's events, only this one is not a copy of one that the product analytics got.
    if (!wantsAll && event.service != "product" && event.name != "ad_impression") continue;
    Json::Fields parameters;
    for (const auto& [name, value] : event.parameters) parameters[name] = services::ToJson(value);
    answer["events"].Append(
        Json::Fields{{"name", event.name}, {"params", parameters}, {"service", event.service}});
  }
}

void Store(Driver&, Arguments& arguments, Json&) {
  using enum services::Condition;
  const std::string order = arguments.OneOf({"ok", "slow", "down", "expire"});
  if (order != "expire") {
    Use<services::Conditions>().Set(services::Service::Store, order == "ok"     ? Working
                                                              : order == "slow" ? Slow
                                                                                : Failing);
  } else if (auto* running = Runtime::Current().Find<services::StoreService>()) {
    // With another kind of store running, the cast to a reference throws, and RunCommand answers
    // with the error.
    dynamic_cast<services::LocalStore&>(*running).ExpireSubscriptions();
  } else {
    services::LocalStore().ExpireSubscriptions();  // In the saved receipts, which the launch will read.
  }
}

struct Command {
  std::string_view name;
  // The answer already holds "ok": true when this is called. A command reports failure by
  // throwing, not by changing it.
  void (*run)(Driver&, Arguments&, Json& answer);
};

// clang-format off
constexpr Command Commands[] = {
    {"autoplay", Autoplay},
    {"errors", Errors},
    {"events", Events},
    {"monkey", Mischief},
    {"move", Move},
    {"network", Network},
    {"prefs", Prefs},
    {"press", Press},
    {"release", Release},
    {"set", Set},
    {"shake", Shake},
    {"shot", Shot},
    {"store", Store},
    {"tap", Tap},
    {"tree", Tree},
    {"type", Type},
    {"ui", Ui},
    {"wait", Wait},
};
// clang-format on

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
  try {
    Arguments arguments(line);
    const std::string name = arguments.AtEnd() ? "" : arguments.Word();
    // The match is exact, so case matters, and an empty line is looked up as an empty name and
    // refused.
    const Command* command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands))
      throw std::invalid_argument(fmt::format("Unknown command \"{}\"", name));
    Json answer = Json::Fields{{"ok", true}};
    command->run(driver, arguments, answer);
    return answer;
  } catch (const std::exception& error) {
    // A fresh object is returned, so fields that a command had filled in before it failed are
    // dropped. What it did to the game stays done.
    return Json::Fields{{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace dorvane::drive
