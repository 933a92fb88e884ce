/*
 * Gives a test its own folder on disk: the write functions put sources under assets, bake collects
 * the jobs for them and runs them, and baked names a result to look at. The folder lives exactly
 * as long as the fixture.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "tools/bake/Collectors.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/core/Oven.h"

namespace bake {

/// A temporary tree of sources, and a folder to bake it into.
class Workshop : public testing::Test {
protected:
    Workshop() {
        std::string name = std::filesystem::temp_directory_path() / "bake-test-XXXXXX";
        // mkdtemp fills in the six X characters in place, so it needs this writable buffer; root_
        // takes its own copy of the path before name goes away.
        root_ = mkdtemp(name.data());
    }
    ~Workshop() override { std::filesystem::remove_all(root_); }

    [[nodiscard]] std::filesystem::path sources() const { return root_ / "assets"; }
    [[nodiscard]] std::filesystem::path baked(const std::string& name) const {
        return root_ / "baked" / name;
    }

    void write(const std::string& name, const std::string& text) const { writeFile(sources() / name, text); }
    void writeSvg(const std::string& name, const std::string& body) const {
        write(name, "<svg>" + body + "</svg>");
    }
    void writeRows(const std::string& rows) const {
        write("pictures.xml", "<pictures>" + rows + "</pictures>");
    }

    Report bake(const std::vector<std::string>& globs = {}) const {
        Studio studio(sources());
        return runJobs(collectJobs(studio), baked(""), globs);
    }

private:
    std::filesystem::path root_;
};

}  // namespace bake
