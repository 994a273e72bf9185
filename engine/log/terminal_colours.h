#pragma once
// The interface's colour tags in log lines ("<color=#RRGGBB>", "<color=#RRGGBBAA>" or a colour name such as
// "<color=green>", closed by "</color>", nesting allowed) as a terminal shows them: the tags become 24-bit
// colour escapes and leave the text. A tag whose colour is not known is removed without a colour change.
// Lines without tags come back unchanged; so does text that only looks like the start of a tag.
#include <string>
#include <string_view>

namespace engine {

std::string ColourTagsForTerminal(std::string_view line);

}  // namespace engine
