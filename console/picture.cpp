#include "console/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "console/detail/decimal.h"
#include "console/number_text.h"

namespace console {
namespace {

struct Element {
    enum Kind { literal, numeric, text } kind;
    std::string literal_text;  // literal
    int integer_positions = 0;   // numeric
    int fraction_positions = 0;  // numeric
    bool point = false;          // numeric
    int width = 0;               // text
};

std::vector<Element> parse(std::string_view picture) {
    std::vector<Element> elements;
    auto add_literal = [&](char c) {
        if (elements.empty() || elements.back().kind != Element::literal)
            elements.push_back(Element{Element::literal, {}});
        elements.back().literal_text += c;
    };
    std::size_t i = 0;
    while (i < picture.size()) {
        char c = picture[i];
        if (c == '#') {
            Element field{Element::numeric, {}};
            while (i < picture.size() && picture[i] == '#') ++field.integer_positions, ++i;
            if (i + 1 < picture.size() && picture[i] == '.' && picture[i + 1] == '#') {
                field.point = true;
                ++i;
                while (i < picture.size() && picture[i] == '#') ++field.fraction_positions, ++i;
            }
            elements.push_back(field);
        } else if (c == '\\') {
            std::size_t close = picture.find_first_not_of(' ', i + 1);
            if (close != std::string_view::npos && picture[close] == '\\') {
                Element field{Element::text, {}};
                field.width = static_cast<int>(close - i + 1);
                elements.push_back(field);
                i = close + 1;
            } else {
                add_literal(c);
                ++i;
            }
        } else {
            add_literal(c);
            ++i;
        }
    }
    return elements;
}

std::string exponent_form(float value, const Element& field) {
    int before = field.integer_positions > 1 ? field.integer_positions - 1 : 1;
    int places = field.fraction_positions;
    detail::Decimal d = detail::round_significant(detail::exact_decimal(value), 16);
    d = detail::round_significant(d, before + places);
    std::string digits = d.digits;
    int power = d.is_zero() ? 0 : d.leading_power() - (before - 1);
    const auto shown = static_cast<std::size_t>(before);
    digits.resize(shown + static_cast<std::size_t>(places), '0');
    std::string text = value < 0 ? "-" : " ";
    text += digits.substr(0, shown);
    if (field.point) text += "." + digits.substr(shown);
    std::string exponent = std::to_string(std::abs(power));
    if (exponent.size() < 2) exponent.insert(0, "0");
    return text + "E" + (power < 0 ? "-" : "+") + exponent;
}

std::string numeric(float value, const Element& field) {
    if (!std::isfinite(value)) return "%" + number_text(value);
    bool negative = value < 0;
    detail::Decimal d = detail::round_significant(detail::exact_decimal(value), 16);
    d = detail::round_places(d, field.fraction_positions);
    std::string integer, fraction;
    detail::split_fixed(d, field.fraction_positions, integer, fraction);
    int needed = static_cast<int>(integer.size()) + (negative ? 1 : 0);
    int excess = needed - field.integer_positions;
    if (excess > 4) return "%" + exponent_form(value, field);
    std::string body = (negative ? "-" : "") + (integer.empty() ? std::string("0") : integer);
    if (field.point) body += "." + fraction;
    if (excess > 0) return "%" + body;
    int shown = static_cast<int>(body.size()) - (field.point ? field.fraction_positions + 1 : 0);
    int pad = field.integer_positions - shown;
    return std::string(static_cast<std::size_t>(std::max(pad, 0)), ' ') + body;
}

std::string text_field(std::string_view text, int width) {
    const auto size = static_cast<std::size_t>(std::max(width, 0));
    std::string out(text.substr(0, size));
    out.resize(size, ' ');
    return out;
}

std::string fill(const Element& field, const Item& item) {
    if (field.kind == Element::numeric) {
        if (auto* v = std::get_if<float>(&item)) return numeric(*v, field);
        return text_field(std::get<std::string>(item), field.integer_positions +
                                                            (field.point ? 1 : 0) +
                                                            field.fraction_positions);
    }
    if (auto* s = std::get_if<std::string>(&item)) return text_field(*s, field.width);
    return text_field(number_text(std::get<float>(item)), field.width);
}

}  // namespace

std::string format_picture(std::string_view picture, std::span<const Item> items) {
    std::vector<Element> elements = parse(picture);
    bool has_field = false;
    for (const auto& e : elements) has_field |= e.kind != Element::literal;
    if (!has_field) return std::string(picture);
    std::string out;
    std::size_t i = 0;
    for (const Item& item : items) {
        while (elements[i].kind == Element::literal) {
            out += elements[i].literal_text;
            i = (i + 1) % elements.size();
        }
        out += fill(elements[i], item);
        ++i;
        while (i < elements.size() && elements[i].kind == Element::literal) out += elements[i++].literal_text;
        if (i == elements.size()) i = 0;
    }
    return out;
}

}  // namespace console
