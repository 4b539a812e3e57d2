// The steering finger and the view: a sideways drag's wobble leaves the pitch alone, a drag up
// or down looks, the same share of the screen looks the same on every screen, and the pointer
// moved with nothing held looks one degree a pixel as it always has.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/player/player_rig.h"

namespace {

using engine::Vec2;
using testing_support::PlayerRig;

// How a drag reaches the game: a script moves only the finger; a phone's first finger and a
// mouse dragged with its button down also move the pointer, as the window's platform feeds them.
enum class Feed { Script, Finger, HeldMouse };

struct LookRig : PlayerRig {
  Feed feed = Feed::Script;

  float pitch() const {
    const float p = camera->local_rotation().to_euler().x;
    return p > 180 ? p - 360 : p;
  }
  // Drags touch 0 from `from` by each of `moves` (pixels), one move a frame; the finger stays
  // down afterwards.
  void drag(Vec2 from, const std::vector<Vec2>& moves) {
    engine::Input& in = w.engine.input();
    if (feed == Feed::HeldMouse) in.mouse_button_down(0);
    in.touch_down(0, from);
    step();
    Vec2 at = from;
    for (Vec2 d : moves) {
      at = at + d;
      in.touch_move(0, at);
      if (feed != Feed::Script) in.pointer_move(d, 0);
      step();
    }
  }
};

std::vector<Vec2> scaled(std::vector<Vec2> moves, float k) {
  for (Vec2& d : moves) d = {d.x * k, d.y * k};
  return moves;
}

// Twenty pixels a frame to the right, wobbling three to four pixels up and down, drifting down.
const std::vector<Vec2> kWobblyDrag = {{20, 3}, {20, -2}, {20, 4}, {18, 3}, {20, -3},
                                       {22, 4}, {20, 3},  {20, 3}, {20, 4}, {20, 3}};

TEST(PlayerSteerLook, ASidewaysDragsWobbleLeavesTheViewAlone) {
  for (Feed feed : {Feed::Script, Feed::Finger, Feed::HeldMouse}) {
    for (float screen : {720.0f, 1440.0f}) {
      SCOPED_TRACE(testing::Message() << "feed " << static_cast<int>(feed) << " height " << screen);
      LookRig p;
      p.feed = feed;
      p.w.engine.set_screen_size({screen * 16 / 9, screen});
      p.camera->set_local_rotation(engine::Quat::euler({10, 0, 0}));
      p.drag({300, 300}, scaled(kWobblyDrag, screen / 720));
      EXPECT_NEAR(p.pitch(), 10, 1e-3f);
      EXPECT_GT(p.anim->get_float("YatayHareket"), 0) << "and it steers";
    }
  }
}

struct VerticalCase {
  const char* what;
  std::vector<Vec2> moves;  // on the 720-pixel-high screen
  float pitch;              // from level
};

TEST(PlayerSteerLook, ADragUpOrDownLooksADegreeAPixelOnEveryScreen) {
  const VerticalCase cases[] = {
      {"straight down", {{0, 6}, {0, 6}, {0, 6}}, 18},
      {"down, a little aslant", {{2, 5}, {-1, 5}, {1, 5}, {0, 5}}, 20},
      {"down, then back up", {{0, 8}, {0, 8}, {0, 8}, {0, -5}, {0, -5}}, 14},
      {"down past the bound", {{0, 20}, {0, 20}}, 30},
      {"steering, then a look down", {{20, 2}, {20, -2}, {0, 7}, {0, 7}, {0, 7}}, 21},
      {"a look, then steering again", {{0, 9}, {0, 9}, {20, 2}, {20, 3}, {20, 3}}, 18},
  };
  for (const VerticalCase& c : cases) {
    for (Feed feed : {Feed::Script, Feed::Finger, Feed::HeldMouse}) {
      for (float screen : {720.0f, 1440.0f}) {
        SCOPED_TRACE(testing::Message()
                     << c.what << ", feed " << static_cast<int>(feed) << ", height " << screen);
        LookRig p;
        p.feed = feed;
        p.w.engine.set_screen_size({screen * 16 / 9, screen});
        p.camera->set_local_rotation(engine::Quat::identity());
        p.drag({300, 200}, scaled(c.moves, screen / 720));
        EXPECT_NEAR(p.pitch(), c.pitch, 1e-3f);
      }
    }
  }
}

TEST(PlayerSteerLook, TheBarePointerLooksAsItAlwaysHasOnEveryScreen) {
  for (float screen : {720.0f, 1440.0f}) {
    SCOPED_TRACE(screen);
    LookRig p;
    p.w.engine.set_screen_size({screen * 16 / 9, screen});
    p.camera->set_local_rotation(engine::Quat::identity());
    engine::Input& in = p.w.engine.input();
    in.pointer_move({15, 3});  // a mouse with no button held: a sideways move's wobble counts
    p.step();
    EXPECT_NEAR(p.pitch(), 3, 1e-3f);
    in.pointer_move({0, 12});
    p.step();
    EXPECT_NEAR(p.pitch(), 15, 1e-3f) << "pixels, whatever the screen";
  }
}

}  // namespace
