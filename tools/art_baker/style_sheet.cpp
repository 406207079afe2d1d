/*
 * Answers what value one CSS property has on an element. The constructor keeps the rules that set
 * the property, sorted once so that ValueFor can stop at the first match. Comments and imports
 * must be gone from the text beforehand, as Loader sees to.
 */
#include "art_baker/style_sheet.h"

#include <algorithm>

#include <pugixml.hpp>

#include "art_baker/support.h"

namespace rune::art {
namespace {

// These make specificity a single number: #a .b g weighs 10101.
constexpr int ID_WEIGHT = 10000;
constexpr int CLASS_WEIGHT = 100;

bool HasWord(std::string_view text, std::string_view word) {
    // A hit inside a longer word is passed over: in "forehead head", head is found at 4, refused,
    // and found again at 9.
    for (auto at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || text[at - 1] == ' ') && (end == text.size() || text[end] == ' '))
            return true;
    }
    return false;
}

bool Is(pugi::xml_node element, const std::vector<std::string>& compound) {
    return std::ranges::all_of(compound, [&](std::string_view test) {
        if (test[0] == '.') return HasWord(element.attribute("class").value(), test.substr(1));
        if (test[0] == '#') return test.substr(1) == element.attribute("id").value();
        return test == "*" || test == element.name();
    });
}

// Works from the right: the last compound must fit the element itself, the others an ancestor
// each, in order. Taking the nearest fit leaves the most ancestors for the rest.
bool Matches(pugi::xml_node element, const std::vector<std::vector<std::string>>& selector) {
    auto wanted = selector.rbegin();
    if (!Is(element, *wanted++)) return false;
    for (auto above = element.parent(); above && wanted != selector.rend();
         above = above.parent()) {
        if (Is(above, *wanted)) ++wanted;
    }
    return wanted == selector.rend();
}

}  // namespace

StyleSheet::StyleSheet(std::string_view css, std::string property) : property(std::move(property)) {
    for (const std::string& rule : Split(css, "}")) {
        const std::vector<std::string> halves = Split(rule, "{");
        const std::string value = halves.size() == 2 ? ValueIn(halves[1]) : "";
        if (value.empty()) continue;
        for (const std::string& selector : Split(halves[0], ",")) AddRule(selector, value);
    }
    // Among equally specific rules the later one must win. The stable sort keeps their order and
    // the reversal puts the later one first.
    std::ranges::stable_sort(rules, {}, &Rule::specificity);
    std::ranges::reverse(rules);
}

std::string StyleSheet::ValueFor(pugi::xml_node element) const {
    if (std::string own = ValueIn(element.attribute("style").value()); !own.empty()) return own;
    for (const Rule& rule : rules) {
        if (Matches(element, rule.selector)) return rule.value;
    }
    return element.attribute(property.c_str()).value();
}

void StyleSheet::AddRule(std::string_view selector, const std::string& value) {
    Rule rule{.value = value};
    for (const std::string& word : Split(selector, " \t\r\n>")) {
        Compound& compound = rule.selector.emplace_back();
        for (const char c : word) {
            // g.head becomes g and .head with a weight of 101; a * adds nothing.
            if (c == '.' || c == '#' || compound.empty()) {
                compound.emplace_back();
                rule.specificity += c == '#' ? ID_WEIGHT : c == '.' ? CLASS_WEIGHT : c != '*';
            }
            compound.back() += c;
        }
    }
    if (!rule.selector.empty()) rules.push_back(std::move(rule));
}

std::string StyleSheet::ValueIn(std::string_view declarations) const {
    std::string value;
    for (const std::string& declaration : Split(declarations, ";")) {
        // Splitting at ! as well reduces ".5 !important" to .5. The last matching declaration
        // wins.
        const std::vector<std::string> halves = Split(declaration, ":!");
        if (halves.size() >= 2 && halves[0] == property) value = halves[1];
    }
    return value;
}

}  // namespace rune::art
