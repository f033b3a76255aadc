/*
 * Wraps an ordered nlohmann tree in an immutable, shared node. Copies of a `Json` share that node,
 * while taking a member or an element copies its subtree into a node of its own. Every read goes
 * through `Value`, which puts a null tree in place of an absent node, so a default `Json` needs no
 * special case.
 */
#include "Platform/Json.h"

#include <charconv>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

using Tree = nlohmann::ordered_json;

// NOLINTNEXTLINE(bugprone-exception-escape): moving a tree throws nothing; the check cannot see that far.
struct Json::Node {
    Tree tree;
};

namespace {

// Copying and printing a tree recurse, so a reply of nothing but brackets must not build one.
constexpr int maxDepth = 64;

}  // namespace

Json::Json(Node value) : node(std::make_shared<Node>(std::move(value))) {}

const Json::Node& Json::Value() const {
    static const Node null;
    return node ? *node : null;
}

Json Json::Parse(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Tree::parse_event_t, Tree&) {
        // Once set, the flag stays set and every later event is refused, so the rest of the text
        // adds nothing to the tree.
        tooDeep |= depth > maxDepth;
        return !tooDeep;
    };
    // The last argument turns exceptions off: bad text comes back as a discarded tree.
    Tree tree = Tree::parse(text, watchDepth, false);
    return tooDeep || tree.is_discarded() ? Json() : Json(Node{std::move(tree)});
}

Json Json::Text(const std::string& value) { return Json(Node{value}); }

Json Json::Number(double value) {
    // Whole numbers are stored as integers so that 3.0 prints as 3, while 2.5 stays as it is. The
    // bound keeps the cast in range and shuts out infinity.
    const bool whole = std::trunc(value) == value && std::abs(value) < 1e15;
    return Json(Node{whole ? Tree(static_cast<int64_t>(value)) : Tree(value)});
}

Json Json::Array(const std::vector<Json>& elements) {
    Tree tree = Tree::array();
    for (const Json& element : elements) tree.push_back(element.Value().tree);
    return Json(Node{std::move(tree)});
}

Json Json::Object(const std::vector<Member>& members) {
    Tree tree = Tree::object();
    // A repeated key keeps its first place but takes the last value.
    for (const auto& [key, value] : members) tree[key] = value.Value().tree;
    return Json(Node{std::move(tree)});
}

bool Json::IsNull() const { return Value().tree.is_null(); }
bool Json::IsObject() const { return Value().tree.is_object(); }
bool Json::IsArray() const { return Value().tree.is_array(); }
bool Json::IsText() const { return Value().tree.is_string(); }
bool Json::IsNumber() const { return Value().tree.is_number(); }
bool Json::IsBool() const { return Value().tree.is_boolean(); }

Json Json::operator[](const std::string& key) const {
    const Tree& tree = Value().tree;
    return tree.contains(key) ? Json(Node{tree[key]}) : Json();
}

Json Json::operator[](int index) const {
    const Tree& tree = Value().tree;
    // A negative index turns into a huge one and so fails the size check.
    const auto place = static_cast<size_t>(index);
    return IsArray() && place < tree.size() ? Json(Node{tree[place]}) : Json();
}

std::vector<Json> Json::Elements() const {
    std::vector<Json> elements;
    // Iterating over a single value such as a number would yield that value once, hence the check
    // for an array.
    if (!IsArray()) return elements;
    for (const Tree& element : Value().tree) elements.push_back(Json(Node{element}));
    return elements;
}

std::vector<Json::Member> Json::Members() const {
    std::vector<Member> members;
    if (!IsObject()) return members;
    for (const auto& member : Value().tree.items()) {
        members.emplace_back(member.key(), Json(Node{member.value()}));
    }
    return members;
}

double Json::AsDouble() const {
    if (IsNumber()) return Value().tree.get<double>();
    const std::string text = AsText();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12.5" gives 12.5, but "12px" gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

int Json::AsInt() const {
    const double value = AsDouble();
    // NaN fails both comparisons and gives 0. The cast drops the fraction towards zero: -2.9
    // becomes -2.
    return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
}

bool Json::AsBool() const { return IsBool() && Value().tree.get<bool>(); }

std::string Json::AsText() const {
    if (IsNull()) return {};
    return IsText() ? Value().tree.get<std::string>() : ToString();
}

std::string Json::ToString() const {
    // Invalid UTF-8 is printed as replacement characters; the default handler would throw.
    return Value().tree.dump(-1, ' ', false, Tree::error_handler_t::replace);
}
