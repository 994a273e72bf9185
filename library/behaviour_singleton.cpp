/*
 * Holds the error log shared by the BehaviourSingleton templates, outside the header.
 */
#include "library/behaviour_singleton.h"

#include <string>

namespace studio {

void LogAbsentInstance(std::string_view typeName) { engine::Log::Error(std::string(typeName) + " is NULL"); }

}  // namespace studio
