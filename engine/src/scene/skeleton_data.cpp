// Reading skeleton files. A file is trusted in nothing: every name it refers to must exist, every
// parent must come before its child (so no cycle can be written), every number must be finite
// and within range, and every list is bounded. Any fault refuses the whole file.
#include "engine/scene/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/io/file_utils.h"
#include "engine/io/json_text.h"
#include "engine/log.h"

using nlohmann::json;

namespace engine {
namespace {
// Parses skeleton JSON into bones, slots and animations, and samples the timelines afterwards.
// readSkeletonFile fetches the text from the file source or a search folder and hands it to
// parseSkeletonData, which runs a Reader over bones, slots and animations in that order, because
// each part looks up names in those before it. Any fault is logged and gives an empty skeleton
// rather than null, so callers get no half-read data.
constexpr FileKind kSkeletonFile{"a skeleton", kMaxSkeletonFileBytes};
}  // namespace

// Gives the value at a time by straight-line blending between the two keys around it. Before the
// first key and after the last the end keys hold, and without keys the default Key comes back.
// With keys of 10 at 1 s and 30 at 3 s, time 1.5 gives f = 0.25 and so 15. The keys must be sorted
// by time, as Reader::timeline leaves them.
Key Timeline::at(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front();
  if (time >= keys.back().time) return keys.back();
  // Finds the first key strictly later than time. The two checks above ensure that it exists and
  // has a key before it. Where keys share a time, the last of them becomes k0, so such a pair
  // makes a jump.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
  const Key& k1 = *next;
  const Key& k0 = *(next - 1);
  float span = k1.time - k0.time;
  float f = span > 0 ? (time - k0.time) / span : 1;
  return {time, k0.a + (k1.a - k0.a) * f, k0.b + (k1.b - k0.b) * f};
}

namespace {

// A linear search that returns the first match, or -1 when the name is absent. The limits on list
// lengths keep its cost bounded.
template <typename T>
int indexByName(const std::vector<T>& items, const std::string& name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

constexpr float kMaxCoordinate = 1e6f;
constexpr float kMaxScale = 1e3f;

// Reading stops at the first fault; `why` says what it was.
struct Reader {
  std::string why;

  // Keeps the first message, so a caller may add a more general one on its way out without hiding
  // the cause. It returns false so that checks can end with "return fail(...)".
  bool fail(const std::string& what) {
    if (why.empty()) why = what;
    return false;
  }

  // An absent key succeeds and leaves out as it was, so callers put the default there first.
  bool number(const json& obj, const char* key, float lo, float hi, float& out,
              const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;  // keeps the default
    if (!it->is_number()) return fail(where + ": \"" + key + "\" is not a number");
    double v = it->get<double>();
    // The range is checked as a double, before narrowing, so an oversized number is refused
    // instead of overflowing the float.
    if (!std::isfinite(v) || v < lo || v > hi)
      return fail(where + ": \"" + key + "\" is out of range");
    out = static_cast<float>(v);
    return true;
  }

  bool text(const json& obj, const char* key, std::string& out, const std::string& where,
            bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) return required ? fail(where + ": no \"" + key + "\"") : true;
    if (!it->is_string()) return fail(where + ": \"" + key + "\" is not text");
    out = it->get<std::string>();
    if (out.size() > 256) return fail(where + ": \"" + key + "\" is too long");
    return true;
  }

  // Points out into the JSON document, or at a shared empty array when the key is absent, so
  // callers can loop without a null check. The pointer is good for as long as the document lives.
  bool list(const json& obj, const char* key, size_t max, const json*& out,
            const std::string& where) {
    static const json kNone = json::array();
    out = &kNone;
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_array()) return fail(where + ": \"" + key + "\" is not a list");
    if (it->size() > max) return fail(where + ": too many " + key);
    out = &*it;
    return true;
  }

  // The start of every named item of a list: an object with a name no earlier item has.
  // `where` names the item in what a fault says.
  template <typename T>
  bool namedItem(const json& item, const char* kind, const std::vector<T>& earlier,
                 std::string& name, std::string& where) {
    where = std::string(kind) + " " + std::to_string(earlier.size());
    if (!item.is_object()) return fail(where + " is not an object");
    // Until the name is known, faults call the item by its position, such as "bone 3"; from here
    // on they use its name.
    if (!text(item, "name", name, where, true)) return false;
    where = std::string(kind) + " \"" + name + "\"";
    if (indexByName(earlier, name) >= 0) return fail(where + " is named twice");
    return true;
  }

  bool bones(const json& root, SkeletonData& d) {
    const json* items;
    if (!list(root, "bones", kMaxSkeletonBones, items, "the skeleton")) return false;
    for (const json& b : *items) {
      BoneData bone;
      std::string where, parent;
      if (!namedItem(b, "bone", d.bones, bone.name, where) ||
          !text(b, "parent", parent, where, false))
        return false;
      if (!parent.empty()) {
        // d.bones holds just the bones already read, so a parent's index is always lower than its
        // child's. A bone that names itself or a later one is refused.
        bone.parent = indexByName(d.bones, parent);
        if (bone.parent < 0)
          return fail(where + ": its parent \"" + parent + "\" is not a bone before it");
      }
      if (!number(b, "x", -kMaxCoordinate, kMaxCoordinate, bone.x, where) ||
          !number(b, "y", -kMaxCoordinate, kMaxCoordinate, bone.y, where) ||
          !number(b, "rotation", -kMaxCoordinate, kMaxCoordinate, bone.rotation, where) ||
          !number(b, "scaleX", -kMaxScale, kMaxScale, bone.scaleX, where) ||
          !number(b, "scaleY", -kMaxScale, kMaxScale, bone.scaleY, where))
        return false;
      d.bones.push_back(bone);
    }
    return true;
  }

  bool slots(const json& root, SkeletonData& d) {
    const json* items;
    if (!list(root, "slots", kMaxSkeletonSlots, items, "the skeleton")) return false;
    for (const json& s : *items) {
      SlotData slot;
      std::string where, bone;
      if (!namedItem(s, "slot", d.slots, slot.name, where) || !text(s, "bone", bone, where, true) ||
          !text(s, "picture", slot.picture, where, false))
        return false;
      // Needs bones() to have run first; the slot keeps the index and not the name.
      slot.bone = indexByName(d.bones, bone);
      if (slot.bone < 0) return fail(where + ": no bone \"" + bone + "\"");
      if (!number(s, "x", -kMaxCoordinate, kMaxCoordinate, slot.x, where) ||
          !number(s, "y", -kMaxCoordinate, kMaxCoordinate, slot.y, where) ||
          !number(s, "alpha", 0, 1, slot.alpha, where))
        return false;
      d.slots.push_back(slot);
    }
    return true;
  }

  // A timeline: a list of [time, value] or [time, a, b] keys, sorted by time when read.
  bool timeline(const json& obj, const char* key, int values, float lo, float hi, Timeline& out,
                float& lastTime, const std::string& where) {
    const json* items;
    if (!list(obj, key, kMaxSkeletonKeys, items, where)) return false;
    for (const json& k : *items) {
      // Each key holds its time plus the values: [0.5, 90] for a rotation, where values is 1, and
      // [0.5, 10, 20] for a move, where it is 2.
      if (!k.is_array() || k.size() != static_cast<size_t>(values + 1))
        return fail(where + ": a \"" + key + "\" key is not [time" +
                    (values == 1 ? ", value]" : ", x, y]"));
      float v[3] = {0, 0, 0};
      for (int i = 0; i <= values; ++i) {
        const json& n = k[static_cast<size_t>(i)];
        // Anything that is not a number becomes NAN, so the one check below refuses it along with
        // infinities and values out of range.
        double x = n.is_number() ? n.get<double>() : NAN;
        // The first entry is the time and has its own limits; lo and hi apply to the values after
        // it.
        float l = i == 0 ? 0 : lo, h = i == 0 ? kMaxSkeletonDuration : hi;
        if (!std::isfinite(x) || x < l || x > h)
          return fail(where + ": a \"" + key + "\" key has a bad number");
        v[i] = static_cast<float>(x);
      }
      out.keys.push_back({v[0], v[1], v[2]});
      // Shared by all timelines of one animation, so it ends as the time of the latest key among
      // them.
      lastTime = std::max(lastTime, v[0]);
    }
    // The sort is stable, so keys with equal times keep their order in the file, and that order
    // decides which value a jump starts from and which it lands on.
    std::stable_sort(out.keys.begin(), out.keys.end(),
                     [](const Key& x, const Key& y) { return x.time < y.time; });
    return true;
  }

  bool animation(const json& a, SkeletonData& d) {
    std::string where = "animation " + std::to_string(d.animations.size());
    if (!a.is_object()) return fail(where + " is not an object");
    AnimationData anim;
    if (!text(a, "name", anim.name, where, true)) return false;
    where = "animation \"" + anim.name + "\"";
    // The animation joins the list at the very end of this method, so a match here is an earlier
    // one.
    if (d.findAnimation(anim.name)) return fail(where + " is named twice");
    float last = 0;
    const json* items;
    if (!list(a, "bones", kMaxSkeletonBones, items, where)) return false;
    for (const json& b : *items) {
      BoneTimelines t;
      std::string bone;
      // If text() failed, its more exact message is already in why and stays; this one shows when
      // the entry is not an object.
      if (!b.is_object() || !text(b, "bone", bone, where, true))
        return fail(where + ": a bone timeline names no bone");
      // Looks among the bones of this same file, read before any animation.
      t.bone = d.findBone(bone);
      if (t.bone < 0) return fail(where + ": no bone \"" + bone + "\"");
      if (!timeline(b, "rotate", 1, -kMaxCoordinate, kMaxCoordinate, t.rotate, last, where) ||
          !timeline(b, "translate", 2, -kMaxCoordinate, kMaxCoordinate, t.translate, last, where) ||
          !timeline(b, "scale", 2, -kMaxScale, kMaxScale, t.scale, last, where))
        return false;
      anim.bones.push_back(std::move(t));
    }
    if (!list(a, "slots", kMaxSkeletonSlots, items, where)) return false;
    for (const json& s : *items) {
      SlotTimelines t;
      std::string slot;
      if (!s.is_object() || !text(s, "slot", slot, where, true))
        return fail(where + ": a slot timeline names no slot");
      t.slot = d.findSlot(slot);
      if (t.slot < 0) return fail(where + ": no slot \"" + slot + "\"");
      if (!timeline(s, "alpha", 1, 0, 1, t.alpha, last, where)) return false;
      anim.slots.push_back(std::move(t));
    }
    // The default length is the latest key's time. A "duration" in the file replaces it and may be
    // longer or shorter than that.
    anim.duration = last;
    if (!number(a, "duration", 0, kMaxSkeletonDuration, anim.duration, where)) return false;
    d.animations.push_back(std::move(anim));
    return true;
  }

  bool animations(const json& root, SkeletonData& d) {
    const json* items;
    if (!list(root, "animations", kMaxSkeletonAnimations, items, "the skeleton")) return false;
    for (const json& a : *items)
      if (!animation(a, d)) return false;
    return true;
  }
};

}  // namespace

int SkeletonData::findBone(const std::string& name) const {
  return indexByName(bones, name);
}
int SkeletonData::findSlot(const std::string& name) const {
  return indexByName(slots, name);
}
// The pointer leads into the animations vector, so it lasts only as long as this SkeletonData
// lives and the vector is not changed.
const AnimationData* SkeletonData::findAnimation(const std::string& name) const {
  int i = indexByName(animations, name);
  return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

std::shared_ptr<const SkeletonData> parseSkeletonData(const std::string& text,
                                                      const std::string& name) {
  auto empty = std::make_shared<const SkeletonData>();
  // Checked before parsing, so oversized text costs no parsing work. It also covers callers that
  // pass text of their own.
  if (text.size() > kMaxSkeletonFileBytes) {
    log("skeleton: \"%s\" is larger than %zu bytes; the skeleton is empty", name.c_str(),
        kMaxSkeletonFileBytes);
    return empty;
  }
  std::string why = "not a JSON object";
  std::optional<json> parsed = parseJsonText(text, &why);
  if (!parsed || !parsed->is_object()) {
    log("skeleton: \"%s\": %s; the skeleton is empty", name.c_str(),
        parsed ? "not a JSON object" : why.c_str());
    return empty;
  }
  const json& root = *parsed;
  auto d = std::make_shared<SkeletonData>();
  Reader r;
  // The || chain stops at the first part that fails. What d holds by then is thrown away and the
  // empty skeleton returned.
  if (!r.bones(root, *d) || !r.slots(root, *d) || !r.animations(root, *d)) {
    log("skeleton: \"%s\": %s; the skeleton is empty", name.c_str(), r.why.c_str());
    return empty;
  }
  return d;
}

std::shared_ptr<const SkeletonData> readSkeletonFile(const std::string& name) {
  auto* files = FileUtils::getInstance();
  auto tooLarge = [&name] {
    log("skeleton: \"%s\" is not a regular file of at most %zu bytes; the skeleton is empty",
        name.c_str(), kMaxSkeletonFileBytes);
    return std::make_shared<const SkeletonData>();
  };
  // A name no search folder holds comes from the file source, its size known once it is read.
  if (auto bytes = files->readFromSource(name)) {
    // Source data arrives whole, so its size can be tested only now; for a file in a folder the
    // limit goes to readText inside kSkeletonFile.
    if (bytes->size() > kMaxSkeletonFileBytes) return tooLarge();
    return parseSkeletonData(
        std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()), name);
  }
  std::string path = files->fullPathForFilename(name);
  if (path.empty()) return std::make_shared<const SkeletonData>();  // the lookup logged it
  std::string why;
  auto text = files->readText(path, kSkeletonFile, &why);
  if (!text) {
    log("skeleton: \"%s\": %s; the skeleton is empty", name.c_str(), why.c_str());
    return std::make_shared<const SkeletonData>();
  }
  return parseSkeletonData(*text, name);
}

}  // namespace engine
