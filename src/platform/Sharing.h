#pragma once
#include <string>

namespace Engine {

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
        };
        Outcome outcome;
        std::string where;
    };
    // Shares a PNG picture file.
    virtual PictureShare SharePicture(const std::string& pngFile) = 0;
    virtual bool ShareText(const std::string& text) = 0;
};

// The system's clipboard, for text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool SetText(const std::string& text) = 0;
};

}  // namespace Engine
