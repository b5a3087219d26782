// Particle systems without any GL context: bad files give an empty system and one log line;
// emission follows the definition; stopping and removing itself when finished.
#include <cmath>

#include "engine/io/file_utils.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/particle_system.h"
#include "test_support.h"

using namespace engine;

namespace {

// Writes small particle definitions to a temporary folder, loads them by name and checks what the
// system holds after a known number of frames. The helpers here join keys and values into a
// property list; load puts the text on disk and makes the folder searchable before creating the
// system. Some tests add the system to a running scene and step frames, one calls update directly,
// and the others look only at the loaded system. Expected counts follow from rate times time at 60
// frames a second, and complaints are counted in the captured log lines.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
         "</dict></plist>";
}

std::string key(const std::string& k, double v) {
  // Writes six decimals, so 0.5 becomes 0.500000.
  return "<key>" + k + "</key><real>" + std::to_string(v) + "</real>";
}

// 60 particles a second (max 30 over a life of 0.5 s) for the given duration.
std::string steady(double duration) {
  return key("maxParticles", 30) + key("particleLifespan", 0.5) + key("duration", duration) +
         key("speed", 50) + key("startParticleSize", 8) +
         "<key>textureFileName</key><string>particle_dot.png</string>";
}

class ParticleTest : public testing_support::EngineTest {
 protected:
  // The file must be written and its folder searchable before create, which gets nothing but the
  // name. The folder stays on the search path, so a test can create the same system again by name.
  std::shared_ptr<ParticleSystem> load(const std::string& name, const std::string& text) {
    testing_support::writeFile(tempDir + "/" + name, text);
    FileUtils::getInstance()->addSearchPath(tempDir);
    return ParticleSystem::create(name);
  }
};

TEST_F(ParticleTest, BrokenDefinitionsGiveAnEmptySystemAndOneLine) {
  struct Case {
    const char* name;
    std::string text;
    const char* line;
  } cases[] = {
      {"notxml.plist", "<plist><dict><key>x", "particle: \"notxml.plist\": not valid XML"},
      {"nodict.plist", "<plist><array/></plist>", "particle: \"nodict.plist\": no top-level"},
      {"nokeys.plist", plist(key("angle", 90)),
       "particle: \"nokeys.plist\": no maxParticles, particleLifespan; the system is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lines of the case before would otherwise be counted here too.
    lines.clear();
    auto p = load(c.name, c.text);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getTotalParticles(), 0);
    EXPECT_EQ(countLogged("particle: "), 1);
    EXPECT_TRUE(logged(c.line)) << (lines.empty() ? "" : lines.front());
  }
  lines.clear();
  auto missing = ParticleSystem::create("Nowhere.plist");
  // A missing file still gives an object, not null, so callers can use the result without a check.
  EXPECT_EQ(missing->getTotalParticles(), 0);
  EXPECT_EQ(lines.size(), 1u);  // the file look-up's own line
  EXPECT_TRUE(logged("files: \"Nowhere.plist\" not found"));
}

TEST_F(ParticleTest, AnEmptySystemRemovesItselfAtOnceWhenAskedTo) {
  auto scene = runScene();
  auto p = load("empty.plist", "junk");
  p->setAutoRemoveOnFinish(true);
  scene->addChild(p);
  frames(2);
  // The test's own pointer keeps the system alive after the scene has let it go, so its parent can
  // still be asked for.
  EXPECT_EQ(p->getParent(), nullptr);
}

TEST_F(ParticleTest, EmitsAtItsRateForItsDurationThenRemovesItself) {
  auto scene = runScene();
  auto p = load("steady.plist", plist(steady(0.5)));
  ASSERT_TRUE(p->getTexture());
  EXPECT_EQ(p->getTexture()->name(), "particle_dot.png");
  p->setAutoRemoveOnFinish(true);
  scene->addChild(p);
  frames(15);  // 0.25 s at 60 a second
  // 60 particles a second for 15 frames of 1/60 s give 15; the margin of 1 allows for rounding at
  // a frame's edge.
  EXPECT_NEAR(static_cast<double>(p->getParticleCount()), 15, 1);
  frames(15);
  EXPECT_NEAR(static_cast<double>(p->getParticleCount()), 30, 1);  // full: each lives 0.5 s
  EXPECT_FALSE(p->isActive());
  // This makes 58 frames, or 0.97 s, so the last particles are still alive and the system must
  // stay. Four more make 1.03 s, past the last death.
  frames(28);
  EXPECT_EQ(p->getParent(), scene.get());
  frames(4);  // the last one was born at 0.5 s and dies at 1.0 s
  EXPECT_EQ(p->getParent(), nullptr);
}

TEST_F(ParticleTest, StoppingLetsTheEmittedParticlesLiveOut) {
  auto scene = runScene();
  // A duration of -1 means no end: such a system emits until it is stopped.
  auto p = load("forever.plist", plist(steady(-1)));
  scene->addChild(p);
  frames(10);
  EXPECT_TRUE(p->isActive());
  size_t born = p->getParticleCount();
  EXPECT_GT(born, 5u);
  p->stopSystem();
  frames(1);
  // Nothing new may be born after the stop, so the count can only stay or fall.
  EXPECT_LE(p->getParticleCount(), born);
  // With the frame above this makes 31 frames, or 0.52 s, just over the life of 0.5 s, so even the
  // youngest particle is gone.
  frames(30);
  EXPECT_EQ(p->getParticleCount(), 0u);
  EXPECT_EQ(p->getParent(), scene.get());  // not asked to remove itself
  // The same object can be started again after it has been stopped and has run empty.
  p->resetSystem();
  frames(5);
  EXPECT_GT(p->getParticleCount(), 0u);
}

TEST_F(ParticleTest, AMissingTextureShowsThePlaceholderAfterOneLine) {
  auto p = load("notex.plist", plist(key("maxParticles", 5) + key("particleLifespan", 1) +
                                     "<key>textureFileName</key><string>gone.png</string>"));
  ASSERT_TRUE(p->getTexture());
  EXPECT_TRUE(p->getTexture()->isPlaceholder());
  EXPECT_EQ(countLogged("particle: texture \"gone.png\" not found"), 1);
}

TEST_F(ParticleTest, ARadialEmitterTurnsItsParticlesOnACircle) {
  auto scene = runScene();
  auto p = load("ring.plist",
                plist(key("maxParticles", 20) + key("particleLifespan", 2) + key("duration", -1) +
                      key("emitterType", 1) + key("maxRadius", 50) + key("minRadius", 50) +
                      key("rotatePerSecond", 90) + key("angleVariance", 180)));
  scene->addChild(p);
  frames(30);
  ASSERT_GT(p->getParticleCount(), 3u);
  // Smallest and largest radius are both 50, so just the angle changes as the particles turn.
  // Positions count from the emitter, so their length is the radius.
  for (const auto& q : p->getParticles()) EXPECT_NEAR(q.pos.length(), 50, 0.01);
}

TEST_F(ParticleTest, TheGamesDefinitionsLoad) {
  for (const char* f :
       {"ToolCompleteParticle.plist", "PhaseCompleteParticle.plist", "showerParticle.plist"}) {
    SCOPED_TRACE(f);
    auto p = ParticleSystem::create(f);
    EXPECT_GT(p->getTotalParticles(), 0);
    ASSERT_TRUE(p->getTexture());
    EXPECT_FALSE(p->getTexture()->isPlaceholder());
  }
  // The game's own files must load without a single complaint, not merely give a usable system.
  EXPECT_FALSE(logged("particle: "));
}

// Takes the value as text, so that spellings such as 1e20, nan or -inf reach the reader unchanged.
std::string rawKey(const std::string& k, const std::string& text) {
  return "<key>" + k + "</key><real>" + text + "</real>";
}

TEST_F(ParticleTest, NumbersOutOfRangeAreKeptToSaneOnesWithOneLine) {
  // The total is what remains after the correction: counts that are too large are cut to 10000,
  // while a count that is not a number leaves an empty system.
  struct Case {
    const char* what;
    std::string body;
    const char* expect;
    int total;
  } cases[] = {
      {"count", rawKey("maxParticles", "1e20") + rawKey("particleLifespan", "1"),
       "maxParticles 1e+20", 10000},
      {"rate",
       rawKey("maxParticles", "1e9") + rawKey("emissionRate", "1e9") +
           rawKey("particleLifespan", "1"),
       "maxParticles 1e+09, emissionRate 1e+09", 10000},
      {"rate from count", rawKey("maxParticles", "1e8") + rawKey("particleLifespan", "2"),
       "maxParticles 1e+08", 10000},
      {"nan", rawKey("maxParticles", "nan") + rawKey("particleLifespan", "inf"),
       "maxParticles nan, particleLifespan inf", 0},
      {"sizes",
       key("maxParticles", 5) + key("particleLifespan", 1) + rawKey("startParticleSize", "-inf") +
           rawKey("finishParticleSize", "1e30"),
       "startParticleSize -inf, finishParticleSize 1e+30", 5},
      {"blend",
       key("maxParticles", 5) + key("particleLifespan", 1) + rawKey("blendFuncSource", "-8") +
           rawKey("blendFuncDestination", "inf"),
       "blendFuncSource -8, blendFuncDestination inf", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    // Endless emission keeps the system busy for the whole two seconds, so the limit on live
    // particles is put to the test, as with 1e8 particles over a life of 2 s.
    auto p = load(std::string(c.what) + ".plist", plist(c.body + rawKey("duration", "-1")));
    // Values that are wrong together share one line, so the whole list has to appear in it, in
    // this order.
    EXPECT_EQ(countLogged(std::string(c.expect) + " out of range"), 1);
    EXPECT_EQ(p->getTotalParticles(), c.total);
    // Factors that cannot be used, such as -8 or inf, give way to the premultiplied default, which
    // the cases without blend keys get too.
    EXPECT_EQ(p->getBlendFunc(), BlendFunc::premultiplied());
    // Steps the system directly, as no scene is needed for emission and ageing.
    for (int i = 0; i < 120; ++i) p->update(1.0f / 60);  // two seconds
    EXPECT_LE(p->getParticleCount(), 10000u);
    for (const auto& part : p->getParticles()) {
      // Start and end size are corrected before use, so the size in between is finite, not
      // negative and at most 8192 as well.
      ASSERT_TRUE(std::isfinite(part.size) && part.size >= 0 && part.size <= 8192);
    }
  }
}

TEST_F(ParticleTest, AnEmbeddedTextureIsDecodedOnceForEveryBurst) {
  std::string embedded =
      testing_support::readFile(PS_SOURCE_DIR "/tests/fuzz/corpus/particle/embedded-texture.plist");
  auto first = load("embedded.plist", embedded);
  // Taken after the first load, which may add the decoded texture, and before the second, which
  // must add nothing.
  size_t cached = TextureCache::getInstance()->size();
  auto second = ParticleSystem::create("embedded.plist");
  ASSERT_TRUE(first->getTexture());
  EXPECT_FALSE(first->getTexture()->isPlaceholder());
  // Compares the pointers: both systems share one texture object, not two equal copies.
  EXPECT_EQ(first->getTexture(), second->getTexture());
  EXPECT_EQ(TextureCache::getInstance()->size(), cached);
}

}  // namespace
