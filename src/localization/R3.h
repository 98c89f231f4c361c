#pragma once
#include <string>

#include "localization/ISIString.h"
#include "localization/R3Keys.h"

namespace Quillon::Localization {

// The catalogue of keys: one handle per text key, named as its key.
struct R3 {
    struct strings {
        // Every text key, comma-separated, in declaration order.
        static const std::string Names;
#define KEY(name) static inline const ISIString name{#name};
        LUSTRA_R3_STRING_KEYS
#undef KEY
    };
    // This build defines no audio keys.
    struct audios {
        static inline const std::string Names;
    };
    struct sprites {
        // The current language's flag, where the game names the language.
        static inline const std::string ImgLanguageFlag = "ImgLanguageFlag";
        static inline const std::string Names = ImgLanguageFlag;
    };
};

}  // namespace Quillon::Localization
