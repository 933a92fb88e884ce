#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace bake {

class SourceFile;

/// An XML element and the file it stands in.
struct Element {
    const SourceFile* file = nullptr;
    pugi::xml_node node;

    [[nodiscard]] std::string_view name() const { return node.name(); }
    [[nodiscard]] bool has(const char* attribute) const { return !node.attribute(attribute).empty(); }
    /// The attribute as written; fails when it is missing.
    [[nodiscard]] std::string_view required(const char* attribute) const;
    [[nodiscard]] std::vector<Element> children() const;
    /// "file:line".
    [[nodiscard]] std::string place() const;
};

/// One parsed XML file.
class SourceFile {
public:
    /// Fails on broken XML and on an id used twice.
    SourceFile(const std::filesystem::path& root, std::filesystem::path name);

    /// The path from the root of the sources.
    [[nodiscard]] const std::filesystem::path& name() const { return name_; }
    [[nodiscard]] Element root() const { return {this, document_.document_element()}; }
    [[nodiscard]] std::optional<Element> find(std::string_view id) const;
    [[nodiscard]] std::string placeOf(std::ptrdiff_t offset) const;

private:
    void index(const Element& element);

    std::filesystem::path name_;
    std::filesystem::path path_;
    std::string text_;
    pugi::xml_document document_;
    std::map<std::string, Element, std::less<>> ids_;
};

/// The tree of sources. Files are parsed when first asked for, from any thread.
class Sources {
public:
    explicit Sources(std::filesystem::path root);

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }
    /// The files whose path from the root matches (`*` crosses folders), sorted.
    [[nodiscard]] std::vector<std::filesystem::path> list(const std::string& glob) const;
    [[nodiscard]] const SourceFile& file(const std::filesystem::path& name);
    /// The top-level elements of the matching files, which must all have that name.
    [[nodiscard]] std::vector<Element> rows(const std::string& glob, std::string_view name);

    /// What "#id", "file.svg#id" or "file.svg" means when written in `from` (null: on the command line).
    [[nodiscard]] Element resolve(std::string_view reference, const SourceFile* from);
    /// The same reference in a form that means the same in every file, or nothing if it names nothing.
    [[nodiscard]] std::optional<std::string> absolute(std::string_view reference, const SourceFile* from);

private:
    [[nodiscard]] std::optional<Element> find(std::string_view reference, const SourceFile* from);
    [[nodiscard]] std::optional<Element> findMotif(std::string_view id);
    void loadMotifs();

    std::filesystem::path root_;
    std::vector<std::filesystem::path> names_;
    std::mutex mutex_;
    std::map<std::filesystem::path, std::unique_ptr<SourceFile>> files_;
    std::vector<const SourceFile*> motifs_;
    std::string brokenMotifs_;
};

}  // namespace bake
