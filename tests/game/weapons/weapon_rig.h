/*
 * Builds a small scene in which a weapon can be fired and its effects read back. The constructor
 * works in dependency order: services and store values, then the wallet, the player, the camera
 * under the player, the weapons under the camera, and last the switching, which borrows entities
 * the weapons made. A test then changes fields or the store, calls start(), places a target,
 * pushes the draws a shot will take, presses the weapon's button method and lets frames pass.
 * Results are read from the components directly or through the counters at the end, which look at
 * the scene, the log and the recorded audio.
 */
#pragma once
// The player as the run holds its weapons, bare: a body and the player component, the camera
// at the origin looking down +Z with the three weapons under it, weapon switching with plain
// entities for its screen, the wallet, and zombies or walls placed ahead on demand. Draws are
// scripted; stores start with the shops' base values. Frames are one physics step long. The
// handgun's and the shotgun's own shot clips last a second, so a shot over a ringing one shows
// whether it restarts.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "game/enemies/enemycontroller.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/pompaliates.h"
#include "game/weapons/silahlar.h"
#include "game/weapons/tabancamk.h"
#include "game/weapons/uzicontroller.h"
#include "menu/shop/progress/progress_keys.h"
#include "menu/shop/progress/toplanabilir_icerik.h"
#include "tests/support/test_world.h"

namespace testing_support {

struct WeaponRig {
  static constexpr float kStep = engine::Scene::kFixedStep;
  // Layers: the player's own, which its shots pass, and the zombies' hit zones.
  static constexpr int kPlayerLayer = 8;

  // Declaration order matters here: the audio device is built from the world's clock and the clip
  // library, so both must come before it.
  TestWorld w;
  engine::ClipLibrary clips;
  engine::RecordingAudioDevice audio{w.engine.time(), clips};
  // Members are destroyed in reverse order, so the audio device goes before the world. Withdrawing
  // it first keeps the engine from holding a pointer to a dead device while the world is torn
  // down.
  ~WeaponRig() { w.engine.provide<engine::AudioDevice>(nullptr); }

  engine::Entity* player_entity = nullptr;
  game::karakterözellikleri* player = nullptr;
  engine::RigidBody* body = nullptr;
  engine::CapsuleCollider* capsule = nullptr;
  engine::Entity* camera = nullptr;
  engine::Entity* handgun_entity = nullptr;
  engine::Entity* shotgun_entity = nullptr;
  engine::Entity* uzi_entity = nullptr;
  game::tabancamk* handgun = nullptr;
  game::pompaliates* shotgun = nullptr;
  game::uzicontroller* uzi = nullptr;
  game::silahlar* switching = nullptr;
  game::ToplanabilirIcerik* wallet = nullptr;
  engine::Entity* reward_display = nullptr;
  engine::Entity* death_screen = nullptr;
  engine::Entity* blood = nullptr;

  // `edit_store` changes the store before the weapons read it, which they do as they load.
  explicit WeaponRig(const std::function<void(engine::MemoryStore&)>& edit_store = {}) {
    engine::PhysicsWorld::install(w.engine);
    w.engine.provide<engine::AudioDevice>(&audio);
    for (const char* clip : {"handgun_shot", "shotgun_shot"})
      clips.add(clip, engine::Clip{std::vector<float>(engine::Clip::kSampleRate, 0.0f)});
    // The table keeps each base as one numeric type, so integer keys need the cast and must be
    // stored as integers.
    for (const auto& k : game::keys::kUpgradeKeys) {
      if (k.is_float)
        w.store.set_float(k.key, k.base);
      else
        w.store.set_int(k.key, static_cast<int>(k.base));
    }
    // Runs after the base values so that a test's change wins, and before any entity exists. The
    // default argument is an empty function, which tests false and is skipped.
    if (edit_store) edit_store(w.store);
    engine::Scene& s = w.scene();
    // An empty template is enough, because tests recognise a blood copy by the name "kan" and read
    // only its position and facing.
    blood = &w.engine.templates().get_or_build("kan", [](engine::Entity&) {});

    engine::Entity& top = s.create("top");
    // The wallet sits on an entity of its own, outside the player and the weapons, so deactivating
    // a weapon leaves it running. Each weapon gets this same entity as its top.
    wallet = &top.add<game::ToplanabilirIcerik>();
    wallet->beyinSivisitext = label("beyinSivisitext");
    reward_display = &top.create_child("beyinsivisi1kazanildi");
    reward_display->add<engine::AnimController>();
    wallet->beyinsivisi1kazanildi = reward_display;
    death_screen = &s.create("ölümekrani");
    death_screen->set_active(false);

    add_player(s);
    camera = &player_entity->create_child("fpsCamera");
    camera->set_layer(kPlayerLayer);
    camera->add<engine::Camera>();
    player->fpsCamera = camera;

    add_handgun();
    add_shotgun();
    add_uzi();
    add_switching();
    player->ammo = handgun_entity;
    player->handgun = handgun_entity;
    player->shottgun = shotgun_entity;
    // Loading happens here, once the fields above are filled. The first frame waits for start(),
    // so a test can still set flags such as pompalivarmi, or store values, in between.
    s.flush_loads();
  }

  void add_player(engine::Scene& s) {
    player_entity = &s.create("Player");
    player_entity->tag = "Player";
    player_entity->set_layer(kPlayerLayer);
    // The half turn makes the camera, a child of the player, face towards negative Z. That is why
    // zombie() and wall() put a target 10 units ahead at z = -10.
    player_entity->set_local_rotation(engine::Quat::axis_angle(engine::Vec3::up(), 180));
    body = &player_entity->add<engine::RigidBody>();
    // Nothing in the rig holds the player up, so with gravity on it would fall and carry the
    // camera off its targets.
    body->use_gravity = false;
    capsule = &player_entity->add<engine::CapsuleCollider>();
    player_entity->add<engine::AnimController>();
    player_entity->add<engine::AudioSource>().clip = "running";
    player = &player_entity->add<game::karakterözellikleri>();
    player->runspeed = 0;  // stands still, so targets stay where they are put
    player->damagescreen = &s.create("damagescreen");
    player->ölümekrani = death_screen;
    player->canefekt = &s.create("canefekt");
    player->handgunammoefekt = &s.create("handgunammoefekt");
    player->canlanmaefekt = &s.create("canlanmaefekt");
    player->cantext = label("cantext");
    player->colliderr = *capsule;
    player->spawnobject = &w.engine.templates().get_or_build("harita", [](engine::Entity&) {});
    player->pompalialma = "pick_up";
    player->healsound = "heal";
  }

  engine::Label* label(const std::string& name) {
    return &w.scene().create(name).add<engine::Label>();
  }
  // Starts inactive, so a test that later finds the entity active knows that the weapon switched
  // it on.
  engine::Entity* hidden(engine::Entity& parent, const std::string& name) {
    engine::Entity& e = parent.create_child(name);
    e.set_active(false);
    return &e;
  }
  engine::AnimController* crosshair(const std::string& name) {
    return &w.scene().create(name).add<engine::AnimController>();
  }
  // The weapon's own controller and sound, as the scene gives them.
  engine::Entity& weapon_entity(const std::string& name) {
    // Being under the camera, the weapon moves with the player's view. It shares the player's
    // layer so that a shot does not strike the weapon it came from.
    engine::Entity& e = camera->create_child(name);
    e.set_layer(kPlayerLayer);
    e.add<engine::AnimController>();
    e.add<engine::AudioSource>().clip = name + "_shot";
    return e;
  }

  void add_handgun() {
    handgun_entity = &weapon_entity("handgun");
    handgun_entity->tag = "tabanca";
    handgun = &handgun_entity->add<game::tabancamk>();
    handgun->cam = *camera->get<engine::Camera>();
    handgun->effect = hidden(*handgun_entity, "effect");
    handgun->handgunshotlight = hidden(*handgun_entity, "light");
    handgun->txt = label("hg_magazine");
    handgun->txt2 = label("hg_pocket");
    handgun->brainjuicereward = label("hg_reward");
    handgun->reloadcooldown = 1.4f;
    // The pick-up tests count from this: one handgun pack brings the pocket from 20 to 35.
    handgun->cebimizdekimermisayısı = 20;
    handgun->bloodtemplate = blood;
    handgun->top = wallet->entity();
    handgun->crosshairAnim = crosshair("hgcrosshair");
    handgun->reloadbitince = engine::Binding(*handgun, &game::tabancamk::atesedebilir);
  }
  void add_shotgun() {
    shotgun_entity = &weapon_entity("shotgun");
    shotgun_entity->set_active(false);
    shotgun = &shotgun_entity->add<game::pompaliates>();
    shotgun->cam = *camera->get<engine::Camera>();
    shotgun->effect = hidden(*shotgun_entity, "effect");
    shotgun->reloadSound = hidden(*shotgun_entity, "pump");
    shotgun->shotgunshotlight = hidden(*shotgun_entity, "light");
    // Left active on purpose: the shotgun has to hide it by itself when it starts, and a test
    // checks that it does.
    shotgun->hitmarker = &w.scene().create("hitmarker");
    shotgun->mermi = label("sg_magazine");
    shotgun->toplammermi = label("sg_pocket");
    shotgun->brainjuicereward = label("sg_reward");
    // Slightly longer than the wait of about 2.3 s after which the shells move, so a second reload
    // is still refused just after the first has paid out.
    shotgun->reloadtime = 2.4f;
    shotgun->bloodtemplate = blood;
    shotgun->top = wallet->entity();
  }
  void add_uzi() {
    uzi_entity = &weapon_entity("uzi");
    uzi_entity->set_active(false);
    uzi = &uzi_entity->add<game::uzicontroller>();
    uzi->cam = *camera->get<engine::Camera>();
    uzi->effect = hidden(*uzi_entity, "effect");
    uzi->olanmermitext = label("uzi_magazine");
    uzi->maxmermitext = label("uzi_pocket");
    uzi->brainjuicereward = label("uzi_reward");
    uzi->shottime = 0.1f;
    uzi->reloadtime = 2.3f;
    uzi->cebimdekitoplammermi = 40;
    uzi->bloodtemplate = blood;
    uzi->top = wallet->entity();
    uzi->crosshairAnim = crosshair("uzicrosshair");
    uzi->shot = "uzi_shot";
    // This call at the end of a reload sets the uzi free to fire again; clearing the binding
    // leaves it blocked.
    uzi->reloadbitince = engine::Binding(*uzi, &game::uzicontroller::atesedebilir);
  }
  // Must run after the weapons are added, since it reads their entities and the crosshairs of the
  // handgun and the uzi. The active flags describe a run that begins with the handgun in hand.
  void add_switching() {
    engine::Scene& s = w.scene();
    switching = &player_entity->add<game::silahlar>();
    auto plain = [&](const char* name, bool active) {
      engine::Entity& e = s.create(name);
      e.set_active(active);
      return &e;
    };
    switching->handgun = handgun_entity;
    switching->shotgun = shotgun_entity;
    switching->uzi = uzi_entity;
    switching->shotgunses = plain("shotgunses", false);
    switching->hgcrosshair = &handgun->crosshairAnim->entity();
    switching->sgcrosshair = plain("sgcrosshair", false);
    switching->uzicrosshair = &uzi->crosshairAnim->entity();
    // crosshair() makes active entities, so the uzi's has to be turned off here to match the
    // handgun being in hand.
    switching->uzicrosshair->set_active(false);
    switching->hgammo = plain("hgammo", true);
    switching->sgammo = plain("sgammo", false);
    switching->uziammo = plain("uziammo", false);
    switching->shotgunbutton = plain("shotgundegistirme", true);
    switching->handgunbutton = plain("silahdegistirme", true);
    switching->uzibutton = plain("uzibutton", true);
    switching->handgunshotbutton = plain("sıkma", true);
    switching->shotgunshotbutton = plain("atesetme", true);
    switching->uzishotbutton = plain("onpointerdown", true);
    switching->handgunreload = plain("handgunreload", true);
    switching->shotgunreload = plain("shotgunreload", true);
    switching->uzireload = plain("uzireload", true);
  }

  // Starts everything (one frame).
  void start() { step(); }
  void step(int frames = 1) { w.step(frames, kStep); }
  void run_for(float seconds) { w.run_for(seconds, kStep); }
  float now() const { return w.engine.time().game_time(); }

  // A zombie standing still `ahead` units down the road with the zone named `struck`
  // straight in front of the camera and the others out of its way.
  struct Zombie {
    engine::Entity* root;
    game::enemycontroller* c;
    engine::AnimController* anim;
  };
  // The body is kinematic, weightless and has no speed, so the zone stays in the line of fire for
  // the whole test. When one is added after start(), let a frame pass before firing, as
  // critical_head_hit() does.
  Zombie zombie(float ahead, const std::string& struck) {
    engine::Scene& s = w.scene();
    engine::Entity& root = s.create("zombie");
    auto& body = root.add<engine::RigidBody>();
    body.is_kinematic = true;
    body.use_gravity = false;
    auto* anim = &root.add<engine::AnimController>();
    root.add<engine::AudioSource>();
    auto* c = &root.add<game::enemycontroller>();
    c->espeed = 0;
    // Each zone is a box of its own at the height the camera looks at when struck.
    auto part = [&](const char* name, const char* tag, engine::Vec3 at) {
      engine::Entity& e = root.create_child(name);
      e.tag = tag;
      e.set_layer(9);
      e.set_local_position(at);
      e.add<engine::BoxCollider>().set_size({0.4f, 0.4f, 0.4f});
      return &e;
    };
    // The struck zone sits at the root's own origin, level with the camera. The others go 5 units
    // up and 0 to 3 units sideways, so the boxes, 0.4 wide, neither overlap nor cross a level
    // shot: with "kafa" struck, "diz" is at (2, 5, 0).
    auto at = [&](const char* tag, float x) {
      return struck == tag ? engine::Vec3{} : engine::Vec3{x, 5, 0};
    };
    part("govde", "enemybody", at("enemybody", 0));
    c->head = part("kafa", "kafa", at("kafa", 1));
    c->diz = part("diz", "diz", at("diz", 2));
    c->soldiz = part("soldiz", "soldiz", at("soldiz", 3));
    c->sagel = &root.create_child("sagel");
    c->sagel->add<engine::CapsuleCollider>().set_trigger(true);
    // Keeps this trigger, which stays at the root's origin beside the struck zone, out of the way
    // of the shots' rays.
    c->sagel->set_layer(engine::layer::kIgnoreRaycast);
    // Walks the addresses of the fields, so each one gets a hidden entity of its own although all
    // share a name.
    for (auto* field : {&c->headshot, &c->headshotkan, &c->dizevurmapartc, &c->kan,
                        &c->soldizevurmapartc, &c->solkan})
      *field = hidden(root, "effect");
    root.set_position({0, 0, -ahead});
    s.flush_loads();
    return {&root, c, anim};
  }
  // Something solid ahead that is no zombie, optionally tagged as a zone.
  engine::Entity& wall(float ahead, const std::string& tag = "") {
    engine::Entity& e = w.scene().create("wall");
    e.tag = tag;
    e.set_position({0, 0, -ahead});
    // The box is 1 deep around its centre, so its near face is half a unit closer than `ahead`: a
    // wall at 10 is struck at z = -9.5, the plane the scatter test computes with.
    e.add<engine::BoxCollider>().set_size({4, 4, 1});
    w.scene().flush_loads();
    return e;
  }

  int blood_copies() {
    int n = 0;
    // Only root entities are looked at, so a copy parented to something else would not be counted.
    // The template is not among the roots, and the count is 0 before a shot.
    for (const engine::Entity* e : w.engine.scene().roots()) n += e->name == "kan" ? 1 : 0;
    return n;
  }
  // Counts from the start of the rig, so a test that loops over cases on one rig must compare with
  // an earlier count.
  int lines(const std::string& line) const { return w.log.count(line); }
  int sounds(const std::string& clip) const {
    int n = 0;
    // Only entries marked as started count, so a request that did not begin playing is left out.
    for (const auto& e : audio.entries()) n += e.clip == clip && e.started ? 1 : 0;
    return n;
  }
};

}  // namespace testing_support
