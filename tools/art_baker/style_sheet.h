#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace rune::art {

/// Just enough CSS to tell what a pose does to an element: tags, classes, ids and descendants.
class StyleSheet {
public:
    /// Keeps the rules of `css` that set `property`.
    StyleSheet(std::string_view css, std::string property);

    const std::string& Property() const { return property; }
    /// The winning rule's value, or else the element's attribute, or else nothing.
    std::string ValueFor(pugi::xml_node element) const;

private:
    /// What one element must be, such as {"g", ".head"}.
    using Compound = std::vector<std::string>;

    struct Rule {
        std::vector<Compound> selector;
        int specificity = 0;
        std::string value;
    };

    void AddRule(std::string_view selector, const std::string& value);
    std::string ValueIn(std::string_view declarations) const;

    std::string property;
    std::vector<Rule> rules;  ///< Strongest first.
};

}  // namespace rune::art
