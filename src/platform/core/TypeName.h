#pragma once
#include <string>
#include <typeinfo>

namespace sq {

// A class's own name without its namespaces ("MenuControler"), as the trace and the button listing show it.
std::string TypeName(const std::type_info& type);

}  // namespace sq
