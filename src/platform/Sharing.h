#pragma once
#include <string>

namespace Engine {

// Where a shared text went: nowhere (the share failed), to the system's share sheet, or to the clipboard, which
// the player is told about.
enum class SharedText { Failed, Sheet, Clipboard };

// The system's share sheet.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // What became of a shared picture.
    struct PictureShare {
        enum class Outcome {
            Sent,        // handed to the system
            Kept,        // kept in a place the player should be told about: `where`, the file
            NoFolder,    // there is no folder the picture could be written to
            NotWritten,  // the folder `where` did not take it (a full disk, a folder in the file's place)
            Failed,      // the system could not take the picture
        };
        Outcome outcome;
        std::string where;
    };
    // Shares a PNG picture file.
    virtual PictureShare SharePicture(const std::string& pngFile) = 0;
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
