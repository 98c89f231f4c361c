#pragma once
#include <optional>
#include <string>

namespace Engine {

// The system's share sheet.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Shares a PNG picture file. Where the platform keeps the shared picture when it keeps it in a place the
    // player should be told about, an empty text when it does not, and nothing when the share failed.
    virtual std::optional<std::string> SharePicture(const std::string& pngFile) = 0;
    virtual bool ShareText(const std::string& text) = 0;
};

// The system's clipboard, for text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool SetText(const std::string& text) = 0;
};

}  // namespace Engine
