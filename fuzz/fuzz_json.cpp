// The layer under every data file: a whole file read, then typed reads of every kind, nested objects and
// lists included, as the records make them.
#include "Scratch.h"
#include "platform/core/Log.h"
#include "platform/services/JsonFile.h"
#include "platform/services/JsonReader.h"

namespace {

struct Item {
    static Item FromJson(const sq::JsonReader& r) {
        (void)r.Int("n", 0);
        (void)r.Vector3("v", sq::Vec3(0));
        (void)r.Strings("s");
        return {};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sq;
    std::filesystem::path file = fuzz::Scratch() / "data.json";
    fuzz::Put(file, data, size);
    JsonFile::Result r = JsonFile::Read(file);
    if (r.status != JsonFile::Status::Ok) return 0;
    JsonReader reader(r.value, "data.json");
    (void)reader.Int("a");
    (void)reader.Float("b", 1.f);
    (void)reader.Bool("c", false);
    (void)reader.String("d", "");
    (void)reader.Vector3("e");
    JsonReader inner = reader.Object("f");
    (void)inner.Int("g", 0);
    (void)reader.Objects<Item>("h");
    (void)reader.error();
    // The log keeps its lines for tests; here they would look like memory growing with every input.
    Log::ClearCaptured();
    return 0;
}
