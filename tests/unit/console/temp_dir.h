#pragma once
// A fresh temporary working directory for one test; the old one comes back
// at the end.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace halcyon_test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "console-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~TempDir() {
        std::filesystem::current_path(old_);
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        if (!in) return "<missing>";
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void make_directory(const std::string& name) const { std::filesystem::create_directory(path_ / name); }
    // Names in the directory, sorted.
    std::string names() const {
        std::string all;
        std::vector<std::string> list;
        for (auto& e : std::filesystem::directory_iterator(path_)) list.push_back(e.path().filename().string());
        std::sort(list.begin(), list.end());
        for (auto& n : list) all += n + " ";
        return all;
    }

private:
    std::filesystem::path path_, old_;
};

}  // namespace halcyon_test
