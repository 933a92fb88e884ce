/*
 * Finds the source files under a root folder, parses them on demand and resolves references
 * between their elements. Sources lists the names once and keeps each parsed SourceFile for its
 * own lifetime, so an Element, which is just a pointer to its file and a node, stays valid as long
 * as the Sources does. A SourceFile checks nesting and repeated attributes or ids while it is
 * built, so later lookups can rely on unique ids. Faults are thrown with a file and line worked
 * out from the kept text.
 */
#include "tools/bake/core/Sources.h"

#include <algorithm>

#include "tools/bake/core/Error.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/core/Text.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

/// Far deeper than any source nests, and shallow enough for everything that walks a file by recursion.
constexpr int kDeepestElement = 128;

/// The first element nested deeper than `kDeepestElement`, walked without recursion, or nothing.
pugi::xml_node tooDeep(pugi::xml_node root) {
    // The document node passed in has depth 0 and its top element depth 1, so 128 nested elements
    // pass and the 129th is returned.
    int depth = 0;
    for (pugi::xml_node node = root; node;) {
        if (node.type() == pugi::node_element && depth > kDeepestElement) return node;
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        // Climbs from the last child to the nearest ancestor that has a next sibling. Stopping at
        // `root` keeps the walk inside the tree, and arriving there means that everything has been
        // seen.
        while (node && !node.next_sibling() && node != root) {
            node = node.parent();
            --depth;
        }
        node = node == root ? pugi::xml_node() : node.next_sibling();
    }
    return {};
}

}  // namespace

// An attribute written as "" counts as present and gives an empty view. The view points into the
// parsed document, so it must not outlive the file.
std::string_view Element::required(const char* attribute) const {
    if (!has(attribute)) throw Error(place(), fmt::format("<{}> needs \"{}\"", name(), attribute));
    return node.attribute(attribute).value();
}

std::vector<Element> Element::children() const {
    std::vector<Element> elements;
    for (const auto child : node.children()) {
        if (child.type() == pugi::node_element) elements.push_back({file, child});
    }
    return elements;
}

std::string Element::place() const {
    return file->placeOf(node.offset_debug());
}

// The members are initialised in the order of their declaration, which matters here: `path_` is
// built from `name_`, and `text_` is read from `path_`.
SourceFile::SourceFile(const fs::path& root, fs::path name)
    : name_(std::move(name)), path_(root / name_), text_(readFile(path_)) {
    // Blank text is kept for the spaces between spans of lettering.
    const auto result =
        document_.load_buffer(text_.data(), text_.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) throw Error(placeOf(result.offset), fmt::format("broken XML: {}", result.description()));
    // This has to come before `index`, which calls itself for each level of nesting.
    if (const auto deep = tooDeep(document_))
        throw Error(placeOf(deep.offset_debug()),
                    fmt::format("elements nest more than {} deep", kDeepestElement));
    index(this->root());
}

void SourceFile::index(const Element& element) {
    for (const auto attribute : element.node.attributes()) {
        // Looking up by name gives the first attribute of that name, so a repeated one differs
        // from what is found.
        if (element.node.attribute(attribute.name()) == attribute) continue;
        throw Error(element.place(), fmt::format("broken XML: \"{}\" is given twice", attribute.name()));
    }
    if (element.has("id")) {
        const auto [first, added] = ids_.emplace(element.required("id"), element);
        if (!added) {
            throw Error(element.place(),
                        fmt::format("duplicate id \"{}\", first at {}", first->first, first->second.place()));
        }
    }
    for (const auto& child : element.children()) index(child);
}

std::optional<Element> SourceFile::find(std::string_view id) const {
    const auto found = ids_.find(id);
    return found == ids_.end() ? std::nullopt : std::optional(found->second);
}

std::string SourceFile::placeOf(std::ptrdiff_t offset) const {
    const auto before = std::string_view(text_).substr(0, offset);
    return fmt::format("{}:{}", path_.string(), std::ranges::count(before, '\n') + 1);
}

Sources::Sources(fs::path root) : root_(std::move(root)) {
    if (!fs::is_directory(root_)) fail("there are no sources at {}", root_.string());
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        if (entry.is_regular_file()) names_.push_back(entry.path().lexically_relative(root_));
    }
    // `find` searches these names by bisection, which needs them sorted. It also makes the order
    // of `list` independent of the file system.
    std::ranges::sort(names_);
    loadMotifs();
}

// A broken motif file does not stop the bake here. Its fault is kept and added to the message when
// a reference cannot be resolved, as the missing id may have been in that file.
void Sources::loadMotifs() {
    for (const auto& name : list("motifs/*.svg")) {
        try {
            motifs_.push_back(&file(name));
        } catch (const Error& error) {
            brokenMotifs_ += fmt::format("; a motif file is unreadable: {}", error.what());
        }
    }
}

std::vector<fs::path> Sources::list(const std::string& glob) const {
    std::vector<fs::path> matching;
    std::ranges::copy_if(names_, std::back_inserter(matching),
                         [&](const fs::path& name) { return matchesGlob(name, glob); });
    return matching;
}

// The lock is held while parsing, so two threads never parse the same file twice, and the
// SourceFile constructor must not call back into this method. The reference stays good because
// entries are never erased. If parsing throws, the entry stays null and the next call tries again.
const SourceFile& Sources::file(const fs::path& name) {
    const std::scoped_lock lock(mutex_);
    auto& file = files_[name];
    if (!file) file = std::make_unique<SourceFile>(root_, name);
    return *file;
}

std::vector<Element> Sources::rows(const std::string& glob, std::string_view name) {
    std::vector<Element> rows;
    for (const auto& path : list(glob)) {
        for (const auto& row : file(path).root().children()) {
            if (row.name() != name) throw Error(row.place(), fmt::format("unknown element <{}>", row.name()));
            rows.push_back(row);
        }
    }
    return rows;
}

Element Sources::resolve(std::string_view reference, const SourceFile* from) {
    if (const auto element = find(reference, from)) return *element;
    fail("unknown reference \"{}\"{}", reference, brokenMotifs_);
}

std::optional<std::string> Sources::absolute(std::string_view reference, const SourceFile* from) {
    const auto element = find(reference, from);
    if (!element) return std::nullopt;
    // The leading slash makes `find` look from the root of the sources. An element without an id
    // gives "/a.svg#", which leads to the top element of that file.
    return fmt::format("/{}#{}", element->file->name().string(), element->node.attribute("id").value());
}

std::optional<Element> Sources::find(std::string_view reference, const SourceFile* from) {
    const auto mark = std::min(reference.find('#'), reference.size());
    const fs::path path = reference.substr(0, mark);
    // "a.svg#b" splits into "a.svg" and "b". Without a "#", `mark` is the length of the text and
    // the id comes out empty.
    const auto id = reference.substr(std::min(mark + 1, reference.size()));
    if (path.empty()) {
        // An id in the file itself hides a motif of the same name.
        const auto local = from ? from->find(id) : std::nullopt;
        return local ? local : findMotif(id);
    }
    const auto beside = from ? from->name().parent_path() / path : path.lexically_relative(root_);
    // Written in "ui/a.svg", "b.svg" is tried as "ui/b.svg" and then as "b.svg". The first file
    // that exists decides, even if it lacks the id.
    for (const auto& name : {beside.lexically_normal(), path.relative_path()}) {
        if (std::ranges::binary_search(names_, name))
            return id.empty() ? file(name).root() : file(name).find(id);
    }
    return std::nullopt;
}

// Goes on after the first match, so that an id shared by two motif files fails instead of
// depending on their order.
std::optional<Element> Sources::findMotif(std::string_view id) {
    std::optional<Element> found;
    for (const auto* motifs : motifs_) {
        const auto motif = motifs->find(id);
        if (motif && found) fail("duplicate id \"{}\" at {} and {}", id, found->place(), motif->place());
        if (motif) found = motif;
    }
    return found;
}

}  // namespace bake
