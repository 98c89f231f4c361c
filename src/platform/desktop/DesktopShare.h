#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Sharing.h"

namespace Engine::Desktop {

// A clipboard kept in memory, for a run without a window.
class MemoryClipboard final : public Clipboard {
public:
    bool SetText(const std::string& value) override {
        text = value;
        return true;
    }
    std::string text;
};

// The desktop's share sheet: a shared picture is copied into the user's pictures folder (XDG), a shared text is
// put on the clipboard. What was shared is listed for the automation driver.
class DesktopShare final : public ShareSheet {
public:
    explicit DesktopShare(Clipboard& board) : clipboard(&board) {}
    PictureShare SharePicture(const std::string& pngFile) override;
    SharedText ShareText(const std::string& text) override;

    // The user's pictures folder: XDG_PICTURES_DIR, else the one named in user-dirs.dirs, else ~/Pictures.
    static std::optional<std::string> PicturesFolder();

    Clipboard* clipboard;
    // "picture PATH" and "text TEXT", oldest first.
    std::vector<std::string> shared;

private:
    // Kept once `bytes` are in the file `name` of `folder`.
    static PictureShare::Outcome WriteInFolder(const std::string& folder, const std::string& name,
                                               const std::string& bytes);
};

}  // namespace Engine::Desktop
