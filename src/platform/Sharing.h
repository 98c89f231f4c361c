#pragma once
#include <optional>
#include <string>

namespace Engine {

// Where a shared text went: nowhere (the share failed), to the system's share sheet, or to the clipboard, which
// the player is told about.
enum class SharedText { Failed, Sheet, Clipboard };

// The system's share sheet.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Shares a PNG picture file. Where the platform keeps the shared picture when it keeps it in a place the
    // player should be told about, an empty text when it does not, and nothing when the share failed.
    virtual std::optional<std::string> SharePicture(const std::string& pngFile) = 0;
    virtual SharedText ShareText(const std::string& text) = 0;
    // Whether pictures can be shared here at all (some browsers share only texts).
    virtual bool SharesPictures() const { return true; }
};

// The system's clipboard, for text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool SetText(const std::string& text) = 0;
};

}  // namespace Engine
