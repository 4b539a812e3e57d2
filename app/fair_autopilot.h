#pragma once
// The autopilot of `--autopilot=fair`: plays the whole game as a fair player would, through the
// input a player gives alone (touches and clicks at screen positions, the look drag, Space),
// from what a player sees: the screen's buttons and labels, and the things on the road that the
// camera shows unhidden (app/fair_sight.h), each acted on no sooner than a player's reaction
// time after it came into view. In the start menu it taps play; in the main menu it spends its
// brain juice by its shop rule and taps play; in the run it plays (app/fair_run.h); at a death
// it takes the revive if it may and one is offered; once its runs are over it closes the game,
// as a player would.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autopilot.h"
#include "app/fair_run.h"
#include "app/fair_screen.h"

namespace app {

struct FairOptions {
  // "cheapest": buy the cheapest upgrade the brain juice pays for, again and again, the uzi's
  // unlock among them; "none": buy nothing.
  std::string shop = "cheapest";
  bool revive = true;  // watch the advertisement for the revive when it is offered
  int runs = 1;        // runs to play before closing the game; 0 closes it after shopping
  // A run that has lasted this long (game seconds since its scene began) is left, the game
  // closed: a player's limit on one run.
  std::optional<double> run_seconds;
};

// The shop rules `FairOptions::shop` takes.
inline constexpr std::string_view kShopRules[] = {"cheapest", "none"};

class FairAutopilot : public Pilot {
 public:
  explicit FairAutopilot(FairOptions options) : options_(std::move(options)) {}
  void feed(engine::Engine& engine, float dt) override;
  // A recording keeps its input as a player's, and a replay plays that back.
  bool replayed() const override { return false; }

  // What it did, for the dump: the upgrades bought (button and price), in order, and the runs
  // it played and revives it took.
  nlohmann::json report() const;

 private:
  struct Offer {
    std::string panel, button;  // the shop's select button and the level button's path
    int price = 0;
  };
  void start_menu(engine::Engine& engine);
  void main_menu(engine::Engine& engine);
  void death_screen(engine::Engine& engine);
  // Taps the button at `path` if it is ready to be tapped, and waits a reaction's time after.
  bool tap_when_ready(engine::Engine& engine, std::string_view path);
  std::vector<Offer> offers_shown(engine::Engine& engine, const std::string& panel) const;
  void close(engine::Engine& engine);

  FairOptions options_;
  fair::RunPlay run_;
  fair::ButtonWatch buttons_;
  int scene_ = -1;
  double busy_until_ = 0;  // no tap before this game time
  // The shop: the offers of each weapon's panel as last surveyed, the panel to look at next.
  std::vector<Offer> offers_;
  std::size_t survey_ = 0;
  bool survey_started_ = false;
  int juice_before_ = -1;
  std::string pending_;  // the level button tapped last, until the juice shows it bought
  int pending_price_ = 0;
  nlohmann::json bought_ = nlohmann::json::array();
  std::vector<std::string> refused_;  // level buttons whose tap bought nothing
  bool panel_up_ = false;             // the shop of the chosen offer has been brought up
  int runs_started_ = 0, revives_ = 0;
  bool revive_tapped_ = false;
  double revive_tap_ = 0;
  double dead_since_ = -1;
  double run_began_ = 0;
  bool closed_ = false;
};

}  // namespace app
