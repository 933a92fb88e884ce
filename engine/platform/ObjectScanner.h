#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// One member of a JSON object, as its bytes stand in the file.
struct Member {
    std::string_view key;  ///< With its quotes.
    std::string_view value;
    bool halfSurrogatePair = false;  ///< An escape of one, in the key or anywhere in the value.
};

/// Splits the object that the whole of a file holds into its members, byte for byte, so that what the game
/// does not set can be written back as it was. It notes which members hold half a surrogate pair, which no
/// reader can turn into a text. The grammar within each key and value is left to the parser.
class ObjectScanner {
public:
    explicit ObjectScanner(std::string_view bytes);

    /// Nothing when the bytes are not one object.
    [[nodiscard]] std::optional<std::vector<Member>> members();

private:
    void skipSpace();
    [[nodiscard]] bool take(char wanted);
    [[nodiscard]] std::optional<std::string_view> value();
    [[nodiscard]] bool skipValue();
    [[nodiscard]] std::optional<std::string_view> string();
    [[nodiscard]] bool nested();
    [[nodiscard]] bool word();

    std::string_view rest_;
    bool halfSurrogatePair_ = false;
};

}  // namespace engine
