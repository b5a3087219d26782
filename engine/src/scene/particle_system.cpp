// Particle systems: emission at a steady rate for the duration, gravity or radial motion, and
// quads drawn through the renderer. Particles are born in the world: when the emitter moves
// they stay where they were (as a shower left behind by a moving tool).
#include "engine/scene/particle_system.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/io/file_utils.h"
#include "engine/io/plist.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "scene/particle_config.h"
#include "scene/particle_texture.h"

namespace engine {
namespace {
// Turns particle definitions into moving quads. initWithFile takes its definition from a cache
// keyed by path, and both init methods end in setUp, which fills cfg_, picks the texture and
// starts emission afresh. Once the node has entered, the scheduled update emits new particles,
// then ages, moves and drops them, and draw builds a quad for each one left. emit rolls the random
// values once at birth and stores rates of change per second in the particle, so step has no
// random part.
constexpr const char* kUpdateKey = "particle system update";

float clamp01(float v) {
  return std::clamp(v, 0.f, 1.f);
}

Color4F clampColor(Color4F c) {
  return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)};
}

// Our textures carry premultiplied colour, so "times source alpha" is already in the texel.
BlendFunc blendFor(const ParticleSystem::Config& c) {
  auto src = static_cast<uint32_t>(c.blendSrc), dst = static_cast<uint32_t>(c.blendDst);
  // A source factor of kSrcAlpha becomes kOne, since multiplying a premultiplied texel by its
  // alpha again would darken soft edges.
  return {src == kSrcAlpha ? static_cast<uint32_t>(kOne) : src, dst};
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

Color4B tint(const Color4F& c) {
  auto byte = [](float v) { return static_cast<uint8_t>(clamp01(v) * 255 + 0.5f); };
  float a = clamp01(c.a);
  return {byte(c.r * a), byte(c.g * a), byte(c.b * a), byte(a)};
}
}  // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
  auto p = std::make_shared<ParticleSystem>();
  p->initWithFile(plistFile);
  return p;
}

ParticleSystem::ParticleSystem() : cfg_(std::make_unique<Config>()) {
  anchor_ = {0.5f, 0.5f};
}
// Defined here, where Config is a complete type, as the unique_ptr in cfg_ needs for deleting it.
ParticleSystem::~ParticleSystem() = default;

namespace {
// A definition as its file held it when it was read, with what was said about it.
struct Definition {
  struct stat file {};
  std::optional<PlistDict> dict;  // nullopt: the system is empty
  std::string dir;
  bool sayTextureFault = true;
};

// Compares device, inode, size and modification time to the nanosecond, so a file replaced by
// another of the same size still counts as changed.
bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Reads, checks and says what is wrong with the definition at path.
Definition readDefinition(const std::string& file, const std::string& path) {
  Definition def;
  std::string why;
  auto text = FileUtils::getInstance()->readText(path, kParticleFile, &why);
  std::optional<PlistDict> d = text ? parsePlist(*text, &why) : std::nullopt;
  if (!d) {
    log("particle: \"%s\": %s; the system is empty", file.c_str(), why.c_str());
    return def;
  }
  std::vector<std::string> missing, clamped;
  // The parsed values are dropped here; this call is just for the two lists. setUp reads the
  // dictionary again for each system.
  readParticleConfig(*d, &missing, &clamped);
  if (!missing.empty()) {
    log("particle: \"%s\": no %s; the system is empty", file.c_str(), joined(missing).c_str());
    return def;
  }
  if (!clamped.empty())
    log("particle: \"%s\": %s out of range; the nearest sane values are used", file.c_str(),
        joined(clamped).c_str());
  def.dict = std::move(d);
  def.dir = std::filesystem::path(path).parent_path().string();
  return def;
}

// The definition at path, read again only when the file has changed.
Definition& definition(const std::string& file, const std::string& path) {
  // Failed definitions are kept too, with dict empty, so a broken file is reported once and not at
  // every burst.
  static std::map<std::string, Definition> read;
  struct stat now {};
  ::stat(path.c_str(), &now);
  auto it = read.find(path);
  if (it == read.end() || !sameFile(it->second.file, now)) {
    Definition def = readDefinition(file, path);
    // The stat was taken before the read. If the file changes in between, the next look-up sees a
    // difference and reads it again.
    def.file = now;
    it = read.insert_or_assign(path, std::move(def)).first;
  }
  return it->second;
}
}  // namespace

bool ParticleSystem::initWithFile(const std::string& file) {
  // Seeding from the name makes systems of one file repeat the same random sequence within a run.
  rng_.seed(static_cast<uint32_t>(std::hash<std::string>{}(file)) | 1u);
  // A name found nowhere has had its log line from the file look-up already. One that no folder
  // holds while a file source stands behind them is read from the source, its textures looked
  // for beside it there.
  auto* files = FileUtils::getInstance();
  std::string path =
      files->isFileExist(file) || !files->hasFileSource() ? files->fullPathForFilename(file) : file;
  Definition* def = path.empty() ? nullptr : &definition(file, path);
  // An empty dictionary still goes through setUp, so particles and texture of an earlier
  // definition do not linger after a failed load.
  if (!def || !def->dict) {
    bool quiet = false;
    setUp(PlistDict{}, "", &quiet);
    return false;
  }
  return setUp(*def->dict, def->dir, &def->sayTextureFault);
}

bool ParticleSystem::initWithDictionary(const PlistDict& d, const std::string& dir) {
  bool say = true;
  return setUp(d, dir, &say);
}

bool ParticleSystem::setUp(const PlistDict& d, const std::string& dir, bool* sayTextureFault) {
  *cfg_ = readParticleConfig(d, nullptr);
  Config& c = *cfg_;
  maxParticles_ = std::max(0, static_cast<int>(c.maxParticles));
  duration_ = c.duration;
  blend_ = blendFor(c);
  particles_.clear();
  // Caps just the memory taken up front; the vector can still grow to maxParticles_ beyond that.
  particles_.reserve(static_cast<size_t>(std::min(maxParticles_, 10000)));
  texture_.reset();
  if (maxParticles_ > 0) {
    std::string why;
    texture_ = loadParticleTexture(d, dir, &why);
    if (!texture_) {
      // The flag belongs to the cached definition when a file is used, so the fault is logged once
      // until the file is read again.
      if (*sayTextureFault) log("particle: %s; particles show the placeholder", why.c_str());
      *sayTextureFault = false;
      texture_ = TextureCache::getInstance()->placeholder();
    }
  }
  resetSystem();
  return true;
}

// Ends emission only. Living particles stay in the list, and update carries them on until their
// time runs out.
void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = duration_;
  emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  schedule([this](float dt) { update(dt); }, kUpdateKey);
}

float ParticleSystem::random11() {
  return std::uniform_real_distribution<float>(-1.f, 1.f)(rng_);
}

void ParticleSystem::emit(Vec2 origin) {
  const Config& c = *cfg_;
  Particle p;
  p.origin = origin;
  p.pos = {c.posVar.x * random11(), c.posVar.y * random11()};
  p.timeToLive = std::max(0.f, c.life + c.lifeVar * random11());
  // Floors the divisor of the rates below, so a lifetime of 0 does not divide by zero. timeToLive
  // itself stays 0, and update drops such a particle in the same frame.
  float life = std::max(p.timeToLive, 1e-4f);
  auto colour = [this](Color4F base, Color4F var) {
    return clampColor({base.r + var.r * random11(), base.g + var.g * random11(),
                       base.b + var.b * random11(), base.a + var.a * random11()});
  };
  p.color = colour(c.startColor, c.startColorVar);
  Color4F end = colour(c.endColor, c.endColorVar);
  // Change per second that reaches the end colour at death: red from 1 to 0 over 2 seconds gives
  // -0.5.
  p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life,
                  (end.b - p.color.b) / life, (end.a - p.color.a) / life};
  p.size = std::max(0.f, c.startSize + c.startSizeVar * random11());
  float endSize =
      c.endSize == kSameAsStart ? p.size : std::max(0.f, c.endSize + c.endSizeVar * random11());
  p.deltaSize = (endSize - p.size) / life;
  p.rotation = c.startSpin + c.startSpinVar * random11();
  p.deltaRotation = (c.endSpin + c.endSpinVar * random11() - p.rotation) / life;
  float a = degToRad(c.angle + c.angleVar * random11());
  if (c.emitter == Config::Gravity) {
    float speed = c.speed + c.speedVar * random11();
    p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
    p.radialAccel = c.radialAccel + c.radialAccelVar * random11();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * random11();
    // Negated because atan2 measures counterclockwise while draw turns clockwise: a particle
    // flying straight up gets -90.
    if (c.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180 / kPi;
  } else {
    float start = c.startRadius + c.startRadiusVar * random11();
    float endR = c.endRadius == kSameAsStart ? start : c.endRadius + c.endRadiusVar * random11();
    p.radius = start;
    p.deltaRadius = (endR - start) / life;
    p.angle = a;
    // Holds radians per second despite its name, matching p.angle, which step advances by it.
    p.degreesPerSecond = degToRad(c.rotatePerSecond + c.rotatePerSecondVar * random11());
  }
  particles_.push_back(p);
}

void ParticleSystem::step(Particle& p, float dt) const {
  const Config& c = *cfg_;
  if (c.emitter == Config::Gravity) {
    Vec2 radial;
    // A particle exactly on its origin has no outward direction. The check avoids dividing by zero
    // and leaves gravity as the sole pull.
    if (float len = p.pos.length(); len > 0) radial = p.pos * (1 / len);
    // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
    Vec2 tangential(-radial.y, radial.x);
    Vec2 acc = radial * p.radialAccel + tangential * p.tangentialAccel + c.gravity;
    // Velocity changes before position, so the new speed already counts in this frame.
    p.dir += acc * dt;
    p.pos += p.dir * dt;
  } else {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.deltaRadius * dt;
    // Replaces the position outright, so the random offset given by posVar at birth has no effect
    // on radial emitters.
    p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
  }
  p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
             p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
  p.size = std::max(0.f, p.size + p.deltaSize * dt);
  p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
  const Config& c = *cfg_;
  if (active_ && c.emissionRate > 0) {
    float interval = 1 / c.emissionRate;
    auto max = static_cast<size_t>(maxParticles_);
    // Time is not saved up while the system is full; otherwise a burst would follow as soon as
    // places came free.
    if (particles_.size() < max) emitCounter_ += dt;
    Vec2 origin = nodeToWorldTransform().apply({0, 0});
    // At 10 particles a second and a dt of 0.25, the interval is 0.1: two are born and 0.05 stays
    // in the counter for the next frame.
    while (particles_.size() < max && emitCounter_ > interval) {
      emit(origin);
      emitCounter_ -= interval;
    }
  }
  if (active_) {
    elapsed_ += dt;
    // A negative duration emits without end. The check follows emission, so the frame that passes
    // the duration still gives its particles.
    if (duration_ >= 0 && elapsed_ > duration_) stopSystem();
  }
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive > 0) {
      step(p, dt);
      ++i;
    } else {
      // The last particle fills the gap and i stays put, so the moved one is aged in this same
      // pass. Removal is cheap this way but does not keep the drawing order.
      p = particles_.back();
      particles_.pop_back();
    }
  }
  // Must stay the last statement: the parent may hold the last reference to this node.
  if (!active_ && particles_.empty() && autoRemove_ && getParent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& r, const AffineTransform& t) {
  if (particles_.empty() || !texture_) return;
  // Particles stay where they were born: undo the emitter's move since then.
  AffineTransform world = nodeToWorldTransform();
  AffineTransform toLocal = world.inverse();
  Vec2 here = world.apply({0, 0});
  for (const Particle& p : particles_) {
    // If the emitter has moved from x = 100 to 130, d is -30 in x, which cancels the move. As d is
    // an offset, just the linear part of toLocal is applied to it, without the translation.
    Vec2 d = p.origin - here;
    Vec2 center =
        p.pos + Vec2(toLocal.a * d.x + toLocal.c * d.y, toLocal.b * d.x + toLocal.d * d.y);
    float h = p.size / 2;
    float rad = degToRad(p.rotation);
    float cs = std::cos(rad), sn = std::sin(rad);
    // Clockwise turn of the corner offsets (x, y) -> (x cos + y sin, -x sin + y cos).
    auto corner = [&](float x, float y) {
      return t.apply(center + Vec2(x * cs + y * sn, -x * sn + y * cs));
    };
    Color4B col = tint(p.color);
    Vertex v[4] = {{corner(-h, -h), {0, 1}, col},
                   {corner(h, -h), {1, 1}, col},
                   {corner(h, h), {1, 0}, col},
                   {corner(-h, h), {0, 0}, col}};
    r.drawQuad(texture_.get(), v, blend_);
  }
}

}  // namespace engine
