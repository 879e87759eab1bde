// Arbitrary bytes through the INI reader and writer. Besides memory errors it checks the
// promises that the configuration store and the deck reader rely on.
#include "IniFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tallowmere::IniFile;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniFile ini = IniFile::Parse(bytes);
    Check(ini.ToBytes() == bytes);

    // Names taken from the input itself, so that lookups also hit existing sections and keys.
    const std::string_view section = bytes.substr(0, std::min<std::size_t>(size, 8));
    const std::string_view key = bytes.substr(std::min<std::size_t>(size, 8), 8);
    for (std::string_view s : {section, std::string_view("General")}) {
        for (std::string_view k : {key, std::string_view("Count")}) {
            const std::string value = ini.ReadString(s, k, "");
            Check(value.size() <= IniFile::kMaxValueLength);
            ini.ReadInteger(s, k, 0);
            ini.ValueExists(s, k);
        }
        for (const std::string& name : ini.ReadSection(s)) {
            Check(ini.ValueExists(s, name));
        }
    }

    ini.WriteString("General", "Count", "12");
    Check(IniFile::Parse(ini.ToBytes()).ReadInteger("General", "Count", 0) == 12);
    ini.WriteString(section, key, "value");

    ini.EraseSection("General");
    Check(!IniFile::Parse(ini.ToBytes()).SectionExists("General"));
    ini.DeleteKey(section, key);
    return 0;
}
