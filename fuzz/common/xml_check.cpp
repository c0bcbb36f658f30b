/*
 * Checks a document for well-formedness in two passes. xml_problem first decodes the whole text
 * and refuses malformed UTF-8 or characters outside XML; then a Parser walks it byte by byte, with
 * `pos` as its one cursor: declaration, misc, root element, content, misc, end. The names of open
 * elements lie on a stack that element_start and content share, so nesting costs no recursion.
 * Each parsing step returns false after a failure, and the first message, kept in `problem`, is
 * the answer.
 */
#include "fuzz/common/xml_check.h"

#include <set>
#include <vector>

#include "numeric/utf8.h"

namespace fuzz {
namespace {

bool xml_char(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Bytes from 0x80 up all count as name characters, so a multi-byte character passes whole without
// being decoded.
bool name_start(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || u >= 0x80;
}

bool name_char(char c) { return name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct Parser {
    std::string_view doc;
    std::size_t pos = 0;
    std::string problem;

    // The first message wins, with `pos` as it stands at the call. Returning false lets a caller
    // leave with `return fail(...)`.
    bool fail(const std::string& what) {
        if (problem.empty()) problem = what + " at byte " + std::to_string(pos);
        return false;
    }
    // substr throws when `pos` lies past the end, so each advance must stop at doc.size() at the
    // latest; near the end the shorter piece just compares unequal.
    bool at(std::string_view s) const { return doc.substr(pos, s.size()) == s; }
    bool more() const { return pos < doc.size(); }
    void skip_space() {
        while (more() && space(doc[pos])) ++pos;
    }
    bool name(std::string& out) {
        if (!more() || !name_start(doc[pos])) return fail("a name expected");
        const std::size_t start = pos;
        while (more() && name_char(doc[pos])) ++pos;
        out = std::string(doc.substr(start, pos - start));
        return true;
    }
    // &lt; &gt; &amp; &quot; &apos; &#N; &#xN;
    bool reference() {
        const std::size_t semi = doc.find(';', pos);
        if (semi == std::string_view::npos) return fail("an unterminated reference");
        const std::string_view ref = doc.substr(pos + 1, semi - pos - 1);
        pos = semi + 1;
        if (ref == "lt" || ref == "gt" || ref == "amp" || ref == "quot" || ref == "apos") return true;
        if (ref.size() < 2 || ref[0] != '#') return fail("an unknown entity");
        const bool hex = ref[1] == 'x';
        unsigned long value = 0;
        std::size_t digits = 0;
        for (char c : ref.substr(hex ? 2 : 1)) {
            const int d = c >= '0' && c <= '9' ? c - '0' : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10 : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return fail("a bad character reference");
            value = value * (hex ? 16 : 10) + static_cast<unsigned long>(d);
            // Tested on each digit, this keeps `value` from overflowing: the largest result is
            // 0x10FFFF * 16 + 15. "&#x41;" gives 4, then 4 * 16 + 1 = 65.
            if (value > 0x10FFFF) return fail("a character reference beyond U+10FFFF");
            ++digits;
        }
        if (digits == 0 || !xml_char(static_cast<char32_t>(value))) return fail("a reference to no XML character");
        return true;
    }
    bool skip_until(std::string_view end, const char* what) {
        const std::size_t found = doc.find(end, pos);
        if (found == std::string_view::npos) return fail(std::string("an unterminated ") + what);
        pos = found + end.size();
        return true;
    }
    bool attributes(bool& empty_element);
    bool element_start(std::vector<std::string>& open);
    bool content(std::vector<std::string>& open);
    bool misc();
};

bool Parser::attributes(bool& empty_element) {
    std::set<std::string> seen;
    while (true) {
        // Noted before the space is skipped: b="1"c="2" fails at c, while ">" and "/>" need no
        // space before them.
        const bool separated = more() && space(doc[pos]);
        skip_space();
        // The comma expression's value is that of the assignment, here true; the next line assigns
        // false and so must add its own true.
        if (at("/>")) return pos += 2, empty_element = true;
        if (at(">")) return pos += 1, empty_element = false, true;
        if (!separated) return fail("no space before an attribute");
        std::string attribute;
        if (!name(attribute)) return false;
        if (!seen.insert(attribute).second) return fail("attribute " + attribute + " twice");
        skip_space();
        if (!at("=")) return fail("no = after an attribute");
        ++pos;
        skip_space();
        if (!more() || (doc[pos] != '"' && doc[pos] != '\'')) return fail("an unquoted attribute");
        const char quote = doc[pos++];
        while (more() && doc[pos] != quote) {
            if (doc[pos] == '<') return fail("< in an attribute");
            if (doc[pos] == '&') {
                if (!reference()) return false;
            } else {
                ++pos;
            }
        }
        if (!more()) return fail("an unterminated attribute");
        ++pos;
    }
}

bool Parser::element_start(std::vector<std::string>& open) {
    ++pos;  // '<'
    std::string tag;
    bool empty_element = false;
    if (!name(tag) || !attributes(empty_element)) return false;
    // An empty element is never pushed: as the root it leaves the stack empty, and content returns
    // at once.
    if (!empty_element) open.push_back(tag);
    return true;
}

// Character data, references, comments, CDATA, instructions and elements
// until the element opened last is closed.
bool Parser::content(std::vector<std::string>& open) {
    while (!open.empty()) {
        if (!more()) return fail("unclosed element " + open.back());
        if (at("</")) {
            pos += 2;
            std::string tag;
            if (!name(tag)) return false;
            skip_space();
            if (!at(">") || tag != open.back()) return fail("end tag " + tag + " does not close " + open.back());
            ++pos;
            open.pop_back();
        } else if (at("<!--")) {
            if (!skip_until("-->", "comment")) return false;
        } else if (at("<![CDATA[")) {
            if (!skip_until("]]>", "CDATA section")) return false;
        } else if (at("<?")) {
            if (!skip_until("?>", "instruction")) return false;
        } else if (at("<")) {
            // Must follow the longer prefixes, which also begin with '<'. Anything else, such as a
            // DOCTYPE, fails in name at the '!'.
            if (!element_start(open)) return false;
        } else if (at("&")) {
            if (!reference()) return false;
        } else if (at("]]>")) {
            return fail("]]> in character data");
        } else {
            ++pos;
        }
    }
    return true;
}

// Space, comments and instructions around the root element.
bool Parser::misc() {
    while (true) {
        skip_space();
        if (at("<!--")) {
            if (!skip_until("-->", "comment")) return false;
        } else if (at("<?") && !at("<?xml ")) {
            if (!skip_until("?>", "instruction")) return false;
        } else {
            // Stopping at something unknown is no failure: the caller decides whether a root
            // element or the end belongs here.
            return true;
        }
    }
}

}  // namespace

std::string xml_problem(std::string_view document) {
    Parser p{document, 0, ""};
    for (std::size_t i = 0; i < document.size();) {
        const numeric::Utf8Sequence s = numeric::utf8_at(document, i);
        // ASCII bytes never occur inside a valid multi-byte sequence, so after this pass the
        // parser may look for '<' or '&' by byte. Returning on length 0 also keeps the loop from
        // standing still.
        if (s.length == 0 || !xml_char(s.code)) return "no XML character at byte " + std::to_string(i);
        i += s.length;
    }
    if (p.at("<?xml ") && !p.skip_until("?>", "declaration")) return p.problem;
    if (!p.misc()) return p.problem;
    // An empty document ends here too. fail runs for its message alone, and the comma hands back
    // `problem`.
    if (!p.at("<") || p.at("</") || p.at("<!")) return p.fail("no root element"), p.problem;
    std::vector<std::string> open;
    if (!p.element_start(open) || !p.content(open) || !p.misc()) return p.problem;
    if (p.more()) return p.fail("text after the root element"), p.problem;
    return "";
}

}  // namespace fuzz
