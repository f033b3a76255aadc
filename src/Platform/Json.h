#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A JSON value that never changes. Reading is forgiving: whatever is missing or of another kind reads as
// null, 0 or empty text.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json() = default;
    // Null when the text is not JSON.
    static Json Parse(std::string_view text);
    static Json Text(const std::string& value);
    static Json Number(double value);
    static Json Array(const std::vector<Json>& elements);
    static Json Object(const std::vector<Member>& members);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsBool() const;

    Json operator[](const std::string& key) const;
    Json operator[](int index) const;
    std::vector<Json> Elements() const;
    // In the order in which they were written.
    std::vector<Member> Members() const;

    // Numbers written as text count. `AsInt` drops a fraction and gives 0 beyond the range of its type.
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    int AsInt() const;
    bool AsBool() const;
    // A string's own text, nothing for null, and the compact JSON of any other value.
    std::string AsText() const;
    // Compact JSON.
    std::string ToString() const;

private:
    struct Node;

    explicit Json(Node value);
    const Node& Value() const;

    std::shared_ptr<const Node> node;
};
