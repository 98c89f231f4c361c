// The files a build-time generator promises to write, one name a line. The build reads the same file to know the
// generator's outputs, and the generator refuses to write anything else or to finish with a name missing.
#pragma once

#include <filesystem>
#include <set>
#include <string>

class Manifest {
public:
    // Lines that are empty or start with '#' are skipped. Throws when the file cannot be read.
    explicit Manifest(const std::filesystem::path& file);
    // Marks `name` written; throws when it is not listed or was written already.
    void written(const std::string& name);
    bool listed(const std::string& name) const { return listed_.contains(name); }
    // Throws naming every listed file that was never written.
    void check_complete() const;
    size_t count() const { return done_.size(); }

private:
    std::filesystem::path file_;
    std::set<std::string> listed_, done_;
};
