#pragma once
// A check that a text is a well-formed XML document (XML 1.0, no DTD):
// UTF-8 of XML characters only, one root element, tags that nest and
// match, attributes quoted and unique, no stray < or &, only the five
// predefined entities and character references to XML characters.
#include <string>
#include <string_view>

namespace fuzz {

// The first fault with its byte offset, or empty when well-formed.
std::string xml_problem(std::string_view document);

}  // namespace fuzz
