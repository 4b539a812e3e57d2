// The service's delivery: once a frame, after the UI phase and before the frame ticks, on the
// main thread, and never to a component that is gone.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/ads/ad_pump.h"
#include "engine/ads/scripted_ad_service.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"
#include "tests/engine/ads/ad_recorder.h"

namespace {

using ads_testing::AdRecorder;
using engine::AdEvent;

// Checks when queued advertisement events reach their handlers, and which handlers still exist to
// get them. Tests queue events with tell() or from a second thread, and engine.step() hands them
// to components of the current scene. The ordering test has its spies and its event handler append
// to one shared list, so that list shows the sequence inside a frame. This pointer leads to the
// fixture's list and is set only between SetUp and TearDown, so the spies must not run outside
// that span.
std::vector<std::string>* g_order = nullptr;

// Writes the phases of the frame it sees into the shared order.
class PhaseSpy : public engine::System {
 public:
  void ui_events() override { g_order->push_back("ui"); }
  void animate(float) override { g_order->push_back("animate"); }
};
class TickSpy : public engine::ComponentOf<TickSpy> {
 public:
  void update() override { g_order->push_back("tick"); }
};
class OrderedRecorder : public engine::ComponentOf<OrderedRecorder> {
 public:
  // Adds the event to the same list as the phase and tick spies, so its place among them can be
  // compared directly.
  void heard(const engine::RewardedAd&, const engine::AdEventArgs& args) {
    g_order->push_back(std::string("event ") + std::string(engine::ad_event_word(args.event)));
  }
};

// A service that reports from threads of its own, as a phone SDK does.
class ThreadedService : public engine::ScriptedAdService {
 public:
  void post_from_thread(engine::AdId ad, AdEvent event) {
    std::thread([this, ad, event] { post(ad, numbered(event, 0, 0)); }).join();
  }
  // Starts `threads` threads that each post `count` events for `ad`, numbered in their order
  // (the thread in the error code, the number in the reward's amount), while the caller goes on.
  std::vector<std::thread> post_while_running(engine::AdId ad, int threads, int count) {
    std::vector<std::thread> out;
    for (int t = 0; t < threads; ++t)
      out.emplace_back([this, ad, t, count] {
        for (int n = 0; n < count; ++n) post(ad, numbered(AdEvent::Loaded, t, n));
        ++finished;
      });
    return out;
  }
  std::atomic<int> finished{0};  // threads done posting

 private:
  static engine::AdEventArgs numbered(AdEvent event, int thread, int n) {
    engine::AdEventArgs args;
    args.event = event;
    args.error.code = thread;
    args.reward.amount = n;
    return args;
  }
};

// Writes down who posted each event it hears and the number it had.
class NumberRecorder : public engine::ComponentOf<NumberRecorder> {
 public:
  void heard(const engine::RewardedAd&, const engine::AdEventArgs& args) {
    got.emplace_back(args.error.code, args.reward.amount);
    if (std::this_thread::get_id() != main) ++off_main;
  }
  std::vector<std::pair<int, int>> got;
  std::thread::id main = std::this_thread::get_id();
  int off_main = 0;
};

// The engine is constructed from the log, store and random source, so those members must stay
// declared above it.
struct AdWorld : testing::Test {
  engine::CaptureLog log;
  engine::MemoryStore store;
  engine::ScriptedRandom random;
  engine::Engine engine{log, store, random};
  ThreadedService ads;
  std::vector<std::string> order;

  void SetUp() override {
    g_order = &order;
    engine::install_ads(engine, ads);
    engine.scenes().register_scene(0, [](engine::Scene&) {});
    engine.scenes().register_scene(1, [](engine::Scene&) {});
    engine.load_scene(0);
  }
  void TearDown() override { g_order = nullptr; }
  // Each call makes a new entity with its own recorder, subscribed to six events. The reference is
  // good only while that entity and its scene live.
  AdRecorder& recorder(engine::RewardedAd ad) {
    auto& r = engine.scene().create("listener").add<AdRecorder>();
    engine.scene().flush_loads();
    r.listen(ad);
    return r;
  }
};

TEST_F(AdWorld, EventsComeAfterTheUiAndBeforeTheTicks) {
  engine.add_system_factory([](engine::Scene&) { return std::make_unique<PhaseSpy>(); });
  // The factory works per scene, and SetUp loaded scene 0 before it was added, so the scene is
  // loaded again to get a PhaseSpy.
  engine.load_scene(0);
  engine.scene().create("ticker").add<TickSpy>();
  auto& listener = engine.scene().create("listener").add<OrderedRecorder>();
  engine.scene().flush_loads();
  engine::RewardedAd ad = ads.create_rewarded_ad("unit");
  ad.on(AdEvent::Loaded, listener, &OrderedRecorder::heard);
  ads.tell(AdEvent::Loaded);
  engine.step(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"ui", "event loaded", "tick", "animate"}));
}

TEST_F(AdWorld, EventsPostedOnAnotherThreadArriveOnTheMainThreadAtTheNextFrame) {
  engine::RewardedAd ad = ads.create_rewarded_ad("unit");
  AdRecorder& r = recorder(ad);
  ads.post_from_thread(ad.id(), AdEvent::Loaded);
  ads.post_from_thread(ad.id(), AdEvent::FailedToShow);
  EXPECT_TRUE(r.got.empty()) << "nothing is handed out outside the frame";
  // Both posts are already in the queue here, so the empty recorder shows delivery waiting for the
  // frame, not a slow thread.
  EXPECT_EQ(ads.queued(), 2u);
  engine.step(0.02f);
  ASSERT_EQ(r.events(), (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::FailedToShow}));
  for (const AdRecorder::Heard& h : r.got) {
    EXPECT_TRUE(h.main_thread);
    // Nothing has stepped the engine before, so the first step is frame 1.
    EXPECT_EQ(h.frame, 1);
  }
  // The status follows the last event handed out: Loaded first, then FailedToShow.
  EXPECT_EQ(ads.ads().at(ad.id()).status, engine::AdStatus::ShowFailed);
}

// Threads post while the frames run and hand out what has come so far: every event arrives
// once, on the main thread, each thread's in the order posted.
TEST_F(AdWorld, EventsPostedWhileTheFramesRunAreEachHandedOutOnceInOrder) {
  constexpr int kThreads = 4, kEach = 3000;
  engine::RewardedAd ad = ads.create_rewarded_ad("unit");
  auto& r = engine.scene().create("listener").add<NumberRecorder>();
  engine.scene().flush_loads();
  ad.on(AdEvent::Loaded, r, &NumberRecorder::heard);

  std::vector<std::thread> posters = ads.post_while_running(ad.id(), kThreads, kEach);
  // Frames run while the threads post, each taking the queue as it is then.
  while (ads.finished < kThreads) engine.step(0.02f);
  for (std::thread& t : posters) t.join();
  engine.step(0.02f);

  EXPECT_EQ(r.off_main, 0);
  ASSERT_EQ(r.got.size(), static_cast<std::size_t>(kThreads * kEach));
  EXPECT_EQ(ads.delivered(), static_cast<std::size_t>(kThreads * kEach));
  std::vector<int> next(kThreads, 0);
  for (const auto& [thread, n] : r.got) {
    ASSERT_TRUE(thread >= 0 && thread < kThreads);
    ASSERT_EQ(n, next[thread]) << "thread " << thread;
    ++next[thread];
  }
}

TEST_F(AdWorld, AHandlerWhoseSceneWasDiscardedIsNeverCalled) {
  engine::RewardedAd ad = ads.create_rewarded_ad("unit");
  recorder(ad);
  EXPECT_EQ(ads.subscriptions(), 6u);
  engine.load_scene(1);  // the recorder goes with its scene
  ads.tell(AdEvent::Loaded);
  ads.tell(AdEvent::EarnedReward);
  engine.step(0.02f);  // under the sanitizers: no use of the freed component
  // Events count as delivered even with no handler left to hear them, so this reads 2 while the
  // subscriptions fall to 0.
  EXPECT_EQ(ads.delivered(), 2u);
  EXPECT_EQ(ads.subscriptions(), 0u) << "a gone component's subscriptions are dropped";
}

TEST_F(AdWorld, ADestroyedComponentHearsNothingFromTheFrameItIsGone) {
  engine::RewardedAd ad = ads.create_rewarded_ad("unit");
  AdRecorder& r = recorder(ad);
  AdRecorder& other = recorder(ad);
  engine.scene().destroy(r.entity());
  // This step lets the destruction take effect before the event is told. From here on `r` must not
  // be touched.
  engine.step(0.02f);
  ads.tell(AdEvent::Loaded);
  engine.step(0.02f);
  EXPECT_EQ(other.events(), std::vector<AdEvent>{AdEvent::Loaded});
  // Two recorders made 12 subscriptions; the six of the destroyed one are gone.
  EXPECT_EQ(ads.subscriptions(), 6u);
}

// Showing from inside a handler: the Opening it sends waits for the next frame.
class ShowOnLoad : public engine::ComponentOf<ShowOnLoad> {
 public:
  void loaded(const engine::RewardedAd& sender, const engine::AdEventArgs&) { sender.show(); }
};

TEST_F(AdWorld, AnEventSentWhileHandingOutWaitsForTheNextFrame) {
  engine::RewardedAd ad = ads.create_rewarded_ad("unit");
  AdRecorder& r = recorder(ad);
  auto& shower = engine.scene().create("shower").add<ShowOnLoad>();
  engine.scene().flush_loads();
  ad.on(AdEvent::Loaded, shower, &ShowOnLoad::loaded);
  // In the first step Loaded reaches the handler, which calls show() and so queues Opening during
  // the hand-out. The first step must leave Opening undelivered, and the second brings it as frame
  // 2.
  ad.load(engine::AdRequest::Builder().build());
  ads.tell(AdEvent::Loaded);
  engine.step(0.02f);
  EXPECT_EQ(r.events(), std::vector<AdEvent>{AdEvent::Loaded});
  engine.step(0.02f);
  EXPECT_EQ(r.events(), (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::Opening}));
  EXPECT_EQ(r.got.back().frame, 2);
}

TEST_F(AdWorld, AnEmptyHandleAsksNothing) {
  engine::RewardedAd none;
  EXPECT_FALSE(none);
  EXPECT_FALSE(none.is_loaded());
  none.load(engine::AdRequest::Builder().build());
  none.show();
  // The step gives anything the empty handle might have queued a chance to come out, so a count of
  // 0 means that nothing was asked.
  engine.step(0.02f);
  EXPECT_EQ(ads.delivered(), 0u);
}

}  // namespace
