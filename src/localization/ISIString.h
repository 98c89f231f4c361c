#pragma once
#include <string>
#include <vector>

namespace Quillon::Localization {

// A text key that turns into its text in the current language (empty when the language lacks it).
class ISIString {
public:
    explicit ISIString(std::string keyName) : m_key(std::move(keyName)) {}
    const std::string& key() const { return m_key; }
    void setKey(std::string value) { m_key = std::move(value); }

    operator std::string() const;
    std::string Format(const std::vector<std::string>& arguments) const;

private:
    std::string m_key;
};

}  // namespace Quillon::Localization
