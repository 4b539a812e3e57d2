// What rests far from everything that moves leaves Bullet's broadphase, and is back before
// anything can meet it: a fast collider, a fast body, a ray or a sphere query find it as if it
// had never left. Each case is played twice: alone, and with a slow mover beside the far
// content, off everything's way, which keeps it from being parked; the two transcripts must
// match frame for frame.
#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_test_support.h"

namespace {

using engine::Entity;
using engine::Vec3;

using physics_test::Walker;

const Vec3 kFar{0, 0, -600};

struct Stage {
  testing_support::TestWorld world;
  engine::PhysicsWorld* physics;
  std::vector<std::string> log;
  std::vector<std::string> transcript;
  int frame = 0;

  Stage() {
    engine::PhysicsWorld::install(world.engine);
    physics = engine::PhysicsWorld::of(world.scene());
  }
  Entity& make(const std::string& name, Vec3 at) {
    Entity& e = world.scene().create(name);
    e.set_local_position(at);
    return e;
  }
  void box(Entity& e, Vec3 size, bool trigger = false) {
    auto& c = e.add<engine::BoxCollider>();
    c.set_size(size);
    c.set_trigger(trigger);
  }
  engine::RigidBody& body(Entity& e, bool kinematic) {
    auto& b = e.add<engine::RigidBody>();
    b.is_kinematic = kinematic;
    b.use_gravity = false;
    return b;
  }
  Entity& walker(const std::string& name, Vec3 at, Vec3 step) {
    Entity& w = make(name, at);
    body(w, true);
    box(w, {1, 1, 1});
    w.add<Walker>().step = step;
    return w;
  }
  void step() {
    world.scene().flush_loads();
    world.step(1, engine::Scene::kFixedStep);
    ++frame;
    for (const std::string& line : log) note(line);
    log.clear();
  }
  void note(const std::string& line) { transcript.push_back(std::to_string(frame) + " " + line); }
};

std::string tenths(float x) {
  return std::to_string(std::lround(x * 10));
}

struct Case {
  const char* name;
  void (*build)(Stage&);
  void (*act)(Stage&, int frame);  // before each frame of the play
};

struct Played {
  std::vector<std::string> transcript;
  std::size_t parked = 0;  // once everything has rested
};

Played play(const Case& c, bool keep_near) {
  Stage s;
  // Something always moves at the start of the road.
  s.walker("mover", {0, 0, 0}, {0, 0.001f, 0});
  if (keep_near) s.walker("keeper", kFar + Vec3{50, 0, 0}, {0, 0.001f, 0});
  c.build(s);
  for (int i = 0; i < 120; ++i) s.step();
  Played out;
  out.parked = s.physics->parked_colliders();
  s.transcript.clear();
  for (int i = 0; i < 150; ++i) {
    c.act(s, i);
    s.step();
  }
  out.transcript = std::move(s.transcript);
  return out;
}

void post(Stage& s) {
  s.box(s.make("post", kFar), {1, 1, 1});
}

const Case kCases[] = {
    {"a trigger going 7 units a frame passes a post",
     [](Stage& s) {
       post(s);
       Entity& w = s.make("runner", {0, 0, -12});  // at -600 in 84 frames
       s.body(w, true);
       s.box(w, {1, 1, 1}, true);
       w.add<physics_test::Recorder>().log = &s.log;
     },
     [](Stage& s, int) {
       Entity& w = *s.world.scene().find("runner");
       w.set_position(w.position() + Vec3{0, 0, -7});
     }},
    {"a ray down the road strikes a post", [](Stage& s) { post(s); },
     [](Stage& s, int frame) {
       if (frame != 3) return;
       auto hit = s.physics->raycast({{0, 0, -10}, {0, 0, -1}}, 1000);
       s.note(hit ? hit->entity->name + " at " + tenths(hit->distance) : "nothing");
     }},
    {"a sphere asks about a post", [](Stage& s) { post(s); },
     [](Stage& s, int frame) {
       if (frame != 3) return;
       s.note(std::to_string(s.physics->overlap_sphere(kFar, 2, ~0u).size()) + " found");
     }},
    {"a body at 20 units a step stops at a wall",
     [](Stage& s) {
       s.box(s.make("wall", kFar), {20, 20, 1});
       Entity& ball = s.make("ball", {0, 0, -20});
       s.body(ball, false);
       s.box(ball, {1, 1, 1});
     },
     [](Stage& s, int frame) {
       Entity& ball = *s.world.scene().find("ball");
       if (frame == 0) ball.get<engine::RigidBody>()->set_velocity({0, 0, -1200});
       s.note("ball at " + tenths(ball.position().z));
     }},
};

TEST(Parking, NothingCanTellParkedContentFromContentThatStayed) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Played parked = play(c, false);
    const Played kept = play(c, true);
    EXPECT_GT(parked.parked, 0u);
    EXPECT_EQ(kept.parked, 0u);
    EXPECT_EQ(parked.transcript, kept.transcript);
  }
}

TEST(Parking, ParkedContentIsMetAsItStands) {
  const Played runner = play(kCases[0], false);
  EXPECT_NE(std::find_if(runner.transcript.begin(), runner.transcript.end(),
                         [](const std::string& l) {
                           return l.find("runner: trigger enter post") != std::string::npos;
                         }),
            runner.transcript.end());
  const Played ray = play(kCases[1], false);
  EXPECT_EQ(ray.transcript.front(), "123 post at 5895");
  const Played sphere = play(kCases[2], false);
  EXPECT_EQ(sphere.transcript.front(), "123 1 found");
  // The ball, 1 deep, is stopped short of the wall's face at z -599.5.
  const Played ball = play(kCases[3], false);
  const std::string& last = ball.transcript.back();
  const int tenth_z = std::stoi(last.substr(last.rfind(' ') + 1));
  EXPECT_GT(tenth_z, -5995);
  EXPECT_LT(tenth_z, -5950);
}

}  // namespace
