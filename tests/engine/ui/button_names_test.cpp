// Buttons pressed by name, as scripts and tests do it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_canvas.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Two weapons, each with its own "reload" button; only one weapon is in hand at a time.
struct ButtonNames : testing::Test, ui_test::Canvas {
  // The Canvas base is built before these members, so w and button() are ready here. The entities
  // come before the buttons that take them as parents.
  engine::Entity& handgun = w.scene().create("handgun");
  engine::Entity& shotgun = w.scene().create("shotgun");
  engine::Button& handgun_reload = button("reload", {0, 0}, {100, 100}, &handgun);
  engine::Button& shotgun_reload = button("reload", {0, 0}, {100, 100}, &shotgun);
  engine::Button& fire = button("fire", {200, 0}, {300, 100});
  // Tests begin with the handgun in hand, so a plain "reload" has one active match.
  void SetUp() override { shotgun.set_active(false); }
};

TEST_F(ButtonNames, NameResolvesToTheOneActiveButton) {
  struct Case {
    const char* name;
    bool shotgun_active;
    engine::Button* expected;
    const char* error;
  };
  // A case expects either a button and an empty error, or null and the exact message. A bare name
  // must match one active button; a parent in front tells the two "reload" buttons apart.
  const Case cases[] = {
      {"fire", false, &fire, ""},
      {"reload", false, &handgun_reload, ""},
      {"shotgun/reload", true, &shotgun_reload, ""},
      {"handgun/reload", true, &handgun_reload, ""},
      {"reload", true, nullptr,
       "2 active buttons are named \"reload\" (handgun/reload, shotgun/reload); name one by its "
       "parent"},
      {"shotgun/reload", false, nullptr, "button \"shotgun/reload\" is not active"},
      {"uzi/reload", true, nullptr, "no button named \"uzi/reload\""},
      {"jump", false, nullptr, "no button named \"jump\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shotgun.set_active(c.shotgun_active);
    // A new string for each case, so a message left from the case before cannot pass for this one,
    // and a success must leave it empty.
    std::string error;
    EXPECT_EQ(ui->resolve(c.name, &error), c.expected);
    EXPECT_EQ(error, c.error);
  }
}

// The click is only queued when it is asked for. One step then carries out the press, the release
// and the click together.
TEST_F(ButtonNames, RequestsRunInTheNextUiPhase) {
  ASSERT_TRUE(ui->click("fire"));
  EXPECT_THAT(journal, IsEmpty());
  w.step();
  EXPECT_THAT(journal, ElementsAre("fire:press", "fire:release", "fire:click"));
}

TEST_F(ButtonNames, UnknownNamesAreReportedAndNothingIsQueued) {
  engine::UiResult r = ui->click("jump");
  EXPECT_FALSE(r);
  EXPECT_EQ(r.error, "no button named \"jump\"");
  // "fire" exists but has no parent named "reload", so a path with the wrong parent is not cut
  // down to its last part.
  EXPECT_THAT(ui->press("reload/fire").error, HasSubstr("no button"));
  w.step();
  EXPECT_THAT(journal, IsEmpty());
}

// A scripted press lasts over several frames until its release, and a second press meanwhile is
// refused. The click comes with the release, and once the button is up another release is an
// error.
TEST_F(ButtonNames, ScriptedPressHoldsUntilReleased) {
  ASSERT_TRUE(ui->press("fire"));
  w.step(3);
  EXPECT_TRUE(fire.pressed());
  EXPECT_THAT(ui->press("fire").error, HasSubstr("already pressed"));
  ASSERT_TRUE(ui->release("fire"));
  w.step();
  EXPECT_FALSE(fire.pressed());
  EXPECT_THAT(journal, ElementsAre("fire:press", "fire:release", "fire:click"));
  EXPECT_EQ(ui->release("fire").error, "button \"fire\" is not pressed by the script");
}

// The release goes to the button that the script pressed and does not look the name up again; that
// would now find the shotgun's button and leave the handgun's stuck down. A button hidden by then
// is released but not clicked.
TEST_F(ButtonNames, ScriptedReleaseReachesTheHiddenButtonItPressed) {
  ASSERT_TRUE(ui->press("reload"));
  w.step();
  handgun.set_active(false);
  shotgun.set_active(true);  // the other weapon's "reload" is the active one now
  ASSERT_TRUE(ui->release("reload"));
  w.step();
  EXPECT_THAT(journal, ElementsAre("reload:press", "reload:release"));
  EXPECT_FALSE(handgun_reload.pressed());
  EXPECT_FALSE(shotgun_reload.pressed());
}

TEST_F(ButtonNames, DisabledButtonIgnoresScriptedClicks) {
  fire.interactable = false;
  EXPECT_TRUE(ui->click("fire"));  // the script did what a finger would; the button refuses
  w.step();
  EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
