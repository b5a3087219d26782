// The app's files read through the glue object: a name that no search folder holds is asked of
// its readFile, which on a phone reads the app's own package (the install-time asset pack through
// the asset manager). Called on the game's thread, as every service is.
#include "engine/log.h"
#include "phone/java_services.h"

namespace phone {
namespace {
// Far above any file of the pack (the largest is under 2 MB); more is taken for a fault.
constexpr jsize kLargestFile = 64 << 20;
}  // namespace

engine::FileUtils::FileSource makeJavaFiles(std::shared_ptr<JavaServices> services) {
  return [services](const std::string& name) -> std::optional<std::vector<uint8_t>> {
    JNIEnv* e = services->env();
    if (!e || !services->has(Service::ReadFile)) return std::nullopt;
    jnisupport::Args a(e);
    auto got = services->call(Service::ReadFile, a.str(name));
    if (!got || !got->l) return std::nullopt;
    jnisupport::LocalRef array(e, got->l);
    auto bytes = static_cast<jbyteArray>(array.get());
    jsize size = e->GetArrayLength(bytes);
    if (size > kLargestFile) {
      engine::log("phone: readFile(\"%s\") gave %d bytes, more than any file of the pack; not read",
                  name.c_str(), static_cast<int>(size));
      return std::nullopt;
    }
    std::vector<uint8_t> out(static_cast<size_t>(size));
    e->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(out.data()));
    return out;
  };
}

}  // namespace phone
