/*
 * Demangles a type's name through the C++ ABI and strips its leading namespaces, falling back to
 * the mangled name when that fails.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace sq {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Templates keep their arguments; only the leading namespaces go.
    size_t cut = name.find('<');
    // Searching back from '<' turns "sq::Box<sq::A>" into "Box<sq::A>".
    size_t colons = name.rfind("::", cut);
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace sq
