#include "content/models/hero_skin.h"

#include "content/models/character.h"
#include "content/theme.h"

namespace dorvane::content {

void BuildPlayerSkin(Object& skin) {
  AddBody(skin, "hero",
          {.shirt = theme::Stop, .trousers = Rgb(0x34478c), .shoes = White, .details = [](MeshBuilder& m) {
             m.Box({3, 0.5f, 2.1f}, Rgb(0x7a4a2c)).At({0, 2.35f, 0});
             m.Box({0.7f, 0.6f, 0.2f}, theme::Gold).At({0, 2.35f, -1.08f});
           }});
  AddHeadPiece(skin, "hero", [](MeshBuilder& m) {
    const Color hair = Rgb(0x7a4a2c);
    Skull(m);
    Face(m);
    m.BevelBox({4.3f, 1.1f, 3.9f}, 0.35f, hair).On({0, 2.85f, 0});
    m.BevelBox({4.3f, 2.2f, 1.6f}, 0.35f, hair).On({0, 1.1f, 1.2f});
    m.BevelBox({1.6f, 0.9f, 1.4f}, 0.3f, hair).Turned({0, 0, -18}).At({0.7f, 4, -1.1f});
  });
}

}  // namespace dorvane::content
