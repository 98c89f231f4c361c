/*
 * Keeps the promised names and the reported names in two sets; a name enters the second only if
 * the first holds it, so the final check needs to look for gaps alone.
 */
#include "manifest.hpp"

#include <fstream>
#include <stdexcept>

Manifest::Manifest(const std::filesystem::path& file) : file_(file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') listed_.insert(line);
}

void Manifest::written(const std::string& name) {
    if (!listed_.contains(name)) throw std::runtime_error(name + " is not listed in " + file_.string());
    // The insert both records the name and reveals a repeat.
    if (!done_.insert(name).second) throw std::runtime_error(name + " is written twice");
}

void Manifest::check_complete() const {
    std::string missing;
    for (const std::string& name : listed_)
        if (!done_.contains(name)) missing += " " + name;
    if (!missing.empty()) throw std::runtime_error(file_.string() + " lists files never written:" + missing);
}
